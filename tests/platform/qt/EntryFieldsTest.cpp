#include "platform/qt/EntryFields.h"

#include <gtest/gtest.h>

namespace {

// Types the characters one by one from an empty field; answers the text.
std::string TypeAll(const TPictureMask& m, const std::string& keys, bool pushOff = true) {
  std::string t;
  Integer caret = 0;
  for (char c : keys) m.Type(t, caret, c, pushOff);
  return t;
}

}  // namespace

TEST(EntryFields, MasksTable) {
  struct Case {
    const char* mask;
    const char* keys;
    const char* text;
  } cases[] = {
      {"999", "12a3", "123"},         // a letter is refused
      {"999", "1234", "123"},         // full: the last one is pushed off
      {"99", "7", "7"},
      {"##.##", "12,5", "12.5"},      // the decimal point typed as a comma
      {"##.##", "3.25", "3.25"},
      {"###.##", "-1.5", "-1.5"},     // a sign where "#" stands
      {"9999", "20x07", "2007"},
      {"99/99", "1203", "12/03"},     // literals come by themselves
      {"#0", "+5", "+5"},
      {"##.##", "123", "12"},         // two integer digits at most
      {"##.##", "1.2.3", "1.32"},     // a second point puts the caret back at the decimals
      {"0", "a", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TypeAll(TPictureMask(c.mask), c.keys), c.text) << c.mask << " " << c.keys;
  EXPECT_EQ(TypeAll(TPictureMask("99"), "123", false), "12");
  EXPECT_TRUE(TPictureMask("99/99").Matches("12/03"));
  EXPECT_FALSE(TPictureMask("99/99").Matches("12-03"));
  EXPECT_TRUE(TPictureMask("999").Matches("1 "));
}

TEST(EntryFields, TheFieldTypesThroughItsMask) {
  TEntryField f;
  f.SetPictureMask("##.##");
  std::string refused;
  f.OnEntryError = [&](TObject*, char c) { refused += c; };
  for (char c : std::string("1x2,756")) f.Perform(WM_CHAR, static_cast<unsigned char>(c));
  EXPECT_EQ(f.Text(), "12.75");
  EXPECT_EQ(refused, "x6");  // "6" does not fit: two decimals at most
  EXPECT_TRUE(f.Modified);
  TEntryField n;
  n.DataType = edtInteger;
  n.SetOptions({eoTrimBlanks, eoBorder});
  n.SetText("  42 ");
  EXPECT_EQ(n.Text(), "42");
  n.Perform(WM_CHAR, 'a');
  EXPECT_EQ(n.Text(), "42");
}
