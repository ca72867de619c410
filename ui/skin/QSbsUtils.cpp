/*
 * Helpers that work only from their arguments and give back a value or pixels. Drawing a button
 * face measures the caption, passes the sizes through the layout arithmetic, then draws the text
 * and last the glyph frame. The focus frame is first listed as points and then drawn; a region is
 * first built as data and then turned into a handle.
 */
#include "ui/skin/QSbsUtils.h"

#include "platform/qt/ImgList.h"

void PeindreFondParent(TCanvas* canvas, TControl* controle, bool avecContenu, Cardinal message) {
  TWinControl* parent = controle ? controle->Parent() : nullptr;
  if (!parent || !canvas) return;
  // Saved because origin and clip both change below. The origin moves first, so that the clip
  // rectangle and the parent's drawing use the parent's coordinates: for a control at (30, 10),
  // the parent's point (30, 10) lands on the control's (0, 0).
  Integer etat = canvas->SaveDC();
  TPoint origine = canvas->ViewportOrg();
  canvas->SetViewportOrg(origine.X - controle->Left(), origine.Y - controle->Top());
  canvas->IntersectClipRect(parent->ClientRect());
  parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas), reinterpret_cast<LPARAM>(canvas));
  if (avecContenu) parent->Perform(message, reinterpret_cast<WPARAM>(canvas), 0);
  canvas->RestoreDC(etat);
}

TDispositionGlyphe CalculerDisposition(TButtonLayout disposition, const TRect& r, Integer a, Integer g, Integer f,
                                       Integer e, Integer m, Integer s) {
  TDispositionGlyphe d;
  const Integer cx = r.Left + (r.Right - r.Left) / 2;
  const Integer cy = r.Top + (r.Bottom - r.Top) / 2;
  const bool horizontal = disposition == blGlyphLeft || disposition == blGlyphRight;
  if (horizontal) {
    d.Glyphe.Y = cy - g / 2;
    d.Libelle.Y = cy - e / 2;
  } else {
    d.Glyphe.X = cx - a / 2;
    d.Libelle.X = cx - f / 2;
  }
  // Halving rounds down and the two parts are set from opposite ends of the block, so an odd total
  // takes its pixel from the gap. With cx 37, glyph 16, spacing 4 and caption 41, demi is 30: the
  // glyph covers 7 to 22 and the caption starts at 26, a gap of 3.
  const Integer demi = horizontal ? (a + f + s) / 2 : (e + g + s) / 2;
  switch (disposition) {
    case blGlyphLeft:
      if (m >= 0) {
        d.Glyphe.X = r.Left + m;
        d.Libelle.X = r.Left + m + a + s;
      } else {
        d.Glyphe.X = cx - demi;
        d.Libelle.X = cx + demi - f;
      }
      break;
    case blGlyphRight:
      if (m >= 0) {
        d.Glyphe.X = r.Right - a - m;
        d.Libelle.X = d.Glyphe.X - s - f;
      } else {
        d.Libelle.X = cx - demi;
        d.Glyphe.X = cx + demi - a;
      }
      break;
    case blGlyphTop:
      if (m >= 0) {
        d.Glyphe.Y = r.Top + m;
        d.Libelle.Y = d.Glyphe.Y + g + s;
      } else {
        d.Glyphe.Y = cy - demi;
        d.Libelle.Y = cy + demi - e;
      }
      break;
    case blGlyphBottom:
      if (m >= 0) {
        d.Glyphe.Y = r.Bottom - g - m;
        d.Libelle.Y = d.Glyphe.Y - s - e;
      } else {
        d.Glyphe.Y = cy + demi - g;
        d.Libelle.Y = cy - demi;
      }
      break;
  }
  return d;
}

