/*
 * Draws lines, fills, hatching, texts and pictures on a canvas handed in by the caller, with
 * nothing kept between calls. The fitting functions measure a text in the canvas's present font
 * and return a height without leaving it set; the writing functions then set a height, cut the
 * text if asked and place it. Wrapping only adds lines to a list. The caller must therefore choose
 * the font before asking for a measure, a cut or a wrap.
 */
#include "print/framework/ImpressionDessin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/qt/Bitmaps.h"
#include "print/options/UnitesImpression.h"

namespace {

std::string Rogner(const std::string& s) {
  std::size_t d = s.find_first_not_of(' ');
  if (d == std::string::npos) return {};
  std::size_t f = s.find_last_not_of(' ');
  return s.substr(d, f - d + 1);
}

// The sign of the present height is kept, a negative one being a character height and a positive
// one a cell height: from -16, h = 12 gives -12.
void DefinirHauteur(TFont* f, Integer h) { f->SetHeight(f->Height() < 0 ? -h : h); }

}  // namespace

bool TDessinImp::AjusterResolutionPolice(Integer dpi, TFont* police) {
  if (!police || police->PixelsPerInch() == dpi) return false;
  // The point size is read before the resolution changes and set again after it, so the pixel
  // height is worked out anew for dpi.
  Integer taille = police->Size();
  police->SetPixelsPerInch(dpi);
  police->SetSize(taille);
  return true;
}

void TDessinImp::Cadre(TCanvas* c, const TRect& r, Byte cotes) {
  if (cotes & CadreContour) {
    c->Polyline({{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}, {r.Left, r.Top}});
    return;
  }
  if (cotes & CadreHaut) Ligne(c, r.Left, r.Top, r.Right, r.Top);
  if (cotes & CadreDroite) Ligne(c, r.Right, r.Top, r.Right, r.Bottom);
  if (cotes & CadreBas) Ligne(c, r.Right, r.Bottom, r.Left, r.Bottom);
  if (cotes & CadreGauche) Ligne(c, r.Left, r.Bottom, r.Left, r.Top);
}

void TDessinImp::Remplir(TCanvas* c, const TRect& r, TColor couleur) {
  TBrush ancien;
  ancien.Assign(*c->Brush());
  c->Brush()->SetColor(couleur);
  c->Brush()->SetStyle(bsSolid);
  c->FillRect(r);
  c->Brush()->Assign(ancien);
}

void TDessinImp::RemplirElargi(TCanvas* c, const TRect& r, TColor couleur, Integer plus) {
  Remplir(c, {r.Left, r.Top, r.Right + plus, r.Bottom + plus}, couleur);
}

void TDessinImp::Ligne(TCanvas* c, Integer x1, Integer y1, Integer x2, Integer y2) {
  c->MoveTo(x1, y1);
  c->LineTo(x2, y2);
}

void TDessinImp::Hachurer(TCanvas* c, const TRect& r, Integer periode, TColor couleur, Integer epaisseur,
                          Integer decalage) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  periode = std::max(1, periode);
  epaisseur = std::max(1, epaisseur);
  TColor ancienne = c->Pen()->Color();
  c->Pen()->SetColor(couleur);
  // Position p: the line x + y = left + top + p, from the top or right edge
  // to the left or bottom edge.
  auto trait = [&](Integer p) {
    const Integer s = r.Left + r.Top + p;
    Integer x1 = std::min(s - r.Top, r.Right), y1 = s - x1;
    Integer y2 = std::min(s - r.Left, r.Bottom), x2 = s - y2;
    if (x1 < r.Left || y2 < r.Top) return;
    Ligne(c, x1, y1, x2, y2);
  };
  const Integer fin = r.Width() + r.Height();
  decalage = ((decalage % periode) + periode) % periode;
  Integer debut = decalage;
  // A stripe that would pass the period starts at the left edge with what remains of it.
  if (decalage + epaisseur > periode) {
    for (Integer p = 0; p < decalage + epaisseur - periode && p <= fin; ++p) trait(p);
  }
  for (Integer base = debut; base <= fin; base += periode)
    for (Integer k = 0; k < epaisseur && base + k <= fin; ++k) trait(base + k);
  c->Pen()->SetColor(ancienne);
}

