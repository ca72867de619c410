// The drawing primitives on a recorded page: texts measured with the
// standard widths (Courier: 600 / 1000 em a character).
#include "print/framework/ImpressionDessin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Metafile.h"

namespace dessin_test {

// A page recorded with a Courier font of em 10: 6 pixels a character.
struct Page {
  // Must stay declared before the canvas, which holds its address: members are destroyed in
  // reverse order, so the canvas goes first.
  TMetafile Metafile;
  std::unique_ptr<TMetafileCanvas> Canevas;
  Page() {
    Metafile.SetSize(1000, 1000);
    Canevas = std::make_unique<TMetafileCanvas>(&Metafile);
    Canevas->Font()->SetName("Courier New");
    // A negative height sets the em itself, not the line height: 10 x 600 / 1000 = 6 pixels a
    // character.
    Canevas->Font()->SetHeight(-10);
  }
  const std::vector<TMetafileOp>& Ops() const { return Metafile.Operations(); }
  // The pointers lead into the recorded list, which may move when it grows. Call this after the
  // last drawing, and again if more is drawn.
  std::vector<const TMetafileOp*> Textes() const {
    std::vector<const TMetafileOp*> t;
    for (const TMetafileOp& op : Ops())
      if (op.Genre == TMetafileOp::Texte) t.push_back(&op);
    return t;
  }
};

}  // namespace dessin_test

TEST(ImpressionDessin, FrameSides) {
  struct Cas {
    // Expected polylines, one per recorded operation. Separate sides give a line each, while the
    // full outline is a single closed line of five points.
    Byte cotes;
    std::vector<std::vector<TPoint>> traits;
  } cas[] = {
      {0, {}},
      {CadreHaut | CadreDroite, {{{0, 0}, {10, 0}}, {{10, 0}, {10, 20}}}},
      {CadreBas | CadreGauche, {{{10, 20}, {0, 20}}, {{0, 20}, {0, 0}}}},
      {CadreContour | CadreHaut, {{{0, 0}, {10, 0}, {10, 20}, {0, 20}, {0, 0}}}},  // 0x10 ignores the others
  };
  for (const Cas& c : cas) {
    // A new page for each case, so that its operations hold nothing from the case before.
    dessin_test::Page p;
    TDessinImp::Cadre(p.Canevas.get(), {0, 0, 10, 20}, c.cotes);
    // Stops the test on a wrong count, as the loop below indexes the operations by the expected
    // number.
    ASSERT_EQ(p.Ops().size(), c.traits.size()) << int(c.cotes);
    for (std::size_t i = 0; i < c.traits.size(); ++i) EXPECT_EQ(p.Ops()[i].Points, c.traits[i]) << int(c.cotes);
  }
}

TEST(ImpressionDessin, CuttingAndFittingTexts) {
  dessin_test::Page p;
  TCanvas* c = p.Canevas.get();
  // At 6 pixels a character, 60 leaves room for 10 characters, the added point included: 9 letters
  // and ".". The whole word takes 13 x 6 = 78 and is left uncut at exactly that width.
  struct Coupe {
    Integer largeur;
    const char* texte;
    const char* resultat;
  } coupes[] = {
      {60, "Mathématiques", "Mathémati."},  // 10 characters of 6 pixels
      {78, "Mathématiques", "Mathématiques"},
      {5, "Long", "."},  // wider than its width even at one character: the suffix alone
      {5, "", ""},
  };
  for (const Coupe& k : coupes) EXPECT_EQ(TDessinImp::TronquerTexte(c, k.largeur, k.texte, "."), k.resultat);

  // The height starts from the font's 10 and is only ever lowered here: first to the rectangle's
  // height, then in proportion to the width, 10 x 30 / 60 = 5. A rectangle without width or height
  // gives 0, otherwise the least is 1.
  struct Ajuste {
    TRect r;
    const char* texte;
    Integer hauteur;
  } ajustes[] = {
      {{0, 0, 60, 30}, "abcde", 10},      // fits: the font's own height
      {{0, 0, 60, 8}, "abcde", 8},        // limited to the rectangle's height
      {{0, 0, 30, 30}, "abcdefghij", 5},  // 60 wide at 10: one proportional step
      {{0, 0, 1, 30}, "abcdefghij", 1},   // never below 1
      {{0, 0, 0, 30}, "abc", 0},          // an empty rectangle
      {{0, 0, 10, 0}, "abc", 0},
  };
  for (const Ajuste& a : ajustes) EXPECT_EQ(TDessinImp::HauteurPoliceAjustee(c, a.r, a.texte), a.hauteur) << a.texte;
  EXPECT_EQ(c->Font()->Height(), -10);  // put back
  // In a 30 x 30 square the result is the same 5 as above.
  EXPECT_EQ(TDessinImp::HauteurPoliceAjusteeSens(c, {0, 0, 30, 30}, "abcdefghij", true), 5);
}

