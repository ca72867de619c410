// HTML mails written byte for byte (the golden files under data/, with the
// date and Message-Id fixed as the batch would set them), then read again
// by Python's email package.
#include "mail/CourrierHtml.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace {

// The string is built from an iterator pair because the data holds zero bytes, where a constructor
// taking a char pointer would stop.
std::string Png() {
  std::vector<Byte> octets = testsupport::FromHex(
      "89504E470D0A1A0A0000000D4948445200000002000000020802000000FDD49A730000001149444154789C63F8CFC000440C60F2"
      "3F001BF203FDF3E74BB10000000049454E44AE426082");
  return std::string(octets.begin(), octets.end());
}

// Fixes the headers that would otherwise vary between runs, so the bytes can be compared.
// DateEnvoi is the local time: with an offset of 60 minutes it comes out as 08:05:07 +0100, the
// hour unchanged.
void Dater(TCourrierHtml& m) {
  m.DateEnvoi = EncodeDate(2026, 3, 9) + EncodeTime(8, 5, 7, 0);
  m.DecalageUtcMinutes = 60;
  m.XMailer = "Quillon 2026";
  m.MessageId = "20260309080507.0.1@poste.lycee.invalid";
}

// Writes the whole mail, headers and body, and optionally hands back the envelope's recipients,
// which include the hidden ones that the headers leave out. A refused write fails the test without
// stopping it.
std::string Ecrire(const TCourrierHtml& m, std::vector<std::string>* destinataires = nullptr) {
  TEnvoiMime envoi;
  EXPECT_TRUE(m.EcrireEntetes("\"Vie scolaire\" <vs@lycee.invalid>", "secretariat@lycee.invalid", envoi));
  if (destinataires) *destinataires = envoi.Destinataires;
  return envoi.Message;
}

// Resolves a path against this source file's directory, so the tests do not depend on the working
// directory. It needs a forward slash in __FILE__.
std::string Source(const std::string& chemin) {
  const std::string f = __FILE__;
  return f.substr(0, f.rfind('/')) + "/" + chemin;
}

// The mail against its golden file; QUILLON_ECRIRE_ATTENDUS=1 writes it.
void Comparer(const std::string& texte, const std::string& nom) {
  // Only the presence of the variable counts, so even an empty value or 0 rewrites the file. The
  // writing comes before the comparison, so such a run does not check against the former contents.
  if (std::getenv("QUILLON_ECRIRE_ATTENDUS"))
    testsupport::WriteFileBytes(Source("data/" + nom), std::vector<Byte>(texte.begin(), texte.end()));
  const std::vector<Byte> attendu = testsupport::FixtureBytes(__FILE__, nom);
  EXPECT_EQ(texte, std::string(attendu.begin(), attendu.end())) << nom;
}

// The address b@ sits in two lists to exercise the removal of duplicates, and the third list is
// the hidden copy. The run of 1200 letters without a blank exceeds the 998 characters a mail line
// may hold.
std::string Simple(std::vector<std::string>* destinataires = nullptr) {
  TCourrierImagesHtml m("Lot1");
  m.Destinataires(0) = {FormaterAdresse("Jean", "Dupré", "j.dupre@lycee.invalid"), "b@lycee.invalid"};
  m.Destinataires(1) = {"b@lycee.invalid"};
  m.Destinataires(2) = {"archives@lycee.invalid"};
  m.Objet = "Emploi du temps modifié";
  m.TexteHtml = TCourrierImagesHtml::TexteVersHtml("Bonjour,\r\nle cours de 6A est déplacé.\r\n" +
                                                   std::string(1200, 'x') + " fin");
  // The subject and text are set before the body is composed, since both appear in its HTML, the
  // subject as the title.
  m.ComposerCorps();
  Dater(m);
  return Ecrire(m, destinataires);
}

// The content need not be a real PDF, as the type is chosen from the file name. Both the subject
// and the name carry accents and blanks, which take different encodings.
std::string AvecPieceJointe() {
  TCourrierImagesHtml m("Lot2");
  m.Destinataires(0) = {"a@lycee.invalid"};
  m.Objet = "Cours d'été à Lyon";
  m.TexteHtml = "Le planning est joint.";
  m.AjouterPieceJointe("%PDF-1.4 presque", "planning été.pdf");
  m.ComposerCorps();
  Dater(m);
  return Ecrire(m);
}

