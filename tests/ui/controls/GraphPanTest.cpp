/*
 * Checks the drawing helpers shared by lists and panels: colour conversions and derived colours,
 * placement of text in a cell, turned text, hatching, and the custom colours stored as text.
 * Calculations are compared with exact values, or within a rounding margin. Drawing goes to a
 * small bitmap whose pixels are read or counted, because the shape of letters depends on the
 * fonts. The last two tests paint real controls on a borderless form.
 */
#include "ui/controls/GraphPan.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/Forms.h"

namespace {

// Makes text widths independent of the installed fonts: ten characters are exactly 100 pixels.
const TFixedTextMeasurer kDix(10, 13);  // every character 10 pixels wide

}  // namespace

TEST(GraphPan, RgbToHueLightnessSaturationTable) {
  struct Case {
    const char* nom;
    TColor couleur;
    // The values come in the order hue, lightness, saturation, each from 0 to 240: white is {160,
    // 240, 0}. Greys have no hue of their own and get 160.
    TValeursTSL tsl;
  } cases[] = {
      {"rouge", clRed, {0, 120, 240}},
      {"vert", clLime, {80, 120, 240}},
      {"bleu", clBlue, {160, 120, 240}},
      {"blanc", clWhite, {160, 240, 0}},
      {"noir", clBlack, {160, 0, 0}},
      {"gris", clGray, {160, 120, 0}},
      {"marine", clNavy, {160, 60, 240}},
      {"jaune", clYellow, {40, 120, 240}},
      {"couleur système résolue", clWindow, RGBVersTSL(ColorToRGB(clWindow))},
  };
  for (const Case& c : cases) {
    TValeursTSL t = RGBVersTSL(c.couleur);
    EXPECT_EQ(t.Teinte, c.tsl.Teinte) << c.nom;
    EXPECT_EQ(t.Luminosite, c.tsl.Luminosite) << c.nom;
    EXPECT_EQ(t.Saturation, c.tsl.Saturation) << c.nom;
  }
}

TEST(GraphPan, HueLightnessSaturationBackToRgb) {
  // The pure and the half-tone colours come back exactly.
  for (TColor c : {clRed, clLime, clBlue, clYellow, clAqua, clFuchsia, clWhite, clBlack, clNavy, clMaroon, clGreen})
    EXPECT_EQ(TSLVersRGB(RGBVersTSL(c)), c) << std::hex << c;
  // Any colour comes back within the rounding of the 0..240 scale.
  for (TColor c : {RGB(12, 200, 99), RGB(250, 128, 3), RGB(100, 100, 101), RGB(1, 2, 254)}) {
    // 256 levels are squeezed into 241 steps, so neighbouring values can merge and the way back is
    // not exact.
    TColor r = TSLVersRGB(RGBVersTSL(c));
    EXPECT_NEAR(GetRValue(r), GetRValue(c), 3) << std::hex << c;
    EXPECT_NEAR(GetGValue(r), GetGValue(c), 3) << std::hex << c;
    EXPECT_NEAR(GetBValue(r), GetBValue(c), 3) << std::hex << c;
  }
  // 280 - 240 and -200 + 240 both give hue 40, where the component is at its upper value.
  EXPECT_EQ(TeinteVersComposante(0, 240, 280), 240);  // hues wrap into 0..240
  EXPECT_EQ(TeinteVersComposante(0, 240, -200), 240);
}

TEST(GraphPan, DerivedColoursTable) {
  EXPECT_EQ(CouleurTexteSurFond(clNavy), clWhite);
  EXPECT_EQ(CouleurTexteSurFond(clYellow), clBlack);
  EXPECT_EQ(CouleurTexteSurFond(clBlack), clWhite);
  EXPECT_EQ(CouleurTexteSurFond(clWhite), clBlack);
  EXPECT_EQ(CouleurTexteSurFond(clBlue), clWhite);  // lightness 120, hue 160
  EXPECT_EQ(CouleurTexteSurFond(clRed), clBlack);   // lightness 120, hue 0

  EXPECT_EQ(CouleurEclaircie(false, clNavy), clNavy);
  EXPECT_EQ(RGBVersTSL(CouleurEclaircie(true, clNavy)).Luminosite, 150);  // 120 + 60 / 2
  // Black has lightness 0, so it rises to 120, and 120 * 255 / 240 = 127.5 is cut to 127.
  EXPECT_EQ(CouleurEclaircie(true, clBlack), RGB(127, 127, 127));

  // Within the rounding of the way back to RGB.
  EXPECT_NEAR(RGBVersTSL(CouleurContraste(clRed, clBlack)).Luminosite, 210, 1);
  // Red has lightness 120 and loses 30 against white. The dark red below has about 9, which would
  // fall under 0.
  EXPECT_NEAR(RGBVersTSL(CouleurContraste(clRed, clWhite)).Luminosite, 90, 1);
  // A colour darker than 30 goes to black instead of an out-of-range lightness.
  EXPECT_EQ(CouleurContraste(RGB(20, 0, 0), clWhite), clBlack);
}

