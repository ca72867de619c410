/*
 * Builds and drives the panel where the user picks the axes, heading sides, paper orientation and
 * day and hour ranges of a printed grid. The state lives in two options objects held by pointer: a
 * handler writes the user's choice there through a rule function or directly, then shows the
 * result again from those options. Actualiser is the common refresh for the axis labels, the side
 * boxes and the preview, while RemplirPlages rebuilds the range lists and AfficherPlages selects
 * their items. Initialiser has to run before the handlers have any effect, since they return while
 * the options pointers are null.
 */
#include "print/grids/CadreImpGrilleDisposition.h"

#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/ImpressionUtil.h"
#include "print/modele/ReglesCadresGrille.h"
#include "print/options/OptionsGrille.h"
#include "print/options/OptionsRapport.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"

namespace {

// The program's own captions of the layout frame.
const char* const TexteHeures = "Heures";
// The default text of the days' label, which DefinirLibelleJours can replace. These captions are
// set as they stand, whereas those of the orientation and the ranges go through TraduireCle.
const char* const TexteJours = "Jours";
const char* const TexteEnColonne = "en colonne";
const char* const TexteEnLigne = "en ligne";
const char* const TexteAGauche = "A gauche";
const char* const TexteADroite = "A droite";
const char* const TexteEnHaut = "En haut";
const char* const TexteEnBas = "En bas";

// The axes (which of days and hours runs across, the swap, the sides of
// the headings), the orientation, the range of days and hours; each
// control belongs to its parent.
const TDescriptionControle kControlesDisposition[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 420, .H = 150},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, PanelDefinitionAxes)), .L = 420, .H = 58,
     .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, LabelEnColonne)),
     .Parent = "PanelDefinitionAxes", .X = 5, .Y = 8, .L = 75, .H = 16, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, LabelEnLigne)),
     .Parent = "PanelDefinitionAxes", .X = 5, .Y = 34, .L = 75, .H = 16, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, LabelJours)),
     .Parent = "PanelDefinitionAxes", .X = 85, .Y = 8, .L = 70, .H = 16, .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, LabelHeures)),
     .Parent = "PanelDefinitionAxes", .X = 85, .Y = 34, .L = 70, .H = 16, .Option = 1},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, BtnPermuterAxes)),
     .Parent = "PanelDefinitionAxes", .X = 160, .Y = 14, .L = 22, .H = 30},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, CBEnHaut)), .Parent = "PanelDefinitionAxes",
     .X = 195, .Y = 8, .L = 75, .H = 17},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, CBEnBas)), .Parent = "PanelDefinitionAxes",
     .X = 280, .Y = 8, .L = 75, .H = 17},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, CBAGauche)), .Parent = "PanelDefinitionAxes",
     .X = 195, .Y = 34, .L = 75, .H = 17},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, CBADroite)), .Parent = "PanelDefinitionAxes",
     .X = 280, .Y = 34, .L = 75, .H = 17},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, PanelOrientation)), .Y = 60, .L = 420,
     .H = 26, .Option = 3},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, RadioButtonPortrait)),
     .Parent = "PanelOrientation", .X = 5, .Y = 4, .L = 100, .H = 17},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, RadioButtonPaysage)),
     .Parent = "PanelOrientation", .X = 120, .Y = 4, .L = 100, .H = 17},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, PanelDefinitionPlage)), .Y = 88, .L = 420,
     .H = 58, .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, LabelPlageDu)),
     .Parent = "PanelDefinitionPlage", .X = 5, .Y = 6, .L = 30, .H = 16, .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, ComboBoxJourDebut)),
     .Parent = "PanelDefinitionPlage", .X = 40, .Y = 4, .L = 130, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, LabelPlageAu)),
     .Parent = "PanelDefinitionPlage", .X = 180, .Y = 6, .L = 30, .H = 16, .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, ComboBoxJourFin)),
     .Parent = "PanelDefinitionPlage", .X = 215, .Y = 4, .L = 130, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, LabelPlageDe)),
     .Parent = "PanelDefinitionPlage", .X = 5, .Y = 32, .L = 30, .H = 16, .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, ComboBoxHeureDebut)),
     .Parent = "PanelDefinitionPlage", .X = 40, .Y = 30, .L = 130, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, LabelPLageA)),
     .Parent = "PanelDefinitionPlage", .X = 180, .Y = 32, .L = 30, .H = 16, .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFrameImpGrilleDisposition, ComboBoxHeureFin)),
     .Parent = "PanelDefinitionPlage", .X = 215, .Y = 30, .L = 130, .H = 20},
};

}  // namespace

