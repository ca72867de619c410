/*
 * Keeps the course card, the rows of the course list and the two sets stored in InfosListes in
 * step with one set of course numbers. Most setters end in the three-argument SelectionnerCours,
 * which filters each course, marks rows, loads the card and computes the card's weeks and values
 * once after the last load. A family may be held as its parent, its children or both, so nearly
 * every function settles which of them stands. LireCours changes the course that TableCours,
 * CoursPere and CoursFils answer for, so a record is copied before another course is read.
 */
#include "screens/courses/SupSelectionCours.h"

#include <vector>

#include "application/SupTests.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "display/Composition.h"
#include "framework/Traduction.h"
#include "grid/Blocs.h"
#include "grid/GrilleZoom.h"
#include "netlib/NetHooks.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

TServicesSelectionCours ServicesSelectionCours;
bool ConserverSelectionCours = true;

namespace {

TypeDomaineHebdomadaire SemainesTravail() {
  return ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail
                                 : TypeDomaineHebdomadaire::Intervalle(1, 52);
}

void Vider(TypeTableIndices& t) {
  TableIndLiberer(t);
  TableIndInitialiser(t);
}

std::vector<Cardinal> Fils(Cardinal pere) {
  TGardeCours garde;
  return LireCours(pere) ? CoursFils() : std::vector<Cardinal>{};
}

// Answers 0 both for a course without a parent and for one that cannot be read; callers treat 0 as
// "no parent" and let the child stand for itself.
Cardinal PereDe(Cardinal fils) {
  TGardeCours garde;
  return LireCours(fils) ? CoursPere() : 0;
}

// Tells whether the children need their own place on the card: only the differences in the
// DF_DureesOuMatieres mask count, and a family differing in other ways is still represented by its
// parent.
bool FilsDifferents(Cardinal pere) { return (CopieCours(pere).DifferencesFamille & DF_DureesOuMatieres) != 0; }

void Charger(Cardinal cours, DonneesFicheCours& k) { ChargerCoursDansFiche(cours, false, false, {}, k); }

}  // namespace

void InformerCours(const std::string& texte) { AfficherMessageHook(8, texte, "", MB_Ok); }

bool DemanderCours(const std::string& texte, const std::string& titre) {
  return AfficherMessageHook(3, texte, titre, MB_Oui | MB_Non) == ID_Oui;
}

void LireSelectionCours(TypeTableIndices& selection) {
  Vider(selection);
  const DonneesFicheCours* k = DonneesFicheCoursCourante();
  if (!k || !TableCours()) return;
  // All the card's courses go in before any child is taken out, so the result does not depend on
  // their order: with child 11 listed before its parent 10, only 10 remains.
  for (Cardinal c : k->Cours) TableIndInsererTrie(c, selection);
  for (Cardinal c : k->Cours) {
    const TypeCours t = CopieCours(c);
    if (t.Genre != GC_Fils) continue;
    if (const Cardinal pere = PereDe(c); pere != 0 && TableIndContient(selection, pere))
      TableIndSupprimer(c, selection);
  }
}

void LireCoursExtraits(TypeTableIndices& cours) {
  Vider(cours);
  if (!TableCours()) return;
  // Children wait in this list because their parent may come later in the walk, and because PereDe
  // reads another course, which must not happen while the walk relies on the current one.
  std::vector<Cardinal> fils;
  PourChaqueCours([&] {
    const TypeCours& t = *TableCours();
    if (t.DansPeriode && t.Visible && t.Extrait) {
      if (t.Genre == GC_Fils)
        fils.push_back(CoursCourant());
      else
        TableIndInsererTrie(CoursCourant(), cours);
    }
    return false;
  });
  // A child stays when its parent was filtered out: if 10 is not extracted but its child 11 is,
  // the set receives 11.
  for (Cardinal f : fils)
    if (const Cardinal pere = PereDe(f); pere == 0 || !TableIndContient(cours, pere)) TableIndInsererTrie(f, cours);
}

