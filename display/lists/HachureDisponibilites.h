// The availability grid's hatching drawn: the segments of
// viewmodel/lists/GrilleDisponibilites.h (SegmentsHachure) drawn line by line
// on a canvas, the frame's and the course creation grid's painting.
//
//   HachurerRectangle(canvas, rect, DebutHachure(col, row, dx, dy, PhaseHachure1), clRed);
#pragma once

#include "platform/Types.h"
#include "platform/WinTypes.h"
#include "viewmodel/lists/GrilleDisponibilites.h"

class TCanvas;

// Draws the hatching's segments, line by line, in the colour.
void HachurerRectangle(TCanvas* canvas, const TRect& rect, Integer debut, TColor couleur);
