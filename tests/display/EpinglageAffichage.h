// The display frames' controls as text, for frames whose controls belong to
// their parents (ArbreControles walks only what its root owns): the tree of
// each root given in turn, then every component the first one owns, by
// ownership. Compared with a saved text by testsupport::ComparerAuxAttendus.
// And a frame laid out again in its own bounds, the layout routine its
// layout pins run (testsupport::EpinglerDispositions).
#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>

#include "display/AffichageZV.h"
#include "support/DescriptionControles.h"

namespace testsupport {

inline std::string ArbresAffichage(std::initializer_list<const TWinControl*> racines) {
  std::string s;
  for (const TWinControl* r : racines)
    if (r) s += "-- " + std::string(r->ClassName()) + "\n" + ArbreControles(*r);
  if (racines.size() && *racines.begin()) s += "-- composants\n" + DescriptionControles(*racines.begin());
  return s;
}

// A list or detail frame given its own bounds again, at the size step
// `taille` (the first by default; a detail frame with an empty zone).
template <class TCadre>
void RepositionnerEnPlace(TCadre& cadre, const TypeTailleAffichage& taille = {}) {
  TRect r = cadre.BoundsRect();
  if constexpr (std::is_base_of_v<IAffichageFiche, TCadre>) {
    TZoneAffichage zone;
    cadre.Positionner(taille, zone, r);
  } else {
    cadre.Positionner(taille, r);
  }
}

}  // namespace testsupport
