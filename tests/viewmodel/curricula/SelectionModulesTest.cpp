// The module and subject selection over the curricula base
// (BaseCursusEssai.h): subjects 2 to 9 "Matiere n" coded "Mn", typologies
// Cours, TD, TP and Option offered (Aucun has no structure).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewmodel/BaseCursusEssai.h"
#include "viewmodel/curricula/SelectionModules.h"

namespace selectionmodulestest {

class SelectionModules : public cursusessai::BaseCursus {
 protected:
  void TearDown() override {
    LibererSelectionModule();
    RangFamilleTriSelection = 0;
    TriSelectionParCode = false;
    cursusessai::BaseCursus::TearDown();
  }
  static std::vector<std::string> Affichees() {
    std::vector<std::string> lignes;
    for (Integer r = 1; r <= NombreLignesSelectionVisibles(); ++r) {
      XiAllerA(TableSelectionMatieres, 1, Cardinal(r));
      const LigneSelectionMatiere& l = *TableSelectionMatieres;
      lignes.push_back(l.Matiere == 0 ? "[" + TexteEnteteSelection(l) + "]" : LireChaineCourte(l.Texte, 30));
    }
    return lignes;
  }
  static Cardinal LigneMatiere(Cardinal matiere) {
    for (bool lu = XiPremier(TableSelectionMatieres, 0); lu; lu = XiSuivant(TableSelectionMatieres, 0))
      if (TableSelectionMatieres->Matiere == matiere) return XiNumeroCourant(TableSelectionMatieres);
    return 0;
  }
  static Cardinal LigneType(Cardinal type) {
    for (bool lu = XiPremier(TableSelectionTypes, 0); lu; lu = XiSuivant(TableSelectionTypes, 0))
      if (TableSelectionTypes->Type == type) return XiNumeroCourant(TableSelectionTypes);
    return 0;
  }
};

TEST_F(SelectionModules, GroupsOpenClosedAndValidationNeedsSubjectAndType) {
  RemplirSelectionModule(false);
  // Every group closed: one header "M" for the eight subjects.
  EXPECT_EQ(Affichees(), std::vector<std::string>{"[M]"});
  EXPECT_EQ(XiNombreFiches(TableSelectionTypes), 4u);
  BasculerGroupeSelection(XiFicheALaPosition(TableSelectionMatieres, 1, 1));
  EXPECT_EQ(Affichees().size(), 9u);
  EXPECT_EQ(Affichees()[1], "Matiere 2 M2");
  EXPECT_FALSE(SelectionModuleValidable());
  BasculerCocheSelection(LigneMatiere(7));
  EXPECT_FALSE(SelectionModuleValidable());
  BasculerCocheType(LigneType(base_.TP));
  EXPECT_TRUE(SelectionModuleValidable());
  BasculerGroupeSelection(XiFicheALaPosition(TableSelectionMatieres, 1, 1));
  EXPECT_EQ(Affichees(), std::vector<std::string>{"[M]"});
  // By code: a subject without code goes under the "without" header.
  ASSERT_TRUE(LireMatiere(9));
  ASSERT_TRUE(ModifierCodeMatiereCourante(""));
  TriSelectionParCode = true;
  RemplirSelectionModule(false);
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"[SupConstSans]", "[M]"}));
}

TEST_F(SelectionModules, ValidationCountsEveryTryAndItsRefusals) {
  RemplirSelectionModule(false);
  for (Cardinal m : {7u, 8u, 9u}) BasculerCocheSelection(LigneMatiere(m));
  for (Cardinal t : {base_.TD, base_.TP}) BasculerCocheType(LigneType(t));
  const Cardinal m3 = cursusessai::NouveauModuleEssai("Pratique");
  // Three subjects, two typologies, two modules: twelve tries, none refused.
  TResultatSelectionModule r = ValiderSelectionModule({base_.M2, m3}, GenreApportModule);
  EXPECT_EQ(r.Essais, 12);
  EXPECT_EQ(r.Refus, 0);
  EXPECT_TRUE(AllerApportMatiere(GenreApportModule, m3, 8, base_.TP));
  EXPECT_EQ(ApportsMatiere()->Valeur, 0);
  // Again: every pair is there already.
  r = ValiderSelectionModule({base_.M2, m3}, GenreApportModule);
  EXPECT_EQ(r.Refus, 12);
  EXPECT_EQ(MessageEchecSelectionModule(r, {base_.M2, m3}, GenreApportModule),
            "EcrLstSelectionModuleMessageEchec EcrLstSelectionModuleMessageEchecMulti : 12/12");
  // A curriculum whose module brings the pair refuses it.
  r = ValiderSelectionModule({base_.C1}, GenreApportCursus);
  EXPECT_EQ(r.Essais, 6);
  EXPECT_EQ(r.Refus, 6);
  EXPECT_EQ(MessageEchecSelectionModule(r, {base_.C1}, GenreApportCursus),
            "EcrLstSelectionModuleMessageEchec EcrLstSelectionModuleMessageEchecCursusMono Bac Pro");
}

}  // namespace selectionmodulestest
