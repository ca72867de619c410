// The course creation dialog (TFicheCreation): the copies, duration,
// typology, weighting, site, entered headcount and memo chosen, the
// computed headcount shown, the placement properties set on the creation
// card (DonneesFicheCoursCreation) through the boxes' rules of
// SupCreationCours.h, the protected flag, and Create saving the card as that
// many courses (CreerCoursDeFicheCreation). The card's resources and weeks
// come from the shared course-card routines working on the creation card
// while the dialog is open (UsageListesFiche 1).
//
//   OuvrirCreationCours();   // the New course command
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "viewmodel/courses/SupCreationCours.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "viewmodel/users/DroitsAcces.h"

class TButton;
class TComboBox;
class TGroupBox;
class TLabel;
class TMemo;
class TPaintBox;
class TPanel;
class TQSFlatBoutonImage;
class TQSMultiListes;
class TOWKCustomList;
class TRadioButton;
class TQSSkinCheckBox;
class TQSbsSkinButton;
class TQSSkinObjetDomaine;
struct EntreeFicheCours;

// The help page of the placement properties.
inline constexpr const char* AideProprietesPlacement = "MFicheProprietePlacement";

class TFicheCreation : public TQSSkinFormArrondie {
  Q_CLASS(TFicheCreation, TQSSkinFormArrondie)
 public:
  explicit TFicheCreation(TComponent* owner);
  TLabel *LabelNombre = nullptr, *LabelDuree = nullptr, *LabelTypologie = nullptr, *LabelPonderation = nullptr,
         *LabelEffectif = nullptr, *LabelEffectifCalcule = nullptr, *LabelSite = nullptr;
  TComboBox *ComboBoxExemplaire = nullptr, *ComboBoxDuree = nullptr, *ComboBoxType = nullptr,
            *ComboBoxPonderation = nullptr, *ComboBoxSite = nullptr;
  TButton *BtnAccesType = nullptr, *BtnAccesPonderation = nullptr, *BtnAccesSite = nullptr;
  TPanel *PanelEffectif = nullptr, *PanelEffectifCalcule = nullptr;
  TGroupBox *GBCaracteristique = nullptr, *GBPlacement = nullptr, *PanelAccesLimite = nullptr, *LabelMemo = nullptr;
  TRadioButton *BtnPlaceFixe = nullptr, *BtnPlaceVariable = nullptr;
  // The placement properties' help page (AideProprietesPlacement): its
  // title as hint, shown on a click.
  TQSFlatBoutonImage* BtnAideProprietesPlacement = nullptr;
  TQSSkinCheckBox *CheckBoxMobilesFixe = nullptr, *CheckBoxMobilesVariable = nullptr, *CheckBoxCumulables = nullptr,
                  *CheckBoxNonPlacable = nullptr, *CheckBoxProtection = nullptr;
  TRadioButton *RBUtilisateurGroupe = nullptr, *RBPersonnalise = nullptr;
  TQSbsSkinButton *BtnAccesLimite = nullptr;
  TMemo* MemoTexte = nullptr;
  // The week rows: the potential weeks (a mobile course only), the course
  // weeks (the number of sessions of a mobile course) and the selected
  // entry's weeks.
  TQSSkinObjetDomaine* DomaineCreation = nullptr;
  // The subject and resources: one list per heading of the card (subject,
  // teachers, groups, classes, TD parts, option parts, rooms), each row an
  // entry, the heading's own empty entry the row that adds.
  TGroupBox* GBRessources = nullptr;
  TQSMultiListes* MultiListesCreation = nullptr;
  // The course's own unavailabilities and wishes painted on a week grid.
  TGroupBox* GBIndisponibilites = nullptr;
  TPaintBox* GrilleCreation = nullptr;
  TQSFlatBoutonImage *BtnIndisponibilites = nullptr, *BtnVoeux = nullptr;
  TLabel *LabelDisponibilites = nullptr, *LabelVoeux = nullptr;
  TQSbsSkinButton *BtnCreer = nullptr, *BtnAnnuler = nullptr;

  // The creation check: Create enabled by the card's state.
  void VerifierCreationPossible();
  void BtnCreerClick();
  const std::vector<Cardinal>& CoursCrees() const { return crees_; }

