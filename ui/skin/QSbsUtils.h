// Drawing helpers of the skinned buttons and entry boxes: the parent's
// background under a control, where a glyph and a caption go in a button
// and drawing them, the dotted focus frame, and the window region of a
// button (round-cornered or with bevelled corners). They keep no state.
// The layout, the frame's points and the regions are pure. Qt-free.
//
//   TDispositionGlyphe d = CalculerDisposition(blGlyphLeft, {0, 0, 75, 26}, 16, 16, 40, 13, -1, 4);
//   // d.Glyphe = (7, 5), d.Libelle = (27, 7): the 60-pixel block centred
#pragma once

#include <string>
#include <vector>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/Controls.h"
#include "platform/qt/RegionData.h"
#include "platform/qt/WinApi.h"

// What the button's parent shows under it, painted on `canvas` (the
// control's own coordinates): the parent's background and, avecContenu, the
// message `message` (WM_PAINT) with the canvas. Nothing without a parent.
void PeindreFondParent(TCanvas* canvas, TControl* controle, bool avecContenu, Cardinal message);

struct TDispositionGlyphe {
  TPoint Glyphe;
  TPoint Libelle;
};

// Glyph a x g and caption f x e in `rect`: centred across; along, `marge`
// pixels from the glyph's edge, or the block glyph + spacing + caption
// centred when marge is -1. Pure.
TDispositionGlyphe CalculerDisposition(TButtonLayout disposition, const TRect& rect, Integer largeurGlyphe,
                                       Integer hauteurGlyphe, Integer largeurLibelle, Integer hauteurLibelle,
                                       Integer marge, Integer espace);

// Draws the caption (centred, "&" marks an accelerator) and frame `numero`
// (1-based) of the glyph strip, transparent; one pixel lower and to the
// right when pressed.
void DessinerGlypheEtLibelle(TCanvas* canvas, const TRect& rect, Integer marge, Integer espace,
                             TButtonLayout disposition, const std::string& libelle, TBitmap* bande,
                             Integer nombreImages, Integer numero, bool enfonce);

// The next point clockwise on the border of `rect` (its right column and
// bottom row included). Pure.
TPoint PointSuivantCadre(const TRect& rect, TPoint point);
// The border points a dotted frame draws: every other point from the top
// left, the first one when debutDessine. None for an empty rectangle. Pure.
std::vector<TPoint> PointsCadrePointille(const TRect& rect, bool debutDessine);
void DessinerCadrePointille(TCanvas* canvas, const TRect& rect, TColor couleur, bool debutDessine);

// A button's window region, w x h: style 0 a round rectangle (w + 1, h + 1,
// ellipse 5 x 5), style 1 the rectangle with bevelled corners (the right
// ones cut a pixel deeper), any other style the plain rectangle. Pure.
TRegionData RegionBoutonDonnees(Integer largeur, Integer hauteur, Integer style);
// The same for a control, as a new region handle.
HRGN RegionBouton(TControl* controle, Integer style);
