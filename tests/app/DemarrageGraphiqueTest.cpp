// The program as a user starts it: a base file on the command line, the
// login dialog, a scripted login, then the main window showing that base.
// It runs offscreen on a 1280 x 1024 screen; its pictures of the login
// dialog and of the main window are kept in the build folder
// (app/captures/) and checked by pngcheck.
#include <gtest/gtest.h>
#include <sys/stat.h>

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

namespace fs = std::filesystem;

namespace {

// A small base written as the program writes it.
void CreerBase(const std::string& nom) {
  InscrireFormatterBase();
  InstallerOuvertureBase();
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
  LibererTablesUtilisateurs();
}

std::string Lire(const std::string& nom) {
  std::ifstream f(nom);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(DemarrageGraphique, TheLoginDialogThenTheMainWindowWithTheBaseOfTheCommandLine) {
  testsupport::TempDir dir;
  const std::string base = dir.File("Lycee.SMP");
  CreerBase(base);
  ASSERT_TRUE(FileExists(base));
  // A screen large enough for the program.
  const std::string ecran = dir.File("ecran.json");
  std::ofstream(ecran) << R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                          R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  const std::string execution = dir.File("run");
  ASSERT_EQ(::mkdir(execution.c_str(), 0700), 0);
  const std::string captures = ExecutableFolder() + "captures";
  fs::remove_all(captures);
  const std::string sortie = dir.File("sortie.txt");
  const std::string commande =
      "env QT_QPA_PLATFORM='offscreen:configfile=" + ecran + "' QUILLON_DATA_DIR='" + dir.File("donnees") +
      "' QUILLON_CONFIG_DIR='" + dir.File("config") + "' QUILLON_SYSTEM_CONFIG_DIR='" + dir.File("systeme") +
      "' XDG_RUNTIME_DIR='" + execution + "' QUILLON_CAPTURES='" + captures +
      "' QUILLON_CONNEXION_SCRIPTEE=SPR LC_ALL=C timeout 100 '" + ExecutableFolder() + "quillon' '" + base + "' > '" +
      sortie + "' 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0) << Lire(sortie);
  for (const char* nom : {"connexion", "fenetre_principale"}) {
    const std::string png = captures + "/" + nom + ".png";
    ASSERT_TRUE(FileExists(png)) << nom << "\n" << Lire(sortie);
    std::printf("%s\n", png.c_str());
#ifdef QUILLON_PNGCHECK
    EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + png + "'").c_str()), 0) << png;
#endif
  }
  // The users base was made in the user's data folder, and the base opened
  // is now the first of the recent bases.
  EXPECT_TRUE(FileExists(dir.File("donnees") + "/Vardelo2008.Profils"));
  EXPECT_NE(Lire(dir.File("config") + "/machine.ini").find("Lycee.SMP"), std::string::npos)
      << Lire(dir.File("config") + "/machine.ini");
}

}  // namespace
