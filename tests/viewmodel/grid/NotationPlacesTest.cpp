#include "viewmodel/grid/NotationPlaces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace notation;
using Dom = TypeDomaineHebdomadaire;

Dom Semaines(std::initializer_list<Integer> semaines) {
  Dom d;
  for (Integer s : semaines) d.Inclure(s);
  return d;
}

constexpr TColor Fond = TColor(0xC0C0C0);
constexpr TColor Grille = TColor(0x808080);
constexpr TColor Creme = CouleurCreme;
constexpr TColor Bleu = CouleurBleuClair;

// One cell of a zoomed grid for a course in play over weeks 1 to 4 (n
// weeks to place), with the tolerated, holiday and blocking weeks of the
// place as the diagnostics give them.
struct CasCellule {
  const char* nom;
  Dom toleres, feries, bloquantes;
  Integer n;
  bool marquee, indispo, indispoToutes;
  Integer placeDuJour;  // the course lasts 2 places, 10 a day
  TCouleursNotation couleurs;
  TComptesNotation comptes;
};

TEST(NotationPlaces, ColoursAndCountsOfACell) {
  const Dom s = Semaines({1, 2, 3, 4});
  const std::vector<CasCellule> cas = {
      {"no week to place: the cell's own colour", {}, {}, {}, 0, false, false, false, 0, {Fond, Fond}, {}},
      {"all weeks free: light blue and cream, no counts", {}, {}, {}, 4, false, false, false, 0, {Bleu, Creme}, {}},
      {"a marked place: all cream", Semaines({1}), {}, Semaines({2}), 4, true, false, false, 0, {Creme, Creme}, {}},
      {"only tolerated weeks left, as many as to place: all light blue, no count", Semaines({1, 2, 3}), {},
       Semaines({4}), 3, false, false, false, 0, {Bleu, Bleu}, {}},
      {"fewer tolerated weeks than to place: the grid's colour, the tolerated count at the left",
       Semaines({1, 2, 3}), {}, Semaines({4}), 4, false, false, false, 0, {Grille, Grille}, {true, 0, 3}},
      {"all tolerated and n met: light blue, no count", Semaines({1, 2, 3, 4}), {}, {}, 4, false, false, false, 0,
       {Bleu, Bleu}, {}},
      {"free and tolerated weeks: both counts", Semaines({3, 4}), {}, {}, 4, false, false, false, 0, {Bleu, Creme},
       {true, 2, 2}},
      {"a holiday counts as blocking", Semaines({3}), Semaines({4}), {}, 3, false, false, false, 0, {Bleu, Creme},
       {true, 2, 1}},
      {"too few weeks on an unavailable cell: the unavailable colour, the free count", {}, {}, Semaines({1, 2, 3}),
       4, false, true, false, 0, {CouleurIndispoPartielle, CouleurIndispoPartielle}, {true, 1, 0}},
      {"too few weeks, unavailable in all weeks: red, no counts", Semaines({4}), {}, Semaines({1, 2, 3}), 4, false,
       true, true, 0, {clRed, clRed}, {}},
      {"too few weeks: the grid's colour, the counts of what is left", Semaines({4}), {}, Semaines({1, 2}), 4, false,
       false, false, 0, {Grille, Grille}, {true, 1, 1}},
      {"too late in the day: colours but no counts", Semaines({3, 4}), {}, {}, 4, false, false, false, 9,
       {Bleu, Creme}, {}},
      {"the last place that fits keeps its counts", Semaines({3, 4}), {}, {}, 4, false, false, false, 8,
       {Bleu, Creme}, {true, 2, 2}},
  };
  for (const CasCellule& c : cas) {
    const TSemainesNotation w = SemainesNotation(s, c.toleres, c.feries, c.bloquantes, c.n);
    const TCouleursNotation couleurs = CouleursNotation(w, c.marquee, Fond, Grille, c.indispo, c.indispoToutes);
    EXPECT_EQ(couleurs, c.couleurs) << c.nom;
    EXPECT_EQ(ComptesNotation(w, couleurs, c.placeDuJour, 2, 10), c.comptes) << c.nom;
  }
}

TEST(NotationPlaces, TheWeeksOfACell) {
  const TSemainesNotation w =
      SemainesNotation(Semaines({1, 2, 3}), Semaines({1, 2, 5}), Semaines({2}), Semaines({3}), 2);
  EXPECT_EQ(w.S, Semaines({1, 2, 3}));
  EXPECT_EQ(w.B, Semaines({2, 3}));
  EXPECT_EQ(w.T, Semaines({1, 5}));  // tolerated minus blocking or holiday
  EXPECT_EQ(w.n, 2);
}

