// The layout frame of the grid print screens: which axis carries the days
// and which the hours, on which sides their labels are printed, the paper
// orientation, and the range of days (working days of the base, by rank)
// and of hour slots (the base's hour labels) to print. Each change is
// written into the options at once and the layout preview follows;
// SurChangement runs after the orientation or the axes change. The screens
// may move PanelDefinitionAxes, PanelOrientation and PanelDefinitionPlage
// into their own groups before initialising the frame. The rules are in
// ReglesCadresGrille.h. Qt-free.
//
//   auto* disposition = new TFrameImpGrilleDisposition(fiche);
//   disposition->Initialiser(rapport.Options(), &optionsGrille, apercu,
//                            [this](TObject*) { OrientationChangee(); });
#pragma once

#include <string>

#include "platform/Classes.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TLabel;
class TPanel;
class TQSFlatBoutonImage;
class TQSSkinCheckBox;
class TQSSkinImpressionPrevi;
class TQSSkinRadioButton;
class TQSbsSkinComboBox;
class TOptionsImprimableGrille;
class TOptionsRapport;

class TFrameImpGrilleDisposition : public TQSSkinFrame {
  Q_CLASS(TFrameImpGrilleDisposition, TQSSkinFrame)
 public:
  explicit TFrameImpGrilleDisposition(TComponent* owner = nullptr);

  // Edits these options from now on (only the report's orientation) and
  // loads the controls; the preview may be nullptr. The orientation
  // buttons are loaded through their own setter: from the landscape
  // button checked at creation, a portrait orientation runs the portrait
  // handler (which writes it again and calls SurChangement).
  void Initialiser(TOptionsRapport* optionsRapport, TOptionsImprimableGrille* optionsGrille,
                   TQSSkinImpressionPrevi* apercu, TNotifyEvent surChangement);
  // Loads the controls again from the options, running no handler (the
  // ranges are first brought within the base's days and slots).
  void Lire();
  // The controls' values written into other options.
  void Ecrire(TOptionsRapport& optionsRapport, TOptionsImprimableGrille& optionsGrille) const;
  // The caption of the days' label (one line per week: "Semaines").
  void DefinirLibelleJours(const std::string& texte);

  TOptionsRapport* OptionsRapport = nullptr;
  TOptionsImprimableGrille* OptionsGrille = nullptr;
  TQSSkinImpressionPrevi* Apercu = nullptr;
  TNotifyEvent SurChangement;

  TPanel* PanelDefinitionAxes = nullptr;
  TLabel *LabelHeures = nullptr, *LabelJours = nullptr, *LabelEnColonne = nullptr, *LabelEnLigne = nullptr;
  TQSFlatBoutonImage* BtnPermuterAxes = nullptr;
  TQSSkinCheckBox *CBAGauche = nullptr, *CBADroite = nullptr, *CBEnHaut = nullptr, *CBEnBas = nullptr;
  TPanel* PanelOrientation = nullptr;
  TQSSkinRadioButton *RadioButtonPaysage = nullptr, *RadioButtonPortrait = nullptr;
  TPanel* PanelDefinitionPlage = nullptr;
  TLabel *LabelPlageDu = nullptr, *LabelPlageAu = nullptr, *LabelPlageDe = nullptr, *LabelPLageA = nullptr;
  TQSbsSkinComboBox *ComboBoxJourDebut = nullptr, *ComboBoxJourFin = nullptr, *ComboBoxHeureDebut = nullptr,
                    *ComboBoxHeureFin = nullptr;

  // Handlers.
  void BtnPermuterAxesClick();
  void CBAGaucheClick();
  void CBADroiteClick();
  void CBEnHautClick();
  void CBEnBasClick();
  void RadioButtonPaysageClick();
  void RadioButtonPortraitClick();
  void ComboBoxJourDebutChange();
  void ComboBoxJourFinChange();
  void ComboBoxHeureDebutChange();
  void ComboBoxHeureFinChange();

 private:
  void RemplirPlages();
  void AfficherPlages();
  void CoteClick(Integer cote);
  void Actualiser();
};
