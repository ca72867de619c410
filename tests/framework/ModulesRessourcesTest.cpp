/*
 * Checks the resource module format, then the table of loaded modules built on it. Bytes from
 * EcrireModuleLangue are read back by LireModuleLangue, damaged to see them refused, or saved in a
 * temporary directory, loaded with ChargerModuleDonnees and searched with TrouverRessource. Loaded
 * modules and the module attached to HInstance are shared by the whole process, so the tests that
 * load or attach one undo it before they end. The last test reads a module built outside the
 * program, with the Config.lng beside it.
 */
#include "framework/ModulesRessources.h"

#include <gtest/gtest.h>

#include "TraductionEssais.h"
#include "framework/TableRessources.h"

using namespace essais_traduction;

namespace {

// The length is explicit because the literal holds zero bytes: without it the string would stop
// after the first 8 bytes.
const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// Appends byte by byte, so zeros are kept: Octets({3, 0, 0, 0}) is a four-byte string.
std::string Octets(std::initializer_list<int> l) {
  std::string s;
  for (int b : l) s += static_cast<char>(b);
  return s;
}

}  // namespace

TEST(ModulesRessources, FileLayout) {
  const std::string f = EcrireModuleLangue({{"PNG", "A", "xy"}});
  // Eight signature bytes, then version 1 and the number of resources, each on four bytes with the
  // low byte first. Type, name and data follow, each after its own four-byte length, which makes
  // 34 bytes here.
  EXPECT_EQ(f, "QLMODULE" + Octets({1, 0, 0, 0, 1, 0, 0, 0}) + Octets({3, 0, 0, 0}) + "PNG" + Octets({1, 0, 0, 0}) +
                   "A" + Octets({2, 0, 0, 0}) + "xy");
  std::vector<TRessourceModule> r;
  std::string erreur;
  ASSERT_TRUE(LireModuleLangue(f, r, erreur)) << erreur;
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Type, "PNG");
  EXPECT_EQ(r[0].Nom, "A");
  EXPECT_EQ(r[0].Donnees, "xy");
  // A module without resources is valid, and reading it must drop the entry r still holds from the
  // first read.
  ASSERT_TRUE(LireModuleLangue(EcrireModuleLangue({}), r, erreur));
  EXPECT_TRUE(r.empty());
}

TEST(ModulesRessources, DamagedFilesAreRefused) {
  const std::string bon = EcrireModuleLangue({{"RCDATA", "CHAINES", "abc"}});
  std::string versionDeux = bon;
  // Byte 8 is the low byte of the version, just after the signature.
  versionDeux[8] = 2;
  std::string nombreEnorme = bon;
  // Byte 15 is the high byte of the resource count: 1 becomes 0x7F000001, over two thousand
  // million entries that the file cannot hold.
  nombreEnorme[15] = '\x7F';
  std::string typeVide = EcrireModuleLangue({{"", "N", "d"}});
  std::string nomLong = EcrireModuleLangue({{"T", std::string(256, 'n'), "d"}});
  const std::string cas[] = {
      "",
      "QLMODULX" + bon.substr(8),
      versionDeux,
      nombreEnorme,
      bon.substr(0, bon.size() - 1),  // data cut short
      bon + "z",                      // bytes after the last resource
      bon.substr(0, 20),              // cut inside a count
      typeVide,
      nomLong,
  };
  for (const std::string& c : cas) {
    // Starts with one entry, to show that a refusal empties the result instead of leaving old
    // contents.
    std::vector<TRessourceModule> r{{"x", "y", "z"}};
    std::string erreur;
    EXPECT_FALSE(LireModuleLangue(c, r, erreur)) << testsupport::Hex(std::vector<Byte>(c.begin(), c.end()));
    EXPECT_TRUE(r.empty());
    EXPECT_FALSE(erreur.empty());
  }
}

