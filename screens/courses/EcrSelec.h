// The selection dialog: the one pop-up list through which the program lets
// the user pick a subject, resources of one kind, classes with their parts,
// a typology or a value of a short list. One instance serves the whole run.
// For a plain list (kind 0) the caller adds the columns and draws the rows;
// for the kinds 1 to 11 the dialog shows the row table of
// viewmodel/courses/SupSelection.h (candidates, headings, restriction boxes and
// free-time choices), whose rules are all there; which filters show and
// what they tick are viewmodel/courses/VueSelection.h's. It is placed beside the
// control that asked for it and closes when it loses the focus (modal
// result 2). Qt-free.
//
//   TFicheSelection* f = FicheSelection();
//   f->Preparer(GS_Salles, false, 0, true, 1, true);
//   f->ListeSelection->Liste()->AjouterColonne("1", 140, nullptr, nullptr, dessin, nullptr);
//   if (f->Afficher(rect, NombreLignesVisiblesSelection()) == mrOk) ... TableSelection().Ligne(...)
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/WinTypes.h"
#include "ui/controls/ColonnesListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "viewmodel/courses/SupSelection.h"

class TCanvas;
class TLabel;
class TPanel;
class TQSSkinCheckBox;
class TQSPopupMenu;
class TQSSkinListe;
class TQSSkinRadioButton;
class TQSbsSkinButton;

class TFicheSelection : public TQSSkinFormArrondie {
  Q_CLASS(TFicheSelection, TQSSkinFormArrondie)
 public:
  explicit TFicheSelection(TComponent* owner = nullptr);

  TPanel *PanelCheckBox = nullptr, *PanelSeparateur = nullptr, *PanelSeparateur2 = nullptr;
  TPanel *PanelTri = nullptr, *PanelBoutons = nullptr;
  TQSSkinCheckBox *CheckBoxExtrait = nullptr, *CheckBoxCursus = nullptr, *CheckBoxCapacite = nullptr,
                  *CheckBoxSiteCompatible = nullptr, *CheckBoxIntervenant = nullptr,
                  *CheckBoxNonIntervenant = nullptr, *CheckBoxProfDeLaMatiere = nullptr,
                  *CheckBoxTypeAdequat = nullptr;
  TQSSkinRadioButton *BtnTotalementLibre = nullptr, *BtnPartiellementLibre = nullptr;
  TLabel *LabelUniquement = nullptr, *LabelMenu = nullptr;
  TQSSkinListe* ListeSelection = nullptr;
  // The title row's menu of the occupation (teachers) or hour-volume
  // (classes and parts) calculation.
  TQSPopupMenu* PopupOccupation = nullptr;
  TQSbsSkinButton *BoutonValider = nullptr, *BoutonAnnuler = nullptr, *PanelNouveau = nullptr;
  // The small toggle button (17 x 17) a pick list may show at the corner of
  // a heading cell; hidden and without action after each preparation.
  TQSbsSkinButton* BoutonBascule = nullptr;

  // The state of the current use.
  Byte Genre = GS_Liste;
  bool AvecAucun = false;
  Byte AvecNouveau = 0;
  bool ContexteCours = false;
  bool AvecRestrictions = false;
  Integer LignesFixes = 0;
  bool FermerSeulement = false;
  bool ModePlanning = false;
  // What "Nouveau" creates (set by the caller after preparing): 1 course
  // types, 2 weightings, 3 civilities (the parameter-list editor), 6
  // statuses, 7 sites (the settings window on them); others nothing. The
  // row count after it: the sites' own, else NombreLignesNouveau's, else for
  // the edited lists the selection filled again.
  Byte CibleNouveau = 0;
  std::function<Integer()> NombreLignesNouveau;
  // The settings the last preparation used (the kind's, adapted to it).
  TypeReglagesSelection Reglages;
  // The open headings kept across a rebuild.
  std::vector<Integer> RubriquesOuvertes;
  // "Valider" asks it before closing; a plain list runs the other one at
  // each change of its current row.
  std::function<bool()> RoutineValidation;
  std::function<void()> SurChangementSelection;
  // Ctrl was held when the dialog last lost the focus.
  bool CtrlMemorise = false;

