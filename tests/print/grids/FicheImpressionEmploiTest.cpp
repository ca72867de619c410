// The timetable print screen's resources: the kind each print kind prints,
// and a screen handed no resource saying why instead of being shown.
#include <gtest/gtest.h>

#include "print/grids/FicheImpressionEmploi.h"
#include "print/options/ImpressionCommunZV.h"
#include "support/HookGuard.h"

TEST(FicheImpressionEmploi, KindOfTheResourcesOfEachPrintKind) {
  struct Cas {
    Byte impression, premiere, genre;
  } cas[] = {{GenreImpEnseignants, 0xFF, 0}, {GenreImpRegroupements, 0xFF, 1}, {GenreImpDiplomes, 0xFF, 2},
             {GenreImpSalles, 0xFF, 5},      {GenreImpEtudiants, 0xFF, 6},     {GenreImpCours, 2, 2},
             {GenreImpCours, 5, 5},          {GenreImpCours, 0xFF, 0xFF},      {GenreImpMatieres, 0, 0xFF}};
  for (const Cas& c : cas)
    EXPECT_EQ(GenreRessourcesImpressionEmploi(c.impression, c.premiere), c.genre)
        << int(c.impression) << " " << int(c.premiere);
}

TEST(FicheImpressionEmploi, NoResourceHandedOverSaysWhy) {
  testsupport::HookGuard crochet(ServicesImpressionEmploi.RessourcesAImprimer,
                                 [](Byte) { return std::vector<Cardinal>{}; });
  TArgumentsEcranImprimable a;
  a.GenreImpression = GenreImpCours;
  TFicheImpressionEmploi ecran(nullptr, a);
  EXPECT_FALSE(ecran.FMessageImpossible.empty());
  EXPECT_TRUE(ecran.Ressources().empty());
  EXPECT_FALSE(ecran.ImprimerEnPDF());
}
