// A small base on the disk for the tests of what is done with whole bases
// (backups, archives, the support mail, the journal's names): a folder
// "a" holding Lycee.SMP with its table files and a few resources, written
// and closed, messages captured with a scripted answer.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "application/OuvertureBase.h"
#include "application/SupFichiers.h"
#include "application/SupNetBase.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "netlib/NetBase.h"
#include "netlib/NetControleBase.h"
#include "netlib/NetHooks.h"
#include "netlib/Session.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace testsupport {

// Writes every file of the base made in memory, then frees its tables and
// the library's bases as a program that ends would; the supervisor's code
// stays connected for the next reading.
inline void EcrireEtFermerBase(TNetBase* base) {
  CodeUtilisateurConnecte.clear();
  ASSERT_EQ(Garder(base->Ecrire()), nullptr);
  LibererToutesLesTables();
  LibererNetBases();
  InitialiserParametresEtablissement();
  CodeUtilisateurConnecte = "SPR";
}

class BaseSurDisque : public ::testing::Test {
 protected:
  void SetUp() override {
    // Opening a base makes its folder the current one: given back at the end.
    dossierCourant = std::filesystem::current_path();
    InscrireFormatterBase();
    InstallerOuvertureBase();
    hooks.Keep(NetNombreTentatives);
    hooks.Keep(NetPauseTentativeMs);
    NetNombreTentatives = 1;
    NetPauseTentativeMs = 0;
    LectureInterrompue = false;
    NouveauxParametresBase(45000);
    InitialiserParametresEtablissement();
    hooks.Replace(FabriqueNetBaseHook, [] { return new TSupNetBaseUtilisateur(); });
    hooks.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string& titre, Integer) {
      messages.push_back(titre.empty() ? texte : titre + " : " + texte);
      return reponse;
    });
    a = std::filesystem::path(dir.File("a"));
    std::filesystem::create_directories(a);
  }
  void TearDown() override {
    FermerBase(false);
    LibererToutesLesTables();
    LibererNetBases();
    ReinitialiserFichiersBase();
    DesinstallerOuvertureBase();
    LectureInterrompue = false;
    ConnexionEnCours = false;
    CodeUtilisateurConnecte.clear();
    InitialiserParametresEtablissement();
    std::filesystem::current_path(dossierCourant);
  }

  // a/Lycee.SMP with its tables and three resources, written, then closed.
  void CreerBaseSurDisque() {
    TNetBase* base = NetBaseNumero(0);
    ASSERT_EQ(base->SetNomFichier(NomBase()), nullptr);
    base->ChangerVersion(VersionProduit());
    CreerTablesDeLaBase(base);
    CreerStructuresParDefaut();
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    for (const char* nom : {"Durand", "Martin"}) ASSERT_TRUE(CreerRessource(GenreProfesseur, "", nom, 0, false, 0, ""));
    ASSERT_TRUE(CreerRessource(GenreClasse, "", "6A", 0, false, 0, ""));
    EcrireEtFermerBase(base);
  }
  // The base on the disk, opened.
  void OuvrirBase() {
    CreerBaseSurDisque();
    ASSERT_TRUE(LireLaBase(NomBase()));
  }
  std::string NomBase() const { return (a / "Lycee.SMP").string(); }
  TNetBase* Base() { return NetBaseNumero(0); }
  // The open base still has its own name and holds its lock.
  bool BaseIntacte() {
    return Base() && Base()->NomFichier() == NomBase() && Base()->Controle() && Base()->Controle()->EstOuverte();
  }
  // The names of the files of a folder, sorted.
  static std::vector<std::string> Noms(const std::filesystem::path& dossier) {
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
  }

  TempDir dir;
  std::filesystem::path dossierCourant;
  std::filesystem::path a;
  std::vector<std::string> messages;
  Integer reponse = ID_Non;
  HookGuard hooks;
};

}  // namespace testsupport