std::unique_ptr<TFont> TDessinImp::PoliceOrientee(const TFont& police, Integer angleDixiemes) {
  // Everything of the font (name, height, style, character set, pitch,
  // colour) at the font's own resolution; only the escapement changes.
  auto f = std::make_unique<TFont>();
  f->Assign(police);
  AjusterResolutionPolice(police.PixelsPerInch(), f.get());
  f->SetOrientation(angleDixiemes);
  f->SetColor(police.Color());
  return f;
}

void TDessinImp::DefinirPolice(TFont* police, const std::string& nom, Integer points) {
  police->SetName(nom);
  police->SetHeight(-ConvertisseurUnitesImp().PointsVersPixels(points));
}

Integer TDessinImp::HauteurPoliceAjustee(TCanvas* c, const TRect& r, const std::string& texte) {
  return HauteurPoliceAjusteeSens(c, r, texte, false);
}

Integer TDessinImp::HauteurPoliceAjusteeSens(TCanvas* c, const TRect& r, const std::string& texte, bool vertical) {
  const Integer largeur = vertical ? r.Height() : r.Width();
  const Integer hauteur = vertical ? r.Width() : r.Height();
  if (largeur <= 0 || hauteur <= 0) return 0;
  TGardePolice garde(c);
  TFont* f = c->Font();
  Integer h = std::max<Integer>(1, std::min<Integer>(std::abs(f->Height()), hauteur));
  DefinirHauteur(f, h);
  Integer w = c->TextWidth(texte);
  if (w > largeur) {
    // Width is taken as proportional to height: 150 pixels at height 20 in a space of 100 give
    // floor(13.3) = 13. Glyph rounding can still leave the text too wide, so one more pixel goes,
    // without a new measure.
    h = std::max<Integer>(Integer(std::floor(double(largeur) / w * h)), 1);
    DefinirHauteur(f, h);
    if (c->TextWidth(texte) > largeur && h > 1) --h;
  }
  return h;
}

Integer TDessinImp::HauteurPoliceAjusteeAngle(TCanvas* c, const TRect& r, const std::string& texte, Integer degres) {
  if (r.Width() <= 0 || r.Height() <= 0) return 0;
  TGardePolice garde(c);
  TFont* f = c->Font();
  Integer h = HauteurPoliceAjustee(c, r, texte);
  // HauteurPoliceAjustee has put the font back on return, so the height it found must be set here
  // before the turned text is measured.
  f->SetHeight(-h);
  const double angle = degres * M_PI / 180.0;
  for (;;) {
    TSize e = c->TextExtent(texte);
    double w = e.cx, hh = e.cy;
    // This equals w * sin(angle) + hh * cos(angle), the height of the box around the turned text:
    // 100 by 20 at 30 degrees gives 50 + 17 = 67. The font loses one point per turn, and the tests
    // on size and height end the loop for a text that never fits.
    Integer tourne = Integer(std::lround(std::sin(std::atan2(hh, std::max(1.0, w)) + angle) * std::hypot(w, hh)));
    if (tourne <= r.Height() || f->Size() <= 1 || h <= 1) break;
    f->SetSize(f->Size() - 1);
    h = std::abs(f->Height());
  }
  return -h;
}

std::string TDessinImp::TronquerTexte(TCanvas* c, Integer largeur, const std::string& texte,
                                      const std::string& suffixe) {
  std::string t = texte, resultat = texte;
  // The first test measures the text without suffix, so a text that fits comes back unchanged.
  // Each turn then drops one character and adds the suffix anew: "Salle 12" becomes "Salle 1." and
  // then "Salle .".
  while (!t.empty() && c->TextWidth(resultat) > largeur) {
    t.pop_back();
    resultat = t + suffixe;
  }
  return resultat;
}

