// The MIME pieces every mail shares: header encoded words, base64 lines,
// HTML line breaks and the wrapping of long lines.
#include "framework/OutilsMime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace {

TEST(OutilsMime, EncodedWords) {
  const struct {
    std::string ligne, attendu;
  } cas[] = {
      {"Subject: Emploi du temps modifié", "Subject: Emploi du temps =?utf-8?Q?modifi=C3=A9?="},
      // The runs between two marked runs join them: one word, blank and
      // apostrophe encoded.
      {"Subject: Cours d'été à Lyon", "Subject: Cours =?utf-8?Q?d=27=C3=A9t=C3=A9=20=C3=A0?= Lyon"},
      // A display name before an address loses its quotes: its plain words
      // stay, each run of the others is one encoded word; the address stays
      // as it is.
      {"To: \"Dupré\" <a@b.fr>", "To: =?utf-8?Q?Dupr=C3=A9?= <a@b.fr>"},
      {"From: \"Vie scolaire Élodie\" <vs@b.fr>", "From: Vie scolaire =?utf-8?Q?=C3=89lodie?= <vs@b.fr>"},
      {"\t\"Jean Dupré\" <j@b.fr>,", "\tJean =?utf-8?Q?Dupr=C3=A9?= <j@b.fr>,"},
      {"From: \"Lycée Émile Zola\" <l@b.fr>", "From: =?utf-8?Q?Lyc=C3=A9e=20=C3=89mile?= Zola <l@b.fr>"},
      {"From: \"J.-P. Müller\" <j@b.fr>", "From: =?utf-8?Q?J=2E-P=2E=20M=C3=BCller?= <j@b.fr>"},
      // One in US-ASCII keeps its quotes, and is never joined to a word.
      {"To: \"Martin\" <m@b.fr>", "To: \"Martin\" <m@b.fr>"},
      {"To: \"A\" <a@b.fr>, \"Dupré\" <d@b.fr>", "To: \"A\" <a@b.fr>, =?utf-8?Q?Dupr=C3=A9?= <d@b.fr>"},
      // A double quote that opens no display name goes into the words once
      // there are some.
      {"Subject: \"Dupré\" absent", "Subject: =?utf-8?Q?=22Dupr=C3=A9=22?= absent"},
      // Plain US-ASCII stays as it is, quotes included.
      {"Subject: \"Salle 12\" = ok?", "Subject: \"Salle 12\" = ok?"},
      // Too costly a run between two marked ones stays plain.
      {"X: é a=b=c=d=e=f=g é", "X: =?utf-8?Q?=C3=A9?= a=b=c=d=e=f=g =?utf-8?Q?=C3=A9?="},
      {"", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(EncoderEnteteRfc2047(c.ligne), c.attendu) << c.ligne;
}

// A word longer than 75 characters is cut between characters and
// continued on a folded line; the pieces hold the whole text.
TEST(OutilsMime, EncodedWordsSplitUnder75) {
  const std::string sortie = EncoderEnteteRfc2047("Subject: " + std::string(40, '\xE9'));
  std::string charge;
  std::size_t mots = 0;
  for (std::size_t debut = sortie.find("=?"); debut != std::string::npos; debut = sortie.find("=?", debut + 2)) {
    const std::size_t fin = sortie.find("?=", debut + 10) + 2;
    EXPECT_LE(fin - debut, 75u);
    EXPECT_EQ(sortie.compare(debut, 10, "=?utf-8?Q?"), 0);
    charge += sortie.substr(debut + 10, fin - debut - 12);
    ++mots;
    debut = fin - 2;
  }
  EXPECT_EQ(mots, 4u);
  std::string attendu;
  for (int i = 0; i < 40; ++i) attendu += "=C3=A9";
  EXPECT_EQ(charge, attendu);
  EXPECT_NE(sortie.find("?=\r\n =?utf-8?Q?=C3"), std::string::npos) << sortie;
  EXPECT_EQ(sortie.rfind("Subject: =?utf-8?Q?", 0), 0u);
}

// What readers make of the encoded senders: Python's email package gives
// each display name back without quotes, and the address untouched.
TEST(OutilsMime, DisplayNamesReadByPython) {
  if (std::system("python3 -c 'import email' > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 absent";
  const struct {
    std::string ligne, nom;  // the name in UTF-8
  } cas[] = {
      {"From: \"Vie scolaire Élodie\" <vs@b.fr>", "Vie scolaire \xC3\x89lodie"},
      {"From: \"Dupré\" <d@b.fr>", "Dupr\xC3\xA9"},
      {"From: \"Martin\" <m@b.fr>", "Martin"},
      {"From: \"Lycée \\\"Les Sources\\\"\" <l@b.fr>", "Lyc\xC3\xA9" "e \"Les Sources\""},
      {"From: \"J.-P. Müller\" <j@b.fr>", "J.-P. M\xC3\xBCller"},
      // Long enough for two encoded words, but no two side by side.
      {"From: \"Secrétariat pédagogique du Lycée général et technologique Émile Zola\" <s@b.fr>",
       "Secr\xC3\xA9tariat p\xC3\xA9" "dagogique du Lyc\xC3\xA9" "e g\xC3\xA9n\xC3\xA9ral et technologique "
       "\xC3\x89mile Zola"},
  };
  testsupport::TempDir dir;
  std::string attendu;
  std::vector<std::string> fichiers;
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const std::string texte = EncoderEnteteRfc2047(cas[i].ligne) + "\r\nSubject: x\r\n\r\ncorps\r\n";
    fichiers.push_back(dir.File("m" + std::to_string(i) + ".eml"));
    testsupport::WriteFileBytes(fichiers.back(), std::vector<Byte>(texte.begin(), texte.end()));
    const std::string& l = cas[i].ligne;
    attendu += cas[i].nom + "|" + l.substr(l.rfind('<') + 1, l.rfind('>') - l.rfind('<') - 1) + "\n";
  }
  std::string commande =
      "python3 -c 'import email, email.policy, sys\n"
      "for n in sys.argv[1:]:\n"
      "    m = email.message_from_binary_file(open(n, \"rb\"), policy=email.policy.default)\n"
      "    a = m[\"From\"].addresses[0]\n"
      "    assert not m[\"From\"].defects, m[\"From\"].defects\n"
      "    sys.stdout.buffer.write((a.display_name + \"|\" + a.addr_spec + \"\\n\").encode())'";
  for (const std::string& f : fichiers) commande += " '" + f + "'";
  const std::string sortie = dir.File("noms.txt");
  EXPECT_EQ(std::system((commande + " > '" + sortie + "' 2>&1").c_str()), 0);
  const auto lu = testsupport::ReadFileBytes(sortie);
  EXPECT_EQ(std::string(lu.begin(), lu.end()), attendu);
}

TEST(OutilsMime, Base64) {
  EXPECT_EQ(EncoderBase64Mime("", 54), "");
  EXPECT_EQ(EncoderBase64Mime("f", 54), "Zg==\r\n");
  EXPECT_EQ(EncoderBase64Mime("fo", 54), "Zm8=\r\n");
  EXPECT_EQ(EncoderBase64Mime("foobar", 54), "Zm9vYmFy\r\n");
  EXPECT_EQ(EncoderBase64Mime(std::string("\xFF\x00\x80", 3), 54), "/wCA\r\n");
  const std::string lignes = EncoderBase64Mime(std::string(109, 'a'), 54);
  EXPECT_EQ(lignes.find("\r\n"), 72u);
  EXPECT_EQ(lignes.find("\r\n", 74), 146u);
  EXPECT_EQ(lignes.size(), 2 * 74u + 4 + 2);
  EXPECT_EQ(EncoderBase64Mime(std::string(57, 'a'), 57).size(), 78u);
}

TEST(OutilsMime, TextAsHtmlLines) {
  EXPECT_EQ(TexteVersHtml("a\r\nb\r\n"), "a<BR>\r\nb<BR>\r\n");
  EXPECT_EQ(TexteVersHtml("sans fin"), "sans fin");
  EXPECT_EQ(TexteVersHtml(""), "");
}

TEST(OutilsMime, Wrapping) {
  const struct {
    std::string texte;
    std::size_t largeur;
    std::string attendu;
  } cas[] = {
      {"aaaa bbbb cccc", 10, "aaaa bbbb \r\ncccc"},
      {"aaaa bbbb\r\ncc dd", 10, "aaaa bbbb\r\ncc dd"},
      // Never inside a reference.
      {"x&#233;&#233;", 9, "x&#233;\r\n&#233;"},
      {"ab cd&#233;ef", 8, "ab \r\ncd&#233;\r\nef"},
      // No blank, no reference: the only cut left.
      {"abcdefghijkl", 5, "abcde\r\nfghij\r\nkl"},
      {"", 5, ""},
  };
  for (const auto& c : cas) EXPECT_EQ(ReplierLignesMime(c.texte, c.largeur), c.attendu) << c.texte;
  // A long text of words: every line within the width, nothing lost.
  std::string mots;
  for (int i = 0; i < 400; ++i) mots += "d&#233;cal&#233;e ";
  const std::string replie = ReplierLignesMime(mots, 998);
  std::string rejoint;
  for (std::size_t debut = 0, fin; debut < replie.size(); debut = fin + 2) {
    fin = replie.find("\r\n", debut);
    if (fin == std::string::npos) fin = replie.size();
    EXPECT_LE(fin - debut, 998u);
    EXPECT_EQ(replie[fin - 1], ' ');
    rejoint += replie.substr(debut, fin - debut);
  }
  EXPECT_EQ(rejoint, mots);
}

TEST(OutilsMime, HtmlInUsAscii) {
  const std::string html = HtmlEnUsAscii("<b>été</b>\x80");
  for (char c : html) EXPECT_LT(static_cast<unsigned char>(c), 128u);
  EXPECT_EQ(html.rfind("<b>", 0), 0u);
  EXPECT_NE(html.find("</b>"), std::string::npos);
  EXPECT_EQ(html.find("\xE9"), std::string::npos);
  // Named where HTML has a name, or numeric throughout but for the four
  // references of SGML; references already in the markup are read first.
  EXPECT_EQ(HtmlEnUsAscii("<b>\xE9t\xE9 &amp; &eacute; &#8364;\x80</b>"),
            "<b>&eacute;t&eacute; &amp; &eacute; &euro;&euro;</b>");
  EXPECT_EQ(HtmlEnUsAscii("<b>\xE9t\xE9 &amp; &lt;&quot; &eacute; &#8364;\x80</b>", true),
            "<b>&#233;t&#233; &amp; &lt;&quot; &#233; &#8364;&#8364;</b>");
}

}  // namespace
