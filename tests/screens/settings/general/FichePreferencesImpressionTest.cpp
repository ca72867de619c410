// The printing page of the preferences offscreen: the establishment name
// typed (trimmed; the establishment's own name stores an empty one), the
// page-count alert and its limit written to the shared print options, the
// limit kept while the alert is off, and the page on its tab.
#include "screens/settings/general/FichePreferencesImpression.h"

#include <gtest/gtest.h>

#include <string>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Spin.h"
#include "print/options/OptionsImpressionCommun.h"
#include "screens/settings/InstallationReglages.h"
#include "screens/settings/window/FichePreference.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/common/HotesParametres.h"

namespace fichepreferencesimpressiontest {

// Gives the page its own print options and a known establishment name. The user preferences are
// shared by the whole program, so their values and modified flag are saved and put back around
// each test.
class PageImpression : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // Returns the address of the fixture's own options, so what the page writes can be read
    // directly in options_.
    hooks_.Replace(OptionsImpressionCommunesHook, [this] { return &options_; });
    hooks_.Keep(ParametresEtablissement);
    // Saved before the printing name is emptied below, otherwise the emptied name would be the one
    // put back.
    avant_ = ParametresUtilisateur()->Valeurs();
    modifie_ = ParametresUtilisateur()->EstModifie();
    ParametresEtablissement.NomEtablissement = "Lycée Voltaire";
    ParametresUtilisateur()->ModifierNomEtablissementImpression("");
    fiche = NewForm<TForm>();
  }
  void TearDown() override {
    // The form goes first, with the pages it owns, so that nothing a page does while closing comes
    // after the preferences are restored. The modified flag is set last, after the values.
    fiche->Free();
    ParametresUtilisateur()->Charger(avant_);
    ParametresUtilisateur()->MarquerModifie(modifie_);
  }
  // Builds a page owned by the form and placed in it. The tests don't free it, and a second call
  // adds another page beside the first.
  TFicheParametrePreferencesGeneralesImpression* Page() {
    auto* p = new TFicheParametrePreferencesGeneralesImpression(fiche);
    p->SetParent(fiche);
    return p;
  }
  testsupport::HookGuard hooks_;
  TOptionsImpressionCommun options_;
  TValeursParametresUtilisateur avant_;
  bool modifie_ = false;
  TForm* fiche = nullptr;
};

// The page's tree of controls, as built and once in its window.
TEST_F(PageImpression, ItsTreeOfControls) {
  auto* p = new TFicheParametrePreferencesGeneralesImpression(fiche);
  testsupport::EpinglerFormulaire(__FILE__, "controles_preferences_impression.txt", *p, [&] { p->SetParent(fiche); });
}

TEST_F(PageImpression, TheEstablishmentName) {
  auto* p = Page();
  // The stored name is empty, so the page shows the establishment's own name.
  EXPECT_EQ(p->EditNomEtablissement->Text(), "Lycée Voltaire");
  struct Cas {
    std::string saisi, stocke, montre;
  };
  // The text is trimmed before it is compared: " Lycée Voltaire " is the establishment's name and
  // stores an empty one, as does a text made of spaces only.
  const std::vector<Cas> cas = {
      {"  Cité scolaire  ", "Cité scolaire", "Cité scolaire"},
      {"Lycée Voltaire", "", "Lycée Voltaire"},
      {" Lycée Voltaire ", "", "Lycée Voltaire"},
      {"   ", "", "Lycée Voltaire"},
  };
  // The cases run on one page and in order: the second must clear the name stored by the first,
  // not just leave an empty one alone.
  for (const Cas& c : cas) {
    p->NomSaisi(c.saisi);
    EXPECT_EQ(ParametresUtilisateur()->Valeurs().NomEtablissementImpression, c.stocke) << c.saisi;
    EXPECT_EQ(p->EditNomEtablissement->Text(), c.montre) << c.saisi;
  }
}

TEST_F(PageImpression, ThePageCountAlert) {
  // Set before the page is built, because the page takes its first state from these options.
  options_.AlerteDeclencher = false;
  options_.AlerteLimite = 40;
  auto* p = Page();
  EXPECT_FALSE(p->CheckBoxAlerte->Checked());
  EXPECT_FALSE(p->EditLimite->Enabled());
  EXPECT_EQ(p->EditLimite->Value(), 40);
  // Ticking the box is enough here: the option and the limit field follow without a direct call to
  // the handler.
  p->CheckBoxAlerte->SetChecked(true);
  EXPECT_TRUE(options_.AlerteDeclencher);
  EXPECT_TRUE(p->EditLimite->Enabled());
  p->EditLimite->SetValue(120);
  // The change handler is called directly after the value is set, and the limit goes from 40 to
  // 120.
  p->EditLimiteChange();
  EXPECT_EQ(options_.AlerteLimite, 120);
  p->CheckBoxAlerte->SetChecked(false);
  EXPECT_FALSE(options_.AlerteDeclencher);
  EXPECT_FALSE(p->EditLimite->Enabled());
  EXPECT_EQ(options_.AlerteLimite, 120);
  // A second page reads the limit back from the shared options, which shows that 120 was kept
  // there and not only in the first page's field.
  auto* q = Page();
  EXPECT_EQ(q->EditLimite->Value(), 120);
  EXPECT_FALSE(q->CheckBoxAlerte->Checked());
}

// Without print definitions the alert cannot be set.
TEST_F(PageImpression, WithoutPrintOptionsTheAlertIsOff) {
  // Replaced again before the page is built, so the page finds null instead of the fixture's
  // options.
  hooks_.Replace(OptionsImpressionCommunesHook, [] { return static_cast<TOptionsImpressionCommun*>(nullptr); });
  auto* p = Page();
  EXPECT_FALSE(p->GroupBoxAlerteImpression->Enabled());
  // Nothing is compared after this call: it checks that the click handler copes with null options
  // and does not use the pointer.
  p->CheckBoxAlerteClick();
}

TEST(PageImpressionFenetre, ThePageOpensOnItsTab) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  hooks.Keep(ServicesDialoguesParametres);
  hooks.Keep(DrapeauxSaisie);
  InstallerEcransReglages();
  std::string classe;
  // Queued before the window is opened, because AfficherPreferences returns only once the window
  // is closed. The call runs while the window is up, finds it among the screen's forms and notes
  // the class of its page.
  Application->QueueCall([&] {
    for (Integer n = 0; n < Screen->FormCount(); ++n)
      if (auto* f = dynamic_cast<TFichePreference*>(Screen->Forms(n))) {
        // A dash means the window opened without a page, while an empty string means that no such
        // window was found.
        classe = f->Fiche() ? f->Fiche()->ClassType()->Name : std::string("-");
        // Ends the window's modal loop, without which the test would stay blocked in
        // AfficherPreferences.
        f->SetModalResult(mrCancel);
      }
  });
  ServicesDialoguesParametres.AfficherPreferences("GEN", "GENIMP");
  // Lets pending messages run before the screens are uninstalled, and again afterwards, so that
  // none is left for the next test.
  Application->ProcessMessages();
  DesinstallerEcransReglages();
  Application->ProcessMessages();
  EXPECT_EQ(classe, "TFicheParametrePreferencesGeneralesImpression");
}

}  // namespace fichepreferencesimpressiontest