void TDessinImp::EcrireTexte(TCanvas* c, const TRect& r, const std::string& texte, Byte alignH, Byte alignV,
                             bool couper, const std::string& suffixe) {
  std::string t = couper ? TronquerTexte(c, r.Width(), texte, suffixe) : texte;
  TSize e = c->TextExtent(t);
  Integer x, y;
  // For a text reading upwards, y is its lower end: with r from 0 to 100 and a text 40 long,
  // centring gives (0 + 100 + 40) / 2 = 70, and the text covers 70 up to 30.
  if (c->Font()->Orientation() == 900) {
    // Turned extents: the width runs upwards.
    y = alignV == 1 ? r.Bottom : alignV == 2 ? (r.Top + r.Bottom + e.cx) / 2 : r.Top + e.cx;
    x = alignH == 1 ? r.Right - e.cy : alignH == 2 ? (r.Left + r.Right - e.cy) / 2 : r.Left;
  } else {
    y = alignV == 1 ? r.Bottom - e.cy : alignV == 2 ? (r.Top + r.Bottom - e.cy) / 2 : r.Top;
    x = alignH == 1 ? r.Right - e.cx : alignH == 2 ? (r.Left + r.Right - e.cx) / 2 : r.Left;
  }
  TBrushStyle style = c->Brush()->Style();
  c->Brush()->SetStyle(bsClear);
  c->SetBkOpaque(false);
  c->TextOut(x, y, t);
  c->Brush()->SetStyle(style);
}

void TDessinImp::EcrireTexteAjuste(TCanvas* c, const TRect& r, const std::string& texte, Integer hauteurMin,
                                   Byte alignH, Byte alignV, bool couper, const std::string& suffixe) {
  TGardePolice garde(c);
  // The minimum wins over the fit: if 9 pixels fit and the minimum is 11, the text is drawn at 11
  // and couper decides whether it is cut.
  if (hauteurMin > 0) DefinirHauteur(c->Font(), std::max(HauteurPoliceAjustee(c, r, texte), hauteurMin));
  EcrireTexte(c, r, texte, alignH, alignV, couper, suffixe);
}

void TDessinImp::EcrireTexteVertical(TCanvas* c, const TRect& r, const std::string& texte, Byte alignH, Byte alignV,
                                     bool couper, const std::string& suffixe) {
  TGardePolice garde(c);
  // The limit is the height of r, since the text will run along it. Cutting and measuring come
  // before the turn, so e.cx is the length of the text laid flat.
  std::string t = couper ? TronquerTexte(c, r.Height(), texte, suffixe) : texte;
  TSize e = c->TextExtent(t);
  c->Font()->SetOrientation(900);
  Integer y = alignV == 1 ? r.Bottom : alignV == 2 ? (r.Top + r.Bottom) / 2 + e.cx / 2 : r.Top + e.cx;
  Integer x = alignH == 1 ? r.Right - e.cy : alignH == 2 ? (r.Left + r.Right) / 2 - e.cy / 2 : r.Left;
  TBrushStyle style = c->Brush()->Style();
  c->Brush()->SetStyle(bsClear);
  c->SetBkOpaque(false);
  c->TextOut(x, y, t);
  c->Brush()->SetStyle(style);
}

void TDessinImp::EcrireTexteVerticalAjuste(TCanvas* c, const TRect& r, const std::string& texte, Integer hauteurMin,
                                           Byte alignH, Byte alignV, bool couper, const std::string& suffixe) {
  TGardePolice garde(c);
  std::string t = texte.substr(0, 255);
  if (hauteurMin > 0)
    DefinirHauteur(c->Font(), std::max(HauteurPoliceAjusteeSens(c, r, t, true), hauteurMin));
  EcrireTexteVertical(c, r, t, alignH, alignV, couper, suffixe);
}

void TDessinImp::EcrireTexteIncline(TCanvas* c, const TRect& r, const std::string& texte, Integer degres,
                                    Byte alignH) {
  TGardePolice garde(c);
  Integer h = c->TextHeight("T") / 2;
  c->Font()->SetOrientation(degres * 10);
  Integer x = alignH == 0 ? r.Left + h : alignH == 1 ? r.Right - 3 * h / 2 : r.Left + (r.Width() - h) / 2;
  c->Brush()->SetStyle(bsClear);
  c->SetBkOpaque(false);
  c->TextOut(x, r.Bottom - h, texte);
}

void TDessinImp::EcrireTexteAngleDecoupe(TCanvas* c, const TRect& r, const std::string& texte, Integer degres) {
  TGardePolice garde(c);
  // SaveDC and RestoreDC bound the clip, so later drawings are not cut to r. The font is put back
  // by garde after RestoreDC.
  Integer sauve = c->SaveDC();
  c->IntersectClipRect(r);
  Integer h = std::abs(c->Font()->Height());
  c->Font()->SetOrientation(degres * 10);
  c->Brush()->SetStyle(bsClear);
  c->SetBkOpaque(false);
  c->TextOut(r.Left, r.Bottom - h, texte);
  c->RestoreDC(sauve);
}

