#include "database/IndexArticles.h"

#include <algorithm>

#include "database/Article.h"
#include "database/Champ.h"
#include "database/CustomChamp.h"
#include "platform/SysUtils.h"

TIndex::TIndex(const std::string& nom, TCustomTable* table, const std::vector<TypePartieIndex>& parties, Byte regle)
    : FNom(nom), FTable(table), FRegle(regle) {
  for (const TypePartieIndex& p : parties) {
    TCustomChamp* champ = table ? table->Champ(p.NumeroChamp) : nullptr;
    if (!champ || p.NumeroChamp > 255)
      throw ERangeError(Format("Index %s : champ %d inexistant", {nom, p.NumeroChamp}));
    FParties.push_back({champ, p.NumeroChamp, p.Decroissant, p.Option});
    FChampsConcernes.set(p.NumeroChamp);
  }
}

TIndex::TIndex(const std::string& nom, TCustomTable* table, std::vector<PartieCle> parties, Byte regle)
    : FNom(nom), FTable(table), FRegle(regle), FParties(std::move(parties)) {
  for (const PartieCle& p : FParties)
    if (p.NumeroChamp >= 0 && p.NumeroChamp < 256) FChampsConcernes.set(p.NumeroChamp);
}

TIndex::~TIndex() = default;

TIndexReferences::TIndexReferences(TCustomTable* table, TCustomChamp* champ)
    : TIndex(std::string(), table, std::vector<PartieCle>{{champ, champ->NumeroChamp(), 0, 0}}, ruiSansRegle) {}

// ---------------------------------------------------------------------------
// Keys

Integer TIndex::ComparerCles(TCustomTable* tableA, Integer ligneA, Integer ligneB) const {
  for (const PartieCle& p : FParties) {
    TCustomChamp* champA = tableA == FTable ? p.Champ : ChampDeTable(tableA, p.NumeroChamp);
    if (!champA) continue;
    Integer r = p.Champ->Comparer(champA, ligneA, p.Option, 0, ligneB);
    if (r == ComparaisonSansValeur) r = -1;  // a row without value sorts after any value
    if (r != 0) return p.Decroissant ? -r : r;
  }
  return 0;
}

bool TIndex::CleNulle(TCustomTable* table, Integer ligne) const {
  for (const PartieCle& p : FParties) {
    TCustomChamp* c = table == FTable ? p.Champ : ChampDeTable(table, p.NumeroChamp);
    if (!c || !c->EstNul(ligne)) return false;
  }
  return true;
}

Integer TIndex::ChercherLigne(Integer ligne, bool& egal, bool& elleMeme) const {
  egal = elleMeme = false;
  Integer bas = 0, haut = static_cast<Integer>(FTries.size()) + 1;
  while (bas + 1 < haut) {
    Integer milieu = (bas + haut) / 2;
    Integer l = FTries[milieu - 1];
    if (l == ligne) {
      elleMeme = true;
      return milieu;
    }
    Integer c = ComparerCles(FTable, ligne, l);
    if (c < 0) {
      haut = milieu;
    } else if (c > 0) {
      bas = milieu;
    } else {
      egal = true;
      if (ligne >= l)
        bas = milieu;
      else
        haut = milieu;
    }
  }
  return haut;
}

// ---------------------------------------------------------------------------
// The waiting rows

void TIndex::MettreEnAttente(Integer ligne) {
  auto it = std::lower_bound(FATrier.begin(), FATrier.end(), ligne);
  if (it == FATrier.end() || *it != ligne) FATrier.insert(it, ligne);
}

void TIndex::RetirerDeLAttente(Integer ligne) {
  auto it = std::lower_bound(FATrier.begin(), FATrier.end(), ligne);
  if (it != FATrier.end() && *it == ligne) FATrier.erase(it);
}

bool TIndex::InsererForce(Integer ligne) {
  bool egal, elleMeme;
  Integer position = ChercherLigne(ligne, egal, elleMeme);
  if (!elleMeme) {
    if (egal && EstUnique() && !(FRegle == ruiCleUniqueSiNonNulle && CleNulle(FTable, ligne))) return false;
    FTries.insert(FTries.begin() + (position - 1), ligne);
  }
  RetirerDeLAttente(ligne);
  return true;
}

