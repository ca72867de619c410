// The course-list print screen of the teachers, classes, students and
// groups tabs (display COURSRESSOURCE, class TFicheImpCoursDeRessource): in
// one of two modes, the cumulated course list or the timetable written as a
// list, it previews, prints, writes PDF files (one per resource on demand)
// or mails each resource its list.
//
// The mode comes from the caller's parameter (one byte: 0 cumulated, 1
// timetable; the resource-course choice passes it), else from the saved
// cardinal "ListeCoursAImprimer". Each mode keeps its options, the panel's
// (target and page layout) included, in its own node of the print key's
// settings ("CoursCumules", "EmploiDuTemps"); switching modes writes the
// old mode's node and reads the new one's.
//
// The e-mail output is offered only to a user who may send mails, for
// another kind than groups (and for the cumulated list only for teachers);
// a saved e-mail target is otherwise read back as the printer, and every
// sending path checks the right again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Hook.h"
#include "print/lists/FicheImpressionListe.h"
#include "print/lists/coursderessource/ImpressionCoursDeRessource.h"

class TFrameImpDomaine;
class TFrameImpEnTeteEmail;
class TImage;
class TLabel;
class TPanel;
class TQSFlatBoutonImage;
class TQSbsSkinComboBox;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinRadioButton;
class TQSSkinTreeControl;

// The base's working days of a week (1 .. 52), as dates, in day order.
std::vector<TDateTime> JoursOuvresDeSemaine(Integer semaine);
// A chosen first printed day never after the last, a last never before the
// first.
inline TDateTime JourDebutBorne(TDateTime choisi, TDateTime fin) { return choisi > fin ? fin : choisi; }
inline TDateTime JourFinBorne(TDateTime choisi, TDateTime debut) { return choisi < debut ? debut : choisi; }

// The choice of a set of course states (bit n: state n) in the course
// screens' tick list; the set changes only when the user validates (true).
// The resource prints' installer fills it. Default: no choice (false).
extern THook<bool(Byte& etats)> ChoisirEtatsCoursHook;
// The states' summary of the state choice's panel: "n/6", and the chosen
// states' names separated by ", ".
std::string TexteEtatsChoisis(Byte etats);
std::string NomsEtatsChoisis(Byte etats);

// What the print reads of the courses-of-a-resource display and asks of it:
// the detail level the cumulated list starts at (0 resource .. 4 every
// lesson), the display's first and last dates (false: none, the print
// takes the first and last working days of its weeks), and the display's
// course list rebuilt, with its own selection, level and dates, after a
// cumulated print. The display's installer fills them.
struct TServicesAffichageCoursDeRessource {
  THook<Integer()> NiveauCumul{[] { return Integer(4); }};
  THook<bool(TDateTime& debut, TDateTime& fin)> Dates{[](TDateTime&, TDateTime&) { return false; }};
  THook<void()> Reconstruire{[] {}};
};
extern TServicesAffichageCoursDeRessource ServicesAffichageCoursDeRessource;

class TFicheImpCoursDeRessource : public TFicheImpressionListe {
  Q_CLASS(TFicheImpCoursDeRessource, TFicheImpressionListe)
 public:
  // The kind is the current tab's (teachers when it is none of the four).
  explicit TFicheImpCoursDeRessource(TComponent* owner = nullptr);
  ~TFicheImpCoursDeRessource() override;

  TGenreImpCours GenreRessource = TGenreImpCours::Enseignants;
  Byte ModeListe = 0;  // 0 cumulated list, 1 timetable as a list
  TImpressionCoursDeRessource& Impression() const { return *impression_; }

  // Mailing is allowed: the right to send mails and a kind other than
  // groups. Offered: allowed, and the timetable mode or teachers.
  bool EmailPermis() const;
  bool EmailPropose() const;
  // The mode radio buttons' click.
  void ChoisirMode(Byte mode);
  // The resources of the panel's choice, in print order.
  std::vector<Cardinal> RessourcesChoisies() const;
  // The two runs, answering whether they went through.
  bool GenererImpression(Cardinal bouton, const std::vector<Cardinal>& ressources);
  bool GenererImpressionUnPDFParRessource(Cardinal bouton, const std::vector<Cardinal>& ressources);
  // The resource whose PDF file could not be written in the last batch.
  const std::string& EchecPDF() const { return echecPDF_; }
  void ClickButton(Cardinal bouton) override;
  // After a print from the preview: mails when the target is e-mail, else
  // closes.
  void Activer();

