// Descriptors written and read back, and the deletion of the files they
// list, which never reaches outside the kind folder.
#include "web/Descripteurs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <utility>
#include <vector>

#include "database/Proprietes.h"
#include "framework/DocumentXML.h"
#include "support/TestSupport.h"

namespace descripteurs_test {

namespace fs = std::filesystem;

// The stream is a temporary, closed at the end of the statement, so the file is complete on disk
// when the function returns.
void Toucher(const fs::path& chemin) {
  fs::create_directories(chemin.parent_path());
  std::ofstream(chemin) << "x";
}

TEST(DescripteursWeb, GridsAndFootnotesReadBack) {
  // Texts that already hold entities must come back character for character, neither decoded nor
  // escaped twice. The second grid checks that an empty font, a size of 0 and the absence of
  // footnotes survive as well.
  TListeGrillesPubliees grilles = {
      {"E0000000012S0000000000001", "Arial", 8, {{"Titre &amp; co", {"l&#233;1", "l2"}}, {"Autre", {}}}},
      {"E0000000012S0000000000002", "", 0, {}},
  };
  TProprietes rapport;
  TypeValeurProp v;
  EntierEnValeurProp(2, v);
  rapport.EcrireValeur("Orientation", v);
  const std::string xml = EcrireInfos({&rapport, nullptr, nullptr}, grilles);
  // rfind with position 0 can only match at the very start, so this tests a prefix.
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>", 0), 0u) << xml;
  EXPECT_EQ(LireGrilles(xml), grilles);

  TProprietes r, g, i;
  LireInfos(xml, r, g, i);
  EXPECT_EQ(r.LireEntier("Orientation", 0), 2);
  // The orientation of older descriptors reaches the image options.
  EXPECT_EQ(i.LireEntier("Orientation", 0), 2);
  EXPECT_THROW(LireGrilles("<Document><ListeFichierPNG>"), EXMLDocError);
}

TEST(DescripteursWeb, OlderOptionsMigrated) {
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Document><ParametrePublication>"
      "<Rapport/><Grille><Proprietes nom=\"RenduGrille\"><Integer nom=\"JourDebut\" val=\"1\"/>"
      "<Integer nom=\"JourFin\" val=\"3\"/></Proprietes></Grille>"
      "<Imprimable><Boolean nom=\"EstRenvoisParBloc\" val=\"True\"/><Proprietes nom=\"Police\">"
      "<String nom=\"Nom\">Verdana</String></Proprietes></Imprimable>"
      "</ParametrePublication></Document>";
  TProprietes r, g, i;
  LireInfos(xml, r, g, i);
  // The options were written under Imprimable but are read from g, the grid options: reading the
  // descriptor moves them there.
  EXPECT_TRUE(g.LireBooleen("EstRenvoisParBloc", false));
  EXPECT_EQ(g.LireChaine("Police.Nom", ""), "Verdana");
  // The old first and last days, 1 and 3, become one entry per day, each holding its own number.
  // Both ends are included, so Jour3 exists and Jour4 does not.
  EXPECT_EQ(g.LireCardinal("RenduGrille.JoursUtiles.Jour1", 0), 1u);
  EXPECT_EQ(g.LireCardinal("RenduGrille.JoursUtiles.Jour3", 0), 3u);
  EXPECT_FALSE(g.Existe("RenduGrille.JoursUtiles.Jour4"));
}

TEST(DescripteursWeb, DeletionStaysInsideTheKindFolder) {
  testsupport::TempDir racine;
  const fs::path dossier = fs::path(racine.Path()) / "enseignants";
  Toucher(dossier / "E0000000012S0000000000001.png");
  Toucher(dossier / "E0000000012S0000000000001.gif");
  Toucher(dossier / "E0000000012S0000000000001.htm");
  Toucher(dossier / "notes.png");
  Toucher(fs::path(racine.Path()) / "x.png");
  Toucher(fs::path(racine.Path()).parent_path() / "x.png");
  // Seen from the folder, "../x" names the x.png in racine and "../../x" the one in its parent.
  // Both files exist, so a name followed outside the folder would show as a missing file below.
  const std::string xml =
      "<Document><ListeFichierGIF><F nom=\"E0000000012S0000000000001\"/><F nom=\"../x\"/></ListeFichierGIF>"
      "<ListeFichierPNG><FichierPng nom=\"E0000000012S0000000000001\"/><FichierPng nom=\"../../x\"/>"
      "<FichierPng nom=\"../x\"/><FichierPng nom=\"notes\"/><FichierPng nom=\"E0000000099S0000000000001\"/>"
      "</ListeFichierPNG></Document>";
  // The three are the .png, the .gif and the .htm of the first grid; the .htm is not listed but
  // follows from the extension passed in. A listed grid without files does not count, and
  // notes.png stays although it is listed.
  EXPECT_EQ(SupprimerFichiersDecrits(dossier.string(), xml, ".htm"), 3);
  EXPECT_FALSE(fs::exists(dossier / "E0000000012S0000000000001.png"));
  EXPECT_FALSE(fs::exists(dossier / "E0000000012S0000000000001.gif"));
  EXPECT_FALSE(fs::exists(dossier / "E0000000012S0000000000001.htm"));
  EXPECT_TRUE(fs::exists(dossier / "notes.png"));
  EXPECT_TRUE(fs::exists(fs::path(racine.Path()) / "x.png"));
  EXPECT_TRUE(fs::exists(fs::path(racine.Path()).parent_path() / "x.png"));
  // This file lies beside the temporary directory and not in it, so it has to be removed by hand.
  fs::remove(fs::path(racine.Path()).parent_path() / "x.png");
}

TEST(DescripteursWeb, PublicationDeletedWithItsDescriptor) {
  testsupport::TempDir racine;
  const fs::path dossier = fs::path(racine.Path()) / "salles";
  Toucher(dossier / "S0000000040S0000000000004.png");
  const fs::path descripteur = dossier / "S0000000040S0000000000004.xml";
  // The descriptor must be closed before SupprimerPublication reads it, which the temporary stream
  // ensures. No .htm file exists here, and that does not prevent the deletion.
  std::ofstream(descripteur) << EcrireInfos({}, {{"S0000000040S0000000000004", "", 0, {}}});
  SupprimerPublication(descripteur.string(), ".htm");
  EXPECT_FALSE(fs::exists(descripteur));
  EXPECT_FALSE(fs::exists(dossier / "S0000000040S0000000000004.png"));
}

TEST(DescripteursWeb, RootDescriptor) {
  TXMLDocument doc;
  doc.LoadFromXML(EcrireInfosRacine("6.0.7.2"));
  const auto enfants = doc.DocumentElement().ChildElements();
  ASSERT_EQ(enfants.size(), 1u);
  EXPECT_EQ(enfants[0].NodeName(), "Zendrovalique");
  EXPECT_EQ(enfants[0].GetAttribute("Version"), "6.0.7.2");
}

// Damaged descriptors: whatever the bytes, reading answers what it could
// read or raises EXMLDocError, never anything else; deleting by a descriptor
// that does not read deletes nothing and leaves the descriptor in place.
TEST(DescripteursWeb, DamagedDescriptorsReadOrRaiseTheDocumentError) {
  TProprietes rapport;
  TypeValeurProp v;
  EntierEnValeurProp(2, v);
  rapport.EcrireValeur("Orientation", v);
  const std::string sain =
      EcrireInfos({&rapport, &rapport, nullptr}, {{"E0000000012S0000000000001", "Arial", 8, {{"T", {"a", "b"}}}}});
  std::vector<std::pair<std::string, std::string>> cas;
  // Cuts the sound descriptor every 7 bytes, beginning with the empty string at n = 0.
  for (std::size_t n = 0; n < sain.size(); n += 7) cas.emplace_back("cut at " + std::to_string(n), sain.substr(0, n));
  cas.emplace_back("zeros", std::string(512, '\0'));
  cas.emplace_back("zeros after the declaration", sain.substr(0, 60) + std::string(64, '\0'));
  // The seed is fixed and the standard defines the sequence of this generator, so each run tests
  // the same bytes and a failing case can be found again by its name.
  std::mt19937 alea(77);
  for (int k = 0; k < 20; ++k) {
    std::string octets(1 + alea() % 300, '\0');
    for (char& c : octets) c = char(alea());
    cas.emplace_back("random " + std::to_string(k), octets);
    std::string altere = sain;
    for (int i = 0; i < 4; ++i) altere[alea() % altere.size()] = char(alea());
    cas.emplace_back("altered " + std::to_string(k), altere);
  }
  const std::string grille = "<Document><ListeFichierPNG><FichierPng nom=\"E0000000012S0000000000001\">"
                             "<Renvois titre=\"t\" fontNom=\"f\" fontTaille=\"";
  // Sizes too large, one below the 32-bit minimum, empty, not a number, and a number followed by
  // letters. Reading or refusing them are both accepted; another kind of exception would escape
  // the handlers and fail the test.
  for (const char* taille : {"99999999999999999999", "-2147483649", "", "x", "12abc"})
    cas.emplace_back(std::string("font size ") + taille, grille + taille + "\"/></FichierPng></ListeFichierPNG></Document>");

  testsupport::TempDir racine;
  const fs::path dossier = fs::path(racine.Path()) / "enseignants";
  for (const auto& [nom, octets] : cas) {
    SCOPED_TRACE(nom);
    bool lisible = true;
    try {
      LireGrilles(octets);
    } catch (const EXMLDocError&) {
      lisible = false;
    }
    TProprietes r, g, i;
    try {
      LireInfos(octets, r, g, i);
    } catch (const EXMLDocError&) {
    }
    // A descriptor that reads may rightly delete files, so only those refused by LireGrilles go on
    // to the deletion check.
    if (lisible) continue;
    Toucher(dossier / "E0000000012S0000000000001.png");
    const fs::path descripteur = dossier / "E0000000012S0000000000001.xml";
    // Binary mode keeps the bytes exactly as built, without newline conversion on Windows.
    std::ofstream(descripteur, std::ios::binary) << octets;
    EXPECT_THROW(SupprimerPublication(descripteur.string(), ".htm"), EXMLDocError);
    EXPECT_TRUE(fs::exists(descripteur));
    EXPECT_TRUE(fs::exists(dossier / "E0000000012S0000000000001.png"));
  }
}

// Options a well-formed descriptor holds but the trees cannot take: the
// document error, as for a malformed one (the regeneration skips it).
TEST(DescripteursWeb, OptionsThatDoNotReadRaiseTheDocumentError) {
  const std::string debut = "<Document><ParametrePublication><Grille><Proprietes nom=\"RenduGrille\">";
  const std::string fin = "</Proprietes></Grille></ParametrePublication></Document>";
  // In turn: a value that is not a number, two wrong types for the first day, and a wrong type for
  // the last day after a valid first one.
  for (const char* corps : {
           "<Integer nom=\"JourDebut\" val=\"douze\"/>",
           "<Float nom=\"JourDebut\" val=\"1\"/>",
           "<String nom=\"JourDebut\">1</String><Integer nom=\"JourFin\" val=\"3\"/>",
           "<Integer nom=\"JourDebut\" val=\"1\"/><Boolean nom=\"JourFin\" val=\"True\"/>",
       }) {
    TProprietes r, g, i;
    EXPECT_THROW(LireInfos(debut + corps + fin, r, g, i), EXMLDocError) << corps;
  }
  // Days at the ends of the range: at most 64 of them, the last one included.
  const auto jours = [&](const std::string& premier, const std::string& dernier, const std::string& cle) {
    TProprietes r, g, i;
    LireInfos(debut + "<Integer nom=\"JourDebut\" val=\"" + premier + "\"/><Integer nom=\"JourFin\" val=\"" +
                  dernier + "\"/>" + fin,
              r, g, i);
    return g.Existe("RenduGrille.JoursUtiles" + cle);
  };
  // The last day is the largest 32-bit integer, so the walk over the days must end without
  // stepping past it.
  EXPECT_TRUE(jours("2147483647", "2147483647", ".Jour2147483647"));
  EXPECT_TRUE(jours("2147483600", "2147483647", ".Jour2147483647"));
  EXPECT_TRUE(jours("2147483600", "2147483647", ".Jour2147483600"));
  // Counting from -2147483648, the 64th day is -2147483648 + 63 = -2147483585. The next one,
  // -2147483584, is already beyond the limit, which also keeps such a wide range from creating
  // billions of entries.
  EXPECT_TRUE(jours("-2147483648", "2147483647", ".Jour-2147483585"));
  EXPECT_FALSE(jours("-2147483648", "2147483647", ".Jour-2147483584"));
  // A last day before the first gives no day, and JoursUtiles is not created at all.
  EXPECT_FALSE(jours("5", "-3", ""));
}

}  // namespace descripteurs_test