bool CompleterCoursFils(TypeTableIndices& cours) {
  const Cardinal avant = cours.NombreElements;
  // The loop runs over the numbers taken before the first insertion, so the set can grow
  // meanwhile: parent 10 with children 11 and 12 goes from one element to three, and the answer is
  // true.
  for (Cardinal c : NumerosDe(cours))
    if (CopieCours(c).Genre == GC_Pere)
      for (Cardinal f : Fils(c)) TableIndInsererTrie(f, cours);
  return cours.NombreElements > avant;
}

void AjouterCoursFils(const TypeTableIndices& cours, TypeTableIndices& resultat) {
  // The result is freed before the copy, so the two arguments must be different tables.
  TableIndLiberer(resultat);
  TableIndCopier(cours, resultat);
  CompleterCoursFils(resultat);
}

void RemplacerCoursPeresParFils(TypeTableIndices& cours, bool rafraichir) {
  for (Cardinal c : NumerosDe(cours)) {
    if (CopieCours(c).Genre != GC_Pere) continue;
    // The parent goes even when Fils answers an empty list, so a parent without readable children
    // leaves nothing in the set.
    TableIndSupprimer(c, cours);
    for (Cardinal f : Fils(c)) TableIndInsererTrie(f, cours);
  }
  if (rafraichir) FiltrerCoursDansPeriode(cours);
}

void SelectionnerTousCours(bool sansPeres) {
  TEnsembleNumeros cours;
  LireCoursExtraits(cours);
  // No period filter is asked for here, as SelectionnerCours tests DansPeriode on each course
  // itself.
  if (sansPeres) RemplacerCoursPeresParFils(cours, false);
  SelectionnerCours(cours, true);
}

void SelectionnerCours(const TypeTableIndices& cours, bool charger) {
  SelectionnerCours(cours, charger, SemainesTravail());
}

void SelectionnerCours(const TypeTableIndices& ensemble, bool charger, const TypeDomaineHebdomadaire& semaines) {
  DonneesFicheCours* k = DonneesFicheCoursCourante();
  TypeInfosListe& infos = InfosListes[TypeListeCours];
  const bool listeCourante = TypeListeCourante == TypeListeCours && infos.Liste;
  TEnsembleNumeros lignes;
  if (listeCourante) infos.Liste->AppliquerSelection(lignes);
  if (charger && k) InitialiserFicheCours(semaines, *k);
  // An empty set stops here with the rows cleared, but without writing infos.Selection or
  // infos.SelectionAffichee; a caller wanting those empty must empty them first, as
  // TerminerTraitementCours does.
  if (ensemble.NombreElements == 0) {
    if (charger && k) ServicesHotesAffichage.MasquerFicheCours();
    return;
  }
  if (!TableCours()) return;
  TGardeCours garde;
  TEnsembleNumeros a, b;
  // The loop and the refill below use this copy, so the caller may pass infos.Selection itself,
  // which is freed further down.
  TableIndCopier(ensemble, a);
  const bool avecServices = ServicesSelectionCours.AffichageServicesAffiche();
  for (Cardinal c : NumerosDe(a)) {
    if (!LireCours(c)) continue;
    const TypeCours t = *TableCours();
    const Cardinal pere = t.Genre == GC_Fils ? PereDe(c) : 0;
    // The grid, the zoom and the courses-of-a-resource frame waive the extracted and visible
    // conditions, but nothing waives the working period.
    const bool montre = (SelectionDepuisGrille || CadreZoomOuvert || ServicesSelectionCours.CoursDeRessourceAffiche() ||
                         (t.Extrait && t.Visible)) &&
                        t.DansPeriode;
    if (!montre) {
      if (charger && k && avecServices && !(pere != 0 && TableIndContient(a, pere))) Charger(c, *k);
      continue;
    }
    if (listeCourante) {
      // A course that is not extracted goes to b, which joins only the kept selection. A parent is
      // turned into rows for its children: with 11 extracted and 12 not, only 11 is selected.
      if (!t.Extrait) {
        TableIndInsererTrie(c, b);
      } else if (t.Genre != GC_Pere) {
        TableIndInsererTrie(c, lignes);
      } else {
        for (Cardinal f : Fils(c)) {
          const TypeCours tf = CopieCours(f);
          if (tf.DansPeriode && tf.Extrait) TableIndInsererTrie(f, lignes);
        }
      }
    }
    if (!charger || !k) continue;
    if (t.Genre == GC_Simple) {
      Charger(c, *k);
    } else if (t.Genre == GC_Fils) {
      // With parent 10 and child 11 both in the set, 11 is loaded only if the family's children
      // differ; otherwise 10 already represents it.
      if ((pere != 0 && FilsDifferents(pere)) || pere == 0 || !TableIndContient(a, pere)) Charger(c, *k);
    } else {
      Charger(c, *k);
      if (FilsDifferents(c))
        for (Cardinal f : Fils(c)) Charger(f, *k);
    }
  }
  if (listeCourante) {
    infos.Liste->AppliquerSelection(lignes);
    // The selection is read back from the list once the rows are applied, so it holds what the
    // list really selected; without the list, it is the requested set completed with children,
    // unfiltered.
    infos.Liste->LireSelection(infos.Selection);
  } else {
    TableIndLiberer(infos.Selection);
    TableIndCopier(a, infos.Selection);
    CompleterCoursFils(infos.Selection);
  }
  if (ConserverSelectionCours) {
    TableIndLiberer(infos.SelectionAffichee);
    TableIndCopier(infos.Selection, infos.SelectionAffichee);
    if (b.NombreElements > 0) TableIndFusionner(b, infos.SelectionAffichee);
  }
  if (charger && k) {
    CalculerSemainesFicheCours(*k);
    CalculerValeursFicheCours(*k);
  }
}