// The weekly planning grid: Q the weeks asked at the cell, X those of the
// other children of the course's parent.
TEST(NotationPlaces, WeeklyPlanningColours) {
  struct Cas {
    const char* nom;
    Dom q, x, bloquantes, toleres;
    bool indispo, toutes;
    TCouleursNotation attendu;
  };
  const std::vector<Cas> cas = {
      {"no week asked: the cell's colour", {}, {}, {}, {}, false, false, {Fond, Fond}},
      {"one blocking week among those asked: the cell's colour", Semaines({1, 2, 3}), {}, Semaines({2}), {}, false,
       false, {Fond, Fond}},
      {"a blocking week another child takes does not count", Semaines({1, 2, 3}), Semaines({2}), Semaines({2}), {},
       false, false, {Creme, Creme}},
      {"a tolerated week: light blue", Semaines({1, 2}), {}, Semaines({5}), Semaines({2}), false, false,
       {Bleu, Bleu}},
      {"free and unavailable: the unavailable colour", Semaines({1}), {}, {}, {}, true, true, {clRed, clRed}},
      {"free: cream", Semaines({1}), {}, {}, {}, false, false, {Creme, Creme}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CouleursNotationHebdomadaire(c.q, c.x, c.bloquantes, c.toleres, Fond, c.indispo, c.toutes), c.attendu)
        << c.nom;
}

TEST(NotationPlaces, CellBackground) {
  EXPECT_EQ(CouleurFondCellule(Grille, false, false, false, false), Grille);
  EXPECT_EQ(CouleurFondCellule(Grille, true, false, true, true), CouleurIndispoPartielle);
  EXPECT_EQ(CouleurFondCellule(Grille, true, true, false, false), clRed);
  EXPECT_EQ(CouleurFondCellule(Grille, false, false, true, false), CouleurVoeuPartiel);
  EXPECT_EQ(CouleurFondCellule(Grille, false, false, true, true), clGreen);
}

TEST(NotationPlaces, RectanglesInsideACell) {
  // 60 x 20: 6/10 of the width and 8/10 of the height kept.
  TRectanglesNotation r = RectanglesNotation({100, 10, 160, 30});
  EXPECT_EQ(r.MargeH, 12);
  EXPECT_EQ(r.MargeV, 2);
  EXPECT_EQ(r.Gauche, (TRect{112, 12, 130, 28}));
  EXPECT_EQ(r.Droite, (TRect{130, 12, 148, 28}));
  EXPECT_EQ(r.MargeGauche, (TRect{100, 10, 112, 30}));
  EXPECT_EQ(r.MargeDroite, (TRect{148, 10, 160, 30}));
  // A margin of 1 on a side longer than 5 becomes 2; a side too short to keep
  // anything keeps it all.
  struct Cas {
    Integer l, h, margeH, margeV;
  };
  for (const Cas& c : std::vector<Cas>{{5, 10, 1, 2}, {6, 6, 2, 0}, {1, 1, 0, 0}, {3, 9, 0, 2}}) {
    r = RectanglesNotation({0, 0, c.l, c.h});
    EXPECT_EQ(r.MargeH, c.margeH) << c.l;
    EXPECT_EQ(r.MargeV, c.margeV) << c.h;
  }
}

TEST(NotationPlaces, FontOfTheCounts) {
  EXPECT_EQ(TaillePoliceCompteur(30), 8);
  EXPECT_EQ(TaillePoliceCompteur(11), 8);
  EXPECT_EQ(TaillePoliceCompteur(10), 7);
  EXPECT_EQ(TaillePoliceCompteur(9), 7);
  EXPECT_EQ(TaillePoliceCompteur(8), 6);
  EXPECT_EQ(TaillePoliceCompteur(1), 6);
}

// A text as wide as its height: at height 30, 30 pixels.
TEST(NotationPlaces, FittedFontHeight) {
  const auto carre = [](Integer h) { return h; };
  // Fits: the height stays, never above the rectangle's.
  EXPECT_EQ(HauteurPoliceAjusteeCalcul(30, 40, 50, carre), 30);
  EXPECT_EQ(HauteurPoliceAjusteeCalcul(30, 40, 12, carre), 12);
  // Too wide: scaled by 20 / 30.
  EXPECT_EQ(HauteurPoliceAjusteeCalcul(30, 20, 50, carre), 20);
  // A text that grows faster is lowered one by one after the scaling.
  std::vector<Integer> mesurees;
  const auto large = [&](Integer h) {
    mesurees.push_back(h);
    return 2 * h + 5;
  };
  EXPECT_EQ(HauteurPoliceAjusteeCalcul(30, 20, 50, large), 7);
  EXPECT_EQ(mesurees, (std::vector<Integer>{30, 9, 8, 7}));
  // Never below 1.
  EXPECT_EQ(HauteurPoliceAjusteeCalcul(30, 0, 50, carre), 1);
}

}  // namespace
