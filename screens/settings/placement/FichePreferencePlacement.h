// The placement-preference page of the preferences window ("PLA",
// "PPLA"): how a course placed by hand is locked (at its place, as always
// placed, or not), what may still be done with locked courses (bits 2 and
// 32 of the two soft-locking bytes), the automatic calculation's options
// and the weights of the four criteria the page shows (criteria 2 and 3,
// penalties, stored as the opposite of what is typed: viewmodel/
// PoidsPlacement.h). Every value is a preference of the connected user,
// written at once. Outside consultation mode the controls are enabled; the
// three calculation boxes follow the user's right to automatic placement.
// Qt-free.
#pragma once

#include <string>
#include <vector>

#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/settings/PreferencePlacement.h"

class TGroupBox;
class TImage;
class TLabel;
class TQSPanelTitre;
class TQSSkinCheckBox;
class TQSSkinListe;
class TQSbsSkinButton;

class TFichePreferencePlacement : public TQSSkinFrame {
  Q_CLASS(TFichePreferencePlacement, TQSSkinFrame)
 public:
  explicit TFichePreferencePlacement(TComponent* owner = nullptr);

  TQSPanelTitre* PanelTitre = nullptr;
  TGroupBox *GroupBoxPlacementManuel = nullptr, *GroupBoxPlacementAuto = nullptr, *GroupBoxCritere = nullptr;
  TLabel* LabelPoseVerrouillage = nullptr;
  TImage *ImageEtatPosition = nullptr, *ImageEtatPositionSouple = nullptr;
  TQSSkinCheckBox *CheckEtatPosition = nullptr, *CheckEtatPositionSouple = nullptr,
                  *CheckVerrouillageSouple = nullptr, *CheckVerrouillageSoupleMono = nullptr;
  TQSSkinCheckBox *CBArretSur1Echec = nullptr, *CBFractionnerFixes = nullptr,
                  *CBPlacementAutoAvecResoluteur = nullptr, *CheckBoxAutoriserCalculateur = nullptr;
  TQSSkinListe* GrilleCriteres = nullptr;
  TQSbsSkinButton* ButtonDefaut = nullptr;
  // The controls' state from the preferences (EtatPreferencePlacement), as
  // last applied.
  TVuePreferencePlacement Vue;

  // The criteria rows (0 to 3 show criteria 1 to 4): the range text and the
  // weight as the user sees it.
  static std::string TextePlage(Integer ligne);
  Integer PoidsLigne(Integer ligne) const;
  // A weight typed on a row; a text that is no integer changes nothing.
  bool SaisirPoidsLigne(Integer ligne, const std::string& texte);
  void ButtonDefautClick();

 private:
  // The view computed from the preferences and the session and applied.
  void Afficher();
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
  void CheckEtatPositionClick();
  void CheckEtatPositionSoupleClick();
  void CheckVerrouillageSoupleClick();
  void CheckVerrouillageSoupleMonoClick();
  void CheckBoxAutoriserCalculateurClick();
  std::vector<std::string> plages_;
};
