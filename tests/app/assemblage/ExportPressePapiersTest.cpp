// The export of the current list to the clipboard in the assembled program,
// on a real X server: the teachers list of an opened base is exported, and
// another program (xclip) reads the clipboard while the test still owns it.
// The outer test runs this test program again under xvfb-run; the inner run
// does the work.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "application/ApplicationQuillon.h"
#include "application/Demarrage.h"
#include "application/OuvertureBase.h"
#include "application/SupFichiers.h"
#include "application/SupNetBase.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SuperviseurDeTest.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/export/ExecutionExport.h"
#include "framework/Resultat.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "platform/CodePages.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "web/TablePublication.h"

namespace export_presse_papiers_test {

// A base of two teachers, written in a process of its own.
void EcrireBaseDeDeuxEnseignants(const std::string& nom) {
  base_assemblee_test::EcrireBaseAssemblee(nom, [] {
    return CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, "") &&
           CreerRessource(GenreProfesseur, "LEF", "Lef\xE8vre", 0, false, 0, "");
  });
}

std::vector<std::string> Decouper(const std::string& texte, const std::string& separateur) {
  std::vector<std::string> parties;
  std::size_t debut = 0, fin;
  while ((fin = texte.find(separateur, debut)) != std::string::npos) {
    parties.push_back(texte.substr(debut, fin - debut));
    debut = fin + separateur.size();
  }
  parties.push_back(texte.substr(debut));
  return parties;
}

TEST(ExportPressePapiers, TheTeachersListReadByAnotherProgramOnARealXServer) {
  if (std::getenv("QUILLON_EXPORT_XVFB")) GTEST_SKIP() << "the inner run";
  if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xclip >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run or xclip absent";
  testsupport::TempDir dir;
  const std::string sortie = dir.File("sortie.txt");
  const std::string commande =
      "cd '" + dir.Path() + "' && xvfb-run -a -s '-screen 0 1280x1024x24' env QUILLON_EXPORT_XVFB=1 XDG_RUNTIME_DIR='" +
      dir.Path() + "' timeout 120 '" + ExecutableFolder() +
      "test_app_assemblage' --gtest_filter=ExportPressePapiersXvfb.* > '" + sortie + "' 2>&1";
  const int statut = std::system(commande.c_str());
  std::ifstream f(sortie);
  const std::string texte((std::istreambuf_iterator<char>(f)), {});
  ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << texte;
  EXPECT_NE(texte.find("[  PASSED  ] 1 test"), std::string::npos) << texte;
}

TEST(ExportPressePapiersXvfb, ExportedListReadWithXclip) {
  if (!std::getenv("QUILLON_EXPORT_XVFB")) GTEST_SKIP() << "runs under xvfb-run only";
  testsupport::TempDir dir;
  const std::string base = dir.File("Lycee.SMP");
  EcrireBaseDeDeuxEnseignants(base);
  // The test programs' entry point chose the offscreen platform.
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  setenv("QUILLON_CONNEXION_SCRIPTEE", "SPR", 1);
  setenv("QUILLON_DATA_DIR", dir.File("donnees").c_str(), 1);
  setenv("QUILLON_CONFIG_DIR", dir.File("config").c_str(), 1);
  setenv("QUILLON_SYSTEM_CONFIG_DIR", dir.File("systeme").c_str(), 1);
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerProgrammeSur(base));

  // The teachers list is the current list (the main window's tabs are not
  // built yet: its tab key is given here).
  testsupport::HookGuard onglet(ServicesHotesAffichage.CleOngletCourant, [] { return std::string("PROFESSEURS"); });
  TypeListeCourante = 3;
  GenreListeCourante = 0;
  // Every resource's own line listed and extracted, as the teachers list's
  // extraction leaves them.
  std::vector<Cardinal> relations;
  UniteRelationsRessources.PourChaque([&] {
    relations.push_back(UniteRelationsRessources.Courant());
    return false;
  });
  for (Cardinal r : relations) {
    ASSERT_TRUE(XiLire(RelationsRessources(), r));
    RelationsRessources()->Listee = RelationsRessources()->Extraction = 1;
    ASSERT_TRUE(XiModifier(RelationsRessources()));
  }

  const std::vector<std::string> colonnes = ServicesExport.ColonnesListeAffichee();
  ASSERT_TRUE(ExporterListeCouranteVersPressePapiers());
  QProcess xclip;
  xclip.start("xclip", {"-o", "-selection", "clipboard"});
  ASSERT_TRUE(xclip.waitForStarted(5000));
  // The clipboard is served from this process's event loop meanwhile.
  for (int i = 0; i < 400 && xclip.state() != QProcess::NotRunning; ++i) {
    QCoreApplication::processEvents();
    xclip.waitForFinished(25);
  }
  ASSERT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
  const std::string lu = xclip.readAllStandardOutput().toStdString();

  // The header: the short captions of the list's columns that have a
  // teacher field, in the list's order; then one line per teacher.
  const TDonneeImportExport& profs = *ListeDonneesImportExport().ChercherDonnee(DonneeProfesseurs);
  std::string entete;
  for (const std::string& cle : colonnes)
    if (const TChampImportExport* c = profs.ChercherChampParNom(cle); c && c->FGenreChamp[GIE_Export])
      entete += (entete.empty() ? "" : "\t") + c->NomCourt;
  ASSERT_FALSE(entete.empty());
  const std::vector<std::string> lignes = Decouper(lu, "\r\n");
  ASSERT_EQ(lignes.size(), 4u) << lu;
  EXPECT_EQ(lignes[0], CodePageToUtf8(1252, entete));
  EXPECT_NE(lu.find("Durand"), std::string::npos) << lu;
  EXPECT_NE(lu.find("Lef\xC3\xA8vre"), std::string::npos) << lu;
  EXPECT_EQ(lignes[3], "");
  for (int i : {1, 2}) EXPECT_EQ(Decouper(lignes[i], "\t").size(), Decouper(lignes[0], "\t").size()) << lignes[i];

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
  FinaliserModulesProgramme();
}

}  // namespace export_presse_papiers_test