TEST(ImpressionDessin, WritingAligned) {
  struct Cas {
    Byte h, v;
    TPoint attendu;
  } cas[] = {{0, 0, {10, 20}}, {1, 1, {110 - 18, 120 - 12}}, {2, 2, {(10 + 110 - 18) / 2, (20 + 120 - 12) / 2}}};
  for (const Cas& k : cas) {
    dessin_test::Page p;
    TDessinImp::EcrireTexte(p.Canevas.get(), {10, 20, 110, 120}, "abc", k.h, k.v, false);
    ASSERT_EQ(p.Textes().size(), 1u);
    EXPECT_EQ(p.Textes()[0]->Points[0], k.attendu) << int(k.h) << int(k.v);
  }
  // Shrunk to fit, not below the least height.
  dessin_test::Page p;
  // Fitting 60 pixels into 30 would need a height of 5, but the least allowed is 7, so the text is
  // also cut: 30 / 4.2 leaves 7 characters, the point being one of them.
  TDessinImp::EcrireTexteAjuste(p.Canevas.get(), {0, 0, 30, 30}, "abcdefghij", 7, 0, 0, true);
  ASSERT_EQ(p.Textes().size(), 1u);
  EXPECT_EQ(p.Textes()[0]->FontEm, 7);
  EXPECT_EQ(p.Textes()[0]->Text, "abcdef.");  // 7 characters of 4.2 pixels
  EXPECT_EQ(p.Canevas->Font()->Height(), -10);
  // Vertical text reads upwards from the bottom.
  dessin_test::Page v;
  TDessinImp::EcrireTexteVertical(v.Canevas.get(), {0, 0, 50, 100}, "abc", 0, 1, false);
  ASSERT_EQ(v.Textes().size(), 1u);
  // Orientation is in tenths of a degree, so 900 is a quarter turn; the text then starts at the
  // rectangle's bottom left corner.
  EXPECT_EQ(v.Textes()[0]->Orientation, 900);
  EXPECT_EQ(v.Textes()[0]->Points[0], TPoint(0, 100));
}

TEST(ImpressionDessin, TwoTextsOnOneLine) {
  // When both texts and the gap do not fit, the height shrinks in proportion: 10 x 50 / 54 = 9.26,
  // taken as 9.
  struct Cas {
    Integer largeur;
    Integer em;
  } cas[] = {{200, 10}, {60, 10}, {50, 9}};  // 24 + 24 + 6 = 54: 60 keeps the font, 50 shrinks it
  for (const Cas& k : cas) {
    dessin_test::Page p;
    // The right-hand text is passed first and the left-hand one second, but the left one is drawn
    // first, so t[0] is "gauc".
    TDessinImp::EcrireGaucheDroite(p.Canevas.get(), {0, 0, k.largeur, 20}, "droi", "gauc", 5, 0);
    auto t = p.Textes();
    ASSERT_EQ(t.size(), 2u) << k.largeur;
    EXPECT_EQ(t[0]->Text, "gauc");
    EXPECT_EQ(t[0]->FontEm, k.em) << k.largeur;
    EXPECT_EQ(t[1]->Points[0].X + t[1]->TextWidth, k.largeur);  // right-aligned
  }
}

