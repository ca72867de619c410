// The program's machine-wide settings: key paths and value names, the
// recent bases, the main window's place; damaged values fall back to their
// defaults; an independent reader (Python's configparser) reads what the
// program wrote, and the program reads what it changed.
#include "application/Registre.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "application/ApplicationZV.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace {

class Reglages : public ::testing::Test {
 protected:
  void SetUp() override {
    Garder("QUILLON_CONFIG_DIR", dir.File("config"));
    Garder("QUILLON_SYSTEM_CONFIG_DIR", dir.File("systeme"));
    Garder("QUILLON_DATA_DIR", dir.File("donnees"));
  }
  void TearDown() override {
    LibererRegistre();
    for (auto& [nom, valeur] : anciens)
      if (valeur.empty())
        unsetenv(nom.c_str());
      else
        setenv(nom.c_str(), valeur.c_str(), 1);
  }
  void Garder(const std::string& nom, const std::string& valeur) {
    const char* v = std::getenv(nom.c_str());
    anciens.emplace_back(nom, v ? v : "");
    setenv(nom.c_str(), valeur.c_str(), 1);
  }
  static void Initialiser() { InitialiserRegistre(ProcedureVersionProduit, 10); }
  static void EcrireSessionBrute(const std::string& nom, const std::string& texte) { EcrireSession(nom, texte); }
  std::string Machine() const { return dir.File("config") + "/machine.ini"; }

  testsupport::TempDir dir;
  std::vector<std::pair<std::string, std::string>> anciens;
};

TEST_F(Reglages, TheProgramKeyNamesTheProductAndItsVersion) {
  Initialiser();
  EXPECT_EQ(CleProgramme(), "Software\\Quillon Savaret\\ZENDROVALIQUE\\6.0\\");
}

// First start: no settings at all. The count becomes 5 and is written
// back; the main window keeps its own bounds and is maximised.
TEST_F(Reglages, AFirstStartWritesTheDefaultCountAndMaximisesTheMainWindow) {
  Initialiser();
  EXPECT_EQ(NombreBasesMemorisees(), 5);
  EXPECT_EQ(LireSession("NombreBasesMemorisees"), "5");
  TPlacementFenetre p{10, 20, 800, 600, false};
  RestaurerFenetrePrincipale(p);
  EXPECT_EQ(p.Gauche, 10);
  EXPECT_EQ(p.Hauteur, 600);
  EXPECT_TRUE(p.Agrandie);
}

// A count that is not a number, or negative, is ignored for the default;
// one beyond what the reopen menu holds is brought down to 20. Start-up
// goes on in every case.
TEST_F(Reglages, ADamagedCountFallsBackToItsDefaultAndALargeOneIsClamped) {
  const struct {
    const char* texte;
    Integer attendu;
  } cas[] = {{"abc", 5}, {"", 5}, {"-3", 5}, {"12x", 5}, {"0", 0}, {"7", 7}, {" 8 ", 8}, {"20", 20}, {"21", 20},
             {"99999", 20}};
  for (const auto& c : cas) {
    Initialiser();
    EcrireSessionBrute("NombreBasesMemorisees", c.texte);
    LibererRegistre();
    Initialiser();
    EXPECT_EQ(NombreBasesMemorisees(), c.attendu) << c.texte;
    EXPECT_EQ(LireSession("NombreBasesMemorisees"), IntToStr(c.attendu)) << c.texte;
    LibererRegistre();
  }
}

// The main window's values: each damaged one keeps the window's own, the
// others are taken.
TEST_F(Reglages, DamagedMainWindowValuesKeepTheWindowsOwn) {
  Initialiser();
  TPlacementFenetre sauve{30, 40, 1100, 700, false};
  SauverFenetrePrincipale(sauve);
  ::Registre()->EcrireMachine(CleProgramme() + "Main Window", "Width", "large");
  ::Registre()->EcrireMachine(CleProgramme() + "Main Window", "Height", "-5");
  TPlacementFenetre p{1, 2, 800, 600, true};
  RestaurerFenetrePrincipale(p);
  EXPECT_EQ(p.Gauche, 30);
  EXPECT_EQ(p.Haut, 40);
  EXPECT_EQ(p.Largeur, 800);
  EXPECT_EQ(p.Hauteur, 600);
  EXPECT_FALSE(p.Agrandie);
  // Maximised: only "FullSize" is written.
  SauverFenetrePrincipale({0, 0, 5, 5, true});
  TPlacementFenetre q{};
  RestaurerFenetrePrincipale(q);
  EXPECT_TRUE(q.Agrandie);
  EXPECT_EQ(q.Gauche, 30);
}

