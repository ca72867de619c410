// The controls the extraction dialogs (courses, subjects, resources) build
// alike, as lines of their tables: bold headings, the action buttons (and
// the pictures and lists with a heading row of GenresControlesCours.h); and what
// follows a line: the tick and
// name columns of a list, the users' code and family choices, the family's
// headings, the extraction weeks, the week grid a range of places is
// dragged on, and the dialog shown modally over the extraction card.
//
//   controles_.Construire(LignesBoutonsExtraction(354, 644, NomsBoutonsExtraction<TFicheExtractionCours>()));
//   BrancherBoutonsExtraction({BtnExtraire, BtnAjouter, BtnEnlever, BtnAnnuler},
//                             [this](Byte mode) { Extraire(mode); });
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"

class TCanvas;
class TCustomForm;
class TPaintBox;
class TQSSkinListe;
class TQSSkinObjetDomaine;
class TQSbsSkinButton;
class TQSbsSkinComboBox;

// The kinds of the extraction dialogs' lines.
namespace genresextraction {
extern const TGenreControle EnTete, BoutonExtraction;
}
// A bold TLabel 15 high, 220 wide unless the line says.
inline constexpr TGenre kEnTeteExtraction = &genresextraction::EnTete;
// An action button of tag Option closing the dialog: with OK, with Cancel
// for a negative tag.
inline constexpr TGenre kBoutonExtraction = &genresextraction::BoutonExtraction;

// A list's tick column and name column headed by the title, its rows given
// by the two functions (row from 1); the name column takes the width of the
// list but 44.
void ColonnesACocherExtraction(TQSSkinListe* liste, const std::string& titre,
                               std::function<std::string(Integer)> texte, std::function<bool(Integer)> cochee);
// A press on a row of the list (not its heading) calls the routine with the row (from 1).
void SurClicLigneExtraction(TQSSkinListe* liste, std::function<void(Integer)> routine);

// The names of the lines of the four action buttons, each stored in the
// form's member of its name: BtnExtraire, BtnAjouter, BtnEnlever, BtnAnnuler.
struct TNomsBoutonsExtraction {
  TNomControle Extraire, Ajouter, Enlever, Annuler;
};
template <class TFiche>
constexpr TNomsBoutonsExtraction NomsBoutonsExtraction() {
  return {.Extraire = SansNom(Q_MEMBRE(TFiche, BtnExtraire)),
          .Ajouter = SansNom(Q_MEMBRE(TFiche, BtnAjouter)),
          .Enlever = SansNom(Q_MEMBRE(TFiche, BtnEnlever)),
          .Annuler = SansNom(Q_MEMBRE(TFiche, BtnAnnuler))};
}
// The lines of the three actions (extract, add, remove: tags 0, 1, 2
// closing the dialog with OK) at x 16, 126 and 236, and Cancel at
// xAnnuler, on row y of the form.
std::array<TDescriptionControle, 4> LignesBoutonsExtraction(Integer y, Integer xAnnuler,
                                                            const TNomsBoutonsExtraction& noms);
// Those buttons built: Cancel the escape, a click on an action calls the
// routine with its tag.
struct TBoutonsExtraction {
  TQSbsSkinButton *Extraire = nullptr, *Ajouter = nullptr, *Enlever = nullptr, *Annuler = nullptr;
};
void BrancherBoutonsExtraction(const TBoutonsExtraction& boutons, std::function<void(Byte)> action);

// A choice of the users' codes (ChoixCodesUtilisateurs), the first chosen.
void RemplirChoixCodesExtraction(TQSbsSkinComboBox* choix, const std::vector<std::string>& codes);
// A choice of the families of that kind, after a blank (none), the blank
// chosen; disabled when there is no family.
void RemplirChoixFamillesExtraction(TQSbsSkinComboBox* choix, Byte genreFamille);
// The headings of the family of that rank among the kind's families
// (none for rank 0 or a rank without a family); `famille` its record (0: none).
std::vector<Cardinal> RubriquesFamilleExtraction(Integer rang, Byte genreFamille, Cardinal& famille);
// A heading row (1: without a heading, then the headings) ticked or
// unticked; false when the row is none of them.
bool BasculerRubriqueExtraction(Integer ligne, const std::vector<Cardinal>& rubriques, std::set<Cardinal>& choisies,
                                bool& sansRubrique);
// The text of a heading row ("Aucune" for row 1).
std::string NomRubriqueExtraction(Integer ligne, const std::vector<Cardinal>& rubriques);

// The extraction weeks: the user's working weeks (all weeks when there is
// no user and `toutesSansUtilisateur`), every week in relief. The chooser
// lists the base's calendars on the user's (the main window's) one; a
// calendar chosen gives the rows' buttons its periods; the calendar button
// (unless an in-place entry refuses to end) opens the calendars' settings,
// then lists them again keeping the calendar chosen.
void PreparerSemainesExtraction(TQSSkinObjetDomaine* semaines, bool toutesSansUtilisateur);

// The week grid of the places: the day names in a top band, the hours in a
// left band, one cell a step of a day (cell = row + column x steps).
struct TGrilleExtraction {
  Integer Largeur = 0, Hauteur = 0, Entete = 0, Heures = 0;
  // How far down the top band the day names stand.
  Integer HautJour = 0;
};
// The cell under a point of the grid (clamped to the grid).
Integer CelluleGrilleExtraction(const TGrilleExtraction& g, Integer x, Integer y);
// The grid's paint box (its line as wide and high as the grid): a left
// press starts a drag on the cell, a move carries it on (the routine
// ignores a move outside a drag), a release ends it; `peindre` paints it.
void BrancherGrilleExtraction(TPaintBox* grille, const TGrilleExtraction& g, std::function<void()> peindre,
                              std::function<void(Integer)> commencer, std::function<void(Integer)> poursuivre,
                              std::function<void()> terminer);
// The grid painted, each cell in the colour the routine gives it.
void DessinerGrilleExtraction(TCanvas* c, const TGrilleExtraction& g, const std::function<TColor(Cardinal)>& couleur);

// The dialog the routine makes shown modally over the extraction card
// (UsageListesFiche 3), the course card hidden; the card's entries reset
// to every week first when asked. A close while an in-place entry is under
// way ends the entry and is refused.
void MontrerDialogueExtraction(bool reinitialiserFiche, const std::function<TCustomForm*()>& creer);
