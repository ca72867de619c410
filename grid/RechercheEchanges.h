// The Alt-click searches of a timetable grid: on a course block, the
// courses of the grid's resource that could be exchanged with it; on an
// empty cell, the courses that could take its place. Under a wait window;
// the courses found are marked on every grid (viewmodel/grid/EvaluationEchanges.h
// holds the search and its two result sets).
#pragma once

#include "platform/Types.h"

class TGrilleZoom;

// Whether a search is under way (an Alt-click then does nothing).
bool RechercheEchangesEnCours();
void RechercherPermutations(TGrilleZoom* grille, Cardinal cours);
void RechercherCoursPourPlace(TGrilleZoom* grille, Integer colonne, Integer ligne);
