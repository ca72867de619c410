// The planning's display options frame offscreen over the small list base
// (Monday to Friday): a first day after the last one moves the last day's
// choice with it, the days chosen reach the preferences when the frame
// closes, and the two switches are written at once.
#include "display/lists/FicheChoixAffichagePlanning.h"

#include <gtest/gtest.h>

#include "BaseListesEssai.h"
#include "display/EpinglageAffichage.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"

namespace {

class FicheChoixAffichagePlanningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    listesessai::OuvrirBase(base);
    if (HasFatalFailure()) return;
    fiche = NewForm<TForm>();
    cadre = static_cast<TFicheChoixAffichageCoursAffichage*>(
        TQSCustomFrame::CreerDeClasse(TFicheChoixAffichageCoursAffichage::StaticClass(), fiche));
    cadre->SetParent(fiche);
  }
  void TearDown() override {
    if (fiche) fiche->Free();
    calculs_planning::ModifierJoursVerticaux(false);
    calculs_planning::ModifierDateDansHint(false);
    listesessai::FermerBase();
  }
  void Fermer() {
    fiche->Free();
    fiche = nullptr;
  }
  listesessai::TBaseListes base;
  TForm* fiche = nullptr;
  TFicheChoixAffichageCoursAffichage* cadre = nullptr;
};

// Over the whole week (six days, Monday to Saturday) whatever the
// preferences held before.
TEST_F(FicheChoixAffichagePlanningTest, ControlsPinned) {
  Fermer();
  calculs_planning::TChoixJoursPlanning semaine;
  semaine.ChoisirPremierJour(0);
  semaine.ChoisirDernierJour(5);
  semaine.ChoisirNombreJours(6);
  semaine.Valider();
  fiche = NewForm<TForm>();
  cadre = static_cast<TFicheChoixAffichageCoursAffichage*>(
      TQSCustomFrame::CreerDeClasse(TFicheChoixAffichageCoursAffichage::StaticClass(), fiche));
  cadre->SetParent(fiche);
  testsupport::ComparerAuxAttendus(__FILE__, "controles_choix_affichage_planning.txt",
                                   testsupport::ArbresAffichage({cadre}));
}

TEST_F(FicheChoixAffichagePlanningTest, FirstDayAfterTheLastMovesItAndClosingWritesTheDays) {
  const calculs_planning::TChoixJoursPlanning avant;
  ASSERT_EQ(cadre->PremierJour->Items()->Count(), Integer(avant.NomsJours().size()));
  EXPECT_EQ(cadre->PremierJour->ItemIndex(), avant.PremierJour());
  EXPECT_EQ(cadre->DernierJour->ItemIndex(), avant.DernierJour());
  EXPECT_EQ(cadre->NombreJours->ItemIndex(), avant.NombreJours() - 1);
  cadre->DernierJour->SetItemIndex(1);
  cadre->DernierJourChange();
  cadre->PremierJour->SetItemIndex(2);
  cadre->PremierJourChange();
  EXPECT_EQ(cadre->DernierJour->ItemIndex(), 2);
  cadre->NombreJours->SetItemIndex(0);
  cadre->NombreJoursChange();
  Fermer();
  const calculs_planning::TChoixJoursPlanning apres;
  EXPECT_EQ(apres.PremierJour(), 2);
  EXPECT_EQ(apres.DernierJour(), 2);
  EXPECT_EQ(apres.NombreJours(), 1);
}

TEST_F(FicheChoixAffichagePlanningTest, SwitchesAreWrittenAtOnce) {
  EXPECT_TRUE(cadre->RadioBtnJoursHorizontaux->Checked());
  EXPECT_FALSE(cadre->CheckBoxAfficherHintGrille->Checked());
  cadre->RadioBtnJoursVerticaux->SetChecked(true);
  EXPECT_TRUE(calculs_planning::JoursVerticaux());
  cadre->RadioBtnJoursHorizontaux->SetChecked(true);
  EXPECT_FALSE(calculs_planning::JoursVerticaux());
  cadre->CheckBoxAfficherHintGrille->SetChecked(true);
  EXPECT_TRUE(calculs_planning::DateDansHint());
}

}  // namespace