// Creates the controls from the table, then attaches the handlers. No options are known yet, so
// nothing is loaded here.
TFrameImpGrilleDisposition::TFrameImpGrilleDisposition(TComponent* owner) : TQSSkinFrame(owner) {
  TControlesNommes controles{this, TControlesNommes::TPropriete::Parent};
  // Has to come first: it fills the member pointers that the lines below dereference. The builder
  // is a local object and can go away afterwards, because the controls belong to their parents. In
  // the table a parent is given as a string, so renaming a panel means changing its children's
  // entries too.
  controles.Construire(kControlesDisposition);
  BtnPermuterAxes->OnClick = [this](TObject*) { BtnPermuterAxesClick(); };
  CBAGauche->OnClick = [this](TObject*) { CBAGaucheClick(); };
  CBADroite->OnClick = [this](TObject*) { CBADroiteClick(); };
  CBEnHaut->OnClick = [this](TObject*) { CBEnHautClick(); };
  CBEnBas->OnClick = [this](TObject*) { CBEnBasClick(); };

  // Checked at design time: loading a portrait orientation then runs the
  // portrait button's handler.
  RadioButtonPaysage->SetCheckedSansNotification(true);
  // Attached after the landscape button has been checked, so that the starting state reaches no
  // handler while the options are still null.
  RadioButtonPortrait->OnClick = [this](TObject*) { RadioButtonPortraitClick(); };
  RadioButtonPaysage->OnClick = [this](TObject*) { RadioButtonPaysageClick(); };

  ComboBoxJourDebut->OnChange = [this](TObject*) { ComboBoxJourDebutChange(); };
  ComboBoxJourFin->OnChange = [this](TObject*) { ComboBoxJourFinChange(); };
  ComboBoxHeureDebut->OnChange = [this](TObject*) { ComboBoxHeureDebutChange(); };
  ComboBoxHeureFin->OnChange = [this](TObject*) { ComboBoxHeureFinChange(); };
}

// Keeps the pointers without taking ownership, so both options objects and the preview must
// outlive their use by the frame. With either options object missing, the captions are still set
// but no value is loaded and SurChangement is not called.
void TFrameImpGrilleDisposition::Initialiser(TOptionsRapport* optionsRapport, TOptionsImprimableGrille* optionsGrille,
                                             TQSSkinImpressionPrevi* apercu, TNotifyEvent surChangement) {
  OptionsRapport = optionsRapport;
  OptionsGrille = optionsGrille;
  Apercu = apercu;
  SurChangement = std::move(surChangement);
  LabelHeures->SetCaption(TexteHeures);
  LabelJours->SetCaption(TexteJours);
  LabelEnColonne->SetCaption(TexteEnColonne);
  LabelEnLigne->SetCaption(TexteEnLigne);
  CBAGauche->SetCaption(TexteAGauche);
  CBADroite->SetCaption(TexteADroite);
  CBEnHaut->SetCaption(TexteEnHaut);
  CBEnBas->SetCaption(TexteEnBas);
  RadioButtonPortrait->SetCaption(TraduireCle("SupConstPortrait1"));
  RadioButtonPaysage->SetCaption(TraduireCle("SupConstPaysage1"));
  LabelPlageDu->SetCaption(TraduireCle("SupConstDu1"));
  LabelPlageAu->SetCaption(TraduireCle("SupConstAu"));
  LabelPlageDe->SetCaption(TraduireCle("SupConstDe1"));
  LabelPLageA->SetCaption(TraduireCle("SupConstà1"));
  BtnPermuterAxes->ChargerImage("FlechePermutationVerticale");
  BtnPermuterAxes->SetHint(TraduireCle("SupFrameImpressionGrilleDispositionPermuterAxes"));
  BtnPermuterAxes->SetShowHint(true);
  if (!OptionsRapport || !OptionsGrille) return;
  // Through the buttons' own setter (see above).
  RadioButtonPaysage->SetChecked(OptionsRapport->Orientation == 1);
  // When this runs the portrait handler, SurChangement and Actualiser are called before
  // RemplirPlages has filled the range lists. A callback must therefore not count on those lists
  // at that moment.
  RadioButtonPortrait->SetChecked(OptionsRapport->Orientation == 0);
  RemplirPlages();
  // Called whatever the orientation, so a first load in portrait reaches the callback twice: once
  // through the button's handler and once here. The callback has to bear being repeated.
  // Actualiser comes after it, to show the options as the callback leaves them.
  if (SurChangement) SurChangement(this);
  Actualiser();
}

