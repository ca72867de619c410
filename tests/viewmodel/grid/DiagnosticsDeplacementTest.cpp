/*
 * Tests what is shown while a course is being moved: the weeks concerned, the causes of refusal,
 * the check of a replacement, the current block and the period selector's sets. The tests write
 * refusals and place values straight into the main diagnostics and valuation, and the functions
 * under test read those shared objects back. Treatment and lock parameters are shared in the same
 * way, so a test that changes them empties them before its later checks. Many of the functions
 * also depend on the course record, read as current or found by number.
 */
#include "viewmodel/grid/DiagnosticsDeplacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/resources/ParametresTraitement.h"
#include "placement/FixturePlacement.h"
#include "placement/SupDiagno.h"
#include "placement/SupValPlaces.h"
#include "support/HookGuard.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/grid/ManipulationCours.h"

namespace diagnosticsdeplacementtest {

using Dom = TypeDomaineHebdomadaire;

// Two teachers; a course of the first over weeks 1 to 10 placed at place
// 20; diagnostics and place values written by hand for place 30, as the
// last valuation would leave them (one list per resource, links ignored).
class DiagnosticsDeplacement : public placementtest::BasePlacement {
 protected:
  void SetUp() override {
    BasePlacement::SetUp();
    hooks_.Keep(ServicesDeplacement);
    p1 = Ressource(GenreProfesseur, "P1");
    p2 = Ressource(GenreProfesseur, "P2");
    cours = CoursDe({p1}, 2, 20);
    Vider();
  }
  void TearDown() override {
    // The current block is held outside the fixture, so it is withdrawn here before the base is
    // closed.
    SignalerBlocDeplace(nullptr);
    BasePlacement::TearDown();
  }
  // Puts diagnostics and place values back to a blank state for the course's weeks 1 to 10. Tests
  // that loop over refusals call it again for each case.
  static void Vider() {
    TDiagnostics* d = DiagnosticsPrincipaux();
    d->Vider(true);
    d->SemainesCours = d->SemainesPotentielles = Semaines(1, 10);
    ValPlacesPrincipale()->Initialiser(0);
  }
  // A resource of 0 charges the cause to the course itself; any other number also sets the flag
  // that says a resource is concerned.
  static void Refuser(Integer place, const Dom& semaines, Byte cause, Cardinal ressource) {
    DiagnosticsPrincipaux()->Ajouter(place, semaines, cause, ressource != 0, ressource, 0);
  }
  // A block built by hand at place 30, where most refusals are written. The place's value and
  // chosen weeks keep their defaults; LireBlocDeplaceFiche is what fills them.
  TBlocDeplaceFiche Bloc(const Dom& concernees) const {
    TBlocDeplaceFiche b;
    b.Cours = cours;
    b.Place = 30;
    b.SemainesConcernees = concernees;
    return b;
  }
  testsupport::HookGuard hooks_;
  Cardinal p1 = 0, p2 = 0, cours = 0;
};

TEST_F(DiagnosticsDeplacement, WeeksAMoveConcerns) {
  struct Cas {
    const char* nom;
    bool mobile;
    Dom retenues;  // chosen at place 30 by the valuation
    Dom propres;   // the treatment's own weeks
    Integer place;
    bool annee;
    Dom semaines;
  };
  // The fourth case intersects two sets: the potential weeks 1 to 10 and the treatment's own weeks
  // 5 to 20 leave 5 to 10. The last one returns true, with weeks 1 to 52, because place 100 does
  // not belong to the week.
  const std::vector<Cas> cas = {
      {"the course's weeks", false, {}, {}, 30, false, Semaines(1, 10)},
      {"within the treatment's own weeks", false, {}, Semaines(3, 4), 30, false, Semaines(3, 4)},
      {"mobile: the weeks chosen at the place", true, Semaines(2, 3), {}, 30, false, Semaines(2, 3)},
      {"mobile without a choice: its potential weeks", true, {}, Semaines(5, 20), 30, false, Semaines(5, 10)},
      {"a place outside the week: the whole year", false, {}, {}, 100, true, Semaines(1, 52)},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(LireCours(cours));
    TableCours()->SeancesMobiles = c.mobile ? 1 : 0;
    TableCours()->SemainesPotentielles = Semaines(1, 10);
    ASSERT_TRUE(ModifierCoursCourant());
    ValPlacesPrincipale()->Entree(30).Retenues = c.retenues;
    ParametresTraitement()->ModifierDomaine(c.propres);
    // Read again because SemainesDeplacement takes no course and works on the current record,
    // which the changes above may have moved.
    ASSERT_TRUE(LireCours(cours));
    Dom w;
    EXPECT_EQ(TManipulationCours::SemainesDeplacement(c.place, SemainesModifiables(), SemainesModifiablesPropres(), w),
              c.annee)
        << c.nom;
    EXPECT_EQ(w, c.semaines) << c.nom;
    // The same weeks are expected when the course is given by number, so both ways in must follow
    // the same rules.
    EXPECT_EQ(SemainesDeplacementSimple(cours, Cardinal(c.place), false), c.semaines) << c.nom;
  }
  ParametresTraitement()->Vider();
  // A block on the treatment's own weeks concerns them all; no course, the whole year.
  ParametresTraitement()->ModifierDomaine(Semaines(40, 45));
  // With the flag set the course's own weeks no longer limit the result: 40 to 45 lie wholly
  // outside 1 to 10.
  EXPECT_EQ(SemainesDeplacementSimple(cours, 30, true), Semaines(40, 45));
  ParametresTraitement()->Vider();
  EXPECT_EQ(SemainesDeplacementSimple(0, 30, false), Semaines(1, 52));
}

TEST_F(DiagnosticsDeplacement, ReplacementCheckedAgainstTheTargetAtThePlace) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<Byte, Dom>> refusCible;  // causes charged to P2 at place 30
    Dom presenteCible;                             // P2 already in the course
    Dom verrouillees;
    // The flags add up: 1 when refusals stand in the way, 2 when the target is already in the
    // course, 3 for both. They stay 0 as long as some week is possible.
    Integer drapeaux;
    Dom possibles;
  };
  // In the second case refusals on weeks 1 to 5 leave 6 to 10, so no flag is raised. In the
  // seventh, weeks 1 to 4 are refused and 5 to 10 already held: nothing is left and the flags make
  // 1 + 2 = 3. When every week is locked nothing is possible either, but the flags stay 0.
  const std::vector<Cas> cas = {
      {"nothing against the target", {}, {}, {}, 0, Semaines(1, 10)},
      {"busy in some weeks: the rest is left", {{CD_Occupation, Semaines(1, 5)}}, {}, {}, 0, Semaines(6, 10)},
      {"busy in every week", {{CD_Occupation, Semaines(1, 10)}}, {}, {}, 1, {}},
      {"unavailable in every week", {{CD_IndispoRessource, Semaines(1, 10)}}, {}, {}, 1, {}},
      {"a wish is no obstacle", {{CD_VoeuRessource, Semaines(1, 10)}}, {}, {}, 0, Semaines(1, 10)},
      {"already in the course", {}, Semaines(1, 10), {}, 2, {}},
      {"busy, and present in the other weeks", {{CD_CoursVerrouille, Semaines(1, 4)}}, Semaines(5, 10), {}, 3, {}},
      {"only locked weeks: nothing to check", {{CD_Occupation, Semaines(1, 10)}}, {}, Semaines(1, 10), 0, {}},
  };
  for (const Cas& c : cas) {
    Vider();
    ParametresBase()->ModifierDomaineVerrouillage(c.verrouillees);
    // P2 may still be in the course from the case before; it is taken out completely, then put
    // back only for the weeks this case asks for.
    RetirerRessourceDuCoursEntierement(cours, p2);
    if (!c.presenteCible.EstVide()) {
      ASSERT_TRUE(AjouterRessourceAuCours(cours, p2, c.presenteCible)) << c.nom;
    }
    for (const auto& [cause, semaines] : c.refusCible) Refuser(30, semaines, cause, p2);
    EXPECT_EQ(VerifierRemplacementCours(cours, p1, p2, 30), c.drapeaux) << c.nom;
    EXPECT_EQ(AnalyserRemplacement(cours, p1, p2, 30).Possibles, c.possibles) << c.nom;
    // While the target can take some weeks the block concerns the replaced weeks.
    EXPECT_EQ(SemainesConcerneesDeplacement(cours, 30, false, p1, p2),
              c.possibles.EstVide() ? Dom{} : Semaines(1, 10) - c.verrouillees)
        << c.nom;
  }
  // The last case locked all the course's weeks; left in place, that lock would empty the results
  // checked next.
  ParametresBase()->ModifierDomaineVerrouillage({});
  // A resource the course does not hold replaces nothing.
  RetirerRessourceDuCoursEntierement(cours, p2);
  EXPECT_EQ(VerifierRemplacementCours(cours, p2, p1, 30), 0);
  EXPECT_TRUE(AnalyserRemplacement(cours, p2, p1, 30).Remplacees.EstVide());
  // Without a replacement under way the block concerns the move's weeks.
  EXPECT_EQ(SemainesConcerneesDeplacement(cours, 30, false, p1, p1), Semaines(1, 10));
}

