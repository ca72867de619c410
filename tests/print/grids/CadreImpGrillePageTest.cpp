// The page frame on a report with a PDF target on A4: the controls loaded
// from the options (margins validated against the target's minima), a typed
// margin kept within the paper, a text that is no number ignored, the
// header boxes and the footer memo written back at once with the preview
// following, a paper change, the publication mode, and Ecrire.
#include "print/grids/CadreImpGrillePage.h"

#include <gtest/gtest.h>

#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/ImpressionCible.h"
#include "print/framework/ImpressionMecanisme.h"
#include "print/modele/ReglesCadresGrille.h"
#include "EpinglageCadres.h"
#include "support/HookGuard.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSMultiListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"

namespace cadreimpgrillepage_test {

// The frame edits the report's own options and repeats each change in the preview, so a test reads
// both after moving a control. SetUp prepares a report with a PDF target, A4 paper and one margin
// below the target's minimum; each test then calls Initialiser itself. The target is declared
// after the report it points to, so it is destroyed first.
struct CadrePage : ::testing::Test {
  testsupport::HookGuard textes{TexteDeCleHook, [](const std::string& cle, Integer) { return cle; }};
  TForm fiche;
  TRapport rapport;
  TCibleRapportPDF cible{&rapport};
  TQSSkinImpressionPrevi* apercu = nullptr;
  TFrameImpGrillePage* cadre = nullptr;
  Integer changements = 0;

