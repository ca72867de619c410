// The travel-delay dialog offscreen over a travel record: a record without
// delay opens on "none" with every list disabled and Validate off; a
// choice by hours, days or weeks gives its code, coming back to the stored
// delay turns Validate off again; the dialog opens right of the clicked
// cell, or left of it near the main window's right edge; a render checked
// by pngcheck.
#include "screens/settings/dialogs/FicheDelaiTrajetSite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "QtTestSupport.h"
#include "data/resources/Sites.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"
#include "screens/settings/EpinglageFiches.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace fichedelaitrajetsitetest {

class DialogueDelai : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Keep(ServicesSites);
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    ServicesSites.NombrePlacesParJour = [] { return Integer(20); };
    ServicesSites.NombrePlacesParHeure = [] { return Integer(4); };
    CreerTableRessources();
    SitesInstance()->CreerTables();
    CreerSitesParDefaut();
    ASSERT_TRUE(SitesInstance()->CreerSite("Nord", clBtnFace));
    std::vector<Integer> trajets;
    ASSERT_EQ(SitesInstance()->ListeTrajets(trajets), 2);
    trajet_ = Cardinal(trajets[0]);
    fiche_ = NewForm<TFicheDelaiTrajetSite>(Application);
    fiche_->AffecterTrajet(trajet_);
  }
  void TearDown() override {
    fiche_->Free();
    LibererSitesInstance();
    LibererTableRessources();
  }
  Cardinal trajet_ = 0;
  TFicheDelaiTrajetSite* fiche_ = nullptr;
  testsupport::HookGuard gardes_;
};

// The dialog's controls as made for a journey, then shown.
TEST_F(DialogueDelai, ItsControls) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_delai_trajet.txt", *fiche_, [this] {
    fiche_->Show();
    Application->ProcessMessages();
  });
}

TEST_F(DialogueDelai, TheChoiceAndItsCode) {
  TFicheDelaiTrajetSite* f = fiche_;
  EXPECT_TRUE(f->RBAucun->Checked());
  EXPECT_FALSE(f->ComboBoxHeure->Enabled());
  EXPECT_FALSE(f->ComboBoxJour->Enabled());
  EXPECT_FALSE(f->ComboBoxSemaine->Enabled());
  EXPECT_FALSE(f->BtnValider->Enabled());
  ASSERT_EQ(f->ComboBoxHeure->Items()->Count(), 20);
  ASSERT_EQ(f->ComboBoxJour->Items()->Count(), 14);
  ASSERT_EQ(f->ComboBoxSemaine->Items()->Count(), 3);
  struct Cas {
    TQSRadioButton* Bouton;
    TQSbsSkinComboBox* Liste;
    Integer Item, Code;
  };
  // Four places an hour: item 0 is 15 minutes, item 5 is 90.
  for (const Cas& c : {Cas{f->RBHeure, f->ComboBoxHeure, 0, 15}, Cas{f->RBHeure, f->ComboBoxHeure, 5, 90},
                       Cas{f->RBJour, f->ComboBoxJour, 2, -3}, Cas{f->RBJour, f->ComboBoxJour, 13, -14},
                       Cas{f->RBJour, f->ComboBoxJour, 0, -1}, Cas{f->RBSemaine, f->ComboBoxSemaine, 1, -2147483646}}) {
    c.Liste->SetItemIndex(c.Item);
    c.Bouton->SetChecked(true);  // its handler: the list's item
    f->ComboBoxChange(c.Liste == f->ComboBoxHeure ? 1 : c.Liste == f->ComboBoxJour ? 2 : 3);
    EXPECT_EQ(f->Code(), c.Code) << c.Item;
    EXPECT_TRUE(c.Liste->Enabled());
    EXPECT_TRUE(f->BtnValider->Enabled());
  }
  // Back to the stored delay: Validate off again.
  f->RBAucun->SetChecked(true);
  EXPECT_EQ(f->Code(), 0);
  EXPECT_FALSE(f->BtnValider->Enabled());
  // A stored delay read back into its choice.
  ASSERT_TRUE(SitesInstance()->ModifierValeurTrajet(trajet_, 90));
  f->AffecterTrajet(trajet_);
  EXPECT_TRUE(f->RBHeure->Checked());
  EXPECT_EQ(f->ComboBoxHeure->ItemIndex(), 5);
  EXPECT_FALSE(f->BtnValider->Enabled());
}

TEST(PositionDelaiTrajet, RightOfTheCellOrLeftOfIt) {
  const TRect principale{0, 0, 1000, 700};
  struct Cas {
    TRect Cellule;
    TPoint Attendu;
  };
  for (const Cas& c : {Cas{{300, 200, 415, 219}, {415, 188}},
                       Cas{{800, 200, 915, 219}, {800 - 270, 188}},   // past the right edge: on the left
                       Cas{{800, 690, 915, 709}, {800 - 270, 233}},   // past the bottom: a third down
                       Cas{{-300, -50, -200, -31}, {50, 0}}}) {       // outside on the left
    const TPoint p = PositionDelaiTrajet(c.Cellule, 270, 190, principale);
    EXPECT_EQ(p.X, c.Attendu.X) << c.Cellule.Left;
    EXPECT_EQ(p.Y, c.Attendu.Y) << c.Cellule.Top;
  }
}

TEST_F(DialogueDelai, Render) {
  fiche_->ComboBoxJour->SetItemIndex(2);
  fiche_->RBJour->SetChecked(true);
  fiche_->Show();
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fiche_->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "FicheDelaiTrajetSite");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "FicheDelaiTrajetSite.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

}  // namespace fichedelaitrajetsitetest