void DessinerGlypheEtLibelle(TCanvas* c, const TRect& rect, Integer marge, Integer espace, TButtonLayout disposition,
                             const std::string& libelle, TBitmap* bande, Integer nombreImages, Integer numero,
                             bool enfonce) {
  const bool avecImage = bande && !bande->Empty() && nombreImages > 0;
  const Integer la = avecImage ? bande->Width() / nombreImages : 0;
  const Integer ha = avecImage ? bande->Height() : 0;
  TRect mesure{0, 0, 0, 0};
  c->DrawText(libelle, mesure, DT_CALCRECT | DT_CENTER);
  c->Brush()->SetStyle(bsClear);
  TDispositionGlyphe d =
      CalculerDisposition(disposition, rect, la, ha, mesure.Width(), mesure.Height(), marge, espace);
  if (enfonce) {
    d.Glyphe.X += 1;
    d.Glyphe.Y += 1;
    d.Libelle.X += 1;
    d.Libelle.Y += 1;
  }
  TRect texte{d.Libelle.X, d.Libelle.Y, d.Libelle.X, d.Libelle.Y};
  c->DrawText(libelle, texte, DT_CALCRECT | DT_CENTER);
  texte.Right += 2;
  c->DrawText(libelle, texte, DT_CENTER);
  if (avecImage) {
    // Clamped to the strip: with 4 frames, 0 gives the first and 9 the last.
    Integer k = std::max<Integer>(1, std::min(numero, nombreImages));
    TBitmap image;
    image.SetPixelFormat(pf32bit);
    image.SetSize(la, ha);
    image.Canvas()->CopyRect({0, 0, la, ha}, bande->Canvas(), {(k - 1) * la, 0, k * la, ha});
    image.SetTransparent(true);
    image.SetTransparentColor(bande->TransparentColor());
    c->Draw(d.Glyphe.X, d.Glyphe.Y, &image);
  }
}

TPoint PointSuivantCadre(const TRect& r, TPoint p) {
  // The order of the tests settles the corners: the top right one fails this test and goes down,
  // the bottom right one goes left, the bottom left one up. A point off the border comes back
  // unchanged.
  if (p.Y == r.Top && p.X < r.Right) return {p.X + 1, p.Y};
  if (p.X == r.Right && p.Y < r.Bottom) return {p.X, p.Y + 1};
  if (p.Y == r.Bottom && p.X > r.Left) return {p.X - 1, p.Y};
  if (p.X == r.Left && p.Y > r.Top) return {p.X, p.Y - 1};
  return p;
}

std::vector<TPoint> PointsCadrePointille(const TRect& r, bool debutDessine) {
  std::vector<TPoint> points;
  // Without this, a flat rectangle could loop forever: with width 0 and height 2 the walk bounces
  // between (0, 1) and (0, 2) and never meets its start again.
  if (r.Width() == 0 || r.Height() == 0) return points;
  const TPoint debut{r.Left, r.Top};
  TPoint p = debut;
  bool dessiner = debutDessine;
  // The border has 2 x (width + height) points, an even number, so the alternation closes without
  // two drawn neighbours: 3 x 2 gives 10 points, 5 of them drawn.
  do {
    if (dessiner) points.push_back(p);
    dessiner = !dessiner;
    p = PointSuivantCadre(r, p);
  } while (!(p == debut));
  return points;
}

void DessinerCadrePointille(TCanvas* c, const TRect& r, TColor couleur, bool debutDessine) {
  for (const TPoint& p : PointsCadrePointille(r, debutDessine)) c->SetPixel(p.X, p.Y, couleur);
}

TRegionData RegionBoutonDonnees(Integer w, Integer h, Integer style) {
  if (style == 0) return TRegionData::FromRoundRect({0, 0, w + 1, h + 1}, 5, 5);
  TRegionData r = TRegionData::FromRect({0, 0, w, h});
  if (style != 1) return r;
  // From the edge inwards, the left corners lose 2 then 1 pixels per row, the right ones 3, 2 then
  // 1. With w = 75 the top row keeps x from 2 to 71.
  const TRect coins[] = {
      {0, 0, 2, 1},         {0, 1, 1, 2},         {0, h - 2, 1, h - 1}, {0, h - 1, 2, h},
      {w - 3, 0, w, 1},     {w - 2, 0, w, 2},     {w - 1, 0, w, 3},     {w - 1, h - 3, w, h - 2},
      {w - 2, h - 2, w, h - 1}, {w - 3, h - 1, w, h},
  };
  for (const TRect& c : coins) r = r.Subtracted(TRegionData::FromRect(c));
  return r;
}

HRGN RegionBouton(TControl* controle, Integer style) {
  if (!controle) return nullptr;
  return CreateRegionFrom(RegionBoutonDonnees(controle->Width(), controle->Height(), style));
}
