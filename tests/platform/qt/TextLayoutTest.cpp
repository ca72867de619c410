/*
 * Pins what LayoutText computes from a string, a rectangle and DT_ flags: line positions,
 * wrapping, the calculated rectangle, accelerator underlines, tab stops and ellipses. A fixed
 * measurer replaces a real font, so each expected pixel value is a character count times 6 or a
 * line count times 13, plus the rectangle's origin. Most tests walk a table of cases and stream
 * the case's name or text into the failure, since one assertion serves many inputs.
 */
#include "platform/qt/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/qt/WinApi.h"

namespace {

// Six pixels a character, lines 13 high.
const TFixedTextMeasurer kM(6, 13);

// Joins the runs of each line so that the tables compare whole lines. An empty line gives ""
// instead of being skipped, so the line count stays exact; run boundaries are lost, which is why
// the tab test reads Runs itself.
std::vector<std::string> Texts(const TTextLayout& l) {
  std::vector<std::string> out;
  for (const TTextLine& line : l.Lines) {
    std::string s;
    for (const TTextRun& r : line.Runs) s += r.Text;
    out.push_back(s);
  }
  return out;
}

}  // namespace

TEST(TextLayout, PlacementTable) {
  const TRect r{10, 10, 100, 30};  // 90 x 20
  struct Case {
    const char* name;
    Cardinal flags;
    Integer x, y;
  } cases[] = {
      {"left top", DT_LEFT, 10, 10},
      {"centre", DT_CENTER, 40, 10},                          // (10 + 100 - 30) / 2
      {"right", DT_RIGHT, 70, 10},
      {"vertical centre", DT_SINGLELINE | DT_VCENTER | DT_CENTER, 40, 14},  // 10 + 20/2 - 13/2
      {"bottom", DT_SINGLELINE | DT_BOTTOM | DT_CENTER, 40, 17},
      {"vertical centre needs a single line", DT_VCENTER, 10, 10},
  };
  for (const Case& c : cases) {
    TTextLayout l = LayoutText(kM, "Hello", r, c.flags);
    // An ASSERT, because the checks below index Lines[0].
    ASSERT_EQ(l.Lines.size(), 1u) << c.name;
    EXPECT_EQ(l.Lines[0].X, c.x) << c.name;
    EXPECT_EQ(l.Lines[0].Y, c.y) << c.name;
    EXPECT_EQ(l.Lines[0].Width, 30) << c.name;
  }
}

TEST(TextLayout, ResultIsHeightOrOffsetToTheTextBottom) {
  EXPECT_EQ(LayoutText(kM, "a\r\nb", {0, 0, 50, 50}, 0).Result, 26);
  // In the 20 high rectangle the line starts at 10 + 10 - 6 = 14, which is 4 below the top; Result
  // counts from the rectangle's top, not from zero.
  EXPECT_EQ(LayoutText(kM, "a", {0, 10, 50, 30}, DT_SINGLELINE | DT_VCENTER).Result, 17);  // 4 + 13
}

TEST(TextLayout, WrappingTable) {
  struct Case {
    const char* name;
    const char* text;
    Integer width;
    Cardinal flags;
    std::vector<std::string> lines;
    // The widest line after wrapping, without the blanks dropped at a break. It can exceed the
    // width offered: ten letters take 60 in a width of 30 when the word may not be cut. A line of
    // exactly the width still fits, as "aaa bbb" does in 42.
    Integer calcWidth;
  } cases[] = {
      {"fits", "aaa bbb", 60, DT_WORDBREAK, {"aaa bbb"}, 42},
      {"breaks at the last blank that fits", "aaa bbb ccc", 42, DT_WORDBREAK, {"aaa bbb", "ccc"}, 42},
      {"blanks at the break are dropped", "aaa   bbb", 30, DT_WORDBREAK, {"aaa", "bbb"}, 18},
      {"a long word overflows", "abcdefghij x", 30, DT_WORDBREAK, {"abcdefghij", "x"}, 60},
      {"edit controls cut long words", "abcdefghij", 30, DT_WORDBREAK | DT_EDITCONTROL, {"abcde", "fghij"}, 30},
      {"no wrapping without the flag", "aaa bbb ccc", 30, 0, {"aaa bbb ccc"}, 66},
      {"line ends", "a\r\nbb\nccc\rd", 100, 0, {"a", "bb", "ccc", "d"}, 18},
      {"empty lines count", "a\r\n\r\nb", 100, 0, {"a", "", "b"}, 6},
      {"single line drops breaks", "a\r\nb", 100, DT_SINGLELINE, {"ab"}, 12},
      {"breaks and wrapping together", "aa bb\r\ncc dd", 30, DT_WORDBREAK, {"aa bb", "cc dd"}, 30},
  };
  for (const Case& c : cases) {
    TTextLayout l = LayoutText(kM, c.text, {0, 0, c.width, 100}, c.flags | DT_CALCRECT);
    EXPECT_EQ(Texts(l), c.lines) << c.name;
    EXPECT_EQ(l.CalcRect, TRect(0, 0, c.calcWidth, Integer(c.lines.size()) * 13)) << c.name;
  }
}