// A mail without text, whose caption and alternative text contain angle brackets and quotes that
// HTML must escape. The same image bytes are added twice under different names.
std::string AvecImages() {
  TCourrierImagesHtml m("Lot3");
  m.Destinataires(0) = {"a@lycee.invalid"};
  m.Objet = "Grilles";
  m.AjouterImage(Png(), "image/png", true, "Semaine <12>", "Grille \"A\"", "grille1.png");
  m.AjouterImage(Png(), "image/png", false, "", "Grille B", "grille2.png");
  m.ComposerCorps();
  Dater(m);
  return Ecrire(m);
}

std::string AvecMhtml() {
  TCourrierImagesHtmlMhtml m("Lot4");
  m.Destinataires(0) = {"a@lycee.invalid"};
  m.Objet = "Emploi du temps";
  m.TexteHtml = "Votre semaine :";
  m.AjouterImage(Png(), "image/png", true, "", "Grille", "grille.png");
  m.AjouterImageImprimable(Png(), "image/png", true, "Imprimable", "Grille", "grille_imprimable.png");
  m.ComposerCorps();
  Dater(m);
  return Ecrire(m);
}

TEST(CourrierHtml, GoldenFiles) {
  std::vector<std::string> destinataires;
  // Four entries give three recipients, b@ being kept once. The order is by byte value, so the
  // address starting with a quote comes before the letters.
  const std::string simple = Simple(&destinataires);
  Comparer(simple, "simple.eml");
  // The recipients of the three lists, sorted, each once.
  EXPECT_EQ(destinataires, (std::vector<std::string>{"\"Jean Dupré\" <j.dupre@lycee.invalid>", "archives@lycee.invalid",
                                                     "b@lycee.invalid"}));
  // The hidden copy is in no header.
  EXPECT_EQ(simple.find("archives@"), std::string::npos);
  // Only the accented word is encoded; the plain words before it stay readable.
  EXPECT_NE(simple.find("Subject: Emploi du temps =?utf-8?Q?modifi=C3=A9?=\r\n"), std::string::npos);
  // The charset can stay us-ascii because each accent becomes a numeric reference: é is code point
  // 233, hence &#233;.
  EXPECT_NE(simple.find("Content-Type: text/html;\r\n\tcharset=\"us-ascii\"\r\n"), std::string::npos);
  // Accents as numeric references, in the title as in the text.
  EXPECT_NE(simple.find("Bonjour,<BR>\r\nle cours de 6A est d&#233;plac&#233;.<BR>\r\n"), std::string::npos);
  EXPECT_NE(simple.find("<title>Emploi du temps modifi&#233;</title>"), std::string::npos);
  EXPECT_NE(simple.find("Date: Mon, 9 Mar 2026 08:05:07 +0100\r\n"), std::string::npos);
  const std::string piece = AvecPieceJointe();
  Comparer(piece, "avec_attache.eml");
  // One encoded word spans from "d'été" to "à", with its blanks written as =20, because readers
  // drop the white space between two adjacent encoded words. The blank before Lyon can stay plain.
  EXPECT_NE(piece.find("Subject: Cours =?utf-8?Q?d=27=C3=A9t=C3=A9=20=C3=A0?= Lyon\r\n"), std::string::npos);
  EXPECT_NE(piece.find("Content-Type: application/pdf;\r\n\tname=\"=?utf-8?Q?planning=20=C3=A9t=C3=A9=2Epdf?=\";\r\n"
                       "\tname*=utf-8''planning%20%C3%A9t%C3%A9.pdf\r\n"),
            std::string::npos);
  Comparer(AvecImages(), "images.eml");
  Comparer(AvecMhtml(), "mhtml.eml");
}

