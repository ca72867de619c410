/*
 * Checks the ghost, the small window that follows the pointer during a drag. Its placement and its
 * bubble outline are plain calculations, tested with tables and points. The rest works on one
 * global ghost: a creation function makes it and replaces the former one, Fantome() gives it back,
 * the placing functions move and colour it, and DetruireFantome removes it. Each test that creates
 * a ghost destroys it at its end, so that the next one starts with none.
 */
#include "ui/controls/Fantome.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/VclListe.h"

namespace {

// Given to the calculation as an argument, so the results do not depend on the real display.
const TRect kEcran{0, 0, 1024, 768};

}  // namespace

TEST(Fantome, PlacementTable) {
  struct Case {
    const char* nom;
    // In order: bubble style, tail, near the point, and kept on the screen at the right edge by
    // turning the tail.
    bool bulle, queue, pres, garder;
    TPoint point;
    TRect fenetre;
    bool queueADroite;
  } cases[] = {
      // A bubble: at the point (5 lower with a tail), as wide as the text + 26.
      {"bulle au point", true, false, true, false, {100, 200}, Bounds(100, 200, 76, 30), false},
      {"bulle à queue", true, true, true, false, {100, 200}, Bounds(100, 205, 76, 30), false},
      {"bulle hors de l'écran à gauche", true, false, true, false, {-50, 200}, Bounds(3, 200, 76, 30), false},
      {"bulle trop à droite", true, false, true, false, {1000, 200}, Bounds(1024 - 80 - 3, 200, 76, 30), false},
      // Kept inside near the right edge: the tail goes right, the bubble left of the pointer.
      {"bulle gardée à droite", true, true, true, true, {1000, 200}, Bounds(1000 - 76, 205, 76, 30), true},
      {"bulle gardée au milieu", true, true, true, true, {500, 200}, Bounds(500, 205, 76, 30), false},
      {"bulle trop basse", true, false, true, false, {100, 760}, Bounds(100, 768 - 30 - 3, 76, 30), false},
      {"bulle gardée trop basse", true, false, true, true, {100, 760}, Bounds(100, 768 - 30 - 3, 76, 30), false},
      // Away from the point: three quarters of the height above it.
      {"au-dessus du point", true, false, false, false, {100, 200}, Bounds(100, 200 - 22, 76, 30), false},
      {"tout en haut", true, false, false, false, {100, 10}, Bounds(100, 0, 76, 30), false},
      // Plain: 3 pixels right of (and below) the point, as wide as the text + 10.
      {"simple", false, false, true, false, {100, 200}, Bounds(103, 203, 60, 30), false},
      {"simple au-dessus", false, false, false, false, {100, 200}, Bounds(103, 200 - 22, 60, 30), false},
  };
  for (const Case& c : cases) {
    // The window is 80 x 30 beforehand and its text 50 wide, hence 76 for a bubble and 60 for a
    // plain ghost. The correction at the right edge uses the former width: 1024 - 80 - 3 = 941.
    // Above the point, three quarters of 30 is cut to 22, so 200 becomes 178, and 10 would become
    // -12 but stops at 0.
    TPlacementFantome p = PlacementFantome(c.bulle, c.queue, c.pres, c.point, {80, 30}, 50, kEcran, c.garder);
    EXPECT_EQ(p.Fenetre, c.fenetre) << c.nom;
    EXPECT_EQ(p.QueueADroite, c.queueADroite) << c.nom;
  }
}

TEST(Fantome, BubbleOutlines) {
  TRegionData gauche = RegionBulle(80, 40, true, false);
  EXPECT_TRUE(gauche.Contains(2, 38));    // the tail, bottom left
  // With a tail the body ends above the bottom rows, so only the tail's side is filled there.
  EXPECT_FALSE(gauche.Contains(77, 38));
  EXPECT_TRUE(gauche.Contains(40, 20));
  TRegionData droite = RegionBulle(80, 40, true, true);
  EXPECT_TRUE(droite.Contains(77, 38));   // the tail, bottom right
  EXPECT_FALSE(droite.Contains(2, 38));
  TRegionData sans = RegionBulle(80, 40, false, false);
  EXPECT_FALSE(sans.Contains(0, 0));      // rounded corners
  // Without a tail the body goes down to the last row, 39.
  EXPECT_TRUE(sans.Contains(40, 39));
  EXPECT_EQ(sans.Bounds(), TRect(0, 0, 80, 40));
  // Smaller than the radius: the corners follow the smaller side.
  EXPECT_FALSE(RegionBulle(30, 10, false, false).IsEmpty());
  EXPECT_STREQ(RegionBulle(30, 10, true, false).CheckInvariants(), "");
}

