#include "framework/ChaineUnicode.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

namespace {

// Counts the conversions the object asks for.
class TChaineComptee : public TChaineUnicode {
 public:
  int versUtf8 = 0, versAnsi = 0;
  std::string AnsiVersUtf8(const std::string& t, Integer p) override {
    ++versUtf8;
    return TChaineUnicode::AnsiVersUtf8(t, p);
  }
  std::string Utf8VersAnsi(const std::string& t, Integer p) override {
    ++versAnsi;
    return TChaineUnicode::Utf8VersAnsi(t, p);
  }
};

const std::string kEAiguUtf8 = "\xC3\xA9";

}  // namespace

TEST(ChaineUnicode, NewObjectAnswersEmptyFormsWithoutConverting) {
  TChaineComptee c;
  EXPECT_EQ(c.Etat(), TChaineUnicode::kLesDeux);
  EXPECT_EQ(c.PageDeCode(), 0);
  EXPECT_EQ(c.GetTexteUnicode(), "");
  EXPECT_EQ(c.GetTexteAnsi(0), "");
  EXPECT_EQ(c.versUtf8 + c.versAnsi, 0);
}

TEST(ChaineUnicode, AnsiFormConvertsToUtf8OnceWhenAskedFor) {
  TChaineComptee c;
  c.SetTexteAnsi(1252, "é");
  EXPECT_EQ(c.Etat(), TChaineUnicode::kAnsiSeul);
  EXPECT_EQ(c.GetTexteUnicode(), kEAiguUtf8);
  EXPECT_EQ(c.Etat(), TChaineUnicode::kLesDeux);
  EXPECT_EQ(c.GetTexteAnsi(1252), "é");
  EXPECT_EQ(c.GetTexteUnicode(), kEAiguUtf8);
  EXPECT_EQ(c.versUtf8, 1);
  EXPECT_EQ(c.versAnsi, 0);
  // The same text again changes nothing.
  c.SetTexteAnsi(1252, "é");
  EXPECT_EQ(c.Etat(), TChaineUnicode::kLesDeux);
}

TEST(ChaineUnicode, CodePageChangeRecomputesTheAnsiFormFromUtf8) {
  TChaineUnicode c;
  c.SetTexteUnicode(kEAiguUtf8);
  EXPECT_EQ(c.Etat(), TChaineUnicode::kUnicodeSeul);
  EXPECT_EQ(c.GetTexteAnsi(20127), "e");
  EXPECT_EQ(c.GetTexteAnsi(1252), "é");
  EXPECT_EQ(c.PageDeCode(), 1252);
  EXPECT_EQ(c.GetTexteAnsi(65001), kEAiguUtf8);  // UTF-8 as it stands
  EXPECT_EQ(c.GetTexteAnsi(850), "\x82");
}

TEST(ChaineUnicode, SetPageDeCodeKeepsAnAnsiOnlyText) {
  TChaineUnicode c;
  c.SetTexteAnsi(850, "\x82t\x82");
  c.SetPageDeCode(1252);
  EXPECT_EQ(c.Etat(), TChaineUnicode::kUnicodeSeul);
  EXPECT_EQ(c.GetTexteAnsi(1252), "été");
}

TEST(ChaineUnicode, UnknownCodePageRaisesAndKeepsTheTexts) {
  TChaineUnicode c;
  c.SetTexteUnicode(kEAiguUtf8);
  try {
    c.GetTexteAnsi(4242);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, "La page de code 4242 n'est pas installée");
  }
  EXPECT_EQ(c.PageDeCode(), 4242);  // the change made before the failure stays
  EXPECT_EQ(c.GetTexteUnicode(), kEAiguUtf8);
  EXPECT_EQ(c.GetTexteAnsi(1252), "é");
}

TEST(ChaineUnicode, MalformedUtf8KeepsTheRestOfTheText) {
  TChaineUnicode c;
  c.SetTexteUnicode("Caf" + kEAiguUtf8 + " \xC3 cr\xC3\xA8me");
  EXPECT_EQ(c.GetTexteAnsi(1252), "Café ? crème");
  EXPECT_EQ(TChaineUnicode::AnsiVersUnicodeSimple("a\xE9z", 65001), u"a?z");
}

TEST(ChaineUnicode, LineEndsOfTheCurrentForms) {
  TChaineUnicode c;
  c.SetTexteAnsi(1252, "a\r\nb\nc\rd");
  c.ConvertirFinsDeLigne(FL_BR);
  EXPECT_EQ(c.GetTexteUnicode(), "a<BR/>b<BR/>c<BR/>d");
  c.ConvertirFinsDeLigne(FL_LF);  // both forms are current now
  EXPECT_EQ(c.GetTexteAnsi(1252), "a<BR/>b<BR/>c<BR/>d");
  c.SetTexteUnicode("x\r\ny");
  c.ConvertirFinsDeLigne(FL_AntiSlashN);
  EXPECT_EQ(c.GetTexteAnsi(1252), "x\\ny");
}

TEST(ChaineUnicode, ConvertirFinsDeLigneByKind) {
  const std::string mixte = "a\r\nb\nc\rd\n\re";
  struct Case {
    TypeFinDeLigne genre;
    const char* attendu;
  } cases[] = {
      {FL_CRLF, "a\r\nb\r\nc\r\nd\r\n\r\ne"}, {FL_LF, "a\nb\nc\nd\n\ne"},
      {FL_CR, "a\rb\rc\rd\r\re"},              {FL_BR, "a<BR/>b<BR/>c<BR/>d<BR/><BR/>e"},
      {FL_AntiSlashN, "a\\nb\\nc\\nd\\n\\ne"},
  };
  for (const Case& k : cases) EXPECT_EQ(ConvertirFinsDeLigne(mixte, k.genre), k.attendu) << int(k.genre);
  EXPECT_EQ(TexteFinDeLigne(FL_CRLF), "\r\n");
  EXPECT_EQ(TexteFinDeLigne(FL_AntiSlashN), "\\n");
}

TEST(ChaineUnicode, CouperLignesWithoutBlanksCutsAtTheWidth) {
  std::string r = CouperLignesFinDeLigne(std::string(2000, 'x'), 998, FL_CRLF);
  EXPECT_EQ(r, std::string(998, 'x') + "\r\n" + std::string(998, 'x') + "\r\n" + std::string(4, 'x'));
}

TEST(ChaineUnicode, CouperLignesCases) {
  struct Case {
    const char* texte;
    Integer largeur;
    const char* attendu;
  } cases[] = {
      {"abc", 3, "abc"},
      {"un deux trois", 8, "un deux |trois"},  // the blank stays at the end of its line
      {"un deux trois", 6, "un |deux |trois"},
      {"un|deux trois quatre", 30, "un|deux trois quatre"},
      {"un|deux trois quatre", 8, "un|deux |trois |quatre"},  // existing separator first
      {"abcdefgh|ij", 3, "abc|def|gh|ij"},
      {"abc|", 2, "ab|c|"},
      {"abcd", 0, "a|b|c|d"},  // a width below 1 counts as 1
  };
  for (const Case& c : cases) EXPECT_EQ(CouperLignes(c.texte, "|", c.largeur), c.attendu) << c.texte;
}

TEST(ChaineUnicode, UsAsciiBothWays) {
  EXPECT_EQ(UnicodeVersUsAscii(u"Élève"), "Eleve");
  EXPECT_EQ(UsAsciiVersUnicode("a\xE9"), u"a?");
}