void TDessinImp::EcrireGaucheDroite(TCanvas* c, const TRect& r, const std::string& texteDroite,
                                    const std::string& texteGauche, Integer hauteurMin, Byte alignV) {
  if (r.Width() <= 0) return;
  // Both texts and one space are set against the width: 250 pixels in 200 give 1.25, and a height
  // of 20 drops to 16 unless |hauteurMin| is larger.
  double ratio = double(c->TextWidth(texteGauche) + c->TextWidth(texteDroite) + c->TextWidth(" ")) / r.Width();
  if (ratio > 0.999) {
    Integer h = std::abs(c->Font()->Height());
    DefinirHauteur(c->Font(), std::max(Integer(std::floor(h / ratio)), std::abs(hauteurMin)));
  }
  if (!texteGauche.empty()) {
    TRect g = r;
    // The right text has priority: the left one gets what remains, measured with the reduced font,
    // and is left out when nothing does.
    Integer reste = r.Width() - (texteDroite.empty() ? 0 : c->TextWidth(texteDroite) + c->TextWidth(" "));
    if (reste > 0) {
      g.Right = g.Left + reste;
      EcrireTexte(c, g, texteGauche, 0, alignV, true, ".");
    }
  }
  if (!texteDroite.empty()) EcrireTexte(c, r, texteDroite, 1, alignV, true, ".");
}

bool TDessinImp::DecouperLigne(TCanvas* c, const std::string& source, Integer largeur, const std::string& separateurs,
                               std::vector<std::string>* lignes) {
  if (!lignes) return false;
  std::string texte = Rogner(source);
  if (texte.empty()) {
    lignes->push_back("");
    return true;
  }
  auto tient = [&](const std::string& s) { return c->TextWidth(s) <= largeur; };
  bool resultat = true;
  std::string report;
  // Words move from the end of texte to report until the head fits; the head becomes a line and
  // report the new texte. At a width of 10 characters, "le chat dort ici" loses "ici" and then
  // "dort", gives the line "le chat", and "dort ici" fits as the next one.
  while (!texte.empty()) {
    if (tient(texte)) {
      lignes->push_back(texte);
      break;
    }
    // The last separator, or the one before it when the text ends with one.
    std::size_t pos = texte.find_last_of(separateurs);
    // Without this a text ending with a separator would have an empty tail; "a-b-" is split into
    // "a-" and "b-".
    if (pos != std::string::npos && pos + 1 == texte.size() && texte.size() > 1)
      pos = pos == 0 ? std::string::npos : texte.find_last_of(separateurs, pos - 1);
    std::string queue = Rogner(pos == std::string::npos ? texte : texte.substr(pos + 1));
    if (queue.empty()) {
      resultat = false;
      break;
    }
    std::string tete = pos == std::string::npos ? std::string() : Rogner(texte.substr(0, pos + 1));
    // A wide tail behind a head that does not fit either just moves to report and is dealt with
    // once the head before it fits.
    if (!tient(queue) && tient(tete)) {
      // A word wider than the line: pieces go from the end of the text to
      // the front of the tail (up to the last space, else one character)
      // until the rest fits.
      tete = texte;
      queue.clear();
      // tete loses at least one character per turn, so the loop ends even when no character fits;
      // tete is then empty and the outer loop stops with false.
      while (!tete.empty() && !tient(tete)) {
        std::size_t esp = tete.find_last_of(' ');
        std::size_t coupe = esp != std::string::npos && esp > 0 ? esp : tete.size() - 1;
        queue = tete.substr(coupe) + queue;
        tete.erase(coupe);
      }
      tete = Rogner(tete);
      queue = Rogner(queue);
      resultat = false;
    }
    report = report.empty() ? queue : queue + " " + report;
    texte = tete;
    if (!texte.empty() && tient(texte)) {
      lignes->push_back(texte);
      texte = report;
      report.clear();
    }
  }
  return resultat;
}

