// Print units: the converter between centimetres, inches, points,
// millimetres, tenths of millimetres, the pixels of a device and those of
// the screen, that the margins, print fonts, custom image sizes and a
// report run use, and the rounding to the nearest integer with a half going
// to the even neighbour.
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

  // Lengths to pixels of the device, rounded down (points go with the
  // vertical resolution, as font heights do).
  Integer PoucesVersPixelsX(Extended pouces) const;
  Integer PoucesVersPixelsY(Extended pouces) const;
  Integer CentimetresVersPixelsX(Extended cm) const;
  Integer CentimetresVersPixelsY(Extended cm) const;
  Integer PointsVersPixels(Extended points) const;
  // Device pixels to tenths of millimetres.
  Extended PixelsVersDixiemesMmX(Integer pixels) const;
  Extended PixelsVersDixiemesMmY(Integer pixels) const;
  // Device pixels to screen pixels, rounded down.
  Integer PixelsVersPixelsEcranX(Integer pixels) const;
  Integer PixelsVersPixelsEcranY(Integer pixels) const;
  // The names the print framework uses for the two screen conversions above.
  Integer MillimetresVersPixelsEcranX(Extended mm) const { return MmVersPixelsX(mm); }
  Integer MillimetresVersPixelsEcranY(Extended mm) const { return MmVersPixelsY(mm); }
  Extended PixelsEcranVersMillimetresX(Integer pixels) const { return PixelsVersMmX(pixels); }
  Extended PixelsEcranVersMillimetresY(Integer pixels) const { return PixelsVersMmY(pixels); }
  // The main window's resolution.
  static TResolution ResolutionEcran() { return ResolutionEcranHook(); }

 private:
  TResolution peripherique_;
  TResolution ecran_;
};

// The converter in use (ConvertisseurUnitesCourant of a run): the innermost
// installed one, else one for the current printer made at the call.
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