void RechargerSelectionDansFiche() {
  DonneesFicheCours* k = DonneesFicheCoursCourante();
  if (!k) return;
  InitialiserFicheCours(SemainesTravail(), *k);
  const TypeInfosListe& infos = InfosListes[TypeListeCours];
  const TypeTableIndices& gardee = ConserverSelectionCours ? infos.SelectionAffichee : infos.Selection;
  if (TableCours()) {
    TGardeCours garde;
    for (Cardinal c : NumerosDe(gardee)) {
      if (!LireCours(c)) continue;
      const Byte genre = TableCours()->Genre;
      const Cardinal pere = genre == GC_Fils ? PereDe(c) : 0;
      if (genre == GC_Fils && pere != 0 && TableIndContient(gardee, pere) && !FilsDifferents(pere)) continue;
      Charger(c, *k);
      // Kept children of a differing family get their own turn in the outer loop, so only the
      // others are loaded here.
      if (genre == GC_Pere && FilsDifferents(c))
        for (Cardinal f : Fils(c))
          if (!TableIndContient(gardee, f)) Charger(f, *k);
    }
  }
  CalculerSemainesFicheCours(*k);
  CalculerValeursFicheCours(*k);
}

void TerminerTraitementCours(const TypeTableIndices& traites, Integer n, Integer total, bool rafraichir,
                             bool suppression) {
  TEnsembleNumeros copie;
  TableIndCopier(traites, copie);
  // The threshold counts children rather than parents: 300 parents of two in-period children each
  // make 600 courses, above 500, and the question is asked.
  RemplacerCoursPeresParFils(copie, true);
  const bool long_ = !suppression && Integer(copie.NombreElements) > MaximumCoursReselectionnes;
  bool oui = true;
  if (n < total || long_) {
    std::string texte;
    if (n < total) {
      if (n == 0)
        texte = TraduireCle(suppression ? "SupConstAucun_cours_na_pu_être_supprimé_!10" : "SupAffCoursAucunCoursEtreModifie");
      else
        texte = TraduireCle(suppression ? "SupAffCoursCoursSupprimes" : "SupAffCoursCoursModifies") + " (" +
                std::to_string(n) + " / " + std::to_string(total) + ").";
    }
    // The question carries any partial report, so one message appears at most; when all the
    // courses were treated and the set is short, none does.
    if (long_) {
      if (!texte.empty()) texte += "\n\n";
      texte += TraduireCle("SupAffCoursVoulezVousRestaurerCoursTraites") + "\n" +
               TraduireCle("SupAffCoursAttentionTraitementLong");
      oui = DemanderCours(texte);
    } else {
      InformerCours(texte);
    }
  }
  if (oui) {
    SelectionnerCours(traites, true);
  } else {
    TypeInfosListe& infos = InfosListes[TypeListeCours];
    Vider(infos.Selection);
    Vider(infos.SelectionAffichee);
    SelectionnerCours(infos.Selection, true);
  }
  // Courses placed, unplaced or deleted: the timetable's unplaced-courses
  // button follows at the next idle update.
  ServicesDeplacement.ActualiserBoutonNonPlaces();
  if (rafraichir) RafraichirAffichageCourant(true, false, false, 0);
}

