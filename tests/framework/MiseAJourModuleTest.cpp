// Updates of the language module from its update location, without network:
// the fetch is replaced by a fake that serves bytes by URL.
#include "framework/MiseAJourModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "TraductionEssais.h"
#include "framework/ChangementDeLangue.h"

using namespace essais_traduction;

namespace {

// Each test starts with the old module installed as m.qlm. What the fake can serve is put in
// `servis`, and what was asked for is read from `demandes`.
class MiseAJourModule : public TraductionTest {
 protected:
  void SetUp() override {
    TraductionTest::SetUp();
    hooks_.Replace(TelechargementModuleHook,
                   [this](const std::string& url, std::size_t, std::string& contenu, std::string& erreur) {
                     // Recorded before the lookup, so a request that fails is seen too.
                     demandes.push_back(url);
                     auto it = servis.find(url);
                     if (it == servis.end()) {
                       erreur = "404";
                       return false;
                     }
                     contenu = it->second;
                     return true;
                   });
    EcrireFichier(Fichier("m.qlm"), ancienModule);
  }
  // Reads the installed file from disk again each time, so a comparison shows what an update
  // really left there.
  std::string Installe() {
    const std::vector<Byte> b = testsupport::ReadFileBytes(Fichier("m.qlm"));
    return std::string(b.begin(), b.end());
  }
  // Lists the module's folder to reveal temporary files. The order of a directory iterator is
  // unspecified, hence the sort.
  std::vector<std::string> FichiersDuDossier() {
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(Fichier("m.qlm")).parent_path()))
      noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
  }

  const std::string ancienModule = Module(Entree("A", "ancien"));
  const std::string nouveauModule = Module(Entree("A", "nouveau"));
  std::map<std::string, std::string> servis;
  std::vector<std::string> demandes;
};

TEST_F(MiseAJourModule, WithoutAnUpdateLocationNothingIsFetched) {
  // A valid module is on offer, so only the lack of a request can explain that the old one stays.
  servis["https://maj.example/m.qlm"] = nouveauModule;
  // No location, or one on the first line (which is never read as one).
  for (const char* config : {"Defaut=m.qlm", "CheminMiseAJour=https://maj.example/\r\nDefaut=m.qlm"}) {
    Config(config);
    EXPECT_TRUE(TChangementDeLangue::ChangerLangue(0)) << config;
  }
  EXPECT_TRUE(demandes.empty());
  EXPECT_EQ(Installe(), ancienModule);
  std::string erreur;
  // An empty location is refused before any request is made.
  EXPECT_FALSE(MettreAJourModuleLangue(Fichier("m.qlm"), "", erreur));
  EXPECT_TRUE(demandes.empty());
}

TEST_F(MiseAJourModule, OnlyHttpsLocationsAreAsked) {
  for (const char* prefixe : {"http://maj.example/", "ftp://maj.example/", "file:///tmp/", "https:/maj.example/",
                              "maj.example/", "//maj.example/"}) {
    // The module is served under every refused prefix, so a request that slipped through would
    // succeed and change the installed file.
    servis[std::string(prefixe) + "m.qlm"] = nouveauModule;
    TModuleDeRessources m(Fichier("m.qlm"));
    EXPECT_FALSE(m.MettreAJour(prefixe)) << prefixe;
  }
  EXPECT_TRUE(demandes.empty());
  EXPECT_EQ(Installe(), ancienModule);

  // The scheme in any case.
  servis["HTTPS://maj.example/m.qlm"] = nouveauModule;
  // The address is the location followed by the module's file name, with the scheme left in the
  // case it was given.
  TModuleDeRessources m(Fichier("m.qlm"));
  EXPECT_TRUE(m.MettreAJour("HTTPS://maj.example/"));
  EXPECT_EQ(demandes, std::vector<std::string>{"HTTPS://maj.example/m.qlm"});
}

