/*
 * Checks the teacher and subject totals computed for one class from three placed courses. SetUp
 * creates the courses and the class's own relation, then each test calls Remplir to fill a table
 * shared by the free functions and reads its rows back by teacher, or by teacher and subject. The
 * display level is set before the fill, and TearDown frees the table ahead of the base fixture.
 */
#include "data/courses/SupEquipePedagogique.h"

#include <gtest/gtest.h>

#include "TotauxDeTest.h"
#include "data/resources/SupRelationsRessources.h"

namespace {

using Dom = TypeDomaineHebdomadaire;

// A class taught by one teacher in two subjects (60 and 90 minutes a week
// over weeks 1 to 4), and by a second teacher in weeks 20 to 22.
class SupEquipePedagogique : public totauxdetest::BaseDeTotaux {
 protected:
  void SetUp() override {
    BaseDeTotaux::SetUp();
    if (HasFatalFailure()) return;
    classe_ = Ressource(GenreClasse, "6A");
    martin_ = Ressource(GenreProfesseur, "Martin");
    bernard_ = Ressource(GenreProfesseur, "Bernard");
    // Two places make 60 minutes, so four weeks give 240; three places make 90 minutes, giving
    // 360.
    Donner(2, martin_, Dom::Intervalle(1, 4), 2);
    Donner(3, martin_, Dom::Intervalle(1, 4), 3);
    Donner(4, bernard_, Dom::Intervalle(20, 22), 2);
    // The relation is created only if adding the courses has not already made it, and its number
    // is then read from the current record.
    ASSERT_TRUE(ExisteRelationPropre(classe_) || CreerRelation(classe_, classe_));
    ASSERT_TRUE(ExisteRelationPropre(classe_));
    relation_ = UniteRelationsRessources.Courant();
    NiveauAffichageIntervenants = 2;
  }
  void TearDown() override {
    LibererTableAffichageIntervenants();
    BaseDeTotaux::TearDown();
  }
  void Donner(Cardinal matiere, Cardinal prof, const Dom& semaines, Cardinal duree) {
    const Cardinal c = CoursPlace(matiere, prof, semaines, 0, duree);
    EXPECT_TRUE(AjouterRessourceAuCours(c, classe_, semaines));
  }
  void Remplir(bool parMatiere, const Dom& semaines = Dom::Intervalle(1, 52)) {
    RemplirAffichageIntervenants({relation_}, false, semaines, parMatiere);
  }
  // A missing row reads as 0, so a failed lookup shows up as a wrong total instead of reading an
  // empty optional.
  static Cardinal Duree(const std::optional<TAffichageIntervenant>& l) { return l ? l->CDuree : 0; }

  Cardinal classe_ = 0, martin_ = 0, bernard_ = 0, relation_ = 0;
};

TEST_F(SupEquipePedagogique, BySubjectEachSubjectHasItsRowAndTheTeacherRowTheSum) {
  Remplir(true);
  EXPECT_EQ(Duree(TrouverLigneProfesseurMatiere(martin_, 2)), 240u);
  EXPECT_EQ(Duree(TrouverLigneProfesseurMatiere(martin_, 3)), 360u);
  EXPECT_EQ(Duree(TrouverLigneProfesseur(martin_)), 600u);
  EXPECT_EQ(TrouverLigneProfesseur(martin_)->TexteDuree(), "10h00");
  EXPECT_EQ(Duree(TrouverLigneProfesseur(bernard_)), 180u);
  EXPECT_EQ(TrouverLigneProfesseur(bernard_)->CNiveau, 1);
  EXPECT_EQ(TrouverLigneProfesseurMatiere(bernard_, 4)->CNiveau, 2);
  EXPECT_FALSE(TrouverLigneProfesseurMatiere(bernard_, 2));
  // Two teacher rows plus three subject rows.
  EXPECT_EQ(NombreIntervenantsExtraits(), 5);
}

TEST_F(SupEquipePedagogique, WithoutTheSubjectsTheFirstSubjectRowHoldsTheSum) {
  Remplir(false);
  // 240 + 360 are gathered under subject 2, and subject 3 gets no row.
  EXPECT_EQ(Duree(TrouverLigneProfesseurMatiere(martin_, 2)), 600u);
  EXPECT_FALSE(TrouverLigneProfesseurMatiere(martin_, 3));
  EXPECT_EQ(Duree(TrouverLigneProfesseur(martin_)), 600u);
  EXPECT_EQ(NombreIntervenantsExtraits(), 4);
}

TEST_F(SupEquipePedagogique, CoursesOutsideTheWeeksAddNothing) {
  Remplir(true, Dom::Intervalle(20, 30));
  EXPECT_FALSE(TrouverLigneProfesseur(martin_));
  EXPECT_EQ(Duree(TrouverLigneProfesseur(bernard_)), 180u);
  Remplir(true, Dom::Intervalle(2, 3));
  // Weeks 2 and 3 only: 2 x (60 + 90) = 300.
  EXPECT_EQ(Duree(TrouverLigneProfesseur(martin_)), 300u);
}

TEST_F(SupEquipePedagogique, AtLevelOneOnlyTheTeacherRowsAreShown) {
  NiveauAffichageIntervenants = 1;
  Remplir(true);
  EXPECT_EQ(NombreIntervenantsExtraits(), 2);
  // The subject row still exists at level 1; it is only flagged as not shown, so the lookup finds
  // it while the count leaves it out.
  EXPECT_EQ(TrouverLigneProfesseurMatiere(martin_, 2)->CEstExtrait, 0);
  LibererTableAffichageIntervenants();
  EXPECT_EQ(NombreIntervenantsExtraits(), 0);
  EXPECT_FALSE(TrouverLigneProfesseur(martin_));
}

}  // namespace
