// The output frame over a report's target slots: the target buttons of the
// slots that exist, the saved choice, each target's panel loaded from its
// options and written back at once (copies and collation, the e-mail's
// contents, the PDF files, the picture format and its custom size bounded
// and shown in either unit), the orientation a custom size forces.
#include "print/grids/CadreImpGrilleCible.h"

#include <gtest/gtest.h>

#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/ImpressionCible.h"
#include "print/framework/RapportZV.h"
#include "print/grids/CibleMailEmploi.h"
#include "print/options/ProprietesImpression.h"
#include "print/options/UnitesImpression.h"
#include "EpinglageCadres.h"
#include "support/HookGuard.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace cadreimpgrillecible_test {

// The frame edits the options held by the targets themselves, so a test changes a control and
// reads the result straight from the target. Cibles fills the slots, then Initialiser chooses the
// current target, hands the slots to the frame and refreshes it. The two counters record the
// frame's calls for a change of target and of format.
struct CadreCible : ::testing::Test {
  testsupport::HookGuard textes{TexteDeCleHook, [](const std::string& cle, Integer) { return cle; }};
  // Fixes the resolution at 96 dpi for the test, so the millimetre figures do not depend on the
  // screen: 300 px is 300 x 25.4 / 96 = 79.4, shown as 79.
  TPorteeConvertisseurUnitesImp portee{TConvertisseurUnitesImp({96, 96}, {96, 96})};
  TForm fiche;
  // Declared before the slots: members are destroyed in reverse order, so the targets go before
  // the report they point to.
  TRapport rapport;
  TListeCibleRapportZV cibles;
  TFrameImpGrilleCible* cadre = nullptr;
  Integer changementsCible = 0, changementsFormat = 0;

  void SetUp() override {
    fiche.SetBounds(0, 0, 640, 480);
    cadre = new TFrameImpGrilleCible(&fiche);
    cadre->SetParent(&fiche);
  }
  // Without the e-mail target its slot stays empty, which is how a test has the frame hide that
  // button. The list takes ownership of each target.
  void Cibles(bool avecMail) {
    cibles.DefinirCible(std::make_unique<TCibleRapportImprimanteZV>(&rapport), CibleImprimante);
    if (avecMail) cibles.DefinirCible(std::make_unique<TCibleMailImprimanteZVEmploi>(&rapport), CibleMailImprimante);
    cibles.DefinirCible(std::make_unique<TCibleRapportPDFZV>(&rapport), CiblePDF);
  }
  void Initialiser(Integer cible) {
    // Set before the call because the frame opens on the target it finds here.
    cadre->CibleCourante = cible;
    // Together with the refresh below, this runs each handler once, which the PDF test checks.
    cadre->Initialiser(&cibles, nullptr, [this](TObject*) { ++changementsCible; },
                       [this](TObject*) { ++changementsFormat; });
    cadre->Actualiser();
  }
};

// The frame's controls as built, then once initialised.
TEST_F(CadreCible, Controls) {
  epinglagecadres::EpinglerCadre(__FILE__, "controles_cadre_cible.txt", *cadre, [this] {
    Cibles(true);
    Initialiser(CibleImprimante);
  });
}

// Each other target's panels once initialised on it: the format's panel
// beside the e-mail's and the PDF files' boxes, the size alone for a
// published picture.
struct CasCible {
  Integer Cible;
  const char* Fichier;
};

struct CadreSelonCible : CadreCible, ::testing::WithParamInterface<CasCible> {};

TEST_P(CadreSelonCible, Controls) {
  // The publication target stands alone in its list; the other cases get the printer, e-mail and
  // PDF slots together.
  if (GetParam().Cible == CiblePublication)
    cibles.DefinirCible(std::make_unique<TCibleRapportEcran>(&rapport), CiblePublication);
  else
    Cibles(true);
  Initialiser(GetParam().Cible);
  // Only the initialised state is compared here, as the test above already covers the frame as
  // built.
  testsupport::ComparerAuxAttendus(__FILE__, GetParam().Fichier, epinglagecadres::ArbreCadre(*cadre));
}

INSTANTIATE_TEST_SUITE_P(Cibles, CadreSelonCible,
                         ::testing::Values(CasCible{CibleMailImprimante, "controles_cadre_cible_email.txt"},
                                           CasCible{CiblePDF, "controles_cadre_cible_pdf.txt"},
                                           CasCible{CiblePublication, "controles_cadre_cible_publication.txt"}));

TEST_F(CadreCible, WithoutEmailThePdfButtonTakesItsPlace) {
  Cibles(false);
  Initialiser(CiblePDF);
  EXPECT_TRUE(cadre->RBCibleImprimante->Visible());
  EXPECT_FALSE(cadre->RBCibleEmail->Visible());
  EXPECT_TRUE(cadre->RBCiblePDF->Visible());
  // The PDF button moves to the hidden e-mail button's left edge, so no gap remains between the
  // buttons.
  EXPECT_EQ(cadre->RBCiblePDF->Left(), cadre->RBCibleEmail->Left());
  EXPECT_TRUE(cadre->RBCiblePDF->Checked());
  EXPECT_EQ(cadre->RBCiblePDF->Caption(), "VclQrImprimanteSortiePdf");
}