void TIndex::TrierEnAttente() {
  if (FATrier.empty() || FEtat != EI_Valide) return;
  if (EstUnique() || FATrier.size() < 8) {
    // One row at a time, lowest first: a unique index stops at the first
    // refused key (that row and those after it keep waiting).
    while (!FATrier.empty())
      if (!InsererForce(FATrier.front())) break;
    return;
  }
  TrierEnAttenteParFusion();
}

// Inserting rows one by one into a non-unique index puts them in (key, row)
// order whatever the order of insertion; sorting the waiting rows apart and
// merging gives the same array without moving Tries once per row.
void TIndex::TrierEnAttenteParFusion() {
  auto avant = [this](Integer a, Integer b) {
    Integer c = ComparerCles(FTable, a, b);
    return c != 0 ? c < 0 : a < b;
  };
  std::vector<Integer> attente;
  attente.swap(FATrier);
  std::stable_sort(attente.begin(), attente.end(), avant);
  std::vector<Integer> fusion;
  fusion.reserve(FTries.size() + attente.size());
  std::merge(FTries.begin(), FTries.end(), attente.begin(), attente.end(), std::back_inserter(fusion), avant);
  FTries.swap(fusion);
}

void TIndex::IndexerTout() {
  FATrier.clear();
  FTries.clear();
  if (!FTable) return;
  for (Integer l = 0, n = FTable->NombreLignes(); l < n; ++l)
    if (FTable->ArticleExiste(l)) FATrier.push_back(l);
  if (EstUnique()) TrierEnAttente();
}

// ---------------------------------------------------------------------------
// Changes

bool TIndex::Inserer(Integer ligne, const TEnsembleChamps& modifies, bool force, bool nouveau) {
  if (FEtat == EI_Detruite) return true;
  if (FEtat == EI_EnChargement && !force) {
    MettreEnAttente(ligne);
    return true;
  }
  if (force || (EstUnique() && (nouveau || Concerne(modifies)))) {
    // Rows that wait are sorted in first, so that a duplicate among them is
    // seen; a unique index that cannot sort them refuses nothing new.
    if (EstUnique()) TrierEnAttente();
    return InsererForce(ligne);
  }
  if (nouveau || Concerne(modifies)) MettreEnAttente(ligne);
  return true;
}

void TIndex::Retirer(Integer ligne, const TEnsembleChamps& modifies, bool pourDeBon) {
  if (!Concerne(modifies) && !pourDeBon) return;
  if (std::binary_search(FATrier.begin(), FATrier.end(), ligne)) {
    if (pourDeBon) RetirerDeLAttente(ligne);
    return;
  }
  Integer position = Position(ligne);
  if (position <= static_cast<Integer>(FTries.size())) {
    FTries.erase(FTries.begin() + (position - 1));
  } else {
    // Not found by its key (a key changed behind the index's back): look for
    // the row itself so that the index never keeps a stale entry.
    auto it = std::find(FTries.begin(), FTries.end(), ligne);
    if (it == FTries.end()) return;
    FTries.erase(it);
  }
  if (!pourDeBon) MettreEnAttente(ligne);
}

// ---------------------------------------------------------------------------
// Reads

void TIndex::TravailEnAttente() {
  // A derived key may have changed for any row once its path went stale:
  // every row is sorted in again (the first comparison recomputes).
  for (const PartieCle& p : FParties)
    if (p.Champ && p.Champ->InfosAccesPerimees()) {
      FATrier.insert(FATrier.end(), FTries.begin(), FTries.end());
      FTries.clear();
      std::sort(FATrier.begin(), FATrier.end());
      FATrier.erase(std::unique(FATrier.begin(), FATrier.end()), FATrier.end());
      break;
    }
  TrierEnAttente();
}

Integer TIndex::Position(Integer ligne) {
  TravailEnAttente();
  bool egal, elleMeme;
  Integer position = ChercherLigne(ligne, egal, elleMeme);
  return elleMeme ? position : static_cast<Integer>(FTries.size()) + 1;
}

