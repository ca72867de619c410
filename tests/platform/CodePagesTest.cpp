#include "platform/CodePages.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/Exceptions.h"

namespace {

std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The reference conversion: glibc's iconv, without any substitution.
std::string Iconv(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << from << " -> " << to;
  std::string out(in.size() * 4 + 16, '\0');
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size(), dstLeft = out.size();
  char* dst = out.data();
  std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1)) return "<iconv error>";
  out.resize(out.size() - dstLeft);
  return out;
}

std::string Utf16Bytes(const WideString& w) { return std::string(reinterpret_cast<const char*>(w.data()), w.size() * 2); }

}  // namespace

TEST(CodePages, AnsiAgreesWithIconvOnEveryDefinedByte) {
  for (int b = 1; b < 256; ++b) {
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;  // undefined in 1252
    std::string ansi(1, static_cast<char>(b));
    EXPECT_EQ(AnsiToUtf8(ansi), Iconv("UTF-8", "CP1252", ansi)) << b;
    EXPECT_EQ(Utf16Bytes(AnsiToUtf16(ansi)), Iconv("UTF-16LE", "CP1252", ansi)) << b;
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(ansi)), ansi) << b;
    EXPECT_EQ(CodePageToUtf8(0, ansi), CodePageToUtf8(1252, ansi)) << b;
  }
}

TEST(CodePages, UndefinedAnsiBytesRoundTripAsControls) {
  std::string ansi = "\x81\x8D\x8F\x90\x9D";
  EXPECT_EQ(AnsiToUtf16(ansi), (WideString{0x81, 0x8D, 0x8F, 0x90, 0x9D}));
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(ansi)), ansi);
}

TEST(CodePages, SpecialCharactersAcrossAnsiUtf8Utf16AndUsAscii) {
  struct Case {
    const char* ansi;     // Windows-1252 (this file's literals are compiled to 1252)
    const char8_t* utf8;
    const char16_t* utf16;
    const char* ascii;    // the US-ASCII best fit
  } cases[] = {
      {"é", u8"é", u"é", "e"},       {"€", u8"€", u"€", "?"},       {"œ", u8"œ", u"œ", "o"},
      {"Œ", u8"Œ", u"Œ", "O"},       {"Ÿ", u8"Ÿ", u"Ÿ", "Y"},       {"«", u8"«", u"«", "<"},
      {"»", u8"»", u"»", ">"},       {"…", u8"…", u"…", "."},       {"’", u8"’", u"’", "'"},
      {"–", u8"–", u"–", "-"},       {"ç", u8"ç", u"ç", "c"},       {"À", u8"À", u"À", "A"},
      {"ß", u8"ß", u"ß", "s"},       {"×", u8"×", u"×", "x"},       {"\xA0", u8"\u00A0", u"\u00A0", " "},
      {"Noël à Hyères", u8"Noël à Hyères", u"Noël à Hyères", "Noel a Hyeres"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ascii);
    EXPECT_EQ(CodePageToUtf8(1252, c.ansi), U8(c.utf8));
    EXPECT_EQ(CodePageToUtf8(1252, c.ansi), Iconv("UTF-8", "CP1252", c.ansi));
    EXPECT_EQ(CodePageToUtf16(1252, c.ansi), c.utf16);
    EXPECT_EQ(Utf8ToCodePage(1252, U8(c.utf8)), c.ansi);
    EXPECT_EQ(Utf16ToCodePage(1252, c.utf16), c.ansi);
    EXPECT_EQ(Utf8ToUtf16(U8(c.utf8)), c.utf16);
    EXPECT_EQ(Utf16ToUtf8(c.utf16), U8(c.utf8));
    EXPECT_EQ(Utf16ToCodePage(20127, c.utf16), c.ascii);
    EXPECT_EQ(Utf8ToCodePage(CP_US_ASCII, U8(c.utf8)), c.ascii);
    // Through iconv for a code page we do not convert ourselves; what it
    // lacks (…, ’, –) becomes "?".
    std::string latin9 = Iconv("ISO-8859-15", "UTF-8", U8(c.utf8));
    EXPECT_EQ(Utf16ToCodePage(28605, c.utf16), latin9 == "<iconv error>" ? "?" : latin9);
  }
}

TEST(CodePages, UsAsciiKeepsOneBytePerCodeUnit) {
  EXPECT_EQ(UsAsciiToUtf16("a\xE9z"), u"a?z");
  EXPECT_EQ(Utf16ToUsAscii(u"\u0416é€"), "?e?");
  EXPECT_EQ(Utf16ToUsAscii(u"\U0001F600"), "??");  // two code units, two bytes
  EXPECT_EQ(UsAsciiBestFit(u'\uFF21'), 'A');            // fullwidth forms
  EXPECT_EQ(UsAsciiBestFit(u'²'), '2');
  EXPECT_EQ(UsAsciiBestFit(u'\u0142'), 'l');
  EXPECT_EQ(UsAsciiBestFit(u'\u0085'), '?');        // C1 controls have no best fit
  for (char16_t u = 0; u < 0x80; ++u) EXPECT_EQ(UsAsciiBestFit(u), static_cast<char>(u));
}

