// The timetable print screen (TFicheImpressionEmploi), as the print
// registry makes it for the timetable paths of its table: the timetables
// of the resources the current display hands over, printed by the
// timetable printable through the report's PDF target. The options are
// read from the print key's settings when the screen is shown and written
// back when it closes.
//
// The resources of a resource list's timetable (teachers, classes, groups,
// rooms) are the heading resources of the lines the list's lister gives
// for the screen's choice (the selection by default: every line, the
// selection or the extraction); the lines themselves go to the source as
// positions. The students' are the students list's students for the
// choice. The course display's come from
// ServicesImpressionEmploi.RessourcesAImprimer, which the program's
// installers fill: for the course display, the first resource its zoomed
// grid shows. When there are none, the screen says why
// (FMessageImpossible) and is not shown.
//
// Opened for the publication (TArgumentsEcranImprimable::Publication), the
// screen's one target is the publication target, which writes every page
// as a picture of the web pages with its resource's descriptor and then
// produces the site again; the options the pages cannot show are hidden.
// After a run, *PagesGenerees tells whether the publication's folder
// exists (the registry then opens the supervision window).
//
//   EnregistrerFabriqueImpression("TFicheImpressionEmploi", FabriqueFicheImpressionEmploi);
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Hook.h"
#include "print/framework/ImpressionCible.h"
#include "print/framework/ImpressionMecanisme.h"
#include "print/framework/RegistreImpression.h"
#include "print/grids/CibleMailEmploi.h"
#include "print/grids/ControlesFichesImpressionGrille.h"
#include "print/modele/ReglesEmploi.h"
#include "print/publication/CiblePublication.h"
#include "ui/skin/dialogs/OrdresArbre.h"
#include "ui/skin/dialogs/QSSkinFormImpression.h"

class TImprimableEmploi;
class TImage;
class TPanel;
class TFrameImpEnTeteEmail;
class TQSSkinCustomDomaine;
class TQSSkinRadioButton;

struct TServicesImpressionEmploi {
  // The record numbers whose timetables the course display's print kind
  // (GenreImpCours) prints, in the display's order; empty when there is
  // none.
  THook<std::vector<Cardinal>(Byte genreImpression)> RessourcesAImprimer;
};
extern TServicesImpressionEmploi ServicesImpressionEmploi;

class TFicheImpressionEmploi : public TQSSkinFormImpression {
  Q_CLASS(TFicheImpressionEmploi, TQSSkinFormImpression)
 public:
  TFicheImpressionEmploi(TComponent* owner, const TArgumentsEcranImprimable& arguments);
  ~TFicheImpressionEmploi() override;

  // The product's report: the user's establishment name and the base's
  // name for the page headers.
  TRapportZV Rapport;
  // The screen's target slots, which the output frame edits: the printer,
  // the e-mail target where mailing is allowed, the PDF files.
  TListeCibleRapportZV Cibles;

 private:
  // The e-mail target while mailing is not allowed, and the printer and
  // PDF targets of a publication (outside the slots); made before the
  // references below.
  std::unique_ptr<TCibleMailImprimanteZVEmploi> mailHorsListe_;
  std::unique_ptr<TCibleRapportImprimanteZV> imprimanteHorsListe_;
  std::unique_ptr<TCibleRapportPDFZV> pdfHorsListe_;

 public:
  TCibleRapportImprimanteZV& CibleImprimanteZV;
  TCibleRapportPDFZV& CiblePDF;
  // The timetables mailed to their people (kept under the settings'
  // "OptionsCibleMailImprimante"): the recipient kinds offered follow the
  // print kind.
  TCibleMailImprimanteZVEmploi& CibleMail;
  // Owned by the report.
  TImprimableEmploi* Emploi = nullptr;
  // The publication's target (slot CiblePublication), nullptr outside the
  // publication.
  TCiblePublication* CiblePublie = nullptr;

  // The targets offered (CibleImprimante, CibleMailImprimante only when
  // mailing is offered, CiblePDF; in publication only CiblePublication):
  // nullptr for the others. The current one is the report's.
  TCibleRapport* Cible(Integer numero);
  Integer CibleCourante() const { return cibleCourante_; }
  void DefinirCibleCourante(Integer numero);