// Use this after the options were changed from outside. Unlike Initialiser it does not call
// SurChangement, so a screen that depends on the orientation has to update itself.
void TFrameImpGrilleDisposition::Lire() {
  if (!OptionsRapport || !OptionsGrille) return;
  CocherBoutonRadioSansEvenement(RadioButtonPaysage, OptionsRapport->Orientation == 1);
  CocherBoutonRadioSansEvenement(RadioButtonPortrait, OptionsRapport->Orientation == 0);
  RemplirPlages();
  Actualiser();
}

// Mixes two sources: orientation and ranges come from the controls, axes and heading positions
// from the frame's own options. The frame's own options are not modified.
void TFrameImpGrilleDisposition::Ecrire(TOptionsRapport& optionsRapport,
                                        TOptionsImprimableGrille& optionsGrille) const {
  // Not a copy of the stored orientation: whenever the portrait button is unchecked, the result is
  // 1, landscape.
  optionsRapport.Orientation = RadioButtonPortrait->Checked() ? 0 : 1;
  // The axes have no control that holds their state, as the swap button acts directly on the
  // options, so they are copied from there. Without options these fields of the destination keep
  // their values.
  if (OptionsGrille) {
    optionsGrille.RenduGrille.HorairesEnLignes = OptionsGrille->RenduGrille.HorairesEnLignes;
    optionsGrille.PositionsHoraire = OptionsGrille->PositionsHoraire;
    optionsGrille.PositionsTranche = OptionsGrille->PositionsTranche;
  }
  // An index of -1 means no selection. The two days are written together, so one missing choice
  // leaves the destination's whole day range as it was.
  if (ComboBoxJourDebut->ItemIndex() >= 0 && ComboBoxJourFin->ItemIndex() >= 0)
    DefinirJoursUtiles(optionsGrille, ComboBoxJourDebut->ItemIndex(), ComboBoxJourFin->ItemIndex());
  // The test has to precede the cast: -1 turned into an unsigned Cardinal would become a huge slot
  // number. Each hour bound is handled separately, unlike the days.
  if (ComboBoxHeureDebut->ItemIndex() >= 0) optionsGrille.RenduGrille.HeureDebut = Cardinal(ComboBoxHeureDebut->ItemIndex());
  if (ComboBoxHeureFin->ItemIndex() >= 0) optionsGrille.RenduGrille.HeureFin = Cardinal(ComboBoxHeureFin->ItemIndex());
}

// Call it after Initialiser, which puts the default caption back.
void TFrameImpGrilleDisposition::DefinirLibelleJours(const std::string& texte) { LabelJours->SetCaption(texte); }