TEST(CodePages, OtherCodePagesGoThroughIconvWithQuestionMarks) {
  EXPECT_EQ(Utf16ToCodePage(437, u"é"), "\x82");
  EXPECT_EQ(CodePageToUtf16(850, "\x82\x85"), u"éà");
  EXPECT_EQ(CodePageToUtf16(CP_OEMCP, "\x82"), u"é");
  EXPECT_EQ(Utf8ToCodePage(1250, U8(u8"\u0141ód\u017A")), Iconv("CP1250", "UTF-8", U8(u8"\u0141ód\u017A")));
  EXPECT_EQ(CodePageToUtf8(1250, Utf8ToCodePage(1250, U8(u8"\u0141ód\u017A"))), U8(u8"\u0141ód\u017A"));
  EXPECT_EQ(Utf16ToCodePage(1250, u"a€\u0416Œb"), "a\x80??b");  // 1250 has € but neither \u0416 nor Œ
  EXPECT_EQ(Utf16ToCodePage(1251, u"\U0001F600\u0416"), "?\xC6");  // a surrogate pair is one character
  EXPECT_EQ(Utf16ToCodePage(500, u"a\u20AC"), "\x81\x6F");     // EBCDIC: its own question mark
  EXPECT_EQ(CodePageToUtf8(932, Utf8ToCodePage(932, U8(u8"\u65E5\u672C\u8A9E"))), U8(u8"\u65E5\u672C\u8A9E"));
  EXPECT_EQ(CodePageToUtf16(932, "a\x82"), u"a?");  // a lead byte without its trail byte
  // A stateful encoding closes its shift state.
  std::string utf7 = Utf16ToCodePage(CP_UTF7, u"é€a");
  EXPECT_EQ(CodePageToUtf16(CP_UTF7, utf7), u"é€a");
  EXPECT_EQ(CodePageToUtf16(1250, ""), u"");
}

TEST(CodePages, UnknownCodePageRaisesConvertError) {
  for (Integer cp : {12345, 1200, 7}) {
    EXPECT_FALSE(CodePageAvailable(cp));
    try {
      CodePageToUtf16(cp, "abc");
      ADD_FAILURE() << cp;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message, "La page de code " + std::to_string(cp) + " n'est pas installée");
    }
    EXPECT_THROW(Utf16ToCodePage(cp, u"abc"), EConvertError);
  }
  for (Integer cp : {0, 1252, 20127, 65001, 65000, 437, 850, 932, 1250, 1251, 28591, 10000})
    EXPECT_TRUE(CodePageAvailable(cp)) << cp;
}

TEST(CodePages, EveryNamedCodePageOpensInIconv) {
  for (Integer cp = 1; cp < 66000; ++cp)
    if (const char* name = CodePageIconvName(cp)) { EXPECT_TRUE(CodePageAvailable(cp)) << cp << " " << name; }
}

TEST(CodePages, MalformedUtf8KeepsTheRestWithQuestionMarks) {
  struct Case {
    std::string in;
    const char16_t* out;
  } cases[] = {
      {"ab\xC3" "cd", u"ab?cd"},            // lead byte without its continuation
      {"\xE2\x82", u"?"},                   // truncated at the end: one sequence, one mark
      {"\xE2\x82x\xE2\x82\xAC", u"?x€"},
      {"\xC0\xAF", u"??"},                  // overlong form
      {"\xED\xA0\x80z", u"???z"},           // encoded surrogate
      {"\xF4\x90\x80\x80", u"????"},        // above U+10FFFF
      {"\xFF", u"?"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},  // well-formed four bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToUtf16(c.in), c.out) << c.in;
    EXPECT_EQ(IsWellFormedUtf8(c.in), Utf16ToUtf8(c.out) == c.in) << c.in;
  }
  EXPECT_EQ(Utf8ToAnsi("Caf\xC3\xA9 \xC3 ok"), "Café ? ok");
  EXPECT_EQ(CodePageToUtf8(65001, "a\xC3"), "a?");
}

TEST(CodePages, LoneSurrogatesBecomeQuestionMarks) {
  EXPECT_EQ(Utf16ToUtf8(WideString{u'a', 0xD800, u'b', 0xDC00}), "a?b?");
  EXPECT_EQ(Utf16ToAnsi(WideString{0xD83D, 0xDE00, u'é'}), "?é");
}