TEST(GraphPan, CellTextPlacementTable) {
  // When a centred line is too wide, DT_CENTER is dropped and the rectangle loses 3 pixels on each
  // side. Wrapped text keeps its centring and gets neither the single line nor the ellipsis.
  // DT_LEFT is 0, so it never appears in an expected format.
  struct Case {
    const char* nom;
    Integer largeur;
    Cardinal format;
    TRect rect;
    Cardinal attendu;
  } cases[] = {
      {"centré trop large", 100, DT_CENTER, {3, 0, 87, 20}, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX},
      {"centré juste assez étroit", 87, DT_CENTER, {0, 0, 90, 20},
       DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX},
      {"centré trop large, à la ligne", 100, DT_CENTER | DT_WORDBREAK, {3, 0, 87, 20},
       DT_CENTER | DT_WORDBREAK | DT_NOPREFIX},
      {"à gauche trop large", 100, DT_LEFT | DT_VCENTER, {0, 0, 90, 20},
       DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX},
      {"chemin coupé au milieu", 100, DT_LEFT | DT_PATH_ELLIPSIS, {0, 0, 90, 20},
       DT_PATH_ELLIPSIS | DT_SINGLELINE | DT_NOPREFIX},
  };
  for (const Case& c : cases) {
    // The caller passes the width already measured, so this needs neither canvas nor font.
    TPlacementTexteCellule p = PlacerTexteDansRect({0, 0, 90, 20}, c.largeur, c.format);
    EXPECT_EQ(p.Rect, c.rect) << c.nom;
    EXPECT_EQ(p.Format, c.attendu) << c.nom;
  }
  // A centred text 100 pixels wide in a 90-pixel cell starts 3 pixels in
  // and ends in "..." within the 84 pixels left.
  TPlacementTexteCellule p = PlacerTexteDansRect({0, 0, 90, 20}, 100, DT_CENTER);
  TTextLayout l = LayoutText(kDix, "0123456789", p.Rect, p.Format);
  ASSERT_EQ(l.Lines.size(), 1u);
  EXPECT_EQ(l.Lines[0].X, 3);
  ASSERT_FALSE(l.Lines[0].Runs.empty());
  EXPECT_EQ(l.Lines[0].Runs[0].Text.substr(l.Lines[0].Runs[0].Text.size() - 3), "...");
  // At 10 pixels a character, five digits and the three dots take 80; one more digit would need
  // 90.
  EXPECT_LE(l.Lines[0].Width, 84);
  // An ampersand is text, not an accelerator mark.
  p = PlacerTexteDansRect({0, 0, 90, 20}, 30, DT_LEFT);
  l = LayoutText(kDix, "A&B", p.Rect, p.Format);
  ASSERT_EQ(l.Lines.size(), 1u);
  EXPECT_EQ(l.Lines[0].Runs[0].Text, "A&B");
  // Taken as a mark, the ampersand would vanish, underline the B and leave a width of 20 instead
  // of 30.
  EXPECT_EQ(l.Lines[0].UnderlineWidth, 0);
  EXPECT_EQ(l.Lines[0].Width, 30);
}

TEST(GraphPan, CellIsFilledAndItsTextKeepsItsMargins) {
  auto b = qttest::WhiteBitmap(60, 20);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clYellow);
  c->Font()->SetColor(clBlack);
  // 5 is the left margin and 4 the top one. The sixteen ampersands are too long for the cell,
  // which also tests the text against its edges.
  DessinerTexteCellule(c, {0, 0, 60, 20}, 5, DT_LEFT, "&&&&&&&&&&&&&&&&", 4);
  qttest::DumpPng(*b, "GraphPan_cellule");
  EXPECT_EQ(c->Pixel(0, 0), clYellow);
  EXPECT_EQ(c->Pixel(59, 19), clYellow);
  // Text only right of the left margin and below the top one, on a background kept yellow.
  int encre = qttest::Count(*b, [](Integer x, Integer y, TColor p) { return p != clYellow && (x < 5 || y < 4); });
  EXPECT_EQ(encre, 0);
  // Without this count, a cell with no text at all would pass the margin check above.
  int texte = qttest::Count(*b, [](Integer, Integer, TColor p) { return p != clYellow; });
  EXPECT_GT(texte, 0);
  EXPECT_TRUE(c->BkOpaque());  // the background mode is given back
}

