/*
 * Holds the rows of the assignment dialog and writes the changed ones back to the students'
 * resources. Remplir rebuilds the rows from the database and leaves them in structure order, each
 * class before its parts, and Trier relies on that order to give every row a sort text. Ordonner
 * turns rows and texts into a cached list of indices, through which LigneAffichee and Cliquer find
 * a row by its displayed rank. Methods that change texts, marks or visibility drop the cache flag,
 * and the next read rebuilds the list. Appliquer reads only the rows flagged by a click.
 */
#include "viewmodel/courses/AffectationParties.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <tuple>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupPartition.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/Collation.h"

// Trier does not write its argument here, yet FiltrerExtraits sorts by this value: a criterion
// chosen without updating it lasts only until the filter next changes.
Integer CritereAffectationParties = CritereAffectation;

namespace {

// Gathers the numbers first and hands back a plain list, so callers can move the current resource
// record in their own loops without disturbing the walk. The callback returns false so that the
// walk goes on to the end.
std::vector<Cardinal> Courants(const std::function<bool(const std::function<bool()>&)>& parcours) {
  std::vector<Cardinal> v;
  parcours([&] {
    v.push_back(XiNumeroCourant(Ressources()));
    return false;
  });
  return v;
}

// Gives the rank of the part's partition in the class and name index, used purely as a sort key; 0
// when the table, the part or the partition is not found.
Cardinal PositionPartition(Cardinal partie) {
  TFicheRessource f{};
  if (!TablePartitions() || !XiCopierFiche(Ressources(), partie, &f)) return 0;
  // TrouverPartition changes the current partition, whose number is then read for the rank, so the
  // save and the restore must enclose both calls with no return between them.
  EmpilerPartitionCourante();
  const Cardinal p =
      TrouverPartition(f.Partition)
          ? XiPositionDeFiche(TablePartitions(), XiNumeroCourant(TablePartitions()), IndexPartitions::ClasseNom)
          : 0;
  DepilerPartitionCourante();
  return p;
}

std::vector<Cardinal> FamillesDeClasses() {
  std::vector<Cardinal> familles;
  if (!Familles()) return familles;
  PourChaqueFamilleDeGenre(GF_Classe, [&] {
    familles.push_back(XiNumeroCourant(Familles()));
    return false;
  });
  return familles;
}

// 0 means the class has no sub-family in this family; Remplir and Trier both treat that value as a
// group of its own.
Cardinal SousFamilleDeClasse(Cardinal famille, Cardinal classe) {
  return RelationsFamille() ? SousFamilleDElement(famille, classe) : 0;
}

std::string NomDeSousFamille(Cardinal sousFamille) {
  TFicheSousFamille f{};
  return SousFamilles() && XiCopierFiche(SousFamilles(), sousFamille, &f) ? LireChaineCourte(f.Nom, 13) : std::string();
}

std::string NomDeFamille(Cardinal famille) {
  TFicheFamille f{};
  return Familles() && XiCopierFiche(Familles(), famille, &f) ? LireChaineCourte(f.Nom, 13) : std::string();
}

// The students of the set that may join the resource; the others counted.
TEnsembleNumeros Affectables(const std::vector<Cardinal>& eleves, Cardinal ressource, Integer& refuses) {
  // The count is added to, not reset, so Appliquer can total it over several rows; a student
  // refused on two rows counts twice. The set filled in `lier` is dropped, as only the yes or no
  // answer matters here.
  TEnsembleNumeros garde;
  for (Cardinal eleve : eleves) {
    TEnsembleNumeros lier;
    if (PartiesALierPourEleve(eleve, ressource, lier))
      TableIndInsererTrie(eleve, garde);
    else
      ++refuses;
  }
  return garde;
}

// The whole selection without any check, for removals and for option parts.
TEnsembleNumeros Ensemble(const std::vector<Cardinal>& eleves) {
  TEnsembleNumeros e;
  for (Cardinal eleve : eleves) TableIndInsererTrie(eleve, e);
  return e;
}

}  // namespace

// Finds or creates a row. The call that creates it counts nobody; each later call with the same
// three keys counts one more student. A row must therefore exist before its first student is
// counted, which is why Remplir creates the class and part rows before it goes through the
// students.
TLigneAffectationParties& TAffectationParties::Ajouter(Cardinal classe, Cardinal partie, Integer sousFamille) {
  for (TLigneAffectationParties& l : lignes_)
    if (l.Classe == classe && l.Partie == partie && l.SousFamille == sousFamille) {
      ++l.Nombre;
      l.Partiel = true;
      // With three students selected, the first two counts leave the row partial and the third
      // makes it full. With one selected, the first count makes it full at once. eleves_ must be
      // set before any counting.
      if (l.Nombre >= eleves_.size()) {
        l.Complet = true;
        l.Partiel = false;
      }
      return l;
    }
  TLigneAffectationParties l;
  l.Classe = classe;
  l.Partie = partie;
  l.SousFamille = sousFamille;
  // Growing the vector may move the rows, so a reference returned earlier must not be used after
  // another row is added.
  lignes_.push_back(l);
  ordonne_ = false;
  return lignes_.back();
}

