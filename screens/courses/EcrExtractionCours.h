// The course extraction dialog: the state, split and placement-property
// boxes (the fixed and variable places as three-state master boxes of their
// sub-boxes), the duration and the weighting, the least numbers of teachers
// and classes, the typologies, course groupings and sites ticked, a range
// of places chosen on the week grid (courses overlapping it or entirely
// within it), the subjects and resources of the extraction card (all of
// them or at least one), the extraction weeks (the working weeks at first;
// weeks outside them widen them when the user agrees), the limit to the
// courses already extracted and the three actions (replace, add, remove).
// The owner and access choices list the users' codes.
//
//   OuvrirExtractionCours();
#pragma once

#include <array>
#include <set>
#include <vector>

#include "viewmodel/courses/SupExtractionDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TLabel;
class TPaintBox;
class TQSSkinCheckBox;
class TQSSkinListe;
class TQSSkinRadioButton;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TQSbsSkinEdit;
class TQSSkinObjetDomaine;

class TFicheExtractionCours : public TQSSkinFormArrondie {
  Q_CLASS(TFicheExtractionCours, TQSSkinFormArrondie)
 public:
  explicit TFicheExtractionCours(TComponent* owner);
  TLabel *LabelEtat = nullptr, *LabelProprietes = nullptr, *LabelAuMoins = nullptr;
  TQSSkinCheckBox *CheckBoxVerrouilles = nullptr, *CheckBoxPlaces = nullptr, *CheckBoxNonPlaces = nullptr,
                  *CheckBoxNonPlacables = nullptr, *CheckBoxEnEchec = nullptr;
  TQSSkinCheckBox *CheckBoxFractionnes = nullptr, *CheckBoxNonFractionnes = nullptr;
  TQSSkinCheckBox *CheckBoxFixe = nullptr, *CheckBoxFixeDetermines = nullptr, *CheckBoxFixeMobiles = nullptr;
  TQSSkinCheckBox *CheckBoxVariable = nullptr, *CheckBoxVariableDetermines = nullptr,
                  *CheckBoxVariableMobiles = nullptr, *CheckBoxVariableCumulables = nullptr;
  // Item i: a duration of i grid steps (0: any).
  TQSbsSkinComboBox* ComboBoxDuree = nullptr;
  TQSbsSkinEdit *EditAuMoinsUnProf = nullptr, *EditAuMoinsUneClasse = nullptr;
  TQSSkinObjetDomaine* DomaineExtraction = nullptr;
  TQSSkinCheckBox* BtnDepuisListeCrs = nullptr;
  // Item i: the weighting at rank i of the weightings (0: any).
  TQSbsSkinComboBox* ComboBoxPonderation = nullptr;
  // The owner's and the access's codes (item 0: any).
  TQSbsSkinComboBox *ComboBoxProprietaire = nullptr, *ComboBoxAcces = nullptr;
  TQSSkinListe *ListeTypologie = nullptr, *ListeRegroupementCours = nullptr, *ListeSite = nullptr;
  TPaintBox* GrilleExtraction = nullptr;
  TQSSkinRadioButton *RBChevauchantPlage = nullptr, *RBDansPlage = nullptr;
  TQSSkinRadioButton *BtnRadioToutesLesRessources = nullptr, *BtnRadioAuMoinsUneRessource = nullptr;
  // The extraction card's entries, one list per heading (0 subjects .. 6 rooms).
  std::array<TQSSkinListe*, 7> ListesFiche{};

  // The two resource buttons (all of them, at least one) enabled only with
  // more than one resource on the extraction card (the subjects apart); the
  // one checked stays checked. Run after each change of the card's lists.
  void ActualiserBoutonsRessources();
  // The rows (from 1) ticked or unticked: a typology; a grouping (row 1:
  // the courses without one); a site (row 1: without site, the last row:
  // the courses whose rooms give inconsistent sites).
  void BasculerTypologie(Integer ligne);
  void BasculerRegroupement(Integer ligne);
  void BasculerSite(Integer ligne);
  // A drag over the range grid (cell = row + column x steps of a day): it
  // ticks "placed" and "locked" when neither is; at its end the two range
  // buttons are enabled exactly when a place is chosen. Unticking both
  // boxes empties the range.
  void CommencerGlissement(Integer cellule);
  void PoursuivreGlissement(Integer cellule);
  void TerminerGlissement();
  const std::set<Cardinal>& Places() const { return places_; }
  TQSbsSkinButton *BtnExtraire = nullptr, *BtnAjouter = nullptr, *BtnEnlever = nullptr, *BtnAnnuler = nullptr;

  // The boxes as they stand.
  TCasesExtraction Cases() const;
  // Every criterion the dialog offers (a number that is not one counts 0).
  TCriteresExtractionCours Criteres() const;
  // An action button's work (its tag: 0 replace, 1 add, 2 remove): the
  // criteria read, the courses' extraction set under the wait window, the
  // working weeks widened
  // to the extraction weeks when the user agrees, the views refreshed.
  void Extraire(TModeExtraction mode);

 private:
  // The dialog's parts, made by the constructor in this order.
  void CreerCasesEtats();
  void CreerCasesProprietes();
  void CreerCriteresEtBoutons();
  void CreerChoixPonderationEtCodes();
  void CreerListeTypologies();
  void CreerListeRegroupements();
  void CreerListeSites();
  void CreerPlage();
  void CreerListesRessources();
  void RelierCasesMaitres();
  void ClicMaitre(TQSSkinCheckBox* maitre, TEtatCase& etat, std::initializer_list<TQSSkinCheckBox*> sous);
  void ClicSousCase(TQSSkinCheckBox* maitre, TEtatCase& etat, std::initializer_list<TQSSkinCheckBox*> sous);
  void DessinerGrille();
  // The sites' list, the range's and the resources' choices as the rules
  // set them from what the dialog holds (VueExtractionCours).
  void AppliquerVue();
  TEtatCase fixe_ = TEtatCase::NonCochee, variable_ = TEtatCase::NonCochee;
  bool miseAJour_ = false;
  std::vector<Cardinal> typologies_, regroupements_, sites_, ponderations_;
  std::vector<std::string> proprietaires_, acces_;
  std::set<Cardinal> typologiesChoisies_, regroupementsChoisis_, sitesChoisis_;
  bool sitesIncoherents_ = false;
  bool avecSites_ = false;
  std::size_t ressources_ = 0;  // on the card
  std::set<Cardinal> places_, copie_;
  Integer premiere_ = -1, courante_ = -1;
  bool glissement_ = false;
  // The dialog's controls, built from its tables.
  TControlesNommes controles_{this};
};

// Whether the range grid keeps the courses entirely within it; kept from
// one opening to the next (false at first).
extern bool DansPlageExtraction;

// The menu's command for the courses: the dialog shown modally over the
// extraction card (UsageListesFiche 3, emptied for the working weeks when
// it opens and when it goes), the course card hidden; afterwards the course
// selection of the opening is chosen again and the views refreshed.
void OuvrirExtractionCours();
// The dialog while OuvrirExtractionCours shows it (nullptr otherwise).
TFicheExtractionCours* FicheExtractionCoursOuverte();
