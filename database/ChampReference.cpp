/*
 * Stores references to articles in a table column and keeps an optional index over them in step. A
 * change has three steps: AvantModification takes the row out of the index, SetValeur writes the
 * value and ApresModification puts the row back. LignesReferencant finds the rows holding a
 * reference, and ReinitialiserReferencesVers runs the same three steps on each of them. A field
 * with a referenced class is also declared to TReferentiel until it is destroyed.
 */
#include "database/ChampReference.h"

#include <algorithm>

#include "database/Article.h"
#include "database/CustomTable.h"
#include "database/IndexArticles.h"
#include "database/Referentiel.h"
#include "framework/Traceur.h"

TChampReference::TChampReference(const std::string& nom, bool indexee, Byte regle, bool nulle,
                                 TClass classeReferencee, TCustomTable* table)
    : TChamp<TTraitsChampReference>(nom, false, table),
      FClasseReferencee(classeReferencee),
      FReferenceNulle(nulle),
      FRegle(regle) {
  TReferentiel::DeclarerReference(this, classeReferencee);
  if (indexee) FIndexReferences = std::make_unique<TIndexReferences>(table, this);
}

TChampReference::TChampReference() = default;
TChampReference::~TChampReference() {
  // A field built by default and never assigned has no class and was never declared, so it has
  // nothing to withdraw.
  if (FClasseReferencee) TReferentiel::RetirerReference(this);
}

std::string TChampReference::NomDuType() const {
  return FClasseReferencee ? std::string(FClasseReferencee->Name) : std::string();
}

void TChampReference::Assigner(TCustomChamp* source, Integer mode, TCustomTable* cible, TCustomTable* tableSource,
                               Integer option) {
  TChamp<TTraitsChampReference>::Assigner(source, mode, cible, tableSource, option);
  auto* src = dynamic_cast<TChampReference*>(source);
  FClasseReferencee = src->FClasseReferencee;
  FReferenceNulle = src->FReferenceNulle;
  FRegle = src->FRegle;
  TReferentiel::DeclarerReference(this, FClasseReferencee);
  FIndexReferences.reset();
  if (src->FIndexReferences) {
    // The index is built anew on the target table and this field, then filled from the source's,
    // so it is not tied to the source's table.
    FIndexReferences = std::make_unique<TIndexReferences>(cible, this);
    FIndexReferences->Assigner(src->FIndexReferences.get(), cible);
  }
}

bool TChampReference::ApresModification(Integer ligne) {
  if (!FIndexReferences || !FTable) return true;
  if (!FReferenceNulle && ValeurStockee(ligne).EstVide()) return false;
  TEnsembleChamps champ;
  // Only numbers 0 to 255 enter the set: field 3 gives {3}, while -1 or 300 leaves it empty.
  if (FNumeroChamp >= 0 && FNumeroChamp < 256) champ.set(FNumeroChamp);
  return FIndexReferences->Inserer(ligne, champ, false, true);
}

void TChampReference::AvantModification(Integer ligne, bool suppression) {
  if (!FIndexReferences || !FTable) return;
  TEnsembleChamps champ;
  if (FNumeroChamp >= 0 && FNumeroChamp < 256) champ.set(FNumeroChamp);
  FIndexReferences->Retirer(ligne, champ, suppression);
}

void TChampReference::Reference(Integer ligne, TypeReferenceArticle& reference) { reference = ValeurStockee(ligne); }

void TChampReference::SetReferenceVers(Integer ligneReferencee, TCustomTable* table, Integer ligne) {
  // The row must leave the index while its old value is still stored; after SetValeur, Retirer
  // would run against the new one.
  AvantModification(ligne, true);
  TypeReferenceArticle r;
  // Row and table are dropped together: row 7 without a table is stored as no table and
  // NumeroAucun.
  r.IndiceArticle = table ? ligneReferencee : NumeroAucun;
  r.Table = ligneReferencee == NumeroAucun ? nullptr : table;
  SetValeur(ligne, r);
  ApresModification(ligne);
}

void TChampReference::SetReferenceArticle(TArticle* article, Integer ligne) {
  if (article)
    SetReferenceVers(article->Numero(), article->Table(), ligne);
  else
    SetReferenceVers(NumeroAucun, nullptr, ligne);
}

bool TChampReference::ReferenceValide(const TypeReferenceArticle& reference) {
  if (FReferenceNulle) return true;
  if (!reference.Table) return false;
  // The other rules need only a table; this one also needs a default article in the reference's
  // own table.
  if (FRegle != RSR_ValeurParDefaut) return true;
  TArticleClass classe = TArticle::ClasseArticle(FClasseReferencee);
  return classe && classe->ArticleParDefaut(reference.Table) != nullptr;
}

std::vector<Integer> TChampReference::LignesReferencant(const TypeReferenceArticle& reference) {
  std::vector<Integer> lignes;
  if (FIndexReferences) {
    Integer position;
    if (FIndexReferences->ChercherReference(reference, position) != RR_Trouve) return lignes;
    // The walk relies on equal references being adjacent and stops at the first different one. If
    // positions 4 to 6 hold rows 9, 2 and 5, the sort below makes the answer 2, 5, 9.
    for (Integer n = FIndexReferences->Nombre(); position <= n; ++position) {
      Integer l = FIndexReferences->NumeroALaPosition(position);
      if (l == NumeroAucun || M::Comparer(reference, ValeurStockee(l), 0, 0) != 0) break;
      lignes.push_back(l);
    }
    std::sort(lignes.begin(), lignes.end());
    return lignes;
  }
  // Without an index, each row found is where the next search starts.
  Integer l = NumeroAucun;
  while (ChercherValeur(reference, l, l)) lignes.push_back(l);
  return lignes;
}

bool TChampReference::ReinitialiserReferencesVers(const TypeReferenceArticle& reference) {
  // The rows are listed first: each reset changes what the index holds.
  std::vector<Integer> lignes = LignesReferencant(reference);
  for (Integer l : lignes) {
    AvantModification(l, true);
    SetValeur(l, TypeReferenceArticle{});
    ApresModification(l);
  }
  return !lignes.empty();
}

std::string TMethodesParametreReferenceArticle::TracerValeur(const Valeur& v, TCustomTraceur* traceur) {
  if (!v.Table || v.IndiceArticle == NumeroAucun) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string t;
  v.Table->Tracer(0, traceur, t);
  return traceur->TracerValeur("Table", t) + traceur->TracerValeur("IndiceArticle", IntToStr(v.IndiceArticle));
}