  // The controls, built with the screen, named as on the form.
  TQSbsSkinPageControl* PageControl1 = nullptr;
  TQSbsSkinTabSheet *Page = nullptr, *Contenu = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
                    *ParametresEmail = nullptr;
  TQSSkinGroupBox *GroupBoxChoixDonnees = nullptr, *GroupBoxParSemaine = nullptr, *GroupBoxCible = nullptr;
  TLabel* PanelNomRessourceCoursCourant = nullptr;
  TFrameImpDomaine* CadreDomaine = nullptr;
  TQSSkinCustomDomaine* DomaineMoisImp = nullptr;
  TLabel* PanelCompteurMois = nullptr;
  // The marker beside the chosen layout (in PanelImgCurseurVertical).
  TImage* ImageCurseurVertical = nullptr;
  TQSSkinImpressionPrevi* Visualisation1 = nullptr;
  TQSbsSkinButton *ButtonApercu = nullptr, *ButtonFermer = nullptr, *ButtonImprimer = nullptr;
  TQSbsSkinComboBox* ComboBoxNombreGrilleParPage = nullptr;
  TEdit* EditPiedGrille = nullptr;
  TQSSkinTreeControl* VCLTreeControl1 = nullptr;
  TFrameImpEnTeteEmail* CadreEmail = nullptr;
  // The option frames of the grid print screens placed on the pages.
  TFrameImpGrillePage* CadrePage = nullptr;
  TFrameImpGrilleDisposition* CadreDisposition = nullptr;
  TFrameImpGrillePresentation* CadrePresentation = nullptr;
  TFrameImpGrilleCible* CadreCible = nullptr;
  // The lines of a resource list to print (nullptr for the students and
  // the course display, which print what they are handed).
  TFrameImpGrilleChoixDonnees* CadreChoixDonnees = nullptr;
  // A control by its name (nullptr when the screen has none of that name).
  TControl* Controle(const std::string& nom) const;
  // The user's preference for the lessons' order numbers in the courses
  // (from the registry's arguments).
  bool NumeroSeance = false;
  // The rules' view of the controls, and what they know of the screen.
  TVueEmploi Vue;
  TContexteEmploi Contexte;

  const TArgumentsEcranImprimable& Arguments() const { return arguments_; }
  // The lines of a resource list printed (ChoixTout, ChoixToutComposition,
  // ChoixSelection, ChoixExtraction); the resources are read again.
  Integer Choix() const { return choix_; }
  void DefinirChoix(Integer choix);
  // The resources printed and their kind (0 teacher to 5 room, 6 students).
  const std::vector<Cardinal>& Ressources() const { return ressources_; }
  Byte GenreRessources() const { return genre_; }

  // The form's handlers.
  void FormShow();
  void FormClose();
  // The two buttons: a preview lays the pages out and shows them; a print
  // runs the current target (the mail dialog first for the e-mail
  // target). The screen closes after a print that produced its output.
  void ButtonApercuOuImprimerClick(bool apercu);
  // In place of the preview window (TFicheApercuImpression, shown once the
  // pages are laid out, with the print mail dialog before it sends):
  // answers its modal result (1: sent from the preview).
  std::function<Integer(TFicheImpressionEmploi&)> MontrerApercu;
  // Prints the timetables to PDF (the file chosen in the save dialog; one
  // file per resource when the PDF options ask for it). False when the
  // user cancelled or nothing was written.
  bool ImprimerEnPDF();
  // Whether the timetables may be mailed: the right to send mails, outside
  // consultation mode, and a kind of resource whose people have addresses
  // (teachers, classes and their parts, students).
  bool EmailPropose() const;
  // The e-mail target and its page exist: the right to send mails outside
  // consultation mode and the publication, for a kind whose people have
  // addresses.
  bool MailingAutorise() const;
  bool Publication() const { return arguments_.Publication; }
  // The print mail dialog first when asked (false when it is cancelled),
  // then the mailing run through the e-mail target; the PDF target is the
  // report's again afterwards.
  bool EnvoyerParEmail(bool avecDialogue);

 protected:
  // What a screen built on this one changes of it (the weekly planning's):
  // its defaults after this screen's, before the saved settings are read;
  // what it forces once they are read; and its own adjustments of the view
  // model, made each time the view is copied onto the controls.
  virtual void DefautsEcran() {}
  virtual void ApresLectureReglages() {}
  virtual void AjusterVue() {}
  // The mail's default recipients and texts only for a user who may mail.
  bool MailingParDefautAvecDroit = false;

 private:
  void LireRessources();
  void CompleterPeriode();
  void CreerControles();
  // The captions and places of the publication.
  void LegendesPublication();
  // The option groups of the kind in PanelOptions: the summaries at the
  // top for teachers; for groupings the reminder at the bottom and the
  // course filter filling the rest; for classes and students the course
  // filter at the top, without the groupings' line.
  void PlacerOptionsGenre();
  // The view model copied onto the controls (their handlers do not run).
  void AppliquerVue();
  void ApresRegle(Byte incompatibles);
  void ActualiserPrevisualisation();
  void ConstruireArbreContenu();
  void LireArbreContenu();
  void ActualiserCompteurMois();
  void PreparerMois();
  TExecutionEmploi Execution() const;
  bool Executer(bool apercu, bool avecDialogue);

  TControlesNommes controles_{this};
  bool synchroCible_ = false;
  TOrdresNodeTreeControl ordresContenu_{TRenduCoursZV::NombreContenus};
  Integer cibleCourante_ = ::CibleImprimante;
  bool enCours_ = false;

  TArgumentsEcranImprimable arguments_;
  Integer choix_;
  std::vector<Cardinal> ressources_;
  Byte genre_ = 0;
};

// The resource kind printed by a timetable print kind; for the course
// display, that of its first resource (`premiere`). 0xFF when none.
Byte GenreRessourcesImpressionEmploi(Byte genreImpression, Byte premiere);

TQSSkinFormImpression* FabriqueFicheImpressionEmploi(TComponent* owner, const TArgumentsEcranImprimable& arguments);

// The grid print screens built so far, in the print registry's factory
// table, and the publication again from descriptors in
// ServicesEcransPublication (RegenerationPublication.h); the uninstaller
// empties their entries.
void InstallerImpressionGrilles();
void DesinstallerImpressionGrilles();
