/*
 * Checks the value BlocCoursAffiche computes to draw one course on a grid: visibility, colours,
 * margins, lock and protection mark. Each fixture test opens the small grid base and goes through
 * Valeur, where only the course and the held flag vary. The text contrast function is also tested
 * apart, without a base.
 */
#include "viewmodel/grid/BlocCoursAffiche.h"

#include <gtest/gtest.h>

#include "tests/viewmodel/BaseGrilleEssai.h"

namespace {

class BlocCoursAfficheTest : public ::testing::Test {
 protected:
  void SetUp() override { grilleessai::OuvrirBase(base); }
  void TearDown() override { grilleessai::FermerBase(); }
  // On the teacher's grid (kind 0), over the base's weeks, margin 3.
  TBlocCoursAffiche Valeur(Cardinal cours, bool retenu = false) const {
    return BlocCoursAffiche(cours, 0, base.Professeur, false, base.Semaines, TColor(0x00C0C0C0), retenu, 3);
  }
  grilleessai::TBaseGrille base;
};

TEST_F(BlocCoursAfficheTest, APlacedCourseShowsItsLinesColoursAndNoMark) {
  const TBlocCoursAffiche v = Valeur(base.CoursA);
  ASSERT_TRUE(v.Visible);
  EXPECT_EQ(v.Cours.Etat, 2);
  EXPECT_FALSE(v.Textes.Lignes.empty());
  EXPECT_GT(v.Textes.LignesRenseignees, 0);
  EXPECT_EQ(v.Texte, CouleurTexteContraste(v.Fond));
  EXPECT_EQ(v.Verrou, TVerrouBloc::Aucun);
  EXPECT_FALSE(v.Protege);
  EXPECT_FALSE(v.Surligne);
  // The margin 3 must stay the one Valeur passes, since the expected margins are computed here and
  // not written out.
  const geometrie_zoom::TMargesCours simples = geometrie_zoom::MargesCours(3, false);
  EXPECT_EQ(v.Marges.Marge, simples.Marge);
  EXPECT_EQ(v.Marges.Retrait, simples.Retrait);
}

TEST_F(BlocCoursAfficheTest, AFailedCourseOrNoCourseShowsNothing) {
  const Cardinal echec = grilleessai::AjouterCoursEssai(base.Professeur, 4, 2, base.Semaines, 0);
  EXPECT_FALSE(Valeur(echec).Visible);
  // A number without a course must give a hidden value, as a failed course does.
  EXPECT_FALSE(Valeur(99999).Visible);
}

TEST_F(BlocCoursAfficheTest, ACourseHeldByTheCardIsFramedWithItsLockAndMarks) {
  const TBlocCoursAffiche rouge = Valeur(base.Verrouille, true);
  ASSERT_TRUE(rouge.Visible);
  EXPECT_TRUE(rouge.Surligne);
  const geometrie_zoom::TMargesCours surlignees = geometrie_zoom::MargesCours(3, true);
  EXPECT_EQ(rouge.Marges.Marge, surlignees.Marge);
  EXPECT_EQ(rouge.Marges.Retrait, surlignees.Retrait);
  EXPECT_EQ(rouge.Verrou, TVerrouBloc::Rouge);
  EXPECT_EQ(Valeur(base.VerrouilleVert).Verrou, TVerrouBloc::Vert);
  // The protection point goes to a course the connected user may not change.
  grilleessai::AdministrateurEssai(false);
  // Checks the precondition by itself, so that a failure below points at the block's value and not
  // at the base.
  ASSERT_TRUE(grilleessai::CoursProtegeEssai(base.Protege));
  EXPECT_TRUE(Valeur(base.Protege).Protege);
  EXPECT_FALSE(Valeur(base.CoursA).Protege);
}

TEST(CouleurTexteContraste, WhiteOnDarkBlackOnLightAndTheHueBetween) {
  struct Cas {
    TColor fond, texte;
  };
  // Half-strength blue counts as dark and full yellow as light.
  for (const Cas& c : {Cas{clBlack, clWhite}, Cas{clWhite, clBlack}, Cas{RGB(0, 0, 128), clWhite},
                       Cas{RGB(255, 255, 0), clBlack}})
    EXPECT_EQ(CouleurTexteContraste(c.fond), c.texte) << std::hex << c.fond;
}

}  // namespace