TEST(GraphPan, EmbossedCentredTextPlacement) {
  // A 40 x 13 block in 100 x 50: centred with 4 pixels of slack (3 flat, one pixel higher).
  EXPECT_EQ(PlacerTexteCentre({0, 0, 100, 50}, {0, 0, 40, 13}, false), TRect(28, 18, 72, 31));
  // Flat: 40 + 3 = 43 wide, (100 - 43) / 2 = 28, so from 28 to 71; the top is (50 - 13) / 2 = 18,
  // less 1.
  EXPECT_EQ(PlacerTexteCentre({0, 0, 100, 50}, {0, 0, 40, 13}, true), TRect(28, 17, 71, 30));
  auto b = qttest::WhiteBitmap(80, 30);
  b->Canvas()->Brush()->SetColor(clBtnFace);
  DessinerTexteCentre(b->Canvas(), {0, 0, 80, 30}, "Mardi", false);
  // Smoothed letters: the light copy shows as pixels lighter than the face.
  const Byte face = GetRValue(ColorToRGB(clBtnFace));
  // Embossing writes the text twice, so both lighter and darker pixels than the face must appear.
  // The flat version further down must have no lighter one.
  EXPECT_GT(qttest::Count(*b, [&](Integer, Integer, TColor p) { return GetRValue(p) > face; }), 0);
  EXPECT_GT(qttest::Count(*b, [&](Integer, Integer, TColor p) { return GetRValue(p) < face; }), 0);
  auto plat = qttest::WhiteBitmap(80, 30);
  plat->Canvas()->Brush()->SetColor(clBtnFace);
  DessinerTexteCentre(plat->Canvas(), {0, 0, 80, 30}, "Mardi", true);
  EXPECT_EQ(qttest::Count(*plat, [&](Integer, Integer, TColor p) { return GetRValue(p) > face; }), 0);
}

TEST(GraphPan, TurnedFontKeepsTheFaceAndTurns) {
  TFont f;
  f.SetName("Arial");
  f.SetStyle({fsBold, fsItalic});
  f.SetHeight(-14);
  std::unique_ptr<TFont> t = PoliceOrientee(f, 90);
  // The angle is given in degrees but the font holds tenths of a degree.
  EXPECT_EQ(t->Orientation(), 900);
  EXPECT_EQ(t->Name(), "Arial");
  EXPECT_EQ(t->Height(), -14);
  EXPECT_EQ(t->Style(), (TFontStyles{fsBold, fsItalic}));
  auto b = qttest::WhiteBitmap(20, 60);
  TCanvas* c = b->Canvas();
  c->Font()->SetColor(clBlack);
  EcrireTexteOriente(c, {0, 0, 20, 60}, 2, "Lundi", 90, 2);
  // The canvas keeps the turned font and the clear brush after the call, so a caller that goes on
  // drawing must set its own again.
  EXPECT_EQ(c->Font()->Orientation(), 900);
  EXPECT_EQ(c->Brush()->Style(), bsClear);
  EXPECT_GT(qttest::Count(*b, [](Integer, Integer, TColor p) { return p != clWhite; }), 0);
}

TEST(GraphPan, HatchingLinesTable) {
  // Each line joins the points where x + y is a multiple of the step: 4, 8 and 12 here. At 16 only
  // the corner (10, 6) would be left, and no line is made for it.
  std::vector<TLigneHachure> l = LignesHachure({0, 0, 10, 6}, 4);
  // From the top edge at 4 and 8, then the right edge at 2 below the top.
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].Debut, TPoint(4, 0));
  EXPECT_EQ(l[0].Fin, TPoint(0, 4));
  EXPECT_EQ(l[1].Debut, TPoint(8, 0));
  EXPECT_EQ(l[1].Fin, TPoint(2, 6));
  EXPECT_EQ(l[2].Debut, TPoint(10, 2));
  EXPECT_EQ(l[2].Fin, TPoint(6, 6));
  // A step of 0 would never advance, so it gives no line.
  EXPECT_TRUE(LignesHachure({0, 0, 10, 6}, 0).empty());
  auto b = qttest::WhiteBitmap(20, 20);
  HachurerRectangle(b->Canvas(), {0, 0, 20, 20}, 5, clRed, clBlue);
  EXPECT_GT(qttest::CountColor(*b, clRed), 0);
  EXPECT_GT(qttest::CountColor(*b, clBlue), 0);
  EXPECT_EQ(b->Canvas()->Pixel(5, 0), clRed);   // first line in the first colour
  EXPECT_EQ(b->Canvas()->Pixel(10, 0), clBlue);  // the next one in the second
}