void TerminerCommandeCours(const TypeTableIndices& cours) {
  if (ActualiserApresModificationCours(cours, false)) return;
  const DonneesFicheCours* fiche = DonneesFicheCoursCourante();
  ServicesHotesAffichage.OuvrirFicheCours(fiche && !fiche->Cours.empty() ? fiche->Cours.front() : 0, 1);
}

void SignalerCoursProteges(Integer n, const std::string& supplement) {
  if (n <= 0) return;
  std::string texte;
  if (n == 1)
    texte = TraduireCle("SupAffCoursProtegeAucuneModifAffectee");
  else
    texte = TraduireCle("SupConstAttention_:3") + " " + TraduireCle("SupConstVous_navez_pas_de_droit_daccés_sur8") + " " +
            std::to_string(n) + " " + TraduireCle("SupAffCoursDesCoursProtegesAucuneModifAffectees");
  if (!supplement.empty()) texte += "\n" + supplement;
  InformerCours(texte);
}

void InstallerSelectionCours() {
  ServicesHotesAffichage.LireSelectionCours = [](TypeTableIndices& s) { LireSelectionCours(s); };
  ServicesHotesAffichage.SelectionnerCours = [](const TypeTableIndices& s, bool ajouter,
                                                const TypeDomaineHebdomadaire& semaines) {
    TEnsembleNumeros cours;
    if (ajouter) LireSelectionCours(cours);
    // The card holds a single set, so adding means merging the current selection with the new
    // courses and selecting the whole again.
    if (s.NombreElements > 0) TableIndFusionner(s, cours);
    SelectionnerCours(cours, true, semaines.EstVide() ? SemainesTravail() : semaines);
  };
  ServicesFicheCommandes.LireSelectionCours = [] {
    TEnsembleNumeros s;
    LireSelectionCours(s);
    return NumerosDe(s);
  };
  ServicesFicheCommandes.SelectionnerCours = [](const std::vector<Cardinal>& cours) {
    TEnsembleNumeros s;
    for (Cardinal c : cours) TableIndInsererTrie(c, s);
    SelectionnerCours(s, true);
  };
  ServicesVerification.LireSelectionCours = [](TypeTableIndices& s) { LireSelectionCours(s); };
  ServicesVerification.SelectionnerCours = [](const TypeTableIndices& s) { SelectionnerCours(s, true); };
  ServicesDomaine.ActualiserSelectionCours = [](Integer modifies, Integer refuses) {
    TEnsembleNumeros s;
    LireSelectionCours(s);
    // The total is rebuilt from both counts: 3 changed and 2 refused give n = 3 and total = 5,
    // reported as "(3 / 5)".
    TerminerTraitementCours(s, modifies, modifies + refuses, true, false);
  };
}

// Mirrors InstallerSelectionCours hook for hook; one added there must be cleared here too.
void DesinstallerSelectionCours() {
  ServicesHotesAffichage.LireSelectionCours = nullptr;
  ServicesHotesAffichage.SelectionnerCours = nullptr;
  ServicesFicheCommandes.LireSelectionCours = nullptr;
  ServicesFicheCommandes.SelectionnerCours = nullptr;
  ServicesVerification.LireSelectionCours = nullptr;
  ServicesVerification.SelectionnerCours = nullptr;
  ServicesDomaine.ActualiserSelectionCours = nullptr;
}