  // The mailing dialog on the options' e-mail part; answers whether it was
  // confirmed. Tests replace it.
  std::function<bool(TOptionsEmail& email)> ConfirmerEnvoi;

  // The mode: "Liste des cours cumulés" or "Emploi du temps en liste".
  TQSSkinGroupBox* GroupBoxMode = nullptr;
  TQSSkinRadioButton* RadioButtonModeCumul = nullptr;
  TQSSkinRadioButton* RadioButtonModeOWK = nullptr;
  // The cumulated list: its page-layout part on the panel's "Mise en page"
  // page (the period's dates and week numbers, the optional columns, the
  // grouping), its options part on the "Options" page (the sort, the
  // detail levels with their pictured buttons).
  TPanel* QSSkinPanelCumulPage = nullptr;
  TPanel* QSSkinPanelCumulOption = nullptr;
  TQSSkinGroupBox* GroupBoxCumulTitre = nullptr;
  TQSSkinGroupBox* GroupBoxColonnes = nullptr;
  TQSSkinGroupBox* GroupBoxCumulGroupe = nullptr;
  TQSSkinGroupBox* GroupBoxTriCumul = nullptr;
  TQSSkinGroupBox* GroupBoxNiveauDeploiement = nullptr;
  TQSSkinRadioButton* RadioButtonTriCumul = nullptr;
  TQSSkinRadioButton* RadioButtonTriChrono = nullptr;
  std::vector<TQSSkinRadioButton*> RadioButtonCumulNiveau;  // levels 1 to 5
  std::vector<TQSFlatBoutonImage*> SpeedButtonCumulNiveau;  // their buttons
  TQSSkinCheckBox* CheckBoxUneRessourceParPage = nullptr;
  TQSSkinCheckBox* CheckBoxCumulDate = nullptr;
  TQSSkinCheckBox* CheckBoxCumulNoSemaine = nullptr;
  TQSSkinCheckBox* CheckBoxColSalle = nullptr;
  TQSSkinCheckBox* CheckBoxColPonderation = nullptr;
  TQSSkinCheckBox* CheckBoxColTotalOcc = nullptr;
  TQSSkinCheckBox* CheckBoxColApport = nullptr;
  TQSSkinCheckBox* CheckBoxColCursus = nullptr;
  TQSSkinCheckBox* CheckBoxCumulDetailComposante = nullptr;
  // The timetable as a list, on the "Options" page: the resource's title,
  // the period's dates and week numbers, the grouping (the bottom of the
  // page for teachers), the courses to print (their states), their detail,
  // their order, the course fields, the printed weeks and days, and for
  // classes and groups the courses of their parts.
  TPanel* PanelOption = nullptr;
  TQSSkinGroupBox* GroupBoxRessource = nullptr;
  TQSSkinGroupBox* GroupBoxOWKTitreDomaineImpression = nullptr;
  TQSSkinGroupBox* GroupBoxOWKGroupe = nullptr;
  TLabel* LabelBasDePage = nullptr;
  TQSSkinGroupBox* GroupBoxCoursAImprimer = nullptr;
  TLabel* LabelTexteEtatsCours = nullptr;
  TQSSkinGroupBox* GroupBoxDetailCours = nullptr;
  TQSSkinGroupBox* GroupBoxOrdreTri = nullptr;
  TQSSkinGroupBox* GroupBoxInformationsDesCours = nullptr;
  TQSSkinRadioButton* RadioButtonTriMatiere = nullptr;
  TQSSkinRadioButton* RadioButtonTriPlace = nullptr;
  TQSSkinRadioButton* RadioButtonParSeance = nullptr;
  TQSSkinRadioButton* RadioButtonParPeriode = nullptr;
  TQSSkinCheckBox* CheckBoxOWKDate = nullptr;
  TQSSkinCheckBox* CheckBoxOWKNoSemaine = nullptr;
  TQSSkinCheckBox* CheckBoxOWKDetailComposante = nullptr;
  // Code, civility, name of a teacher; code, name, long name otherwise.
  TQSSkinCheckBox* CheckBoxTitre[3] = {nullptr, nullptr, nullptr};
  // The first and last printed days: the working days of the first and of
  // the last printed week.
  TQSbsSkinComboBox* ComboBoxJourDebutImpression = nullptr;
  TQSbsSkinComboBox* ComboBoxJourFinImpression = nullptr;
  void ChoisirJourDebut(Integer index);
  void ChoisirJourFin(Integer index);
  // The course fields printed (ChampsCoursImpression.h).
  TQSSkinTreeControl* VCLTreeControl = nullptr;
  // After a click in the tree: the fields from the items checked and enabled.
  void ChampsCoursCliques();
  // The states of the courses printed as a list: the button opens the state
  // choice on the options' set; the panel shows the count and, as its hint,
  // the names of the chosen states.
  TQSFlatBoutonImage* BoutonChoixEtat = nullptr;
  TPanel* PanelChoixEtats = nullptr;
  TPanel* PanelImageEtats = nullptr;  // one picture per chosen state
  void ChoisirEtats();
  // The printed weeks (timetable mode): the period frame; a change of its
  // weeks sets the first and last printed days to the first working day of
  // the first week and the last of the last week.
  TQSSkinGroupBox* GroupBoxDomaineImpression = nullptr;
  TFrameImpDomaine* CadreDomaine = nullptr;
  TLabel* LabelDu = nullptr;
  TLabel* LabelAu = nullptr;
  void PeriodeModifiee();
  // The courses printed for a class, a TD part or an option part, and for
  // a group its components' courses (timetable mode, classes and groups).
  TQSSkinGroupBox* GroupBoxChoixCours = nullptr;
  TLabel* LabelPourUnDiplome = nullptr;
  TLabel* LabelPourUnTD = nullptr;
  TLabel* LabelPourUneOption = nullptr;
  TQSSkinCheckBox* CheckBoxPourDiplomeCoursDiplome = nullptr;
  TQSSkinCheckBox* CheckBoxPourDiplomeCoursTD = nullptr;
  TQSSkinCheckBox* CheckBoxPourDiplomeCoursOptions = nullptr;
  TQSSkinCheckBox* CheckBoxPourTDCoursDiplome = nullptr;
  TQSSkinCheckBox* CheckBoxPourTDCoursPartiesLies = nullptr;
  TQSSkinCheckBox* CheckBoxPourOptionCoursDiplome = nullptr;
  TQSSkinCheckBox* CheckBoxPourOptionCoursPartiesLies = nullptr;
  TQSSkinCheckBox* CheckBoxPourRegroupementCoursComposante = nullptr;
  // The e-mail heading frame on the panel's e-mail page (made only when
  // mailing is allowed), on the options' e-mail part.
  TPanel* PanelFondEmail = nullptr;
  TFrameImpEnTeteEmail* CadreEnTeteEmail = nullptr;
  // Classes and groups: the list shows its parts (TD and option parts, or a
  // group's components), which the print then covers too.
  bool PartiesAffichees() const;

