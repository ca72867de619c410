// The small drawing routines of every list, grid and printout: a text in a
// cell, an embossed centred text, rotated text, hatching; the colour
// arithmetic on the 0..240 hue/lightness/saturation scale of the colour
// dialog; the 16 custom colours of that dialog as "ColorA".."ColorP"; and
// TGraphicPanel, a panel with a paint event. Qt-free.
//
//   canvas->Brush()->SetColor(clWindow);
//   DessinerTexteCellule(canvas, rect, 3, DT_LEFT | DT_VCENTER, "Dupré", 2);
//   TColor texte = CouleurTexteSurFond(fond);          // white or black
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/VclListe.h"

// --- text in cells ----------------------------------------------------------

// Where and how EcrireTexteDansRect draws a text `largeurTexte` pixels wide:
// a centred text that does not fit (width + 4 beyond the rectangle's width
// + 1) is drawn in the rectangle narrowed by 3 on each side, and left-
// aligned unless it wraps; one line unless DT_WORDBREAK, and then ending in
// "..." when it is cut (DT_END_ELLIPSIS, unless another ellipsis is asked
// for); never with prefix processing ("&" is shown as is). Pure.
struct TPlacementTexteCellule {
  TRect Rect;
  Cardinal Format = 0;
};
TPlacementTexteCellule PlacerTexteDansRect(const TRect& rect, Integer largeurTexte, Cardinal format);

// Writes the text over what is there (transparent background; the canvas's
// background mode is put back afterwards), placed as PlacerTexteDansRect says.
void EcrireTexteDansRect(TCanvas* canvas, const TRect& rect, const std::string& texte, Cardinal format);
// Fills the rectangle with the canvas brush, then writes the text in it less
// the horizontal margin on the left and right and the vertical one at the top.
void DessinerTexteCellule(TCanvas* canvas, const TRect& rect, Integer margeH, Cardinal format,
                          const std::string& texte, Integer margeV);
// DessinerTexteCellule without the fill.
void EcrireTexteCellule(TCanvas* canvas, const TRect& rect, Integer margeH, Cardinal format,
                        const std::string& texte, Integer margeV);
// Fills the rectangle and writes the text word-wrapped and centred in it;
// embossed (a highlight copy one pixel lower and right under a shadow-
// coloured one) unless flat, flat in the font colour.
void DessinerTexteCentre(TCanvas* canvas, const TRect& rect, const std::string& texte, bool plat);
// Where DessinerTexteCentre draws a block measured `mesure` (its DT_CALCRECT
// rectangle): centred in the rectangle with 4 pixels of slack across (3
// when flat) and, flat, one pixel higher. Pure.
TRect PlacerTexteCentre(const TRect& rect, const TRect& mesure, bool plat);

// A copy of the font turned by `angle` degrees counter-clockwise (the
// escapement of the original's font handles, in tenths of a degree).
std::unique_ptr<TFont> PoliceOrientee(const TFont& police, Integer angle);
// Writes the text turned by `angle` degrees from (left + dx, bottom - dy)
// with a clear brush, clipped to the rectangle; the canvas font keeps the
// turned orientation, as the original left its font handle.
void EcrireTexteOriente(TCanvas* canvas, const TRect& rect, Integer dx, const std::string& texte, Integer angle,
                        Integer dy);

// One diagonal line of HachurerRectangle: from a point of the top edge or
// of the right edge, down to the left towards the left edge or the bottom.
struct TLigneHachure {
  TPoint Debut, Fin;
};
// The lines starting every `pas` pixels along the top edge then down the
// right edge, in drawing order. Pure; none for a step below 1.
std::vector<TLigneHachure> LignesHachure(const TRect& rect, Integer pas);
// Draws those lines, switching the pen between the two colours after each.
void HachurerRectangle(TCanvas* canvas, const TRect& rect, Integer pas, TColor couleur1, TColor couleur2);

// A column drawing routine of the lists: fills the cell, one pixel taller
// (over the line below it), with the list's fixed colour.
void DessinerCelluleFixe(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& rect);

// --- colours on the 0..240 scale ---------------------------------------------

struct TValeursTSL {
  Word Teinte = 0;
  Word Luminosite = 0;
  Word Saturation = 0;
  bool operator==(const TValeursTSL&) const = default;
};

// RGB to hue, lightness and saturation as the Windows colour dialog counts
// them (hue 160 and saturation 0 for greys). System colours are resolved first.
TValeursTSL RGBVersTSL(TColor couleur);
TColor TSLVersRGB(const TValeursTSL& tsl);
Integer TeinteVersComposante(Integer m1, Integer m2, Integer teinte);
// The colour, or when asked the colour with lightness 120 + lightness / 2.
TColor CouleurEclaircie(bool demande, TColor couleur);
// The colour at lightness 210 on a dark reference (lightness below 76),
// else 30 darker than itself (not below 0).
TColor CouleurContraste(TColor couleur, TColor reference);
// White on dark backgrounds (lightness up to 90, or below 161 with a hue
// above 120), black on the others.
TColor CouleurTexteSurFond(TColor couleur);

// --- custom colours of the colour dialog -------------------------------------

using TCouleursPersonnalisees = std::array<TColor, 16>;
// "ColorA".."ColorP" read as hexadecimal numbers; -1 for a missing or
// unreadable one.
void LireCouleursPersonnalisees(const TStrings* chaines, TCouleursPersonnalisees& couleurs);
// A new list "ColorA=..".."ColorP=.." with the colours as "%.6x"; the
// caller owns it.
TStringList* EcrireCouleursPersonnalisees(const TCouleursPersonnalisees& couleurs);

// --- the paint panel ------------------------------------------------------------

// A panel that paints as a panel, then calls OnPaint.
class TGraphicPanel : public TPanel {
  Q_CLASS(TGraphicPanel, TPanel)
 public:
  explicit TGraphicPanel(TComponent* owner = nullptr);
  TNotifyEvent OnPaint;

 protected:
  void Paint() override;
};
