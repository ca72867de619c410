// The columns of the course types lists (the parameter-list editor's and
// the types settings frame's): colour, name, duration and structure, their
// titles, the in-place renaming and creation of a type, the colour, and the
// duration and structure pick lists of the title pens. The names, texts and
// checks are in viewmodel/lists/TypesCours.h, the rows in
// viewmodel/lists/TypesCoursLignes.h.
//
//   TRoutinesColonne r = RoutinesColonneType("Nom");
//   liste->AjouterColonne("Nom", 120, r.Entete, r.Creation, r.Donnee, r.Edition);
//   BrancherLignesTypes(liste);
//
// The course types lists' columns (widgets) over their rows
// (viewmodel/lists/TypesCoursLignes.h, the types in name order): colour, name
// (renamed or created in place through ValiderNomType; a built-in type keeps
// its name), duration, structure, and the pens' pick lists. A column that the
// creation line does not enter answers Enter, so that the line's editing goes
// on to the next column.
#pragma once

#include <string>
#include <vector>

#include "display/lists/ColonnesRessourcesDessin.h"
#include "platform/Hook.h"

// The routines of a column of the types lists: "Couleur", "Nom", "Duree",
// "Structure" (empty for another name).
TRoutinesColonne RoutinesColonneType(const std::string& colonne);
// The list walks the types in name order while it paints, keeping the
// type table's position around the walk.
void BrancherLignesTypes(TQSSkinListe* liste);

void DessinerCelluleCouleurType(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat,
                                TRect& rect);
void DessinerCelluleNomType(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& rect);
void DessinerTitreCouleurType(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& rect);
// The name entry: a built-in type keeps its name ("EcrEtatModifImpossibleDefaut");
// on the add line a new type is made; at most 13 characters.
void EditerCelluleNomType(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                          TypeToucheDeValidation& touche);
// The colour dialog on the type's colour, outside the add line.
void EditerCelluleCouleurType(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                              TypeToucheDeValidation& touche);

// The duration pen: a number of places chosen for the current type.
bool ChoisirDureeTypeCourant();
// The structure picker placed at `place` (screen coordinates): none, class,
// parts or option for the types (the current one alone for
// ChoisirStructureTypeCourant).
bool ChoisirStructureTypes(const std::vector<Cardinal>& types, const TRect& place);
bool ChoisirStructureTypeCourant(const TRect& place);

struct TServicesColonnesTypes {
  // The shared colour dialog: true when validated, `couleur` then the
  // colour chosen. Default: not validated.
  THook<bool(TColor& couleur)> ChoisirCouleur;
  // The list shows its rows again after a change of colour. Default: nothing.
  THook<void()> ActualiserListe;
};
extern TServicesColonnesTypes ServicesColonnesTypes;
