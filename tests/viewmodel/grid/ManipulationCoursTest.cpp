/*
 * Tests how a course already read by LireCours is judged for a new place: the code TesterPlacement
 * returns, the weeks it keeps, the domain a placement may use, and the week sets behind a cell's
 * rating. The fixture builds one teacher's course, then empties the shared main diagnostics. The
 * tests write refusals into them by hand and check what the calls make of them. A course whose
 * state has just been changed is read again before it is judged, and refusals are added after the
 * emptying.
 */
#include "viewmodel/grid/ManipulationCours.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/courses/FicheCours.h"
#include "placement/FixturePlacement.h"
#include "viewmodel/grid/NotationPlacesDonnees.h"

namespace {

using Dom = TypeDomaineHebdomadaire;

// A teacher's course of two places over weeks 1 to 10, and diagnostics
// written by hand for place 30 (as the last evaluation would leave them).
class Manipulation : public placementtest::BasePlacement {
 protected:
  void SetUp() override {
    BasePlacement::SetUp();
    prof = Ressource(GenreProfesseur, "P1");
    cours = CoursDe({prof}, 2, 4);
    Vider();
    ASSERT_TRUE(LireCours(cours));
  }
  // Both week sets go back to 1 to 52 after the emptying, so a case starts with no refusal from
  // the one before.
  static void Vider() {
    TDiagnostics* d = DiagnosticsPrincipaux();
    d->Vider(false);
    d->SemainesCours = d->SemainesPotentielles = Semaines(1, 52);
  }
  static void Refuser(Integer place, const Dom& semaines, Byte cause, bool parRessource) {
    DiagnosticsPrincipaux()->Ajouter(place, semaines, cause, parRessource, 0, 0);
  }
  Cardinal prof = 0, cours = 0;
};

TEST_F(Manipulation, PlacementTestCodes) {
  struct Cas {
    const char* nom;
    Dom demandees;
    std::vector<std::pair<Byte, Dom>> refus;  // causes by resource at place 30
    Byte etat;
    // Weeks locked in the base's settings, not on the course itself.
    Dom verrouillees;
    Byte code;
    // Compared only when the code is CP_Possible; a refused case leaves it empty as a filler.
    Dom semaines;
    bool autres;
  };
  // Whether a cause covers some or all of the weeks changes the outcome. Occupation in weeks 1 to
  // 3 of 1 to 10 leaves 4 to 10, but occupation in all ten keeps all ten and raises the flag for
  // other courses. A holiday in all ten weeks also keeps them, without that flag.
  const std::vector<Cas> cas = {
      {"nothing in the way", Semaines(1, 52), {}, EC_Place, {}, CP_Possible, Semaines(1, 10), false},
      {"only the weeks asked", Semaines(3, 4), {}, EC_Place, {}, CP_Possible, Semaines(3, 4), false},
      {"a locked course in every week", Semaines(1, 52), {{CD_CoursVerrouille, Semaines(1, 10)}}, EC_Place, {},
       CP_CoursVerrouilleOuProtege, {}, false},
      {"a protected course in every week", Semaines(1, 52), {{CD_CoursProtege, Semaines(1, 10)}}, EC_Place, {},
       CP_CoursVerrouilleOuProtege, {}, false},
      {"not enough rooms for a group", Semaines(1, 52), {{CD_CapaciteSalle, Semaines(1, 10)}}, EC_Place, {},
       CP_SallesInsuffisantes, {}, false},
      {"other courses leave their places", Semaines(1, 52), {{CD_Occupation, Semaines(1, 10)}}, EC_Place, {},
       CP_Possible, Semaines(1, 10), true},
      {"weeks blocked in part are left out", Semaines(1, 52), {{CD_Occupation, Semaines(1, 3)}}, EC_Place, {},
       CP_Possible, Semaines(4, 10), false},
      {"all on holidays: kept whole", Semaines(1, 52), {{CD_JourFerie, Semaines(1, 10)}}, EC_Place, {},
       CP_Possible, Semaines(1, 10), false},
      {"holidays in part are left out", Semaines(1, 52), {{CD_JourFerie, Semaines(2, 2)}}, EC_Place, {},
       CP_Possible, Semaines(1, 10) - Semaines(2, 2), false},
      {"tolerated in part are left out", Semaines(1, 52), {{CD_MaxRessourceJour, Semaines(9, 10)}}, EC_Place, {},
       CP_Possible, Semaines(1, 8), false},
      {"none of the placed weeks asked", Semaines(20, 30), {}, EC_Place, {}, CP_HorsSemainesDemandees, {}, false},
      {"none of the weeks of an unplaced course asked", Semaines(20, 30), {}, EC_NonPlace, {},
       CP_HorsSemainesDemandees, {}, false},
      {"every placed week locked", Semaines(1, 52), {}, EC_Place, Semaines(1, 12), CP_SemainesVerrouillees, {},
       false},
  };
  for (const Cas& c : cas) {
    FixerEtat(cours, c.etat, 4);
    ParametresBase()->ModifierDomaineVerrouillage(c.verrouillees);
    Vider();
    for (const auto& [cause, semaines] : c.refus) Refuser(30, semaines, cause, true);
    // Read again because FixerEtat has just changed the course's state since SetUp read it.
    ASSERT_TRUE(LireCours(cours));
    bool autres = false;
    // Place 30 for 2 places, with no weeks: the call fills them in when the placement is possible.
    TPlacementCours p{30, 2, {}};
    EXPECT_EQ(TManipulationCours::TesterPlacement(c.demandees, Semaines(1, 52), false, autres, p), c.code) << c.nom;
    if (c.code == CP_Possible) {
      EXPECT_EQ(p.Semaines, c.semaines) << c.nom;
    }
    EXPECT_EQ(autres, c.autres) << c.nom;
  }
}

TEST_F(Manipulation, PlacementDomainLeavesOutWhatIsPlacedOutsideTheWeeksAsked) {
  // The course sits in weeks 1 to 10 and only 1 to 5 are asked, so 6 to 10 drop out of 1 to 52.
  // Once unplaced, it holds no week back and the whole domain returns.
  EXPECT_EQ(TManipulationCours::DomainePlacement(Semaines(1, 5), Semaines(1, 52)), Semaines(1, 5) + Semaines(11, 52));
  FixerEtat(cours, EC_NonPlace);
  ASSERT_TRUE(LireCours(cours));
  EXPECT_EQ(TManipulationCours::DomainePlacement(Semaines(1, 5), Semaines(1, 52)), Semaines(1, 52));
}

// The rating of a cell reads the course card's course and the diagnostics
// of the place, nothing more.
TEST_F(Manipulation, TheRatingReadsTheDiagnosticsOfThePlace) {
  std::unique_ptr<DonneesFicheCours> fiche = AllouerDonneesFicheCours();
  DonneesFicheCours*& courante = FicheCoursCourante();
  DonneesFicheCours* avant = courante;
  courante = fiche.get();
  InitialiserFicheCours(Semaines(1, 52), *fiche);
  ChargerCoursDansFiche(cours, true, true, Semaines(1, 52), *fiche);
  const TContexteNotation c = PreparerNotation(false);
  // Put back before the first assertion, so that a failing ASSERT cannot leave the global pointer
  // on a card freed at the end of the test.
  courante = avant;
  ASSERT_TRUE(c.Actif);
  EXPECT_EQ(c.n, 10);
  EXPECT_EQ(c.Duree, 2);
  EXPECT_EQ(c.EnJeu, Semaines(1, 10));
  // Written after the context was prepared: the diagnostics are read when the place is rated.
  Refuser(30, Semaines(1, 2), CD_Occupation, true);
  Refuser(30, Semaines(3, 3), CD_JourFerie, true);
  Refuser(30, Semaines(4, 5), CD_MaxRessourceJour, true);
  const notation::TSemainesNotation s = SemainesNotationDePlace(c, 30);
  EXPECT_EQ(s.B, Semaines(1, 3));
  EXPECT_EQ(s.T, Semaines(4, 5));
  EXPECT_EQ(s.n, 10);
  // Fewer than 10 weeks left: the grid's colour; 5 free, 2 tolerated.
  const auto couleurs = notation::CouleursNotation(s, false, clWhite, clGray, false, false);
  // Weeks 6 to 10 are free and 4 to 5 tolerated: 7 weeks for the 10 to place, hence the grid's
  // colour on both halves.
  EXPECT_EQ(couleurs, (notation::TCouleursNotation{clGray, clGray}));
  EXPECT_EQ(notation::ComptesNotation(s, couleurs, 10, 2, 20), (notation::TComptesNotation{true, 5, 2}));
  // A place the diagnostics do not hold, and no card: nothing to rate.
  EXPECT_EQ(SemainesNotationDePlace(c, 5000).n, 0);
  EXPECT_FALSE(PreparerNotation(false).Actif);
  EXPECT_EQ(NombreSemainesAPlacer(cours, Semaines(1, 4)), 4);
}

}  // namespace
