/*
 * Holds one table of sheet layouts that gives both the counts offered and the columns and rows for
 * a count, so the two cannot disagree.
 */
#include "print/modele/CopiesParFeuille.h"

#include <utility>

namespace {

struct TDispositionFeuille {
  Integer Copies, Colonnes, Rangees;
};

// By increasing count: the columns and rows of the sheet of every count up
// to it.
constexpr TDispositionFeuille kDispositions[] = {{1, 1, 1},  {2, 1, 2},  {3, 1, 3},  {4, 2, 2},  {6, 2, 3},  {8, 2, 4},
                                                 {9, 3, 3},  {10, 2, 5}, {12, 3, 4}, {15, 3, 5}, {16, 4, 4}, {18, 3, 6},
                                                 {20, 4, 5}, {25, 5, 5}, {36, 6, 6}, {49, 7, 7}, {64, 8, 8}};

}  // namespace

const std::vector<Integer>& ValeursCopiesParFeuille() {
  static const std::vector<Integer> valeurs = [] {
    std::vector<Integer> v;
    for (const TDispositionFeuille& d : kDispositions) v.push_back(d.Copies);
    return v;
  }();
  return valeurs;
}

// For 7 copies the first entry large enough is 8, giving 2 columns by 4 rows, or 4 by 2 in
// landscape. The search takes the first match, so the table must stay in increasing order.
void DispositionCopiesParFeuille(Integer copies, Integer orientation, Integer& colonnes, Integer& rangees) {
  colonnes = rangees = 1;
  if (copies >= 2 && copies <= 64) {
    for (const TDispositionFeuille& d : kDispositions) {
      if (copies <= d.Copies) {
        colonnes = d.Colonnes;
        rangees = d.Rangees;
        break;
      }
    }
  }
  if (orientation == 1) std::swap(colonnes, rangees);
}
