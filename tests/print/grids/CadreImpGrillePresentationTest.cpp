// The presentation frame on a timetable printable: fonts and sizes loaded
// and written back with their pairs (a least size above the wished one
// raises it; the page footer's one size lowers its least size when small),
// the printable's fonts aligned, the hours' and lines' options, the
// colouring loaded through the buttons' own setters and ending as loaded,
// a colouring by site shown as by subject without sites, and the preview.
#include "print/grids/CadreImpGrillePresentation.h"

#include <gtest/gtest.h>

#include "data/resources/Sites.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "print/framework/ImpressionMecanisme.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/modele/RessourcesGrilles.h"
#include "EpinglageCadres.h"
#include "support/HookGuard.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"
#include "viewmodel/common/HotesParametres.h"

namespace cadreimpgrillepresentation_test {

// Shared fixture: a report with its timetable printable, and a form holding the preview and the
// frame. SetUp stops short of Initialiser, because that call loads the controls from the options.
// Each test therefore writes the options it needs through O() first, then initialises, drives the
// controls and reads the options or the preview back.
struct CadrePresentation : ::testing::Test {
  testsupport::HookGuard hooks;
  TForm fiche;
  TRapport rapport;
  // Members are constructed in declaration order, so rapport has to stay above this line: its
  // address goes to the constructor.
  TImprimableEmploi* emploi = new TImprimableEmploi(&rapport, std::make_unique<TRessourcesGrilles>(0));
  TQSSkinImpressionPrevi* apercu = nullptr;
  TFrameImpGrillePresentation* cadre = nullptr;
  Integer changements = 0;