// Rebuilds the four lists, brings the stored ranges within them and selects the matching items.
// OptionsGrille must not be null; both callers check it first.
void TFrameImpGrilleDisposition::RemplirPlages() {
  for (TQSbsSkinComboBox* c : {ComboBoxJourDebut, ComboBoxJourFin, ComboBoxHeureDebut, ComboBoxHeureFin}) c->Vider();
  // With no base parameters available, the default working days fill the lists.
  const Byte jours = ParametresBase() ? ParametresBase()->JoursOuvres().Jours() : JoursOuvresParDefaut;
  // An item's index is the day's rank in this list, not its number in the week: three working days
  // give indexes 0 to 2, whichever days they are. The stored range uses the same ranks.
  for (Integer j : JoursOuvresCadre(jours)) {
    const std::string nom = NomDuJour(j, true, false, false);
    ComboBoxJourDebut->Items()->Add(nom);
    ComboBoxJourFin->Items()->Add(nom);
  }
  const auto& debuts = BlocPreferencesBase.LibellesDebut;
  const auto& fins = BlocPreferencesBase.LibellesFin;
  // One item is added per slot even when its label is missing, so that the index stays equal to
  // the slot number. With 10 slots and 8 labels, items 8 and 9 are blank but can still be chosen.
  for (Integer i = 0; i < PlacesParJour(); ++i) {
    ComboBoxHeureDebut->Items()->Add(std::size_t(i) < debuts.size() ? debuts[std::size_t(i)].Texte : "");
    ComboBoxHeureFin->Items()->Add(std::size_t(i) < fins.size() ? fins[std::size_t(i)].Texte : "");
  }
  // Must follow the filling, since the limits are the item counts: 5 days allow ranks 0 to 4. It
  // corrects the options themselves, so merely loading the frame can change a range saved for a
  // larger base.
  BornerPlagesCadre(*OptionsGrille, ComboBoxJourDebut->Items()->Count(), ComboBoxHeureDebut->Items()->Count());
  AfficherPlages();
}

// Converts nothing: day ranks and slot numbers serve directly as item indexes. The lists must
// already be filled and the range brought within them.
void TFrameImpGrilleDisposition::AfficherPlages() {
  ComboBoxJourDebut->SetItemIndex(PremierJourUtile(*OptionsGrille));
  ComboBoxJourFin->SetItemIndex(DernierJourUtile(*OptionsGrille));
  ComboBoxHeureDebut->SetItemIndex(Integer(OptionsGrille->RenduGrille.HeureDebut));
  ComboBoxHeureFin->SetItemIndex(Integer(OptionsGrille->RenduGrille.HeureFin));
}

// Brings labels, boxes and preview in line with the options, leaving the range lists alone. It
// checks both pointers itself, so handlers that tested just one can call it.
void TFrameImpGrilleDisposition::Actualiser() {
  if (!OptionsRapport || !OptionsGrille) return;
  const bool horairesEnLignes = OptionsGrille->RenduGrille.HorairesEnLignes;
  // The two captions trade rows instead of texts. In the initial layout, hours in lines put the
  // days at top 8, beside "en colonne", and the hours at top 34, beside "en ligne"; otherwise the
  // reverse.
  LabelJours->SetTop(horairesEnLignes ? LabelEnColonne->Top() : LabelEnLigne->Top());
  LabelHeures->SetTop(horairesEnLignes ? LabelEnLigne->Top() : LabelEnColonne->Top());
  // Ticked without events, as the click handler would write the options and call this refresh
  // again.
  CocherSansEvenement(CBAGauche, CoteLegendeCoche(*OptionsGrille, LegendeAGauche));
  CocherSansEvenement(CBADroite, CoteLegendeCoche(*OptionsGrille, LegendeADroite));
  CocherSansEvenement(CBEnHaut, CoteLegendeCoche(*OptionsGrille, LegendeEnHaut));
  CocherSansEvenement(CBEnBas, CoteLegendeCoche(*OptionsGrille, LegendeEnBas));
  if (!Apercu) return;
  // The preview's format is the paper orientation, while its SetOrientation on the next line
  // receives the axis choice. An orientation other than 0 is shown as landscape.
  Apercu->SetFormat(OptionsRapport->Orientation == 0 ? Portrait : Paysage);
  Apercu->SetOrientation(horairesEnLignes ? Abscisse : Ordonnee);
  // Read back from the boxes, which therefore have to be updated before this point.
  Apercu->SetLegendeGauche(EstCoche(CBAGauche));
  Apercu->SetLegendeDroite(EstCoche(CBADroite));
  Apercu->SetLegendeHaut(EstCoche(CBEnHaut));
  Apercu->SetLegendeBas(EstCoche(CBEnBas));
  Apercu->Invalidate();
}