// A file name (the file system's bytes) becomes text once and back: a
// name made on another system, not UTF-8, keeps its bytes; a letter the
// ANSI code page lacks becomes "?".
TEST(CodePages, FileNamesBecomeTextAtTheFileSystemsEdge) {
  struct Cas {
    std::string nom, texte;
  } cas[] = {
      {"/b/Lyc\xC3\xA9" "e \xC3\x89t\xC3\xA9.SMP", "/b/Lyc\xE9" "e \xC9t\xE9.SMP"},
      {"/b/Lycee.SMP", "/b/Lycee.SMP"},
      {"/b/Lyc\xE9" "e.SMP", "/b/Lyc\xE9" "e.SMP"},
      {"/b/\xCE\xB1.SMP", "/b/?.SMP"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(FileNameToAnsi(c.nom), c.texte) << c.nom;
    if (c.texte.find('?') == std::string::npos && IsWellFormedUtf8(c.nom)) {
      EXPECT_EQ(AnsiToFileName(c.texte), c.nom);
    }
  }
}

// A file users wrote: UTF-8 told by its byte-order mark or by well-formed
// UTF-8 beyond ASCII, else Windows-1252; what 1252 lacks is noted.
TEST(CodePages, UserTextsReadInTheirOwnEncoding) {
  struct Cas {
    const char* nom;
    std::string octets, texte;
    std::vector<std::size_t> manquants;
  } cas[] = {
      {"UTF-8", "M\xC3\xBCller\tN\xC3\xBA\xC3\xB1" "ez\r\nLef\xC3\xA8vre", "M\xFCller\tN\xFA\xF1" "ez\r\nLef\xE8vre", {}},
      {"Windows-1252", "M\xFCller\tN\xFA\xF1" "ez", "M\xFCller\tN\xFA\xF1" "ez", {}},
      {"ASCII", "Martin;Paul", "Martin;Paul", {}},
      {"byte-order mark, ASCII", "\xEF\xBB\xBFMartin", "Martin", {}},
      {"UTF-8 beyond 1252", "Lech;Wa\xC5\x82\xC4\x99sa;\xE2\x82\xAC", "Lech;Wa??sa;\x80", {7, 8}},
      {"an emoji", "a\xF0\x9F\x98\x80" "b", "a?b", {1}},
      {"byte-order mark, ill-formed", "\xEF\xBB\xBF" "caf\xE9", "caf?", {3}},
      {"ill-formed without a mark", "caf\xE9 cr\xC3\xA8me", "caf\xE9 cr\xC3\xA8me", {}},
  };
  for (const Cas& c : cas) {
    std::vector<std::size_t> manquants;
    EXPECT_EQ(UserTextToAnsi(c.octets, &manquants), c.texte) << c.nom;
    EXPECT_EQ(manquants, c.manquants) << c.nom;
    EXPECT_EQ(UserTextToAnsi(c.octets), c.texte) << c.nom;
  }
}

// A name kept in a settings value: as text when the text gives it back,
// else its own bytes; read back alike, and from older values that kept the
// bytes. A field that showed a name gives it back while its text is the
// one shown.
TEST(CodePages, FileNamesInSettingsAndFields) {
  struct Cas {
    const char* nom;
    std::string fichier, valeur;
  } cas[] = {
      {"ASCII", "/b/Lycee.SMP", "/b/Lycee.SMP"},
      {"accents", "/b/Lyc\xC3\xA9" "e \xC3\xA9t\xC3\xA9", "/b/Lyc\xE9" "e \xE9t\xE9"},
      {"beyond 1252", "/b/\xC5\x81\xC3\xB3" "d\xC5\xBA", "/b/\xC5\x81\xC3\xB3" "d\xC5\xBA"},
      {"not UTF-8", "/b/Lyc\xE9" "e", "/b/Lyc\xE9" "e"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(FileNameToSetting(c.fichier), c.valeur) << c.nom;
    if (IsWellFormedUtf8(c.fichier)) {
      EXPECT_EQ(SettingToFileName(FileNameToSetting(c.fichier)), c.fichier) << c.nom;
      EXPECT_EQ(SettingToFileName(c.fichier), c.fichier) << c.nom;  // an older value, the name's bytes
    }
    EXPECT_EQ(TypedFileName(FileNameToAnsi(c.fichier), c.fichier), c.fichier) << c.nom;
  }
  EXPECT_EQ(TypedFileName("/b/publi\xE9", "/b/Lyc\xC3\xA9" "e"), "/b/publi\xC3\xA9");
  EXPECT_EQ(TypedFileName("/b/?\xF3" "d?", "/b/\xC5\x81\xC3\xB3" "d\xC5\xBA"), "/b/\xC5\x81\xC3\xB3" "d\xC5\xBA");
}
