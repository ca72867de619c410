// The RTF subset: what the reader takes from hand-written and foreign RTF,
// what it refuses, the writer's round trip, and unrtf (when installed)
// reading the same text from what we write.
#include "platform/Rtf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "support/TestSupport.h"

namespace {

// RTF gives sizes in half-points, so \fs20 reads as 10 and \fs28 as 14. A closing brace restores
// the attributes in force before its group, which is what ends the bold and italic runs.
TEST(RtfTest, ReadsRunsWithTheirAttributes) {
  const TDocumentRtf d = LireRtf(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
      "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
      "{\\*\\generator Riched20;}\\pard\\f0\\fs20 Un {\\b gras} et {\\i\\f1\\fs28\\cf2 italique}"
      "\\par {\\ul soulign\\'e9}\\ulnone\\tab fin\\par}");
  ASSERT_EQ(d.Paragraphes.size(), 3u);
  const auto& p0 = d.Paragraphes[0].Segments;
  // The runs are "Un ", "gras", " et " and "italique": a new segment starts where the attributes
  // change.
  ASSERT_EQ(p0.size(), 4u);
  EXPECT_EQ(p0[0].Texte, "Un ");
  EXPECT_EQ(p0[0].Attributs.Taille, 10);
  EXPECT_EQ(p0[1].Texte, "gras");
  EXPECT_TRUE(p0[1].Attributs.Gras);
  EXPECT_EQ(p0[3].Texte, "italique");
  EXPECT_TRUE(p0[3].Attributs.Italique);
  EXPECT_EQ(p0[3].Attributs.Police, "Times New Roman");
  EXPECT_EQ(p0[3].Attributs.Taille, 14);
  // \cf2 counts from the empty entry 0 of the colour table, so it picks the blue one. Blue sits in
  // the high byte: 128 << 16 is 0x800000.
  EXPECT_EQ(p0[3].Attributs.Couleur, 0x800000u);
  EXPECT_EQ(d.Paragraphes[1].Texte(), "souligné\tfin");  // the blank after the par word delimits it
  EXPECT_TRUE(d.Paragraphes[1].Segments[0].Attributs.Souligne);
  // Two \par words separate three paragraphs, so the one after the last \par exists but is empty.
  EXPECT_EQ(d.Paragraphes[2].Texte(), "");
}

TEST(RtfTest, ReadsLinksUnicodeAndSymbols) {
  const TDocumentRtf d = LireRtf(
      "{\\rtf1 Voir {\\field{\\*\\fldinst{HYPERLINK \"https://exemple.org/aide\"}}{\\fldrslt{l'aide}}} "
      "\\u233?t\\u233? \\{x\\} \\\\ \\emdash\\~\\uc0\\u8364 !}");
  ASSERT_EQ(d.Paragraphes.size(), 1u);
  const auto& s = d.Paragraphes[0].Segments;
  EXPECT_EQ(d.TexteBrut(), "Voir l'aide été {x} \\ \x97\xA0\x80!");
  ASSERT_GE(s.size(), 3u);
  EXPECT_EQ(s[1].Texte, "l'aide");
  EXPECT_EQ(s[1].Attributs.Lien, "https://exemple.org/aide");
  EXPECT_EQ(s[2].Attributs.Lien, "");
}

TEST(RtfTest, RefusesWhatIsNotRtfOrIsUnbalanced) {
  EXPECT_THROW(LireRtf("Bonjour"), ERtf);
  EXPECT_THROW(LireRtf("{\\rtf1 ouvert {\\b jamais fermé}"), ERtf);
  std::string profond = "{\\rtf1 ";
  // The braces balance once the last one is added below, so only the depth can cause the refusal.
  for (Integer i = 0; i < ProfondeurMaxRtf + 5; ++i) profond += "{";
  for (Integer i = 0; i < ProfondeurMaxRtf + 5; ++i) profond += "}";
  EXPECT_THROW(LireRtf(profond + "}"), ERtf);
  // Unknown words and destinations are skipped.
  EXPECT_EQ(LireRtf("{\\rtf1\\inconnu12 a{\\*\\secret b}{\\pict 0a0b}c}").TexteBrut(), "ac");
}

// The second paragraph holds braces and a backslash, which the writer has to escape for them to
// come back as text.
TDocumentRtf Exemple() {
  TDocumentRtf d;
  TAttributsRtf a;
  d.Ajouter("Aide de l'écran ", a);
  a.Gras = true;
  a.Taille = 12;
  d.Ajouter("Impression", a);
  d.NouveauParagraphe();
  TAttributsRtf b;
  b.Police = "Courier New";
  b.Italique = true;
  b.Souligne = true;
  b.Couleur = 0x0000FF;
  d.Ajouter("Accolades {} et \\ barre", b);
  d.NouveauParagraphe();
  TAttributsRtf lien;
  lien.Lien = "https://exemple.org/?a=1";
  d.Ajouter("site", lien);
  return d;
}

TEST(RtfTest, WhatWeWriteReadsBackTheSame) {
  const TDocumentRtf d = Exemple();
  const TDocumentRtf relu = LireRtf(EcrireRtf(d));
  ASSERT_EQ(relu.Paragraphes.size(), d.Paragraphes.size());
  for (size_t i = 0; i < d.Paragraphes.size(); ++i) {
    // ASSERT, not EXPECT: with fewer segments reread, the inner loop would index past their end.
    ASSERT_EQ(relu.Paragraphes[i].Segments.size(), d.Paragraphes[i].Segments.size()) << i;
    for (size_t j = 0; j < d.Paragraphes[i].Segments.size(); ++j) {
      EXPECT_EQ(relu.Paragraphes[i].Segments[j].Texte, d.Paragraphes[i].Segments[j].Texte);
      EXPECT_EQ(relu.Paragraphes[i].Segments[j].Attributs, d.Paragraphes[i].Segments[j].Attributs);
    }
  }
}

// Returns what the shell command writes to its standard output, byte for byte. The exit status is
// dropped and a failed popen gives an empty string, so callers notice a failure only by the text
// they miss.
std::string Lancer(const std::string& commande) {
  std::string sortie;
  FILE* f = popen(commande.c_str(), "r");
  if (!f) return sortie;
  char tampon[512];
  size_t n;
  while ((n = fread(tampon, 1, sizeof tampon, f)) > 0) sortie.append(tampon, n);
  pclose(f);
  return sortie;
}

// unrtf, an independent reader, finds the same text in what we write (its
// text output is in the document's code page; links show their address).
TEST(RtfTest, UnrtfReadsTheSameText) {
  if (std::system("unrtf --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "unrtf absent";
  TDocumentRtf d = Exemple();
  d.Paragraphes.pop_back();  // the link: unrtf's text output shows its address
  testsupport::TempDir dir;
  {
    // The inner block closes the file, so its content is flushed before unrtf opens it.
    std::ofstream f(dir.File("aide.rtf"), std::ios::binary);
    f << EcrireRtf(d);
  }
  std::string texte = Lancer("unrtf --text '" + dir.File("aide.rtf") + "' 2>/dev/null");
  // The text follows a header that ends in a dashed line. The match is 17 dashes and a newline,
  // hence the 18 skipped below.
  const size_t debut = texte.find("-----------------\n");
  ASSERT_NE(debut, std::string::npos) << texte;
  texte = texte.substr(debut + 18);
  while (!texte.empty() && (texte.back() == '\n' || texte.back() == ' ')) texte.pop_back();
  std::string attendu;
  for (size_t i = 0; i < d.Paragraphes.size(); ++i) attendu += (i ? "\n" : "") + d.Paragraphes[i].Texte();
  EXPECT_EQ(texte, attendu);

  const std::string html = Lancer("unrtf --html '" + dir.File("aide.rtf") + "' 2>/dev/null");
  // Searching on from the first bold tag shows that the word comes after it, not merely somewhere
  // in the page.
  const size_t gras = html.find("<b>");
  ASSERT_NE(gras, std::string::npos) << html;
  EXPECT_NE(html.find("Impression", gras), std::string::npos) << html;
  {
    std::ofstream f(dir.File("lien.rtf"), std::ios::binary);
    f << EcrireRtf(Exemple());
  }
  EXPECT_NE(Lancer("unrtf --text '" + dir.File("lien.rtf") + "' 2>/dev/null").find("https://exemple.org/?a=1"),
            std::string::npos);
}

}  // namespace
