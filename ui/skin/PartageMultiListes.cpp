/*
 * Decides how many rows each list of a shared panel shows, with pure integer arithmetic and no
 * state between calls. The order from Ordonner and the total from LignesDisponibles are meant to
 * feed Partager. Lists are numbered from 1 while the vectors count from 0, hence the shifts by
 * one.
 */
#include "ui/skin/PartageMultiListes.h"

#include <algorithm>
#include <utility>

namespace PartageMultiListes {

namespace {

// A list number outside the vector counts as zero rows instead of reading past its end.
Integer Nombre(const std::vector<Integer>& nombres, Integer liste) {
  return liste >= 1 && liste <= Integer(nombres.size()) ? nombres[std::size_t(liste - 1)] : 0;
}

}  // namespace

void Ordonner(std::vector<Integer>& ordre, const std::vector<Integer>& nombres) {
  for (std::size_t p = 0; p < ordre.size(); ++p) {
    // r stays fixed during the scan, so the last larger list wins, not the largest: order 1, 2, 3
    // with counts 1, 3, 2 becomes 3, 2, 1.
    Integer r = Nombre(nombres, ordre[p]);
    std::size_t dernier = p;
    for (std::size_t q = p + 1; q < ordre.size(); ++q)
      if (Nombre(nombres, ordre[q]) > r) dernier = q;
    if (dernier != p) std::swap(ordre[p], ordre[dernier]);
  }
}

Integer LignesDisponibles(Integer hauteurPanel, Integer hauteurLigne) {
  return hauteurLigne + 1 > 0 ? std::max(hauteurPanel, Integer(0)) / (hauteurLigne + 1) : 0;
}

std::vector<Integer> Partager(Integer disponibles, const std::vector<Integer>& ordre,
                              const std::vector<Integer>& nombres) {
  std::vector<Integer> donnees(nombres.size(), 0);
  std::vector<bool> aPourvoir(nombres.size(), true);
  auto restantes = [&] { return Integer(std::count(aPourvoir.begin(), aPourvoir.end(), true)); };
  // A list without rows has nothing to take.
  for (std::size_t i = 0; i < nombres.size(); ++i)
    if (nombres[i] <= 0) aPourvoir[i] = false;
  Integer a = disponibles;
  // Precondition: `ordre` names each list that has rows, since the loop ends only when the rows
  // run out or no list is left to fill.
  while (a > 0 && restantes() > 0) {
    Integer n = restantes();
    for (Integer liste : ordre) {
      if (a <= 0 || n <= 0) break;
      std::size_t i = std::size_t(liste - 1);
      if (liste < 1 || i >= nombres.size() || !aPourvoir[i]) continue;
      // Rounded up, so c is at least 1 and a pass always progresses. With 10 rows and counts 2,
      // 10, 10 the first list wants 4 but takes 2, then the others get 4 and 4.
      Integer c = (a + n - 1) / n;
      if (donnees[i] + c >= nombres[i]) {
        // The excess goes back to the rows still to share.
        c = nombres[i] - donnees[i];
        donnees[i] = nombres[i];
        aPourvoir[i] = false;
      } else {
        donnees[i] += c;
      }
      --n;
      a -= c;
    }
  }
  return donnees;
}

Integer HauteurLignes(Integer largeurTrait, Integer n, Integer hauteurLigne) {
  return n > 0 ? largeurTrait * (n - 1) + n * hauteurLigne + 2 : 2;
}

}  // namespace PartageMultiListes
