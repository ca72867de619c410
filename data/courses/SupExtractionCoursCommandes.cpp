// The commands that act on many courses at once (TraiterCours) and the
// extraction commands of the menus: the course displays' commands, the
// courses of resources and of teaching services, the courses on public
// holidays, the parked extraction, the resources made present over the
// whole period and the refresh after the user's working weeks changed.
#include <algorithm>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"

TServicesExtractionCours ServicesExtractionCours;

namespace {

// The record of the current course, null when there is no course table, which the commands test
// before anything else. Its fields describe whichever course was read last, so any LireCours or
// walk changes what this shows.
TypeCours* C() { return TableCours(); }

TypeDomaineHebdomadaire Toutes() { return TypeDomaineHebdomadaire::Intervalle(1, 52); }

// Without user parameters the weeks fall back to 1 to 52, so nothing is filtered out.
TypeDomaineHebdomadaire SemainesDeTravail() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p ? p->Valeurs().DomaineTravail : Toutes();
}

// Tells whether family bit 6 of the courses holds a parked extraction. Restoring leaves the bits
// as they are in the records, so this flag alone says whether they still count.
bool ParqueeEnAttente = false;

// Whatever the table held is dropped first. The insertion keeps it sorted, so the numbers may come
// in any order.
void Remplir(TypeTableIndices& t, const std::vector<Cardinal>& cours) {
  TableIndInitialiser(t);
  for (Cardinal c : cours) TableIndInsererTrie(c, t);
}

// Every course's extraction cleared (each family written).
void ViderExtraction() {
  // The walk also meets children, but once a family is cleared the unforced call finds the flag
  // already at its value and writes nothing more. Answering false lets the walk go on.
  PourChaqueCours([] {
    ChangerExtractionFamilleCours(false, false);
    return false;
  });
}

// The first course of the extracted courses' index made current when the
// current one is not extracted.
void CoursCourantExtrait() {
  if (!C() || (CoursCourant() != 0 && C()->Extrait)) return;
  // Answering true stops the walk on the first course of the index, which thereby stays the
  // current one.
  UniteCours.ParcourirDepuis(IndexCours::Liste, nullptr, nullptr, [] { return true; });
}

// A walk under a kept selection: the selection read first and given back.
template <class F>
void SousSelection(F f) {
  const std::vector<Cardinal> s0 = ServicesFicheCommandes.LireSelectionCours();
  f();
  ServicesFicheCommandes.SelectionnerCours(s0);
}

// The courses linked to the current resource over every week.
std::vector<Cardinal> CoursDeRessourceCourante() {
  // The numbers are gathered before anything is done with them, so the caller can read other
  // courses and change their flags without disturbing the walk over the links.
  std::vector<Cardinal> cours;
  TGardeCours garde;
  ParcourirCoursDeRessource(
      [&cours] {
        cours.push_back(CoursCourant());
        return false;
      },
      false, true, false, Toutes());
  return cours;
}

}  // namespace

// Numbers that cannot be read are skipped, and a parent without children disappears from the
// result. With parent 10 of children 11 and 12, the list 12, 10 gives 12, 11, 12, then 11, 12 once
// sorted and made unique.
std::vector<Cardinal> CoursPeresRemplacesParFils(const std::vector<Cardinal>& cours, bool dansPeriode) {
  std::vector<Cardinal> liste;
  if (!C()) return liste;
  TGardeCours garde;
  for (Cardinal c : cours) {
    if (!LireCours(c)) continue;
    if (C()->Genre == GC_Pere) {
      for (Cardinal f : CoursFils()) liste.push_back(f);
    } else {
      liste.push_back(c);
    }
  }
  std::sort(liste.begin(), liste.end());
  liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
  if (dansPeriode) {
    TEnsembleNumeros t;
    Remplir(t, liste);
    FiltrerCoursDansPeriode(t);
    liste = NumerosDe(t);
  }
  return liste;
}

// --- TraiterCours ---------------------------------------------------------------------------------