TEST_F(DiagnosticsDeplacement, CausesAtTheBlocksPlaceWithinTheWeeksItConcerns) {
  Refuser(30, Semaines(3, 3), CD_CoursVerrouille, p1);
  Refuser(30, Semaines(8, 9), CD_MaxRessourceSemaine, p1);
  Refuser(30, Semaines(1, 10), CD_Occupation, p2);
  Refuser(30, Semaines(2, 2), CD_IndispoCours, 0);
  // A refusal at the neighbouring place, as a control: its cause must not show up in any mask read
  // at place 30.
  Refuser(31, Semaines(1, 10), CD_CoursProtege, p1);
  struct Cas {
    const char* nom;
    Dom concernees;
    Cardinal p1, p2, cours;
  };
  // Each mask has one bit per cause. Over all weeks the teacher gets bit 2 from the lock in week 3
  // and bit 17 from the weekly limit in weeks 8 and 9. Narrowed to week 3, bit 17 goes, and so
  // does the course's bit 7, which comes from week 2. P2 is busy in weeks 1 to 10 and keeps bit 1
  // wherever there is a week.
  const std::vector<Cas> cas = {
      {"every week", Semaines(1, 10), (1u << 2) | (1u << 17), 1u << 1, 1u << 7},
      {"the weeks of the lock only", Semaines(3, 3), 1u << 2, 1u << 1, 0},
      {"weeks without a cause of the teacher", Semaines(4, 7), 0, 1u << 1, 0},
      {"no week", {}, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    const TBlocDeplaceFiche b = Bloc(c.concernees);
    EXPECT_EQ(CausesRessourceBlocDeplace(b, p1), c.p1) << c.nom;
    EXPECT_EQ(CausesRessourceBlocDeplace(b, p2), c.p2) << c.nom;
    EXPECT_EQ(CausesCoursBlocDeplace(b), c.cours) << c.nom;
  }
  // The mask picks the causes: weeks 8 and 9 are refused too, but for a cause outside bit 2.
  EXPECT_EQ(SemainesCausesRessourceBlocDeplace(Bloc(Semaines(1, 52)), p1, 1u << 2), Semaines(3, 3));
  // A place beyond the diagnostics, or no resource, has no cause.
  TBlocDeplaceFiche loin = Bloc(Semaines(1, 10));
  loin.Place = 500;
  EXPECT_EQ(CausesRessourceBlocDeplace(loin, p1), 0u);
  EXPECT_EQ(CausesRessourceBlocDeplace(Bloc(Semaines(1, 10)), 0), 0u);
}

TEST_F(DiagnosticsDeplacement, ClosedDaysOfTheCourseRow) {
  const TBlocDeplaceFiche b = Bloc(Semaines(1, 10));
  EXPECT_FALSE(JoursFeriesBlocDeplace(b, true));
  Refuser(30, Semaines(30, 30), CD_JourFerie, 0);
  // Week 30 lies outside the course's weeks: seen only over all weeks.
  EXPECT_TRUE(JoursFeriesBlocDeplace(b, true));
  EXPECT_FALSE(JoursFeriesBlocDeplace(b, false));
  Refuser(30, Semaines(4, 4), CD_JourFerie, p1);
  // A closed day charged to the teacher counts for the course's row as well, here in week 4,
  // within the block's weeks.
  EXPECT_TRUE(JoursFeriesBlocDeplace(b, false));
}

TEST_F(DiagnosticsDeplacement, WeekSetsOfTheCardsRowsAtTheBlocksPlace) {
  Refuser(30, Semaines(12, 12), CD_JourFerie, 0);
  Refuser(30, Semaines(2, 2), CD_IndispoCours, 0);
  Refuser(30, Semaines(3, 4), CD_Occupation, p1);
  Refuser(30, Semaines(7, 7), CD_MaxRessourceJour, p1);
  Refuser(30, Semaines(9, 9), CD_VoeuRessource, p1);  // a wish: neither refusals nor rules
  // Resource 0 asks for the course's own row. Week 12 is kept although the block concerns only
  // weeks 1 to 10, and it appears both among the closed days and among the course's reported
  // weeks.
  const TSemainesBlocLigne cours = SemainesBlocLigneFiche(Bloc(Semaines(1, 10)), 0);
  EXPECT_EQ(cours.Feriees, Semaines(12, 12));
  EXPECT_EQ(cours.SignaleesCours, Semaines(2, 2) + Semaines(12, 12));
  EXPECT_TRUE(cours.Signalees.EstVide());
  // For a resource the causes are split: being busy in weeks 3 and 4 goes to Signalees, the daily
  // limit of week 7 to SignaleesCours.
  const TSemainesBlocLigne prof = SemainesBlocLigneFiche(Bloc(Semaines(1, 10)), p1);
  EXPECT_EQ(prof.Signalees, Semaines(3, 4));
  EXPECT_EQ(prof.SignaleesCours, Semaines(7, 7));
  EXPECT_TRUE(prof.Feriees.EstVide());
  EXPECT_EQ(SemainesBlocLigneFiche(Bloc(Semaines(1, 10)), p2), TSemainesBlocLigne{});
}

TEST_F(DiagnosticsDeplacement, TheBlockShownIsToldOnceAndReadBack) {
  ValPlacesPrincipale()->Entree(30).Somme = 12;
  ValPlacesPrincipale()->Entree(30).Retenues = Semaines(2, 5);
  // The pointers are kept only to count the calls and to recognise null; the contents are copied
  // during the call, so nothing relies on the block still existing later.
  std::vector<const TBlocDeplaceFiche*> dits;
  std::vector<TBlocDeplaceFiche> copies;
  ServicesDeplacement.BlocDeplacementFiche = [&](const TBlocDeplaceFiche* b) {
    dits.push_back(b);
    if (b) copies.push_back(*b);
  };
  const TBlocDeplaceFiche b = LireBlocDeplaceFiche(cours, 30, false, 0, 0);
  EXPECT_EQ(b.ValeurPlace, 12);
  EXPECT_EQ(b.SemainesPlace, Semaines(2, 5));
  EXPECT_EQ(b.SemainesConcernees, Semaines(1, 10));
  SignalerBlocDeplace(&b);
  SignalerBlocDeplace(&b);  // unchanged: not told again
  ASSERT_NE(BlocDeplaceCourant(), nullptr);
  EXPECT_EQ(*BlocDeplaceCourant(), b);
  SignalerBlocDeplace(nullptr);
  SignalerBlocDeplace(nullptr);
  EXPECT_EQ(BlocDeplaceCourant(), nullptr);
  // Four calls give two notices, one for the block and one for its withdrawal: repeating the same
  // state is silent.
  ASSERT_EQ(dits.size(), 2u);
  EXPECT_EQ(copies.front(), b);
  EXPECT_EQ(dits.back(), nullptr);
  // A replacement of a resource by itself is none.
  EXPECT_EQ(LireBlocDeplaceFiche(cours, 30, false, p1, p1).Remplacee, 0u);
}

TEST_F(DiagnosticsDeplacement, ThePeriodSelectorsSetsOfTheMovedBlock) {
  const Cardinal salle = Ressource(GenreSalle, "S1");
  Refuser(30, Semaines(12, 12), CD_JourFerie, 0);
  Refuser(30, Semaines(3, 4), CD_Occupation, p1);
  Refuser(30, Semaines(7, 7), CD_MaxRessourceJour, p1);
  // The room is not attached to the course, and these weeks partly overlap the closed week 12. Its
  // refusals must still reach the selector's sets.
  Refuser(30, Semaines(11, 13), CD_Occupation, salle);
  const TBlocDeplaceFiche b = Bloc(Semaines(1, 10));
  struct Cas {
    const char* nom;
    Byte etat;
    bool potentiel;
    Cardinal ressource;
    TDiagnosticsSelecteur attendu;
  };
  TDiagnosticsSelecteur nonPlace;
  nonPlace.AvecBloc = true;
  nonPlace.Feriees = Semaines(12, 12);
  // Refusals of teacher and room together: weeks 3 and 4, then 11 to 13.
  nonPlace.Signalees = Semaines(3, 4) + Semaines(11, 13);
  nonPlace.SignaleesCours = Semaines(7, 7);
  nonPlace.Salles = Semaines(11, 13);
  TDiagnosticsSelecteur place = nonPlace;  // less the weeks the course sits at its place
  // The course sits at its place in weeks 1 to 10, so weeks 3, 4 and 7 drop out and only the
  // room's 11 to 13 remain.
  place.Signalees = Semaines(11, 13);
  place.SignaleesCours = {};
  TDiagnosticsSelecteur potentiel = nonPlace;
  potentiel.Concernees = Semaines(1, 10);
  potentiel.Salles = {};  // an unplaced course in potential mode shows no room sets
  TDiagnosticsSelecteur ressource = place;
  // The selected resource's own sets are not reduced that way: weeks 3, 4 and 7 come back here
  // while the general sets stay without them.
  ressource.RessourceSignalees = Semaines(3, 4);
  ressource.RessourceSignaleesCours = Semaines(7, 7);
  const std::vector<Cas> cas = {
      {"an unplaced course", EC_NonPlace, false, 0, nonPlace},
      {"a placed course", EC_Place, false, 0, place},
      {"in potential mode", EC_NonPlace, true, 0, potentiel},
      {"the card's one selected resource", EC_Place, false, p1, ressource},
  };
  for (const Cas& c : cas) {
    // The state is set for each case, since the cases alternate between placed and unplaced on one
    // and the same course.
    FixerEtat(cours, c.etat, 20);
    const TDiagnosticsSelecteur s = DiagnosticsSelecteurPeriodes(&b, {cours}, c.potentiel, c.ressource);
    EXPECT_TRUE(s.AvecBloc) << c.nom;
    EXPECT_EQ(s.Feriees, c.attendu.Feriees) << c.nom;
    EXPECT_EQ(s.Signalees, c.attendu.Signalees) << c.nom;
    EXPECT_EQ(s.SignaleesCours, c.attendu.SignaleesCours) << c.nom;
    EXPECT_EQ(s.Concernees, c.attendu.Concernees) << c.nom;
    EXPECT_EQ(s.Salles, c.attendu.Salles) << c.nom;
    EXPECT_EQ(s.SallesCommunes, c.attendu.SallesCommunes) << c.nom;
    EXPECT_EQ(s.RessourceSignalees, c.attendu.RessourceSignalees) << c.nom;
    EXPECT_EQ(s.RessourceSignaleesCours, c.attendu.RessourceSignaleesCours) << c.nom;
  }
  // Two courses, or no block: nothing.
  EXPECT_EQ(DiagnosticsSelecteurPeriodes(&b, {cours, cours + 1}, false, p1), TDiagnosticsSelecteur{});
  EXPECT_EQ(DiagnosticsSelecteurPeriodes(nullptr, {cours}, false, p1), TDiagnosticsSelecteur{});
}

TEST_F(DiagnosticsDeplacement, WeeksTheCoursesRoomsShare) {
  struct Cas {
    const char* nom;
    std::vector<Dom> salles;  // one room link each
    Dom communes;
  };
  // The result is the intersection of the room links: 1 to 10 with 5 to 10 gives 5 to 10, and 1 to
  // 4 with 5 to 10 gives nothing. Without a room it is empty too, not the whole year.
  const std::vector<Cas> cas = {
      {"no room", {}, {}},
      {"one room", {Semaines(1, 10)}, Semaines(1, 10)},
      {"two rooms", {Semaines(1, 10), Semaines(5, 10)}, Semaines(5, 10)},
      {"two rooms sharing no week", {Semaines(1, 4), Semaines(5, 10)}, {}},
  };
  Integer n = 0;
  for (const Cas& c : cas) {
    const Cardinal k = CoursDe({p1}, 1, 40 + 2 * n);
    for (const Dom& w : c.salles) {
      // The counter runs on across the cases, so the five rooms have distinct names, R1 to R5.
      const Cardinal s = Ressource(GenreSalle, "R" + std::to_string(++n));
      ASSERT_TRUE(AjouterRessourceAuCours(k, s, w)) << c.nom;
    }
    // SemainesCommunesSallesCours takes no argument: the course must be the current record when it
    // is called.
    ASSERT_TRUE(LireCours(k));
    EXPECT_EQ(SemainesCommunesSallesCours(), c.communes) << c.nom;
  }
}

}  // namespace diagnosticsdeplacementtest
