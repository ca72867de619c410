// Routines of the resource lists that sit beside the timetable grid: the
// relations of the current resource selected in its list, the selection
// following the extraction flags, the select-all and delete commands of the
// current list. They work on the lists' shared state (viewmodel/lists/EtatListes.h)
// and the relations table; what they ask of the list controls and of the
// screens goes through the hooks below. A unit without widget headers.
//
// The routines of the resource lists beside the grid (the current resource's
// relations selected in its list, select-all, delete by tab) are
// viewmodel/lists/ListesRelations.h, over the lists' shared state of
// viewmodel/lists/EtatListes.h; what they ask of the list controls and the list
// screens are the hooks of ServicesListesGrille, filled with the controls' and
// the grids' own operations by InstallerListesControles
// (grid/ListesControles.h, called by InstallerGrillesZoom).
#pragma once

#include <string>
#include <vector>

#include "platform/Hook.h"
#include "platform/Types.h"

class TQSSkinListe;

// The current relation's rank among the listed relations (the default of
// RangRelationDe).
Integer RangRelationCourante(Byte genre);

// What the commands ask of the list controls, of the grids and of the list
// screens. The controls' and the grids' own operations are filled by
// InstallerListesControles (grid/ListesControles.h, at start-up); until
// then they do nothing and answer 0 or false. No deletion by default.
struct TServicesListesGrille {
  THook<void(TQSSkinListe* liste)> ViderSelection;
  THook<void(TQSSkinListe* liste, Integer ligne)> SelectionnerLigne;
  THook<Integer(TQSSkinListe* liste)> NombreLignesDonnees;  // rows less the fixed rows
  // The selected data rows (from 1, ascending).
  THook<std::vector<Integer>(TQSSkinListe* liste)> LignesSelectionnees;
  THook<void(TQSSkinListe* liste)> Notifier;  // the control repaints what it shows
  // The control's row count becomes `nombre` data rows.
  THook<void(TQSSkinListe* liste, Integer nombre)> ActualiserNombreLignes;
  // The last press was on a block of a grid; the zoomed frame's grids hide
  // their best-place and move blocks.
  THook<bool()> SelectionDepuisGrille;
  THook<void()> CacherBlocsTemporaires;
  // The row of the current relation in the list of a resource kind.
  // Default: RangRelationCourante.
  THook<Integer(Byte genre)> RangRelationDe{[](Byte genre) { return RangRelationCourante(genre); }};
  // Each list's deletion, with its own confirmation.
  THook<void()> SupprimerMatieres, SupprimerEtudiants, SupprimerModules, SupprimerCursus, SupprimerRessources;
};
extern TServicesListesGrille ServicesListesGrille;

// The occurrence count of the room chosen last, and whether it is shared.
extern Integer OccurrencesSalleCourante;
extern bool SalleCourantePartagee;

// The relation of the current resource in its list's slot (its list type
// from its kind), selected in that list; `viderDAbord` empties the slot's
// sets first. A part whose class is shown without its parts brings the
// composition of the classes list.
void ConstruireRelationsCourantes(bool viderDAbord);
// GenreListeCourante from the current resource (a part keeps a classes or
// groups list), then ConstruireRelationsCourantes.
void ChoisirGenreRelationsCourant(bool viderDAbord);
// The current list selects again the rows of the relations it shows that
// are extracted and listed.
void ActualiserListeExtraction();
// The select-all command: from a grid, the courses of the list's first
// relation's resource go to the course card and the course selection; else
// every row of the current list.
void SelectionnerTout();
// The delete command of the current list, by the current tab's key.
void SupprimerSelectionListeCourante();
