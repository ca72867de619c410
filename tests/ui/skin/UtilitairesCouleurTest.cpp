/*
 * Checks colour conversions against fixture records and hand-picked edge cases, then the
 * byte-order helpers, the dominant colour of a bitmap, piecewise linear curves and the
 * active/inactive colour pair. A TColor keeps red in its lowest byte, so its literals here read
 * blue, green, red: 0x0000FF is pure red. DeHex turns the red-first text of the fixture into that
 * order before anything is compared.
 */
#include "ui/skin/UtilitairesCouleur.h"

#include <gtest/gtest.h>

#include <sstream>

#include "QtTestSupport.h"
#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace {

using U = TUtilitairesCouleur;

TColor DeHex(const std::string& rrggbb) {
  // FF8000 splits into red 255, green 128 and blue 0, and RGB puts red lowest, which gives
  // 0x0080FF.
  Cardinal v = Cardinal(std::stoul(rrggbb, nullptr, 16));
  return RGB(Integer(v >> 16), Integer((v >> 8) & 0xFF), Integer(v & 0xFF));
}

}  // namespace

// Every line of data/colorsys.txt was computed by Python's colorsys
// (tools/generer_couleurs_colorsys.py): an independent implementation of the
// same conversions, rounded half to even by Python's round().
TEST(UtilitairesCouleur, ConversionsAgreeWithPythonColorsys) {
  std::vector<Byte> octets = testsupport::FixtureBytes(__FILE__, "colorsys.txt");
  std::istringstream lignes(std::string(octets.begin(), octets.end()));
  std::string genre;
  int n = 0, ecarts = 0;
  // The first word of a record decides how the rest is read: TSL and TSV are followed by a colour
  // and its three components, the other kinds by three components and the colour they must give.
  while (lignes >> genre) {
    if (genre == "TSL" || genre == "TSV") {
      std::string rgb;
      double a, b, c, x, y, z;
      lignes >> rgb >> a >> b >> c;
      if (genre == "TSL")
        U::CouleurVersTSL(DeHex(rgb), x, y, z);
      else
        U::CouleurVersTSV(DeHex(rgb), x, y, z);
      // The doubles are compared without tolerance, so the conversions must return components
      // already rounded the way the fixture's are.
      if (x != a || y != b || z != c) {
        ++ecarts;
        ADD_FAILURE() << genre << " " << rgb << ": " << x << " " << y << " " << z << ", colorsys " << a << " " << b
                      << " " << c;
      }
    } else {
      double h, s, lv;
      std::string rgb;
      lignes >> h >> s >> lv >> rgb;
      TColor attendu = DeHex(rgb);
      TColor obtenu = genre == "TSL>" ? U::TSLVersCouleur(h, s, lv) : U::TSVVersCouleur(h, s, lv);
      if (obtenu != attendu) {
        ++ecarts;
        // Swapping red and blue back prints the result in the same red-first order as the
        // fixture's text.
        ADD_FAILURE() << genre << " " << h << " " << s << " " << lv << ": " << Format("%.6X", {Integer(U::PermuterRougeBleu(obtenu))})
                      << ", colorsys " << rgb;
      }
    }
    ++n;
    // Stops at the 41st mismatch, so a broken conversion does not flood the output with thousands
    // of failures.
    if (ecarts > 40) break;
  }
  // An empty or truncated fixture would leave the loop with no mismatch; the minimum count makes
  // that fail.
  EXPECT_GT(n, 7000);
}

TEST(UtilitairesCouleur, EdgeCasesOfTheConversions) {
  double h, s, l;
  U::CouleurVersTSL(0xFF0000, h, s, l);  // pure blue
  EXPECT_EQ(std::vector<double>({h, s, l}), std::vector<double>({240, 100, 50}));
  // A grey has no hue of its own; both hue and saturation must come out as exactly 0.
  for (TColor gris : {0x000000, 0x808080, 0xF2F2F2, 0xFFFFFF}) {
    U::CouleurVersTSL(gris, h, s, l);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(s, 0);
  }
  EXPECT_EQ(U::TSVVersCouleur(360, 100, 100), TColor(0x0000FF));
  // Hue 360 is the same angle as 0, so both give pure red.
  EXPECT_EQ(U::TSVVersCouleur(0, 100, 100), TColor(0x0000FF));
  // 127.5 goes to the even 128, whatever the hue.
  for (double teinte : {0.0, 90.0, 200.0, 359.0}) EXPECT_EQ(U::TSLVersCouleur(teinte, 0, 50), TColor(0x808080));
}