void TFrameImpGrilleDisposition::BtnPermuterAxesClick() {
  if (!OptionsGrille) return;
  PermuterAxesCadre(*OptionsGrille);
  // Runs before the refresh, so that changes the callback makes to the options are displayed too.
  if (SurChangement) SurChangement(this);
  Actualiser();
}

// Shared by the four side boxes. It does not call SurChangement, which is kept for the axes and
// the orientation.
void TFrameImpGrilleDisposition::CoteClick(Integer cote) {
  if (!OptionsGrille) return;
  // The order must match the values of TCoteLegendeCadre, because cote is used both as the index
  // here and as the side given to the rule.
  TQSSkinCheckBox* cases[] = {CBAGauche, CBADroite, CBEnHaut, CBEnBas};
  const auto c = TCoteLegendeCadre(cote);
  // The rule sets the partner's bit when both would be clear; its box
  // shows it at the refresh.
  CocherCoteLegende(*OptionsGrille, c, EstCoche(cases[cote]));
  Actualiser();
}

void TFrameImpGrilleDisposition::CBAGaucheClick() { CoteClick(LegendeAGauche); }
void TFrameImpGrilleDisposition::CBADroiteClick() { CoteClick(LegendeADroite); }
void TFrameImpGrilleDisposition::CBEnHautClick() { CoteClick(LegendeEnHaut); }
void TFrameImpGrilleDisposition::CBEnBasClick() { CoteClick(LegendeEnBas); }

void TFrameImpGrilleDisposition::RadioButtonPaysageClick() {
  if (!OptionsRapport) return;
  OptionsRapport->Orientation = 1;
  if (SurChangement) SurChangement(this);
  Actualiser();
}

// Also reached from Initialiser through the button's setter, not just from a user's click.
void TFrameImpGrilleDisposition::RadioButtonPortraitClick() {
  if (!OptionsRapport) return;
  OptionsRapport->Orientation = 0;
  if (SurChangement) SurChangement(this);
  Actualiser();
}

void TFrameImpGrilleDisposition::ComboBoxJourDebutChange() {
  if (!OptionsGrille || ComboBoxJourDebut->ItemIndex() < 0) return;
  ChoisirJourDebutCadre(*OptionsGrille, ComboBoxJourDebut->ItemIndex());
  // The rule receives the whole range, so the other end is selected again from the options in case
  // it moved. ComboBoxJourFinChange does the same in the other direction.
  ComboBoxJourFin->SetItemIndex(DernierJourUtile(*OptionsGrille));
  Actualiser();
}

void TFrameImpGrilleDisposition::ComboBoxJourFinChange() {
  if (!OptionsGrille || ComboBoxJourFin->ItemIndex() < 0) return;
  ChoisirJourFinCadre(*OptionsGrille, ComboBoxJourFin->ItemIndex());
  ComboBoxJourDebut->SetItemIndex(PremierJourUtile(*OptionsGrille));
  Actualiser();
}

// Works like the day handlers but without Actualiser, which displays nothing of the hour range.
void TFrameImpGrilleDisposition::ComboBoxHeureDebutChange() {
  if (!OptionsGrille || ComboBoxHeureDebut->ItemIndex() < 0) return;
  ChoisirHeureDebutCadre(*OptionsGrille, ComboBoxHeureDebut->ItemIndex());
  ComboBoxHeureFin->SetItemIndex(Integer(OptionsGrille->RenduGrille.HeureFin));
}

void TFrameImpGrilleDisposition::ComboBoxHeureFinChange() {
  if (!OptionsGrille || ComboBoxHeureFin->ItemIndex() < 0) return;
  ChoisirHeureFinCadre(*OptionsGrille, ComboBoxHeureFin->ItemIndex());
  // Both hour lists are indexed by slot, so the stored number needs no conversion: item 4 shows
  // debuts[4] in one list and fins[4] in the other.
  ComboBoxHeureDebut->SetItemIndex(Integer(OptionsGrille->RenduGrille.HeureDebut));
}
