// The layout frame on its options: the orientation loaded through the
// buttons' own setter (a portrait orientation runs the portrait handler),
// six working days bringing a saved day list back, a side box that keeps
// each axis labelled, the axes exchanged twice, the day and hour combos
// moving each other, the preview following, and Ecrire.
#include "print/grids/CadreImpGrilleDisposition.h"

#include <gtest/gtest.h>

#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "print/modele/ReglesCadresGrille.h"
#include "print/options/OptionsGrille.h"
#include "print/options/OptionsRapport.h"
#include "EpinglageCadres.h"
#include "support/HookGuard.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"

namespace cadreimpgrilledisposition_test {

// The base's working days put back however a test ends.
struct GardeJours {
  // Refers to the working days shared by the whole base. It must stay the first member, because
  // the two below are initialised through it and keep the values found before the test changes
  // them.
  TJoursOuvres& ouvres = ParametresBase()->JoursOuvres();
  Byte jours = ouvres.Jours();
  bool modifie = ouvres.Modifie();
  // The days go back first and the flag second, so the flag ends at its saved value whatever the
  // first call did to it.
  ~GardeJours() {
    ouvres.ModifierJoursOuvres(jours);
    ouvres.MarquerModifie(modifie);
  }
};

// The frame works directly on the fixture's two option objects, so a test moves a control and then
// reads the options, the preview and the count of handler calls. Labels and slots per day are
// replaced by a fixed day of four slots, from 08h00 to 12h00.
struct CadreDisposition : ::testing::Test {
  testsupport::HookGuard textes{TexteDeCleHook, [](const std::string& cle, Integer) { return cle; }};
  testsupport::HookGuard places{PlacesParJourHook, [] { return Integer(4); }};
  // Copies of the global labels, taken as the fixture is constructed and so before SetUp replaces
  // them; TearDown puts them back for the tests that follow.
  std::vector<TLibelleHeure> debutsAvant = BlocPreferencesBase.LibellesDebut;
  std::vector<TLibelleHeure> finsAvant = BlocPreferencesBase.LibellesFin;
  TForm fiche;
  TOptionsRapport optionsRapport;
  TOptionsImprimableGrille optionsGrille;
  TQSSkinImpressionPrevi* apercu = nullptr;
  TFrameImpGrilleDisposition* cadre = nullptr;
  Integer changements = 0;

