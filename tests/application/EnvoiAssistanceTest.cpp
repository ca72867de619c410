// The mail to the support service: the telephone's forms, the checks of
// the dialog, the HTML (the planner's text escaped, accents as references,
// us-ascii only), the whole MIME message read back by Python's email
// package, and the sending of the open base through a private temporary
// folder of which only what was made is deleted.
#include "application/EnvoiAssistance.h"

#include <cstdlib>
#include <optional>

#include "application/BaseSurDisque.h"
#include "platform/Paths.h"
#include "support/VariableEnvironnement.h"

namespace fs = std::filesystem;

namespace {

bool EnUsAscii(const std::string& texte) {
  for (char c : texte)
    if (Byte(c) > 127) return false;
  return true;
}

TCourrierAssistanceZV CourrierComplet() {
  TCourrierAssistanceZV c;
  c.Version = {"ZENDROVALIQUE", 6, 0, 7, 2};
  c.ReferenceClient = "AB123";
  c.Description = {"La grille est <B>vide</B> & « décalée »", "</B></TD><script>alert(1)</script>"};
  c.Etablissement = "Lycée Condorcet";
  c.Expediteur = "Jean Dupré";
  c.SetTelephone("01 23 45 67 89");
  c.Destinataire = "support@exemple.invalid";
  return c;
}

TEST(EnvoiAssistanceCourrier, TelephoneEtValidation) {
  TCourrierAssistanceZV c;
  c.SetTelephone(" 01 23 45 67 89 ");
  EXPECT_EQ(c.Telephone, "0123456789");
  EXPECT_EQ(TCourrierAssistanceZV::TelephoneAffiche(c.Telephone), "  0123456789");
  EXPECT_EQ(TCourrierAssistanceZV::TelephoneAffiche("   "), "");
  EXPECT_EQ(TelephoneEnPaires(c.Telephone), "01 23 45 67 89 ");

  TCourrierAssistanceZV v = CourrierComplet();
  EXPECT_EQ(v.Valider(), 0);
  struct {
    std::string TCourrierAssistanceZV::*champ;
    Integer code;
  } manquants[] = {{&TCourrierAssistanceZV::Etablissement, 3},
                   {&TCourrierAssistanceZV::Expediteur, 4},
                   {&TCourrierAssistanceZV::Telephone, 5},
                   {&TCourrierAssistanceZV::Destinataire, 6}};
  for (const auto& m : manquants) {
    TCourrierAssistanceZV k = CourrierComplet();
    k.*m.champ = " ";
    EXPECT_EQ(k.Valider(), m.code);
  }
  TCourrierAssistanceZV sansDescription = CourrierComplet();
  sansDescription.Description = {"", " "};
  sansDescription.Etablissement.clear();
  EXPECT_EQ(sansDescription.Valider(), 2);  // the first missing field
  TCourrierAssistanceZV baseAbsente = CourrierComplet();
  baseAbsente.FichierBase = "/nulle/part/Lycee.SMP";
  baseAbsente.Description.clear();
  EXPECT_EQ(baseAbsente.Valider(), 1);
}

// The planner's text cannot add markup and keeps its accents as
// references; the whole text is us-ascii with short lines.
TEST(EnvoiAssistanceCourrier, HtmlEchappe) {
  const std::string html = ConstruireHtmlAssistance(CourrierComplet());
  EXPECT_TRUE(EnUsAscii(html));
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_EQ(html.find("<B>vide</B>"), std::string::npos);
  EXPECT_NE(html.find("La grille est &lt;B&gt;vide&lt;/B&gt; &amp; &laquo; d&eacute;cal&eacute;e &raquo;<br>\r\n"
                      "&lt;/B&gt;&lt;/TD&gt;&lt;script&gt;alert(1)&lt;/script&gt;</B>\r\n"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<TD><B>Lyc&eacute;e Condorcet</B></TD>"), std::string::npos);
  EXPECT_NE(html.find("<TD><B>01 23 45 67 89 </B></TD>"), std::string::npos);
  EXPECT_NE(html.find("charset=us-ascii"), std::string::npos);
  EXPECT_EQ(html.rfind("</html>"), html.size() - 7);

  TCourrierAssistanceZV longue = CourrierComplet();
  longue.Description = {std::string(3000, 'x') + " " + std::string(1200, 'e') + "éé"};
  const std::string h = ConstruireHtmlAssistance(longue);
  EXPECT_NE(h.find("&eacute;&eacute;"), std::string::npos);
  for (std::size_t debut = 0, fin; debut < h.size(); debut = fin + 2) {
    fin = h.find("\r\n", debut);
    if (fin == std::string::npos) fin = h.size();
    EXPECT_LE(fin - debut, 998u);
  }
}

class EnvoiAssistance : public testsupport::BaseSurDisque {
 protected:
  void SetUp() override {
    BaseSurDisque::SetUp();
    // The temporary folders of this test in a folder of its own.
    temp = fs::path(dir.File("tmp"));
    fs::create_directories(temp);
    tmpdir.emplace("TMPDIR", temp.string());
    hooks.Replace(ServicesAssistance.Dialogue, [this](TCourrierAssistanceZV& c) {
      fichierPropose = c.FichierBase;
      c.Description = {"Les cours de <6A> ont disparu"};
      c.Etablissement = "Lycée Condorcet";
      c.Expediteur = "Jean Dupré";
      c.SetTelephone("0123456789");
      if (!avecBase) c.FichierBase.clear();
      return ok;
    });
    hooks.Replace(EnvoyerCourrierHook, [this](const TCourrierMime& m, std::string& compteRendu) {
      courrier = m;
      // Something that this sending did not make appears in its folder.
      for (const auto& e : fs::directory_iterator(temp)) testsupport::WriteFileBytes((e.path() / "etranger").string(), {1});
      compteRendu = "envoyé";
      return true;
    });
  }
  void TearDown() override {
    tmpdir.reset();
    BaseSurDisque::TearDown();
  }

  fs::path temp;
  std::optional<testsupport::TVariableEnvironnement> tmpdir;
  std::string fichierPropose;
  bool ok = true;
  bool avecBase = true;
  TCourrierMime courrier;
};

// The open base sent: the message read by Python's email package has an
// HTML part in us-ascii and the archive in base64 under its name, whose
// bytes are a zip of the base. The archive is gone afterwards, the folder
// stays only because of the file it did not make.
TEST_F(EnvoiAssistance, MessageLuParPython) {
  OuvrirBase();
  ASSERT_TRUE(EnvoyerBaseAssistance()) << (messages.empty() ? "" : messages.front());
  EXPECT_EQ(fichierPropose, NomBase());
  EXPECT_EQ(courrier.Destinataire, AdresseAssistance);
  EXPECT_TRUE(EnUsAscii(courrier.Message));
  EXPECT_TRUE(BaseIntacte());
  std::vector<std::string> restes;
  for (const auto& e : fs::recursive_directory_iterator(temp)) restes.push_back(e.path().filename().string());
  ASSERT_EQ(restes.size(), 2u);
  EXPECT_EQ(restes[0].rfind("quillon-assistance-", 0), 0u);
  EXPECT_EQ(restes[1], "etranger");

  const std::string mail = dir.File("courrier.eml");
  testsupport::WriteFileBytes(mail, std::vector<Byte>(courrier.Message.begin(), courrier.Message.end()));
  const std::string script = dir.File("lire.py");
  const std::string python = R"(import email, email.policy, io, sys, zipfile
m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)
assert m.get_content_type() == 'multipart/mixed', m.get_content_type()
assert m['To'].addresses[0].addr_spec == ')" + std::string(AdresseAssistance) + R"(', m['To']
parts = list(m.iter_parts())
assert len(parts) == 2, len(parts)
html, piece = parts
assert html.get_content_type() == 'text/html'
assert html.get_content_charset() == 'us-ascii'
texte = html.get_content()
assert 'Lyc&eacute;e Condorcet' in texte and '&lt;6A&gt;' in texte, texte
assert piece.get_filename() == 'Lycee.zip', piece.get_filename()
assert piece['Content-Transfer-Encoding'] == 'base64'
assert piece.get_content_type() == 'application/zip'
noms = zipfile.ZipFile(io.BytesIO(piece.get_content())).namelist()
assert 'Lycee.SMP' in noms and all('/' not in n for n in noms), noms
print('ok')
)";
  testsupport::WriteFileBytes(script, std::vector<Byte>(python.begin(), python.end()));
  if (std::system("python3 -c 'import email' > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 absent";
  const std::string sortie = dir.File("python.txt");
  const int code = std::system(("python3 '" + script + "' '" + mail + "' > '" + sortie + "' 2>&1").c_str());
  const auto o = testsupport::ReadFileBytes(sortie);
  EXPECT_EQ(code, 0) << std::string(o.begin(), o.end());
}

// Without a base the mail goes alone (one HTML part); a cancelled dialog
// sends nothing; every temporary folder is gone.
TEST_F(EnvoiAssistance, SansBaseOuAnnule) {
  avecBase = false;
  ASSERT_TRUE(EnvoyerBaseAssistance());
  EXPECT_NE(courrier.Message.find("Content-Type: text/html; charset=us-ascii"), std::string::npos);
  EXPECT_EQ(courrier.Message.find("multipart"), std::string::npos);
  ok = false;
  courrier = {};
  hooks.Replace(EnvoyerCourrierHook, [this](const TCourrierMime& m, std::string&) {
    courrier = m;
    return true;
  });
  EXPECT_FALSE(EnvoyerBaseAssistance());
  EXPECT_TRUE(courrier.Message.empty());
  for (const auto& e : fs::directory_iterator(temp))
    for (const auto& f : fs::directory_iterator(e.path())) EXPECT_EQ(f.path().filename(), "etranger");
}

}  // namespace
