/*
 * Pins down the string helpers on literal inputs, with text held as single Windows-1252 bytes. The
 * cases concentrate on the edges: accented letters, empty search strings, and positions that count
 * from 1 with 0 meaning not found.
 */
#include <gtest/gtest.h>

#include "platform/SysUtils.h"

namespace {

TEST(Trim, RemovesControlCharactersAndBlanks) {
  EXPECT_EQ(Trim(" \t\r\n abc \x01"), "abc");
  EXPECT_EQ(TrimLeft("  a b  "), "a b  ");
  EXPECT_EQ(TrimRight("  a b  "), "  a b");
  EXPECT_EQ(Trim("   "), "");
  // 0xA0 (no-break space) is above ' ' and stays, as on the platform.
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");
}

TEST(CaseMapping, AsciiAndWindows1252) {
  // The plain versions change ASCII letters only; the Ansi ones below also map accented letters. ß
  // has no capital in the code page and ÷ is no letter, so both stay.
  EXPECT_EQ(UpperCase("élève abc"), "éLèVE ABC");
  EXPECT_EQ(LowerCase("ÉLÈVE ABC"), "ÉlÈve abc");
  EXPECT_EQ(AnsiUpperCase("élève à l'œuvre ÿ š ž ß ÷"), "ÉLÈVE À L'ŒUVRE Ÿ Š Ž ß ÷");
  EXPECT_EQ(AnsiLowerCase("ÉLÈVE À L'ŒUVRE Ÿ Š Ž ×"), "élève à l'œuvre ÿ š ž ×");
  // Any byte that has a capital must come back from it, for example ÿ (0xFF) through Ÿ (0x9F).
  for (int c = 0; c < 256; ++c) {
    char ch = static_cast<char>(c);
    if (AnsiUpperChar(ch) != ch) {
      EXPECT_EQ(AnsiLowerChar(AnsiUpperChar(ch)), ch) << c;
    }
  }
}

TEST(StringReplace, Flags) {
  EXPECT_EQ(StringReplace("a-b-c", "-", "+", {}), "a+b-c");
  EXPECT_EQ(StringReplace("a-b-c", "-", "+", {rfReplaceAll}), "a+b+c");
  EXPECT_EQ(StringReplace("Été été ÉTÉ", "été", "x", {rfReplaceAll, rfIgnoreCase}), "x x x");
  EXPECT_EQ(StringReplace("Été été", "été", "x", {rfReplaceAll}), "Été x");
  // The search resumes after the inserted text; rescanning it would never end.
  EXPECT_EQ(StringReplace("aaa", "a", "aa", {rfReplaceAll}), "aaaaaa");
  EXPECT_EQ(StringReplace("abc", "", "x", {rfReplaceAll}), "abc");
}

TEST(PosCopy, OneBased) {
  EXPECT_EQ(Pos("b", "abc"), 2);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(PosEx("a", "abca", 2), 4);
  EXPECT_EQ(PosEx("a", "abca", 9), 0);
  EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
  // A start below 1 counts as 1, with the length still 2.
  EXPECT_EQ(Copy("abcdef", 0, 2), "ab");
  EXPECT_EQ(Copy("abcdef", 5, 100), "ef");
  EXPECT_EQ(Copy("abcdef", 7, 1), "");
  EXPECT_EQ(Copy("abcdef", 2, -1), "");
}

TEST(Quotes, DoubleInnerQuotesAndBack) {
  EXPECT_EQ(QuotedStr("l'élève"), "'l''élève'");
  EXPECT_EQ(AnsiQuotedStr("a\"b", '"'), "\"a\"\"b\"");
  EXPECT_EQ(AnsiDequotedStr("'l''élève'", '\''), "l'élève");
  EXPECT_EQ(AnsiDequotedStr("plain", '\''), "plain");
  EXPECT_EQ(StringOfChar('-', 3), "---");
}

}  // namespace