TEST(CourrierHtml, ReadByPython) {
  // On POSIX, system() returns the exit code multiplied by 256. The pngcheck test thus accepts
  // exit codes 0 and 1, and skips on 127 (32512), the shell's code for a command not found.
  if (std::system("python3 -c 'import email' > /dev/null 2>&1") != 0 || std::system("pngcheck -h > /dev/null 2>&1") > 256)
    GTEST_SKIP() << "python3 or pngcheck absent";
  testsupport::TempDir dir;
  // The script takes the output directory, then pairs of a mail file and its expected subject,
  // which the loop appends.
  std::string commande = "python3 '" + Source("tools/verifier_courriers.py") + "' '" + dir.Path() + "'";
  const struct {
    std::string nom, texte, sujet;
  } cas[] = {
      {"simple.eml", Simple(), "Emploi du temps modifi\xC3\xA9"},
      {"avec_attache.eml", AvecPieceJointe(), "Cours d'\xC3\xA9t\xC3\xA9 \xC3\xA0 Lyon"},
      {"images.eml", AvecImages(), "Grilles"},
      {"mhtml.eml", AvecMhtml(), "Emploi du temps"},
  };
  for (const auto& c : cas) {
    testsupport::WriteFileBytes(dir.File(c.nom), std::vector<Byte>(c.texte.begin(), c.texte.end()));
    // A quote cannot appear inside a single-quoted shell word, so it is closed, escaped and
    // reopened: d'été becomes d'\''été.
    commande += " '" + dir.File(c.nom) + "' '" + StringReplace(c.sujet, "'", "'\\''", TReplaceFlags{rfReplaceAll}) + "'";
  }
  const std::string sortie = dir.File("python.txt");
  // Both output streams go to a file so that a failure can show what the script said.
  const int code = std::system((commande + " > '" + sortie + "' 2>&1").c_str());
  const auto o = testsupport::ReadFileBytes(sortie);
  EXPECT_EQ(code, 0) << std::string(o.begin(), o.end());
  // The accents read back through the references, title and text.
  const auto t = testsupport::ReadFileBytes(dir.File("simple.eml.txt"));
  const std::string texte(t.begin(), t.end());
  EXPECT_NE(texte.find("<title>Emploi du temps modifi\xC3\xA9</title>"), std::string::npos) << texte;
  EXPECT_NE(texte.find("le cours de 6A est d\xC3\xA9plac\xC3\xA9."), std::string::npos) << texte;
  // The attachment's name as the readers give it, accents kept.
  const auto p = testsupport::ReadFileBytes(dir.File("avec_attache.eml.pieces"));
  // The comparison covers the whole file, so a second attachment listed there would fail too.
  EXPECT_EQ(std::string(p.begin(), p.end()), "planning \xC3\xA9t\xC3\xA9.pdf\n");
}

// In the table, nomMime is the name once forbidden characters are removed, and %s stands for the
// parameter's name. NOTES.PDF shows that the extension is matched with its case.
TEST(CourrierHtml, ContentTypesAndNames) {
  const struct {
    std::string nom, type, nomMime, parametre;
  } cas[] = {
      {"planning été.pdf", "application/pdf", "planning été.pdf",
       "=\"=?utf-8?Q?planning=20=C3=A9t=C3=A9=2Epdf?=\"; %s*=utf-8''planning%20%C3%A9t%C3%A9.pdf"},
      {"archive.tar.gz", "application/octet-stream", "archive.tar.gz", "=\"archive.tar.gz\""},
      {"NOTES.PDF", "application/octet-stream", "NOTES.PDF", "=\"NOTES.PDF\""},
      {"grille.png", "image/png", "grille.png", "=\"grille.png\""},
      {"sans point", "application/octet-stream", "sans point", "=\"sans point\""},
      {"a\"b*c,d/e:f<g>h?i\\j|k~l.txt", "text/plain", "abcdefghijkl.txt", "=\"abcdefghijkl.txt\""},
      // A long name: encoded words of 75 characters at most, a blank between two.
      {"Emploi du temps de la classe de première année, été.txt", "text/plain",
       "Emploi du temps de la classe de première année été.txt",
       "=\"=?utf-8?Q?Emploi=20du=20temps=20de=20la=20classe=20de=20premi=C3=A8re=20a?= "
       "=?utf-8?Q?nn=C3=A9e=20=C3=A9t=C3=A9=2Etxt?=\"; "
       "%s*=utf-8''Emploi%20du%20temps%20de%20la%20classe%20de%20premi%C3%A8re%20ann%C3%A9e%20%C3%A9t%C3%A9.txt"},
  };
  for (const auto& c : cas) {
    TCourrierHtml m("B");
    const TObjetMime* p = m.AjouterPieceJointe("x", c.nom);
    const auto parametre = [&](const std::string& nom) {
      // For "filename" the accented row gives filename="..."; filename*=utf-8''..., the second
      // form repeating the parameter name.
      return nom + StringReplace(c.parametre, "%s", nom, TReplaceFlags{rfReplaceAll});
    };
    // The stored headers are still on one line, with "; " between parameters; the fold into CRLF
    // and tab appears only in the written mail.
    EXPECT_EQ(p->Entetes[0], "Content-Type: " + c.type + "; " + parametre("name")) << c.nom;
    // The description is held here with its accents still unencoded.
    EXPECT_EQ(p->Entetes[2], "Content-Description: " + c.nomMime);
    EXPECT_EQ(p->Entetes[3], "Content-Disposition: attachment; " + parametre("filename"));
  }
}

