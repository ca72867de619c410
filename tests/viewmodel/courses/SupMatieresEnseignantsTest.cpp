// The subjects tick list's headings: by code (a subject without a code
// under "..."), by name (two subjects of one first letter under one
// heading), by a family of subjects; a change of criterion closing every
// heading; a heading opening and closing its subjects; the extracted-only
// filter; a click toggling the caller's row.
#include "viewmodel/courses/SupMatieresEnseignants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/resources/SupFamilles.h"
#include "framework/Traduction.h"

namespace sup_matieres_enseignants_test {

class RubriquesMatieres : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    critere_ = CritereMatieresEnseignant;
  }
  void TearDown() override {
    CritereMatieresEnseignant = critere_;
    BaseDeCours::TearDown();
  }
  static Cardinal Matiere(const std::string& code, const std::string& nom) {
    EXPECT_TRUE(CreerMatiere(code, nom)) << nom;
    return XiNumeroCourant(TableMatieres());
  }
  static TLigneMatiereEnseignants Ligne(Cardinal matiere, bool extraite = true) {
    TLigneMatiereEnseignants l;
    l.Matiere = matiere;
    l.Montre = extraite;
    l.Texte = std::to_string(matiere);
    return l;
  }
  // The texts of the shown rows.
  static std::vector<std::string> Textes(const TRubriquesMatieres& r) {
    std::vector<std::string> v;
    for (Cardinal i = 1; i <= r.NombreLignes(); ++i) v.push_back(r.LigneAffichee(i)->TexteTri);
    return v;
  }
  Integer critere_ = 0;
};

TEST_F(RubriquesMatieres, HeadingsByCodeAndByName) {
  const Cardinal anglais = Matiere("ANG", "Anglais");
  const Cardinal allemand = Matiere("ALL", "Allemand");
  const Cardinal chant = Matiere("", "Chant");
  std::vector<TLigneMatiereEnseignants> lignes = {Ligne(anglais), Ligne(allemand), Ligne(chant)};
  TRubriquesMatieres r(lignes);
  r.ChangerCritere(0);
  // Closed headings only: "..." (the subject without code) and "A".
  EXPECT_EQ(Textes(r), (std::vector<std::string>{"...", "A"}));
  ASSERT_TRUE(r.Cliquer(2));
  EXPECT_EQ(Textes(r), (std::vector<std::string>{"...", "A", "ALL Allemand", "ANG Anglais"}));
  ASSERT_TRUE(r.Cliquer(1));
  EXPECT_EQ(Textes(r), (std::vector<std::string>{"...", "... Chant", "A", "ALL Allemand", "ANG Anglais"}));
  // A click on a subject toggles the caller's row.
  ASSERT_TRUE(r.Cliquer(2));
  EXPECT_TRUE(lignes[2].Coche);
  EXPECT_TRUE(lignes[2].Change);
  // A new criterion closes every heading.
  r.ChangerCritere(-1);
  EXPECT_EQ(Textes(r), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(CritereMatieresEnseignant, -1);
  ASSERT_TRUE(r.Cliquer(1));
  EXPECT_EQ(Textes(r), (std::vector<std::string>{"A", "Allemand ALL", "Anglais ANG", "C"}));
  ASSERT_TRUE(r.Cliquer(1));  // closed again
  EXPECT_EQ(Textes(r), (std::vector<std::string>{"A", "C"}));
  // Extracted only: Chant is not extracted, its heading goes.
  lignes[2].Montre = false;
  r.FiltrerExtraits(true);
  EXPECT_EQ(Textes(r), (std::vector<std::string>{"A"}));
}

TEST_F(RubriquesMatieres, HeadingsByAFamily) {
  ASSERT_TRUE(CreerFamille(GF_Matiere, "Pole"));
  const Cardinal famille = XiNumeroCourant(Familles());
  ASSERT_TRUE(CreerSousFamille("Langues", famille));
  const Cardinal langues = XiNumeroCourant(SousFamilles());
  const Cardinal anglais = Matiere("ANG", "Anglais");
  const Cardinal chant = Matiere("CH", "Chant");
  ASSERT_TRUE(CreerRelationFamille(langues, anglais));
  std::vector<TLigneMatiereEnseignants> lignes = {Ligne(anglais), Ligne(chant)};
  TRubriquesMatieres r(lignes);
  r.ChangerCritere(Integer(famille));
  EXPECT_EQ(Textes(r), (std::vector<std::string>{" ", "Langues"}));
  ASSERT_TRUE(r.Cliquer(2));
  EXPECT_EQ(Textes(r), (std::vector<std::string>{" ", "Langues", "Langues Anglais ANG"}));
  EXPECT_EQ(TRubriquesMatieres::TexteCritere(Integer(famille)), "Pole");
  const auto menu = TRubriquesMatieres::MenuTri();
  ASSERT_EQ(menu.size(), 3u);
  EXPECT_EQ(menu[2].second, "- Pole");
}

}  // namespace sup_matieres_enseignants_test
