// The subjects list's rules: its columns by the apprentice-centre
// management, the cells that react in consultation, the creation line's
// order with the code compulsory or not, the codes and names it refuses,
// the coefficient entry and text.
#include "viewmodel/lists/ListeMatieresRegles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/courses/CoursDeTest.h"
#include "platform/SysUtils.h"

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

// Over subjects "Matiere n" of codes "Mn" (n from 2 to 9).
class CodesMatieres : public coursdetest::BaseDeCours {
 protected:
  static Integer Nombre() { return CompterMatieres(0); }
  static std::vector<std::string> Codes(const std::string& nom) {
    std::vector<std::string> codes;
    ParcourirMatieres([&] {
      if (LireChaineCourte(TableMatieres()->Nom, 30) == nom) codes.push_back(LireChaineCourte(TableMatieres()->Code, 16));
      return false;
    });
    return codes;
  }
};

// A code names one subject, compared as the subjects' indexes compare
// texts (case ignored), after the entry's trimming; a name may come back
// with another code, and empty codes repeat.
TEST_F(CodesMatieres, TheCreationLineRefusesACodeAnotherSubjectHolds) {
  const struct {
    const char* code;
    const char* nom;
    bool cree;
  } cas[] = {
      {"M2", "Maths bis", false},   // Matiere 2's code
      {"m2", "Maths bis", false},   // in another case
      {" M2  ", "Maths bis", false},  // the entry trims it
      {"M2", "Matiere 2", false},   // the same name and code
      {"M10", "Matiere 2", true},   // the same name, another code
      {"", "Latin", true},
      {"", "latin ", false},        // the same name, in another case, and no code
      {"", "Grec", true},           // empty codes repeat
      {"LAT", "Latin", true},
      {"lat", "Latin bis", false},  // the code just made
  };
  for (const auto& c : cas) {
    const Integer avant = Nombre();
    EXPECT_EQ(CreerMatiereDeLaListe(c.code, c.nom), c.cree) << '"' << c.code << "\" \"" << c.nom << '"';
    EXPECT_EQ(Nombre(), avant + (c.cree ? 1 : 0)) << c.code << " " << c.nom;
    if (c.cree) {
      EXPECT_EQ(LireChaineCourte(TableMatieres()->Nom, 30), Trim(c.nom));  // made current
      EXPECT_EQ(TableMatieres()->Extraite, 1);
    }
  }
  EXPECT_EQ(Codes("Matiere 2"), (std::vector<std::string>{"M10", "M2"}));
  EXPECT_EQ(Codes("Maths bis"), std::vector<std::string>{});
}

TEST_F(CodesMatieres, ACodeTypedInItsCellIsRefusedWhenAnotherSubjectHoldsIt) {
  const struct {
    const char* code;
    bool change;
    const char* garde;
  } cas[] = {
      {"M2", false, "M3"}, {"m2", false, "M3"}, {" M4", false, "M3"},
      {"M3", true, "M3"},   // its own code again
      {"m3", true, "m3"},   // its own, in another case
      {"", true, ""},       // empty codes repeat (the nameless subject has none)
      {"N3", true, "N3"},
  };
  ASSERT_TRUE(LireMatiere(3));
  for (const auto& c : cas) {
    EXPECT_EQ(ModifierCodeMatiereDeLaListe(c.code), c.change) << '"' << c.code << '"';
    EXPECT_EQ(UniteMatieres.Courant(), 3u) << c.code;
    ASSERT_TRUE(LireMatiere(3));
    EXPECT_EQ(LireChaineCourte(TableMatieres()->Code, 16), c.garde) << c.code;
  }
  EXPECT_TRUE(CodeMatierePris("M2", 0));
  EXPECT_TRUE(CodeMatierePris("M2", 3));
  EXPECT_FALSE(CodeMatierePris("M2", 2));
  EXPECT_FALSE(CodeMatierePris("", 0));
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
