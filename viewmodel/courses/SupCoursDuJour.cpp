/*
 * Converts a date into a weekday and a week of the base year, then marks the courses and resources
 * that have a course placed there. JourCoursDuJour produces the pair, CoursPlaceCeJour is the
 * single test that both extractions apply to it, and the extractions set flags on the current
 * record of the shared stores. The record to be flagged must therefore be current at each change.
 */
#include "viewmodel/courses/SupCoursDuJour.h"

#include <cmath>

#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/TraitementsRessources.h"
#include "platform/SysUtils.h"

// DayOfWeek counts from Sunday 1 to Saturday 7: Monday gives (2 + 5) % 7 = 0 and Sunday (1 + 5) %
// 7 = 6.
Integer JourLundiPremier(TDateTime date) { return (DayOfWeek(date) + 5) % 7; }

TJourCoursDuJour JourCoursDuJour(TDateTime date, TDateTime premiere) {
  TJourCoursDuJour j;
  j.Jour = JourLundiPremier(date);
  j.Semaine = Integer(std::floor(std::floor(date) - std::floor(premiere))) / 7 + 1;
  // Integer division truncates towards zero, so the day before the first date would give -1 / 7 +
  // 1 = 1, the first week. Week 0 marks such dates instead.
  if (std::floor(date) < std::floor(premiere)) j.Semaine = 0;
  return j;
}

TDateTime DerniereDateCoursDuJour(TDateTime premiere) { return std::floor(premiere) + 363; }

namespace {

bool DansLesDates(TDateTime date, TDateTime premiere) {
  const TDateTime jour = std::floor(date);
  return jour >= std::floor(premiere) && jour <= DerniereDateCoursDuJour(premiere);
}

}  // namespace

TDateTime DateInitialeCoursDuJour(TDateTime aujourdhui, TDateTime premiere) {
  return DansLesDates(aujourdhui, premiere) ? std::floor(aujourdhui) : std::floor(premiere);
}

TIssueDateCoursDuJour VerifierDateCoursDuJour(TDateTime date, TDateTime premiere, bool ouvree) {
  if (!ouvree) return TIssueDateCoursDuJour::NonOuvree;
  return DansLesDates(date, premiere) ? TIssueDateCoursDuJour::Acceptee : TIssueDateCoursDuJour::HorsLimites;
}

bool CoursPlaceCeJour(const TypeCours& cours, Integer placesParJour, const TJourCoursDuJour& j) {
  // Guards the division below.
  if (placesParJour <= 0) return false;
  if (cours.Etat != EC_Verrouille && cours.Etat != EC_Place && cours.Etat != EC_VerrouilleSouple) return false;
  // Places run on from day to day starting at 0: with 20 places a day, place 45 falls on day 2, a
  // Wednesday.
  return Integer(cours.Place) / placesParJour == j.Jour && cours.Semaines.Contient(j.Semaine);
}

TypeDomaineHebdomadaire SemainesAvecSemaineDuJour(const TypeDomaineHebdomadaire& montrees, Integer semaine) {
  TypeDomaineHebdomadaire s = montrees;
  // Week 0, given for a date before the base year, is not added.
  if (semaine >= kPremiereSemaine && semaine <= kDerniereSemaine) s.Inclure(semaine);
  return s;
}

Integer ExtraireCoursDuJour(const TJourCoursDuJour& j, Integer placesParJour) {
  Integer extraits = 0;
  PourChaqueCours([&] {
    const Cardinal numero = CoursCourant();
    const TypeCours cours = CopieCours(numero);
    // Children get no flag here; they count through their parent, so a parent with two children
    // that day adds one to the total.
    if (cours.Genre == GC_Fils) return false;
    bool extrait = false;
    if (cours.Genre == GC_Pere) {
      if (SemainesPlaceesCoursFils().Contient(j.Semaine))
        for (Cardinal fils : CoursFils())
          if (CoursPlaceCeJour(CopieCours(fils), placesParJour, j)) {
            extrait = true;
            break;
          }
      // Looking at the children may leave another course current, and the flag below goes to the
      // current one.
      LireCours(numero);
    } else {
      extrait = CoursPlaceCeJour(cours, placesParJour, j);
    }
    ChangerExtractionCours(extrait, true);
    if (extrait) ++extraits;
    return false;
  });
  return extraits;
}

Integer ExtraireRessourcesDuJour(Byte genre, const TJourCoursDuJour& j, Integer placesParJour) {
  Integer marquees = 0;
  const TypeDomaineHebdomadaire toutes;
  ParcourirRelationsRessourcesDeGenre(1, genre, true, [&] {
    if (!XiLire(Ressources(), RelationsRessources()->Ressource2)) return false;
    // Cleared before the test, so a resource with no course that day ends without its flag even if
    // it had one from an earlier extraction.
    ChangerExtractionRessource(false);
    TraiterRessourceSelonGenreMethode(false, true, nullptr, [&](void*) {
      // The walk's own result tells whether a course matched the day.
      const bool aCours = ParcourirCoursDeRessource(
          [&] { return CoursPlaceCeJour(CopieCours(CoursCourant()), placesParJour, j); }, false, true, false, toutes);
      if (aCours) {
        ChangerExtractionRessource(true);
        ++marquees;
      }
      return false;
    });
    return false;
  });
  return marquees;
}
