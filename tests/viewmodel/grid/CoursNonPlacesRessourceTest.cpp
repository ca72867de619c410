// A resource's unplaced courses: the walk keeps the courses not placed and
// leaves the placed ones; listing them empties the course card, selects
// them in the courses list and refreshes it; a resource without one lists
// nothing.
#include <gtest/gtest.h>

#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/TypeCours.h"
#include "viewmodel/grid/DonneesGrilleLabel.h"

namespace coursnonplacesressourcetest {

class CoursNonPlacesRessource : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesFicheCommandes);
    martin = Ressource(GenreProfesseur, "Martin");
    bernard = Ressource(GenreProfesseur, "Bernard");
    place = Cours(Semaines(2, 4));
    FixerEtat(place, EC_Place, 0);
    ASSERT_TRUE(AjouterRessourceAuCours(place, martin, Semaines(2, 4)));
    ASSERT_TRUE(AjouterRessourceAuCours(place, bernard, Semaines(2, 4)));
    libre = Cours(Semaines(2, 4));
    FixerEtat(libre, EC_NonPlace);
    ASSERT_TRUE(AjouterRessourceAuCours(libre, martin, Semaines(2, 4)));
  }
  Cardinal martin = 0, bernard = 0, place = 0, libre = 0;
};

TEST_F(CoursNonPlacesRessource, TheUnplacedCoursesAreListed) {
  EXPECT_EQ(::CoursNonPlacesRessource(martin), std::vector<Cardinal>{libre});
  EXPECT_TRUE(::CoursNonPlacesRessource(bernard).empty());
  EXPECT_TRUE(::CoursNonPlacesRessource(0).empty());
  EXPECT_TRUE(RessourceAvecCoursNonPlaces(martin));
  EXPECT_FALSE(RessourceAvecCoursNonPlaces(bernard));

  std::vector<std::vector<Cardinal>> selections;
  Integer rafraichissements = 0;
  ServicesFicheCommandes.SelectionnerCours = [&](const std::vector<Cardinal>& cours) { selections.push_back(cours); };
  ServicesFicheCommandes.RafraichirListeCours = [&] { ++rafraichissements; };
  AfficherCoursNonPlacesRessource(bernard);
  EXPECT_TRUE(selections.empty());
  EXPECT_EQ(rafraichissements, 0);
  AfficherCoursNonPlacesRessource(martin);
  EXPECT_EQ(selections, (std::vector<std::vector<Cardinal>>{{libre}}));
  EXPECT_EQ(rafraichissements, 1);
}

}  // namespace coursnonplacesressourcetest