  void SetUp() override {
    // Text lookups give back their own key, so no test depends on translated wording.
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    fiche.SetBounds(0, 0, 640, 480);
    apercu = new TQSSkinImpressionPrevi(&fiche);
    apercu->SetParent(&fiche);
    cadre = new TFrameImpGrillePresentation(&fiche);
    cadre->SetParent(&fiche);
    // Set before any Initialiser, so a notification raised while loading would be counted too.
    cadre->SurChangement = [this](TObject*) { ++changements; };
  }
  TOptionsImprimableGrilleZV& O() { return emploi->OptionsGrilleZV(); }
  // Plays a user's choice: the index is set, then the change handler is called by hand. Indexes
  // start at 0 while the sizes start at 1, so index 8 means size 9.
  void Choisir(TQSbsSkinComboBox* c, Integer index) {
    c->SetItemIndex(index);
    c->OnChange(c);
  }
};

// The frame's controls as built, then once initialised.
TEST_F(CadrePresentation, Controls) {
  // Initialiser is handed over as a callback rather than called beforehand; otherwise the as-built
  // state would already hold loaded values.
  epinglagecadres::EpinglerCadre(__FILE__, "controles_cadre_presentation.txt", *cadre, [this] {
    cadre->Initialiser(&rapport, apercu);
  });
}

TEST_F(CadrePresentation, FontsAndTheirSizePairs) {
  // The order is name, wished size, least size: 8 is read back from the wished list and 5 from the
  // least one, at index 4.
  O().Police = {"Times New Roman", 8, 5};
  rapport.Options()->PolicePied = {"Arial", 7, 5};
  cadre->Initialiser(&rapport, apercu);
  EXPECT_EQ(cadre->ComboBoxNomPolice->Items()->Count(), 3);
  EXPECT_EQ(cadre->ComboBoxNomPolice->GetText(), "Times New Roman");
  EXPECT_EQ(cadre->ComboBoxTaillePolice->GetText(), " 8");
  EXPECT_EQ(cadre->ComboBoxTailleMinPolice->ItemIndex(), 4);
  EXPECT_EQ(O().RenduTitre.Police.Nom, "Times New Roman");  // aligned
  // Loading fills the lists without reporting a change.
  EXPECT_EQ(changements, 0);

  Choisir(cadre->ComboBoxTailleMinPolice, 8);  // least 9 over wished 8
  EXPECT_EQ(O().Police.TailleMin, 9);
  EXPECT_EQ(O().Police.TailleSouhaitee, 9);
  EXPECT_EQ(cadre->ComboBoxTaillePolice->ItemIndex(), 8);
  EXPECT_EQ(O().PoliceGrille.TailleSouhaitee, 8);  // the grid font follows
  Choisir(cadre->ComboBoxTaillePolicePiedDePage, 2);  // 3 with a least size of 5: kept
  EXPECT_EQ(rapport.Options()->PolicePied.TailleSouhaitee, 3);
  EXPECT_EQ(rapport.Options()->PolicePied.TailleMin, 5);
  Choisir(cadre->ComboBoxTaillePolicePiedDePage, 1);  // 2: the least size falls
  EXPECT_EQ(rapport.Options()->PolicePied.TailleMin, 2);
  // One list drives both title sizes: index 3 gives 4 for the wished and the least size alike.
  Choisir(cadre->ComboBoxTaillePoliceTitreDeGrille, 3);
  EXPECT_EQ(O().RenduTitre.Police.TailleSouhaitee, 4);
  EXPECT_EQ(O().RenduTitre.Police.TailleMin, 4);
  // Looked up by text, so the order of the names in the list doesn't matter.
  Choisir(cadre->ComboBoxNomPolice, cadre->ComboBoxNomPolice->IndexTexte("Arial"));
  EXPECT_EQ(O().Police.Nom, "Arial");
  EXPECT_EQ(O().PoliceCommentaire.Nom, "Arial");
  // One notification for each of the five choices; the first also moved the wished size, yet
  // counts once.
  EXPECT_EQ(changements, 5);
}

TEST_F(CadrePresentation, HoursAndLines) {
  O().HorairesAffiches = HorairesDansCours;
  O().RenduGrille.QuadrillerFond = true;
  O().RenduGrille.DemiPension = false;
  cadre->Initialiser(&rapport, apercu);
  EXPECT_TRUE(cadre->RadioButtonHorairesCours->Checked());
  // Ticking the button during loading must leave the option as it was.
  EXPECT_EQ(O().HorairesAffiches, HorairesDansCours);
  EXPECT_EQ(apercu->HorairesAffiches(), PreviHorairesDansCours);
  EXPECT_TRUE(cadre->CheckBoxLignesGrille->Checked());
  EXPECT_FALSE(cadre->CheckBoxLignesDemiPension->Checked());
  EXPECT_TRUE(apercu->AfficheQuadrillage());
  // Unlike the lists, ticking is enough here: no handler is called by hand.
  cadre->RadioButtonHorairesGrille->SetChecked(true);
  EXPECT_EQ(O().HorairesAffiches, HorairesSurGrille);
  cadre->CheckBoxCadreJours->SetChecked(true);
  EXPECT_TRUE(O().RenduGrille.EncadrerTranches);
  EXPECT_TRUE(apercu->AfficheContourJours());
  cadre->CheckBoxLignesGrille->SetChecked(false);
  EXPECT_FALSE(O().RenduGrille.QuadrillerFond);

  std::string onglet;
  // Stands in for the parameters dialog and notes which group and tab were asked for.
  hooks.Replace(ServicesDialoguesParametres.AfficherParametres,
                [&](const std::string& g, const std::string& o, Integer) { onglet = g + "/" + o; });
  cadre->BtnModifierHoraireClick();
  EXPECT_EQ(onglet, "GEN/HORAIRES");
}

TEST_F(CadrePresentation, TheColouringEndsAsLoaded) {
  // Codes 6 and 7 are expected to fall back only without sites; a null instance counts as none.
  ASSERT_FALSE(SitesInstance() && SitesInstance()->AvecSites());  // no sites in these tests
  // The code loaded, the code expected afterwards, and the main and secondary buttons that must
  // end ticked. Member pointers let one table serve a new frame per case; a null secondary means
  // the choice has no sub-choice.
  struct Cas {
    Byte charge, garde;
    TQSSkinRadioButton* TFrameImpGrillePresentation::*principal;
    TQSSkinRadioButton* TFrameImpGrillePresentation::*secondaire;
  };
  using F = TFrameImpGrillePresentation;
  const Cas cas[] = {
      {0, 0, &F::RadioButtonCouleurAucune, nullptr},
      {1, 1, &F::RadioButtonFondCouleur, &F::RadioButtonFondCouleurMatiere},
      {2, 2, &F::RadioButtonTexteCouleur, &F::RadioButtonTexteCouleurMatiere},
      {3, 3, &F::RadioButtonFondCouleur, &F::RadioButtonFondCouleurUni},
      {4, 4, &F::RadioButtonFondCouleur, &F::RadioButtonFondCouleurTypologie},
      {5, 5, &F::RadioButtonTexteCouleur, &F::RadioButtonTexteCouleurTypologie},
      {6, 1, &F::RadioButtonFondCouleur, &F::RadioButtonFondCouleurMatiere},   // by site: by subject
      {7, 2, &F::RadioButtonTexteCouleur, &F::RadioButtonTexteCouleurMatiere},
  };
  // A new report, printable and frame per case, so no button state carries over; only the form and
  // the preview are shared.
  for (const Cas& c : cas) {
    TRapport r;
    auto* e = new TImprimableEmploi(&r, std::make_unique<TRessourcesGrilles>(0));
    e->OptionsGrilleZV().CouleurCours = c.charge;
    auto* f = new TFrameImpGrillePresentation(&fiche);
    f->Initialiser(&r, apercu);
    // The cast prints the code as a number instead of a character.
    EXPECT_EQ(e->OptionsGrilleZV().CouleurCours, c.garde) << int(c.charge);
    EXPECT_TRUE((f->*c.principal)->Checked()) << int(c.charge);
    if (c.secondaire) {
      EXPECT_TRUE((f->*c.secondaire)->Checked()) << int(c.charge);
      EXPECT_TRUE((f->*c.secondaire)->Enabled()) << int(c.charge);
    }
    // The background sub-choices are open only under a background colouring: loading 6 ends at 1
    // and enables them, loading 7 ends at 2 and doesn't.
    EXPECT_EQ(f->RadioButtonFondCouleurMatiere->Enabled(), c.garde == 1 || c.garde == 3 || c.garde == 4)
        << int(c.charge);
    EXPECT_FALSE(f->RadioButtonFondCouleurSite->Visible());
    // Deleted before the end of the pass, while the report it was initialised with still exists.
    delete f;
  }
}

TEST_F(CadrePresentation, ColourChoicesWriteTheOptionAndThePreview) {
  O().CouleurCours = 0;
  cadre->Initialiser(&rapport, apercu);
  EXPECT_EQ(apercu->CouleurCoursTemoin(), PreviCouleurSans);
  // With no colouring, the sub-choices are greyed.
  EXPECT_FALSE(cadre->RadioButtonFondCouleurUni->Enabled());
  cadre->RadioButtonFondCouleur->SetChecked(true);  // its sub-choice as left: one colour
  EXPECT_EQ(O().CouleurCours, 3);
  EXPECT_EQ(apercu->CouleurCoursTemoin(), PreviCouleurFondUni);
  EXPECT_EQ(cadre->PanelCouleurFondUni->BevelOuter(), bvRaised);
  cadre->RadioButtonFondCouleurTypologie->SetChecked(true);
  EXPECT_EQ(O().CouleurCours, 4);
  // The preview shows code 4 with the same sample as colouring by subject, so only the option
  // tells the two apart.
  EXPECT_EQ(apercu->CouleurCoursTemoin(), PreviCouleurFondMatiere);
  EXPECT_EQ(cadre->PanelCouleurFondUni->BevelOuter(), bvNone);
  // Changing the main choice takes the text group's own sub-choice, by subject, hence 2; the
  // earlier background code 4 isn't carried over to its text counterpart 5.
  cadre->RadioButtonTexteCouleur->SetChecked(true);
  EXPECT_EQ(O().CouleurCours, 2);
  EXPECT_FALSE(cadre->RadioButtonFondCouleurTypologie->Enabled());
  EXPECT_TRUE(cadre->RadioButtonTexteCouleurTypologie->Enabled());
  cadre->RadioButtonTexteCouleurTypologie->SetChecked(true);
  EXPECT_EQ(O().CouleurCours, 5);
  EXPECT_EQ(apercu->CouleurCoursTemoin(), PreviCouleurTexteMatiere);
  cadre->RadioButtonCouleurAucune->SetChecked(true);
  EXPECT_EQ(O().CouleurCours, 0);
  EXPECT_FALSE(cadre->RadioButtonTexteCouleurTypologie->Enabled());
  // The colour dialog opens only for one chosen colour.
  cadre->PanelCouleurFondUniClick();
  // The code is 0 here, so the click must change nothing.
  EXPECT_EQ(O().CouleurCours, 0);
}

}  // namespace cadreimpgrillepresentation_test