std::vector<Cardinal> TraiterCours(const std::function<bool()>& routine, const TOptionsTraiterCours& o,
                                   const std::function<void()>& apres) {
  std::vector<Cardinal> traites;
  if (!C()) return traites;
  // The refusal is decided before the grids, the card or the selection are touched, so a refused
  // command leaves the screens as they were. For the selection the counts come from the course
  // card, and without a card nothing is refused.
  if (o.RefuserProteges) {
    DonneesFicheCours* k = FicheCoursCourante();
    const bool refuse = o.Cours == CT_Selection
                            ? (k && OperationInterditeCoursProtegesFiche(k->CoursProteges, Integer(k->Cours.size())))
                            : OperationInterditeCoursProteges(o.Cours == CT_Extraits, o.AvecRessourcesInaccessibles);
    if (refuse) return traites;
  }
  TGardeCours garde;
  ServicesFicheCommandes.EffacerBlocsTemporairesGrilles();
  // The selection and its family heads are taken before the walk, because the routine and the
  // final step may change families; both are needed afterwards to put the selection back.
  const std::vector<Cardinal> s0 = ServicesFicheCommandes.LireSelectionCours();
  TEnsembleNumeros selection, tetes;
  Remplir(selection, s0);
  TableIndInitialiser(tetes);
  TetesDeFamilleCours(selection, tetes);
  std::vector<Cardinal> liste;
  if (o.Cours == CT_Tous) {
    // Here parents and children are both listed, so a routine run on every course must cope with
    // parents, which the other two cases replace by their children. Listing first also leaves the
    // routine free to move the current course.
    PourChaqueCours([&liste] {
      liste.push_back(CoursCourant());
      return false;
    });
  } else {
    const std::vector<Cardinal> concernes =
        o.Cours == CT_Selection ? s0 : ServicesFicheCommandes.LireCoursExtraits();
    liste = CoursPeresRemplacesParFils(concernes, true);
  }
  ServicesExtractionCours.CacherFicheCours();
  if (o.Progression) ServicesExtractionCours.MontrerProgression(Integer(liste.size()));
  for (Cardinal c : liste) {
    // Each course is read again just before the routine, which works on the current course; one
    // that can no longer be read is passed over. The number kept is c, so the routine may end on
    // another course.
    if (!LireCours(c)) continue;
    if (routine()) traites.push_back(c);
    if (o.Progression) ServicesExtractionCours.AvancerProgression();
  }
  std::sort(traites.begin(), traites.end());
  traites.erase(std::unique(traites.begin(), traites.end()), traites.end());
  if (o.Progression) ServicesExtractionCours.CacherProgression();
  if (apres) apres();
  // Comes after the final step, so that the families are in their last state, and before the
  // selection table is read for the views.
  RetablirSelectionCours(selection, tetes);
  // The views receive the number of courses treated and the number listed, for instance 3 and 5.
  // SelectionnerTraites is not consulted in this case.
  if (o.CompterVues) {
    ServicesDomaine.ActualiserSelectionCours(Integer(traites.size()), Integer(liste.size()));
  } else {
    ServicesFicheCommandes.SelectionnerCours(o.SelectionnerTraites ? traites : NumerosDe(selection));
  }
  if (o.RafraichirVues) ServicesExtractionCours.ActualiserVuesCours(liste);
  if (DonneesFicheCours* k = FicheCoursCourante()) {
    CalculerSemainesFicheCours(*k);
    CalculerValeursFicheCours(*k);
  }
  ServicesFicheCommandes.RafraichirListeCours();
  return traites;
}

// --- the menu on course displays ------------------------------------------------------------------

void ExtraireCoursAffichageCours(Integer tag) {
  if (!C()) return;
  switch (tag) {
    case 0:
      SousSelection([] { ToutExtraire(); });
      CoursCourantExtrait();
      ServicesFicheCommandes.RafraichirListeCours();
      break;
    case 1: {
      TEnsembleNumeros t;
      // No period filter here: selected courses out of the user's period are extracted too,
      // whereas the adding command below goes through TraiterCours, which leaves them out.
      Remplir(t, CoursPeresRemplacesParFils(ServicesFicheCommandes.LireSelectionCours(), false));
      ExtraireCoursTableIndices(t);
      ServicesFicheCommandes.RafraichirListeCours();
      break;
    }
    case 2: {
      TEnsembleNumeros t;
      Remplir(t, ServicesFicheCommandes.LireSelectionCours());
      RetirerCoursListeDeLExtraction(t);
      // The table now holds only the courses that were not treated, and these become the
      // selection.
      ServicesFicheCommandes.SelectionnerCours(NumerosDe(t));
      CoursCourantExtrait();
      ServicesExtractionCours.MontrerFicheCours();
      ServicesFicheCommandes.RafraichirListeCours();
      break;
    }
    case 3: {
      TOptionsTraiterCours o;
      o.Cours = CT_Selection;
      o.Progression = true;
      TraiterCours(
          [] {
            // The flag is written for a whole family, so with three selected children of one
            // parent the first call sets it and the other two find it set. They still count as
            // treated.
            if (!C()->Extrait) ChangerExtractionFamilleCours(true, false);
            return true;
          },
          o);
      ServicesExtractionCours.MontrerFicheCours();
      break;
    }
    default:
      break;
  }
}

