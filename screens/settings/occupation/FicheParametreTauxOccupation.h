// The occupation rates' settings dialog: how rates are counted (extracted
// courses only, public holidays, courses not placed), what the occupation
// list shows (hours, places occupied or rates) over which denominator, and
// a week grid on which the user paints, a rectangle at a time, the places
// the rates must not count. The boxes and buttons store their preference
// at once; the painted places reach the closed places only on validation,
// and cancelling puts the display and denominator choices back as they
// were at opening (viewmodel/settings/PlacesExcluesOccupation.h keeps that state).
//
//   if (AfficherParametresTauxOccupation()) ...   // validated: recompute the list
#pragma once

#include <memory>

#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "viewmodel/settings/ChoixOccupation.h"

class TCustomGrilleZoom;
class TEditionPlacesExclues;
class TLabel;
class TPanel;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinRadioButton;
class TQSbsSkinButton;

class TFicheAffichageParametreTauxOccupation : public TQSSkinFormArrondie {
  Q_CLASS(TFicheAffichageParametreTauxOccupation, TQSSkinFormArrondie)
 public:
  // The grid of the base's week (its days and places per day), or of the
  // given size.
  explicit TFicheAffichageParametreTauxOccupation(TComponent* owner = nullptr);
  TFicheAffichageParametreTauxOccupation(TComponent* owner, Integer jours, Integer placesParJour);
  ~TFicheAffichageParametreTauxOccupation() override;

  TQSSkinGroupBox* GBPrefCalcul = nullptr;
  TQSSkinCheckBox *CheckBoxOccupationCoursExtrait = nullptr, *CheckBoxOccupationJoursFeries = nullptr,
                  *CheckBoxOccupationCoursNonPlaces = nullptr;
  TQSSkinRadioButton *RadioBtnVolHoraire = nullptr, *RadioBtnOccupationDureeBrute = nullptr,
                     *RadioBtnTauxOccup = nullptr;
  TPanel* GBPrefAffichage = nullptr;
  TQSSkinRadioButton *RadioBtnOccupationTotale = nullptr, *RadioBtnOccupationPartielle = nullptr;
  TPanel* PanelAffichageDonneeGrilleOWK = nullptr;
  TLabel* TextGrilleTauxOccupation = nullptr;
  TCustomGrilleZoom* GrilleOWKTauxOccupation = nullptr;
  TQSbsSkinButton *BtnAnnuler = nullptr, *BtnValider = nullptr;

  // The working state: the places painted and the choices at opening.
  TEditionPlacesExclues& Edition() { return *edition_; }

  // The handlers.
  void CheckBoxClick(TQSSkinCheckBox* boite);
  void RadioBtnTauxOccupClick();
  void RadioBtnOccupationClick(TQSSkinRadioButton* bouton);
  void GrilleMouseDown(Integer colonne, Integer ligne);
  void GrilleMouseMove(Integer colonne, Integer ligne);
  void GrilleMouseUp();
  void GrilleDrawCell(Integer colonne, Integer ligne, const TRect& rectangle);
  // The counting box as tall as its client area (under its caption, whose
  // height follows the box's font, which the skin sets) needs to hold its
  // display panel, the grid's panel under it; the form grows with the box
  // so the grid keeps its height.
  void PlacerChoixEtGrille();
  // Lays the label, the grid and the two buttons out in the panel.
  void PanelAffichageDonneeGrilleOWKPreResize();
  void BtnValiderClick();
  void BtnAnnulerClick();

  // The hatch's step from one column (one row) to the next: the diagonal
  // lines run on across neighbouring cells.
  static Integer DecalageHachures(Integer taille);
  // Whether the week grid marks the lunch window (its two lines) rather
  // than the noon line: the window is in use and the list of that type is
  // the courses list or one of the resource kinds the window applies to.
  static bool LignesPauseDejeuner(Byte typeListe);

 private:
  void Construire(Integer jours, Integer placesParJour);
  std::unique_ptr<TEditionPlacesExclues> edition_;
  Integer decalageColonne_ = 0, decalageLigne_ = 0;
  bool chargement_ = true;
  // The choices' state from the stored options (ReglerVueTauxOccupation), as
  // last applied; the choices' box's controls, each owned by its parent.
  TVueTauxOccupation Vue;
  TControlesNommes choix_{this, TControlesNommes::TPropriete::Parent};
  // The controls owned by the form (the grid's panel, the grid, the
  // buttons); the layout finds them here.
  TControlesNommes controles_{this};
};

// Shows the dialog modally with the base skin; true when validated (the
// painted places are then the closed places, and the caller recomputes its
// occupation list).
bool AfficherParametresTauxOccupation();
