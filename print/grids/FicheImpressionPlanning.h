// The day-planning print screen (TFicheImpressionPlanning), as the print
// registry makes it for the PLANNINGJOUR paths of its table: the plannings
// of the teachers, classes or rooms (the lines of their lists chosen in
// the data-choice frame), or the general planning of the resources the
// planning display shows, printed by the planning printable on the
// printer or to PDF. The options are read from the print key's settings
// when the screen is shown and written back when it closes; a preview or
// a print changes some of them for its own duration only.
//
//   EnregistrerFabriqueImpression("TFicheImpressionPlanning", FabriqueFicheImpressionPlanning);
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "print/framework/ImpressionCible.h"
#include "print/framework/ImpressionMecanisme.h"
#include "print/framework/RapportZV.h"
#include "print/framework/RegistreImpression.h"
#include "print/grids/ControlesFichesImpressionGrille.h"
#include "print/modele/ReglesPlanning.h"
#include "ui/skin/dialogs/OrdresArbre.h"
#include "ui/skin/dialogs/QSSkinFormImpression.h"

class TImprimablePlanning;

class TFicheImpressionPlanning : public TQSSkinFormImpression {
  Q_CLASS(TFicheImpressionPlanning, TQSSkinFormImpression)
 public:
  TFicheImpressionPlanning(TComponent* owner, const TArgumentsEcranImprimable& arguments);
  ~TFicheImpressionPlanning() override;

  // The product's report: the user's establishment name and the base's
  // name for the page headers.
  TRapportZV Rapport;
  // Target 1 the printer, target 3 the PDF files.
  TListeCibleRapportZV Cibles;
  TCibleRapportImprimanteZV& CibleImprimanteZV;
  TCibleRapportPDFZV& CiblePDF;
  // Owned by the report.
  TImprimablePlanning* Planning = nullptr;

  // The controls, built with the screen, named as on the form.
  TQSbsSkinPageControl* PageControl1 = nullptr;
  TQSbsSkinTabSheet *TabSheet1 = nullptr, *Contenu = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr;
  TQSSkinGroupBox *GroupBoxChoixDonnees = nullptr, *GroupBoxParSemaine = nullptr, *GroupBoxCible = nullptr;
  TFrameImpDomaine* CadreDomaine = nullptr;
  TQSSkinImpressionPrevi* Visualisation1 = nullptr;
  TQSbsSkinButton *ButtonApercu = nullptr, *ButtonFermer = nullptr, *ButtonImprimer = nullptr;
  TQSbsSkinComboBox *ComboBoxHeureDebut = nullptr, *ComboBoxHeureFin = nullptr, *ComboBoxNombreGrillesParPage = nullptr,
                    *ComboBoxChoixGenreRess = nullptr;
  TEdit* ComboBoxNombreRessourcesParGrille = nullptr;  // whole numbers 1 to 999
  TEdit* EditPiedGrille = nullptr;
  TQSSkinTreeControl *VCLTreeControl1 = nullptr, *TreeControlIdentRessource = nullptr;
  TFrameImpGrillePage* CadrePage = nullptr;
  TFrameImpGrilleDisposition* CadreDisposition = nullptr;
  TFrameImpGrillePresentation* CadrePresentation = nullptr;
  TFrameImpGrilleCible* CadreCible = nullptr;
  // The lines of the list to print (none for the general planning).
  TFrameImpGrilleChoixDonnees* CadreChoixDonnees = nullptr;
  // A control by its name (nullptr when the screen has none of that name).
  TControl* Controle(const std::string& nom) const;

  // The user's preference for the lessons' order numbers (from the
  // registry's arguments).
  bool NumeroSeance = false;
  TVuePlanning Vue;
  TContextePlanning Contexte;
  const TArgumentsEcranImprimable& Arguments() const { return arguments_; }
  Integer CibleCourante() const { return cibleCourante_; }
  void DefinirCibleCourante(Integer numero);
  // The lines printed: the positions of the list's lines (ChoixTout,
  // ChoixSelection, ChoixExtraction), or the general planning's.
  Integer Choix() const { return choix_; }
  void DefinirChoix(Integer choix);
  const std::vector<Cardinal>& Lignes() const { return lignes_; }

  // The form's handlers.
  void FormShow();
  void FormClose();
  // The two buttons: a preview lays the pages out and shows them; a print
  // runs the current target. The screen closes after a print that
  // produced its output, or a print from the preview.
  void ButtonApercuOuImprimerClick(bool apercu);
  // In place of the preview window: answers its modal result (1: printed
  // from the preview).
  std::function<Integer(TFicheImpressionPlanning&)> MontrerApercu;
  // Prints the plannings to PDF (the file chosen in the save dialog).
  // False when the user cancelled or nothing was written.
  bool ImprimerEnPDF();
  // The kind index the content and identification trees edit changed (the
  // general planning's kind combo).
  void ChoisirGenreEdite(Integer index);

 private:
  void LireLignes();
  void CompleterPeriode();
  void CreerControles();
  void AppliquerVue();
  void ApresRegle(Byte incompatibles);
  void ActualiserPrevisualisation();
  void AdapterGenre();
  // Once, by the printed kind: without the kinds' choice its room goes to
  // the content tree and the options.
  void DisposerSelonGenre();
  void ConstruireArbreContenu();
  void LireArbreContenu();
  void ConstruireArbreIdentification();
  void LireArbreIdentification();
  TExecutionPlanning Execution() const;
  bool Executer(bool apercu);

  TControlesNommes controles_{this};
  TOrdresNodeTreeControl ordresContenu_;
  // The content items' ticks of each kind index (the general planning
  // keeps the two it does not show).
  std::array<TypeCochesContenu, 3> coches_{};
  Integer cibleCourante_ = ::CibleImprimante;
  bool enCours_ = false;
  bool synchroCible_ = false;
  bool dispose_ = false;
  TArgumentsEcranImprimable arguments_;
  Integer choix_;
  std::vector<Cardinal> lignes_;
};

TQSSkinFormImpression* FabriqueFicheImpressionPlanning(TComponent* owner, const TArgumentsEcranImprimable& arguments);
