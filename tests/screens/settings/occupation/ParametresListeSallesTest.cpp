// The rooms list's settings page: the capacity typed (blanks between
// thousands, letters), the denominator buttons and the counting boxes
// stored only on a change, the capacity locked in
// consultation mode, and the shown flag.
#include "screens/settings/occupation/ParametresListeSalles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/Forms.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace parametreslistesallestest {

// The second argument, 7, is the value handed back when the text is not wholly a number: "12a"
// gives 7, not 12, and so does an empty text. Blanks are dropped wherever they stand, so "1 200"
// reads as 1200, and " 0 " gives a real 0 rather than the fallback.
TEST(ParametresListeSalles, CapaciteSaisie) {
  struct Cas {
    std::string texte;
    Integer attendu;
  };
  const std::vector<Cas> cas = {{"1 200", 1200}, {"35", 35}, {"abc", 7}, {"", 7}, {"12a", 7}, {" 0 ", 0}};
  for (const Cas& c : cas) EXPECT_EQ(LireCapaciteSaisie(c.texte, 7), c.attendu) << c.texte;
}

// The preferences and ModeTravail are global, so each test starts from values set here and puts
// back what it found.
class PageSalles : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    avant_ = ParametresUtilisateur()->Valeurs();
    // The modified flag is not part of the values, so it is saved and restored on its own.
    modifie_ = ParametresUtilisateur()->EstModifie();
    modeAvant_ = ModeTravail;
    // The first checks of ChoixEnregistresUneFois rest on these values: mode 1 ticks
    // RadioBtnOccupationTotale and 30 is the text shown.
    ParametresUtilisateur()->ModifierModeCalculOccupation(1);
    ParametresUtilisateur()->ModifierEffectifSalleParDefaut(30);
    ParametresUtilisateur()->ModifierOccupationCompterJoursFeries(false);
    fiche = NewForm<TForm>();
  }
  void TearDown() override {
    // Freeing the form also frees any page it still owns, while the text hook is still in place.
    fiche->Free();
    ModeTravail = modeAvant_;
    ParametresUtilisateur()->Charger(avant_);
    ParametresUtilisateur()->MarquerModifie(modifie_);
  }
  // The form owns the page, so a test need not free it, but may do so earlier.
  TFicheParametresListeSalles* Page() {
    auto* p = new TFicheParametresListeSalles(fiche);
    p->SetParent(fiche);
    return p;
  }
  testsupport::HookGuard hooks_;
  TValeursParametresUtilisateur avant_;
  bool modifie_ = false;
  Byte modeAvant_ = 0;
  TForm* fiche = nullptr;
};

// The page's tree of controls, as built and once in its window.
TEST_F(PageSalles, ItsTreeOfControls) {
  // Page() is not used here because it sets the parent at once, and the tree is also wanted before
  // that.
  auto* p = new TFicheParametresListeSalles(fiche);
  testsupport::EpinglerFormulaire(__FILE__, "controles_parametres_salles.txt", *p, [&] { p->SetParent(fiche); });
}

TEST_F(PageSalles, ChoixEnregistresUneFois) {
  EXPECT_FALSE(ParametresListeSallesAffiches);
  TFicheParametresListeSalles* p = Page();
  EXPECT_TRUE(ParametresListeSallesAffiches);
  EXPECT_TRUE(p->RadioBtnOccupationTotale->Checked());
  EXPECT_EQ(p->PanelSaisieEffectifSalle->Text(), "30");
  p->CapaciteSaisie("1 200");
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().EffectifSalleParDefaut, 1200);
  EXPECT_EQ(p->PanelSaisieEffectifSalle->Text(), "1200");
  // A text that is no number leaves the stored 1200 as it was.
  p->CapaciteSaisie("beaucoup");
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().EffectifSalleParDefaut, 1200);
  // The button already checked: nothing stored, nothing recomputed.
  ParametresUtilisateur()->MarquerModifie(false);
  // The handler is called directly with the flag just cleared, so a store that marks the
  // preferences would show.
  p->RadioBtnOccupationClick(p->RadioBtnOccupationTotale);
  EXPECT_FALSE(ParametresUtilisateur()->EstModifie());
  // Ticking from code also runs the page's handler, so the preference follows without a mouse
  // click.
  p->RadioBtnOccupationPartielle->SetChecked(true);
  EXPECT_NE(ParametresUtilisateur()->Valeurs().ModeCalculOccupation, 1);
  EXPECT_TRUE(ParametresUtilisateur()->EstModifie());
  p->CheckBoxOccupationJoursFeries->SetChecked(true);
  EXPECT_TRUE(ParametresUtilisateur()->Valeurs().OccupationCompterJoursFeries);
  // Freed here rather than in TearDown, because the shown flag must be seen to drop with the page.
  p->Free();
  EXPECT_FALSE(ParametresListeSallesAffiches);
}

TEST_F(PageSalles, ConsultationSansCapacite) {
  // The mode is set before the page is made, as nothing here refreshes the page afterwards.
  ModeTravail = 2;
  TFicheParametresListeSalles* p = Page();
  EXPECT_FALSE(p->PanelSaisieEffectifSalle->Enabled());
  EXPECT_FALSE(p->LabelCapaciteSalle->Enabled());
  EXPECT_TRUE(p->RadioBtnOccupationPartielle->Enabled());
  EXPECT_TRUE(p->CheckBoxOccupationCoursNonPlaces->Enabled());
}

}  // namespace parametreslistesallestest