  // Prepares the dialog for a kind: the adapted settings, the row table
  // (kinds 1 to 11), the boxes, the list emptied and "Valider" disabled.
  void Preparer(Byte genre, bool avecAucun, Byte avecNouveau, bool contexteCours, Integer lignesFixes,
                bool avecRestrictions);
  // Shows the dialog modally beside `place` (a screen rectangle) with that
  // many rows: 1 validated, 2 cancelled, 0 when nothing was shown (an
  // empty selection is told by a message first).
  TModalResult Afficher(const TRect& place, Integer nombreLignes, std::function<bool()> validation = nullptr,
                        bool sansControleVide = false, bool modePlanning = false, bool fermerSeulement = false);
  // The places of the boxes by the settings in use.
  void DisposerControles();
  // The size for the rows shown (with `ajusterHauteur` the height follows
  // the row count); TMesureSelection's rules.
  void CalculTailleFenetre(bool ajusterHauteur);
  // Opens the only heading when there is exactly one.
  void OuvrirRubriqueUnique();
  // The row count changed: the list emptied and sized again.
  void ActualiserLignes(Integer nombre, Integer lignePremiere);
  // The sort chosen on the sort band: tag 0 name, -1 code or capacity, -2
  // occupation rate, -3 site, n > 0 the family of rank n (its sub-families
  // heading the list). The subjects' choice is the user's, kept in his
  // settings.
  void ChangerLeTriDeLaSelection(Integer tag);
  // The sort band's choices in turn, as tags.
  std::vector<Integer> ChoixTri() const;
  // Whether a row of the list (from 1) may be validated.
  bool LigneValidable(Integer ligne) const;
  // The row at a list row of the kinds 1 to 11.
  const TypeLigneSelection* LigneTable(Integer ligne) const;

  // Handlers.
  void FormDeactivate(TObject* sender);
  void BoutonValiderClick(TObject* sender);
  void BoutonAnnulerClick(TObject* sender);
  void ListeSelectionClick(TObject* sender);
  void ListeSelectionSurSelection(TObject* sender);
  // A restriction box or radio button released: its state stored in the
  // kind's settings, then prepared again.
  void CaseMouseUp(TObject* caseCochee);
  // A left button released on the title row's second column: the
  // calculation menu of the kind, when it has one.
  void ListeSelectionMouseUp(TMouseButton bouton, Integer x, Integer y);
  // Opens that menu; false when the kind (or the apprentice-centre mode)
  // offers none.
  bool OuvrirMenuOccupation();
  // A choice of it (tag 0 the year, -1 the period): the user's parameter
  // set, the list emptied, counted again and sized to its rows.
  void ChangerLeModeDeCalcul(Integer tag);
  void PanelNouveauClick();

 protected:
  void DoShow() override;
  void Deactivate() override;

