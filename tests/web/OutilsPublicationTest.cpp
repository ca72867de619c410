// Stems, week and month codes, and the escapes of the published site.
#include "web/OutilsPublication.h"

#include <gtest/gtest.h>

#include "support/TextesDesCles.h"

namespace outils_publication_test {

TEST(StemsPublication, StemOfATeacherOverTwoWeeks) {
  TypeDomaineHebdomadaire semaines;
  semaines.Inclure(1).Inclure(2);
  // Week n is bit n-1 of the code, so weeks 1 and 2 give 1 + 2 = 3.
  EXPECT_EQ(CodeSemaines(semaines), 3u);
  // A stem is 25 characters: the kind's letter, the identifier on ten decimal digits, S or M, then
  // the code on thirteen hexadecimal digits.
  EXPECT_EQ(RadicalFichier(0, 12, 'S', CodeSemaines(semaines)), "E0000000012S0000000000003");
  // The largest 32-bit identifier fills the ten digits exactly, so the width still holds.
  EXPECT_EQ(RadicalFichier(5, 4294967295u, 'M', 0x1FFF), "S4294967295M0000000001FFF");
  // Thirteen hexadecimal digits hold 52 bits, one for each week from 1 to 52.
  EXPECT_EQ(CodeEnHexa(CodeSemaines(TypeDomaineHebdomadaire::Intervalle(1, 52))), "FFFFFFFFFFFFF");
}

TEST(StemsPublication, WeekAndMonthCodesReadBack) {
  // The ranges touch both ends of the code, bit 0 and bit 51, where a shift off by one would show.
  for (auto [a, b] : {std::pair{1, 1}, {1, 52}, {17, 30}, {52, 52}}) {
    const TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire::Intervalle(a, b);
    EXPECT_EQ(SemainesDuCode(CodeEnHexa(CodeSemaines(s))), s) << a << "-" << b;
  }
  TypeEnsembleMois mois;
  // Months use the same layout: month 1 is bit 0 and month 13 is bit 12, hence 1001.
  mois.Inclure(1).Inclure(13);
  EXPECT_EQ(CodeEnHexa(CodeMois(mois)), "0000000001001");
  EXPECT_EQ(MoisDuCode("0000000001001"), mois);
  EXPECT_TRUE(SemainesDuCode("zz").EstVide());
}

TEST(StemsPublication, OnlyOurStemsAreValid) {
  const struct {
    const char* nom;
    bool valide;
  } cas[] = {
      {"E0000000012S0000000000003", true},  {"T0000000001M00000000000FF", true},
      {"X0000000012S0000000000003", false}, {"E0000000012S000000000000a", false},
      {"E000000001aS0000000000003", false}, {"E0000000012X0000000000003", false},
      {"E0000000012S00000000000030", false}, {"../../x", false},
      {"E0000000012S/../../../etc", false}, {"", false},
  };
  for (const auto& c : cas) EXPECT_EQ(RadicalValide(c.nom), c.valide) << c.nom;
}

TEST(StemsPublication, StemsParsedFromTheirEnd) {
  TRadicalLu lu;
  // The identifier comes back as a number, while the code stays as its thirteen digits of text.
  ASSERT_TRUE(LireRadical("E0000000012S0000000000003", lu));
  EXPECT_EQ(lu.Type, 'S');
  EXPECT_EQ(lu.Identifiant, 12u);
  EXPECT_EQ(lu.Code, "0000000000003");
  // "@49@" stands for "1" in the identifier part.
  ASSERT_TRUE(LireRadical("E00000@49@2S0000000000003", lu));
  // Decoded, the identifier part is 0000012, seven digits long: the type and code are found from
  // the end, so its length may vary.
  EXPECT_EQ(lu.Identifiant, 12u);
  // A stray file is left aside, not an error.
  EXPECT_FALSE(LireRadical("Eabcdefghij0S0000000000003", lu));
  EXPECT_FALSE(LireRadical("notes", lu));
  EXPECT_FALSE(LireRadical("E0000000012Q0000000000003", lu));
}

TEST(StemsPublication, FileNamesDecoded) {
  // The number between the two signs is a character code, 65 being "A"; text that is not a number,
  // or 999, which no byte holds, stays as written.
  EXPECT_EQ(DecoderNomFichier("a@65@b"), "aAb");
  EXPECT_EQ(DecoderNomFichier("@49@@50@"), "12");
  EXPECT_EQ(DecoderNomFichier("a@b@"), "a@b@");
  EXPECT_EQ(DecoderNomFichier("@999@"), "@999@");
}

TEST(TextesPublication, JavaScriptStringsEscaped) {
  // The literal is cut before "b" because a hexadecimal escape takes as many digits as follow it,
  // and "b" is one.
  const struct {
    std::string texte, js;
  } cas[] = {
      {"abc", "abc"},
      {"a\\b", "a\\\\b"},
      {"\"x\" 'y'", "\\\"x\\\" \\'y\\'"},
      {"l1\r\nl2", "l1\\r\\nl2"},
      {"</script><b>", "<\\/script><b>"},
      {std::string("a\xE2\x80\xA8" "b\xE2\x80\xA9"), "a\\u2028b\\u2029"},
      {std::string("t\x01"), "t\\x01"},
  };
  for (const auto& c : cas) EXPECT_EQ(ChaineJs(c.texte), c.js) << c.texte;
}

TEST(TextesPublication, LabelsAsHtml) {
  // The text is single-byte, \xE9 being the accented e, and a CR LF pair makes one <BR/> just as a
  // lone LF does.
  EXPECT_EQ(LibelleEnHtml("Caf\xE9 <b> & \"x\"\r\nfin\nfin2"),
            "Caf&eacute; &lt;b&gt; &amp; &quot;x&quot;<BR/>fin<BR/>fin2");
}

TEST(GenresPublication, KindsAndFolders) {
  EXPECT_EQ(DossierDeGenre(0), "enseignants");
  EXPECT_EQ(DossierDeGenre(1), "");
  EXPECT_EQ(DossierDeGenre(3), "diplomes");
  EXPECT_EQ(DossierDeGenre(5), "salles");
  EXPECT_EQ(LettreDeGenre(4), 'O');
  EXPECT_EQ(GenresPublies()[1].Genre, 2);
}

}  // namespace outils_publication_test
