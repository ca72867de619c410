/*
 * Checks the row that shows one resource's courses over a few days of the timetable grid. Each
 * test creates courses in the base, builds a row from the shared grid, usually gives it the
 * teacher, then reads back the courses of each slot and the blocks they merge into. Slots count
 * from the row's first place, so with the default row slot 0 is place 20. The grid's redraw hook
 * only counts its calls, which lets a test see a redraw without a screen.
 */
#include "data/courses/SupJourneeRessource.h"

#include <gtest/gtest.h>

#include "CoursDeTest.h"
#include "data/resources/SupDisponibilites.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupJours.h"

namespace {

using Dom = TypeDomaineHebdomadaire;
using V = std::vector<Cardinal>;

// A teacher's row over Tuesday and Wednesday (places 20 to 59 of a week of
// 6 days of 20 places), weeks 1 to 10.
class SupJourneeRessource : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this test the
    // teacher would be created in a half-built base.
    if (HasFatalFailure()) return;
    grille_.RedessinerLigne = [this](TDonneesJourneeRessource&) { ++dessins_; };
    prof_ = Ressource(GenreProfesseur, "Martin");
  }
  // Makes a one-off course for the teacher and returns its number. The place and state are edited
  // in the current record and stored by ModifierCoursCourant before the teacher is linked for the
  // same weeks.
  Cardinal Place(Cardinal place, Cardinal duree, const Dom& semaines = Semaines(1, 10), Byte etat = EC_Place) {
    EXPECT_TRUE(CreerCours(1, duree, 0, false, semaines, semaines));
    const Cardinal c = CoursCourant();
    TableCours()->Place = place;
    TableCours()->Etat = etat;
    EXPECT_TRUE(ModifierCoursCourant());
    EXPECT_TRUE(AjouterRessourceAuCours(c, prof_, semaines));
    return c;
  }
  // The row receives the address of grille_, so it must not outlive the fixture. It has its weeks
  // but no resource yet: a test calls ModifierRessource to fill it.
  TDonneesJourneeRessource Ligne(Integer premierJour = 1, Integer jours = 2) {
    TDonneesJourneeRessource l(&grille_, true, jours, PlacesParJour(), premierJour);
    l.ModifierSemaines(Semaines(1, 10));
    return l;
  }

  TGrilleJourneesRessources grille_;
  Integer dessins_ = 0;
  Cardinal prof_ = 0;
};

TEST_F(SupJourneeRessource, CoursesFillThePlacesOfTheRowAndMakeBlocks) {
  const Cardinal a = Place(20, 2);            // Tuesday, slots 0-1
  const Cardinal b = Place(21, 3);            // overlaps a: slots 1-3
  const Cardinal c = Place(30, 1);            // alone
  const Cardinal d = Place(39, 2);            // Tuesday's last slot and Wednesday's first: cut by the day
  // Covers places 18 to 20, so it reaches slot 0, yet that slot must list a alone.
  Place(18, 3);                               // starts before the row: not added
  Place(45, 1, Semaines(20, 30));             // other weeks
  Place(46, 1, Semaines(1, 10), EC_NonPlace);  // not placed
  TDonneesJourneeRessource l = Ligne();
  l.ModifierRessource(prof_);
  EXPECT_EQ(l.PremierePlace(), 20);
  EXPECT_EQ(l.CoursDeLaPlace(0), (V{a}));
  EXPECT_EQ(l.CoursDeLaPlace(1), (V{a, b}));
  EXPECT_EQ(l.CoursDeLaPlace(3), (V{b}));
  EXPECT_EQ(l.CoursDeLaPlace(19), (V{d}));
  EXPECT_EQ(l.CoursDeLaPlace(20), (V{d}));
  // Slots 25 and 26 are places 45 and 46, where the course of other weeks and the unplaced one
  // stand.
  EXPECT_TRUE(l.CoursDeLaPlace(25).empty());
  EXPECT_TRUE(l.CoursDeLaPlace(26).empty());
  // Courses a and b share slot 1 and merge into slots 0 to 3. Course d covers places 39 and 40 and
  // gives two blocks of length 1, because a block never crosses from one day to the next.
  ASSERT_EQ(l.Blocs().size(), 4u);
  const std::vector<std::tuple<Integer, Integer, V>> attendus = {
      {0, 4, V{a, b}}, {10, 1, V{c}}, {19, 1, V{d}}, {20, 1, V{d}}};
  for (std::size_t i = 0; i < attendus.size(); ++i) {
    EXPECT_EQ(l.Blocs()[i].PremierePlace, std::get<0>(attendus[i])) << i;
    EXPECT_EQ(l.Blocs()[i].Longueur, std::get<1>(attendus[i])) << i;
    EXPECT_EQ(l.Blocs()[i].Cours, std::get<2>(attendus[i])) << i;
  }
  V cours;
  Integer premiere = 0, longueur = 0;
  // Slot 2 holds only b, but the answer is the whole block with a as well.
  l.EtendreCoursDuBloc(2, cours, premiere, longueur);
  EXPECT_EQ(cours, (V{a, b}));
  EXPECT_EQ(premiere, 0);
  EXPECT_EQ(longueur, 4);
  // No block covers slot 5: the list and length left by the previous call must be emptied.
  l.EtendreCoursDuBloc(5, cours, premiere, longueur);
  EXPECT_TRUE(cours.empty());
  EXPECT_EQ(longueur, 0);
  EXPECT_GE(dessins_, 1);
}