 private:
  void Remplir();
  // The filters, their ticks and captions and the "new" button from the
  // settings in use (viewmodel/courses/VueSelection.h).
  void AppliquerCases();
  // "Valider" shown unless the dialog only closes, enabled on validable
  // rows.
  void AppliquerValidation(bool lignesValidables);
  Integer hauteurLigne_ = 16;
  // The form's deactivation closes it, but not while it is being filled.
  bool desactivationActive_ = true;
  // The last filling found nothing to offer.
  bool rienTrouve_ = false;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// The one dialog of the run (made on first use, skinned); freed by
// LibererFicheSelection.
TFicheSelection* FicheSelection();
// The dialog when it was made, else nullptr.
TFicheSelection* FicheSelectionExistante();
void LibererFicheSelection();
// Runs a choice made while the dialog is already in use (a list editor
// opened by its "Nouveau" asks for a duration or a structure): the choice
// gets a dialog and a row table of its own, then the shared dialog and its
// rows are put back as they were, also when the choice throws.
bool ChoixImbriqueSelection(const std::function<bool()>& choix);

// --- the value pickers ------------------------------------------------------------------------

// A plain list of one column drawn by `dessin` over `lignes` rows, placed
// at the main window: true when validated, `ligne` then the row (from 1).
// With `cibleNouveau` 1 to 3 the new-entry button opens the parameter-list
// editor on that list (types, weightings, civilities), with 5 the calendars'
// settings, and the rows are then counted again by `lignesApres`.
bool ChoisirLigneSelection(const std::string& titre, Integer largeur, const TDessinColonne& dessin, Integer lignes,
                           Integer& ligne, Byte cibleNouveau = 0, const std::function<Integer()>& lignesApres = nullptr);
// The sites with the empty choice first: true when validated, `site` the
// site record (0: none).
bool ChoisirSiteSelection(Integer& site);
// The resources of a kind (0 to 5), several at once: their record numbers,
// none when cancelled.
std::vector<Cardinal> ChoisirRessourcesSelection(Byte genreRessource);

// The value pickers placed at a screen rectangle (the main window's when
// none): the calendar period (-1 not validated, 0 none, n period n - 1),
// the structure (-1, else 0 none, 1 class, 2 parts, 3 option), the
// duration (-1, else r for 2r + 2 half places), the typology (all, or
// those fitting the course; 0 when not validated).
Integer ChoisirPeriodeSelection(const TRect& place);
Integer ChoisirStructureSelection(const TRect& place);
Integer ChoisirDureeSelection(const TRect* place = nullptr);
Cardinal ChoisirTypologieSelection(bool duCours, const TRect* place = nullptr);

// A weighting under the caller's caption, each row its fraction and its
// coefficient, the separators aligned; the new-entry button edits the
// weightings' list. True when validated, `ponderation` the record.
bool ChoisirPonderationSelection(const std::string& titre, Cardinal& ponderation);
// How far left of a weighting cell's edge its text ends, for its separator
// ("/" of a fraction, the decimal one of a coefficient) to fall under the
// column's others.
Integer DecalageAlignementPonderation(TCanvas* canvas, const std::string& texte, bool coefficient);
// A course grouping placed at `place`, "none" first: true when validated,
// `regroupement` the record (0: none).
bool ChoisirRegroupementSelection(const TRect& place, Cardinal& regroupement);
// A status placed at `place` in the order of the names, the new-entry
// button (opening the statuses' settings page) when asked: true when
// validated, `statut` the record.
bool ChoisirStatutSelection(const TRect& place, bool avecNouveau, Cardinal& statut);

// The subjects with their initial headings, code and name: the dialog's
// answer; when validated, the positions of the chosen subjects in the
// subjects' index 1 (`multiple`), else the subjects table on the one chosen.
Integer ChoisirMatieresSelection(bool multiple, std::vector<Cardinal>& positions, const TRect& place);

// The subjects' maximum hours a day or a week: the list of hours, its row
// r (from 1) giving r - 1 places a day or r - 1 hours a week to the
// subjects selected in the subjects list, which is then refreshed.
void ChoisirMaxHeuresMatieresSelection(bool parJour, const TRect& place);

// The unplaced courses of a resource (the grids' "Cours non placés"): its
// courses not placed over the modifiable weeks, with their duration,
// colour, teachers, subject, classes and rooms as the course list paints
// them, over the current list. A row validated (a double click, or
// "Valider") becomes the course selection, extracted when it was not; the
// display is refreshed, where the grid shows the course at its best place
// with the move block, and the course card is shown.
void AfficherCoursNonPlacesDeRessource(Cardinal ressource);

// Fills the hooks of the lists and grids that open the dialog (and the
// students' pick list, screens/courses/EcrLstSelection.h).
void InstallerFicheSelection();
void DesinstallerFicheSelection();
