// The dialog assigning students to classes and parts, offscreen: the box
// "extracted only" keeping the classes of the user's extraction (their own
// relation's mark), the sort menu with a family of classes, the sort chosen
// kept for the next opening, a click opening a class.
#include "screens/courses/EcrSelectionAvecCocheEtDeploie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/resources/SupFamilles.h"
#include "data/resources/SupRelationsRessources.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/ElevesEssai.h"
#include "support/DescriptionControles.h"

namespace affectation_dialogue_test {

class AffectationDialogue : public eleves_essai::BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    critere_ = CritereAffectationParties;
  }
  void TearDown() override {
    CritereAffectationParties = critere_;
    BaseEleves::TearDown();
  }
  // Puts the class's own relation in the user's extraction or out of it (a
  // class created is in it).
  static void Extraire(Cardinal classe, bool extraite) {
    const Cardinal n = XiNombreFiches(RelationsRessources());
    for (Cardinal p = 1; p <= n; ++p) {
      const Cardinal r = XiFicheALaPosition(RelationsRessources(), p, IndexRelationsRessources::Ressource1Ressource2);
      if (r && XiLire(RelationsRessources(), r) && RelationsRessources()->Ressource1 == classe &&
          RelationsRessources()->Ressource2 == classe) {
        RelationsRessources()->Extraction = extraite ? 1 : 0;
        XiModifier(RelationsRessources());
      }
    }
  }
  Integer critere_ = 0;
};

// Its tree of controls: owners, bounds, states, tab order and captions.
TEST_F(AffectationDialogue, ItsTreeOfControls) {
  auto* f = NewForm<TFicheSelectionAvecCocheEtDeploie>(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_selection_avec_coche_et_deploie.txt", *f);
  f->Free();
}

// Prepared for a student, with its heading and without: sized for its
// columns, its buttons sharing the width.
TEST_F(AffectationDialogue, ItsLayoutOncePrepared) {
  const Cardinal seconde = Classe("2NDE A");
  const Cardinal e = Eleve("DUPONT");
  Inscrire(e, seconde);
  std::string obtenu;
  for (const bool entete : {true, false}) {
    auto* f = NewForm<TFicheSelectionAvecCocheEtDeploie>(nullptr);
    f->Preparer({e}, entete);
    obtenu += std::string("== ") + (entete ? "heading" : "no heading") + "\n" + testsupport::ArbreControles(*f);
    f->Free();
  }
  testsupport::ComparerAuxAttendus(__FILE__, "disposition_selection_avec_coche_et_deploie.txt", obtenu);
}

TEST_F(AffectationDialogue, ExtractedOnlySortMenuAndKeptCriterion) {
  const Cardinal seconde = Classe("2NDE A");
  const Cardinal premiere = Classe("1ERE B");
  const Cardinal g1 = Partie(Partition(seconde, "Groupes"), "G1");
  const Cardinal e = Eleve("DUPONT");
  Inscrire(e, seconde);
  Inscrire(e, g1);
  Extraire(premiere, true);
  Extraire(seconde, false);
  EXPECT_TRUE(ClasseExtraite(premiere));
  EXPECT_FALSE(ClasseExtraite(seconde));
  ASSERT_TRUE(CreerFamille(GF_Classe, "Cycle"));
  TFicheSelectionAvecCocheEtDeploie* f = nullptr;
  CreerFicheSkinee(f, 1);
  f->Preparer({e}, true);
  EXPECT_TRUE(f->PanelEntete->Visible());
  // 2NDE A in use and open (with G1), then 1ERE B.
  EXPECT_EQ(f->Affectation().NombreLignes(), 3u);
  f->CheckBoxExtrait->SetChecked(true);
  ASSERT_EQ(f->Affectation().NombreLignes(), 1u);
  EXPECT_EQ(f->Affectation().LigneAffichee(1)->Classe, premiere);
  f->CheckBoxExtrait->SetChecked(false);
  // The menu: assignment, name, headcount, a separator and the family.
  EXPECT_EQ(f->RemplirMenuTri(), 5);
  EXPECT_EQ(f->PopUpTri->Items()->Items(4)->Caption, "Cycle");
  f->Trier(CritereNom);
  EXPECT_EQ(f->Affectation().LigneAffichee(1)->Classe, premiere);
  // A click on the name of 2NDE A closes it.
  f->Cliquer(2, 2);
  EXPECT_EQ(f->Affectation().NombreLignes(), 2u);
  f->Free();
  // The criterion is kept for the next opening.
  EXPECT_EQ(CritereAffectationParties, CritereNom);
  CreerFicheSkinee(f, 1);
  f->Preparer({e}, false);
  EXPECT_FALSE(f->PanelEntete->Visible());
  EXPECT_EQ(f->Affectation().LigneAffichee(1)->Classe, premiere);
  f->Free();
}

}  // namespace affectation_dialogue_test
