// The rating drawn in the cells of a timetable grid: the cell's
// availability colour, the two-coloured rectangle of the selected course's
// rating and its week counts (viewmodel/grid/NotationPlaces.h, viewmodel/grid/NotationPlacesDonnees.h).
// The grid reads the selected course once per paint (PreparerNotationGrille)
// and each cell costs a few 7-byte week-set operations.
#pragma once

#include <string>

#include "platform/Hook.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

class TGrilleZoom;
class TCanvas;

// The largest font height, not above the canvas font's, at which the text
// fits the rectangle (a positive pixel height). The print framework's text
// fitting; default: measured on the canvas (notation::HauteurPoliceAjusteeCalcul).
extern THook<Integer(TCanvas* canvas, const TRect& rectangle, const std::string& texte)> HauteurPoliceAjustee;

// The font size of the week counts of a cell margin (8, 7 or 6), measured
// from a font height of 30 pixels, the canvas font put back.
Integer TaillePoliceCompteur(TCanvas* canvas, const TRect& rectangle);

// Once per paint of the grid: the selected course and the resource days
// that show its rating.
void PreparerNotationGrille(const TGrilleZoom* grille);
// The cell's availability colour, then the rating when the grid shows one.
void DessinerNotationCellule(const TGrilleZoom* grille, TCanvas* canvas, Integer col, Integer row, const TRect& rect);

// Fills the hooks through which the move block, the manual creation and the
// rating reach one another (ServicesDeplacement, ServicesCreationCours,
// ServicesNotation); start-up (InstallerGrillesZoom).
void InstallerNotationEtCreation();