TEST(ImpressionDessin, WordWrap) {
  dessin_test::Page p;
  TCanvas* c = p.Canevas.get();
  // A line holds 60 / 6 = 10 characters. "le cours de" would need 11, so it breaks before "de". A
  // word of 25 letters is split 10 + 10 + 5, and only that makes the answer false. A blank text
  // still gives one empty line, and a CR LF pair counts as one break.
  struct Cas {
    const char* texte;
    Integer largeur;
    std::vector<std::string> lignes;
    bool entier;
  } cas[] = {
      {"le cours de maths", 60, {"le cours", "de maths"}, true},
      {"  ", 60, {""}, true},
      {"anticonstitutionnellement", 60, {"anticonsti", "tutionnell", "ement"}, false},
      {"un mot\r\nsuivant", 60, {"un mot", "suivant"}, true},
  };
  for (const Cas& k : cas) {
    std::vector<std::string> lignes;
    bool entier = TDessinImp::DecouperTexte(c, k.texte, k.largeur, " ", &lignes);
    EXPECT_EQ(lignes, k.lignes) << k.texte;
    EXPECT_EQ(entier, k.entier) << k.texte;
  }
  // "abc" takes 18 of the 60 pixels: the answer is false, and a null last argument is accepted.
  EXPECT_FALSE(TDessinImp::DecouperLigne(c, "abc", 60, " ", nullptr));
}

TEST(ImpressionDessin, HatchingAndBands) {
  dessin_test::Page p;
  // A colour other than the hatching's, to show below that the pen is restored.
  p.Canevas->Pen()->SetColor(clBlue);
  TDessinImp::Hachurer(p.Canevas.get(), {0, 0, 10, 10}, 5, clRed, 2, 0);
  // Positions 0..20: stripes at 0-1, 5-6, 10-11, 15-16 and 20.
  Integer traits = 0;
  for (const TMetafileOp& op : p.Ops()) {
    EXPECT_EQ(op.PenColor, RGB(255, 0, 0));
    ++traits;
  }
  // The diagonals of a 10 x 10 square run from 0 to 10 + 10 = 20. Four stripes of 2 lines and a
  // last one cut to 1 line make 9.
  EXPECT_EQ(traits, 9);
  EXPECT_EQ(p.Canevas->Pen()->Color(), clBlue);  // put back
  // A period of 0 is taken as 1 (no division by zero).
  TDessinImp::Hachurer(p.Canevas.get(), {0, 0, 2, 2}, 0, clRed, 1, 0);

  dessin_test::Page b;
  TDessinImp::DessinerBandeOblique(b.Canevas.get(), {0, 0, 100, 10}, 45, 1, clGreen);
  ASSERT_EQ(b.Ops().size(), 1u);
  // At 45 degrees the band leans by its own height, 10 pixels, so its top edge runs from 10 to
  // 110, past the rectangle's right side.
  EXPECT_EQ(b.Ops()[0].Points, (std::vector<TPoint>{{0, 10}, {10, 0}, {110, 0}, {100, 10}}));
  EXPECT_EQ(b.Ops()[0].BrushColor, RGB(0, 128, 0));
}

TEST(ImpressionDessin, FittingATurnedText) {
  dessin_test::Page p;
  TCanvas* c = p.Canevas.get();
  // Flat, the text fits at its own height; turned by 45 degrees its
  // diagonal must fit the rectangle's height too: a smaller, negative height.
  EXPECT_EQ(TDessinImp::HauteurPoliceAjusteeAngle(c, {0, 0, 200, 40}, "abc", 0), -10);
  // The text is 8 x 6 = 48 pixels long; turned by 45 degrees it rises by about 34 for its length
  // alone, more than the 20 available. Only the bounds are checked: negative, and smaller than the
  // font's own 10.
  const Integer tourne = TDessinImp::HauteurPoliceAjusteeAngle(c, {0, 0, 200, 20}, "abcdefgh", 45);
  EXPECT_LT(tourne, 0);
  EXPECT_GT(tourne, -10);
  EXPECT_EQ(TDessinImp::HauteurPoliceAjusteeAngle(c, {0, 0, 0, 20}, "abc", 45), 0);
  EXPECT_EQ(c->Font()->Height(), -10);
}

