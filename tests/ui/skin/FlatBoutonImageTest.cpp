#include "ui/skin/FlatBoutonImage.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"

namespace {

const TColor kCouleurs[5] = {clRed, clGray, clBlue, clGreen, clYellow};

// A 100 x 20 strip: five frames of one colour each.
std::unique_ptr<TBitmap> Bande() {
  auto b = qttest::WhiteBitmap(100, 20);
  for (Integer k = 0; k < 5; ++k) {
    b->Canvas()->Brush()->SetColor(kCouleurs[k]);
    b->Canvas()->FillRect({k * 20, 0, k * 20 + 20, 20});
  }
  return b;
}

TQSFlatBoutonImage* Bouton(TWinControl* parent) {
  auto* b = new TQSFlatBoutonImage(parent);
  b->SetParent(parent);
  auto bande = Bande();
  b->AffecterImage(bande.get());
  return b;
}

TColor Montre(TQSFlatBoutonImage* b) { return b->Tampon()->Canvas()->Pixel(10, 10); }

LPARAM Lp(Integer x, Integer y) { return MakeLParam(x, y); }

}  // namespace

TEST(FlatBoutonImage, OneFrameOfFiveShowsTheState) {
  TForm fiche;
  auto* b = Bouton(&fiche);
  EXPECT_EQ(b->Width(), 20);
  EXPECT_EQ(b->Height(), 20);
  EXPECT_EQ(Montre(b), clRed);
  b->SetEnabled(false);
  EXPECT_EQ(b->ImageCourante(), TQSFlatBoutonImage::ImageInactive);
  EXPECT_EQ(Montre(b), clGray);
  b->SetEnabled(true);
  b->Perform(CM_MOUSEENTER);
  EXPECT_EQ(Montre(b), clYellow);
  // Pressed shows frame 2 even with the mouse over it.
  b->Perform(WM_LBUTTONDOWN, MK_LBUTTON, Lp(5, 5));
  EXPECT_EQ(Montre(b), clBlue);
  // Released outside: no click, back to the normal frame.
  int clics = 0;
  b->OnClick = [&](TObject*) { ++clics; };
  b->Perform(CM_MOUSELEAVE);
  b->Perform(WM_LBUTTONUP, 0, Lp(50, 50));
  EXPECT_EQ(clics, 0);
  EXPECT_EQ(Montre(b), clRed);
  b->Perform(WM_LBUTTONDOWN, MK_LBUTTON, Lp(5, 5));
  b->Perform(WM_LBUTTONUP, 0, Lp(5, 5));
  EXPECT_EQ(clics, 1);
  // No picture: nothing to show.
  b->AffecterImage(nullptr);
  EXPECT_EQ(b->Images(), nullptr);
}

TEST(FlatBoutonImage, ButtonsOfAGroupReleaseEachOther) {
  TForm fiche;
  auto* panneau = new TPanel(&fiche);
  panneau->SetParent(&fiche);
  auto* a = Bouton(panneau);
  auto* b = Bouton(panneau);
  auto* seul = Bouton(panneau);
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  auto clic = [](TQSFlatBoutonImage* x) {
    x->Perform(WM_LBUTTONDOWN, MK_LBUTTON, Lp(5, 5));
    x->Perform(WM_LBUTTONUP, 0, Lp(5, 5));
  };
  clic(a);
  EXPECT_TRUE(a->EstEnfonce());
  EXPECT_EQ(Montre(a), clGreen);
  clic(b);
  EXPECT_TRUE(b->EstEnfonce());
  EXPECT_FALSE(a->EstEnfonce());
  EXPECT_EQ(Montre(a), clRed);
  clic(b);
  EXPECT_TRUE(b->EstEnfonce());  // stays down
  b->SetAllowAllUp(true);        // passed on to the group
  EXPECT_TRUE(a->AllowAllUp());
  clic(b);
  EXPECT_FALSE(b->EstEnfonce());
  // Without a group a button never stays down.
  seul->SetEnfonce(true);
  EXPECT_FALSE(seul->EstEnfonce());
  clic(seul);
  EXPECT_FALSE(seul->EstEnfonce());
}

TEST(FlatBoutonImage, TheShippedStripsMakeEighteenPixelButtons) {
  std::string dossier = QUILLON_DOSSIER_IMAGES;
  setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
  TForm fiche;
  auto* b = new TQSFlatBoutonImage(&fiche);
  b->SetParent(&fiche);
  // The title band's buttons and the tabs' display buttons, these asked
  // for in capitals too.
  for (const char* nom :
       {"CroixPourFermetureFenetre", "OutilsPourBandeauTitre", "MonsieurFiche", "AfficherCoursSelection",
        "AfficherCoursTous", "AffichageListe", "AffichageEmploiDuTemps", "AffichageContrainteRessource",
        "AffichageContrainteMatiere", "AffichagePlanningHebdomadaire", "AFFICHAGEPLANNING", "AffichageStatistiques",
        "AffichageListeDesCoursDeRessource", "AffichageSemainePresence", "AffichageDecompteHoraire", "AffichageFiche",
        "AffichageLienEntreParties", "AffichageParties", "AFFICHAGEPARTIES", "AffichageTableau", "AffichageListeKMWA",
        "AffichageRealiseParSemaine", "AffichageTempsNonUtilise", "AffichageRechercheSalle", "AFFICHAGECURSUS",
        "AFFICHAGEMODULE", "AFFICHAGEELEVE", "AFFICHAGEEQUIPEPEDAGOGIQUE", "AFFICHAGEGROUPE"}) {
    b->ChargerImage(nom);
    EXPECT_EQ(b->Width(), 18) << nom;
    EXPECT_EQ(b->Height(), 18) << nom;
    EXPECT_GT(qttest::CountColor(*b->Tampon(), clWhite), 20) << nom;  // the white glyph
    EXPECT_EQ(b->Tampon()->Canvas()->Pixel(0, 0), clFuchsia) << nom;  // transparent around it
  }
  // A picture that is not shipped leaves the button without one: sized by
  // its owner, it paints nothing (no dark square in its place).
  b->ChargerImage("PasUneImageDuProgramme");
  EXPECT_EQ(b->Images(), nullptr);
  b->SetBounds(0, 0, 18, 18);
  b->Repaint();
  EXPECT_EQ(b->Tampon(), nullptr);
  unsetenv("QUILLON_SHARE_DIR");
}
