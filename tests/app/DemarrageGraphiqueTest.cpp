// The program as a user starts it: a base file on the command line, the
// login dialog, a scripted login, then the main window showing that base.
// It runs offscreen on a 1280 x 1024 screen, and also on a real X server
// (Xvfb, when installed) where the desktop's own libraries load; its
// pictures of the login dialog and of the main window are kept in the build
// folder (app/captures/, app/captures-xvfb/) and checked by pngcheck.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "application/OuvertureBase.h"
#include "application/SupFichiers.h"
#include "application/SupNetBase.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SuperviseurDeTest.h"
#include "framework/Resultat.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "support/TestSupport.h"
#include "web/TablePublication.h"

namespace fs = std::filesystem;

namespace {

// A small base written as the program writes it.
void CreerBase(const std::string& nom) {
  InscrireFormatterBase();
  InstallerOuvertureBase();
  // The web publication's table, as the program's installers declare it.
  InstallerTablePublication();
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); };
  TNetBase* base = NetBaseNumero(0);
  ASSERT_EQ(base->SetNomFichier(nom), nullptr);
  base->ChangerVersion(VersionProduit());
  CreerTablesDeLaBase(base);
  CreerStructuresParDefaut();
  ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
  ASSERT_TRUE(CreerRessource(GenreProfesseur, "", "Durand", 0, false, 0, ""));
  ASSERT_TRUE(CreerRessource(GenreClasse, "", "6A", 0, false, 0, ""));
  CodeUtilisateurConnecte.clear();
  ASSERT_EQ(Garder(base->Ecrire()), nullptr);
  LibererToutesLesTables();
  LibererNetBases();
  FabriqueNetBaseHook = nullptr;
  DesinstallerOuvertureBase();
  DesinstallerTablePublication();
  LibererTablesUtilisateurs();
}

std::string Lire(const std::string& nom) {
  std::ifstream f(nom);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The program's run in a folder of its own: its settings, data and runtime
// folders, a screen of the given size.
class Lancement {
 public:
  Lancement() { ::mkdir(dir.File("run").c_str(), 0700); }
  // The exit status of the program run with these arguments, offscreen, or
  // on a fresh Xvfb server; its output is kept in Sortie().
  int Executer(const std::string& arguments, Integer largeur, Integer hauteur, const std::string& captures = "",
               bool xvfb = false) {
    std::string plateforme;
    if (xvfb) {
      plateforme = "xcb";
    } else {
      const std::string ecran = dir.File("ecran.json");
      std::ofstream(ecran) << R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": )" << largeur
                           << R"(, "height": )" << hauteur << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
      plateforme = "offscreen:configfile=" + ecran;
    }
    const std::string serveur =
        xvfb ? "xvfb-run -a -s '-screen 0 " + std::to_string(largeur) + "x" + std::to_string(hauteur) + "x24' " : "";
    const std::string commande =
        serveur + "env QT_QPA_PLATFORM='" + plateforme + "' QUILLON_DATA_DIR='" + dir.File("donnees") +
        "' QUILLON_CONFIG_DIR='" + dir.File("config") + "' QUILLON_SYSTEM_CONFIG_DIR='" + dir.File("systeme") +
        "' XDG_RUNTIME_DIR='" + dir.File("run") + "' QUILLON_CAPTURES='" + captures +
        "' QUILLON_CONNEXION_SCRIPTEE=SPR LC_ALL=C timeout 100 '" + ExecutableFolder() + "quillon' " + arguments +
        " > '" + dir.File("sortie.txt") + "' 2>&1";
    const int statut = std::system(commande.c_str());
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
  }
  std::string Sortie() const { return Lire(dir.File("sortie.txt")); }
  testsupport::TempDir dir;
};

// The base's name has accents: the file system holds it in UTF-8, the
// settings file stores it encoded once, the main window shows it right
// (look at fenetre_principale.png).
void OuvrirUneBaseAuNomAccentue(bool xvfb) {
  Lancement l;
  const std::string nomSurDisque = "Lyc\xC3\xA9" "e \xC3\x89t\xC3\xA9.SMP";  // "Lycée Été.SMP"
  const std::string base = l.dir.File(nomSurDisque);
  CreerBase(base);
  ASSERT_TRUE(FileExists(base));
  const std::string captures = ExecutableFolder() + (xvfb ? "captures-xvfb" : "captures");
  fs::remove_all(captures);
  // Under the sanitizers, a leak would end the program with a failure.
  ASSERT_EQ(l.Executer("'" + base + "'", 1280, 1024, captures, xvfb), 0) << l.Sortie();
  for (const char* nom : {"connexion", "fenetre_principale"}) {
    const std::string png = captures + "/" + nom + ".png";
    ASSERT_TRUE(FileExists(png)) << nom << "\n" << l.Sortie();
    std::printf("%s\n", png.c_str());
#ifdef QUILLON_PNGCHECK
    EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + png + "'").c_str()), 0) << png;
#endif
  }
  // The users base was made in the user's data folder, and the base opened
  // is now the first of the recent bases.
  EXPECT_TRUE(FileExists(l.dir.File("donnees") + "/Vardelo2008.Profils"));
  const std::string reglages = Lire(l.dir.File("config") + "/machine.ini");
  EXPECT_NE(reglages.find(nomSurDisque), std::string::npos) << reglages;
  EXPECT_EQ(reglages.find("\xC3\x83"), std::string::npos) << "encoded twice: " << reglages;
}

TEST(DemarrageGraphique, TheLoginDialogThenTheMainWindowWithTheBaseOfTheCommandLine) {
  OuvrirUneBaseAuNomAccentue(false);
}

TEST(DemarrageGraphique, OnARealXServer) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run absent";
  OuvrirUneBaseAuNomAccentue(true);
}

// A start-up that fails ends with a failure status: here a screen smaller
// than the program needs.
TEST(DemarrageGraphique, AScreenTooSmallEndsWithAFailureStatus) {
  Lancement l;
  EXPECT_EQ(l.Executer("", 800, 600), 1) << l.Sortie();
  EXPECT_FALSE(FileExists(l.dir.File("donnees") + "/Vardelo2008.Profils"));
}

}  // namespace
