/*
 * Keeps geometry and drawing apart: PlacerTexteDansRect, PlacerTexteCentre and LignesHachure
 * compute rectangles, formats and lines without a canvas, and the Dessiner, Ecrire and Hachurer
 * routines then draw what they return. Drawing relies on the font and brush the caller has set on
 * the canvas, and some routines leave their own font, pen or brush settings behind. The colour
 * helpers convert with RGBVersTSL, then judge or change the lightness, and go back through
 * TSLVersRGB when a colour is wanted. These conversions use integers, with hue as a circle of 240
 * steps.
 */
#include "ui/controls/GraphPan.h"

#include <algorithm>

#include "platform/SysUtils.h"

// --- text in cells ----------------------------------------------------------

TPlacementTexteCellule PlacerTexteDansRect(const TRect& rect, Integer largeurTexte, Cardinal format) {
  TPlacementTexteCellule p{rect, format};
  // In a rectangle 50 wide, a text of 47 stays centred (51 is not above 51), while one of 48 gives
  // 52 and takes the narrowed rectangle.
  if ((format & DT_CENTER) && largeurTexte + 4 > rect.Width() + 1) {
    // Too wide to centre: a small margin on both sides, and read from the left.
    InflateRect(p.Rect, -3, 0);
    if (!(format & DT_WORDBREAK)) p.Format &= ~DT_CENTER;
  }
  // One line, cut with a visible mark when it does not fit.
  if (!(p.Format & DT_WORDBREAK)) {
    // DT_VCENTER and DT_BOTTOM act in DrawText on single-line text, so this flag is also what lets
    // a caller's vertical alignment work.
    p.Format |= DT_SINGLELINE;
    if (!(p.Format & (DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS))) p.Format |= DT_END_ELLIPSIS;
  }
  p.Format |= DT_NOPREFIX;
  return p;
}

void EcrireTexteDansRect(TCanvas* canvas, const TRect& rect, const std::string& texte, Cardinal format) {
  // The width is measured with the canvas's current font, so the font must be set before the call.
  TPlacementTexteCellule p = PlacerTexteDansRect(rect, canvas->TextWidth(texte), format);
  bool opaque = canvas->BkOpaque();
  canvas->SetBkOpaque(false);
  canvas->DrawText(texte, p.Rect, p.Format);
  canvas->SetBkOpaque(opaque);
}

namespace {

TRect RectTexteCellule(const TRect& rect, Integer margeH, Integer margeV) {
  // The bottom edge stays put, so vertically centred text sits about margeV / 2 lower than the
  // middle of the cell.
  return {rect.Left + margeH, rect.Top + margeV, rect.Right - margeH, rect.Bottom};
}

}  // namespace

void DessinerTexteCellule(TCanvas* canvas, const TRect& rect, Integer margeH, Cardinal format,
                          const std::string& texte, Integer margeV) {
  canvas->FillRect(rect);
  EcrireTexteDansRect(canvas, RectTexteCellule(rect, margeH, margeV), texte, format);
}

void EcrireTexteCellule(TCanvas* canvas, const TRect& rect, Integer margeH, Cardinal format,
                        const std::string& texte, Integer margeV) {
  EcrireTexteDansRect(canvas, RectTexteCellule(rect, margeH, margeV), texte, format);
}

// For a 100 x 40 rectangle at (0, 0) and a 60 x 20 block, the embossed text goes to (18, 10) with
// width 64, the flat one to (18, 9) with width 63. A block taller than the rectangle gives a
// negative difference and overhangs at top and bottom.
TRect PlacerTexteCentre(const TRect& rect, const TRect& mesure, bool plat) {
  Integer w = mesure.Width() + (plat ? 3 : 4);
  Integer h = mesure.Height();
  Integer left = rect.Left + (rect.Width() - w) / 2;
  Integer top = rect.Top + (rect.Height() - h) / 2 - (plat ? 1 : 0);
  return Bounds(left, top, w, h);
}

void DessinerTexteCentre(TCanvas* canvas, const TRect& rect, const std::string& texte, bool plat) {
  canvas->FillRect(rect);
  if (texte.empty()) return;
  const Cardinal format = DT_WORDBREAK | DT_CENTER;
  TRect mesure = rect;
  // DT_CALCRECT draws nothing: it wraps at the width of mesure and resizes mesure to the block
  // found, hence the copy of rect.
  canvas->DrawText(texte, mesure, format | DT_CALCRECT);
  TRect r = PlacerTexteCentre(rect, mesure, plat);
  bool opaque = canvas->BkOpaque();
  canvas->SetBkOpaque(false);
  TColor couleur = canvas->Font()->Color();
  if (!plat) {
    TRect ombre = r;
    OffsetRect(ombre, 1, 1);
    // The highlight goes first so that the shadow-coloured text covers it and leaves one pixel
    // showing at the lower right.
    canvas->Font()->SetColor(clBtnHighlight);
    canvas->DrawText(texte, ombre, format);
    canvas->Font()->SetColor(clBtnShadow);
  }
  canvas->DrawText(texte, r, format);
  canvas->Font()->SetColor(couleur);
  canvas->SetBkOpaque(opaque);
}