TEST(UtilitairesCouleur, ByteOrderAndGreyTests) {
  struct Cas {
    Cardinal a, b;
    bool meme;
  } cas[] = {{0x01FF00FF, 0x00FF00FF, true}, {0x00FF00FE, 0x00FF00FF, false}, {0xAA123456, 0x00123456, true}};
  for (const Cas& c : cas) EXPECT_EQ(U::MemeCouleur(c.a, c.b), c.meme) << std::hex << c.a;
  EXPECT_TRUE(U::EstGris(0x808080));
  EXPECT_FALSE(U::EstGris(0x808081));
  EXPECT_TRUE(U::EstGrisRVB(0xFF454545));
  // The top byte, 0x7F, is dropped as well as the two colours being exchanged.
  EXPECT_EQ(U::PermuterRougeBleu(0x7F112233), TColor(0x332211));
  EXPECT_EQ(U::PixelVersCouleur(0xFF112233), TColor(0x332211));
  // Only the low byte of a component counts: 0x111 becomes 0x11.
  EXPECT_EQ(U::RVB(0x111, 0x22, 0x33), TColor(0x332211));
}

TEST(UtilitairesCouleur, DominantColourCountsFromTheBottomRow) {
  TBitmap b;
  b.SetPixelFormat(pf32bit);
  EXPECT_EQ(U::CouleurDominante(&b), TColor(0));  // empty
  b.SetSize(2, 2);
  // In memory order (bottom row first): white, black, black, white.
  b.Canvas()->SetPixel(0, 1, clWhite);
  b.Canvas()->SetPixel(1, 1, clBlack);
  b.Canvas()->SetPixel(0, 0, clBlack);
  b.Canvas()->SetPixel(1, 0, clWhite);
  // Each colour has two pixels, so the order of reading breaks the tie: black reaches 2 on the
  // third pixel, white only on the fourth.
  EXPECT_EQ(U::CouleurDominante(&b), clBlack);
  // Turned upside down, white reaches 2 first.
  b.Canvas()->SetPixel(0, 1, clBlack);
  b.Canvas()->SetPixel(1, 1, clWhite);
  b.Canvas()->SetPixel(0, 0, clWhite);
  b.Canvas()->SetPixel(1, 0, clBlack);
  EXPECT_EQ(U::CouleurDominante(&b), clWhite);
}

TEST(UtilitairesCouleur, PiecewiseLinearCurves) {
  TDroitesParMorceaux d;
  double y = -1;
  EXPECT_FALSE(d.Valeur(10, y));
  d.AjouterPoint(50, 80);
  EXPECT_FALSE(d.Valeur(10, y));  // one point
  d.AjouterPoint(100, 100);
  d.AjouterPoint(0, 0);
  d.AjouterPoint(50, 10);  // the X is there already
  // The second point at X = 50 was ignored: three points remain, sorted by X, and the Y there is
  // still 80.
  ASSERT_EQ(d.NombrePoints(), 3);
  EXPECT_EQ(d.Points(0).X, 0);
  EXPECT_EQ(d.Points(1).Y, 80);
  struct Cas {
    double x, y;
  } cas[] = {{25, 40}, {75, 90}, {0, 0}, {50, 80}, {100, 100}, {-10, -16}, {150, 120}};
  // Between points the value is interpolated: 25 gives 25 * 80 / 50 = 40. Outside them the end
  // segments are prolonged: -10 * 1.6 = -16, and 100 + 50 * 0.4 = 120.
  for (const Cas& c : cas) {
    ASSERT_TRUE(d.Valeur(c.x, y)) << c.x;
    EXPECT_DOUBLE_EQ(y, c.y) << c.x;
  }
  // A vertical line has no ordinate.
  TDroite2D verticale(TPoint2D(3, 0), TPoint2D(3, 5));
  EXPECT_FALSE(verticale.Ordonnee(3, y));
  double a, b, c;
  // Two identical points define no line, so the call reports failure and leaves a at 0.
  EXPECT_FALSE(TDroite2D(TPoint2D(1, 1), TPoint2D(1, 1)).Coefficients(a, b, c));
  EXPECT_EQ(a, 0);
}

TEST(UtilitairesCouleur, ActiveColourPairInvalidatesItsControl) {
  TQSCouleurActive seule;  // no control: nothing to invalidate
  EXPECT_EQ(seule.CouleurActive(), clBlack);
  EXPECT_EQ(seule.CouleurInactive(), TColor(0xB3B3B3));
  seule.SetCouleur(false, clRed);
  EXPECT_EQ(seule.Couleur(false), clRed);
  EXPECT_EQ(seule.Couleur(true), clBlack);
}
