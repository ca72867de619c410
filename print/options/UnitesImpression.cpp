/*
 * Converts lengths between physical units, device pixels and screen pixels, and tracks which
 * converter is in use. A converter holds a device and a screen resolution fixed at construction.
 * Installed scopes form a linked chain headed by gPortee, newest first; ConvertisseurUnitesImp
 * copies the converter at the head, or builds one from the printer and screen hooks when the chain
 * is empty.
 */
#include "print/options/UnitesImpression.h"

#include <cfenv>
#include <cmath>

#include "print/options/OptionsRapport.h"

THook<TResolution()> ResolutionEcranHook{[] { return TResolution{}; }};

namespace {

// The innermost installed converter (a plain pointer: no static destructor).
TPorteeConvertisseurUnitesImp* gPortee = nullptr;

// Several conversions divide by a resolution, so replacing 0 here keeps them from dividing by
// zero.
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
  // The factor 0.1 gives centimetres and 2.54 turns them into inches: 100 mm at 96 pixels per inch
  // is 377.95, so 377.
  return static_cast<Integer>(std::floor(mm * 0.1 * ecran_.X / 2.54));
}

Integer TConvertisseurUnitesImp::MmVersPixelsY(Extended mm) const {
  return static_cast<Integer>(std::floor(mm * 0.1 * ecran_.Y / 2.54));
}

// Not rounded: 300 pixels at 96 per inch give 79.375 mm.
Extended TConvertisseurUnitesImp::PixelsVersMmX(Integer pixels) const { return pixels * 10 * 2.54 / ecran_.X; }

Extended TConvertisseurUnitesImp::PixelsVersMmY(Integer pixels) const { return pixels * 10 * 2.54 / ecran_.Y; }

namespace {
// Negative values go down as well: -1.5 gives -2, where a bare cast would give -1.
Integer Plancher(Extended x) { return static_cast<Integer>(std::floor(x)); }
}  // namespace

Integer TConvertisseurUnitesImp::PoucesVersPixelsX(Extended pouces) const { return Plancher(pouces * peripherique_.X); }
Integer TConvertisseurUnitesImp::PoucesVersPixelsY(Extended pouces) const { return Plancher(pouces * peripherique_.Y); }
Integer TConvertisseurUnitesImp::CentimetresVersPixelsX(Extended cm) const {
  return Plancher(cm * peripherique_.X / 2.54);
}
Integer TConvertisseurUnitesImp::CentimetresVersPixelsY(Extended cm) const {
  return Plancher(cm * peripherique_.Y / 2.54);
}
Integer TConvertisseurUnitesImp::PointsVersPixels(Extended points) const {
  // A point is 1/72 inch: 10 points at 600 pixels per inch are 83.33, so 83.
  return Plancher(points / 72 * peripherique_.Y);
}
Extended TConvertisseurUnitesImp::PixelsVersDixiemesMmX(Integer pixels) const {
  // An inch is 254 tenths of a millimetre. Converting to Extended first keeps the product out of
  // integer arithmetic.
  return Extended(pixels) * 254 / peripherique_.X;
}
Extended TConvertisseurUnitesImp::PixelsVersDixiemesMmY(Integer pixels) const {
  return Extended(pixels) * 254 / peripherique_.Y;
}
Integer TConvertisseurUnitesImp::PixelsVersPixelsEcranX(Integer pixels) const {
  return Plancher(Extended(pixels) * ecran_.X / peripherique_.X);
}
Integer TConvertisseurUnitesImp::PixelsVersPixelsEcranY(Integer pixels) const {
  return Plancher(Extended(pixels) * ecran_.Y / peripherique_.Y);
}

TConvertisseurUnitesImp ConvertisseurUnitesImp() {
  // Returned by value, so the caller's copy outlives the scope.
  if (gPortee) return gPortee->convertisseur_;
  return TConvertisseurUnitesImp::PourImprimante();
}

TPorteeConvertisseurUnitesImp::TPorteeConvertisseurUnitesImp(const TConvertisseurUnitesImp& convertisseur)
    : convertisseur_(convertisseur), precedente_(gPortee) {
  // Comes after precedente_ has taken the old head; the other way round, the scope would link to
  // itself.
  gPortee = this;
}

TPorteeConvertisseurUnitesImp::~TPorteeConvertisseurUnitesImp() {
  // Unlinks this scope wherever it stands in the chain.
  for (TPorteeConvertisseurUnitesImp** p = &gPortee; *p; p = &(*p)->precedente_) {
    // p addresses the link itself, gPortee or some precedente_, so removal is the same assignment
    // at the head or further down. If A then B are installed and A ends first, B's link takes A's
    // predecessor and B stays in use.
    if (*p == this) {
      *p = precedente_;
      return;
    }
  }
}
