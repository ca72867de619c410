/*
 * Checks the course overlap test, the weekly link count and the block reader against a small base
 * that is opened before each test and closed after it. The overlap and link functions take no
 * argument and answer for the current resource, so each test makes one current before calling
 * them.
 */
#include "viewmodel/grid/DonneesGrilleZoom.h"

#include <gtest/gtest.h>

#include "tests/viewmodel/BaseGrilleEssai.h"
#include "data/courses/SupCours.h"
#include "data/resources/SupRessource.h"

namespace {

class DonneesGrilleZoomTest : public ::testing::Test {
 protected:
  void SetUp() override { grilleessai::OuvrirBase(base); }
  void TearDown() override { grilleessai::FermerBase(); }
  static TypeDomaineHebdomadaire Semaines(std::initializer_list<Integer> s) {
    TypeDomaineHebdomadaire d;
    for (Integer w : s) d.Inclure(w);
    return d;
  }
  // A new teacher with two courses at one place over the weeks.
  void DeuxCours(const std::string& nom, const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
    InitialiserRessource(GenreProfesseur, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    // The counter is raised first, so two teachers added in one test get different identifiers.
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    ASSERT_TRUE(UniteRessources.Ajouter());
    const Cardinal prof = XiNumeroCourant(Ressources());
    // Two places from 44 cover 44 and 45, so this course meets the next one at 45 and only the
    // weeks decide the overlap.
    grilleessai::AjouterCoursEssai(prof, 44, 2, a);
    grilleessai::AjouterCoursEssai(prof, 45, 1, b);
    // Left current for the caller, which reads its number with Courant().
    ASSERT_TRUE(XiLire(Ressources(), prof));
  }
  grilleessai::TBaseGrille base;
};

TEST_F(DonneesGrilleZoomTest, CoursesOverlapWhenTheyShareAPlaceInAWeek) {
  // Week 4 is in both sets.
  DeuxCours("Dupont", Semaines({3, 4}), Semaines({4, 5}));
  const Cardinal prof = UniteRessources.Courant();
  EXPECT_TRUE(CoursSeChevauchent());
  EXPECT_EQ(UniteRessources.Courant(), prof);  // the resource stays current
  // Place 45 is still shared, but weeks 3 and 5 never meet.
  DeuxCours("Durand", Semaines({3}), Semaines({5}));
  EXPECT_FALSE(CoursSeChevauchent());
  // The test base's teacher: A and B share Monday 09h30 in weeks 2 and 3.
  ASSERT_TRUE(XiLire(Ressources(), base.Professeur));
  EXPECT_TRUE(CoursSeChevauchent());
}

TEST_F(DonneesGrilleZoomTest, MostLinksOfOneCourseInOneWeek) {
  ASSERT_TRUE(XiLire(Ressources(), base.Professeur));
  EXPECT_EQ(NombreMaxRelationsParSemaine(), 1);
  ASSERT_TRUE(XiLire(Ressources(), base.Groupe));
  EXPECT_EQ(NombreMaxRelationsParSemaine(), 0);
}

TEST_F(DonneesGrilleZoomTest, TemporaryCoursesAndUnplacedOnesAsTheBlocksReadThem) {
  EXPECT_TRUE(LireCoursBloc(base.Temporaire).Temporaire);
  EXPECT_FALSE(LireCoursBloc(base.CoursA).Temporaire);
  EXPECT_EQ(LireCoursBloc(base.Verrouille).Etat, 1);
  // An absent number is reported through Existe.
  EXPECT_FALSE(LireCoursBloc(99999).Existe);
}

}  // namespace