// --- courses of resources and of teaching services ---------------------------------------------

void ExtraireCoursDesRessources(const std::vector<Cardinal>& ressources, TModeExtraction mode, bool sansParties) {
  if (!C() || !Ressources()) return;
  // Must come before the flags are read or changed: adding and removing have to work on the user's
  // own extraction, not on the one a display put in its place.
  RestaurerExtractionParquee();
  SousSelection([&] {
    TGardeCours garde;
    TGardeRessourceCours gardeRessource;
    if (mode == ME_Remplacer) ViderExtraction();
    for (Cardinal r : ressources) {
      if (!LireRessourceCours(r)) continue;
      // A class brings its TD and option parts with it, unless sansParties is set; any other
      // resource stands alone.
      std::vector<Cardinal> concernees{r};
      if (Ressources()->Genre == GenreClasse && !sansParties)
        PourChaqueRessourceFille(false, [&concernees] {
          const Byte g = Ressources()->Genre;
          if (g == GenrePartieTD || g == GenrePartieOption) concernees.push_back(XiNumeroCourant(Ressources()));
          return false;
        });
      for (Cardinal x : concernees) {
        if (!LireRessourceCours(x)) continue;
        for (Cardinal c : CoursDeRessourceCourante()) {
          if (!LireCours(c)) continue;
          // Read afresh for each course, since a sibling or another resource handled earlier may
          // already have changed the family's flag.
          const bool extrait = C()->Extrait;
          if (mode == ME_Enlever) {
            if (extrait) ChangerExtractionFamilleCours(false, false);
          } else if (mode == ME_Remplacer || !extrait) {
            ChangerExtractionFamilleCours(true, false);
          }
        }
      }
    }
    // The flags are written without signal, so the change is announced once, after all the
    // resources.
    SignalerModificationDonnees();
  });
  ServicesFicheCommandes.RafraichirListeCours();
  ActiverListeCoursApresExtraction();
}

bool ExtraireCoursDesServices(const std::vector<Cardinal>& cours) {
  if (!C() || !ServicesExtractionCours.Question(TraduireCle("SupExtraExtraireCoursCorrespondants"))) return false;
  std::vector<Cardinal> tetes;
  {
    TGardeCours garde;
    for (Cardinal c : cours)
      if (LireCours(c)) tetes.push_back(CoursPere());
  }
  std::sort(tetes.begin(), tetes.end());
  {
    TGardeCours garde;
    PourChaqueCours([&tetes] {
      // One pass both sets and clears, so no clearing is needed beforehand. If the services give
      // course 20 and child 11 of parent 10, the heads are 10 and 20: these two families are
      // extracted and all others cleared. Children are skipped because their parent's call writes
      // them.
      if (C()->Genre != GC_Fils)
        ChangerExtractionFamilleCours(std::binary_search(tetes.begin(), tetes.end(), CoursCourant()), false);
      return false;
    });
  }
  ActiverListeCoursApresExtraction();
  ServicesFicheCommandes.RafraichirListeCours();
  return true;
}

bool EnleverCoursDesServices(const std::vector<Cardinal>& cours) {
  if (!C() || !ServicesExtractionCours.Question(TraduireCle("SupExtraConfirmEnleverCours"))) return false;
  {
    TGardeCours garde;
    // Once one course has taken its family out, its siblings in the list fail the Extrait test and
    // are passed over.
    for (Cardinal c : cours)
      if (LireCours(c) && C()->Extrait) ChangerExtractionFamilleCours(false, false);
  }
  ActiverListeCoursApresExtraction();
  ServicesFicheCommandes.RafraichirListeCours();
  return true;
}

// --- public holidays and the parked extraction ------------------------------------------------

