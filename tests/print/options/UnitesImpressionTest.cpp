// The print units: half-to-even rounding, the millimetre and pixel
// conversions, and converters scoped to their owners.
#include "print/options/UnitesImpression.h"

#include <gtest/gtest.h>

#include "print/options/OptionsRapport.h"
#include "support/HookGuard.h"

namespace {

TEST(UnitesImpressionTest, RoundsHalfToEven) {
  const struct {
    Extended x;
    Integer attendu;
  } cas[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {207.9, 208}, {0.49, 0}, {249.5, 250}};
  for (const auto& c : cas) EXPECT_EQ(ArrondiEntierPair(c.x), c.attendu) << c.x;
}

TEST(UnitesImpressionTest, ConvertsWithTheScreenResolution) {
  const TConvertisseurUnitesImp c({300, 600}, {96, 120});
  EXPECT_EQ(c.MmVersPixelsX(25.4), 96);
  EXPECT_EQ(c.MmVersPixelsY(25.4), 120);
  EXPECT_EQ(c.MmVersPixelsX(10), 37);  // 37.79 rounded down
  EXPECT_NEAR(c.PixelsVersMmX(96), 25.4, 1e-9);
  EXPECT_NEAR(c.PixelsVersMmY(120), 25.4, 1e-9);
  // The custom image bounds: 300 and 1600 px are 79 and 423 mm at 96 dpi.
  EXPECT_EQ(ArrondiEntierPair(c.PixelsVersMmX(300)), 79);
  EXPECT_EQ(ArrondiEntierPair(c.PixelsVersMmX(1600)), 423);
}

TEST(UnitesImpressionTest, ZeroResolutionIsReadAs96) {
  const TConvertisseurUnitesImp c({0, -3}, {0, 0});
  EXPECT_EQ(c.Peripherique().X, 96);
  EXPECT_EQ(c.Peripherique().Y, 96);
  EXPECT_EQ(c.MmVersPixelsY(25.4), 96);
}

TEST(UnitesImpressionTest, WithoutAScopeTheCurrentPrinterAndScreenServe) {
  testsupport::HookGuard h(ResolutionEcranHook, [] { return TResolution{120, 120}; });
  h.Replace(EtatImprimanteHook, [] {
    TEtatImprimante e;
    e.ResolutionX = e.ResolutionY = 600;
    return e;
  });
  const TConvertisseurUnitesImp c = ConvertisseurUnitesImp();
  EXPECT_EQ(c.Peripherique().X, 600);
  EXPECT_EQ(c.Ecran().X, 120);
}

// Each owner installs its own converter; ending the scopes in any order
// leaves the others' in place (no shared converter is freed twice).
TEST(UnitesImpressionTest, ScopesEndInAnyOrder) {
  auto a = std::make_unique<TPorteeConvertisseurUnitesImp>(TConvertisseurUnitesImp({96, 96}, {100, 100}));
  EXPECT_EQ(ConvertisseurUnitesImp().Ecran().X, 100);
  auto b = std::make_unique<TPorteeConvertisseurUnitesImp>(TConvertisseurUnitesImp({96, 96}, {200, 200}));
  EXPECT_EQ(ConvertisseurUnitesImp().Ecran().X, 200);
  a.reset();  // the older scope ends first
  EXPECT_EQ(ConvertisseurUnitesImp().Ecran().X, 200);
  b.reset();
  EXPECT_EQ(ConvertisseurUnitesImp().Ecran().X, 96);
}

// The device units of a report run, on a printer whose two resolutions differ.
TEST(UnitesImpressionTest, DeviceUnits) {
  const TConvertisseurUnitesImp c({600, 300}, {96, 120});
  EXPECT_EQ(c.PoucesVersPixelsX(1.5), 900);
  EXPECT_EQ(c.PoucesVersPixelsY(1.5), 450);
  EXPECT_EQ(c.CentimetresVersPixelsX(1), 236);  // 236.2 rounded down
  EXPECT_EQ(c.CentimetresVersPixelsY(2.54), 300);
  EXPECT_EQ(c.PointsVersPixels(12), 50);  // vertical resolution
  EXPECT_EQ(c.PointsVersPixels(0), 0);
  EXPECT_DOUBLE_EQ(c.PixelsVersDixiemesMmX(600), 254);
  EXPECT_DOUBLE_EQ(c.PixelsVersDixiemesMmY(600), 508);
  EXPECT_EQ(c.PixelsVersPixelsEcranX(599), 95);  // 95.84 rounded down
  EXPECT_EQ(c.PixelsVersPixelsEcranY(300), 120);
  EXPECT_EQ(c.MillimetresVersPixelsEcranX(25.4), 96);
  EXPECT_DOUBLE_EQ(c.PixelsEcranVersMillimetresY(120), 25.4);
}

}  // namespace
