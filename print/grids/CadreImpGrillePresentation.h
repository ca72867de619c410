// The presentation frame of the grid print screens: the font and its sizes
// (courses, grid title, complementary information and grid footer, page
// footer), where the hours are printed, the grid's lines and frames, and the
// colouring of the courses. It edits the report's first printable (a
// product grid printable) and the report's page-footer font; each change is
// written at once, the printable's fonts are aligned after a font change,
// and the layout preview follows. The screens may move PanelPolice,
// PanelHoraire, PanelLigneGrille and PanelCouleurs into their own groups.
// The rules are in ReglesCadresGrille.h. Qt-free.
//
//   auto* presentation = new TFrameImpGrillePresentation(fiche);
//   presentation->Initialiser(&rapport, apercu);
#pragma once

#include <string>
#include <vector>

#include "platform/Classes.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TImprimableGrilleZV;
class TLabel;
class TOptionsImprimableGrilleZV;
class TPanel;
class TQSSkinCheckBox;
class TQSSkinImpressionPrevi;
class TQSSkinRadioButton;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TRapport;

class TFrameImpGrillePresentation : public TQSSkinFrame {
  Q_CLASS(TFrameImpGrillePresentation, TQSSkinFrame)
 public:
  explicit TFrameImpGrillePresentation(TComponent* owner = nullptr);

  // Edits the report's first printable from now on and loads the controls.
  // As designed, the hour buttons and the colour buttons are loaded through
  // their own setter, so that a button whose state changes runs its
  // handler; the options end as loaded. Without sites, a colouring by site
  // becomes the colouring by subject.
  void Initialiser(TRapport* rapport, TQSSkinImpressionPrevi* apercu);
  // The caption of the day frames' box (the weekly planning names it
  // otherwise), and whether the hours' frame box is shown.
  void DefinirLibelleCadreJours(const std::string& texte);
  void AfficherCadreHoraires(bool visible);
  // The font names offered: the faces the program ships metrics of.
  static std::vector<std::string> NomsPolices();

  TRapport* Rapport = nullptr;
  TQSSkinImpressionPrevi* Apercu = nullptr;
  // After each change the user makes.
  TNotifyEvent SurChangement;

  TPanel* PanelPolice = nullptr;
  TLabel *LabelPoliceNom = nullptr, *LabelPoliceTaille = nullptr, *LabelPoliceSouhaitee = nullptr,
         *LabelPoliceAutorisee = nullptr, *LabelTitreDeGrille = nullptr, *LabelTitreSouhaitee = nullptr,
         *LabelTitreAutorisee = nullptr, *LabelAutresTailles = nullptr, *LabelPoliceInfosCompl = nullptr,
         *LabelPiedDeGrille = nullptr, *LabelPiedDePage = nullptr;
  TQSbsSkinComboBox *ComboBoxNomPolice = nullptr, *ComboBoxTaillePolice = nullptr, *ComboBoxTailleMinPolice = nullptr,
                    *ComboBoxTaillePoliceTitreDeGrille = nullptr, *ComboBoxTailleMinPoliceTitreDeGrille = nullptr,
                    *ComboBoxTaillePoliceInfosEtPiedDeGrille = nullptr, *ComboBoxTaillePolicePiedDePage = nullptr;
  TPanel* PanelHoraire = nullptr;
  TQSSkinRadioButton *RadioButtonHorairesGrille = nullptr, *RadioButtonHorairesCours = nullptr;
  TQSbsSkinButton* BtnModifierHoraire = nullptr;
  TPanel* PanelLigneGrille = nullptr;
  TQSSkinCheckBox *CheckBoxLignesGrille = nullptr, *CheckBoxLignesDemiPension = nullptr,
                  *CheckBoxCadreJours = nullptr, *CheckBoxCadreHoraires = nullptr;
  TPanel* PanelCouleurs = nullptr;
  TQSSkinRadioButton *RadioButtonCouleurAucune = nullptr, *RadioButtonFondCouleur = nullptr,
                     *RadioButtonTexteCouleur = nullptr;
  TQSSkinRadioButton *RadioButtonFondCouleurMatiere = nullptr, *RadioButtonFondCouleurTypologie = nullptr,
                     *RadioButtonFondCouleurSite = nullptr, *RadioButtonFondCouleurUni = nullptr;
  TQSSkinRadioButton *RadioButtonTexteCouleurMatiere = nullptr, *RadioButtonTexteCouleurTypologie = nullptr,
                     *RadioButtonTexteCouleurSite = nullptr;
  TPanel* PanelCouleurFondUni = nullptr;

  // Handlers: fonts (each size combo by its control), hours, lines,
  // colours.
  void ComboBoxNomPoliceChange();
  void ComboTailleChange(TQSbsSkinComboBox* combo);
  void RadioButtonHorairesGrilleClick();
  void RadioButtonHorairesCoursClick();
  void BtnModifierHoraireClick();
  void CaseLigneClick(TQSSkinCheckBox* caseLigne);
  void RadioButtonCouleurAucuneClick();
  void RadioButtonFondCouleurClick();
  void RadioButtonTexteCouleurClick();
  void SousChoixCouleurClick(TQSSkinRadioButton* bouton);
  void PanelCouleurFondUniClick();

 private:
  TImprimableGrilleZV* Imprimable() const;
  TOptionsImprimableGrilleZV* Options() const;
  void AfficherTailles();
  void ActiverFond(bool actif);
  void ActiverTexte(bool actif);
  void ActualiserPanneauCouleur();
  void ActualiserApercu();
  void Changement();
  bool chargement_ = false;
  // The controls, each owned by its panel; the hours' buttons and the line
  // boxes bound to the view (print/modele/ReglesPresentationGrille.h).
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};
