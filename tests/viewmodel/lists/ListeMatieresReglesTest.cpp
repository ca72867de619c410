// The subjects list's rules: its columns by the apprentice-centre
// management, the cells that react in consultation, the creation line's
// order with the code compulsory or not, the coefficient entry and text.
#include "viewmodel/lists/ListeMatieresRegles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace liste_matieres_regles_test {

TEST(ListeMatieresRegles, CoefficientColumnOnlyUnderTheApprenticeCentreManagement) {
  auto avec = [](bool cfa) {
    const auto c = ColonnesListeMatieres(cfa);
    return std::find(c.begin(), c.end(), "ColMatiereCoeff") != c.end();
  };
  EXPECT_TRUE(avec(true));
  EXPECT_FALSE(avec(false));
  EXPECT_EQ(ColonnesListeMatieres(false).size(), 12u);
}

TEST(ListeMatieresRegles, InConsultationOnlyTheVisibilityReacts) {
  for (const std::string& cle : ColonnesListeMatieres(true)) {
    EXPECT_EQ(ColonneMatiereEditable(cle, true, true), cle == "ColMatiereVisible") << cle;
    EXPECT_EQ(ColonneMatiereEditable(cle, false, false), cle == "ColMatiereVisible") << cle;
  }
  EXPECT_TRUE(ColonneMatiereEditable("ColMatiereCode", false, true));
  EXPECT_FALSE(CreationMatierePermise(true, true));
  EXPECT_TRUE(CreationMatierePermise(false, true));
}

TEST(ListeMatieresRegles, CreationLineWithTheCodeCompulsoryOrNot) {
  EXPECT_EQ(OrdreCreationMatiere(true, false), (std::vector<Integer>{3, 2, 1, 4}));
  EXPECT_EQ(OrdreCreationMatiere(true, true), (std::vector<Integer>{3, 4}));
  EXPECT_EQ(OrdreCreationMatiere(false, false), (std::vector<Integer>{3, 4}));
  EXPECT_FALSE(CreationSurNom(true, false));  // the code validated creates it
  EXPECT_TRUE(CreationSurNom(true, true));
  EXPECT_TRUE(CreationSurNom(false, false));
}

TEST(ListeMatieresRegles, CoefficientEntry) {
  using L = TLectureCoefficient;
  const struct { const char* texte; L lecture; Integer centiemes; } cas[] = {
      {"100", L::Valide, 10000},    {"", L::Valide, 0},           {"  ", L::Valide, 0},
      {"0.29", L::Valide, 29},      {"12,34", L::Valide, 1234},   {"12.5", L::Valide, 1250},
      {"0.125", L::Valide, 12},     {"0.135", L::Valide, 14},     {"0.1251", L::Valide, 13},
      {"100.5", L::HorsLimites, 0}, {"-1", L::HorsLimites, 0},    {"99999999999", L::HorsLimites, 0},
      {"abc", L::MalForme, 0},      {"1.2.3", L::MalForme, 0},    {".", L::MalForme, 0},
  };
  for (const auto& c : cas) {
    Integer centiemes = -7;
    EXPECT_EQ(LireCoefficient(c.texte, centiemes), c.lecture) << c.texte;
    if (c.lecture == L::Valide) EXPECT_EQ(centiemes, c.centiemes) << c.texte;
    else EXPECT_EQ(centiemes, -7) << c.texte;
  }
}

TEST(ListeMatieresRegles, CoefficientText) {
  const std::pair<Integer, const char*> cas[] = {{0, "-"}, {100, "1"}, {1250, "12,5"}, {29, "0,29"}, {10000, "100"}};
  for (const auto& [v, t] : cas) EXPECT_EQ(TexteCoefficient(v), t) << v;
  EXPECT_EQ(TexteCoefficient(1205, '.'), "12.05");
}

}  // namespace liste_matieres_regles_test