  void SetUp() override {
    // Both lists share one index, which is the slot number: slot 1 starts at 09h00 here and ends
    // at 10h00 in the list below. Their length matches the 4 given by the hook.
    BlocPreferencesBase.LibellesDebut = {{"08h00"}, {"09h00"}, {"10h00"}, {"11h00"}};
    BlocPreferencesBase.LibellesFin = {{"09h00"}, {"10h00"}, {"11h00"}, {"12h00"}};
    fiche.SetBounds(0, 0, 640, 480);
    apercu = new TQSSkinImpressionPrevi(&fiche);
    apercu->SetParent(&fiche);
    cadre = new TFrameImpGrilleDisposition(&fiche);
    cadre->SetParent(&fiche);
  }
  void TearDown() override {
    BlocPreferencesBase.LibellesDebut = debutsAvant;
    BlocPreferencesBase.LibellesFin = finsAvant;
  }
  // Called by the tests and not by SetUp, so that each can set its options and working days
  // beforehand.
  void Initialiser() {
    cadre->Initialiser(&optionsRapport, &optionsGrille, apercu, [this](TObject*) { ++changements; });
  }
};

// The frame's controls as built, then once initialised over the working
// days Monday to Friday.
TEST_F(CadreDisposition, Controls) {
  GardeJours garde;
  // Clearing bit 6 takes Saturday out of the default Monday to Saturday. The guard is built first,
  // so it has already kept the days being replaced.
  garde.ouvres.ModifierJoursOuvres(JoursOuvresParDefaut & ~Byte(1 << 6));
  epinglagecadres::EpinglerCadre(__FILE__, "controles_cadre_disposition.txt", *cadre, [this] {
    Initialiser();
  });
}

TEST_F(CadreDisposition, APortraitOrientationRunsThePortraitHandler) {
  // Orientation 0 is portrait and 1 is landscape.
  optionsRapport.Orientation = 0;
  Initialiser();
  EXPECT_TRUE(cadre->RadioButtonPortrait->Checked());
  EXPECT_FALSE(cadre->RadioButtonPaysage->Checked());
  EXPECT_EQ(optionsRapport.Orientation, 0);
  EXPECT_EQ(changements, 2);  // the portrait handler, then the initialisation's own call
  EXPECT_EQ(apercu->Format(), Portrait);
  cadre->RadioButtonPaysage->SetChecked(true);  // as a click does
  EXPECT_EQ(optionsRapport.Orientation, 1);
  EXPECT_EQ(apercu->Format(), Paysage);
  // A click runs the handler once, on top of the two calls made while loading.
  EXPECT_EQ(changements, 3);
}

TEST_F(CadreDisposition, ALandscapeOrientationRunsNoHandler) {
  optionsRapport.Orientation = 1;
  Initialiser();
  EXPECT_TRUE(cadre->RadioButtonPaysage->Checked());
  // Only the initialisation's own call, against two for a portrait orientation.
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(cadre->RadioButtonPortrait->Caption(), "SupConstPortrait1");
  EXPECT_EQ(cadre->CBAGauche->Caption(), "A gauche");
}

TEST_F(CadreDisposition, SixWorkingDaysBringASavedListBack) {
  // Monday to Saturday.
  GardeJours garde;
  garde.ouvres.ModifierJoursOuvres(JoursOuvresParDefaut);
  // Entries are positions in the list of working days, counted from 0. Six working days give
  // positions 0 to 5, so the 6 is dropped on loading.
  optionsGrille.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5, 6};
  optionsGrille.RenduGrille.HeureDebut = 1;
  optionsGrille.RenduGrille.HeureFin = 9;  // beyond the four slots
  Initialiser();
  ASSERT_EQ(cadre->ComboBoxJourDebut->Items()->Count(), 6);
  // Position 0 in the combo is day 1, Monday.
  EXPECT_EQ(cadre->ComboBoxJourDebut->Items()->Strings(0), NomDuJour(1, true, false, false));
  EXPECT_EQ(cadre->ComboBoxJourDebut->ItemIndex(), 0);
  EXPECT_EQ(cadre->ComboBoxJourFin->ItemIndex(), 5);
  EXPECT_EQ(optionsGrille.RenduGrille.JoursUtiles, (std::vector<Cardinal>{0, 1, 2, 3, 4, 5}));
  ASSERT_EQ(cadre->ComboBoxHeureDebut->Items()->Count(), 4);
  EXPECT_EQ(cadre->ComboBoxHeureDebut->Items()->Strings(1), "09h00");
  // The end combo lists the times at which slots finish, so the same position 1 reads 09h00 in one
  // combo and 10h00 in the other.
  EXPECT_EQ(cadre->ComboBoxHeureFin->Items()->Strings(1), "10h00");
  EXPECT_EQ(cadre->ComboBoxHeureDebut->ItemIndex(), 1);
  EXPECT_EQ(cadre->ComboBoxHeureFin->ItemIndex(), 3);
  // The corrected hour is written back to the options: 9 becomes 3, the last of slots 0 to 3.
  EXPECT_EQ(optionsGrille.RenduGrille.HeureFin, 3u);
}

