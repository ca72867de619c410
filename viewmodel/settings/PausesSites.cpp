#include "viewmodel/settings/PausesSites.h"

#include <algorithm>

TPlacesPauses DeplacerPause(TPlacesPauses p, Integer tag, Integer index, Integer placesParJour) {
  const Integer derniere = std::max<Integer>(placesParJour - 1, 1);
  auto pousser = [derniere](Integer apres) { return std::min(apres + 1, derniere); };
  if (tag == 0) {
    p[0] = index + 1;
    if (p[0] >= p[1]) p[1] = pousser(p[0]);
  } else if (tag == 1) {
    p[1] = index + p[0] + 1;
  }
  if ((tag == 0 || tag == 1) && p[1] >= p[2]) p[2] = pousser(p[1]);
  if (tag == 2) p[2] = index + p[1] + 1;
  return p;
}

bool PauseBasculable(Integer tag, const std::array<bool, 3>& actives, bool surPauses) {
  switch (tag) {
    case 0: return !surPauses;
    case 1: return !(actives[1] && actives[2]);
    case 2: return actives[1] || actives[2];
  }
  return false;
}
