/*
 * Pins the exact text produced by Format, IntToStr and IntToHex, and what the StrToInt family
 * accepts or refuses. Plain formatting cases are table rows run through one parameterised test;
 * pointers, explicit settings, errors and argument lists built at run time have tests of their
 * own. Rows that pass no settings expect a decimal comma and a no-break space between thousands,
 * so they depend on French default settings.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/SysUtils.h"

namespace {

struct FormatCase {
  // The C++ type of each literal decides the kind of argument: 42 is an integer, 1.5 a float, 'c'
  // a character and Int64(-1) a 64-bit value, which is why "%u" gives different digits for -1 and
  // Int64(-1).
  const char* fmt;
  std::vector<TVarRec> args;
  const char* expected;
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, MatchesThePlatformOutput) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(Format(c.fmt, c.args), c.expected) << "format: " << c.fmt;
}

// Lends the pointer test a real address; its value is not read.
int dummy;

// In "%*.*d" the stars take 6 as width and 3 as precision, so 7 becomes "007" and then "   007".
// An index also moves the position: after "%1:s" a plain "%s" takes argument 2, giving "b c".
// 0.125 is an exact tie and rounds away from zero to 0,13, while the double nearest 1.005 lies
// just below it and gives 1,00. Literals are cut after \xA0 because the digits that follow would
// join the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTable,
    ::testing::Values(
        FormatCase{"abc", {}, "abc"}, FormatCase{"100%%", {}, "100%"},
        FormatCase{"%d", {42}, "42"}, FormatCase{"%d", {-42}, "-42"},
        FormatCase{"%5d|", {42}, "   42|"}, FormatCase{"%-5d|", {42}, "42   |"},
        FormatCase{"%.3d", {5}, "005"}, FormatCase{"%.3d", {-5}, "-005"},
        FormatCase{"%10.10d", {123}, "0000000123"}, FormatCase{"%2d", {12345}, "12345"},
        FormatCase{"%d", {Int64(1) << 40}, "1099511627776"}, FormatCase{"%d", {INT_MIN}, "-2147483648"},
        FormatCase{"%d", {UINT_MAX}, "4294967295"}, FormatCase{"%u", {-1}, "4294967295"},
        FormatCase{"%u", {Int64(-1)}, "18446744073709551615"}, FormatCase{"%x", {255}, "FF"},
        FormatCase{"%x", {-1}, "FFFFFFFF"}, FormatCase{"%.8X", {0xBEEF}, "0000BEEF"},
        FormatCase{"%.6x", {Int64(-2)}, "FFFFFFFFFFFFFFFE"}, FormatCase{"%.2X", {Byte(10)}, "0A"},
        FormatCase{"%s-%s", {"a", std::string("b")}, "a-b"}, FormatCase{"%s", {'c'}, "c"},
        FormatCase{"%.2s", {"abcdef"}, "ab"}, FormatCase{"%5s|", {"ab"}, "   ab|"},
        FormatCase{"%-5s|", {"ab"}, "ab   |"}, FormatCase{"%-*s|", {6, "ab"}, "ab    |"},
        FormatCase{"%*s|", {4, "ab"}, "  ab|"}, FormatCase{"%*.*d", {6, 3, 7}, "   007"},
        FormatCase{"%1:s %0:s", {"a", "b"}, "b a"}, FormatCase{"%1:s %s", {"a", "b", "c"}, "b c"},
        FormatCase{"%0:s%0:s", {"x"}, "xx"}, FormatCase{"%2:d", {1, 2, 3}, "3"},
        FormatCase{"%c%c", {'o', 75}, "oK"}, FormatCase{"%s", {(const char*)nullptr}, ""},
        FormatCase{"%f", {1.5}, "1,50"}, FormatCase{"%.0f", {2.5}, "3"},
        FormatCase{"%.2f", {0.125}, "0,13"}, FormatCase{"%.2f", {1.005}, "1,00"},
        FormatCase{"%.2f", {-0.001}, "0,00"}, FormatCase{"%8.3f|", {-3.14159}, "  -3,142|"},
        FormatCase{"%e", {1234.5}, "1,23450000000000E+003"}, FormatCase{"%.3e", {-0.000123}, "-1,23E-004"},
        FormatCase{"%g", {1234.5}, "1234,5"}, FormatCase{"%g", {0.1 + 0.2}, "0,3"},
        FormatCase{"%g", {1e20}, "1E020"}, FormatCase{"%n", {1234567.891}, "1\xA0" "234\xA0" "567,89"},
        FormatCase{"%.0n", {-999.5}, "-1\xA0" "000"}, FormatCase{"%m", {1234.5}, "1\xA0" "234,50 \x80"},
        FormatCase{"%s %d", {true ? "oui" : "", 3}, "oui 3"}));

TEST(Format, PointerIsSixteenHexDigits) {
  EXPECT_EQ(Format("%p", {nullptr}), "0000000000000000");
  void* p = reinterpret_cast<void*>(std::uintptr_t{0xABC});
  EXPECT_EQ(Format("%p", {p}), "0000000000000ABC");
  // The address changes from run to run, so only the length can be checked.
  EXPECT_EQ(Format("%p", {static_cast<const void*>(&dummy)}).size(), 16u);
}

TEST(Format, FloatsUseTheGivenSettings) {
  TFormatSettings dot = TFormatSettings::Invariant();
  EXPECT_EQ(Format("%.2f", {3.14159}, dot), "3.14");
  EXPECT_EQ(Format("%n", {1234.5}, dot), "1,234.50");
  EXPECT_EQ(Format("%.2f", {3.14159}), "3,14");
}

TEST(Format, BadFormatsAndMismatchedArgumentsRaiseConvertError) {
  struct Bad {
    const char* fmt;
    std::vector<TVarRec> args;
  };
  // Types are not converted: "%d" refuses 1.5 and "%f" refuses the integer 1. The other rows run
  // out of arguments, stop before the conversion letter, put the minus sign after the width, or
  // give a width or precision beyond what is accepted, directly or through a star.
  const Bad cases[] = {
      {"%d", {"text"}},      {"%d", {1.5}},      {"%f", {1}},          {"%s", {12}},       {"%s", {true}},
      {"%d", {}},            {"%s %s", {"a"}},   {"%3:s", {"a"}},      {"%q", {1}},        {"abc%", {}},
      {"%5", {1}},           {"%*d", {"x", 1}},  {"%p", {1}},          {"%c", {300}},      {"%5-d", {1}},
      {"%99999d", {1}},      {"%.99999f", {1.0}}, {"%*d", {100000, 1}}, {"%n", {"1"}},     {"%x", {2.0}},
  };
  for (const Bad& b : cases) EXPECT_THROW(Format(b.fmt, b.args), EConvertError) << b.fmt;
}

TEST(Format, MessageNamesTheFormatInFrench) {
  try {
    Format("Valeur %d", {"abc"});
    // Reached only when Format returns normally; without it, accepting the text would let the test
    // pass.
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, "Le format 'Valeur %d' est incorrect ou incompatible avec l'argument");
  }
}

// A format string read from data (a damaged translation) asks for more, or
// other, arguments than the code gives: an error, never a read of memory.
TEST(Format, DataSuppliedFormatCannotReachBeyondItsArguments) {
  // The format wants six arguments, the second of them a float, and gets a single string.
  std::string fromData = "Élève %s : %n octets, %s %s %s %s";
  EXPECT_THROW(Format(fromData, {"Dupont"}), EConvertError);
  EXPECT_THROW(Format("%n", {std::string("%s%s%s")}), EConvertError);
  // Percent signs inside an argument are plain text.
  EXPECT_EQ(Format("%s", {std::string("100 %d %n %s")}), "100 %d %n %s");
}

TEST(Format, ArgumentsCanBeBuiltAtRunTime) {
  std::vector<TVarRec> args;
  std::string name = "Martin";
  args.emplace_back(name);
  args.emplace_back(7);
  EXPECT_EQ(Format("%s a %d cours", args), "Martin a 7 cours");
}

TEST(IntToStr, AllWidths) {
  EXPECT_EQ(IntToStr(0), "0");
  // Written as a subtraction because 2147483648 does not fit an int: the plain literal would have
  // a wider type and select another overload.
  EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(IntToStr(Int64(-9223372036854775807LL - 1)), "-9223372036854775808");
  EXPECT_EQ(IntToStr(Cardinal(4000000000u)), "4000000000");
  EXPECT_EQ(IntToStr(UInt64(18446744073709551615ULL)), "18446744073709551615");
  EXPECT_EQ(IntToStr(Word(65535)), "65535");
}

// The second argument is a minimum: 0x12345 with 2 keeps its five digits. For a negative number
// the type sets the length, so -1 gives eight digits as an int and sixteen as an Int64.
TEST(IntToHex, PadsAndShowsTwosComplementOnTheArgumentsWidth) {
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
  EXPECT_EQ(IntToHex(Int64(-1), 2), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(IntToHex(0x12345, 2), "12345");
}

TEST(StrToInt, ReadsDecimalAndHexadecimal) {
  struct Case {
    const char* text;
    Integer value;
  };
  // Hexadecimal may fill all 32 bits, so "$FFFFFFFF" is read as two's complement -1, whereas
  // decimal stops at INT_MAX.
  const Case cases[] = {{"0", 0},           {"42", 42},       {"-42", -42},          {"+7", 7},
                        {"  12", 12},       {"$FF", 255},     {"0x10", 16},          {"-$10", -16},
                        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"$FFFFFFFF", -1}, {"007", 7}};
  for (const Case& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RejectsMalformedAndOutOfRange) {
  // A blank is accepted in front of a number but not after it. "$100000000" needs 33 bits, and the
  // last entry is too large even for 64.
  const char* bad[] = {"", " ", "abc", "12a", "1 2", "12 ", "2147483648", "-2147483649", "$100000000",
                       "--1", "+-1", "1.5", "$", "0x", "99999999999999999999"};
  for (const char* b : bad) {
    // A marker value: a failed TryStrToInt must leave the caller's variable as it was.
    Integer v = 123;
    EXPECT_FALSE(TryStrToInt(b, v)) << b;
    EXPECT_EQ(v, 123);
    EXPECT_THROW(StrToInt(b), EConvertError) << b;
  }
  EXPECT_EQ(StrToIntDef("x", -5), -5);
  try {
    StrToInt("12a");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, "'12a' n'est pas une valeur entière correcte");
  }
}

TEST(StrToInt64, FullRange) {
  EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(StrToInt64("2147483648"), 2147483648LL);
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
  EXPECT_THROW(StrToInt64("-9223372036854775809"), EConvertError);
  EXPECT_EQ(StrToInt64Def("?", 9), 9);
}

}  // namespace
