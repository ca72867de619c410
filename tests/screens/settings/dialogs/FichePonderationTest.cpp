// The weighting entry dialog offscreen: the texts of a value (fraction,
// decimal, approximation mark, the integer preview), a fraction typed
// numerator, keypad "/", denominator, a zero denominator refused, a
// decimal entry, a value above 10 refused (one that would wrap in 32 bits
// too), and a render checked by pngcheck.
#include "screens/settings/dialogs/FichePonderation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "screens/settings/EpinglageFiches.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/settings/Ponderations.h"

namespace ficheponderationtest {

class FichePonderationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    gardes_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer,
                                                   Integer, Integer, bool) -> Integer {
      messages_.push_back(texte);
      return 0;
    });
    fiche_ = NewForm<TFichePonderation>(Application);
  }
  void TearDown() override { fiche_->Free(); }

  testsupport::HookGuard gardes_;
  std::vector<std::string> messages_;
  TFichePonderation* fiche_ = nullptr;
};

// The dialog's controls as made and shown (each panel's own under it).
TEST_F(FichePonderationTest, ItsControls) {
  TFichePonderation* f = fiche_;
  testsupport::EpinglerFiche(
      __FILE__, "controles_ponderation.txt", *f,
      [f] {
        return testsupport::TSousArbres{{"PanelFractionSaisie", f->PanelFractionSaisie},
                                        {"PanelValeurDecimale", f->PanelValeurDecimale},
                                        {"PanelApercu", f->PanelApercu},
                                        {"PanelFractionSimplifiee", f->PanelFractionSimplifiee},
                                        {"PanelValeurEntiere", f->PanelValeurEntiere}};
      },
      [f] {
        f->Show();
        Application->ProcessMessages();
      });
}

// The texts of a value: the fields take its reduced fraction, the decimal
// its three decimals and the mark when rounded, the integer preview shown
// for a whole value.
TEST_F(FichePonderationTest, TextsOfAValue) {
  struct Cas {
    Int64 valeur;
    std::string numerateur, denominateur, decimale, marque;
    bool entier;
  };
  const std::string marque = MarqueValeurApprochee;
  for (const Cas& c : {Cas{54000, "3", "2", "1,500", "", false}, Cas{12000, "1", "3", "0,333", marque, false},
                       Cas{36000, "1", "1", "1,000", "", true}}) {
    SCOPED_TRACE(c.valeur);
    fiche_->DefinirValeur(c.valeur);
    EXPECT_EQ(fiche_->PanelNumerateurSaisi->Caption(), c.numerateur);
    EXPECT_EQ(fiche_->PanelDenominateurSaisi->Caption(), c.denominateur);
    EXPECT_EQ(fiche_->PanelValeurDecimaleSaisie->Caption(), c.decimale);
    EXPECT_EQ(fiche_->LabelDrapeauValeurApprochee->Caption(), c.marque);
    EXPECT_EQ(fiche_->PanelValeurEntiere->Visible(), c.entier);
    EXPECT_EQ(fiche_->PanelApercu->Visible(), c.entier);
  }
}

// 150, keypad "/", 100: the entry passes to the denominator and the value
// is 3/2, the preview showing the reduced fraction; a zero denominator is
// refused with its message, the entry staying there.
TEST_F(FichePonderationTest, FractionTypedAcrossBothFields) {
  fiche_->DefinirValeur(36000);
  EXPECT_EQ(fiche_->SaisirNumerateur("   150", 2), TFichePonderation::SuiteDenominateur);
  EXPECT_EQ(fiche_->SaisirDenominateur("0", 1), TFichePonderation::SuiteDenominateur);
  EXPECT_EQ(messages_, (std::vector<std::string>{"EcrSaisiePonderationDivisionParZero"}));
  EXPECT_EQ(fiche_->PanelDenominateurSaisi->Caption(), "1");
  EXPECT_EQ(fiche_->SaisirDenominateur("100", 1), TFichePonderation::SuiteValider);
  EXPECT_EQ(fiche_->Valeur(), 54000);
  EXPECT_EQ(fiche_->PanelNumerateurSaisi->Caption(), "150");
  EXPECT_EQ(fiche_->LabelNumerateurSimplifie->Caption(), "3");
  EXPECT_TRUE(fiche_->PanelApercu->Visible());
  fiche_->BtnValiderClick();
  EXPECT_EQ(fiche_->ModalResult(), mrOk);
  EXPECT_EQ(messages_.size(), 1u);
}

// A decimal entry gives the reduced fraction in the fields.
TEST_F(FichePonderationTest, DecimalEntry) {
  fiche_->SaisirDecimale("1.25");
  EXPECT_EQ(fiche_->Valeur(), 45000);
  EXPECT_EQ(fiche_->PanelNumerateurSaisi->Caption(), "5");
  EXPECT_EQ(fiche_->PanelDenominateurSaisi->Caption(), "4");
  fiche_->SaisirDecimale("abc");
  EXPECT_EQ(fiche_->Valeur(), 45000);
}

// Above 10 the value is refused on validation, and one that would wrap to
// a small value in 32 bits (119305 x 36000) as well.
TEST_F(FichePonderationTest, ValuesAboveTenRefused) {
  for (const char* numerateur : {"11", "119305"}) {
    SCOPED_TRACE(numerateur);
    messages_.clear();
    fiche_->SetModalResult(mrNone);
    fiche_->DefinirValeur(36000);
    fiche_->SaisirNumerateur(numerateur, 1);
    EXPECT_FALSE(PonderationAcceptable(fiche_->Valeur()));
    fiche_->BtnValiderClick();
    EXPECT_EQ(fiche_->ModalResult(), mrNone);
    EXPECT_EQ(messages_, (std::vector<std::string>{"EcrSaisiePonderationValeurTropGrande"}));
  }
}

TEST_F(FichePonderationTest, Render) {
  fiche_->DefinirValeur(36000);
  fiche_->SaisirNumerateur("150", 2);
  fiche_->SaisirDenominateur("100", 1);
  fiche_->Show();
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fiche_->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "FichePonderation");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "FichePonderation.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

}  // namespace ficheponderationtest
