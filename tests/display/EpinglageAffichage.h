// The display frames' controls as text, for frames whose controls belong to
// their parents (ArbreControles walks only what its root owns): the tree of
// each root given in turn, then every component the first one owns, by
// ownership. Compared with a saved text by testsupport::ComparerAuxAttendus.
#pragma once

#include <initializer_list>
#include <string>

#include "support/DescriptionControles.h"

namespace testsupport {

inline std::string ArbresAffichage(std::initializer_list<const TWinControl*> racines) {
  std::string s;
  for (const TWinControl* r : racines)
    if (r) s += "-- " + std::string(r->ClassName()) + "\n" + ArbreControles(*r);
  if (racines.size() && *racines.begin()) s += "-- composants\n" + DescriptionControles(*racines.begin());
  return s;
}

}  // namespace testsupport
