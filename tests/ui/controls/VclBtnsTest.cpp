/*
 * Checks the speed button from the arithmetic of its layout to its painted pixels.
 * CalculerDisposition is tested directly with a measurer of fixed character size, so placements do
 * not depend on installed fonts. Clicks, groups and dialog keys are tested by sending messages to
 * buttons on a form. TButtonGlyph is tested on its own: it builds the image for each button state
 * on demand, in lists shared between glyphs of one size.
 */
#include "ui/controls/VclBtns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"

namespace {

using L = TOWKButtonLayout;

std::unique_ptr<TBitmap> Bande(Integer largeur, Integer hauteur) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf32bit);
  b->SetSize(largeur, hauteur);
  b->Canvas()->Brush()->SetColor(TColor(32896));  // olive: transparent
  b->Canvas()->FillRect({0, 0, largeur, hauteur});
  return b;
}

// Sends one half of a click, so a full click takes two calls. On release wParam is 0, because the
// left button is no longer among those held.
void Cliquer(TControl* c, Cardinal message, Integer x, Integer y) {
  c->Perform(message, message == WM_LBUTTONUP ? WPARAM(0) : WPARAM(MK_LBUTTON), MakeLParam(x, y));
}

}  // namespace

TEST(VclBtns, GlyphStripGivesItsNumberOfImages) {
  struct Cas {
    // avant is set before the glyph, apres is read after it. A width that is an exact multiple of
    // the height gives the count, as in 64 / 16 = 4. Five images exceed the limit of 4 and count
    // as 1, and 50 / 16 is not exact, so the former number stays.
    Integer largeur, hauteur, avant, apres;
  } cas[] = {
      {64, 16, 1, 4},
      {32, 16, 1, 2},
      {16, 16, 3, 1},
      {80, 16, 2, 1},  // 5 images would be too many
      {50, 16, 2, 2},  // not a multiple: the number stays
      {50, 16, 3, 3},
  };
  for (const Cas& c : cas) {
    TOWKSpeedButton b;
    b.SetNumGlyphs(c.avant);
    auto bande = Bande(c.largeur, c.hauteur);
    b.SetGlyph(bande.get());
    EXPECT_EQ(b.NumGlyphs(), c.apres) << c.largeur << " x " << c.hauteur;
  }
  TOWKSpeedButton b;
  // Too high a number is held at 4, while 0 is ignored and leaves that 4 in place.
  b.SetNumGlyphs(7);
  EXPECT_EQ(b.NumGlyphs(), 4);
  b.SetNumGlyphs(0);
  EXPECT_EQ(b.NumGlyphs(), 4);
}

