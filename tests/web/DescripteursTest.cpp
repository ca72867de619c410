// Descriptors written and read back, and the deletion of the files they
// list, which never reaches outside the kind folder.
#include "web/Descripteurs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "database/Proprietes.h"
#include "framework/DocumentXML.h"
#include "support/TestSupport.h"

namespace descripteurs_test {

namespace fs = std::filesystem;

void Toucher(const fs::path& chemin) {
  fs::create_directories(chemin.parent_path());
  std::ofstream(chemin) << "x";
}

TEST(DescripteursWeb, GridsAndFootnotesReadBack) {
  TListeGrillesPubliees grilles = {
      {"E0000000012S0000000000001", "Arial", 8, {{"Titre &amp; co", {"l&#233;1", "l2"}}, {"Autre", {}}}},
      {"E0000000012S0000000000002", "", 0, {}},
  };
  TProprietes rapport;
  TypeValeurProp v;
  EntierEnValeurProp(2, v);
  rapport.EcrireValeur("Orientation", v);
  const std::string xml = EcrireInfos({&rapport, nullptr, nullptr}, grilles);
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
  EXPECT_TRUE(g.LireBooleen("EstRenvoisParBloc", false));
  EXPECT_EQ(g.LireChaine("Police.Nom", ""), "Verdana");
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
  const std::string xml =
      "<Document><ListeFichierGIF><F nom=\"E0000000012S0000000000001\"/><F nom=\"../x\"/></ListeFichierGIF>"
      "<ListeFichierPNG><FichierPng nom=\"E0000000012S0000000000001\"/><FichierPng nom=\"../../x\"/>"
      "<FichierPng nom=\"../x\"/><FichierPng nom=\"notes\"/><FichierPng nom=\"E0000000099S0000000000001\"/>"
      "</ListeFichierPNG></Document>";
  EXPECT_EQ(SupprimerFichiersDecrits(dossier.string(), xml, ".htm"), 3);
  EXPECT_FALSE(fs::exists(dossier / "E0000000012S0000000000001.png"));
  EXPECT_FALSE(fs::exists(dossier / "E0000000012S0000000000001.gif"));
  EXPECT_FALSE(fs::exists(dossier / "E0000000012S0000000000001.htm"));
  EXPECT_TRUE(fs::exists(dossier / "notes.png"));
  EXPECT_TRUE(fs::exists(fs::path(racine.Path()) / "x.png"));
  EXPECT_TRUE(fs::exists(fs::path(racine.Path()).parent_path() / "x.png"));
  fs::remove(fs::path(racine.Path()).parent_path() / "x.png");
}

TEST(DescripteursWeb, PublicationDeletedWithItsDescriptor) {
  testsupport::TempDir racine;
  const fs::path dossier = fs::path(racine.Path()) / "salles";
  Toucher(dossier / "S0000000040S0000000000004.png");
  const fs::path descripteur = dossier / "S0000000040S0000000000004.xml";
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

}  // namespace descripteurs_test