bool CoursSurJourFerie(const TypeDomaineHebdomadaire& semaines) {
  if (!C() || CoursCourant() == 0 || !ParametresBase()) return false;
  const TypeCours& c = *C();
  // Parents, unplaced courses and those without a definite place have no day of their own to
  // compare with the holidays.
  if (c.Genre == GC_Pere || !EtatPlace(c.Etat) || c.Place >= PlaceIndefinie()) return false;
  // Only sessions within the weeks asked for count. A course in weeks 10 to 20 asked over 15 to 30
  // leaves 15 to 20: a holiday on its day in week 18 answers true, one in week 12 false.
  const TypeDomaineHebdomadaire seances = c.Semaines * semaines;
  if (seances.EstVide()) return false;
  const Integer jour = ParametresBase()->JourDePlace(Integer(c.Place));
  return !(DomaineJoursFeries(jour, seances, PremiereDateBase()) * seances).EstVide();
}

void ExtraireCoursSurFeries() {
  if (!C()) return;
  // Although the extraction is replaced below, this also ends the parking; otherwise a later
  // restore would overwrite the courses found here.
  RestaurerExtractionParquee();
  const TypeDomaineHebdomadaire travail = SemainesDeTravail();
  std::vector<Cardinal> trouves;
  {
    TGardeCours garde;
    PourChaqueCours([&] {
      if (CoursSurJourFerie(travail)) trouves.push_back(CoursCourant());
      return false;
    });
  }
  TEnsembleNumeros t;
  Remplir(t, trouves);
  SousSelection([&t] { ExtraireCoursTableIndices(t); });
  ActiverListeCoursApresExtraction();
  ServicesFicheCommandes.RafraichirListeCours();
}

void ParquerExtraction() {
  if (!C()) return;
  TGardeCours garde;
  PourChaqueCours([] {
    // Only the parking bit changes, so the memorised extractions in the other family bits survive.
    // The bit is set or cleared on every course, so parking again replaces what an earlier parking
    // left.
    C()->BitsFamille = Byte(C()->Extrait ? C()->BitsFamille | BF_ExtractionEnCours
                                         : C()->BitsFamille & ~BF_ExtractionEnCours);
    XiModifier(C());
    return false;
  });
  ParqueeEnAttente = true;
}

void RestaurerExtractionParquee() {
  if (!ParqueeEnAttente || !C()) return;
  ParqueeEnAttente = false;
  TGardeCours garde;
  PourChaqueCours([] {
    // Parents and single courses are enough, since each call writes the whole family; a child's
    // own bit is not read.
    if (C()->Genre != GC_Fils) ChangerExtractionFamilleCours((C()->BitsFamille & BF_ExtractionEnCours) != 0, false);
    return false;
  });
}

bool ExtractionParquee() { return ParqueeEnAttente; }

// --- resources over the whole period, the period change ---------------------------------------

void RendrePresentesRessourcesFicheCours(const std::vector<Cardinal>& ressources, DonneesFicheCours& fiche) {
  if (!C() || !Ressources()) return;
  // A copy, so the list handed to each call stays the same whatever happens to the card meanwhile.
  const std::vector<Cardinal> cours = fiche.Cours;
  {
    TGardeCours garde;
    TGardeRessourceCours gardeRessource;
    for (Cardinal r : ressources) {
      if (!LireRessourceCours(r)) continue;
      // A new demand for each resource, so nothing set for one carries over to the next.
      TypeDemandePresenceRessource z;
      z.SemainesPresence = Toutes();
      z.AccepterPartiellement = true;
      ModifierPresenceRessourceCours(z, cours, false);
    }
  }
  CalculerSemainesFicheCours(fiche);
  CalculerValeursFicheCours(fiche);
  ServicesExtractionCours.MontrerFicheCours();
}

void RafraichirApresChangementPeriode() {
  if (!C()) return;
  SousSelection([] {
    // The in-period flags must be up to date before the card drops courses according to them.
    RecalculerCoursDansPeriode();
    DonneesFicheCours* k = FicheCoursCourante();
    if (k && !ServicesExtractionCours.PlanningOuGrilleAffiche()) RetirerCoursSelonIndicateurs(true, *k);
  });
  // The selection is read again here, after SousSelection has put it back.
  ServicesExtractionCours.ActualiserVuesCours(ServicesFicheCommandes.LireSelectionCours());
  ServicesExtractionCours.RafraichirApresPeriode();
}
