/*
 * Checks the conversions between double and text in both directions: general, fixed and exponent
 * notation, picture patterns, and strict parsing. Without explicit settings the output is French,
 * with a decimal comma and a non-breaking space between thousands. Expected texts are compared
 * exactly, so they also fix how each function rounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/SysUtils.h"

namespace {

TEST(FloatToStr, GeneralFormatWithFifteenDigits) {
  struct Case {
    double value;
    const char* comma;
  };
  // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0,3. A value with more than
  // fifteen integer digits changes to exponent notation, as 1e15 does, and so does 0.00001, while
  // 0.0001 stays plain. Negative zero loses its sign.
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.5, "1,5"},
      {-1234.5, "-1234,5"},
      {0.1 + 0.2, "0,3"},
      {1.0 / 3, "0,333333333333333"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {1e20, "1E20"},
      {0.0001, "0,0001"},
      {0.00001, "1E-5"},
      {-1.25e-10, "-1,25E-10"},
      {2.0 / 3, "0,666666666666667"},
      {9.9999999999999999e22, "1E23"},
      {100.0, "100"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloatToStr(c.value, ','), c.comma) << c.value;
    // The same table serves for the point by swapping the comma in the expected text.
    std::string dot = c.comma;
    for (char& ch : dot)
      if (ch == ',') ch = '.';
    EXPECT_EQ(FloatToStr(c.value, '.'), dot) << c.value;
  }
  EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()), "-INF");
}

TEST(FloatToStr, DefaultSettingsAreFrench) { EXPECT_EQ(FloatToStr(2.75), "2,75"); }

TEST(FloatToStrF, FormatsAndDigits) {
  EXPECT_EQ(FloatToStrF(1234.5678, ffFixed, 15, 2), "1234,57");
  // The literal is split because a hexadecimal escape would otherwise swallow the digits that
  // follow it.
  EXPECT_EQ(FloatToStrF(1234.5678, ffNumber, 15, 1), "1\xA0" "234,6");
  EXPECT_EQ(FloatToStrF(0.5, ffFixed, 15, 0), "1");
  // With ffExponent the last argument is the least number of exponent digits, not of decimals: 2
  // gives E+02 and, on the next line, 0 gives E+0.
  EXPECT_EQ(FloatToStrF(123.456, ffExponent, 4, 2), "1,235E+02");
  EXPECT_EQ(FloatToStrF(0.0, ffExponent, 3, 0), "0,00E+0");
  EXPECT_EQ(FloatToStrF(123.456, ffGeneral, 4, 0), "123,5");
  // Four digits cannot hold the six of the integer part, so the general format changes to an
  // exponent.
  EXPECT_EQ(FloatToStrF(123456.0, ffGeneral, 4, 0), "1,235E5");
  EXPECT_EQ(FloatToStrF(-5.0, ffCurrency, 15, 2), "-5,00 \x80");
}

// Fixed notation rounds to the precision first, then to the decimals:
// 2.675 (stored 2.67499999...) is 2.67500000000000 at 15 digits, so 2,68;
// at 18 digits (Format's "%.2f") the stored value's own digits decide.
TEST(FloatToStrF, RoundsToThePrecisionThenToTheDecimals) {
  struct Cas {
    double valeur;
    int precision, decimales;
    const char* attendu;
  } cas[] = {
      {2.675, 15, 2, "2,68"},  {1.005, 15, 2, "1,01"},  {-2.675, 15, 2, "-2,68"},  {2.675, 18, 2, "2,67"},
      {0.045, 15, 2, "0,05"},  {1234.5678, 15, 2, "1234,57"}, {9.995, 15, 2, "10,00"}, {0.0049, 15, 2, "0,00"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FloatToStrF(c.valeur, ffFixed, c.precision, c.decimales), c.attendu) << c.valeur << " " << c.precision;
  // 1.005 is stored slightly below its written value, so here it gives 1,00, against 1,01 at 15
  // digits in the table.
  EXPECT_EQ(Format("%.2f", {1.005}), "1,00");
}

TEST(FormatFloat, PatternTable) {
  struct Case {
    const char* pattern;
    double value;
    const char* expected;
  };
  // Sections separated by semicolons serve positive, negative and zero values. The choice follows
  // rounding: -0.001 becomes 0.00 and takes the zero section. A negative section supplies its own
  // sign, as with the parentheses; if it is empty, the first is used with a minus. A 0 forces a
  // digit and a # drops it, but integer digits beyond the pattern are kept. E+ writes a plus sign
  // and E- does not. A second decimal point is ignored.
  const Case cases[] = {
      {"", 1234.5, "1234,5"},
      {"0", 1234.4, "1234"},
      {"0", -0.5, "-1"},
      {"0.00", 1234.0, "1234,00"},
      {"0.00", 0.125, "0,13"},
      {"#.##", 0.5, ",5"},
      {"#.##", 12.0, "12"},
      {"0.##", 1.2, "1,2"},
      {"#,##0.00", 1234567.891, "1\xA0" "234\xA0" "567,89"},
      {"#,##0", 999.0, "999"},
      {"#,##0", -1000.0, "-1\xA0" "000"},
      {"000", 7.0, "007"},
      {"00.0", 123.45, "123,5"},
      {"#,##0.00;(#,##0.00)", -1234.0, "(1\xA0" "234,00)"},
      {"#,##0.00;;Zéro", 0.0, "Zéro"},
      {"0.00;-0.00;'nul'", -0.001, "nul"},
      {"0.00;;", -2.0, "-2,00"},
      {"0.000E+00", 1234.0, "1,234E+03"},
      {"0.000E+00", 0.001234, "1,234E-03"},
      {"#.###E-0", 1234.0, "1,234E3"},
      {"0.0E+0", 0.0, "0,0E+0"},
      {"'Total : '0.0' h'", 7.25, "Total : 7,3 h"},
      {"\"x\"0", 5.0, "x5"},
      {".00", 12.5, "12,50"},
      {"0.0.0", 1.25, "1,25"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.pattern, c.value), c.expected) << c.pattern << " " << c.value;
}

TEST(FormatFloat, ExplicitSettings) {
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, TFormatSettings::Invariant()), "1,234.50");
}

TEST(StrToFloat, ReadsWithTheGivenSeparator) {
  struct Case {
    const char* text;
    char sep;
    double value;
  };
  // Outer blanks are allowed, and digits may be missing on one side of the separator. A value too
  // small for a double reads as 0, whereas 1e400 is refused below.
  const Case cases[] = {
      {"1,5", ',', 1.5},        {"1.5", '.', 1.5},      {"-0,25", ',', -0.25}, {"+3", ',', 3.0},
      {"  2,5  ", ',', 2.5},    {",5", ',', 0.5},       {"5,", ',', 5.0},      {"1E3", ',', 1000.0},
      {"1,5e-2", ',', 0.015},   {"2.5E+2", '.', 250.0}, {"1e-400", '.', 0.0},  {"0", '.', 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(StrToFloat(c.text, c.sep), c.value) << c.text;
    double v = 0;
    EXPECT_TRUE(TryStrToFloat(c.text, v, c.sep)) << c.text;
  }
}

TEST(StrToFloat, RejectsOtherSeparatorsAndGarbage) {
  // With a comma as separator, 1.5 is an error and not 15. Inner blanks, an unfinished exponent, a
  // lone separator and NAN are refused too, although FloatToStr can write NAN.
  const char* bad[] = {"", "abc", "1.5", "1,5,6", "1 000", "1e", "e5", "1,5x", "--1", "1e400", "NAN", ","};
  for (const char* b : bad) {
    // The 42 must survive, as a failed attempt may not touch the output.
    double v = 42;
    EXPECT_FALSE(TryStrToFloat(b, v, ',')) << b;
    EXPECT_EQ(v, 42);
    EXPECT_THROW(StrToFloat(b, ','), EConvertError) << b;
  }
  try {
    StrToFloat("x", ',');
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, "'x' n'est pas une valeur en virgule flottante correcte");
  }
  EXPECT_EQ(StrToFloatDef("?", 1.5, '.'), 1.5);
}

TEST(StrToFloat, RoundTripsFloatToStr) {
  const double values[] = {0.1, 123.456, -7.5e-7, 3.14159265358979, 1e300};
  for (double v : values) {
    for (char sep : {',', '.'}) {
      double back = StrToFloat(FloatToStr(v, sep), sep);
      // Fifteen digits do not identify each double, so the value may return slightly changed; the
      // tolerance is relative to suit both 7.5e-7 and 1e300.
      EXPECT_NEAR(back, v, std::fabs(v) * 1e-14);
    }
  }
}

}  // namespace
