/*
 * Plays keystrokes on the two editing rules, one for fixed-decimals numbers and one for durations,
 * without any edit box. A rule object holds the format; the text, caret and selection live in a
 * separate state that each key changes in place. The helpers turn a string into successive keys,
 * then the tests compare the whole resulting state and whether the keys were accepted.
 */
#include "ui/controls/EditionNumerique.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Keys as text: "<" Backspace, ">" Delete, anything else typed.
bool Jouer(const TEditionNumerique& r, TEtatEdition& e, const std::string& touches) {
  // Frapper stays on the left of && so that it still runs after a refusal: every key is played,
  // and one refused key makes the final answer false.
  bool toutes = true;
  for (char c : touches) {
    if (c == '<')
      toutes = r.Frapper(e, char(kToucheRetourArriere)) && toutes;
    else if (c == '>')
      r.Effacer(e);
    else
      toutes = r.Frapper(e, c) && toutes;
  }
  return toutes;
}

bool Jouer(const TEditionDuree& r, TEtatEdition& e, const std::string& touches) {
  // Delete has no letter here; a ">" would be typed as an ordinary character.
  bool toutes = true;
  for (char c : touches) toutes = r.Frapper(e, c == '<' ? char(kToucheRetourArriere) : c) && toutes;
  return toutes;
}

}  // namespace

// Typing 123,45 over 0,00 shows the rules together: 1 replaces the leading 0, 2 and 3 are inserted
// before the separator, the comma moves the caret from 3 to 4, then 4 and 5 overwrite the decimals
// and leave it at 6.
TEST(EditionNumerique, KeysOnAFixedDecimalsText) {
  struct Cas {
    const char* nom;
    Integer decimales;
    // Text, caret and selection length. The caret counts the characters before it, so 4 in "12,50"
    // lies between the 5 and the 0.
    TEtatEdition avant;
    const char* touches;
    TEtatEdition apres;
    // Compared only in the cases without Delete.
    bool acceptees;
  } cas[] = {
      // Backspace after the 5 of 12,50: the decimals close up and a 0 comes in.
      {"backspace in decimals", 2, {"12,50", 4, 0}, "<", {"12,00", 3, 0}, true},
      {"then 7 overwrites", 2, {"12,00", 3, 0}, "7", {"12,70", 4, 0}, true},
      {"both in a row", 2, {"12,50", 4, 0}, "<7", {"12,70", 4, 0}, true},
      // A separator jumps just after the separator, wherever the caret is.
      {"comma from the start", 2, {"12,50", 0, 0}, ",", {"12,50", 3, 0}, true},
      {"point from the end", 2, {"12,50", 5, 0}, ".", {"12,50", 3, 0}, true},
      {"comma keeps the selection's text", 2, {"12,50", 0, 2}, ",", {"12,50", 3, 0}, true},
      {"separator without decimals", 0, {"12", 1, 0}, ",", {"12", 1, 0}, false},
      // The only integer digit becomes 0, from either side.
      {"lone digit, backspace", 2, {"5,00", 1, 0}, "<", {"0,00", 0, 0}, true},
      {"lone digit, delete", 2, {"5,00", 0, 0}, ">", {"0,00", 0, 0}, true},
      {"lone digit after a sign", 2, {"-5,00", 2, 0}, "<", {"-0,00", 1, 0}, true},
      // The separator is stepped over, never deleted.
      {"backspace on the separator", 2, {"12,50", 3, 0}, "<", {"12,50", 2, 0}, true},
      {"delete on the separator", 2, {"12,50", 2, 0}, ">", {"12,50", 3, 0}, true},
      {"delete in decimals", 2, {"12,57", 3, 0}, ">", {"12,70", 3, 0}, true},
      {"integer digit removed", 2, {"123,00", 2, 0}, "<", {"13,00", 1, 0}, true},
      {"nothing before the start", 2, {"12,50", 0, 0}, "<", {"12,50", 0, 0}, true},
      {"nothing past the end", 2, {"12,50", 5, 0}, ">", {"12,50", 5, 0}, false},
      // Digits: a leading 0 gives way, else overwrite, inserted before the separator.
      {"leading zero replaced", 2, {"0,00", 0, 0}, "7", {"7,00", 1, 0}, true},
      {"leading zero, caret after it", 2, {"0,00", 1, 0}, "7", {"7,00", 1, 0}, true},
      {"overwrite in the integer part", 2, {"12,50", 0, 0}, "9", {"92,50", 1, 0}, true},
      {"insert before the separator", 2, {"12,50", 2, 0}, "3", {"123,50", 3, 0}, true},
      {"typing in a whole number", 2, {"0,00", 0, 0}, "123,45", {"123,45", 6, 0}, true},
      {"a digit at the end is refused", 2, {"12,50", 5, 0}, "3", {"12,50", 5, 0}, false},
      {"no decimals: insert", 0, {"12", 1, 0}, "5", {"152", 2, 0}, true},
      {"no decimals: last digit becomes 0", 0, {"7", 1, 0}, "<", {"0", 0, 0}, true},
      // The selection: Backspace takes it alone, a digit replaces it.
      {"backspace on a selection", 2, {"12,50", 3, 2}, "<", {"12,00", 3, 0}, true},
      {"a digit over everything", 2, {"12,50", 0, 5}, "8", {"8,00", 1, 0}, true},
      {"select all then backspace", 2, {"12,50", 0, 5}, "<", {"0,00", 0, 0}, true},
      // A refused key leaves the selection and the text alone.
      {"a letter changes nothing", 2, {"12,50", 0, 5}, "a", {"12,50", 0, 5}, false},
  };
  for (const Cas& c : cas) {
    // The comma is the separator written in the text; a typed point is taken for it too.
    TEditionNumerique r(c.decimales, ',');
    TEtatEdition e = c.avant;
    bool ok = Jouer(r, e, c.touches);
    EXPECT_EQ(e, c.apres) << c.nom << ": \"" << e.Texte << "\" caret " << e.Debut << " sel " << e.Longueur;
    // The helper drops what Effacer answers, so its result says nothing about a Delete.
    if (std::string(c.touches).find('>') == std::string::npos) {
      EXPECT_EQ(ok, c.acceptees) << c.nom;
    }
  }
}