TEST_F(CadreCible, TheSavedChoice) {
  TProprietes arbre;
  cadre->CibleCourante = 0;
  cadre->LireProprietes(arbre);  // absent: 0 becomes the printer
  EXPECT_EQ(cadre->CibleCourante, CibleImprimante);
  // The same key serves for reading and writing; changing it on one side would lose the saved
  // choice.
  props_imp::Ecrire(arbre, "CibleCourante", Integer(CiblePDF));
  cadre->LireProprietes(arbre);
  EXPECT_EQ(cadre->CibleCourante, CiblePDF);
  cadre->CibleCourante = CibleMailImprimante;
  // A fresh tree, so the value read back can only come from EcrireProprietes.
  TProprietes ecrit;
  cadre->EcrireProprietes(ecrit);
  EXPECT_EQ(ecrit.LireEntier("CibleCourante", 0), CibleMailImprimante);
}

TEST_F(CadreCible, ThePdfPanelAndThePictureSize) {
  Cibles(true);
  // A reference into the target's own options: every later check on pdf sees what the frame wrote,
  // without any saving step.
  TOptionsCiblePDF& pdf = *dynamic_cast<TCibleRapportPDFZV*>(cibles.Cible(CiblePDF))->OptionsPDF();
  pdf.UnDocumentParRessource = true;
  pdf.OuvertureDossier = false;
  pdf.Rendu.Format = RenduA4;
  pdf.Rendu.Unite = UniteRenduPx;
  pdf.Rendu.Largeur = 200;  // below the bounds: 300 when loaded
  pdf.Rendu.Hauteur = 1000;
  Initialiser(CiblePDF);
  EXPECT_TRUE(cadre->PanelPDF->Visible());
  EXPECT_FALSE(cadre->PanelImprimante->Visible());
  EXPECT_TRUE(cadre->PanelFormat->Visible());
  EXPECT_TRUE(cadre->CBUnDocParRessource->Checked());
  EXPECT_FALSE(cadre->CBOuvertureDossier->Checked());
  EXPECT_TRUE(cadre->RB_A4->Checked());
  // The bound is applied to the option itself and not only to the text shown.
  EXPECT_EQ(pdf.Rendu.Largeur, 300);
  EXPECT_EQ(cadre->EditTailleImageX->Text(), "300");
  // Entry 1 of the unit combo is pixels and entry 0 millimetres.
  EXPECT_EQ(cadre->ComboTailleImageX->ItemIndex(), 1);
  EXPECT_FALSE(cadre->EditTailleImageX->Enabled());  // only with the custom size
  EXPECT_EQ(changementsCible, 1);
  EXPECT_EQ(changementsFormat, 1);

  cadre->CBOuvertureDossier->SetChecked(true);
  EXPECT_TRUE(pdf.OuvertureDossier);
  // The folder box and this button together raise each counter by only one.
  cadre->RB_Personnalise->SetChecked(true);
  EXPECT_EQ(pdf.Rendu.Format, RenduPersonnalise);
  EXPECT_TRUE(cadre->EditTailleImageX->Enabled());
  EXPECT_EQ(changementsCible, 2);
  EXPECT_EQ(changementsFormat, 2);
  // Starts at the opposite of the expected answer, so a call that left it untouched would fail the
  // check.
  bool portrait = false;
  // The return value says whether an orientation is forced, and the argument receives it: a width
  // below the height gives portrait.
  EXPECT_TRUE(cadre->OrientationImposee(portrait));
  EXPECT_TRUE(portrait);  // 300 x 1000

  // The first argument chooses the side, true for the width and false for the height. 2000 is
  // above the upper bound and comes down to 1600, which also turns the page to landscape.
  cadre->SaisirTailleImage(true, "2000");
  EXPECT_EQ(pdf.Rendu.Largeur, 1600);
  EXPECT_EQ(cadre->EditTailleImageX->Text(), "1600");
  EXPECT_TRUE(cadre->OrientationImposee(portrait));
  EXPECT_FALSE(portrait);  // 1600 x 1000
  cadre->SaisirTailleImage(false, "douze");  // ignored
  EXPECT_EQ(pdf.Rendu.Hauteur, 1000);
  // In millimetres (96 dpi): 1600 px are 423 mm.
  cadre->ComboTailleImageY->SetItemIndex(0);
  // The unit is shared by both sides: changing it on the height's combo also moves the width's
  // combo and rewrites its text, 1600 x 25.4 / 96 = 423.3.
  cadre->ComboTailleImageY->OnChange(cadre->ComboTailleImageY);
  EXPECT_EQ(pdf.Rendu.Unite, UniteRenduMm);
  EXPECT_EQ(cadre->ComboTailleImageX->ItemIndex(), 0);
  EXPECT_EQ(cadre->EditTailleImageX->Text(), "423");
  // The typed value is converted before it is bounded: 50 x 96 / 25.4 is about 189 px, raised to
  // 300 px, then shown again as 79 mm. The option stays in pixels whatever the unit.
  cadre->SaisirTailleImage(false, "50");  // 50 mm is below 300 px: the bound
  EXPECT_EQ(pdf.Rendu.Hauteur, 300);
  EXPECT_EQ(cadre->EditTailleImageY->Text(), "79");

  cadre->AvecUnDocumentParRessource = false;
  // The flag above takes effect at the refresh, which hides the box and moves the folder box up
  // into its place.
  cadre->Actualiser();
  EXPECT_FALSE(cadre->CBUnDocParRessource->Visible());
  EXPECT_EQ(cadre->CBOuvertureDossier->Top(), 8);
}

