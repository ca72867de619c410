// The arithmetic of the display composition's layout: a list frame on the
// left from x = 5, a 4-pixel splitter 5 pixels to its right, the detail
// frame 4 pixels further, all 5 pixels inside the panel. Pure; the
// composition (display/Composition.h) lays its frames out with it.
//
//   TRect liste = RectangleListe(1000, {600, 690}, false, 0);  // right edge 386
//   RectangleSeparateur(liste.Right, {600, 690});               // 391 .. 395
#pragma once

#include "platform/WinTypes.h"

// A width and a height the composition and a detail frame agree on
// (IAffichageFiche, display/AffichageZV.h).
struct TZoneAffichage {
  Integer Largeur = 0;
  Integer Hauteur = 0;
};

// The narrowest list the splitter leaves, and the least room it leaves right.
constexpr Integer LargeurListeMinimale = 20;
constexpr Integer LargeurSeparateur = 4;

// The area both frames share in a panel of that size (5 pixels each side).
TZoneAffichage ZoneDisponible(Integer largeur, Integer hauteur);
// A kept list width put within 20 .. W - 20 (first raised, then lowered).
Integer BornerLargeurListe(Integer largeur, Integer largeurPanneau);
// The width a detail frame needs to be read: its width on the smallest
// screens (IAffichageFiche::LargeurListe at the first size step).
constexpr Integer LargeurFicheLisible = 400;
// The kept list width as the panel shows it: within 20 .. W - 20, and no
// wider than leaves the detail frame LargeurFicheLisible pixels when the
// panel has room for both (a width kept on a wider screen, or the sample
// base's, would leave the grids beside the list a few pixels wide).
Integer LargeurListeAffichee(Integer largeur, Integer largeurPanneau);
// The kept width (a right edge, 0 for none) a list gets while its display
// keeps none: its own wanted width `largeurVoulue` (0: none) when that is
// more than the detail frame leaves it, within LargeurListeAffichee; else 0.
Integer LargeurListeParDefaut(Integer largeurVoulue, Integer largeurPanneau, const TZoneAffichage& zone);
// The list's rectangle: from (5, 5) to the kept width (`largeurBornee`, 0
// for none) unless the detail frame's width is fixed, else to what the
// detail frame leaves (W - its width - 14); down to the area's height + 5.
TRect RectangleListe(Integer largeurPanneau, const TZoneAffichage& zone, bool largeurFicheFixe, Integer largeurBornee);
// The splitter right of a list whose right edge is `droiteListe`.
TRect RectangleSeparateur(Integer droiteListe, const TZoneAffichage& zone);
// The detail frame right of the splitter: to the panel's right less 5, or
// exactly its width when fixed.
TRect RectangleFiche(Integer droiteListe, Integer largeurPanneau, const TZoneAffichage& zone, bool largeurFicheFixe);
