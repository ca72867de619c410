// A brush stroke on the default availability grid: the six cases of the
// stroke's direction and extent, as a table over a 3-day grid of 4 places.
#include "viewmodel/settings/TraitDisponibiliteDefaut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/resources/SupDisponibilites.h"
#include "viewmodel/lists/GrilleDisponibilites.h"

namespace traitdisponibilitedefauttest {

constexpr Cardinal I = BitIndisponible | BitIndispoToutesSemaines;
constexpr Cardinal V = BitSouhait | BitSouhaitToutesSemaines;

// Day-major rows of the grid: "." free, "I" unavailable, "V" wish.
std::vector<Cardinal> Grille(const std::vector<std::string>& jours) {
  std::vector<Cardinal> c;
  for (const std::string& j : jours)
    for (char x : j) c.push_back(x == 'I' ? I : x == 'V' ? V : 0);
  return c;
}
std::vector<std::string> Texte(const TTraitDisponibiliteDefaut& t) {
  std::vector<std::string> r;
  for (Integer j = 0; j < t.Jours(); ++j) {
    std::string s;
    for (Integer p = 0; p < t.PlacesParJour(); ++p) {
      const Cardinal c = t.Cellule(j, p);
      // A cell in both states reads '?', which no expected grid holds, so a stroke leaving a wish
      // under an unavailability fails the comparison.
      s += (c & BitIndisponible) && (c & BitSouhait) ? '?' : (c & BitIndisponible) ? 'I' : (c & BitSouhait) ? 'V' : '.';
    }
    r.push_back(s);
  }
  return r;
}

struct Point {
  Integer Jour, Place;
};
struct Cas {
  std::string Nom;
  std::vector<std::string> Avant;
  Byte Pinceau;
  std::vector<Point> Trace;  // press, then moves
  std::vector<std::string> Apres;
};

TEST(TraitDisponibiliteDefaut, SixStrokes) {
  // Points are day, then place, and both corners belong to the rectangle. In the last case the
  // press at (0,0) and the move to (2,3) cover all twelve cells; coming back to (0,1) leaves two,
  // so the first row reads "II..". The case before it drags from the last cell to the first: the
  // anchor need not be the top left corner.
  const std::vector<Cas> cas = {
      {"unavailability from a free cell sets the rectangle",
       {"....", "..I.", "...."}, PinceauIndispo, {{0, 1}, {1, 2}}, {".II.", ".II.", "...."}},
      {"unavailability from an unavailable cell clears the rectangle",
       {"IIII", "IIII", "...."}, PinceauIndispo, {{0, 0}, {1, 1}}, {"..II", "..II", "...."}},
      {"a wish from a free cell sets wishes; an unavailability under it stays alone",
       {"....", ".I..", "...."}, PinceauVoeu, {{0, 0}, {2, 1}}, {"VV..", "VI..", "VV.."}},
      {"a wish from a wished cell clears wishes, not unavailabilities",
       {"VVVV", "VIVV", "...."}, PinceauVoeu, {{0, 0}, {1, 3}}, {"....", ".I..", "...."}},
      {"an unavailability painted over wishes replaces them",
       {"VV..", "VV..", "...."}, PinceauIndispo, {{2, 3}, {0, 0}}, {"IIII", "IIII", "IIII"}},
      {"moving back towards the anchor gives the cells their former state",
       {"V...", "....", "...."}, PinceauIndispo, {{0, 0}, {2, 3}, {0, 1}}, {"II..", "....", "...."}},
  };
  for (const Cas& c : cas) {
    TTraitDisponibiliteDefaut t(Grille(c.Avant), 3, 4);
    t.Appuyer(c.Trace[0].Jour, c.Trace[0].Place, c.Pinceau);
    for (size_t i = 1; i < c.Trace.size(); ++i) t.Deplacer(c.Trace[i].Jour, c.Trace[i].Place);
    t.Relacher();
    EXPECT_EQ(Texte(t), c.Apres) << c.Nom;
    EXPECT_FALSE(t.EnCours());
  }
}

TEST(TraitDisponibiliteDefaut, RepaintedCellsAndNoStrokeOutside) {
  TTraitDisponibiliteDefaut t(Grille({"....", "....", "...."}), 3, 4);
  t.Appuyer(1, 1, PinceauIndispo);
  const TRectangleCellules r = t.Deplacer(2, 3);
  EXPECT_EQ(r, RectangleEntre(1, 1, 2, 3));
  EXPECT_TRUE(t.Deplacer(2, 3).Vide());  // the same cell again
  // The result spans the former extent as well as the new one: on the way back from (2,3) to
  // (1,1), the cells given up have to be repainted too.
  EXPECT_EQ(t.Deplacer(1, 1), RectangleEntre(1, 1, 2, 3));
  EXPECT_EQ(t.Relacher(), RectangleEntre(1, 1, 1, 1));
  EXPECT_TRUE(t.Deplacer(0, 0).Vide());  // no stroke
  TTraitDisponibiliteDefaut hors(Grille({"...."}), 1, 4);
  // Day 3 lies outside a grid of one day, so the press starts no stroke.
  hors.Appuyer(3, 0, PinceauIndispo);
  EXPECT_FALSE(hors.EnCours());
}

}  // namespace traitdisponibilitedefauttest
