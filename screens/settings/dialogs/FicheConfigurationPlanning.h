// The planning configuration dialog: the grid settings of the plannings
// (display/lists/FicheChoixAffichagePlanning.h) on one tab and, on the
// other, the content of the course blocks: per resource kind (teachers,
// groups, classes, rooms) which information lines the blocks show and in
// which order (viewmodel/settings/ContenuCours.h over the display-line table), the
// order number of sessions and the course colours. Every change is stored
// at once; the only button closes the dialog, and the caller refreshes its
// display unless the dialog was cancelled.
//
//   if (AfficherConfigurationPlanning(true, true) != mrCancel) ...   // both tabs
#pragma once

#include <memory>
#include <vector>

#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/grid/LignesAffichage.h"

class TGraphic;
class TImage;
class TLabel;
class TOWKCustomList;
class TPanel;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TQSbsSkinPageControl;
class TQSFlatBoutonImage;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinListe;
class TQSSkinRadioButton;
class TTabSheet;
class TFicheChoixAffichageCoursAffichage;

// The content of the course blocks (its controls sit on PanelParent, which
// the dialog moves onto its tab).
class TFicheChoixAffichageCoursOrdre : public TQSSkinFrame {
  Q_CLASS(TFicheChoixAffichageCoursOrdre, TQSSkinFrame)
 public:
  explicit TFicheChoixAffichageCoursOrdre(TComponent* owner = nullptr);
  ~TFicheChoixAffichageCoursOrdre() override;

  TPanel* PanelParent = nullptr;
  TQSSkinGroupBox* GBInfo = nullptr;
  TLabel* Label2 = nullptr;
  TQSbsSkinComboBox* ComboChoixRessource = nullptr;
  TLabel* Label1 = nullptr;
  TQSSkinListe* ListGenres = nullptr;
  TQSFlatBoutonImage* BtnUp = nullptr;
  TQSFlatBoutonImage* BtnDown = nullptr;
  TQSSkinCheckBox* CheckBoxNumeroOrdreSession = nullptr;
  TImage* ImageNumeroOrdreSession = nullptr;
  TQSSkinGroupBox* GBCouleur = nullptr;
  TQSSkinRadioButton* RadioBtnCouleurMatiere = nullptr;
  TQSSkinRadioButton* RadioBtnCouleurTypologie = nullptr;
  TQSSkinRadioButton* RadioBtnCouleurSite = nullptr;

  // The resource kind of the choice box (0 teachers, 1 groups, 2 classes,
  // 5 rooms) and its lines as the list shows them (row 1 first).
  Byte GenreChoisi() const;
  std::vector<TypeLigneAffichage> Lignes() const;

  void ComboChoixRessourceChange();
  // The arrows after a change of selection or kind.
  void ActualiserFleches();
  // The selected line moved up or down; the selection follows it.
  void BtnUpClick();
  void BtnDownClick();
  // A click on the first column of a data row (from 1): its shown flag.
  void BasculerLigne(Integer ligne);
  void CheckBoxNumeroOrdreSessionClick();
  // The colour mode 0 (subject), 1 (typology) or 2 (site).
  void RadioBtnCouleurClick(Byte mode);

 protected:
  bool Construire() override;

 private:
  void Remplir();
  void Deplacer(bool monter);
  void DessinerTitre(TOWKCustomList* liste, Integer col, TRect& rect);
  void Dessiner(TOWKCustomList* liste, Integer col, Integer row, TRect& rect);
  std::unique_ptr<TGraphic> coche_;
  bool sites_ = false;
};

class TFicheConfigurationPlanning : public TQSSkinFormArrondie {
  Q_CLASS(TFicheConfigurationPlanning, TQSSkinFormArrondie)
 public:
  explicit TFicheConfigurationPlanning(TComponent* owner = nullptr);
  ~TFicheConfigurationPlanning() override;

  TQSbsSkinPageControl* OngletConfigurationPlanning = nullptr;
  TTabSheet* TabGrille = nullptr;
  TTabSheet* TabCours = nullptr;
  TPanel* PanelConfigurationPlanningGrille = nullptr;
  TPanel* PanelConfigurationPlanningCours = nullptr;
  TQSbsSkinButton* BtnFermer = nullptr;
  // Which tabs are shown (both by default), set before the dialog shows.
  bool AfficherGrille = true;
  bool AfficherCours = true;

  // The two frames made and put on their tabs, the tabs shown by the flags.
  void FormShow();
  // The frames freed (the grid settings written by their frame).
  void FormClose();
  TFicheChoixAffichageCoursAffichage* FicheGrille() const { return grille_; }
  TFicheChoixAffichageCoursOrdre* FicheCours() const { return cours_; }

 private:
  TFicheChoixAffichageCoursAffichage* grille_ = nullptr;
  TFicheChoixAffichageCoursOrdre* cours_ = nullptr;
  // Each control owned by its parent, the grid frame filed once made; the
  // layout finds them here.
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// The dialog shown modally (skin 1) with the grid tab when `grille` is not
// 0 and the content tab when `cours` is not 0, then freed; answers its
// modal result (mrCancel, 2, when closed without its button). What the
// program puts in ServicesCadreZoom.ConfigurationPlanning.
Integer AfficherConfigurationPlanning(Integer grille, Integer cours);