TEST_F(SupJourneeRessource, ARowPastTheEndOfTheWeekStaysEmptyAndTheSameResourceDoesNotRebuild) {
  Place(100, 2);
  TDonneesJourneeRessource l = Ligne(/*premierJour*/ 5, /*jours*/ 2);  // Saturday and a seventh day
  l.ModifierRessource(prof_);
  EXPECT_TRUE(l.Blocs().empty());
  EXPECT_TRUE(l.CoursDeLaPlace(0).empty());
  // The row now covers places 80 to 119, so the course at place 100 falls at slot 20 and makes the
  // one block.
  l.ModifierPremierJour(4);
  EXPECT_EQ(l.Blocs().size(), 1u);
  const Integer n = l.NombreReconstructions();
  l.ModifierRessource(prof_);
  l.ModifierPremierJour(4);
  EXPECT_EQ(l.NombreReconstructions(), n);
  l.ModifierGenreLigne(6);  // a student row: the resource is cleared
  EXPECT_EQ(l.Ressource(), 0u);
  EXPECT_TRUE(l.Blocs().empty());
}

TEST_F(SupJourneeRessource, AStudentRowWithoutStudentOnlyRedraws) {
  TDonneesJourneeRessource l = Ligne();
  l.ModifierGenreLigne(6);
  // Building the row and changing its kind may already have redrawn it; only the rebuild below is
  // to be counted.
  dessins_ = 0;
  l.ReconstruireJourneeRessource();
  EXPECT_TRUE(l.Blocs().empty());
  EXPECT_EQ(dessins_, 1);
  EXPECT_TRUE(l.AvecVoile());
}

TEST_F(SupJourneeRessource, CoursesAddedAndRemovedWhileABlockIsDragged) {
  const Cardinal a = Place(20, 2);
  TDonneesJourneeRessource l = Ligne();
  l.ModifierRessource(prof_);
  const Cardinal b = Place(22, 1);
  l.AjouterCoursJourneeRessource(b);
  // Slots 0-1 and slot 2 touch without sharing a slot, so they stay two blocks.
  ASSERT_EQ(l.Blocs().size(), 2u);
  EXPECT_EQ(l.CoursDeLaPlace(2), (V{b}));
  // A course of another teacher does not belong to the row.
  EXPECT_TRUE(CreerCours(1, 1, 0, false, Semaines(1, 10), Semaines(1, 10)));
  // Its place, state and weeks would all fit slot 3; only the missing link to the teacher keeps it
  // out.
  const Cardinal autre = CoursCourant();
  TableCours()->Place = 23;
  TableCours()->Etat = EC_Place;
  ModifierCoursCourant();
  l.AjouterCoursJourneeRessource(autre);
  EXPECT_TRUE(l.CoursDeLaPlace(3).empty());
  l.RetirerCoursJourneeRessource(a);
  ASSERT_EQ(l.Blocs().size(), 1u);
  EXPECT_EQ(l.Blocs()[0].Cours, (V{b}));
  // An inactive row holds nothing.
  l.ModifierActif(false);
  EXPECT_TRUE(l.Blocs().empty());
  l.AjouterCoursJourneeRessource(b);
  EXPECT_TRUE(l.CoursDeLaPlace(2).empty());
}

TEST_F(SupJourneeRessource, WishAndUnavailabilityCellsOfTheDaysShown) {
  // Unavailable on Tuesday slot 3 in weeks 1 to 10 (all the row's weeks),
  // wished off on Wednesday slot 5 in week 2 only.
  ASSERT_TRUE(AjouterIndisponibilite(prof_, 1, 23, 23, Semaines(1, 10)));
  // Place 45 is two days of 20 places plus 5, hence day 1, slot 5 of a row that starts on Tuesday.
  ASSERT_TRUE(AjouterIndisponibilite(prof_, 0, 45, 45, Semaines(2, 2)));
  TDonneesJourneeRessource l = Ligne();
  l.ModifierRessource(prof_);
  EXPECT_EQ(l.CelluleVoeuxIndispo(0, 3), BitIndisponible | BitIndispoToutesSemaines);
  // Week 2 is only one of the row's ten weeks, so the bit for all weeks is absent.
  EXPECT_EQ(l.CelluleVoeuxIndispo(1, 5), BitSouhait);
  EXPECT_EQ(l.CelluleVoeuxIndispo(0, 4), 0u);
  EXPECT_EQ(l.CelluleVoeuxIndispo(2, 0), 0u);  // outside the rows
}

}  // namespace