TEST(Fantome, OneGhostMadeAndFreed) {
  DetruireFantome();  // none: harmless
  TOWKDrawList liste;
  TFantome* f = CreerFantomeSelection(&liste);
  EXPECT_EQ(Fantome(), f);
  EXPECT_EQ(f->Caption(), "Sélection");
  EXPECT_EQ(f->Color(), clGreen);
  EXPECT_EQ(f->Font()->Color(), clWhite);
  EXPECT_EQ(f->ClientHeight(), 24);
  // 64 x 24 is also the size of a cell in an untouched list.
  EXPECT_EQ(f->ClientWidth(), 64);
  EXPECT_TRUE(f->PresDuPoint);
  EXPECT_FALSE(f->StyleBulle);
  // A second one replaces the first.
  liste.ModeInteraction = ModeListeSuppression;
  liste.SetModeSkin(true);
  f = CreerFantomeSelection(&liste);
  EXPECT_EQ(Fantome(), f);
  EXPECT_EQ(f->Color(), clRed);
  EXPECT_TRUE(f->StyleBulle);
  EXPECT_EQ(f->ClientWidth(), 64 + 16);
  DetruireFantome();
  EXPECT_EQ(Fantome(), nullptr);
  DetruireFantome();
  EXPECT_EQ(Fantome(), nullptr);
  PlacerFantome({10, 10}, true);  // no ghost: nothing
}

TEST(Fantome, BubbleAndTextGhosts) {
  TOWKDrawList liste;
  TFantome* f = CreerFantomeBulle(&liste);
  EXPECT_EQ(f->Color(), RGB(0xFF, 0xFF, 0xE1));
  EXPECT_EQ(f->Font()->Name(), "Arial");
  EXPECT_TRUE(f->Queue);
  liste.SetModeSkin(true);
  f = CreerFantomeBulle(&liste);
  EXPECT_EQ(f->Color(), clWhite);
  EXPECT_EQ(f->ClientHeight(), 24 + 5);
  // The skinned bubble is 5 higher and 21 wider than the cell.
  EXPECT_EQ(f->ClientWidth(), 64 + 21);
  TFont police;
  police.SetColor(clRed);
  // The red of the font passed in is not kept: the ghost writes in black on yellow.
  f = CreerFantomeTexte(40, 10, police, false);
  EXPECT_EQ(f->ClientHeight(), 30);
  EXPECT_EQ(f->Color(), clYellow);
  EXPECT_EQ(f->Font()->Color(), clBlack);
  EXPECT_FALSE(f->PresDuPoint);
  DetruireFantome();
}

TEST(Fantome, ZoneTestColoursTheGhost) {
  TOWKDrawList liste;
  CreerFantomeSelection(&liste);
  // The second point is tested against a list of 200 x 100: 500 is beyond its width, while 50, 50
  // below is inside. The first point only says where the ghost goes.
  PlacerFantomeSelonZone({300, 300}, {500, 50}, 200, 100);  // outside the list
  EXPECT_EQ(Fantome()->Color(), clRed);
  EXPECT_EQ(Fantome()->Font()->Color(), clWhite);
  EXPECT_TRUE(Fantome()->Visible());
  PlacerFantomeSelonZone({300, 300}, {50, 50}, 200, 100);
  EXPECT_EQ(Fantome()->Color(), clYellow);
  EXPECT_EQ(Fantome()->Font()->Color(), clBlack);
  TBitmap shot;
  ASSERT_TRUE(HandleFromWnd(Fantome()->Handle())->PaintTo(shot));
  // Looks at the painted pixels too, as the colour property alone would not show a repaint.
  EXPECT_GT(qttest::CountColor(shot, clYellow), 0);
  DetruireFantome();
}

TEST(Fantome, MeasuredBubbleTakesItsTextsSizeAndOutline) {
  TOWKDrawList liste;
  liste.SetModeSkin(true);
  TFantome* f = CreerFantomeBulle(&liste);
  f->SetCaption("Nom de l'enseignant");
  TSize t = f->TailleVoulue();
  // The caption was changed after the creation, so the window must have resized itself to the new
  // text.
  EXPECT_EQ(f->ClientWidth(), t.cx);
  EXPECT_EQ(f->ClientHeight(), t.cy);
  PlacerFantome({100, 100}, true);
  TBitmap shot;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(shot));
  qttest::DumpPng(shot, "Fantome_bulle");
  const TRegionData* r = RegionDataOf(HandleFromWnd(f->Handle())->WindowRegion());
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->Contains(f->Width() - 1, 0));  // a rounded corner
  EXPECT_GT(qttest::CountColor(shot, clBlack), 0);  // the outline
  DetruireFantome();
}
