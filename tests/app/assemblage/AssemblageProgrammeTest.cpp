// The program as its start-up and its opening of a base assemble it, with
// the real installers and no fake: every hook its headers declare
// (tools/gen_hook_list.py lists them at build time) is either filled or
// named in CrochetsEnAttente.txt beside this test, with the screen that will
// fill it. A hook left on its default that the list does not name is a
// provider forgotten by an installer; a listed hook that is now filled
// leaves the list.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/CrochetsDeclares.h"
#include "app/InstallationProgramme.h"
#include "application/ApplicationQuillon.h"
#include "application/Demarrage.h"
#include "application/OuvertureBase.h"
#include "application/SupFichiers.h"
#include "application/SupNetBase.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupOuverture.h"
#include "web/TablePublication.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SuperviseurDeTest.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/export/ExecutionExport.h"
#include "exchange/files/FichiersTexte.h"
#include "framework/Resultat.h"
#include "framework/Traduction.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Clipbrd.h"
#include "platform/SysUtils.h"
#include "screens/settings/services/FicheServices.h"
#include "viewmodel/settings/Services.h"
#include "support/TestSupport.h"

namespace {

std::vector<TCrochetDeclare>& Crochets() {
  static std::vector<TCrochetDeclare> crochets;
  return crochets;
}

std::vector<std::string>& Illisibles() {
  static std::vector<std::string> illisibles;
  return illisibles;
}

}  // namespace

void InscrireCrochets(std::vector<TCrochetDeclare> crochets, std::vector<std::string> illisibles) {
  for (TCrochetDeclare& c : crochets) Crochets().push_back(std::move(c));
  for (std::string& i : illisibles) Illisibles().push_back(std::move(i));
}
const std::vector<TCrochetDeclare>& CrochetsDeclares() { return Crochets(); }
const std::vector<std::string>& DeclarationsIllisibles() { return Illisibles(); }

namespace {

// Taken before the start-up moves to the program's folder.
const std::filesystem::path DossierDuTest = std::filesystem::absolute(std::filesystem::path(__FILE__).parent_path());

// The list kept beside the test: "== <screen>" starts the screen's hooks,
// one a line; '#' starts a comment.
std::map<std::string, std::string> CrochetsEnAttente() {
  std::ifstream f(DossierDuTest / "CrochetsEnAttente.txt");
  EXPECT_TRUE(f) << "CrochetsEnAttente.txt";
  std::map<std::string, std::string> attente;
  std::string ligne, ecran;
  while (std::getline(f, ligne)) {
    if (const auto diese = ligne.find('#'); diese != std::string::npos) ligne.erase(diese);
    while (!ligne.empty() && std::isspace(static_cast<unsigned char>(ligne.back()))) ligne.pop_back();
    if (ligne.empty()) continue;
    if (ligne.rfind("== ", 0) == 0) {
      ecran = ligne.substr(3);
      continue;
    }
    EXPECT_FALSE(ecran.empty()) << ligne << ": no screen named before it";
    EXPECT_TRUE(attente.emplace(ligne, ecran).second) << ligne << " listed twice";
  }
  return attente;
}

// A small base written as the program writes it, in a process of its own so
// that nothing it installs stays in the one under test.
void EcrireBase(const std::string& nom) {
  base_assemblee_test::EcrireBaseAssemblee(nom, [] {
    return CreerRessource(GenreProfesseur, "", "Durand", 0, false, 0, "") &&
           CreerRessource(GenreClasse, "", "6A", 0, false, 0, "");
  });
}

TEST(AssemblageProgramme, EveryHookLeftOnItsDefaultIsListedWithTheScreenThatWillFillIt) {
  testsupport::TempDir dir;
  const std::string base = dir.File("Lycee.SMP");
  EcrireBase(base);
  ASSERT_TRUE(FileExists(base));
  base_assemblee_test::PreparerEnvironnement(dir, false);

  // The start-up of app/main.cpp, then the application object's, which
  // logs in and opens the base of the command line.
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerProgrammeSur(base));
  EXPECT_EQ(NetBaseNumero(NumeroNetBaseCourante)->NomFichier(), base);

  for (const std::string& endroit : DeclarationsIllisibles())
    ADD_FAILURE() << "a hook declaration the list could not read: " << endroit;
  const std::vector<TCrochetDeclare>& crochets = CrochetsDeclares();
  const std::map<std::string, std::string> attente = CrochetsEnAttente();
  std::set<std::string> declares;
  std::ostringstream oublies, remplis;
  for (const TCrochetDeclare& c : crochets) {
    declares.insert(c.Nom);
    const bool enAttente = attente.count(c.Nom) != 0;
    const bool rempli = c.Rempli();
    if (!rempli && !enAttente) oublies << "  " << c.Nom << "  (" << c.Entete << ")\n";
    if (rempli && enAttente) remplis << "  " << c.Nom << "\n";
  }
  std::ostringstream inconnus;
  for (const auto& [nom, ecranQuiRemplit] : attente)
    if (!declares.count(nom)) inconnus << "  " << nom << "\n";
  EXPECT_TRUE(oublies.str().empty()) << "left on their defaults, and not listed as waiting for a screen:\n"
                                     << oublies.str();
  EXPECT_TRUE(remplis.str().empty()) << "filled now: take them off CrochetsEnAttente.txt:\n" << remplis.str();
  EXPECT_TRUE(inconnus.str().empty()) << "listed as waiting, but no header declares them:\n" << inconnus.str();
  EXPECT_GT(crochets.size(), 500u);

  // The export writes, and the import reads, the desktop's clipboard.
  TOWKFichierExport exportation;
  exportation.Separateur = ";";
  exportation.Sortie = 2;
  exportation.AvecEntete = true;
  exportation.AjouterColonne("Nom", 0, 0, 0, [](TOWKFichierImportExport&, int, int, int, int, bool&,
                                                std::string& texte, bool&) { texte = "Hélène; Durand"; });
  exportation.SurAccederAuPremier = [](TOWKFichierImportExport&) { return true; };
  exportation.Exporter(0, 0);
  EXPECT_EQ(Clipboard()->AsText(), "Nom\r\n\"Hélène; Durand\"\r\n");
  TOWKFichierImport importation;
  importation.Source = 1;
  importation.Separateur = ";";
  importation.AvecEntete = true;
  std::string lu;
  importation.AjouterColonne("Nom", 0, 0, 0, [&](TOWKFichierImportExport&, int, int, int, int, bool&,
                                                 std::string& texte, bool&) { lu = texte; });
  importation.Importer(0);
  EXPECT_EQ(importation.Statut, StatutFait);
  EXPECT_EQ(lu, "Hélène; Durand");

  // The export of the current list follows the services display while it
  // is current, by its kind.
  ServicesActifs = true;
  const Byte listeServices = ListeServices;
  ListeServices = 1;
  EXPECT_EQ(DonneeDeAffichageCourant(), DonneeServicesProfs);
  ServicesActifs = false;
  ListeServices = listeServices;
  EXPECT_NE(DonneeDeAffichageCourant(), DonneeServicesProfs);

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
  FinaliserModulesProgramme();
}

}  // namespace
