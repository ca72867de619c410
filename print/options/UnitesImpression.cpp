#include "print/options/UnitesImpression.h"

#include <cfenv>
#include <cmath>

#include "print/options/OptionsRapport.h"

THook<TResolution()> ResolutionEcranHook{[] { return TResolution{}; }};

namespace {

// The innermost installed converter (a plain pointer: no static destructor).
TPorteeConvertisseurUnitesImp* gPortee = nullptr;

Integer Resolution(Integer r) { return r > 0 ? r : 96; }

}  // namespace

Integer ArrondiEntierPair(Extended x) {
  // nearbyint follows the rounding mode, which nothing in the program
  // changes from the default (to nearest, ties to even).
  return static_cast<Integer>(std::nearbyint(x));
}

TConvertisseurUnitesImp::TConvertisseurUnitesImp(TResolution peripherique, TResolution ecran)
    : peripherique_{Resolution(peripherique.X), Resolution(peripherique.Y)},
      ecran_{Resolution(ecran.X), Resolution(ecran.Y)} {}

TConvertisseurUnitesImp TConvertisseurUnitesImp::PourImprimante() {
  const TEtatImprimante etat = EtatImprimanteHook();
  return TConvertisseurUnitesImp({etat.ResolutionX, etat.ResolutionY}, ResolutionEcranHook());
}

Integer TConvertisseurUnitesImp::MmVersPixelsX(Extended mm) const {
  return static_cast<Integer>(std::floor(mm * 0.1 * ecran_.X / 2.54));
}

Integer TConvertisseurUnitesImp::MmVersPixelsY(Extended mm) const {
  return static_cast<Integer>(std::floor(mm * 0.1 * ecran_.Y / 2.54));
}

Extended TConvertisseurUnitesImp::PixelsVersMmX(Integer pixels) const { return pixels * 10 * 2.54 / ecran_.X; }

Extended TConvertisseurUnitesImp::PixelsVersMmY(Integer pixels) const { return pixels * 10 * 2.54 / ecran_.Y; }

TConvertisseurUnitesImp ConvertisseurUnitesImp() {
  if (gPortee) return gPortee->convertisseur_;
  return TConvertisseurUnitesImp::PourImprimante();
}

TPorteeConvertisseurUnitesImp::TPorteeConvertisseurUnitesImp(const TConvertisseurUnitesImp& convertisseur)
    : convertisseur_(convertisseur), precedente_(gPortee) {
  gPortee = this;
}

TPorteeConvertisseurUnitesImp::~TPorteeConvertisseurUnitesImp() {
  // Unlinks this scope wherever it stands in the chain.
  for (TPorteeConvertisseurUnitesImp** p = &gPortee; *p; p = &(*p)->precedente_) {
    if (*p == this) {
      *p = precedente_;
      return;
    }
  }
}