// A refused address gives an empty string rather than a cleaned one. The quotes appear only when
// there is a name, and the blank only between two names.
TEST(CourrierHtml, AddressesAndRefusals) {
  EXPECT_EQ(FormaterAdresse("Jean", "Dupré", "j@x.fr"), "\"Jean Dupré\" <j@x.fr>");
  EXPECT_EQ(FormaterAdresse("", "Dupré", "j@x.fr"), "\"Dupré\" <j@x.fr>");
  EXPECT_EQ(FormaterAdresse("", "", "j@x.fr"), "<j@x.fr>");
  for (const auto& [nom, adresse] : std::vector<std::pair<std::string, std::string>>{
           {"Jean\r\nBcc: x@y", "j@x.fr"}, {"Jean", "j@x.fr\r\nBcc: x@y"}, {"Je\"an", "j@x.fr"}, {"Jean", "j@x.fr> <k@y"}})
    EXPECT_EQ(FormaterAdresse(nom, "", adresse), "") << nom << adresse;
  // A recipient or sender that would add a header line: nothing written.
  TCourrierImagesHtml m("B");
  m.Destinataires(1) = {"a@x.fr\r\nBcc: espion@y.fr"};
  TEnvoiMime envoi;
  EXPECT_FALSE(m.EcrireEntetes("vs@x.fr", "", envoi));
  EXPECT_TRUE(envoi.Message.empty());
  // The recipient is made valid again so that the next refusal can come only from the sender,
  // where a lone line feed is enough.
  m.Destinataires(1) = {"a@x.fr"};
  EXPECT_FALSE(m.EcrireEntetes("vs@x.fr\nBcc: e@y", "", envoi));
  // A subject cannot either.
  m.Objet = "Objet\r\nBcc: espion@y.fr";
  // Unlike addresses, a subject is accepted with its line breaks neutralised: CR and LF each
  // become a blank, hence the two blanks expected below.
  ASSERT_TRUE(m.EcrireEntetes("vs@x.fr", "", envoi));
  EXPECT_NE(envoi.Message.find("Subject: Objet  Bcc: espion@y.fr\r\n"), std::string::npos);
}

// A caption made by the program as HTML (a table of footnotes) keeps its
// markup; a plain caption is escaped.
TEST(CourrierHtml, HtmlCaptions) {
  // The last argument of the add methods marks the caption as HTML; left out, "<b>" is escaped.
  // The markup is readable right after each addition, without ComposerCorps, and printable images
  // go to a separate string.
  TCourrierImagesHtmlMhtml m("Lot5");
  m.AjouterImage(Png(), "image/png", true, "<table><tr><td>(1)</td></tr></table>", "", "a.png", true);
  m.AjouterImage(Png(), "image/png", true, "<b>", "", "b.png");
  m.AjouterImageImprimable(Png(), "image/png", false, "<i>x</i>", "", "c.png", true);
  EXPECT_NE(m.ImagesHtml.find("<span><table><tr><td>(1)</td></tr></table></span>"), std::string::npos) << m.ImagesHtml;
  EXPECT_NE(m.ImagesHtml.find("<span>&lt;b&gt;</span>"), std::string::npos) << m.ImagesHtml;
  EXPECT_NE(m.ImagesImprimablesHtml.find("<span><i>x</i></span>"), std::string::npos);
}

}  // namespace
