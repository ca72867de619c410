// The display page of the preferences offscreen: the week numbering and the
// optional messages written at once (only a change raises the modified
// flag), the list-reduction page hosted through the main window's hook and
// freed with the page, the period bar given the numbering when the page
// goes, and the page on its tab of the preferences window.
#include "screens/settings/general/FichePreferencesAffichage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "screens/settings/InstallationReglages.h"
#include "viewmodel/settings/ServicesEcranPrincipal.h"
#include "screens/settings/window/FichePreference.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/common/HotesParametres.h"

namespace fichepreferencesaffichagetest {

class PageAffichage : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(ServicesEcranPrincipalPreferences);
    hooks_.Keep(ServicesBarrePeriode);
    hooks_.Keep(DrapeauxSaisie);
    ServicesBarrePeriode.SemainesCalendaires = [this](bool v) { barre.push_back(v); };
    avant_ = ParametresUtilisateur()->Valeurs();
    modifie_ = ParametresUtilisateur()->EstModifie();
    fiche = NewForm<TForm>();
  }
  void TearDown() override {
    fiche->Free();
    ParametresUtilisateur()->Charger(avant_);
    ParametresUtilisateur()->MarquerModifie(modifie_);
  }
  TFicheParametrePreferencesGeneralesAffichage* Page() {
    auto* p = new TFicheParametrePreferencesGeneralesAffichage(fiche);
    p->SetParent(fiche);
    return p;
  }
  testsupport::HookGuard hooks_;
  TValeursParametresUtilisateur avant_;
  bool modifie_ = false;
  TForm* fiche = nullptr;
  std::vector<bool> barre;
};

// The page's tree of controls, as built and once in its window.
TEST_F(PageAffichage, ItsTreeOfControls) {
  auto* p = new TFicheParametrePreferencesGeneralesAffichage(fiche);
  testsupport::EpinglerFormulaire(__FILE__, "controles_preferences_affichage.txt", *p, [&] { p->SetParent(fiche); });
}

// Each radio button and the check box on its stored value, writing only a
// change; the period bar takes the numbering once, when the page goes.
TEST_F(PageAffichage, WeekNumberingAndOptionalMessages) {
  ParametresUtilisateur()->ModifierNumerosSemainesCalendaires(true);
  ParametresUtilisateur()->ModifierAfficherMessagesConfirmation(true);
  ParametresUtilisateur()->MarquerModifie(false);
  auto* p = Page();
  EXPECT_TRUE(p->ButtonConserver->Checked());
  EXPECT_FALSE(p->ButtonRenumeroter->Checked());
  EXPECT_EQ(p->ButtonConserver->Tag, 1);
  EXPECT_EQ(p->ButtonRenumeroter->Tag, 0);
  EXPECT_FALSE(p->CBOWKMessage->Checked());
  EXPECT_EQ(p->CBOWKMessage->Caption(),
            "EcrParametrePrefereneceDonneeOWKMessage EcrParametrePrefereneceDonneeOWKMessage2");
  EXPECT_EQ(p->GBOWKMessage->Top(), p->BoxNumeroSemaine->Top() + p->BoxNumeroSemaine->Height() + 10);
  EXPECT_EQ(p->PanelReductionListe->Top(), p->GBOWKMessage->Top() + p->GBOWKMessage->Height() + 10);
  EXPECT_FALSE(ParametresUtilisateur()->EstModifie());

  p->ButtonAffichageSemainesClick(p->ButtonConserver);
  EXPECT_FALSE(ParametresUtilisateur()->EstModifie());
  p->ButtonRenumeroter->SetChecked(true);
  EXPECT_FALSE(ParametresUtilisateur()->Valeurs().NumerosSemainesCalendaires);
  EXPECT_TRUE(ParametresUtilisateur()->EstModifie());
  p->CBOWKMessage->SetChecked(true);
  EXPECT_FALSE(ParametresUtilisateur()->Valeurs().AfficherMessagesConfirmation);
  EXPECT_TRUE(barre.empty());
  p->Free();
  EXPECT_EQ(barre, std::vector<bool>{false});

  auto* q = Page();
  EXPECT_TRUE(q->ButtonRenumeroter->Checked());
  EXPECT_TRUE(q->CBOWKMessage->Checked());
}

// The list-reduction page made by the main window's hook in the panel, and
// freed with the display page; without the hook the panel stays empty.
TEST_F(PageAffichage, TheListReductionPageIsHosted) {
  EXPECT_EQ(Page()->ReductionListe(), nullptr);
  TWinControl* panneauRecu = nullptr;
  ServicesEcranPrincipalPreferences.CreerReductionListe = [&](TWinControl* panneau) -> TQSSkinFrame* {
    panneauRecu = panneau;
    return new TQSSkinFrame(panneau);
  };
  auto* p = Page();
  ASSERT_NE(p->ReductionListe(), nullptr);
  EXPECT_EQ(panneauRecu, static_cast<TWinControl*>(p->PanelReductionListe));
  TComponentRef reduction = p->ReductionListe()->Ref();
  p->Free();
  EXPECT_FALSE(reduction);
}

// The page through the installers' hook, on the general category's display tab.
TEST(PreferencesAffichageFenetre, ThePageOpensInThePreferencesWindow) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  hooks.Keep(ServicesDialoguesParametres);
  hooks.Keep(DrapeauxSaisie);
  InstallerEcransReglages();
  std::string classe;
  Application->QueueCall([&] {
    for (Integer n = 0; n < Screen->FormCount(); ++n)
      if (auto* f = dynamic_cast<TFichePreference*>(Screen->Forms(n))) {
        classe = f->Fiche() ? f->Fiche()->ClassType()->Name : std::string("-");
        f->SetModalResult(mrCancel);
      }
  });
  ServicesDialoguesParametres.AfficherPreferences("GEN", "GENAFF");
  Application->ProcessMessages();
  DesinstallerEcransReglages();
  Application->ProcessMessages();
  EXPECT_EQ(classe, "TFicheParametrePreferencesGeneralesAffichage");
}

}  // namespace fichepreferencesaffichagetest