TEST(TextLayout, CalcRectKeepsLeftAndTopAndIgnoresVerticalAlignment) {
  // Three characters are 18 wide, so the right edge is 5 + 18 = 23 and the bottom 7 + 13 = 20; the
  // much larger rectangle passed in leaves no trace, even with centring asked for.
  TTextLayout l = LayoutText(kM, "abc", {5, 7, 200, 300}, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  EXPECT_EQ(l.CalcRect, TRect(5, 7, 23, 20));
}

TEST(TextLayout, EmptyText) {
  // An empty single line still takes one line height, 7 + 13 = 20, while empty multi-line text has
  // no line at all and a height of 0.
  TTextLayout single = LayoutText(kM, "", {5, 7, 50, 50}, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(single.CalcRect, TRect(5, 7, 5, 20));
  TTextLayout multi = LayoutText(kM, "", {5, 7, 50, 50}, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(multi.CalcRect, TRect(5, 7, 5, 7));
  EXPECT_EQ(multi.Result, 0);
}

TEST(TextLayout, AcceleratorPrefixes) {
  struct Case {
    const char* text;
    Cardinal flags;
    const char* shown;
    // The underline starts after the characters shown before the marked one: two in "Fi&chier", so
    // 12. A width of 0 means no underline, and the X is then left unchecked.
    Integer underlineX, underlineWidth;
  } cases[] = {
      {"&Fichier", 0, "Fichier", 0, 6},
      {"Fi&chier", 0, "Fichier", 12, 6},
      {"A&&B", 0, "A&B", 0, 0},
      {"Fin&", 0, "Fin", 0, 0},
      {"&Fichier", DT_NOPREFIX, "&Fichier", 0, 0},
      {"&Fichier", DT_HIDEPREFIX, "Fichier", 0, 0},
  };
  for (const Case& c : cases) {
    TTextLayout l = LayoutText(kM, c.text, {0, 0, 200, 20}, c.flags);
    ASSERT_EQ(l.Lines.size(), 1u) << c.text;
    EXPECT_EQ(Texts(l)[0], c.shown) << c.text;
    EXPECT_EQ(l.Lines[0].UnderlineWidth, c.underlineWidth) << c.text;
    if (c.underlineWidth) {
      EXPECT_EQ(l.Lines[0].UnderlineX, c.underlineX) << c.text;
    }
  }
  // Starts at a value other than the expected 0, so the check fails if StripPrefix leaves it
  // unwritten.
  Integer acc = -2;
  EXPECT_EQ(StripPrefix("&Oui", &acc), "Oui");
  EXPECT_EQ(acc, 0);
}

TEST(TextLayout, TabsExpandToEightAverageCharacters) {
  // Stops lie every 8 * 6 = 48 pixels. "a" ends at 6 and "bc" at 48 + 12 = 60, so the next runs
  // start at 48 and 96, and "d" ends at 102. The tabs make no runs of their own.
  TTextLayout l = LayoutText(kM, "a\tbc\td", {0, 0, 500, 20}, DT_EXPANDTABS);
  ASSERT_EQ(l.Lines.size(), 1u);
  const auto& runs = l.Lines[0].Runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].X, 0);
  EXPECT_EQ(runs[1].X, 48);
  EXPECT_EQ(runs[2].X, 96);
  EXPECT_EQ(l.Lines[0].Width, 102);
}

TEST(TextLayout, EllipsisTable) {
  struct Case {
    const char* text;
    Cardinal flags;
    // 42 holds seven characters: four and the dots, or "abcdefg" whole. By words, "ab cd..." would
    // need 48, so the cut falls back to "ab". For the path, 102 holds 17: the dots and the 8 of
    // "\fic.txt" leave 6 for the start.
    Integer width;
    const char* shown;
  } cases[] = {
      {"abcdefghij", DT_END_ELLIPSIS, 42, "abcd..."},
      {"abcdefg", DT_END_ELLIPSIS, 42, "abcdefg"},
      {"ab cd efgh", DT_WORD_ELLIPSIS, 42, "ab..."},
      {"C:\\dossier\\fic.txt", DT_PATH_ELLIPSIS, 102, "C:\\dos...\\fic.txt"},
      // Too narrow for one character and the dots: the text, clipped.
      {"12", DT_END_ELLIPSIS, 8, "12"},
  };
  for (const Case& c : cases) {
    TTextLayout l = LayoutText(kM, c.text, {0, 0, c.width, 20}, c.flags | DT_SINGLELINE);
    ASSERT_EQ(l.Lines.size(), 1u) << c.text;
    EXPECT_EQ(Texts(l)[0], c.shown) << c.text;
  }
}