TEST(EditionNumerique, MaximumLengthStopsInsertion) {
  // The limit of 5 counts the separator and the decimals: "12,50" is already full, and a 3 before
  // the comma would make six characters.
  TEditionNumerique r(2, ',', 5);
  TEtatEdition e{"12,50", 2, 0};
  EXPECT_FALSE(r.Frapper(e, '3'));
  EXPECT_EQ(e.Texte, "12,50");
  EXPECT_TRUE(r.Frapper(e, ','));  // moving is still allowed
}

TEST(EditionNumerique, DurationKeys) {
  // Hundredths between 1,00 and 10,00: integer parts of 1 and 2 digits.
  TBornesDuree centiemes;
  // The number of integer digits decides when the caret jumps. In "12" typed over 1,50, the 1
  // leaves room for another digit; the 2 fills the part and the caret goes from 2 to 3, past the
  // comma.
  centiemes.LongueurPositive = 2;
  centiemes.LongueurNegative = 1;
  // A copy, so the changes below leave the hundredths as they are. The bounds that set no
  // separator use the default one, a comma in these cases.
  TBornesDuree minutes = centiemes;
  minutes.EnMinutes = true;
  minutes.Separateur = 'h';
  TBornesDuree signee = centiemes;
  signee.NegatifPermis = true;
  // Unlike the number box, a full integer part does not grow: 3 typed at the end of the 12 in
  // 12,00 drops the 1 and gives 23,00. Adding or removing the sign shifts the caret by one, so it
  // stays beside the same digit.
  struct Cas {
    const char* nom;
    const TBornesDuree* bornes;
    TEtatEdition avant;
    const char* touches;
    TEtatEdition apres;
    bool acceptees;
  } cas[] = {
      // Twelve hours over a selected entry: the caret jumps past the separator
      // once the integer part is as long as the maximum's.
      {"twelve hours", &centiemes, {"1,50", 0, 4}, "12", {"12,00", 3, 0}, true},
      {"then the hundredths", &centiemes, {"12,00", 3, 0}, "25", {"12,25", 5, 0}, true},
      {"at the end only separators", &centiemes, {"12,25", 5, 0}, "3", {"12,25", 5, 0}, false},
      {"a separator goes after it", &centiemes, {"12,25", 0, 0}, ".", {"12,25", 3, 0}, true},
      {"a full part pushes its first digit", &centiemes, {"12,00", 2, 0}, "3", {"23,00", 3, 0}, true},
      {"a leading zero is pushed out", &centiemes, {"0,50", 1, 0}, "4", {"4,50", 1, 0}, true},
      {"minutes: first digit 0 to 5", &minutes, {"1h00", 2, 0}, "7", {"1h00", 2, 0}, false},
      {"minutes: 45", &minutes, {"1h00", 2, 0}, "45", {"1h45", 4, 0}, true},
      {"minutes: colon and H are separators", &minutes, {"1h00", 0, 0}, ":", {"1h00", 2, 0}, true},
      {"minutes: h too", &minutes, {"1h00", 0, 0}, "H", {"1h00", 2, 0}, true},
      {"a colon is no separator in hundredths", &centiemes, {"1,00", 0, 0}, ":", {"1,00", 0, 0}, false},
      {"minus refused without negatives", &centiemes, {"1,00", 0, 0}, "-", {"1,00", 0, 0}, false},
      {"minus toggles the sign", &signee, {"1,00", 1, 0}, "-", {"-1,00", 2, 0}, true},
      {"minus again", &signee, {"-1,00", 2, 0}, "-", {"1,00", 1, 0}, true},
      {"plus makes it positive", &signee, {"-1,00", 2, 0}, "+", {"1,00", 1, 0}, true},
      {"a letter is refused", &centiemes, {"1,00", 0, 0}, "x", {"1,00", 0, 0}, false},
      {"backspace as the number box", &centiemes, {"12,50", 4, 0}, "<", {"12,00", 3, 0}, true},
  };
  for (const Cas& c : cas) {
    TEditionDuree r(*c.bornes);
    TEtatEdition e = c.avant;
    bool ok = Jouer(r, e, c.touches);
    EXPECT_EQ(e, c.apres) << c.nom << ": \"" << e.Texte << "\" caret " << e.Debut;
    // No case here uses Delete, so every answer can be compared.
    EXPECT_EQ(ok, c.acceptees) << c.nom;
  }
}