bool TDessinImp::DecouperTexte(TCanvas* c, const std::string& source, Integer largeur, const std::string& separateurs,
                               std::vector<std::string>* lignes) {
  if (!lignes) return false;
  std::string texte = Rogner(source);
  if (texte.empty()) {
    lignes->push_back("");
    return true;
  }
  bool resultat = true;
  std::size_t debut = 0;
  for (;;) {
    // Lines are added to what the list already holds. An empty paragraph gives an empty line, and
    // the first paragraph that returns false stops the work, so those after it are not listed.
    std::size_t fin = texte.find("\r\n", debut);
    resultat = DecouperLigne(c, texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut),
                             largeur, separateurs, lignes);
    if (!resultat || fin == std::string::npos) break;
    debut = fin + 2;
  }
  return resultat;
}

void TDessinImp::DessinerBandeOblique(TCanvas* c, const TRect& r, Extended degres, Extended niveau, TColor couleur) {
  // niveau counts bands of the height of r upwards from its bottom edge, shifted sideways by the
  // tangent. With left 0, bottom 100, width 50, height 20 and 45 degrees, level 1 runs from 0,100
  // to 20,80 and level 2 starts at 20,80, so neighbouring bands share an edge.
  const double t = std::tan(degres * M_PI / 180.0), h = r.Height(), w = r.Width();
  auto pt = [](double x, double y) { return TPoint(Integer(std::lround(x)), Integer(std::lround(y))); };
  TPoint a = pt(r.Left + t * (niveau - 1) * h, r.Bottom - (niveau - 1) * h);
  TPoint b = pt(r.Left + t * niveau * h, r.Bottom - niveau * h);
  TPoint b2 = pt(r.Left + t * niveau * h + w, r.Bottom - niveau * h);
  TPoint a2 = pt(r.Left + t * (niveau - 1) * h + w, r.Bottom - (niveau - 1) * h);
  TBrush ancien;
  ancien.Assign(*c->Brush());
  TPenStyle plume = c->Pen()->Style();
  c->Brush()->SetColor(couleur);
  c->Pen()->SetStyle(psClear);
  c->Polygon({a, b, b2, a2});
  c->Pen()->SetStyle(plume);
  c->Brush()->Assign(ancien);
}

void TDessinImp::DessinerImage(TCanvas* c, const TRect& r, TGraphic* image, bool gris, TColor fond) {
  if (!image || image->Empty()) return;
  const TColor couleurFond = fond == clNone ? c->Brush()->Color() : fond;
  auto* bitmap = dynamic_cast<TBitmap*>(image);
  TBitmap b;
  if (dynamic_cast<TPngImage*>(image) || (bitmap && bitmap->Transparent())) {
    // Transparent parts (alpha of a PNG, key colour of a bitmap) show the
    // background; a PNG's bitmap also takes the background as its key colour.
    b.SetPixelFormat(pf32bit);
    b.SetSize(image->Width(), image->Height());
    if (!bitmap) b.SetTransparentColor(couleurFond);
    b.Canvas()->Brush()->SetColor(couleurFond);
    b.Canvas()->Brush()->SetStyle(bsSolid);
    b.Canvas()->FillRect({0, 0, b.Width(), b.Height()});
    b.Canvas()->Draw(0, 0, image);
  } else {
    b.Assign(image);
  }
  // Assign may have brought another pixel format, and the grey loop steps 4 bytes per pixel.
  b.SetPixelFormat(pf32bit);
  // The pixels are stretched as they stand: no key colour any more.
  b.SetTransparent(false);
  if (gris) {
    for (Integer y = 0; y < b.Height(); ++y) {
      Byte* p = b.ScanLine(y);
      for (Integer x = 0; x < b.Width(); ++x, p += 4) {
        // The bytes are blue, green, red. The weights add up to 1, so the result stays within 255:
        // pure green gives 150.45 and so 150.
        Byte g = Byte(std::lround(0.3 * p[2] + 0.59 * p[1] + 0.11 * p[0]));
        p[0] = p[1] = p[2] = g;
      }
    }
  }
  const TCopyMode mode = c->CopyMode();
  c->SetCopyMode(cmSrcCopy);
  c->StretchDraw(r, &b);
  c->SetCopyMode(mode);
}