void TAffectationParties::Remplir(const std::vector<Cardinal>& eleves) {
  lignes_.clear();
  eleves_ = eleves;
  ordonne_ = false;
  if (!Ressources()) return;
  TGardePosition garde(UniteRessources);
  const std::vector<Cardinal> classes =
      Courants([](const auto& r) { return PourChaqueRessourceDeGenre(GenreClasse, r); });
  std::vector<Cardinal> parties = Courants([](const auto& r) { return PourChaqueRessourceDeGenre(GenrePartieTD, r); });
  const std::vector<Cardinal> options =
      Courants([](const auto& r) { return PourChaqueRessourceDeGenre(GenrePartieOption, r); });
  parties.insert(parties.end(), options.begin(), options.end());
  for (Cardinal classe : classes) {
    // The classes of the relations: the placeholder record of the kind has none.
    if (!ExisteRelationPropre(classe)) continue;
    const Cardinal pc = XiPositionDeFiche(Ressources(), classe, IndexRessources::PartitionNom);
    // Only class rows start shown; part rows keep the default and stay hidden until the class is
    // opened.
    TLigneAffectationParties& lc = Ajouter(classe, 0, -1);
    lc.PositionClasse = pc;
    lc.Montre = true;
    lc.Effectif = NombreElevesDeRessource(classe);
    for (Cardinal partie : parties) {
      // Every part is tried against every class and kept only under the class it is attached to.
      if (partie == classe || RessourceDeRattachement(partie) != classe) continue;
      TLigneAffectationParties& lp = Ajouter(classe, partie, -1);
      lp.PositionClasse = pc;
      lp.Option = GenreDeRessource(partie) == GenrePartieOption;
      lp.PositionPartition = lp.Option ? 0 : PositionPartition(partie);
      lp.PositionPartie = XiPositionDeFiche(Ressources(), partie, IndexRessources::PartitionNom);
      lp.Effectif = NombreElevesDeRessource(partie);
    }
    // Second calls on the rows made above: they count the student in the class row, then in the TD
    // and option parts held in that class.
    for (Cardinal eleve : eleves_) {
      if (EleveEstDansClasse(eleve, classe)) Ajouter(classe, 0, -1);
      for (Cardinal p : Courants([&](const auto& r) { return PourChaqueTDDeEleveDansClasse(classe, eleve, r); }))
        Ajouter(classe, p, -1);
      for (Cardinal p : Courants([&](const auto& r) { return PourChaqueOptionDeEleveDansClasse(classe, eleve, r); }))
        Ajouter(classe, p, -1);
    }
  }
  // The headings: one per sub-family a class has in a family of classes
  // (0 for the classes without one).
  std::set<Integer> sousFamilles;
  // The set removes duplicates, and the headings are added only after the loop, since adding rows
  // while going through lignes_ would invalidate the iteration.
  for (Cardinal famille : FamillesDeClasses())
    for (const TLigneAffectationParties& l : lignes_)
      if (l.LigneClasse()) sousFamilles.insert(Integer(SousFamilleDeClasse(famille, l.Classe)));
  for (Integer s : sousFamilles) Ajouter(0, 0, s);
  std::stable_sort(lignes_.begin(), lignes_.end(),
                   [](const TLigneAffectationParties& a, const TLigneAffectationParties& b) {
                     // Headings have class position 0 and come first; a class row has 0 for
                     // partition and part and so precedes its own parts.
                     return std::tie(a.PositionClasse, a.PositionPartition, a.PositionPartie) <
                            std::tie(b.PositionClasse, b.PositionPartition, b.PositionPartie);
                   });
}

