// The courses-of-a-resource frame's width by size step and its range's
// dates kept in order.
#include "screens/courses/SupCoursDeRessourceCadre.h"

#include <gtest/gtest.h>

namespace sup_cours_de_ressource_cadre_test {

TEST(SupCoursDeRessourceCadre, WidthBySizeStepWiderBesideTheTeachers) {
  // Type 3 adds 60 at both steps tried: 400 becomes 460 and 1300 becomes 1360. Steps outside 1 to
  // 7 take the nearest end, so 0 gives 400 and 9 gives 1360.
  const struct {
    Integer Pas, Type, Largeur;
  } cas[] = {{1, 4, 400}, {2, 4, 540}, {3, 5, 700}, {4, 6, 850}, {5, 4, 950}, {6, 4, 1050},
             {7, 4, 1300}, {7, 3, 1360}, {1, 3, 460}, {0, 4, 400}, {9, 3, 1360}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Pas << " " << c.Type);
    EXPECT_EQ(LargeurCadreCoursDeRessource(c.Pas, c.Type), c.Largeur);
  }
}

TEST(SupCoursDeRessourceCadre, DatesChosenStayInOrder) {
  EXPECT_EQ(DebutCoursDeRessourceChoisi(45010, 45020), 45010);
  // A start after the end is brought back to the end; an end before the start is likewise raised
  // to it.
  EXPECT_EQ(DebutCoursDeRessourceChoisi(45030, 45020), 45020);
  EXPECT_EQ(FinCoursDeRessourceChoisie(45030, 45020), 45030);
  EXPECT_EQ(FinCoursDeRessourceChoisie(45010, 45020), 45020);
}

}  // namespace sup_cours_de_ressource_cadre_test