std::unique_ptr<TFont> PoliceOrientee(const TFont& police, Integer angle) {
  auto f = std::make_unique<TFont>();
  f->Assign(police);
  f->SetCharset(DEFAULT_CHARSET);
  // Orientation counts in tenths of a degree, so 90 becomes 900. It is set, not added: turning an
  // already turned font by 90 again still gives 90.
  f->SetOrientation(angle * 10);
  return f;
}

void EcrireTexteOriente(TCanvas* canvas, const TRect& rect, Integer dx, const std::string& texte, Integer angle,
                        Integer dy) {
  canvas->Brush()->SetStyle(bsClear);
  std::unique_ptr<TFont> tournee = PoliceOrientee(*canvas->Font(), angle);
  canvas->Font()->Assign(*tournee);
  // Saving and restoring the DC confines the clip to this text; without it, later drawing on the
  // canvas would stay clipped to rect.
  Integer etat = canvas->SaveDC();
  canvas->IntersectClipRect(rect);
  canvas->TextOut(rect.Left + dx, rect.Bottom - dy, texte);
  canvas->RestoreDC(etat);
  // RestoreDC gave back the font as it was saved: keep the turned one.
  canvas->Font()->Assign(*tournee);
}

std::vector<TLigneHachure> LignesHachure(const TRect& rect, Integer pas) {
  std::vector<TLigneHachure> lignes;
  // A step of 0 or less would keep the loop below from ending.
  if (pas < 1 || IsRectEmpty(rect)) return lignes;
  const Integer w = rect.Width(), h = rect.Height();
  for (Integer p = pas; p < w + h; p += pas) {
    // p runs along the top edge, then down the right one. For a 10 x 6 rectangle at (0, 0) and a
    // step of 4, the lines are (4,0)-(0,4), (8,0)-(2,6) and (10,2)-(6,6); p = 16 would be the
    // bottom right corner and is left out.
    TPoint debut = p <= w ? TPoint{rect.Left + p, rect.Top} : TPoint{rect.Right, rect.Top + p - w};
    // At 45 degrees a line covers as much across as down, so the nearer of the left and bottom
    // edges sets its length.
    Integer l = std::min(debut.X - rect.Left, rect.Bottom - debut.Y);
    lignes.push_back({debut, {debut.X - l, debut.Y + l}});
  }
  return lignes;
}

void HachurerRectangle(TCanvas* canvas, const TRect& rect, Integer pas, TColor couleur1, TColor couleur2) {
  bool premiere = true;
  for (const TLigneHachure& l : LignesHachure(rect, pas)) {
    canvas->Pen()->SetColor(premiere ? couleur1 : couleur2);
    canvas->MoveTo(l.Debut.X, l.Debut.Y);
    canvas->LineTo(l.Fin.X, l.Fin.Y);
    premiere = !premiere;
  }
}

void DessinerCelluleFixe(TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState etat, TRect& rect) {
  TCanvas* c = liste->Canvas();
  c->Brush()->SetColor(liste->FixedColor());
  c->Brush()->SetStyle(bsSolid);
  // The extra row goes into a temporary rectangle: the caller's rect is unchanged, but the canvas
  // brush keeps the fixed colour.
  c->FillRect({rect.Left, rect.Top, rect.Right, rect.Bottom + 1});
}

// --- colours ---------------------------------------------------------------------

namespace {

constexpr Integer kTslMax = 240;
constexpr Integer kRgbMax = 255;
constexpr Integer kTeinteIndefinie = kTslMax * 2 / 3;  // 160

// C++ keeps the sign of a remainder, so -40 stays -40 after the modulo and needs 240 added to give
// 200.
Integer DansCercle(Integer teinte) {
  teinte %= kTslMax;
  return teinte < 0 ? teinte + kTslMax : teinte;
}

}  // namespace

TValeursTSL RGBVersTSL(TColor couleur) {
  TColor c = ColorToRGB(couleur);
  const Integer r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  const Integer mx = std::max({r, g, b}), mn = std::min({r, g, b});
  TValeursTSL t;
  t.Luminosite = Word(((mx + mn) * kTslMax + kRgbMax) / (2 * kRgbMax));
  if (mx == mn) {
    t.Saturation = 0;
    t.Teinte = kTeinteIndefinie;
    return t;
  }
  const Integer d = mx - mn;
  // Neither divisor can be zero, since equal components have already returned. Pure red gives
  // lightness 120 and takes the first formula, for a saturation of 240.
  if (t.Luminosite <= kTslMax / 2)
    t.Saturation = Word((d * kTslMax + (mx + mn) / 2) / (mx + mn));
  else
    t.Saturation = Word((d * kTslMax + (2 * kRgbMax - mx - mn) / 2) / (2 * kRgbMax - mx - mn));
  // Distance of a component from the largest, rounded, from 0 to 40. Magenta (255, 0, 255) counts
  // as red first: 0 - 40 = -40, which DansCercle turns into 200.
  auto dist = [&](Integer x) { return ((mx - x) * (kTslMax / 6) + d / 2) / d; };
  Integer h;
  if (r == mx)
    h = dist(b) - dist(g);
  else if (g == mx)
    h = kTslMax / 3 + dist(r) - dist(b);
  else
    h = 2 * kTslMax / 3 + dist(g) - dist(r);
  t.Teinte = Word(DansCercle(h));
  return t;
}

