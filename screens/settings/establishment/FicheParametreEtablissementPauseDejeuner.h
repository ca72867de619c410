// The half-day and lunch-break page: where the afternoon starts, for whom
// the lunch break is preserved (teachers, classes and their parts), the
// window of the day in which it must fit (two bars dragged over a grid of
// the day's places) and its length, and how the placement groups courses.
// Every change is written at once through the base parameters' setters;
// only the base's administrator outside consultation mode may change
// anything. The dragged bar's ghost is an overlay panel. Shown by the
// settings window under ("GEN", "MIJOURNEE"). Qt-free.
#pragma once

#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/settings/BarresDemiPension.h"

class TCustomGrilleZoom;
class TLabel;
class TPaintBox;
class TPanel;
class TQSPanelTitre;
class TQSSkinCheckBox;
class TQSSkinRadioButton;
class TQSbsSkinComboBox;

class TFicheParametreEtablissementPauseDejeuner : public TQSSkinFrame {
  Q_CLASS(TFicheParametreEtablissementPauseDejeuner, TQSSkinFrame)
 public:
  explicit TFicheParametreEtablissementPauseDejeuner(TComponent* owner = nullptr);

  TQSPanelTitre *PanelTitre = nullptr, *PanelTitrePreserverPause = nullptr, *PanelTitreRegroupement = nullptr;
  TQSSkinCheckBox *CheckBoxPauseEnseignants = nullptr, *CheckBoxDemiPensionDiplome = nullptr;
  TLabel* LabelDureeService = nullptr;
  TQSbsSkinComboBox* ComboBoxDureeServiceDemiPension = nullptr;
  TCustomGrilleZoom* GrilleFermeture = nullptr;
  TPanel *PanelBarreDebutDemiPension = nullptr, *PanelBarreFinDemiPension = nullptr, *Fantome = nullptr;
  // The half-day bar's grip: fuchsia, its lower half lime while the break
  // is kept.
  TPaintBox* Image1 = nullptr;
  TColor CouleurGrip(Integer y) const;
  TQSSkinRadioButton *RadioButtonAutourDemiJournee = nullptr, *RadioButtonAuPlusTotJournee = nullptr;

  // The check boxes' mouse-up: the kinds written, the bars and lengths shown.
  void CheckBoxPauseMouseUp();
  void ComboBoxDureeServiceDemiPensionChange();
  void RadioButtonAutourDemiJourneeClick();
  // A bar's drag, positions in the bar.
  void BarreMouseDown(TPanel* barre, TMouseButton bouton, TShiftState etat, Integer x, Integer y);
  void BarreMouseMove(TPanel* barre, Integer x, Integer y);
  void BarreMouseUp(TPanel* barre);
  bool Glisse() const { return glisse_; }
  Integer PlaceGlissee() const { return place_; }
  // The place a bar stands on.
  Integer PlaceDeBarre(TPanel* barre) const;
  // After a change: the page's grid and the timetable displays' grids
  // redrawn, the placement's lunch break read again, the teachers' list
  // rebuilt when shown. How many times it ran (for the tests).
  void ActualiserApresChangement();
  Integer Actualisations() const { return actualisations_; }

 private:
  void Afficher();
  void PlacerBarre(TPanel* barre, Integer place);
  void ListerDurees();
  Integer HauteurLigne() const;
  Integer HautCellule(Integer place) const;
  bool glisse_ = false;
  Integer decalage_ = 0, place_ = 0, actualisations_ = 0;
  // The boxes', bars' and choices' state from the stored break
  // (ReglerVuePauseDejeuner), as last applied.
  TVuePauseDejeuner Vue;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};
