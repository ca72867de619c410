// The resources a timetable print covers: the list chosen for the print as
// positions in the display order of the resource lines (the relations'
// index 6), and for each grid the resources whose courses it shows (the
// course filter of the grid options).
#pragma once

#include <string>
#include <vector>

#include "containers/TableauIndices.h"
#include "platform/Types.h"
#include "print/options/OptionsGrilleZV.h"  // the course filter's bits


// Which lines of the list: every line, the selected ones (1 and 2), the
// lines of the current extraction.
enum : Integer { ChoixTout = 0, ChoixSelection = 1, ChoixSelectionMarquee = 2, ChoixExtraction = 3 };
// The list type of the current display's resources.
constexpr Byte TypeListeAffichageCourant = 8;

// Fills `table` (sorted, each value once) with the index-6 positions of the
// relations to print: those of the list type's resource kind for the
// choice, or for list type 8 the current resource's own line. The current
// relation and resource are kept. Students (list type 5) are not listed here:
// their grids take student record numbers.
void ListerRessourcesAImprimer(Integer choix, Byte typeListe, TTableauIndices& table);
// Adds the index-6 position of the relation of the resource to itself, when
// there is one.
void AjouterRessourceCourante(Byte genre, Cardinal numero, TTableauIndices& table);

// Appends to `table` the resources linked to the current resource that the
// filter keeps (itself first, then in walk order; a group's members bring
// their own linked resources), then drops repeated values, the first
// occurrence staying.
void AjouterRessourcesLiees(std::vector<Cardinal>& table, Word filtre);

// One grid of a print: the position of its line, the resource heading it and
// the resources whose courses it shows.
struct TRessourcesGrille {
  Integer Position = 0;
  Cardinal Ressource = 0;
  std::vector<Cardinal> Ressources;
};
using TypeRessourcesParGrille = std::vector<TRessourcesGrille>;

// One item per position (its line's resource and linked resources); with
// FiltreRegrouperParCle the lines under the same heading resource make one
// item (the first line's position, the union of the linked resources), in
// order of first appearance.
void ListerRessourcesParGrille(const TTableauIndices& positions, Word filtre, TypeRessourcesParGrille& grilles);

// A group's members' names joined by ", "; empty for any other resource.
std::string TexteMembresGroupe(Cardinal ressource);