// Centring rounds the half pixel up. "Ok" with its glyph takes 16 + 4 + 12 = 32 of the 75 pixels,
// so the glyph starts at (75 - 32 + 1) / 2 = 22 and the caption at 22 + 16 + 4 = 42.
TEST(VclBtns, LayoutTable) {
  TFixedTextMeasurer mesure(6, 13);  // "Ok" is 12 x 13, "Fermer" 36 x 13
  struct Cas {
    const char* nom;
    TSize client, glyphe;
    const char* libelle;
    L disposition;
    TOWKButtonAlign alignGlyphe, alignLibelle;
    // The glyph's horizontal and vertical margins, then the caption's; -1 asks for the default.
    // With a spacing of -1 the free width is split in three: (75 - 16 - 12) / 3 = 15 for the
    // glyph, then the caption at 15 + 16 + 2 = 33, its own margin replacing the spacing.
    Integer gh, gv, ch, cv, espacement;
    bool droiteAGauche;
    TPoint posGlyphe;
    // Not necessarily the size of the words: in the last row "Texte" measures 30 pixels, but its
    // rectangle is the whole zone from 2 + 16 + 4 = 22 to 100 - 3 = 97.
    TRect texte;
  } cas[] = {
      {"caption only, default margins: centred", {75, 25}, {0, 0}, "Fermer", L::blGlyphLeft, baCenter, baCenter,
       -1, -1, -1, -1, 4, false, {20, 13}, {20, 6, 56, 19}},
      {"glyph left of the caption", {75, 25}, {16, 16}, "Ok", L::blGlyphLeft, baCenter, baCenter, -1, -1, -1, -1, 4,
       false, {22, 5}, {42, 6, 54, 19}},
      {"glyph right of the caption", {75, 25}, {16, 16}, "Ok", L::blGlyphRight, baCenter, baCenter, -1, -1, -1, -1,
       4, false, {37, 5}, {21, 6, 33, 19}},
      {"right-to-left reading swaps left for right", {75, 25}, {16, 16}, "Ok", L::blGlyphLeft, baCenter, baCenter,
       -1, -1, -1, -1, 4, true, {37, 5}, {21, 6, 33, 19}},
      {"glyph above the caption", {40, 50}, {16, 16}, "Ok", L::blGlyphTop, baCenter, baCenter, -1, -1, -1, -1, 4,
       false, {12, 9}, {14, 29, 26, 42}},
      {"spacing -1: thirds, then the caption margin", {75, 25}, {16, 16}, "Ok", L::blGlyphLeft, baCenter, baCenter,
       2, 2, 2, 2, -1, false, {15, 5}, {33, 6, 45, 19}},
      {"shared left alignment: the glyph reaches its margin", {75, 25}, {16, 16}, "Ok", L::blGlyphLeft, baLeft,
       baLeft, 3, 3, 5, 3, 4, false, {3, 5}, {23, 6, 35, 19}},
      {"shared right alignment: the caption's margin", {75, 25}, {16, 16}, "Ok", L::blGlyphLeft, baRight, baRight,
       3, 3, 5, 3, 4, false, {38, 5}, {58, 6, 70, 19}},
      {"glyph left, caption right: the caption's zone starts after the glyph", {100, 25}, {16, 16}, "Texte",
       L::blGlyphLeft, baLeft, baRight, 2, -1, 3, -1, 4, false, {2, 5}, {22, 6, 97, 19}},
  };
  for (const Cas& c : cas) {
    TParametresDispositionBouton p;
    // When both alignments agree, one margin serves the pair. On the left the glyph's 3 counts and
    // the caption follows at 23. On the right the caption's 5 counts: it ends at 70, starts at 58,
    // and the glyph goes to 58 - 4 - 16 = 38.
    p.Client = {0, 0, c.client.cx, c.client.cy};
    p.Glyphe = c.glyphe;
    p.Libelle = c.libelle;
    p.Disposition = c.disposition;
    p.AlignementGlyphe = c.alignGlyphe;
    p.AlignementLibelle = c.alignLibelle;
    p.MargeHorizGlyphe = c.gh;
    p.MargeVertGlyphe = c.gv;
    p.MargeHorizLibelle = c.ch;
    p.MargeVertLibelle = c.cv;
    p.Espacement = c.espacement;
    p.DroiteAGauche = c.droiteAGauche;
    p.DrapeauxTexte = DrapeauxTexteBouton(false, taLeftJustify, false);
    TDispositionBouton d = CalculerDisposition(mesure, p);
    EXPECT_EQ(d.Glyphe, c.posGlyphe) << c.nom;
    EXPECT_EQ(d.Texte, c.texte) << c.nom;
  }
}

// Every layout, pair of alignments, spacing, margin and size of glyph and
// caption, each placement written as a line; the lines' fingerprint is
// the one the layout has always given (any change to a placement moves it).
TEST(VclBtns, LayoutSweepKeepsItsPlacements) {
  TFixedTextMeasurer mesure(6, 13);
  const TSize glyphes[] = {{0, 0}, {16, 16}, {24, 12}};
  const char* const libelles[] = {"", "Ok", "Un libell\xE9 trop long pour le bouton"};
  const TSize clients[] = {{75, 25}, {40, 50}};
  std::uint64_t empreinte = 1469598103934665603ull;
  Integer lignes = 0;
  // The nesting order belongs to the expected value, since the fingerprint depends on the order of
  // the lines. Reordering the loops or the entries of the arrays changes it even when no placement
  // moves.
  for (Integer d = 0; d < 5; ++d)
    for (Integer ag = 0; ag < 5; ++ag)
      for (Integer al = 0; al < 5; ++al)
        for (Integer espacement : {-1, 0, 4})
          for (Integer marge : {-1, 3})
            for (const TSize& glyphe : glyphes)
              for (const char* libelle : libelles)
                for (const TSize& client : clients)
                  for (bool droiteAGauche : {false, true}) {
                    TParametresDispositionBouton p;
                    // The client area starts at (2, 1) and not at the origin, so a placement that
                    // ignored Left or Top would show in the fingerprint.
                    p.Client = {2, 1, 2 + client.cx, 1 + client.cy};
                    p.Glyphe = glyphe;
                    p.Libelle = libelle;
                    p.Disposition = L(d);
                    p.AlignementGlyphe = TOWKButtonAlign(ag);
                    p.AlignementLibelle = TOWKButtonAlign(al);
                    p.MargeHorizGlyphe = marge;
                    // The margins become 3, 4, 5 and 3, so that confusing a horizontal margin with
                    // its vertical one gives other numbers. The default -1 must stay exactly -1,
                    // hence the tests.
                    p.MargeVertGlyphe = marge == -1 ? -1 : marge + 1;
                    p.MargeHorizLibelle = marge == -1 ? -1 : marge + 2;
                    p.MargeVertLibelle = marge;
                    p.Espacement = espacement;
                    // The offset varies together with the reading direction, which covers both
                    // without doubling the number of lines.
                    p.Decalage = droiteAGauche ? 1 : 0;
                    p.DroiteAGauche = droiteAGauche;
                    p.DrapeauxTexte = DrapeauxTexteBouton(true, taLeftJustify, droiteAGauche);
                    const TDispositionBouton r = CalculerDisposition(mesure, p);
                    char ligne[96];
                    // Six integers of at most 11 characters, their separators and the final zero
                    // take 73 bytes, so the 96 are enough.
                    std::snprintf(ligne, sizeof ligne, "%d %d %d %d %d %d\n", int(r.Glyphe.X), int(r.Glyphe.Y),
                                  int(r.Texte.Left), int(r.Texte.Top), int(r.Texte.Right), int(r.Texte.Bottom));
                    // Each byte is mixed in and then multiplied, the newline included. The
                    // unsigned product wraps modulo 2 to the 64, which is well defined and part of
                    // the result.
                    for (const char* c = ligne; *c; ++c) empreinte = (empreinte ^ std::uint8_t(*c)) * 1099511628211ull;
                    ++lignes;
                  }
  // 5 x 5 x 5 x 3 x 2 x 3 x 3 x 2 x 2 cases. Checked first, so that a changed table shows up as
  // such and not just as another fingerprint.
  EXPECT_EQ(lignes, 27000);
  EXPECT_EQ(empreinte, 15435603259717659891ull);
}

