/*
 * Checks the arithmetic behind dragging and resizing a block on the timetable grid, as plain calls
 * on numbers with no window or fixture. The tests follow the gesture: where a dragged block lands,
 * how far an edge may be pulled, which edges may move and the cursor that announces it, then the
 * week rank and the best-place frame drawn on screen. Tests share no state, so their order does
 * not matter. Tables carry the pointer, the block and the expected result in each row.
 */
#include "grid/GeometrieDeplacement.h"

#include <gtest/gtest.h>

#include "platform/Colors.h"

namespace essais_geometrie_deplacement {
using namespace geometrie_deplacement;

namespace {

TypeDomaineHebdomadaire Semaines(std::initializer_list<Integer> liste) {
  TypeDomaineHebdomadaire d;
  for (Integer s : liste) d.Inclure(s);
  return d;
}

}  // namespace

// Days of 10 places, a resource day of 5 days, a block 3 places long.
TEST(GeometrieDeplacement, ADraggedBlockKeepsWithinOneDay) {
  // Places count from 0 across the whole resource day, so with days of 10, place 18 lies in the
  // second day. The block would start at pointeur - decalage, while ancien is its start before the
  // move.
  struct Cas {
    Integer pointeur, decalage, ancien, attendu;
    const char* quoi;
  };
  const Cas cas[] = {
      {15, 0, 12, 15, "within the day: where the pointer is"},
      {18, 0, 12, 12, "would straddle, pointer still in the former day: stays"},
      {28, 0, 12, 20, "would straddle, pointer in a later day: that day's start"},
      {9, 0, 12, 7, "would straddle, pointer in an earlier day: ends with that day"},
      {11, 2, 15, 15, "the grabbed offset taken off: straddles, same day: stays"},
      {49, 0, 40, 47, "not past the resource day's end"},
      {1, 3, 5, 0, "not before its start"},
      {22, 1, 12, 21, "the offset taken off within a later day"},
  };
  // The day compared with the former one is the pointer's, not the computed start's: pointer 11
  // with offset 2 gives start 9, in the first day, yet the block stays at 15 because 11 and 15
  // share a day.
  for (const Cas& c : cas) EXPECT_EQ(TempsGlissement(c.pointeur, c.decalage, c.ancien, 3, 10, 50), c.attendu) << c.quoi;
}

TEST(GeometrieDeplacement, ResizeBoundsFollowTheLongestDurations) {
  // A shape from pixel 100, three rows of 22; up to 5 places towards the start, 4 towards the end.
  const TLimites debut = LimitesRedimensionnement(true, 100, 66, 22, 5, 4);
  // The opposite edge stays fixed at 166, so the moving edge ranges from 58 to 144; the 2 pixels
  // keep it just short of the full five places.
  EXPECT_EQ(debut.Min, 100 + 66 - 5 * 22 + 2);  // five places long at most
  EXPECT_EQ(debut.Max, 100 + 66 - 22);          // one place at least
  const TLimites fin = LimitesRedimensionnement(false, 100, 66, 22, 5, 4);
  EXPECT_EQ(fin.Min, 100 + 22);
  EXPECT_EQ(fin.Max, 100 + 4 * 22 - 2);
}

TEST(GeometrieDeplacement, ResizeFlagsComeFromTheDurations) {
  struct Cas {
    Integer duree, a, b, c;
    TPeutRedimensionner attendu;
  };
  // The expected flags match, in order: a > duree, c < duree, b > duree, c < duree. A duration
  // equal to a bound therefore blocks that direction, as the row of 2s shows.
  const Cas cas[] = {
      {3, 5, 3, 1, {true, true, false, true}},
      {1, 1, 4, 1, {false, false, true, false}},
      {2, 2, 2, 2, {false, false, false, false}},
  };
  for (const Cas& c : cas) EXPECT_EQ(FlagsRedimensionnement(c.duree, c.a, c.b, c.c), c.attendu) << c.duree;
}

TEST(GeometrieDeplacement, HoverCursorsTellWhichEdgesMove) {
  // On a shape 60 long, 3 falls in the 6-pixel zone at the start, 58 in the one at the end, and 30
  // in neither.
  const Integer z = ZoneBord(2);
  EXPECT_EQ(z, 6);
  const TPeutRedimensionner tout{true, true, true, true}, rien{false, false, false, false};
  struct Cas {
    bool vertical;
    TPeutRedimensionner peut;
    Integer p, attendu;
  };
  // Flags read start edge outwards, start edge inwards, end edge inwards last, with end edge
  // outwards third; a single flag gives a one-way cursor, both flags of an edge the double one.
  const Cas cas[] = {
      {true, tout, 3, CurseurDoubleVertical},       {true, tout, 58, CurseurDoubleVertical},
      {true, tout, 30, CurseurDefaut},              {true, {true, false, false, false}, 3, CurseurVersLeHaut},
      {true, {false, true, false, false}, 3, CurseurVersLeBas}, {true, {false, false, true, false}, 58, CurseurVersLeBas},
      {true, {false, false, false, true}, 58, CurseurVersLeHaut}, {true, rien, 3, CurseurDefaut},
      {false, tout, 3, CurseurDoubleHorizontal},    {false, {true, false, false, false}, 3, CurseurVersLaGauche},
      {false, {false, false, true, false}, 58, CurseurVersLaDroite},
  };
  for (const Cas& c : cas) EXPECT_EQ(CurseurSurvol(c.vertical, c.peut, c.p, 60, z), c.attendu) << c.p;
}

TEST(GeometrieDeplacement, EachShapeShowsTheRankOfItsWeek) {
  const TypeDomaineHebdomadaire w = Semaines({3, 5, 9});
  EXPECT_EQ(NumeroSemaine(w, Semaines({3})), "1");
  EXPECT_EQ(NumeroSemaine(w, Semaines({5})), "2");
  EXPECT_EQ(NumeroSemaine(w, Semaines({9})), "3");
  // The day's first week outside W: the weeks up to it outside W (1, 2, 4).
  EXPECT_EQ(NumeroSemaine(w, Semaines({4, 5})), "3");
  // Two weeks, or none: no number.
  EXPECT_EQ(NumeroSemaine(w, Semaines({5, 9})), "");
  // Week 6 is not in W, so the shape has no week to rank.
  EXPECT_EQ(NumeroSemaine(w, Semaines({6})), "");
}

TEST(GeometrieDeplacement, TheBestPlaceFrameIsInsetByATenthAt80Percent) {
  const TRect rect{0, 0, 100, 40};
  const TCadreMeilleurePlace plein = CadreMeilleurePlace(rect, 4, 100);
  EXPECT_EQ(plein.Cadre, TRect(5, 5, 95, 35));
  const TCadreMeilleurePlace f = CadreMeilleurePlace(rect, 4, 80);
  // 90 pixels wide inside the margins: a tenth (9) taken off each side.
  EXPECT_EQ(f.Cadre, TRect(14, 5, 86, 35));
  // Only the width shrinks with the percentage; top and bottom stay at 5 and 35.
  EXPECT_EQ(f.Cadre.Left - plein.Cadre.Left, plein.Cadre.Width() / 10);
  EXPECT_EQ(plein.Cadre.Right - f.Cadre.Right, plein.Cadre.Width() / 10);
  // The corners are left open, 2m at each end; the dots and the hatching half a margin inside.
  EXPECT_EQ(f.Lignes[0].A, TPoint(14 + 8, 5));
  EXPECT_EQ(f.Lignes[0].B, TPoint(86 - 8, 5));
  EXPECT_EQ(f.Lignes[1].A, TPoint(14, 5 + 8));
  EXPECT_EQ(f.Lignes[3].B, TPoint(86, 35 - 8));
  EXPECT_EQ(f.Coins, TRect(16, 7, 84, 33));
  EXPECT_EQ(f.Hachures, f.Coins);
}

TEST(GeometrieDeplacement, TheBestPlaceIsAquaOrYellowByItsMark) {
  EXPECT_EQ(CouleurMeilleurePlace(0), clYellow);
  EXPECT_EQ(CouleurMeilleurePlace(1), clAqua);
  EXPECT_EQ(CouleurMeilleurePlace(7), clAqua);
}

}  // namespace essais_geometrie_deplacement
