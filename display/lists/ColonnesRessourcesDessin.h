// The routines the resource list frames give their columns (teachers,
// apprentice-centre teachers, classes, groups, rooms): the drawing of a
// data cell, of the creation line and of a title, and the editing of a cell
// in place; the row events that walk the list's resources; the pick-list
// row drawers; and the menu commands that ask for a value for the selected
// rows. What a cell shows and what an entered value does are in
// viewmodel/lists/ColonnesRessources.h and viewmodel/lists/EditionListes.h
// (no widgets there). Pictures are loaded once by name and kept.
//
//   TRoutinesColonne r = RoutinesColonneRessource("ColProfCode");
//   liste->AjouterColonne("ColProfCode", 60, r.Entete, r.Creation, r.Donnee, r.Edition);
//   BrancherLignesRessources(liste);
#pragma once

#include <functional>
#include <string>

#include "viewmodel/lists/ColonnesRessources.h"
#include "viewmodel/lists/EditionListes.h"
#include "platform/Hook.h"
#include "ui/controls/ColonnesListe.h"

class TGraphic;
class TQSSkinListe;

// --- rows ---------------------------------------------------------------------------------

// The list walks GenreListeCourante's rows while it paints, finds a row by
// typed text and shows the ghost text of the current list's selection.
void BrancherLignesRessources(TQSSkinListe* liste);
// The current list's row count again (and the apprentice-centre counters
// recomputed for the rows painted next).
void ActualiserNombreLignesListeCourante();

// --- drawing ------------------------------------------------------------------------------

// The drawing routine of a column kind.
TDessinColonne DessinCelluleRessource(TypeCelluleRessource type);
// Paints a cell description in a rectangle of a list; a text read from the
// left that is wider than the cell is shortened and ends in "...".
void PeindreCelluleRessource(TOWKCustomList* liste, TRect& rect, const TCelluleRessource& cellule);
// The groups list's name cell (TypeCelluleRessource::NomGroupe); a selected
// row is neither red nor on the line colour.
void DessinerNomGroupe(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& rect);
// The access cell of the rooms (protection point and owner initials).
void DessinerCelluleAcces(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& rect);
// Titles drawn as a picture in the header row: the eye of the visibility
// columns, the palette of the colour columns.
void DessinerTitreVisible(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& rect);
void DessinerTitrePalette(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& rect);
void DessinerTitreProprietaire(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat,
                               TRect& rect);
// Pick-list rows.
void DessinerLigneCivilite(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& rect);
void DessinerLigneHeuresJour(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& rect);
void DessinerLigneHeuresSemaine(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat,
                                TRect& rect);
void DessinerLigneCursus(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& rect);
void DessinerLigneCalendrier(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& rect);

// A picture by name, loaded on first use and kept for the run (not owned).
TGraphic* ImageColonne(const std::string& nom);

// --- editing ------------------------------------------------------------------------------

void EditerCelluleCode(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                       TypeToucheDeValidation& touche);
void EditerCelluleNom(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                      TypeToucheDeValidation& touche);
void EditerCelluleNbMois(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                         TypeToucheDeValidation& touche);
void EditerCelluleEffectif(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                           TypeToucheDeValidation& touche);
void EditerCelluleLibelleLong(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                              TypeToucheDeValidation& touche);
void EditerCelluleVisible(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                          TypeToucheDeValidation& touche);
void EditerCellulePubliable(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                            TypeToucheDeValidation& touche);
void EditerCelluleModeCalcul(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                             TypeToucheDeValidation& touche);
void EditerCelluleLiensEleve(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                             TypeToucheDeValidation& touche);
void EditerCelluleMHJ(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                      TypeToucheDeValidation& touche);
void EditerCelluleMHH(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                      TypeToucheDeValidation& touche);
// The subjects of the row's teacher, in the subjects-of-teachers dialog.
void EditerCelluleMatieres(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                           TypeToucheDeValidation& touche);
// The curriculum and the calendar of a class, chosen in a pick list.
void EditerCelluleCursus(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                         TypeToucheDeValidation& touche);
void EditerCelluleCalendrier(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                             TypeToucheDeValidation& touche);
// The family and owner cells, through their dialogs.
void EditerCelluleFamille(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                          TypeToucheDeValidation& touche);
void EditerCelluleProprietaire(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                               TypeToucheDeValidation& touche);
// A click on a column of an apprentice-centre family value ("T1" ... "A2"):
// the course details of that value.
TEditionColonne DetailCours(const std::string& valeur);
// The apprentice-centre quotas, entered as durations.
TEditionColonne EditionQuotite(TQuotiteCFA quotite);

