// What the assembled program's tests share: a small base written as the
// program writes it, and the program started on a base.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/InstallationProgramme.h"
#include "application/ApplicationQuillon.h"
#include "application/Demarrage.h"
#include "application/OuvertureBase.h"
#include "application/SupFichiers.h"
#include "application/SupNetBase.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SuperviseurDeTest.h"
#include "framework/Resultat.h"
#include "framework/Traduction.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "support/TestSupport.h"
#include "web/TablePublication.h"

namespace base_assemblee_test {

// The base `nom` with its default structures, filled by `remplir` (the
// supervisor connected), written in a process of its own so that nothing it
// installs stays in the one under test.
inline void EcrireBaseAssemblee(const std::string& nom, const std::function<bool()>& remplir) {
  const pid_t fils = ::fork();
  ASSERT_GE(fils, 0);
  if (fils == 0) {
    InscrireFormatterBase();
    InstallerOuvertureBase();
    // The web publication's table, as the program's installers declare it.
    InstallerTablePublication();
    NouveauxParametresBase(45000);
    InitialiserParametresEtablissement();
    FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); };
    TNetBase* base = NetBaseNumero(0);
    bool ok = base->SetNomFichier(nom) == nullptr;
    base->ChangerVersion(VersionProduit());
    CreerTablesDeLaBase(base);
    CreerStructuresParDefaut();
    ok = ok && supervisortest::ConnecterSuperviseur() == 0;
    ok = ok && remplir();
    CodeUtilisateurConnecte.clear();
    ok = ok && Garder(base->Ecrire()) == nullptr;
    std::fflush(nullptr);
    ::_exit(ok ? 0 : 1);
  }
  int statut = 0;
  ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
  ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
}

// The start-up of app/main.cpp, then the application object's, which logs
// in and opens `base`, given on the command line.
inline void DemarrerProgrammeSur(const std::string& base) {
  static int argc = 1;
  static char nomProgramme[] = "quillon";
  static char* argv[] = {nomProgramme, nullptr};
  DemarrerModulesProgramme();
  ASSERT_TRUE(ModuleDeRessourcesCharge());
  InstallerProgramme(&argc, argv);
  ArgumentsLigneCommande = {base};
  ObjetApplication()->Initialiser();
  ASSERT_TRUE(TablesOuvertes());
}

// Runs this test program again in a folder of its own with `variable` set,
// on the tests of `filtre` only, and checks that their one test passed: the
// program starts once per process, so each scenario gets its own.
inline void ExecuterDansUnProcessus(const char* variable, const std::string& filtre) {
  testsupport::TempDir dir;
  const std::string sortie = dir.File("sortie.txt");
  const std::string commande = "cd '" + dir.Path() + "' && env " + variable + "=1 timeout 300 '" +
                               ExecutableFolder() + "test_app_assemblage' --gtest_filter=" + filtre + " > '" +
                               sortie + "' 2>&1";
  const int statut = std::system(commande.c_str());
  std::ifstream f(sortie);
  const std::string texte((std::istreambuf_iterator<char>(f)), {});
  ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << texte;
  EXPECT_NE(texte.find("[  PASSED  ] 1 test"), std::string::npos) << texte;
}

// A screen large enough for the program and a scripted login; with
// `dossiers`, the user's data and settings folders under `dir` as well.
inline void PreparerEnvironnement(const testsupport::TempDir& dir, bool dossiers = true) {
  const std::string ecran = dir.File("ecran.json");
  std::ofstream(ecran) << R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                          R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + ecran).c_str(), 1);
  setenv("QUILLON_CONNEXION_SCRIPTEE", "SPR", 1);
  if (!dossiers) return;
  setenv("QUILLON_DATA_DIR", dir.File("donnees").c_str(), 1);
  setenv("QUILLON_CONFIG_DIR", dir.File("config").c_str(), 1);
  setenv("QUILLON_SYSTEM_CONFIG_DIR", dir.File("systeme").c_str(), 1);
}

// The base `base` (a path under `dir`) filled by `remplir`, written as the
// program writes it (EcrireBaseAssemblee), then the environment prepared
// and the program started on it.
inline void DemarrerSurBase(const testsupport::TempDir& dir, const std::string& base,
                            const std::function<bool()>& remplir) {
  EcrireBaseAssemblee(base, remplir);
  PreparerEnvironnement(dir);
  DemarrerProgrammeSur(base);
}

// A base of one teacher, Durand, and the program started on it.
inline void DemarrerSurBaseDurand(const testsupport::TempDir& dir, const std::string& nom = "Lycee.SMP") {
  DemarrerSurBase(dir, dir.File(nom), [] { return CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, ""); });
}

}  // namespace base_assemblee_test