  // The combos filled from the tables, the remembered choices selected
  // (InitialiserChoix at opening); filled again after a settings screen,
  // keeping the choices read just before (LireChoix).
  void InitialiserChoix();
  void RemplirListesChoix();
  void LireChoix();
  // The site chosen (0: none, or sites not in use); remembered for the
  // next opening by MemoriserSite.
  Cardinal SiteChoisi() const;
  void MemoriserSite() const;
  // The typology and weighting records chosen (0: none).
  Cardinal TypologieChoisie() const;
  Cardinal PonderationChoisie() const;
  // The entered headcount (0 when none) and its in-place entry.
  Integer EffectifSaisi() const { return effectif_; }
  void SetEffectifSaisi(Integer effectif);
  void PanelEffectifClick();
  // The computed headcount of the card shown ("-" for 0).
  void AfficherEffectifCalcule();
  // The site controls enabled only while sites are in use.
  void ActiverSite();
  // The access rights the protected copies take: the connected user's
  // profile and its users ("user or group"), or the rows chosen in the
  // access-rights dialog ("personalised", BtnAccesLimite); nullptr when the
  // copies are not protected.
  const TDroitsCreationCours* DroitsChoisis();
  void BtnAccesLimiteClick();

  // The selected entry (the resource row shows its weeks; nullptr: none)
  // and the week rows rebuilt for it.
  EntreeFicheCours* EntreeSelectionnee() const { return selection_; }
  void SelectionnerEntree(EntreeFicheCours* entree);
  // The week rows made for a mobile course (three) or not (two), their
  // captions and the resource row's weeks; then brought up to date.
  void MettreAJourDomaineCreation(bool mobile);
  // The rows' enabled states, the current row, the relief weeks by the row
  // under change, and the card's weeks and session count written to the
  // rows when they changed since last shown. The menus' idle update calls
  // it while the dialog is open.
  void ActualiserDomaines();
  // A row's change (rows from 1): the row kind recorded first, then the
  // card changed from the row's new weeks or value.
  void DomaineCreationSurPreModificationDomaine(Integer ligne);
  void DomaineCreationSurModificationDomaine(Integer ligne);
  // The grid: the paint mode (1 unavailabilities, 0 wishes, kept for the
  // program's run) with its chooser down and its cursor; a stroke pressed,
  // dragged and released over the cells (nothing while the course is not
  // placeable); the place under a point (-1 outside).
  Integer ModePeinture() const;
  void ChoisirPeinture(Integer mode);
  Integer PlaceEn(Integer x, Integer y) const;
  void GrilleCreationMouseDown(Integer x, Integer y);
  void GrilleCreationMouseMove(Integer x, Integer y);
  void GrilleCreationMouseUp();
  // The shift of the grid's stripes from one column and from one row to
  // the next, for the cell size last drawn (12 mod the size up to 12).
  Integer DecalageHachureX() const { return decalageX_; }
  Integer DecalageHachureY() const { return decalageY_; }
  // The lists' row counts from the card (ActualiserNombreLignes), the
  // selected entry kept when it is still on the card (RestaurerSelection).
  void ActualiserNombreLignes();
  void RestaurerSelection();
  // The inner list of a heading (RF_Matiere to RF_Salles) and its row count.
  TOWKCustomList* ListeDeRubrique(Byte rubrique) const;
  Integer NombreLignesRubrique(Byte rubrique) const;
  // The entry of a list's row (lists 1 to 7, rows from the list's first).
  EntreeFicheCours* EntreeDeLigne(TOWKCustomList* liste, Integer row) const;
  // A row edited: the subject pick list, or the resource pick list of its
  // heading, adding on the heading's own row and replacing elsewhere; then
  // the rows, the computed headcount, the card's values and the grid.
  void EditerCelluleCreation(TOWKCustomList* liste, Integer row);
  // The hint of a row (lists 1 to 7, data rows from 1): its entry's name,
  // measured in the row's bold Arial 8 against column "1"; none for the row
  // that adds.
  std::string BulleLigneCreation(Integer liste, Integer ligne, std::string& nomColonne);
  // The selected row of lists 2 to 7 becomes the selected entry.
  void MultiListesCreationSurSelection(TObject* sender);
  // The selected entry taken off the card.
  void MultiListesCreationSurSuppression(TObject* sender);
  // Whether a room's row carries the red "<": some week of the course row
  // leaves students without a seat once every room of the card counts.
  bool SalleInsuffisante() const;
  // The weeks a row shows (empty for a row that does not exist).
  TypeDomaineHebdomadaire SemainesLigne(Integer ligne) const;
  // The row numbers (0 when absent).
  Integer LignePotentielle() const;
  Integer LigneCours() const;
  Integer LigneRessource() const;