TEST(VclBtns, PressedOffsetIsTheSumOfTheBevelWidths) {
  TForm* f = NewForm<TForm>();
  auto* b = new TOWKSpeedButton(f);
  b->SetParent(f);
  b->SetBounds(0, 0, 75, 25);
  b->SetCaption("Fermer");
  b->SetBevelOuterWidth(1);
  b->SetBevelInnerWidth(1);
  EXPECT_EQ(b->Parametres().Decalage, 0);
  // The offset applies while the button is pressed: 0 before this message, 1 + 1 = 2 after it.
  Cliquer(b, WM_LBUTTONDOWN, 5, 5);
  EXPECT_EQ(b->Etat(), ebEnfonce);
  TParametresDispositionBouton p = b->Parametres();
  EXPECT_EQ(p.Decalage, 2);
  TFixedTextMeasurer mesure(6, 13);
  // The whole content two pixels right and down.
  EXPECT_EQ(CalculerDisposition(mesure, p).Texte, TRect(22, 8, 58, 21));
  b->SetFlat(true);
  // A flat button gives up one pixel on each side of its 75 x 25 for the layout.
  EXPECT_EQ(b->Parametres().Client, TRect(1, 1, 74, 24));
  f->Free();
}

TEST(VclBtns, ReleaseOnePixelBelowCountsAsInsideOneToTheRightDoesNot) {
  TForm* f = NewForm<TForm>();
  auto* b = new TOWKSpeedButton(f);
  b->SetParent(f);
  b->SetBounds(0, 0, 75, 25);
  int clics = 0;
  b->OnClick = [&](TObject*) { ++clics; };
  Cliquer(b, WM_LBUTTONDOWN, 5, 5);
  // The button covers y from 0 to 24, so 25 is the first row below it and is still accepted as a
  // click.
  Cliquer(b, WM_LBUTTONUP, 5, 25);
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(b->Etat(), ebHaut);
  Cliquer(b, WM_LBUTTONDOWN, 5, 5);
  // x stops at 74, so 75 is already outside. The move raises the button before the release, and
  // the release then adds no click.
  b->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(75, 5));
  EXPECT_EQ(b->Etat(), ebHaut);  // dragged out: shown up again
  Cliquer(b, WM_LBUTTONUP, 75, 5);
  EXPECT_EQ(clics, 1);
  f->Free();
}

