// Print units: the converter between millimetres and screen pixels that the
// margins, print fonts and custom image sizes use, and the rounding to the
// nearest integer with a half going to the even neighbour.
//
// The converter in use is scoped: whoever needs one for a while (the
// print-settings panel, a report run) installs its own with a
// TPorteeConvertisseurUnitesImp, which puts the previous one back when it
// ends. No converter is ever shared between two owners, so none is freed
// twice or used after its owner freed it.
//
//   TPorteeConvertisseurUnitesImp portee(TConvertisseurUnitesImp::PourImprimante());
//   Integer px = ConvertisseurUnitesImp().MmVersPixelsX(25.4);   // 96 on a 96 dpi screen
#pragma once

#include "platform/Hook.h"
#include "platform/Types.h"

enum TypeUniteImp : Byte { impCentimetre, impPixel, impInch };

// The nearest integer, a half going to the even neighbour (2.5 gives 2,
// 3.5 gives 4).
Integer ArrondiEntierPair(Extended x);

// Resolutions in pixels per inch, horizontal and vertical.
struct TResolution {
  Integer X = 96;
  Integer Y = 96;
};

// The main window's screen resolution. Default: 96 by 96.
extern THook<TResolution()> ResolutionEcranHook;

class TConvertisseurUnitesImp {
 public:
  // A device's resolution and the screen's; a resolution of 0 or less is
  // read as 96.
  TConvertisseurUnitesImp(TResolution peripherique, TResolution ecran);
  // For the current printer (EtatImprimanteHook, OptionsRapport.h) and the
  // main window's screen.
  static TConvertisseurUnitesImp PourImprimante();

  TResolution Peripherique() const { return peripherique_; }
  TResolution Ecran() const { return ecran_; }

  // Millimetres to screen pixels, rounded down.
  Integer MmVersPixelsX(Extended mm) const;
  Integer MmVersPixelsY(Extended mm) const;
  // Screen pixels to millimetres.
  Extended PixelsVersMmX(Integer pixels) const;
  Extended PixelsVersMmY(Integer pixels) const;

 private:
  TResolution peripherique_;
  TResolution ecran_;
};

// The converter in use: the innermost installed one, else one for the
// current printer made at the call.
TConvertisseurUnitesImp ConvertisseurUnitesImp();

// Installs a converter for its lifetime. Scopes may end in any order: each
// takes only itself out.
class TPorteeConvertisseurUnitesImp {
 public:
  explicit TPorteeConvertisseurUnitesImp(const TConvertisseurUnitesImp& convertisseur);
  ~TPorteeConvertisseurUnitesImp();
  TPorteeConvertisseurUnitesImp(const TPorteeConvertisseurUnitesImp&) = delete;
  TPorteeConvertisseurUnitesImp& operator=(const TPorteeConvertisseurUnitesImp&) = delete;
  const TConvertisseurUnitesImp& Convertisseur() const { return convertisseur_; }

 private:
  friend TConvertisseurUnitesImp ConvertisseurUnitesImp();
  TConvertisseurUnitesImp convertisseur_;
  TPorteeConvertisseurUnitesImp* precedente_;
};