 private:
  void Synchroniser();
  void ProtectionClick();
  void DessinerPonderation(Integer index, const TRect& rect);
  void DessinerSite(Integer index, const TRect& rect);
  void OublierDomainesAffiches();
  // The form's parts, made by the constructor in this order (then the
  // memo, the lists, the grid, the week rows and the buttons).
  void CreerCaracteristiques();
  void CreerPlacement();
  void CreerProtection();
  void CreerLignesSemaines();
  void CreerGrille();
  void CreerListes();
  void ApresEdition();
  void DessinerNomCreation(TOWKCustomList* liste, Integer row, const TRect& rect);
  void DessinerEnTeteCreation(TOWKCustomList* liste, const TRect& rect);
  void ActiverGrille();
  void DessinerGrille();
  void Informer(const char* cle);
  TBoitesPlacement boites_;
  // What the rules set on the placement, access and site controls.
  TVueCreationCours vue_;
  EntreeFicheCours* selection_ = nullptr;
  bool mobileAffiche_ = false;
  // The row under change (2 potential, 3 course, 4 resource, 0 none).
  Integer ligneModifiee_ = 0;
  // What the rows showed last (rewritten only when the card differs).
  TypeDomaineHebdomadaire coursAffichees_, potentiellesAffichees_, ressourceAffichees_;
  Integer seancesAffichees_ = -1;
  bool affiches_ = false;
  bool ressourceActive_ = false, etatsLus_ = false;
  std::vector<Cardinal> crees_;
  std::vector<Cardinal> typologies_, ponderations_, sites_;
  Integer effectif_ = 0;
  TDroitsCreationCours droits_;
  TTraitGrilleCreation trait_;
  Integer jours_ = 0, placesParJour_ = 0;
  // The form's controls, built from its tables (each owned by its parent).
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
  // The shift of the stripes from one column (row) of the grid to the next.
  Integer decalageX_ = 0, decalageY_ = 0;
};

// The creation card made ready for the modifiable weeks (course and
// potential weeks, one session a week, fixed place); false, with the
// refusal shown, when every modifiable week is locked.
bool PreparerFicheCreation();

// What Create gives each copy: the duration in grid places, the typology
// and weighting records (0: left as a new course has them), the site (0:
// none), the memo and the entered headcount.
struct TChoixCreation {
  Integer Exemplaires = 1;
  Integer Duree = 1;
  Cardinal Typologie = 0, Ponderation = 0, Site = 0;
  std::string Memo;
  Integer Effectif = 0;
  // The access rights of protected copies (nullptr: the card's protected
  // flag alone, the creating user the owner).
  const TDroitsCreationCours* Droits = nullptr;
};
// Saves the creation card as `exemplaires` courses (1 to 10), refused in
// consultation mode and without the right to create courses; the courses
// made become the selection and the base is marked modified. The courses
// created (a copy the data layer refuses is skipped). Each copy takes the
// typology and weighting, the site over the weeks outside the base's locked
// weeks, the memo, trimmed and cut to 255 characters, over the whole year,
// and, protected, the access rights chosen. A course outside the user's
// working weeks widens them first.
std::vector<Cardinal> CreerCoursDeFicheCreation(const TChoixCreation& choix);
std::vector<Cardinal> CreerCoursDeFicheCreation(Integer exemplaires, Integer duree, Cardinal site = 0,
                                                const std::string& memo = {});
// The creation card pre-filled from the list shown in the main window
// (`typeListe`) and its selected elements (subjects, or resources by record
// number, students by theirs): one subject becomes the subject entry; the
// teachers, classes and parts or rooms the user may reach are added (one
// teacher brings his first subject), and the classes of the first student; one group is added when it has members
// (else the information "EcrCreatCreationImpossible"). The entry to select
// first (nullptr: none).
EntreeFicheCours* PreRemplirFicheCreation(Byte typeListe, const std::vector<Cardinal>& selection);

// The dialog while it is open (nullptr otherwise).
TFicheCreation* FicheCreationOuverte();
// The menu command: an in-place entry that refuses to end stops it; the
// dialog shown modally over the prepared card, freed on return.
void OuvrirCreationCours();

// The per-week headcount of the card in use for the selection dialogs:
// the creation dialog's (its entered headcount, its selected room entry
// left out) while it is open, the course card's over its courses
// otherwise, nothing for the extraction dialogs.
std::array<Integer, 52> EffectifsParSemaineFicheEnUsage();

// Fills CreationCoursOuverteHook and the selection dialogs' SiteChoisi and
// EffectifsParSemaineFiche; the uninstaller gives them back their defaults.
void InstallerCreationCours();
void DesinstallerCreationCours();