// Only sets the sort texts and the headings' visibility; the rows stay where they are until
// Ordonner builds the display list.
void TAffectationParties::Trier(Integer critere) {
  const bool famille = critere > 0;
  // Carried from a class row to the part rows that follow it, so that parts share their class's
  // text and stay grouped with it. Reordering lignes_ would break this.
  std::string texte;
  std::set<Integer> sousFamillesDeLaFamille;
  bool sansSousFamille = false;
  for (std::size_t i = 0; i < lignes_.size(); ++i) {
    TLigneAffectationParties& l = lignes_[i];
    if (l.Rubrique()) continue;
    if (l.LigneClasse()) {
      if (critere == CritereEffectif) {
        char t[16];
        // Zero padding makes the text order match the numeric order: 25 gives 0000000025, which
        // sorts before 0000000100.
        std::snprintf(t, sizeof t, "%.10d", l.Effectif);
        texte = t;
      } else if (critere == CritereNom) {
        texte = NomRessourceNumero(l.Classe);
      } else if (critere == CritereAffectation) {
        // One marked part is enough to put its class among those in use, even when the class row
        // itself has no mark.
        bool marque = false;
        for (const TLigneAffectationParties& m : lignes_)
          if (m.Classe == l.Classe && !m.Rubrique() && (m.Complet || m.Partiel)) marque = true;
        texte = marque ? "0" : "1";
      } else {
        const Cardinal s = SousFamilleDeClasse(Cardinal(critere), l.Classe);
        texte = s ? NomDeSousFamille(s) : std::string();
        if (s)
          sousFamillesDeLaFamille.insert(Integer(s));
        else
          sansSousFamille = true;
      }
    }
    l.TexteTri = texte;
  }
  // A heading is shown under a family's sort only, for the sub-families
  // its classes have (and the classes without one).
  for (TLigneAffectationParties& l : lignes_) {
    if (!l.Rubrique()) continue;
    // Under the other criteria every heading is hidden. Under a family, a heading left over from
    // another family stays hidden because none of the classes has its sub-family here.
    l.Montre = famille && (l.SousFamille == 0 ? sansSousFamille : sousFamillesDeLaFamille.count(l.SousFamille) != 0);
    // The heading gets the same text as its classes; its class position of 0 then places it just
    // above them.
    l.TexteTri = l.SousFamille == 0 ? std::string() : NomDeSousFamille(Cardinal(l.SousFamille));
  }
  ordonne_ = false;
}

// Flips the parts instead of forcing them open, so it expects them hidden, as Remplir leaves them;
// a second call would hide them again.
void TAffectationParties::OuvrirClassesUtilisees() {
  std::set<Cardinal> marquees;
  for (const TLigneAffectationParties& l : lignes_)
    if (!l.Rubrique() && (l.Complet || l.Partiel)) marquees.insert(l.Classe);
  for (TLigneAffectationParties& l : lignes_)
    if (!l.Rubrique() && l.Partie != 0 && marquees.count(l.Classe)) l.Montre = !l.Montre;
  ordonne_ = false;
}

// A part follows the answer given for its class. With the filter on and an empty function, every
// class is filtered out. Headings are skipped and depend on Montre alone.
void TAffectationParties::FiltrerExtraits(bool extraitsSeulement, const std::function<bool(Cardinal)>& extraite) {
  for (TLigneAffectationParties& l : lignes_)
    if (!l.Rubrique()) l.Filtre = !extraitsSeulement || (extraite && extraite(l.Classe));
  Trier(CritereAffectationParties);
}

// Const because it only refreshes the mutable cache. It stores indices, not pointers, into
// lignes_.
void TAffectationParties::Ordonner() const {
  if (ordonne_) return;
  affichees_.clear();
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Montre && lignes_[i].Filtre) affichees_.push_back(i);
  std::stable_sort(affichees_.begin(), affichees_.end(), [this](std::size_t ia, std::size_t ib) {
    const TLigneAffectationParties &a = lignes_[ia], &b = lignes_[ib];
    if (const int c = AnsiCompareText(a.TexteTri, b.TexteTri); c != 0) return c < 0;
    // Breaks ties between equal texts. Option comes before the partition rank, so TD parts are
    // listed before option parts, whose rank of 0 would otherwise put them first.
    return std::tie(a.PositionClasse, a.Option, a.PositionPartition, a.PositionPartie) <
           std::tie(b.PositionClasse, b.Option, b.PositionPartition, b.PositionPartie);
  });
  ordonne_ = true;
}

Cardinal TAffectationParties::NombreLignes() const {
  Ordonner();
  return Cardinal(affichees_.size());
}

const TLigneAffectationParties* TAffectationParties::LigneAffichee(Cardinal rang) const {
  Ordonner();
  // With three rows shown, ranks 1 to 3 answer a row while 0 and 4 answer null. The pointer holds
  // until the next Remplir.
  return rang >= 1 && rang <= affichees_.size() ? &lignes_[affichees_[rang - 1]] : nullptr;
}