  void SetUp() override {
    fiche.SetBounds(0, 0, 640, 480);
    apercu = new TQSSkinImpressionPrevi(&fiche);
    apercu->SetParent(&fiche);
    cadre = new TFrameImpGrillePage(&fiche);
    cadre->SetParent(&fiche);
    // Connected before any call to Initialiser, so a change reported while loading would be
    // counted.
    cadre->SurChangement = [this](TObject*) { ++changements; };
    rapport.DefinirCible(&cible);
    // The paper is given in tenths of a millimetre, 210 x 297 mm, whereas the margins below are in
    // centimetres.
    rapport.DefinirPapier(2100, 2970);
    // Only the left side is given a minimum here, which is why the tests below try low values on
    // that side.
    cible.Options()->MargesMinimales.SetGauche(0.42L);
    TOptionsRapport& o = *rapport.Options();
    o.Marges.SetGauche(0.1L);  // below the target's minimum
    o.Marges.SetDroite(2);
    o.Marges.SetHaut(1.5L);
    o.Marges.SetBas(1);
    o.ImprimerDate = true;
    o.ImprimerNumPage = false;
    o.ImprimerNomBase = true;
    o.ImprimerEtablissement = false;
    o.LignesPied = {"Lycée du Parc", "seconde ligne"};
  }
  // Detaches the target while both objects still exist, so the report keeps no pointer to it
  // during destruction.
  void TearDown() override { rapport.DefinirCible(nullptr); }
};

// The frame's controls as built, then once initialised.
TEST_F(CadrePage, Controls) {
  epinglagecadres::EpinglerCadre(__FILE__, "controles_cadre_page.txt", *cadre, [this] {
    cadre->Initialiser(&rapport, apercu, false);
  });
}

TEST_F(CadrePage, LoadsTheControlsFromTheOptions) {
  cadre->Initialiser(&rapport, apercu, false);
  const TOptionsRapport& o = *rapport.Options();
  // The correction reaches the options themselves, not only the text shown.
  EXPECT_NEAR(double(o.Marges.Gauche()), 0.42, 1e-9);  // raised to the minimum
  EXPECT_EQ(cadre->EditMargeGauche->Text(), TexteMargeCadre(0.42L));
  EXPECT_EQ(cadre->EditMargeDroite->Text(), TexteMargeCadre(2));
  EXPECT_EQ(cadre->EditMargeHaut->Text(), TexteMargeCadre(1.5L));
  EXPECT_TRUE(cadre->CheckBoxEnteteDate->Checked());
  EXPECT_FALSE(cadre->CheckBoxEntetePage->Checked());
  EXPECT_TRUE(cadre->CheckBoxEnteteBase->Checked());
  EXPECT_FALSE(cadre->CheckBoxEnteteEtab->Checked());
  EXPECT_EQ(cadre->QSMemoPied->Lines()->Count(), 2);
  EXPECT_EQ(cadre->GroupBoxMarges->Caption(), " EcrImpressionEmploiMargesCm ");
  EXPECT_EQ(cadre->LabelMargeDroite->Caption(), "SupConstDroite1 :");
  EXPECT_EQ(cadre->LabelPiedDePage->Caption(),
            "SupConstPied_de_page3 (EcrImpressionEmploiMax 13 EcrImpressionEmploiLignes) :");
  // The preview takes whole millimetres, so 0.42 cm becomes 4.
  EXPECT_EQ(apercu->MargeGauche(), 4);  // 4.2 mm
  EXPECT_EQ(apercu->MargeDroite(), 20);
  // The preview shows the first footer line alone, though the memo holds two.
  EXPECT_EQ(apercu->LibellePiedDePage(), "Lycée du Parc");
  EXPECT_TRUE(apercu->AfficheLaDate());
  EXPECT_FALSE(apercu->AfficheLeNumeroPage());
  EXPECT_EQ(changements, 0);  // loading is no change
}

TEST_F(CadrePage, ATypedMarginIsKeptWithinThePaper) {
  cadre->Initialiser(&rapport, apercu, false);
  // A4 is 21 cm wide; 12 beside a right margin of 2 leaves 7 cm to print on.
  cadre->SaisirMarge(CoteGauche, "13");  // beside 2 cm on A4: 12 kept
  EXPECT_NEAR(double(rapport.Options()->Marges.Gauche()), 12, 1e-9);
  EXPECT_EQ(cadre->EditMargeGauche->Text(), TexteMargeCadre(12));
  EXPECT_EQ(apercu->MargeGauche(), 120);
  EXPECT_EQ(changements, 1);
  cadre->SaisirMarge(CoteGauche, "0");  // the printer's minimum
  EXPECT_NEAR(double(rapport.Options()->Marges.Gauche()), 0.42, 1e-9);
  cadre->SaisirMarge(CoteGauche, "douze");  // ignored
  EXPECT_NEAR(double(rapport.Options()->Marges.Gauche()), 0.42, 1e-9);
  EXPECT_EQ(cadre->EditMargeGauche->Text(), TexteMargeCadre(0.42L));
  // The two accepted entries count, while the ignored text reports nothing.
  EXPECT_EQ(changements, 2);
  // Another paper: every margin max(minimum, 1 cm).
  cadre->MargesDepuisCible();
  // The left margin is max(0.42, 1) = 1. The right one also goes from 2 to 1, so this call
  // replaces the margins already chosen.
  EXPECT_EQ(rapport.Options()->Marges.Gauche(), 1);
  EXPECT_EQ(rapport.Options()->Marges.Droite(), 1);
  EXPECT_EQ(cadre->EditMargeDroite->Text(), TexteMargeCadre(1));
  EXPECT_EQ(apercu->MargeHaut(), 10);
}

TEST_F(CadrePage, HeaderBoxesAndFooterAreWrittenAtOnce) {
  cadre->Initialiser(&rapport, apercu, false);
  cadre->CheckBoxEntetePage->SetChecked(true);  // as a click does
  EXPECT_TRUE(rapport.Options()->ImprimerNumPage);
  EXPECT_TRUE(apercu->AfficheLeNumeroPage());
  cadre->CheckBoxEnteteDate->SetChecked(false);
  EXPECT_FALSE(rapport.Options()->ImprimerDate);
  EXPECT_FALSE(apercu->AfficheLaDate());
  // One change for each box.
  EXPECT_EQ(changements, 2);
  // The text replaces both lines loaded from the options; each line break starts a new entry in
  // LignesPied.
  cadre->QSMemoPied->Lines()->SetText("Première\r\nDeuxième\r\nTroisième");
  cadre->QSMemoPied->OnChange(cadre->QSMemoPied);
  EXPECT_EQ(rapport.Options()->LignesPied, (std::vector<std::string>{"Première", "Deuxième", "Troisième"}));
  EXPECT_EQ(apercu->LibellePiedDePage(), "Première");

  // An object other than the report's options, to show that Ecrire fills in the footer, the header
  // flags and the margins.
  TOptionsRapport ecrites;
  cadre->Ecrire(ecrites);
  EXPECT_EQ(ecrites.LignesPied, rapport.Options()->LignesPied);
  EXPECT_TRUE(ecrites.ImprimerNumPage);
  EXPECT_FALSE(ecrites.ImprimerDate);
  EXPECT_TRUE(ecrites.ImprimerNomBase);
  EXPECT_FALSE(ecrites.ImprimerEtablissement);
  EXPECT_NEAR(double(ecrites.Marges.Gauche()), 0.42, 1e-9);
  EXPECT_EQ(ecrites.Marges.Droite(), 2);
}

TEST_F(CadrePage, PublicationPrintsNoHeaderAndHidesTheMargins) {
  cadre->Initialiser(&rapport, apercu, true);
  const TOptionsRapport& o = *rapport.Options();
  // SetUp had turned the date and the base's name on, so publication clears them in the report's
  // options and does not merely hide their boxes.
  EXPECT_FALSE(o.ImprimerDate || o.ImprimerNumPage || o.ImprimerNomBase || o.ImprimerEtablissement);
  EXPECT_FALSE(cadre->GroupBoxMarges->Visible());
  EXPECT_FALSE(cadre->GroupBoxEntete->Visible());
  // The footer panel moves up into the space left by the two hidden groups.
  EXPECT_EQ(cadre->PanelPiedDePage->Top(), 5);
  EXPECT_FALSE(apercu->AfficheLaDate() || apercu->AfficheLeNumeroPage() || apercu->AfficheNomDeLabase() ||
               apercu->AfficheNomEtablissement());
  // The left margin is 1 and not the 0.42 obtained in the normal mode, as after MargesDepuisCible.
  EXPECT_EQ(o.Marges.Gauche(), 1);  // the margins come from the target
}

TEST_F(CadrePage, WithoutAPageLaidOutTheSavedMarginsStay) {
  // Replaces the A4 set by SetUp with an empty size, so there is no width to hold a margin
  // against.
  rapport.DefinirPapier(0, 0);
  // On A4, beside a right margin of 2, this 16 would be cut back.
  rapport.Options()->Marges.SetGauche(16);
  // The preview may be null; the frame then works on the options alone.
  cadre->Initialiser(&rapport, nullptr, false);
  EXPECT_EQ(rapport.Options()->Marges.Gauche(), 16);
  EXPECT_EQ(rapport.Options()->Marges.Droite(), 2);
}

}  // namespace cadreimpgrillepage_test