TEST(ImpressionDessin, TurnedFont) {
  TFont source;
  source.SetName("Arial");
  source.SetPixelsPerInch(300);
  source.SetHeight(-50);
  source.SetStyle(TFontStyles{fsBold, fsItalic});
  source.SetColor(clRed);
  source.SetCharset(SYMBOL_CHARSET);
  source.SetPitch(fpFixed);
  // The source is turned already, so an orientation copied from it instead of the argument would
  // show.
  source.SetOrientation(450);
  // Negative angles and those beyond a half turn are kept as given, not brought into one range.
  for (Integer angle : {0, 900, -450, 2700}) {
    std::unique_ptr<TFont> f = TDessinImp::PoliceOrientee(source, angle);
    EXPECT_EQ(f->Orientation(), angle);
    EXPECT_EQ(f->Name(), "Arial");
    EXPECT_EQ(f->Height(), -50);
    EXPECT_EQ(f->PixelsPerInch(), 300);
    // 50 pixels at 300 per inch are 50 x 72 / 300 = 12 points, so the resolution must be carried
    // over along with the height.
    EXPECT_EQ(f->Size(), 12);
    EXPECT_TRUE(f->Style() == (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(f->Color(), clRed);
    EXPECT_EQ(f->Charset(), SYMBOL_CHARSET);
    EXPECT_EQ(f->Pitch(), fpFixed);
  }
  EXPECT_EQ(source.Orientation(), 450);  // the source untouched
}

namespace dessin_test {

// The pixel colours of a 2 x 1 picture drawn into a 2 x 1 canvas.
std::vector<TColor> ImageDessinee(TGraphic* image, bool gris, TColor fond) {
  TBitmap cible;
  cible.SetPixelFormat(pf32bit);
  cible.SetSize(2, 1);
  // Blue is neither a picture colour nor a background passed by the cases, so a blue pixel in a
  // result can be traced to this brush.
  cible.Canvas()->Brush()->SetColor(clBlue);
  // This mode would combine the picture with what is already on the canvas; DessinerImage must set
  // its own mode and then put this one back.
  cible.Canvas()->SetCopyMode(cmSrcInvert);
  TDessinImp::DessinerImage(cible.Canvas(), {0, 0, 2, 1}, image, gris, fond);
  EXPECT_EQ(cible.Canvas()->CopyMode(), cmSrcInvert);  // put back
  return {cible.Canvas()->Pixel(0, 0), cible.Canvas()->Pixel(1, 0)};
}

}  // namespace dessin_test

TEST(ImpressionDessin, DrawingPictures) {
  // A bitmap: green then a key colour (fuchsia); a PNG: green then a fully
  // transparent pixel.
  TBitmap bitmap;
  bitmap.SetPixelFormat(pf32bit);
  bitmap.SetSize(2, 1);
  bitmap.Canvas()->SetPixel(0, 0, RGB(0, 200, 0));
  bitmap.Canvas()->SetPixel(1, 0, clFuchsia);
  bitmap.SetTransparentColor(clFuchsia);
  TPngImage png;
  png.SetSize(2, 1);
  Byte* l = png.ScanLine(0);
  // Four bytes a pixel with the opacity last: the first is opaque, the second has opacity 0, so
  // its colour 9, 9, 9 must never show.
  const Byte pixels[8] = {0, 200, 0, 255, 9, 9, 9, 0};
  std::copy(pixels, pixels + 8, l);
  // Grey is computed with a weight of 0.59 for green: 0.59 x 200 = 118. Red and blue are 0 in this
  // pixel and add nothing.
  const Byte gris = Byte(std::lround(0.59 * 200));
  struct Cas {
    const char* nom;
    TGraphic* image;
    bool transparent;
    bool gris;
    TColor fond;
    std::vector<TColor> attendu;
  } cas[] = {
      {"opaque bitmap", &bitmap, false, false, clYellow, {RGB(0, 200, 0), clFuchsia}},
      {"bitmap with key", &bitmap, true, false, clYellow, {RGB(0, 200, 0), clYellow}},
      {"key, no background", &bitmap, true, false, clNone, {RGB(0, 200, 0), clBlue}},
      {"key, in grey", &bitmap, true, true, clWhite, {RGB(gris, gris, gris), clWhite}},
      {"png", &png, true, false, clYellow, {RGB(0, 200, 0), clYellow}},
      {"png, no background", &png, true, false, clNone, {RGB(0, 200, 0), clBlue}},
  };
  for (const Cas& k : cas) {
    // The cases share one bitmap through a pointer, so its switch is set again before each
    // drawing. The PNG does not depend on it: its transparency is in its own pixels.
    bitmap.SetTransparent(k.transparent);
    EXPECT_EQ(dessin_test::ImageDessinee(k.image, k.gris, k.fond), k.attendu) << k.nom;
  }
  // Without a picture the result is white, not the yellow background passed.
  EXPECT_EQ(dessin_test::ImageDessinee(nullptr, false, clYellow), (std::vector<TColor>{clWhite, clWhite}));
}