bool TAffectationParties::Cliquer(Cardinal rang, Integer colonne) {
  if (ModeTravail == ModeConsultation) return false;
  Ordonner();
  if (rang < 1 || rang > affichees_.size()) return false;
  TLigneAffectationParties& l = lignes_[affichees_[rang - 1]];
  ordonne_ = false;
  if (l.Rubrique()) {
    const std::string texte = l.TexteTri;
    const auto premiere = std::find_if(lignes_.begin(), lignes_.end(), [&](const TLigneAffectationParties& m) {
      return m.LigneClasse() && AnsiCompareText(m.TexteTri, texte) == 0;
    });
    // The first class carrying the heading's text decides for the whole group: if it is shown,
    // classes and parts are all hidden; if not, only the class rows come back and the parts stay
    // closed.
    const bool fermer = premiere != lignes_.end() && premiere->Montre;
    for (TLigneAffectationParties& m : lignes_) {
      if (m.Rubrique() || AnsiCompareText(m.TexteTri, texte) != 0) continue;
      if (fermer)
        m.Montre = false;
      else if (m.LigneClasse())
        m.Montre = true;
    }
    return true;
  }
  if (colonne == 1) {
    // A partial mark is cleared by the first click and becomes full on the second; otherwise the
    // click switches between full and none.
    if (l.Partiel) {
      l.Partiel = false;
      l.Complet = false;
    } else {
      l.Complet = !l.Complet;
    }
    // Stays set even when a second click restores the first state, so Appliquer writes the final
    // mark of any row once clicked.
    l.Change = true;
    // Clearing a class also clears its parts and flags them, so that the students leave those too.
    // Ticking a class leaves its parts alone.
    if (l.LigneClasse() && !l.Complet)
      for (TLigneAffectationParties& m : lignes_)
        if (!m.Rubrique() && m.Classe == l.Classe && m.Partie != 0) {
          m.Complet = m.Partiel = false;
          m.Change = true;
        }
    return true;
  }
  if (colonne == 2 && l.LigneClasse()) {
    const Cardinal classe = l.Classe;
    for (TLigneAffectationParties& m : lignes_)
      if (!m.Rubrique() && m.Classe == classe && m.Partie != 0) m.Montre = !m.Montre;
    return true;
  }
  return false;
}

bool TAffectationParties::PlusieursParties(Cardinal classe) const {
  // Counts over all the rows, hidden or filtered out ones included.
  return std::count_if(lignes_.begin(), lignes_.end(), [&](const TLigneAffectationParties& l) {
           return !l.Rubrique() && l.Classe == classe && l.Partie != 0;
         }) > 1;
}

// Runs through the rows twice, unticked ones first, so the test on who may join a resource sees
// the memberships left by the removals. Marks and change flags are not reset; a new Remplir is
// needed to show the outcome.
Integer TAffectationParties::Appliquer() {
  if (ModeTravail == ModeConsultation || eleves_.empty()) return 0;
  Integer refuses = 0;
  const bool gestion = GestionParElevesDeLEtablissement();
  for (bool ajouts : {false, true})
    for (const TLigneAffectationParties& l : lignes_) {
      // A partial row that was never clicked is skipped, which keeps its students as they are.
      if (l.Rubrique() || !l.Change || l.Complet != ajouts) continue;
      const Cardinal ressource = l.Partie ? l.Partie : l.Classe;
      if (ajouts) {
        // Option parts take the whole selection untested, so they never add to the refusals.
        const TEnsembleNumeros eleves = l.Option ? Ensemble(eleves_) : Affectables(eleves_, ressource, refuses);
        AjouterElevesARessource(eleves, ressource);
      } else if (l.Partie != 0 || !l.Partiel) {
        SupprimerElevesDeRessource(Ensemble(eleves_), ressource, GenreDeRessource(ressource), gestion);
      }
    }
  return refuses;
}

std::vector<std::pair<Integer, std::string>> TAffectationParties::MenuTri() const {
  std::vector<std::pair<Integer, std::string>> items = {{CritereAffectation, TexteCritere(CritereAffectation)},
                                                        {CritereNom, TexteCritere(CritereNom)},
                                                        {CritereEffectif, TexteCritere(CritereEffectif)}};
  const std::vector<Cardinal> familles = FamillesDeClasses();
  if (!familles.empty()) items.emplace_back(-10, "-");
  // A family's record number serves directly as its criterion; being positive, it cannot meet the
  // fixed criteria or the separator.
  for (Cardinal f : familles) items.emplace_back(Integer(f), NomDeFamille(f));
  return items;
}

std::string TAffectationParties::TexteCritere(Integer critere) {
  switch (critere) {
    case CritereEffectif:
      return TraduireCle("SupColonEffEleveCourt");
    case CritereNom:
      return TraduireCle("SupColonNomLong");
    case CritereAffectation:
      return TraduireCle("FicheSelectionAvecCocheEtDeploieAffectation");
    default:
      return NomDeFamille(Cardinal(critere));
  }
}