// Changing the language triggers the update first and loads the module afterwards, so the strings
// found at the end are already the new ones.
TEST_F(MiseAJourModule, AValidModuleReplacesTheInstalledOneBeforeItIsLoaded) {
  servis["https://maj.example/lang/m.qlm"] = nouveauModule;
  // Permissions set by hand, so that the check below shows they were carried over to the new file.
  std::filesystem::permissions(Fichier("m.qlm"), std::filesystem::perms(0640));
  Config("Defaut=m.qlm\r\nCheminMiseAJour=https://maj.example/lang/\r\n");
  EXPECT_TRUE(TChangementDeLangue::ChangerLangue(0));
  EXPECT_EQ(demandes, std::vector<std::string>{"https://maj.example/lang/m.qlm"});
  EXPECT_EQ(Installe(), nouveauModule);
  // HInstance now stands for the module just loaded, so this looks into the running resources and
  // not into the file.
  const std::string* chaines = TrouverRessource(ModuleDeRessourcesDe(HInstance), "RCDATA", "CHAINES");
  ASSERT_NE(chaines, nullptr);
  EXPECT_NE(chaines->find("nouveau"), std::string::npos);
  // The old file's permissions, and no file left beside it.
  EXPECT_EQ(std::filesystem::status(Fichier("m.qlm")).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(FichiersDuDossier(), (std::vector<std::string>{"Config.lng", "m.qlm"}));
}

TEST_F(MiseAJourModule, AFailedUpdateLeavesTheOldModuleIntact) {
  // An empty optional means the address is not served and the fetch fails, while an empty string
  // is a fetch that succeeds with no bytes. Both must be refused.
  struct Cas { const char* nom; std::optional<std::string> contenu; };
  const Cas cas[] = {
      {"fetch failed", std::nullopt},
      {"HTML page", std::string("<!DOCTYPE html><html>erreur</html>")},
      {"not a module", std::string("QLMODULE")},
      {"truncated", nouveauModule.substr(0, nouveauModule.size() - 3)},
      {"no CHAINES", Module("", false)},
      {"empty", std::string()},
  };
  Config("Defaut=m.qlm\r\nCheminMiseAJour=https://maj.example/\r\n");
  for (const Cas& c : cas) {
    // Removes the previous case's content, otherwise the failed fetch could not be told from a
    // served one in any order of the cases.
    servis.clear();
    if (c.contenu) servis["https://maj.example/m.qlm"] = *c.contenu;
    std::string erreur;
    EXPECT_FALSE(MettreAJourModuleLangue(Fichier("m.qlm"), "https://maj.example/", erreur)) << c.nom;
    EXPECT_FALSE(erreur.empty()) << c.nom;
    EXPECT_EQ(Installe(), ancienModule) << c.nom;
    // The language still changes, with the installed module.
    EXPECT_TRUE(TChangementDeLangue::ChangerLangue(0)) << c.nom;
    EXPECT_EQ(FichiersDuDossier(), (std::vector<std::string>{"Config.lng", "m.qlm"})) << c.nom;
  }
}

// The content is valid, so the failure comes from the folder that does not exist. The update
// reports it and must not create the folder.
TEST_F(MiseAJourModule, AFileThatCannotBeWrittenIsReported) {
  servis["https://maj.example/m.qlm"] = nouveauModule;
  std::string erreur;
  EXPECT_FALSE(MettreAJourModuleLangue(Fichier("absent/m.qlm"), "https://maj.example/", erreur));
  EXPECT_FALSE(erreur.empty());
  EXPECT_FALSE(std::filesystem::exists(Fichier("absent")));
}

// Calls the real download function, not the fake. A refused scheme is reported with its own text,
// before the connection case below.
TEST(TelechargerHttps, RefusesOtherSchemesAndReportsAFailedConnection) {
  // Starts with a leftover text to show that a refusal empties the content.
  std::string contenu = "reste", erreur;
  EXPECT_FALSE(TelechargerHttps("http://127.0.0.1:9/m.qlm", 1000, contenu, erreur));
  EXPECT_EQ(erreur, "not an https URL");
  EXPECT_TRUE(contenu.empty());
  // Nothing listens on the loopback's port 9: the connection is refused at once.
  erreur.clear();
  EXPECT_FALSE(TelechargerHttps("https://127.0.0.1:9/m.qlm", 1000, contenu, erreur));
  EXPECT_FALSE(erreur.empty());
}

}  // namespace