TEST_F(CadreCible, AnEmailAlwaysCarriesSomething) {
  Cibles(true);
  TOptionsCibleEmail& mail = dynamic_cast<TCibleMailImprimanteZVEmploi*>(cibles.Cible(CibleMailImprimante))->OptionsCibleEmail;
  // The options are set before Initialiser because the frame loads its boxes from them.
  mail.DocumentImprimable = true;
  mail.ApercuDansEditeur = false;
  mail.TypeDocument = DocumentPdf;
  Initialiser(CibleMailImprimante);
  EXPECT_TRUE(cadre->PanelEmail->Visible());
  EXPECT_TRUE(cadre->RB_PDF->Checked());
  // Fitting the picture only matters when the e-mail shows one, so the box follows
  // ApercuDansEditeur.
  EXPECT_FALSE(cadre->CBAjusterImage->Enabled());
  cadre->CBAvecVersionImp->SetChecked(false);  // the picture box is checked instead
  EXPECT_FALSE(mail.DocumentImprimable);
  EXPECT_TRUE(mail.ApercuDansEditeur);
  EXPECT_TRUE(cadre->CBAvecImageEmail->Checked());
  // With no printable version attached there is no document type to choose, so both format buttons
  // are disabled.
  EXPECT_FALSE(cadre->RB_HTML->Enabled());
  EXPECT_FALSE(cadre->RB_PDF->Enabled());
  EXPECT_TRUE(cadre->CBAjusterImage->Enabled());
  // The printable version comes back first, since the HTML button below belongs to it.
  cadre->CBAvecVersionImp->SetChecked(true);
  cadre->RB_HTML->SetChecked(true);
  // The HTML button stores the Mhtml document type.
  EXPECT_EQ(mail.TypeDocument, DocumentMhtml);
  cadre->CBAjusterImage->SetChecked(false);
  EXPECT_FALSE(mail.AjusterDansEditeur);
}

TEST_F(CadreCible, ThePrintersCopiesAndTheChoiceOfTarget) {
  Cibles(true);
  Initialiser(CibleImprimante);
  EXPECT_TRUE(cadre->PanelImprimante->Visible());
  TOptionsCibleImprimante& imp = *dynamic_cast<TCibleRapportImprimanteZV*>(cibles.Cible(CibleImprimante))->OptionsImprimante();
  cadre->EditNbCopies->SetText("3");
  EXPECT_EQ(imp.Copies, 3);
  // The e-mail target prints with the printer's options.
  auto* mail = dynamic_cast<TCibleMailImprimanteZVEmploi*>(cibles.Cible(CibleMailImprimante));
  // The value typed for the printer is seen through the e-mail target too, so there is no second
  // copy count to keep in step.
  EXPECT_EQ(mail->OptionsImprimante()->Copies, 3);
  cadre->EditNbCopies->SetText("trois");  // ignored
  EXPECT_EQ(imp.Copies, 3);
  // Asks for the opposite of the present value, so the box really changes whatever the default is.
  cadre->CheckBoxCopiesTriees->SetChecked(!imp.CopiesTriees);
  const bool triees = imp.CopiesTriees;
  EXPECT_EQ(cadre->CheckBoxCopiesTriees->Checked(), triees);
  EXPECT_EQ(mail->OptionsImprimante()->CopiesTriees, triees);
  // Written behind the frame's back; the edit shows the new number only once
  // ActualiserNombreCopies has reloaded it.
  imp.Copies = 5;  // a preview changed them
  cadre->ActualiserNombreCopies();
  EXPECT_EQ(cadre->EditNbCopies->Text(), "5");

  // The count is taken relative to this point because the initialisation has already added to it.
  const Integer avant = changementsCible;
  cadre->RBCiblePDF->SetChecked(true);  // as a click does
  EXPECT_EQ(cadre->CibleCourante, CiblePDF);
  EXPECT_TRUE(cadre->PanelPDF->Visible());
  EXPECT_FALSE(cadre->PanelImprimante->Visible());
  EXPECT_EQ(changementsCible, avant + 1);
  EXPECT_EQ(cadre->CibleActive(), cibles.Cible(CiblePDF));
  bool portrait = false;
  // A fixed format such as A4 forces no orientation, unlike the custom size.
  EXPECT_FALSE(cadre->OrientationImposee(portrait));  // A4
}

}  // namespace cadreimpgrillecible_test