TEST_F(Reglages, AFailedReadSaysWhyAndNeverRaises) {
  Initialiser();
  TRegistre* r = ::Registre();
  EXPECT_EQ(r->LireUtilisateur("Software\\Absent", "Valeur"), "");
  EXPECT_TRUE(r->Erreur);
  EXPECT_EQ(r->TexteErreur, "OpenKey failed for path \"Software\\Absent\"");
  r->EcrireUtilisateur("Software\\Present", "Autre", "x");
  EXPECT_FALSE(r->Erreur);
  EXPECT_EQ(r->LireUtilisateur("Software\\Present", "Valeur"), "");
  EXPECT_EQ(r->TexteErreur, "Key \"Valeur\" not found in path \"Software\\Present\"");
  EXPECT_EQ(r->LireUtilisateur("Software\\Present", "Autre"), "x");
  EXPECT_FALSE(r->Erreur);
}

std::vector<std::string> Bases() {
  std::vector<std::string> r;
  for (Integer n = 1; n <= 20; ++n) r.push_back(LireBaseMemorisee(n));
  while (!r.empty() && r.back().empty()) r.pop_back();
  return r;
}

TEST_F(Reglages, RememberingABaseMovesOnlyTheEntriesAboveIt) {
  Initialiser();
  for (const char* nom : {"/b/E.SMP", "/b/D.SMP", "/b/C.SMP", "/b/B.SMP", "/b/A.SMP"}) MemoriserBase(nom);
  EXPECT_EQ(Bases(), (std::vector<std::string>{"/b/A.SMP", "/b/B.SMP", "/b/C.SMP", "/b/D.SMP", "/b/E.SMP"}));
  // The name of slot 3, in other letter cases.
  MemoriserBase("/B/c.smp");
  EXPECT_EQ(Bases(), (std::vector<std::string>{"/B/c.smp", "/b/A.SMP", "/b/B.SMP", "/b/D.SMP", "/b/E.SMP"}));
}

TEST_F(Reglages, TheTwentiethBaseFallsOff) {
  Initialiser();
  for (int i = 1; i <= 21; ++i) MemoriserBase("/b/" + std::to_string(i) + ".SMP");
  const auto b = Bases();
  ASSERT_EQ(b.size(), 20u);
  EXPECT_EQ(b.front(), "/b/21.SMP");
  EXPECT_EQ(b.back(), "/b/2.SMP");
}

// With a count of 12: positions 1 to 9 start with a blank; a base whose
// file vanished is not shown and is dropped for good, the others
// renumbered; one in a place that is not there at all is still shown.
TEST_F(Reglages, TheReopenMenuDropsVanishedFilesAndNumbersByPosition) {
  Initialiser();
  EcrireNombreBasesMemorisees(12);
  const std::string present = dir.File("Lycee.SMP");
  std::ofstream(present) << "x";
  const std::string disparu = dir.File("Disparu.SMP");
  const std::string ailleurs = "/quillon-absent-xyz/Annexe.SMP";
  for (const std::string& nom : {present, disparu, ailleurs}) MemoriserBase(nom);
  std::vector<TEntreeMenuRouvrir> menu;
  ActualiserMenuRouvrir(menu);
  ASSERT_EQ(menu.size(), 12u);
  EXPECT_TRUE(menu[0].Visible);
  EXPECT_EQ(menu[0].Libelle, " 1:  " + ailleurs);
  EXPECT_EQ(menu[1].Libelle, " 2:  " + present);
  EXPECT_FALSE(menu[2].Visible);
  EXPECT_EQ(LireBaseMemorisee(1), ailleurs);
  EXPECT_EQ(LireBaseMemorisee(2), present);
  EXPECT_EQ(LireBaseMemorisee(3), " ");
  // The count dialog's range: at most 20.
  EcrireNombreBasesMemorisees(25);
  EXPECT_EQ(NombreBasesMemorisees(), 20);
}

