// The "COURSRESSOURCE" display of the teachers, classes, students and
// groups tabs is made with the courses-of-a-resource frame, found by its
// class name.
#include <gtest/gtest.h>

#include <string>

#include "display/main/SupOnglets.h"
#include "screens/courses/EcrAffCoursDeRessource.h"

namespace onglets_cours_de_ressource_test {

TEST(OngletsCoursDeRessource, TheCoursesDisplayOfTheResourceTabsIsTheFrame) {
  int affichages = 0;
  for (const TLigneOnglet& onglet : LignesOnglets()) {
    for (const TLigneAffichageOnglet& a : onglet.Affichages) {
      if (std::string(a.Cle) != "COURSRESSOURCE") continue;
      ++affichages;
      EXPECT_EQ(ClasseFicheNommee(a.ClasseFiche, true), TFicheAffichageCoursDeRessource::StaticClass()) << onglet.Cle;
    }
  }
  EXPECT_EQ(affichages, 4);
}

}  // namespace onglets_cours_de_ressource_test
