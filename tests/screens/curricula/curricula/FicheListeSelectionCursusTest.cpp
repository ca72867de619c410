// The module selection for curricula over the curricula base
// (tests/viewmodel/BaseCursusEssai.h): the offered modules, the validate
// button following the ticks, a module opened by a double click, the level
// buttons, the swap keeping the ticks, the validation relating the modules
// with its refusals counted in one message, a render checked by pngcheck,
// and the dialog's deferred free after its modal run.
#include "screens/curricula/curricula/FicheListeSelectionCursus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "QtTestSupport.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCursus.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "ui/controls/FichesGerees.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/BaseCursusEssai.h"
#include "viewmodel/curricula/SelectionModulesCursus.h"
#include "support/TestSupport.h"
#include "support/DescriptionControles.h"

namespace fichelisteselectioncursustest {

class FicheListeSelectionCursusTest : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    cursusessai::BaseCursus::SetUp();
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages_.push_back(texte);
      return ID_OK;
    });
    stage_ = cursusessai::NouveauModuleEssai("Stage");
    cursusessai::ApportEssai(GenreApportModule, stage_, 7, base_.TP, 600);
  }
  void TearDown() override {
    Application->ProcessMessages();
    cursusessai::BaseCursus::TearDown();
  }
  Cardinal stage_ = 0;
  std::vector<std::string> messages_;
};

// The dialog's controls as built, then once given two curricula and shown
// (data/controles_selection_cursus.txt).
TEST_F(FicheListeSelectionCursusTest, ControlesEpingles) {
  auto* f = NewForm<TFicheListeSelectionCursus>(Application);
  testsupport::EpinglerFormulaire(__FILE__, "controles_selection_cursus.txt", *f, [this, f] {
    f->MettreEnPlace({base_.C1, base_.C2});
    f->Show();
    Application->ProcessMessages();
  });
  f->Free();
}

TEST_F(FicheListeSelectionCursusTest, TicksLevelsSwapAndValidation) {
  auto* f = NewForm<TFicheListeSelectionCursus>(Application);
  f->MettreEnPlace({base_.C1, base_.C2});
  // Level 1 by default: the module rows of Projet (C2 lacks it) and Stage.
  EXPECT_EQ(f->ListeSelectionCursus->RowCount(), 1 + 2);
  EXPECT_TRUE(f->MatiereEnSecondSelection());
  EXPECT_FALSE(f->BtnValider->Enabled());
  f->ListeSelectionCursusClick(2, false);  // outside the tick column
  EXPECT_FALSE(f->BtnValider->Enabled());
  f->ListeSelectionCursusClick(2, true);
  EXPECT_TRUE(f->BtnValider->Enabled());
  f->ListeSelectionCursusDblClick(2);  // Stage opens on its group
  EXPECT_EQ(f->ListeSelectionCursus->RowCount(), 1 + 3);
  f->ListeSelectionCursusBoutonNiveauClick(3);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().OptionSelectionCursus, 3);
  EXPECT_EQ(f->ListeSelectionCursus->RowCount(), 1 + 6);
  f->BtnInverser2Click();
  EXPECT_FALSE(f->MatiereEnSecondSelection());
  EXPECT_EQ(f->ListeSelectionCursus->RowCount(), 1 + 6);
  EXPECT_EQ(ModulesCochesSelection(), std::vector<Cardinal>{stage_});
  EXPECT_TRUE(f->BtnValider->Enabled());
  f->Show();
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "SelectionModulesCursus");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "SelectionModulesCursus.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  // Projet ticked too: its relation to C1 exists, one refusal of four.
  f->ListeSelectionCursusClick(1, true);
  f->BtnValiderClick();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "EcrLstSelectionCursuMessageEchec EcrLstSelectionCursusMessageEchecMulti : 1/4");
  f->Free();
  std::vector<Cardinal> modules;
  PourChaqueModuleDuCursusNumero(base_.C2, [&] {
    modules.push_back(XiNumeroCourant(Modules()));
    return false;
  });
  EXPECT_EQ(modules.size(), 3u);
}

// Nothing to offer: an empty tree, the validate button disabled.
TEST_F(FicheListeSelectionCursusTest, ModuleRelatedEverywhereIsNotOffered) {
  ASSERT_TRUE(CreerRelationCursusModule(base_.C2, base_.M2));
  ASSERT_TRUE(CreerRelationCursusModule(base_.C1, stage_));
  ASSERT_TRUE(CreerRelationCursusModule(base_.C2, stage_));
  auto* f = NewForm<TFicheListeSelectionCursus>(Application);
  f->MettreEnPlace({base_.C1, base_.C2});
  EXPECT_EQ(f->ListeSelectionCursus->RowCount(), 1);
  EXPECT_FALSE(f->BtnValider->Enabled());
  f->Free();
}

// The dialog outlives its modal run, waiting for its deferred free; the
// next run frees it first, and the deferred frees free the last one.
TEST_F(FicheListeSelectionCursusTest, DialogFreedLater) {
  LibererFichesDifferees();
  const Integer avant = NombreFichesADetruire();
  auto annuler = [] {
    Application->QueueCall([] {
      for (Integer i = Screen->FormCount() - 1; i >= 0; --i)
        if (auto* d = dynamic_cast<TFicheListeSelectionCursus*>(Screen->Forms(i)); d && d->Visible())
          d->SetModalResult(mrCancel);
    });
  };
  annuler();
  EXPECT_EQ(ChoisirModulesCursus({base_.C1}, "Titre"), mrCancel);
  TFicheListeSelectionCursus* premiere = SelectionCursusEnAttente();
  ASSERT_NE(premiere, nullptr);
  const TComponentRef refPremiere = premiere->Ref();
  EXPECT_EQ(NombreFichesADetruire(), avant + 1);
  annuler();
  EXPECT_EQ(ChoisirModulesCursus({base_.C1}, "Titre"), mrCancel);
  EXPECT_FALSE(refPremiere);
  ASSERT_NE(SelectionCursusEnAttente(), nullptr);
  EXPECT_EQ(NombreFichesADetruire(), avant + 1);
  LibererFichesDifferees();
  EXPECT_EQ(SelectionCursusEnAttente(), nullptr);
  EXPECT_TRUE(messages_.empty());
}

}  // namespace fichelisteselectioncursustest