// The routines of a column key of the resource lists (empty ones where the
// list draws or edits the column itself).
struct TRoutinesColonne {
  TDessinColonne Entete, Creation, Donnee;
  TEditionColonne Edition;
};
TRoutinesColonne RoutinesColonneRessource(const std::string& cle);

// --- what the editing asks of the dialogs -------------------------------------------------

struct TServicesEditionListes {
  // The shared selection dialog with one column drawn by `dessin` over
  // `lignes` rows: true when validated, `ligne` then the row chosen (from
  // 1). Default: not validated.
  THook<bool(const std::string& titre, Integer largeur, const TDessinColonne& dessin, Integer lignes,
             Integer& ligne)>
      ChoisirLigne;
  // The same with the "new entry" button over the parameter-list editor on
  // list `cible` (1 types, 2 weightings, 3 civilities); `lignesApres` gives
  // the row count once the list was edited. Default: not validated.
  THook<bool(const std::string& titre, Integer largeur, const TDessinColonne& dessin, Integer lignes, Byte cible,
             const std::function<Integer()>& lignesApres, Integer& ligne)>
      ChoisirLigneAvecNouveau;
  // A number asked for the selected rows, starting from `valeur`. Default:
  // not validated.
  THook<bool(Integer& valeur)> SaisirNombre;
  // The family choice of a cell (it sets `continuer`). Default: nothing chosen.
  THook<void(TOWKCustomList* liste, Integer col, Integer row, bool& continuer)> ChoisirFamilleCellule;
  // The owner dialog placed right of the list: whether the entry goes on.
  // Default: false.
  THook<bool(TOWKCustomList* liste)> ChoisirProprietaire;
  // The site pick list: true when validated, `site` then the site record (0 none).
  THook<bool(Integer& site)> ChoisirSite;
  // The family choice for the selected resources.
  THook<void()> ChoisirFamilleSelection;
  // The weightings' picker under the caption `titre` (each weighting as a
  // fraction and as a coefficient, the new-entry button over the
  // weightings' list): true when validated, `ponderation` then the
  // weighting's record. Default: not validated.
  THook<bool(const std::string& titre, Cardinal& ponderation)> ChoisirPonderation;
  // The structure picker placed at `place` (screen coordinates): -1 when
  // not validated, else 0 none, 1 class, 2 parts, 3 option. Default: -1.
  THook<Integer(const TRect& place)> ChoisirStructure{[](const TRect&) { return Integer(-1); }};
};
extern TServicesEditionListes ServicesEditionListes;

// --- menu commands on the selected rows ---------------------------------------------------

// The password of the selected teachers, typed in a masked field.
void AffecterMotDePasseSelection();
void AffecterNbSallesSelectionMenu();
void AffecterEffectifSelectionMenu();
// The pick lists of the selection: civility, maximum hours a day or a week,
// curriculum, calendar.
void AffecterCiviliteSelectionMenu();
void AffecterMaxHeuresSelectionMenu(bool parJour);
void AffecterCursusSelectionMenu();
void AffecterCalendrierSelectionMenu();
void AffecterSiteSelectionMenu();
// The family of the selected resources, unless some are out of reach
// ("EcrRessoUneFamilleNonModifiable", "EcrRessoDesFamillesNonModifiables").
void AffecterFamilleSelectionMenu();