TEST(VclBtns, GroupKeepsOneButtonDown) {
  TForm* f = NewForm<TForm>();
  TOWKSpeedButton* b[3];
  for (Integer i = 0; i < 3; ++i) {
    b[i] = new TOWKSpeedButton(f);
    b[i]->SetParent(f);
    b[i]->SetBounds(i * 30, 0, 25, 25);
    // Buttons with the same parent and the same non-zero index form a group.
    b[i]->SetGroupIndex(1);
  }
  b[0]->SetDown(true);
  EXPECT_EQ(b[0]->Etat(), ebExclusif);
  // Clicking the down button leaves it down.
  Cliquer(b[0], WM_LBUTTONDOWN, 5, 5);
  Cliquer(b[0], WM_LBUTTONUP, 5, 5);
  EXPECT_TRUE(b[0]->Down());
  // Pressing another raises the first.
  Cliquer(b[1], WM_LBUTTONDOWN, 5, 5);
  Cliquer(b[1], WM_LBUTTONUP, 5, 5);
  EXPECT_TRUE(b[1]->Down());
  EXPECT_FALSE(b[0]->Down());
  EXPECT_EQ(b[0]->Etat(), ebHaut);
  // AllowAllUp is shared by the group; the down button may then come up.
  b[2]->SetAllowAllUp(true);
  EXPECT_TRUE(b[1]->AllowAllUp());
  Cliquer(b[1], WM_LBUTTONDOWN, 5, 5);
  Cliquer(b[1], WM_LBUTTONUP, 5, 5);
  EXPECT_FALSE(b[1]->Down());
  // Outside a group, Down stays false.
  auto* seul = new TOWKSpeedButton(f);
  seul->SetParent(f);
  // This button keeps the default group index, so the request to stay down has no effect.
  seul->SetDown(true);
  EXPECT_FALSE(seul->Down());
  f->Free();
}

TEST(VclBtns, ClickGivesTheModalResultAndDialogKeysClickTheirButton) {
  TForm* f = NewForm<TForm>();
  auto* oui = new TOWKSpeedButton(f);
  oui->SetParent(f);
  oui->SetCaption("&Oui");
  oui->SetModalResult(mrYes);
  oui->SetDefault(true);
  auto* non = new TOWKSpeedButton(f);
  non->SetParent(f);
  non->SetModalResult(mrNo);
  non->SetCancel(true);
  // Clears the form's result before each key, so that a value left by the previous key cannot
  // satisfy the next check. The returned number is non-zero when a button took the key.
  auto touche = [&](Word key, TShiftState shift) {
    f->SetModalResult(mrNone);
    return f->Perform(CM_DIALOGKEY, KeyWParam(key, shift), 0);
  };
  EXPECT_NE(touche(VK_RETURN, {}), 0);
  EXPECT_EQ(f->ModalResult(), mrYes);
  EXPECT_NE(touche(VK_ESCAPE, {}), 0);
  EXPECT_EQ(f->ModalResult(), mrNo);
  EXPECT_EQ(touche(VK_RETURN, {ssShift}), 0);  // a shift key: not the dialog's
  EXPECT_EQ(f->ModalResult(), mrNone);
  // A disabled Cancel button no longer answers Escape, and the key is reported as not handled.
  non->SetEnabled(false);
  EXPECT_EQ(touche(VK_ESCAPE, {}), 0);
  f->SetModalResult(mrNone);
  // The accelerator comes from the & in "&Oui" and matches in either case.
  EXPECT_NE(f->Perform(CM_DIALOGCHAR, 'o', 0), 0);  // the accelerator
  EXPECT_EQ(f->ModalResult(), mrYes);
  // A click gives its ModalResult even when it is 0.
  f->SetModalResult(mrCancel);
  auto* sans = new TOWKSpeedButton(f);
  sans->SetParent(f);
  sans->Click();
  EXPECT_EQ(f->ModalResult(), mrNone);
  f->Free();
}

TEST(VclBtns, DoubleClickOnlyWhenDown) {
  TForm* f = NewForm<TForm>();
  auto* b = new TOWKSpeedButton(f);
  b->SetParent(f);
  b->SetGroupIndex(2);
  // Lets the grouped button be up or down freely, so both states can be tried with the same
  // message.
  b->SetAllowAllUp(true);
  int doubles = 0;
  b->OnDblClick = [&](TObject*) { ++doubles; };
  b->Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(3, 3));
  EXPECT_EQ(doubles, 0);
  b->SetDown(true);
  b->Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(3, 3));
  EXPECT_EQ(doubles, 1);
  f->Free();
}