 protected:
  std::string CleTitreFenetre() const override;
  std::string CleTitrePage() const override;
  void ParametresParDefaut() override;
  void LireOptions() override;
  void EcrireOptions() override;
  void ApresMontrer() override;
  void Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) override;
  Cardinal Remplir() override { return 0; }
  void Liberer() override {}
  void DefinirColonnes(TQRVCLBande& bande) override { impression_->DefinirColonnes(&bande); }
  void Lire(Cardinal ligne) override { impression_->AllerALigne(ligne); }

 private:
  // The form's parts, made by the constructor in this order: the
  // cumulated list's page layout and options, the printed weeks and days
  // of the list of courses, its course options, the e-mail page.
  void CreerPartiesCumul();
  void CreerDomaineImpression();
  void CreerOptionsCours();
  void CreerPageEmail();
  struct TCase {
    TQSSkinCheckBox* Boite;
    Byte Mode;
    std::function<bool&()> Option;
  };
  void CreerImpression();
  void DisposerOptions();
  // The view of the mode and kind (ReglerVueCoursDeRessource) applied, then
  // the mode's boxes ticked from its options.
  void AppliquerVue();
  void RemplirChampsCours();
  void RemplirJours();
  void AfficherEtatsChoisis();
  bool AvecSites() const;
  // A box of the mode's options (0 cumulated, 1 timetable) made to set its
  // option, aligned to its group's bottom unless placed.
  void Inscrire(TQSSkinCheckBox* c, std::function<bool&()> option, Byte mode, bool aligne = true);
  std::vector<Cardinal> RessourcesDuChoix(Integer choix) const;
  void ReglerRapport();
  bool Envoyer(const std::vector<Cardinal>& ressources);
  std::string Designation(Cardinal ressource) const;

  std::unique_ptr<TImpressionCoursDeRessource> impression_;
  std::vector<TCase> cases_;
  std::string echecPDF_;
  bool modeConnu_ = false;
  // The controls of the screen's tables by their lines' names, bound to the
  // view's members.
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};
