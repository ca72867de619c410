// The occupancy print screen (TFicheImpressionOccupation), as the print
// registry makes it for the unavailability grids of the teachers, diplomas,
// students, groupings and rooms lists: one grid per resource of the chosen
// lines and period, shaded with its unavailabilities ("--"), wishes ("++")
// and occupation by the occupancy printable, printed on the printer or into
// PDF files, with a preview. Its mode follows the user's preference for
// showing availabilities, read once at creation: grids for the period or
// per week, several a page (the grid), or the weeks as the lines of the
// grids (the planning). The six option frames of the grid print screens
// edit the page, the layout, the presentation, the period, the lines and
// the output; the rules without widgets are in ReglesOccupation.h. The
// settings are read from the print key's subtree when the screen is shown
// and written back when it closes. A list without resources is not shown:
// the screen says why (FMessageImpossible).
//
//   EnregistrerFabriqueImpression("TFicheImpressionOccupation", FabriqueFicheImpressionOccupation);
#pragma once

#include <functional>
#include <map>
#include <string>

#include "print/framework/RapportZV.h"
#include "print/framework/RegistreImpression.h"
#include "print/grids/ControlesFichesImpressionGrille.h"
#include "print/modele/ReglesOccupation.h"
#include "ui/skin/dialogs/QSSkinFormImpression.h"

class TImprimableOccupation;

class TFicheImpressionOccupation : public TQSSkinFormImpression {
  Q_CLASS(TFicheImpressionOccupation, TQSSkinFormImpression)
 public:
  TFicheImpressionOccupation(TComponent* owner, const TArgumentsEcranImprimable& arguments);
  ~TFicheImpressionOccupation() override;

  TRapportZV Rapport;
  // Slot 1 the printer, slot 3 the PDF files.
  TListeCibleRapportZV Cibles;
  TCibleRapportImprimanteZV& CibleImprimanteZV;
  TCibleRapportPDFZV& CiblePDF;
  // Owned by the report.
  TImprimableOccupation* Occupation = nullptr;
  // The list type (3 teachers, 4 diplomas, 5 students, 6 groupings, 7
  // rooms), the mode, the list's composition option.
  Byte TypeListe = 0;
  bool ModePlanning = false;
  bool AvecComposition = false;
  TContexteOccupation Contexte;
  // The rules' view of the controls.
  TVueOccupation Vue;

  // The controls, built with the screen, named as on the form.
  TQSbsSkinPageControl* PageControl1 = nullptr;
  TQSbsSkinTabSheet *Page = nullptr, *Contenu = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr;
  TQSSkinGroupBox *GroupBoxChoixDonnees = nullptr, *GroupBoxParSemaine = nullptr, *GroupBoxCible = nullptr;
  TQSSkinImpressionPrevi* Visualisation1 = nullptr;
  TQSbsSkinButton *ButtonApercu = nullptr, *ButtonFermer = nullptr, *ButtonImprimer = nullptr;
  TQSbsSkinComboBox* ComboBoxNombreGrilleParPage = nullptr;
  TEdit* EditPiedGrille = nullptr;
  TFrameImpGrilleCible* CadreCible = nullptr;
  TFrameImpGrillePage* CadrePage = nullptr;
  TFrameImpGrilleDisposition* CadreDisposition = nullptr;
  TFrameImpGrillePresentation* CadrePresentation = nullptr;
  TFrameImpDomaine* CadreDomaine = nullptr;
  TFrameImpGrilleChoixDonnees* CadreChoixDonnees = nullptr;
  // A control by its name (nullptr when the screen has none of that name).
  TControl* Controle(const std::string& nom) const;

  // The form's handlers.
  void FormShow();
  void FormClose();
  // The preview lays the pages out and shows them, a print runs the current
  // target; answers whether the output was made (the buttons then close the
  // screen). An announced print error is shown, an interruption is silent;
  // the page options are put back in every case.
  bool ApercuOuImprimer(bool apercu);
  // In place of the preview window (TFicheApercuImpression): answers its
  // modal result (1: printed from the preview).
  std::function<Integer(TFicheImpressionOccupation&)> MontrerApercu;
  // The output frame's target became the report's.
  void SurChangementCible();

 private:
  void CreerControles();
  // The view model copied onto the controls (their handlers do not run).
  void AppliquerVue();
  void ActualiserDisposition();
  void ActualiserFormatPage();
  void ActualiserPrevisualisation();
  void ListerRessources();

  TControlesNommes controles_{this};
  bool enCours_ = false;
  TArgumentsEcranImprimable arguments_;
};

TQSSkinFormImpression* FabriqueFicheImpressionOccupation(TComponent* owner, const TArgumentsEcranImprimable& arguments);