TEST(VclBtns, EachStateImageIsBuiltOnceInAListSharedBySize) {
  auto bande = Bande(16, 16);
  bande->Canvas()->SetPixel(5, 5, clBlack);
  {
    TButtonGlyph a, b;
    a.AffecterImage(bande.get());
    b.AffecterImage(bande.get());
    Integer haut = a.IndexImage(ebHaut);
    EXPECT_GE(haut, 0);
    EXPECT_EQ(a.IndexImage(ebHaut), haut);
    // Pressed with fewer than three images: the up image.
    EXPECT_EQ(a.IndexImage(ebEnfonce), haut);
    EXPECT_NE(a.IndexImage(ebExclusif), haut);
    // Glyph b builds its own up image though the bitmap is the same as a's: the list is shared by
    // size, not the images inside it.
    b.IndexImage(ebHaut);
    ASSERT_NE(a.Liste(), nullptr);
    EXPECT_EQ(a.Liste(), b.Liste());
    // Two from a, up and exclusive, since pressed reused the up image, plus one from b.
    EXPECT_EQ(a.Liste()->NombreUtilises(), 3);
    // A freed position is taken again.
    a.LibererImages();
    EXPECT_EQ(b.Liste()->NombreUtilises(), 1);
    // Position 0 was a's first image. It is filled again instead of the list growing.
    EXPECT_EQ(a.IndexImage(ebHaut), 0);
    TButtonGlyph petit;
    auto autre = Bande(8, 8);
    petit.AffecterImage(autre.get());
    petit.IndexImage(ebHaut);
    EXPECT_NE(petit.Liste(), a.Liste());
  }
  // The last glyph gone with no list left, the cache goes too.
  EXPECT_EQ(CacheGlyphes(), nullptr);
}

TEST(VclBtns, DisabledImageOfASingleImageIsEmbossed) {
  auto bande = Bande(6, 6);
  // A single dark pixel makes the relief visible: it comes out in the shadow colour at its own
  // place and in the highlight colour one pixel right and down, while the olive ground takes the
  // button face colour.
  bande->Canvas()->SetPixel(2, 2, clBlack);
  TButtonGlyph g;
  g.AffecterImage(bande.get());
  Integer i = g.IndexImage(ebInactif);
  TBitmap vue;
  ASSERT_TRUE(g.Liste()->GetBitmap(i, &vue));
  EXPECT_EQ(vue.Canvas()->Pixel(2, 2), ColorToRGB(clBtnShadow));
  EXPECT_EQ(vue.Canvas()->Pixel(3, 3), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(vue.Canvas()->Pixel(0, 0), ColorToRGB(clBtnFace));
  // A strip with its own disabled image: white, grey and transparent recoloured.
  auto deux = Bande(12, 6);
  // Two images of 6 x 6 lie side by side, so x = 6 is column 0 of the second one, the image used
  // for the disabled state. White turns into the highlight colour, grey into the shadow colour,
  // and red is kept.
  deux->Canvas()->SetPixel(6, 1, clWhite);
  deux->Canvas()->SetPixel(7, 1, clGray);
  deux->Canvas()->SetPixel(8, 1, clRed);
  TButtonGlyph h;
  h.AffecterImage(deux.get());
  ASSERT_EQ(h.NombreImages(), 2);
  // Giving a glyph its bitmap creates no list yet; the first call to IndexImage does.
  ASSERT_TRUE(h.Liste() == nullptr);
  i = h.IndexImage(ebInactif);
  ASSERT_TRUE(h.Liste()->GetBitmap(i, &vue));
  EXPECT_EQ(vue.Canvas()->Pixel(0, 1), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(vue.Canvas()->Pixel(1, 1), ColorToRGB(clBtnShadow));
  EXPECT_EQ(vue.Canvas()->Pixel(2, 1), ColorToRGB(clRed));
}

TEST(VclBtns, DisabledCaptionEmbossedOrInTheFontColour) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 80, 30);
  f->SetColor(clWhite);
  auto* b = new TOWKSpeedButton(f);
  b->SetParent(f);
  b->SetBounds(0, 0, 80, 30);
  b->SetCaption("MMMM");
  b->Font()->SetColor(clRed);
  b->SetEnabled(false);
  f->Show();
  // Paints the whole form into a bitmap and counts the pixels of exactly one colour. The outer 3
  // pixels are skipped to keep the button's borders out of the count. EXPECT is needed here
  // because ASSERT cannot be used in a lambda that returns a value.
  auto compter = [&](TColor couleur) {
    TBitmap shot;
    EXPECT_TRUE(HandleFromWnd(f->Handle())->PaintTo(shot));
    int n = 0;
    for (Integer y = 3; y < 27; ++y)
      for (Integer x = 3; x < 77; ++x)
        if (shot.Canvas()->Pixel(x, y) == ColorToRGB(couleur)) ++n;
    return n;
  };
  EXPECT_EQ(compter(clRed), 0);
  EXPECT_GT(compter(clBtnShadow), 0);
  // With false the disabled caption is drawn in the font's red; the setting in force before gave
  // the embossed caption without any red.
  b->SetWithFontDisabled(false);
  EXPECT_GT(compter(clRed), 0);
  f->Free();
}