TEST(ModulesRessources, LoadedModulesAndTheirResources) {
  testsupport::TempDir d;
  EcrireFichier(d.File("m.qlm"), EcrireModuleLangue({{"RCDATA", "CHAINES", "abc"}, {"PNG", "Logo", kPng}}));
  EXPECT_EQ(ChargerModuleDonnees(d.File("absent.qlm")), 0u);
  EXPECT_EQ(ChargerModuleDonnees(""), 0u);
  const HMODULE a = ChargerModuleDonnees(d.File("m.qlm"));
  // Loading the same file twice gives two separate handles, so releasing a must leave b usable.
  const HMODULE b = ChargerModuleDonnees(d.File("m.qlm"));
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_NE(a, HInstance);
  EXPECT_EQ(NomFichierModule(a), d.File("m.qlm"));
  // Type and name are found whatever their case.
  const std::string* chaines = TrouverRessource(a, "rcdata", "Chaines");
  ASSERT_NE(chaines, nullptr);
  EXPECT_EQ(*chaines, "abc");
  // Both keys must match in one resource: a PNG exists and so does CHAINES, but not together.
  EXPECT_EQ(TrouverRessource(a, "PNG", "CHAINES"), nullptr);
  EXPECT_TRUE(LibererModule(a));
  EXPECT_FALSE(LibererModule(a));
  EXPECT_FALSE(ModuleCharge(a));
  EXPECT_EQ(TrouverRessource(a, "RCDATA", "CHAINES"), nullptr);
  EXPECT_NE(TrouverRessource(b, "RCDATA", "CHAINES"), nullptr);
  // The program's own module is never released this way, unlike the loaded ones.
  EXPECT_FALSE(LibererModule(HInstance));
  EXPECT_TRUE(LibererModule(b));
}

TEST(ModulesRessources, TheProgramCarriesItsResourceMap) {
  EXPECT_TRUE(ModuleCharge(HInstance));
  EXPECT_EQ(ModulesDuProcessus(), std::vector<HMODULE>{HInstance});
  const std::string* drc = TrouverRessource(HInstance, "RCDATA", "DRC");
  ASSERT_NE(drc, nullptr);
  EXPECT_EQ(*drc, TexteDRCProgramme());
  EXPECT_EQ(TrouverRessource(HInstance, "RCDATA", "CHAINES"), nullptr);
}

TEST(ModulesRessources, PicturesComeFromTheAttachedModule) {
  testsupport::TempDir d;
  EcrireFichier(d.File("m.qlm"), EcrireModuleLangue({{"PNG", "Logo", kPng}}));
  EXPECT_EQ(ImageDuModuleDeRessources("Logo"), "");
  const HMODULE m = ChargerModuleDonnees(d.File("m.qlm"));
  SetModuleDeRessources(HInstance, m);
  EXPECT_EQ(ImageDuModuleDeRessources("logo"), kPng);
  EXPECT_EQ(ImageDuModuleDeRessources("Autre"), "");
  // Detached before the release, so HInstance is not left pointing at a handle that no longer
  // exists.
  SetModuleDeRessources(HInstance, 0);
  LibererModule(m);
}

TEST(ModulesRessources, TheBuiltFrenchModuleHoldsTheCatalogue) {
  // Built by tools/build_language_module.py: the same layout as ours.
  const auto octets = testsupport::ReadFileBytes(QUILLON_DOSSIER_LANGUE "quillon_fr.qlm");
  std::vector<TRessourceModule> r;
  std::string erreur;
  ASSERT_TRUE(LireModuleLangue(std::string(octets.begin(), octets.end()), r, erreur)) << erreur;
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r[0].Type, "RCDATA");
  EXPECT_EQ(r[0].Nom, "CHAINES");
  const auto source = testsupport::ReadFileBytes(QUILLON_CATALOGUE_FR);
  EXPECT_EQ(r[0].Donnees, std::string(source.begin(), source.end()));
  // The catalogue must come first; the pictures start at index 1.
  for (std::size_t i = 1; i < r.size(); ++i) EXPECT_EQ(r[i].Type, "PNG");
  // Config.lng beside it, in CR LF lines, names that module by default.
  const auto config = testsupport::ReadFileBytes(QUILLON_DOSSIER_LANGUE "Config.lng");
  const std::string texte(config.begin(), config.end());
  // The line breaks on both sides make this match a whole line, not part of a longer one.
  EXPECT_NE(texte.find("\r\nDefaut=quillon_fr.qlm\r\n"), std::string::npos);
  // A blank line ended by CR LF still passes, as a CR stands between its two LF.
  EXPECT_EQ(texte.find("\n\n"), std::string::npos);
}
