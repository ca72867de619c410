/*
 * Checks the conversions between times and text: seconds, minutes and hundredths of an hour
 * written out, read back, converted into each other, and a five-character time entry validated in
 * place. Most tests walk a table of cases and print the input on failure. The separators are
 * static settings that the conversions read, so the fixture sets them before each test and again
 * after it.
 */
#include "framework/Temps.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

namespace {

// The settings the program starts with: "h" between hours and minutes, the
// French decimal comma.
class Temps : public ::testing::Test {
 protected:
  void SetUp() override {
    TCustomTime::SeparateurHeures = "h";
    TCustomTime::SeparateurDecimal = ",";
  }
  // Several tests change the separators, so the starting values are put back for whatever runs
  // next.
  void TearDown() override { SetUp(); }
};

TEST_F(Temps, StartValues) {
  EXPECT_EQ(TCustomTime::SuffixeMinutes, "mn");
  EXPECT_EQ(TCustomTime::SuffixeSecondes, "s");
  EXPECT_EQ(TCustomTime::SeparateurAlternatif(), ".");
  TCustomTime::SeparateurHeures = ":";
  // The alternative is "." while the main separator is "h", and "h" once it is ":".
  EXPECT_EQ(TCustomTime::SeparateurAlternatif(), "h");
  // A value that cannot pass for the real setting, so the check shows that Initialiser replaced
  // it.
  TCustomTime::SeparateurDecimal = "?";
  TCustomTime::Initialiser();
  EXPECT_EQ(TCustomTime::SeparateurDecimal, std::string(1, FormatSettings.DecimalSeparator));
}

TEST_F(Temps, FormaterNombre) {
  struct Cas { const char* masque; Int64 n; const char* texte; };
  // The mask is read from right to left. "0" takes a digit or writes 0, "#" takes a digit or
  // writes a space, and "*" takes all that is left, or nothing for zero. Digits left when the mask
  // ends go in front. For 20305 with "[[*:]0.]00", "00" takes 05, "0" takes 3 and "*" takes 20,
  // giving "20:3.05".
  const Cas cas[] = {
      {"00", 5, "05"},
      {"#0", 5, " 5"},
      {"0", 123, "123"},
      {"0", 0, "0"},
      {"", 0, ""},
      {"", 42, "42"},
      {"##0", 7, "  7"},
      {"*", 1234, "1234"},
      {"*", 0, ""},
      {"x*", 12, "x12"},        // reading goes on left of the "*" once the number is used up
      {"0 000", 1250, "1 250"},
      {"0 000", 50, "0 050"},
      {"[*.]00", 5, "05"},      // the group is dropped when nothing is left at its "]"
      {"[*.]00", 105, "1.05"},
      {"[[*:]0.]00", 5, "05"},  // nested groups
      {"[[*:]0.]00", 305, "3.05"},
      {"[[*:]0.]00", 20305, "20:3.05"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TCustomTime::FormaterNombre(c.masque, c.n), c.texte) << c.masque << " " << c.n;
}

TEST_F(Temps, SecondesEnTexte) {
  struct Cas { Integer mode; const char* sep; const char* ms; const char* mm; const char* mh; Int64 s; const char* texte; };
  // Mode 0 writes hours, minutes and seconds, mode 1 hours and minutes, mode 2 hours and
  // hundredths. 3723 seconds are 3600 + 2 * 60 + 3. In mode 2, 5399 leaves 1799 seconds after the
  // hour, or 49.97 hundredths, written 49. Empty masks leave the hours unpadded and give the rest
  // two digits.
  const Cas cas[] = {
      {0, "h", "", "", "", 3723, "1h02h03"},
      {0, ":", "00", "00", "00", 3723, "01:02:03"},
      {1, "h", "", "", "", 5400, "1h30"},
      {1, "h", "", "00", "#0", 5400, " 1h30"},
      {1, "h", "", "", "", -5400, "-1h30"},
      {1, "h", "", "", "", 59, "0h00"},          // seconds are dropped, not rounded
      {2, "", "", "", "", 5399, "1,49"},         // hundredths truncated, "," by default
      {2, ".", "", "00", "0", 5400, "1.50"},
      {2, ",", "", "00", "#0", 36000, "10,00"},
      {1, "h", "", "", "", 360000, "100h00"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TCustomTime::SecondesEnTexte(c.mode, c.sep, c.ms, c.mm, c.mh, c.s), c.texte) << c.mode << " " << c.s;
}

TEST_F(Temps, DureeEnTexte) {
  struct Cas { const char* prefixe; bool centiemes, milliers; const char* sep; bool mn; Int64 s; const char* texte; };
  // Without seconds shown, the duration is rounded to the minute: 90 seconds give 1 minute, 91
  // give 2. In hundredths it is truncated: 5460 seconds leave 31 minutes, 51.67 hundredths,
  // written 51. The Int64 factor is needed because 3600 * 1002003 exceeds a 32-bit integer.
  const Cas cas[] = {
      {"", false, false, "", false, 5400, "1h30"},
      {"", false, false, "", true, 5400, "1h30mn00s"},
      {"", true, false, "", false, 5400, "1,50"},
      {"", false, true, "", false, 4500000, "1 250h00"},
      {"", false, false, "", false, 90, "0h01"},    // exactly 30 seconds rounds down
      {"", false, false, "", false, 91, "0h02"},
      {"", false, false, "", false, 30, "0h00"},
      {"", false, false, "", false, -5400, "-1h30"},
      {" ", false, false, "", false, 5400, " 1h30"},  // prefix for alignment below 10 hours
      {" ", false, false, "", false, 36000, "10h00"},
      {"", false, false, ":", false, 5400, "1:30"},
      {"", true, false, "", false, 5460, "1,51"},   // 31 minutes are 51 hundredths, truncated
      {"", false, true, "", false, 3600 * 1234 + 300, "1 234h05"},
      {"", false, true, "", false, Int64(3600) * 1002003, "1 002 003h00"},
      {"", false, true, "", false, 3600 * 999, "999h00"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TCustomTime::DureeEnTexte(c.prefixe, c.centiemes, c.milliers, c.sep, c.mn, c.s), c.texte) << c.s;
}

TEST_F(Temps, CentiemesEnTexte) {
  struct Cas { Integer c; bool enCentiemes, avecSep; const char* sep; const char* texte; };
  // The input is in hundredths of an hour. Shown as minutes, 199 leaves 99 hundredths, 59.4
  // minutes, hence "1h59". Without separator the two parts are simply joined: 150 gives "150" in
  // hundredths but "130" in hours and minutes.
  const Cas cas[] = {
      {150, true, true, "", "1,50"},
      {150, false, true, "", "1h30"},
      {150, false, true, ":", "1:30"},
      {150, true, false, "", "150"},
      {150, false, false, "", "130"},
      {-150, false, true, "", "-1h30"},
      {199, false, true, "", "1h59"},  // minutes rounded to the nearest
      {1, false, true, "", "0h01"},
      {5, true, true, "", "0,05"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TCustomTime::CentiemesEnTexte(c.c, c.enCentiemes, c.avecSep, c.sep), c.texte) << c.c;
}

TEST_F(Temps, CentiemesEnTexteCourt) {
  struct Cas { Integer c; bool court; const char* texte; };
  // The short form drops trailing zeros, and the comma too when no decimals remain; the inner zero
  // of "1,05" has to stay.
  const Cas cas[] = {{150, true, "1,5"}, {100, true, "1"}, {105, true, "1,05"}, {150, false, "1,50"},
                     {100, false, "1,00"}, {-110, true, "-1,1"}, {0, true, "0"}};
  for (const Cas& c : cas) EXPECT_EQ(TCustomTime::CentiemesEnTexteCourt(c.c, c.court), c.texte) << c.c;
}

TEST_F(Temps, MinutesEnTexte) {
  struct Cas { Integer m; const char* texte; };
  // For -5 the hours are 0 and cannot carry the sign, so it has to be written separately.
  const Cas cas[] = {{90, "1h30"}, {-5, "-0h05"}, {0, "0h00"}, {-61, "-1h01"}, {6000, "100h00"}};
  for (const Cas& c : cas) EXPECT_EQ(TCustomTime::MinutesEnTexte(c.m), c.texte) << c.m;
}

TEST_F(Temps, TexteEnMinutes) {
  struct Cas { const char* texte; Integer minutes; };
  // A text without separator is a number of minutes. The sign covers both parts: "-2.05" is -(120
  // + 5). Minutes above 59 are accepted and carried, so "1h75" is 60 + 75 = 135.
  const Cas cas[] = {{"1h30", 90}, {"45", 45}, {"h30", 30}, {"-2.05", -125}, {"2.05", 125},
                     {"-1h01", -61}, {"1h75", 135}, {"0h00", 0}, {"10h5", 605}};
  for (const Cas& c : cas) EXPECT_EQ(TCustomTime::TexteEnMinutes(c.texte), c.minutes) << c.texte;
  // A separator must be followed by minutes, and the last text, 99999999 * 60 minutes, does not
  // fit a 32-bit integer.
  for (const char* faux : {"abc", "1hxx", "1h", "", "99999999h00"})
    EXPECT_THROW(TCustomTime::TexteEnMinutes(faux), EConvertError) << faux;
}

TEST_F(Temps, TexteEnMinutesWithAnotherSeparator) {
  TCustomTime::SeparateurHeures = ":";
  EXPECT_EQ(TCustomTime::TexteEnMinutes("1:30"), 90);
  EXPECT_EQ(TCustomTime::TexteEnMinutes("1h30"), 90);  // the alternative is then "h"
}

TEST_F(Temps, TexteEnCentiemes) {
  struct Cas { const char* texte; Integer centiemes; };
  // A single decimal counts as tenths, so "1,5" is 150 while "1,05" is 105. Further decimals
  // round: "1,999" gives 200 and "1,994" gives 199.
  const Cas cas[] = {{"1,50", 150}, {"1,5", 150}, {"1,05", 105}, {"150", 150}, {"-1,25", -125},
                     {",5", 50},    {"0,01", 1},  {"1,999", 200}, {"1,994", 199}};
  for (const Cas& c : cas) EXPECT_EQ(TCustomTime::TexteEnCentiemes(c.texte), c.centiemes) << c.texte;
  // The last text has a sign inside its decimals, which must be refused even though "+5" alone
  // reads as a number.
  for (const char* faux : {"abc", "1,x", "1,", "1,+5"})
    EXPECT_THROW(TCustomTime::TexteEnCentiemes(faux), EConvertError) << faux;
}

// Texts with a decimal separator read back to their value, the short form's
// dropped trailing zero included ("1,5"). A text without separator is read
// as hundredths, so the short form of whole hours ("1") does not.
TEST_F(Temps, HundredthsTextsReadBack) {
  for (Integer c : {0, 1, 5, 10, 50, 99, 100, 105, 150, 1234, -150}) {
    EXPECT_EQ(TCustomTime::TexteEnCentiemes(TCustomTime::CentiemesEnTexteCourt(c, false)), c) << c;
    if (c % 100 != 0) {
      EXPECT_EQ(TCustomTime::TexteEnCentiemes(TCustomTime::CentiemesEnTexteCourt(c, true)), c) << c;
    }
    EXPECT_EQ(TCustomTime::TexteEnCentiemes(TCustomTime::CentiemesEnTexte(c, true, true)), c) << c;
  }
}

TEST_F(Temps, Conversions) {
  // Both loops list hundredths first, then minutes. Results round to the nearest: 20 minutes are
  // 33.3 hundredths, giving 33, and 99 hundredths are 59.4 minutes, giving 59. Going there and
  // back is not exact: 1 hundredth gives 1 minute, which gives 2 hundredths.
  struct Cas { Integer centiemes, minutes; };
  // Hundredths to minutes.
  for (const Cas& c : {Cas{25, 15}, Cas{150, 90}, Cas{-25, -15}, Cas{1, 1}, Cas{0, 0}, Cas{99, 59}})
    EXPECT_EQ(TCustomTime::CentiemesEnMinutes(c.centiemes), c.minutes) << c.centiemes;
  // Minutes to hundredths.
  for (const Cas& c : {Cas{33, 20}, Cas{2, 1}, Cas{150, 90}, Cas{-33, -20}, Cas{0, 0}, Cas{98, 59}})
    EXPECT_EQ(TCustomTime::MinutesEnCentiemes(c.minutes), c.centiemes) << c.minutes;
}

TEST_F(Temps, ValiderSaisieHeure) {
  struct Cas { const char* saisie; char sep; bool valide; const char* apres; };
  // The last column is the text after the call: a refused entry stays as typed, an accepted one is
  // completed. In "  h3 " the blank hours become " 0", and the 3 stays in the tens with a zero
  // after it, giving " 0h30".
  const Cas cas[] = {
      {"9h  ", 'h', false, "9h  "},     // not five characters
      {"9 h  ", 'h', true, " 9h00"},    // a lone digit moves to the units
      {"12h30", 'h', true, "12h30"},
      {"12H30", 'h', true, "12H30"},    // the separator's case does not matter
      {"23h59", 'h', true, "23h59"},
      {" 0h 5", 'h', true, " 0h05"},
      {"  h3 ", 'h', true, " 0h30"},
      {"24h00", 'h', false, "24h00"},   // hours above 23 are refused
      {"50h00", 'h', false, "50h00"},
      {"x0h00", 'h', false, "x0h00"},
      {"12h60", 'h', false, "12h60"},
      {"12h5x", 'h', false, "12h5x"},
      {"1xh00", 'h', false, "1xh00"},
      {"12:30", 'h', false, "12:30"},
      {"12:30", ':', true, "12:30"},
      {"  h  ", 'h', false, "  h  "},   // blank: left for EffacerSaisieHeureVide
  };
  for (const Cas& c : cas) {
    // A fresh copy, because the call rewrites the string it is given.
    std::string s = c.saisie;
    EXPECT_EQ(TCustomTime::ValiderSaisieHeure(s, c.sep), c.valide) << c.saisie;
    EXPECT_EQ(s, c.apres) << c.saisie;
  }
}

TEST_F(Temps, EffacerSaisieHeureVide) {
  std::string vide = "  h  ";
  EXPECT_TRUE(TCustomTime::EffacerSaisieHeureVide(vide));
  EXPECT_EQ(vide, "");
  std::string pleine = " 9h00";
  EXPECT_FALSE(TCustomTime::EffacerSaisieHeureVide(pleine));
  EXPECT_EQ(pleine, " 9h00");
}

TEST_F(Temps, EncoderHeure) {
  // Hours of 24 and more give one whole day, 1.0; other times are a fraction of the day, so 6h30
  // is 6.5 / 24. Minutes are not capped this way: 60 raises.
  EXPECT_EQ(TCustomTime::EncoderHeure(24, 0), 1.0);
  EXPECT_EQ(TCustomTime::EncoderHeure(65535, 0), 1.0);
  EXPECT_DOUBLE_EQ(TCustomTime::EncoderHeure(12, 0), 0.5);
  EXPECT_DOUBLE_EQ(TCustomTime::EncoderHeure(6, 30), 6.5 / 24);
  EXPECT_THROW(TCustomTime::EncoderHeure(10, 60), EConvertError);
}

}  // namespace