TEST_F(CadreDisposition, TheDayAndHourCombosMoveEachOther) {
  Initialiser();
  cadre->ComboBoxJourFin->SetItemIndex(2);
  cadre->ComboBoxJourFin->OnChange(cadre->ComboBoxJourFin);
  // The saved list is rebuilt as the whole run from start to end, here 0 to 2.
  EXPECT_EQ(optionsGrille.RenduGrille.JoursUtiles, (std::vector<Cardinal>{0, 1, 2}));
  // Start 4 is after end 2, so the end is pulled along to 4 and the list shrinks to that single
  // day.
  cadre->ComboBoxJourDebut->SetItemIndex(4);  // after the end day
  cadre->ComboBoxJourDebut->OnChange(cadre->ComboBoxJourDebut);
  EXPECT_EQ(optionsGrille.RenduGrille.JoursUtiles, (std::vector<Cardinal>{4}));
  EXPECT_EQ(cadre->ComboBoxJourFin->ItemIndex(), 4);
  // The end is put on slot 1 first, so that a start on slot 2 passes it and drags it to 2, the
  // same rule as for the days.
  cadre->ComboBoxHeureFin->SetItemIndex(1);
  cadre->ComboBoxHeureFin->OnChange(cadre->ComboBoxHeureFin);
  cadre->ComboBoxHeureDebut->SetItemIndex(2);
  cadre->ComboBoxHeureDebut->OnChange(cadre->ComboBoxHeureDebut);
  EXPECT_EQ(optionsGrille.RenduGrille.HeureDebut, 2u);
  EXPECT_EQ(optionsGrille.RenduGrille.HeureFin, 2u);
  EXPECT_EQ(cadre->ComboBoxHeureFin->ItemIndex(), 2);

  // Two fresh objects, distinct from those the frame edits, show that Ecrire can copy the settings
  // elsewhere.
  TOptionsRapport r;
  TOptionsImprimableGrille g;
  cadre->Ecrire(r, g);
  EXPECT_EQ(r.Orientation, optionsRapport.Orientation);
  EXPECT_EQ(g.RenduGrille.JoursUtiles, (std::vector<Cardinal>{4}));
  EXPECT_EQ(g.RenduGrille.HeureDebut, 2u);
  EXPECT_EQ(g.RenduGrille.HeureFin, 2u);
}

TEST_F(CadreDisposition, SideBoxesKeepALabelledSideAndFollowTheAxes) {
  // With the hours in rows, the left and right boxes act on PositionsHoraire; the other axis
  // starts labelled before as well and must come through unchanged.
  optionsGrille.RenduGrille.HorairesEnLignes = true;
  optionsGrille.PositionsHoraire = PositionAvant;
  optionsGrille.PositionsTranche = PositionAvant;
  Initialiser();
  EXPECT_TRUE(cadre->CBAGauche->Checked());
  EXPECT_FALSE(cadre->CBADroite->Checked());
  cadre->CBAGauche->SetChecked(false);  // the right box is checked instead
  EXPECT_TRUE(cadre->CBADroite->Checked());
  EXPECT_FALSE(cadre->CBAGauche->Checked());
  EXPECT_EQ(optionsGrille.PositionsHoraire, PositionApres);
  // The preview's legends follow the boxes at once.
  EXPECT_FALSE(apercu->LegendeGauche());
  EXPECT_TRUE(apercu->LegendeDroite());

  const Integer avant = changements;
  // Kept to prove that the exchange really moves the days' label and not only the option.
  const Integer hautJours = cadre->LabelJours->Top();
  cadre->BtnPermuterAxesClick();
  EXPECT_FALSE(optionsGrille.RenduGrille.HorairesEnLignes);
  EXPECT_EQ(apercu->Orientation(), Ordonnee);
  EXPECT_EQ(cadre->LabelJours->Top(), cadre->LabelEnLigne->Top());
  EXPECT_NE(cadre->LabelJours->Top(), hautJours);
  EXPECT_TRUE(cadre->CBADroite->Checked());  // the hours' labels stay on the right
  cadre->BtnPermuterAxesClick();
  EXPECT_TRUE(optionsGrille.RenduGrille.HorairesEnLignes);
  // Two exchanges come back to the starting layout, with each axis keeping its own position: the
  // hours after, the other axis before.
  EXPECT_EQ(optionsGrille.PositionsHoraire, PositionApres);
  EXPECT_EQ(optionsGrille.PositionsTranche, PositionAvant);
  // Each exchange reports one change.
  EXPECT_EQ(changements, avant + 2);
}

}  // namespace cadreimpgrilledisposition_test