// A base's file name is the file system's bytes (UTF-8); the settings file
// holds texts, so each accented letter is stored encoded once, and the menu
// shows the name as text. Older settings held the name's bytes as text
// (encoded twice), and so does a name with a letter the ANSI code page
// lacks: both read back as the file's name.
TEST_F(Reglages, AnAccentedBaseNameIsStoredOnceAndShownAsText) {
  Initialiser();
  const std::string present = dir.File("Lyc\xC3\xA9" "e \xC3\x89t\xC3\xA9.SMP");  // "Lycée Été.SMP" on disk
  std::ofstream(present) << "x";
  MemoriserBase(present);
  std::ifstream flux(Machine());
  const std::string contenu((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  EXPECT_NE(contenu.find("Lyc\xC3\xA9" "e \xC3\x89t\xC3\xA9.SMP"), std::string::npos) << contenu;
  EXPECT_EQ(contenu.find("\xC3\x83"), std::string::npos) << contenu;
  EXPECT_EQ(LireBaseMemorisee(1), present);
  std::vector<TEntreeMenuRouvrir> menu;
  ActualiserMenuRouvrir(menu);
  EXPECT_EQ(menu[0].Libelle, "1:  " + FileNameToAnsi(present));
  EXPECT_NE(menu[0].Libelle.find("Lyc\xE9" "e \xC9t\xE9.SMP"), std::string::npos);
  EXPECT_EQ(NomFichierBaseParDefaut(".SMP", ""), present);

  struct Cas {
    const char* quoi;
    std::string valeur;  // the slot's text, as the settings object reads it
    std::string nom;     // the file name it stands for
  };
  const Cas cas[] = {
      {"written by an older program", "/b/Lyc\xC3\xA9" "e.SMP", "/b/Lyc\xC3\xA9" "e.SMP"},
      {"plain ASCII", "/b/Lycee.SMP", "/b/Lycee.SMP"},
      {"a letter 1252 lacks", "/b/\xCE\xB1.SMP", "/b/\xCE\xB1.SMP"},
  };
  for (const Cas& c : cas) {
    EcrireSessionBrute("Base 1", c.valeur);
    EXPECT_EQ(LireBaseMemorisee(1), c.nom) << c.quoi;
  }
  // A name the ANSI code page cannot hold is kept as its own bytes.
  MemoriserBase("/b/\xCE\xB1.SMP");
  EXPECT_EQ(LireBaseMemorisee(1), "/b/\xCE\xB1.SMP");
  // Remembering again rewrites the older slots in the current form.
  EcrireSessionBrute("Base 1", "/b/Lyc\xC3\xA9" "e.SMP");
  MemoriserBase("/b/Autre.SMP");
  EXPECT_EQ(LireBaseMemorisee(2), "/b/Lyc\xC3\xA9" "e.SMP");
  EXPECT_EQ(LireSession("Base 2"), "/b/Lyc\xE9" "e.SMP");
}

TEST_F(Reglages, AFormPlacementIsTakenOnlyInsideTheDesktopUnlessMaximised) {
  Initialiser();
  SauverPlacementFiche("TApercu", {"Impression"}, "A", {false, 10, 20, 300, 400});
  TPlacementFiche p;
  EXPECT_TRUE(RestaurerPlacementFiche("TApercu", {"Impression"}, "A", 0, 0, 1024, 768, p));
  EXPECT_EQ(p.Droite, 400);
  EXPECT_FALSE(RestaurerPlacementFiche("TApercu", {"Impression"}, "A", 0, 0, 350, 768, p));
  SauverPlacementFiche("TApercu", {"Impression"}, "A", {true, -8, -8, 900, 1400});
  EXPECT_TRUE(RestaurerPlacementFiche("TApercu", {"Impression"}, "A", 0, 0, 350, 768, p));
  ::Registre()->EcrireUtilisateur(CleProgramme() + "Windows\\Impression", "TApercuA", "1;2;x;4;5");
  EXPECT_FALSE(RestaurerPlacementFiche("TApercu", {"Impression"}, "A", 0, 0, 1024, 768, p));
}

bool PythonPresent() { return std::system("python3 -c pass > /dev/null 2>&1") == 0; }

std::string Lire(const std::string& nom) {
  std::ifstream f(nom);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// What the program writes, an independent reader reads under the same key
// paths and value names; a value that reader changes (damaged on purpose),
// the program reads back, and falls back to its default.
TEST_F(Reglages, ConfigparserReadsWhatTheProgramWroteAndTheProgramReadsItBack) {
  if (!PythonPresent()) GTEST_SKIP() << "python3 absent";
  Initialiser();
  MemoriserBase("/bases/Lycee \"Nord\".SMP");
  SauverFenetrePrincipale({30, 40, 1100, 700, false});
  const std::string script = std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/')) + "/tools/lire_reglages.py";
  const std::string sortie = dir.File("lu.txt");
  ASSERT_EQ(std::system(("python3 '" + script + "' '" + Machine() + "' > '" + sortie + "' 2>&1").c_str()), 0)
      << Lire(sortie);
  const std::string s = "Software\\Quillon Savaret\\ZENDROVALIQUE\\6.0\\Session";
  const std::string w = "Software\\Quillon Savaret\\ZENDROVALIQUE\\6.0\\Main Window";
  EXPECT_EQ(Lire(sortie), w + "|FullSize|0\n" + w + "|Height|700\n" + w + "|Left|30\n" + w + "|Top|40\n" + w +
                              "|Width|1100\n" + s + "|Base 1|/bases/Lycee \"Nord\".SMP\n" + s +
                              "|NombreBasesMemorisees|5\n")
      << Lire(Machine());
  // An administrator's tool writes a count that is not a number, and a width.
  for (const auto& [section, nom, texte] : {std::tuple<std::string, std::string, std::string>{s, "NombreBasesMemorisees", "beaucoup"},
                                            {w, "Width", "1200"}})
    ASSERT_EQ(std::system(("python3 '" + script + "' '" + Machine() + "' --ecrire '" + section + "' '" + nom + "' '" +
                           texte + "'")
                              .c_str()),
              0);
  LibererRegistre();
  Initialiser();
  EXPECT_EQ(NombreBasesMemorisees(), 5);
  EXPECT_EQ(LireBaseMemorisee(1), "/bases/Lycee \"Nord\".SMP");
  TPlacementFenetre p{};
  RestaurerFenetrePrincipale(p);
  EXPECT_EQ(p.Largeur, 1200);
  EXPECT_EQ(p.Haut, 40);
}

}  // namespace
