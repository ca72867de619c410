// The controls the extraction dialogs (courses, subjects, resources) build
// alike: bold headings and plain labels, check boxes, lists with a heading
// row (with a tick column and a name column, or empty), the action buttons,
// the users' code and family choices, the family's headings, the
// extraction weeks, the week grid a range of places is dragged on, and the
// dialog shown modally over the extraction card.
//
//   auto boutons = BoutonsExtraction(this, 354, 644, [this](Byte mode) { Extraire(mode); });
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/Types.h"

class TCanvas;
class TCustomForm;
class TImage;
class TLabel;
class TPaintBox;
class TQSSkinCheckBox;
class TQSSkinListe;
class TQSSkinObjetDomaine;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TWinControl;

// A bold heading, its text the key's translation.
TLabel* EnTeteExtraction(TWinControl* parent, Integer x, Integer y, const std::string& cle, Integer largeur = 220);
// A plain label of that text.
TLabel* LibelleExtraction(TWinControl* parent, Integer x, Integer y, Integer largeur, const std::string& texte);
// A 16 x 16 picture of the program's pictures.
TImage* ImageExtraction(TWinControl* parent, Integer x, Integer y, const std::string& nom);
// A check box, its caption the key's translation.
TQSSkinCheckBox* CaseExtraction(TWinControl* parent, Integer x, Integer y, Integer largeur, const std::string& cle);

// A list with one heading row, no fixed column and no column yet.
TQSSkinListe* ListeExtraction(TWinControl* parent, Integer x, Integer y, Integer largeur, Integer hauteur,
                              Integer hauteurLigne);
// The same with a tick column and a name column headed by the title, its
// rows given by the two functions (row from 1).
TQSSkinListe* ListeACocherExtraction(TWinControl* parent, Integer x, Integer y, Integer largeur, Integer hauteur,
                                     Integer hauteurLigne, const std::string& titre,
                                     std::function<std::string(Integer)> texte, std::function<bool(Integer)> cochee);
// A press on a row of the list (not its heading) calls the routine with the row (from 1).
void SurClicLigneExtraction(TQSSkinListe* liste, std::function<void(Integer)> routine);

// The three actions (extract, add, remove: tags 0, 1, 2 closing the dialog
// with OK) at x 16, 126 and 236, and Cancel at xAnnuler; a click on an
// action calls the routine with its tag.
struct TBoutonsExtraction {
  TQSbsSkinButton *Extraire = nullptr, *Ajouter = nullptr, *Enlever = nullptr, *Annuler = nullptr;
};
TBoutonsExtraction BoutonsExtraction(TWinControl* parent, Integer y, Integer xAnnuler,
                                     std::function<void(Byte)> action);

// A choice of the users' codes (ChoixCodesUtilisateurs), the first chosen.
TQSbsSkinComboBox* ChoixCodesExtraction(TWinControl* parent, Integer x, Integer y, Integer largeur,
                                        const std::vector<std::string>& codes);
// A choice of the families of that kind, after a blank (none), the blank
// chosen; disabled when there is no family.
TQSbsSkinComboBox* ChoixFamillesExtraction(TWinControl* parent, Integer x, Integer y, Integer largeur,
                                           Byte genreFamille);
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
TQSSkinObjetDomaine* SemainesExtraction(TWinControl* parent, Integer x, Integer y, Integer largeur, Integer hauteur,
                                        bool toutesSansUtilisateur);

// The week grid of the places: the day names in a top band, the hours in a
// left band, one cell a step of a day (cell = row + column x steps).
struct TGrilleExtraction {
  Integer Largeur = 0, Hauteur = 0, Entete = 0, Heures = 0;
  // How far down the top band the day names stand.
  Integer HautJour = 0;
};
// The cell under a point of the grid (clamped to the grid).
Integer CelluleGrilleExtraction(const TGrilleExtraction& g, Integer x, Integer y);
// The grid's paint box at (x, y): a left press starts a drag on the cell,
// a move carries it on (the routine ignores a move outside a drag), a
// release ends it; `peindre` paints it.
TPaintBox* CreerGrilleExtraction(TWinControl* parent, Integer x, Integer y, const TGrilleExtraction& g,
                                 std::function<void()> peindre, std::function<void(Integer)> commencer,
                                 std::function<void(Integer)> poursuivre, std::function<void()> terminer);
// The grid painted, each cell in the colour the routine gives it.
void DessinerGrilleExtraction(TCanvas* c, const TGrilleExtraction& g, const std::function<TColor(Cardinal)>& couleur);

// The dialog the routine makes shown modally over the extraction card
// (UsageListesFiche 3), the course card hidden; the card's entries reset
// to every week first when asked. A close while an in-place entry is under
// way ends the entry and is refused.
void MontrerDialogueExtraction(bool reinitialiserFiche, const std::function<TCustomForm*()>& creer);