// Gives one component for a hue: it climbs from m1 to m2 over 0..40, stays at m2 up to 120, falls
// back by 160 and is m1 for the rest. With m1 = 0, m2 = 240 and hue 20 the result is 120.
Integer TeinteVersComposante(Integer m1, Integer m2, Integer teinte) {
  teinte = DansCercle(teinte);
  if (teinte < kTslMax / 6) return m1 + ((m2 - m1) * teinte + kTslMax / 12) / (kTslMax / 6);
  if (teinte < kTslMax / 2) return m2;
  if (teinte < 2 * kTslMax / 3) return m1 + ((m2 - m1) * (2 * kTslMax / 3 - teinte) + kTslMax / 12) / (kTslMax / 6);
  return m1;
}

TColor TSLVersRGB(const TValeursTSL& tsl) {
  const Integer l = tsl.Luminosite, s = tsl.Saturation, h = tsl.Teinte;
  if (s == 0) {
    Integer gris = l * kRgbMax / kTslMax;
    return RGB(gris, gris, gris);
  }
  // m2 is the highest component and m1 the lowest, with the lightness midway. Lightness 120 and
  // saturation 240 give m2 = 240 and m1 = 0; at hue 0 the three components come out as 255, 0, 0.
  Integer m2 = l <= kTslMax / 2 ? (l * (kTslMax + s) + kTslMax / 2) / kTslMax : l + s - (l * s + kTslMax / 2) / kTslMax;
  Integer m1 = 2 * l - m2;
  auto composante = [&](Integer teinte) {
    Integer v = (TeinteVersComposante(m1, m2, teinte) * kRgbMax + kTslMax / 2) / kTslMax;
    return std::clamp(v, 0, kRgbMax);
  };
  return RGB(composante(h + kTslMax / 3), composante(h), composante(h - kTslMax / 3));
}

TColor CouleurEclaircie(bool demande, TColor couleur) {
  if (!demande) return couleur;
  TValeursTSL t = RGBVersTSL(couleur);
  // Maps 0..240 onto 120..240, so black becomes a mid grey and white stays white.
  t.Luminosite = Word(kTslMax / 2 + t.Luminosite / 2);
  return TSLVersRGB(t);
}

TColor CouleurContraste(TColor couleur, TColor reference) {
  TValeursTSL t = RGBVersTSL(couleur);
  if (RGBVersTSL(reference).Luminosite < 76)
    t.Luminosite = 210;
  else
    // A colour darker than 30 goes to black rather than wrapping round to
    // an out-of-range lightness.
    t.Luminosite = Word(std::max(0, Integer(t.Luminosite) - 30));
  return TSLVersRGB(t);
}

TColor CouleurTexteSurFond(TColor couleur) {
  TValeursTSL t = RGBVersTSL(couleur);
  // Greys carry hue 160 from RGBVersTSL, so they get white text up to lightness 160. At lightness
  // 120, pure blue (hue 160) gets white and pure red (hue 0) black.
  if (t.Luminosite <= 90 || (t.Luminosite < 161 && t.Teinte > 120)) return clWhite;
  return clBlack;
}

// --- custom colours ---------------------------------------------------------------

namespace {

std::string CleCouleur(Integer i) { return std::string("Color") + char('A' + i); }

}  // namespace

void LireCouleursPersonnalisees(const TStrings* chaines, TCouleursPersonnalisees& couleurs) {
  for (Integer i = 0; i < 16; ++i) {
    std::string v = chaines ? chaines->Values(CleCouleur(i)) : std::string();
    // The "$" prefix makes StrToIntDef read hexadecimal: "0000FF" gives 255.
    couleurs[std::size_t(i)] = v.empty() ? -1 : StrToIntDef("$" + v, -1);
  }
}

TStringList* EcrireCouleursPersonnalisees(const TCouleursPersonnalisees& couleurs) {
  auto* l = new TStringList;
  for (Integer i = 0; i < 16; ++i) l->SetValue(CleCouleur(i), Format("%.6x", {couleurs[std::size_t(i)]}));
  return l;
}

// --- paint panel -------------------------------------------------------------------

TGraphicPanel::TGraphicPanel(TComponent* owner) : TPanel(owner) {}

void TGraphicPanel::Paint() {
  // The panel is painted first so that the handler draws over it; with no handler set, it stays a
  // plain panel.
  TPanel::Paint();
  if (OnPaint) OnPaint(this);
}
