// The rules of the zoom frame without widgets: the unplaced courses' button
// shown for the resource of a single grid (never in the students' list) and
// enabled when that resource has unplaced courses; the message without a
// resource in place of the first grid. Qt-free.
//
//   TVueGrilleZoom vue;
//   ReglerCoursNonPlacesZoom({.Zoom = 0, .Ressource = 12, .AvecNonPlaces = true}, vue);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The frame's controls whose state follows the grids' resource, each named
// as its control.
struct TVueGrilleZoom {
  TEtatControle LabelMessageAucuneSelection, BtnCoursNonPlaces;
};

struct TDonneesCoursNonPlacesZoom {
  bool ListeEleves = false;     // the students' list is current
  Integer Zoom = 0;             // the grids shown less one (0: a single grid)
  Cardinal Ressource = 0;       // the first grid's resource (0: none)
  bool AvecNonPlaces = false;   // that resource exists and has unplaced courses
};
void ReglerCoursNonPlacesZoom(const TDonneesCoursNonPlacesZoom& d, TVueGrilleZoom& v);
// `avecRessource`: the first grid shows a resource.
void ReglerMessageZoom(bool avecRessource, TVueGrilleZoom& v);