Integer TIndex::NumeroALaPosition(Integer position) {
  if (!FTable || position < 1 || position > FTable->NombreArticles()) return NumeroAucun;
  TravailEnAttente();
  if (position > static_cast<Integer>(FTries.size())) return NumeroAucun;
  return FTries[position - 1];
}

Integer TIndex::Nombre() {
  TravailEnAttente();
  return static_cast<Integer>(FTries.size());
}

const std::vector<Integer>& TIndex::Tries() {
  TravailEnAttente();
  return FTries;
}

Integer TIndex::Chercher(TArticle* article, Integer& position) {
  position = NumeroAucun;
  if (!article || !article->Table()) return RR_AuDela;
  TravailEnAttente();
  TCustomTable* table = article->Table();
  Integer ligne = article->Numero();
  bool memeTable = table == FTable;
  Integer n = static_cast<Integer>(FTries.size());
  // The position found last time, when it still holds the article's row.
  Integer p = article->PositionIndex;
  if (memeTable && p >= 1 && p <= n && FTries[p - 1] == ligne) {
    position = p;
    return RR_Trouve;
  }
  Integer bas = 0, haut = n + 1;
  bool trouve = false;
  Integer positionEgale = 0;
  while (bas + 1 < haut) {
    Integer milieu = (bas + haut) / 2;
    Integer l = FTries[milieu - 1];
    Integer c = ComparerCles(table, ligne, l);
    if (c == 0) {
      trouve = true;
      positionEgale = milieu;
      if (memeTable && l == ligne) break;  // the article itself
      haut = milieu;                        // the first equal key lies left
    } else if (c < 0) {
      haut = milieu;
    } else {
      bas = milieu;
    }
  }
  Integer resultat;
  if (trouve) {
    position = positionEgale;
    resultat = RR_Trouve;
  } else if (haut <= n) {
    position = haut;
    resultat = RR_Suivant;
  } else {
    resultat = RR_AuDela;
  }
  article->PositionIndex = position;
  return resultat;
}

bool TIndex::Doublon(TArticle* article, const TEnsembleChamps& modifies) {
  if (FRegle == ruiSansRegle || !Concerne(modifies) || !article) return false;
  if (FRegle == ruiCleUniqueSiNonNulle && CleNulle(article->Table(), article->Numero())) return false;
  Integer position;
  return Chercher(article, position) == RR_Trouve;
}

Integer TIndex::ChercherReference(const TypeReferenceArticle& reference, Integer& position) {
  position = NumeroAucun;
  TravailEnAttente();
  if (FParties.empty()) return RR_AuDela;
  TCustomChamp* champ = FParties.front().Champ;
  Integer n = static_cast<Integer>(FTries.size());
  Integer bas = 0, haut = n + 1;
  bool trouve = false;
  while (bas + 1 < haut) {
    Integer milieu = (bas + haut) / 2;
    TypeReferenceArticle r;
    champ->Reference(FTries[milieu - 1], r);
    Integer c = TMethodesReferenceArticle::Comparer(reference, r, 0, 0);
    if (c <= 0) {
      if (c == 0) trouve = true;
      haut = milieu;
    } else {
      bas = milieu;
    }
  }
  if (trouve) {
    position = haut;
    return RR_Trouve;
  }
  if (haut <= n) {
    position = haut;
    return RR_Suivant;
  }
  return RR_AuDela;
}

void TIndex::Assigner(TIndex* source, TCustomTable* cible) {
  FNom = source->FNom;
  FTable = cible;
  FEtat = source->FEtat;
  FRegle = source->FRegle;
  FChampsConcernes = source->FChampsConcernes;
  // A reference index is made over its own field before being assigned (the
  // field may lie outside the published fields): its parts stay.
  if (FParties.size() != source->FParties.size()) {
    FParties.clear();
    for (const PartieCle& p : source->FParties)
      FParties.push_back({cible ? cible->Champ(p.NumeroChamp) : nullptr, p.NumeroChamp, p.Decroissant, p.Option});
  }
  FTries = source->FTries;
  FATrier = source->FATrier;
}