TEST(GraphPan, CustomColoursRoundTrip) {
  TCouleursPersonnalisees c;
  // Written as hexadecimal with blue first: entry 1 is red 1, green 2, blue 254, hence FE0201.
  for (Integer i = 0; i < 16; ++i) c[std::size_t(i)] = RGB(i, 2 * i, 255 - i);
  // -1 marks an entry without a colour and is written as FFFFFFFF.
  c[3] = -1;
  std::unique_ptr<TStringList> l(EcrireCouleursPersonnalisees(c));
  ASSERT_EQ(l->Count(), 16);
  EXPECT_EQ(l->Strings(0), "ColorA=FF0000");
  EXPECT_EQ(l->Strings(1), "ColorB=FE0201");
  EXPECT_EQ(l->Values("ColorD"), "FFFFFFFF");
  EXPECT_EQ(l->Names(15), "ColorP");
  TCouleursPersonnalisees lu{};
  LireCouleursPersonnalisees(l.get(), lu);
  EXPECT_EQ(lu, c);
  TStringList partiel;
  partiel.SetValue("ColorB", "00ff00");
  partiel.SetValue("ColorC", "vert");
  LireCouleursPersonnalisees(&partiel, lu);
  // The array still held the sixteen colours read before, so an entry missing from the text is
  // reset to -1 rather than kept.
  EXPECT_EQ(lu[0], -1);
  EXPECT_EQ(lu[1], clLime);
  EXPECT_EQ(lu[2], -1);  // unreadable: as if absent
}

TEST(GraphPan, FixedCellIsFilledOnePixelTaller) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 200, 100);
  auto* l = new TOWKDrawList(f);
  l->SetParent(f);
  l->SetBounds(0, 0, 200, 100);
  l->SetFixedColor(clYellow);
  l->OnDrawCell = [l](TObject*, Integer col, Integer row, TRect& r, TListOWKDrawState etat) {
    // Only cell (1, 1) goes through the helper, so the yellow looked for below cannot come from a
    // neighbouring cell drawn by it.
    if (col == 1 && row == 1) DessinerCelluleFixe(l, col, row, etat, r);
  };
  f->Show();
  TBitmap shot;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(shot));
  // Cell (1, 1) spans 65..128 x 25..48; its line below at 49 is covered too.
  EXPECT_EQ(shot.Canvas()->Pixel(2 + 100, 2 + 30), clYellow);
  // The added 2 steps over the list's border, from cell coordinates to those of the form.
  EXPECT_EQ(shot.Canvas()->Pixel(2 + 100, 2 + 49), clYellow);
  // The first row of the next cell keeps the window colour: the fill goes over by one pixel, no
  // more.
  EXPECT_EQ(shot.Canvas()->Pixel(2 + 100, 2 + 50), ColorToRGB(clWindow));
  f->Free();
}

TEST(GraphPan, GraphicPanelPaintsThenCallsOnPaint) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 50, 30);
  auto* p = new TGraphicPanel(f);
  p->SetParent(f);
  p->SetBounds(0, 0, 50, 30);
  int appels = 0;
  p->OnPaint = [&](TObject* s) {
    ++appels;
    EXPECT_EQ(s, p);
    p->Canvas()->Brush()->SetColor(clRed);
    p->Canvas()->FillRect({10, 10, 20, 20});
  };
  f->Show();
  TBitmap shot;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(shot));
  // At least once, not exactly: showing the form may already have painted the panel before the
  // capture.
  EXPECT_GE(appels, 1);
  EXPECT_EQ(shot.Canvas()->Pixel(15, 15), clRed);
  EXPECT_EQ(shot.Canvas()->Pixel(0, 0), ColorToRGB(clBtnHighlight));  // the panel's bevel first
  // Freed while the counter captured by the handler still exists.
  f->Free();
}
