/*
 * Stateless integer arithmetic: the cell sizes give the scrolled and visible lengths, these give
 * the bar's range, and the range decides what a click sends and which cell a thumb position means.
 */
#include "ui/skin/DefilementListe.h"

#include <algorithm>

#include "platform/qt/WinApi.h"

Integer LongueurDefilable(const std::vector<Integer>& tailles, Integer fixes, Integer epaisseurLigne) {
  const Integer n = Integer(tailles.size());
  Integer total = 0;
  for (Integer i = std::max<Integer>(fixes, 0); i < n; ++i) total += tailles[size_t(i)] + (i < n - 1 ? epaisseurLigne : 0);
  return total;
}

Integer LongueurVisible(Integer etendue, const std::vector<Integer>& tailles, Integer fixes, Integer epaisseurLigne) {
  Integer reste = etendue;
  for (Integer i = 0; i < fixes && i < Integer(tailles.size()); ++i) reste -= tailles[size_t(i)] + epaisseurLigne;
  return std::max<Integer>(reste, 0);
}

TPlageBarre PlageBarre(Integer defilable, Integer visible) {
  TPlageBarre p;
  p.Max = std::max<Integer>(defilable, 1);
  p.Page = std::clamp<Integer>(visible, 1, p.Max);
  p.Active = p.Max - 1 >= p.Page;
  return p;
}

bool PositionAEnvoyer(const TPlageBarre& plage, Integer position, Integer code, bool parPixels, Integer& envoyee) {
  envoyee = 0;
  if (plage.Page >= plage.Max) return false;
  if (code != 0 && position + plage.Page - 1 >= plage.Max) return false;
  // The first test leaves Max - Page at least 1, so the divisor is never 0. With Max 500 and Page
  // 300, position 50 is sent as 50 * 32767 / 200, rounded to 8192.
  envoyee = parPixels ? position : std::min<Integer>(MulDiv(position, 32767, plage.Max - plage.Page), 32767);
  return true;
}

Integer CelluleDePosition(const std::vector<Integer>& tailles, Integer fixes, Integer epaisseurLigne,
                          const TPlageBarre& plage, Integer position) {
  const Integer n = Integer(tailles.size());
  Integer a = 1;
  Integer c = fixes;
  while (c < n) {
    a += tailles[size_t(c)] + epaisseurLigne;
    ++c;
    if (a >= position) {
      // Three cells of 50 with lines of 1 and Page 100 give Max 152. Position 60 is reached in the
      // second cell, index 1; position 53, the end, is too, but gives 2.
      if (position != plage.Max - plage.Page + 1) --c;
      break;
    }
  }
  return c;
}

Integer PositionDeCellule(const std::vector<Integer>& tailles, Integer fixes, Integer epaisseurLigne, Integer premiere) {
  Integer p = 1;
  for (Integer i = fixes; i < premiere && i < Integer(tailles.size()); ++i) p += tailles[size_t(i)] + epaisseurLigne;
  return p;
}
