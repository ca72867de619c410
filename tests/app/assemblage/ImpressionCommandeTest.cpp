// The main window's print command in the assembled program: on the
// subjects list it asks the print registry through the display's hook, which
// opens the subjects list print screen the program's installers put in its
// factory table; printed to PDF, the file holds the base's subjects. The
// same for the students list, whose print screen the resource prints'
// installer puts there. The
// outer test runs this test program again, the inner run does the work in a
// process of its own (the program starts once per process).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "application/ApplicationQuillon.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/SupEleve.h"
#include "display/main/EcrMenus.h"
#include "platform/Paths.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/OutilsPDF.h"
#include "print/lists/OuvertureImpression.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/HotesAffichage.h"

namespace impression_commande_test {

TEST(ImpressionCommande, ThePrintCommandPrintsTheSubjectsList) {
  if (std::getenv("QUILLON_IMPRESSION_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_IMPRESSION_INTERNE", "ImpressionCommandeInterne.*");
}

TEST(ImpressionCommandeInterne, SubjectsListThroughTheMenusCommand) {
  if (!std::getenv("QUILLON_IMPRESSION_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  testsupport::TempDir dir;
  const std::string base = dir.File("Lycee.SMP");
  base_assemblee_test::EcrireBaseAssemblee(base, [] {
    return CreerMatiere("MA", "Math\xE9matiques") && CreerMatiere("HI", "Histoire");
  });
  base_assemblee_test::PreparerEnvironnement(dir);
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerProgrammeSur(base));
  std::vector<std::string> messages;
  testsupport::HookGuard hooks;
  hooks.Keep(CrochetAfficherMessage);
  CrochetAfficherMessage = [&messages](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                       TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
    messages.push_back(texte);
    return RM_Ok;
  };
  // The subjects list is the current display (its tab key given here), its
  // subjects listed and extracted as the list leaves them.
  hooks.Replace(ServicesHotesAffichage.CleOngletCourant, [] { return std::string("MATIERES"); });
  hooks.Replace(ServicesHotesAffichage.CleAffichageCourant, [] { return std::string("LISTE"); });
  std::vector<Cardinal> matieres;
  UniteMatieres.PourChaque([&] {
    matieres.push_back(UniteMatieres.Courant());
    return false;
  });
  for (Cardinal m : matieres) {
    ASSERT_TRUE(XiLire(TableMatieres(), m));
    TableMatieres()->Listee = TableMatieres()->Extraite = 1;
    ASSERT_TRUE(XiModifier(TableMatieres()));
  }
  TDefinitionImpression* registre = ServicesHotesAffichage.DefinitionImpression();
  ASSERT_NE(registre, nullptr);
  EXPECT_TRUE(registre->ImpressionPossible());
  ASSERT_NE(Menus, nullptr);
  const std::string pdf = dir.File("Matieres.pdf");
  const auto r = ouvertureimpression::OuvrirEtImprimerEnPDF(
      "TFicheImpMatiereListe", [] { Menus->Commandes["CmdImpressionContexteClick"](nullptr); }, pdf);
  EXPECT_TRUE(r.Montree) << (messages.empty() ? "" : messages.back());
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages.empty() ? "" : messages.back());
  const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  EXPECT_NE(texte.find("Histoire"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Math"), std::string::npos) << texte;

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

TEST(ImpressionCommande, ThePrintCommandPrintsTheStudentsList) {
  if (std::getenv("QUILLON_IMPRESSION_ELEVES")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_IMPRESSION_ELEVES", "ImpressionCommandeEleves.*");
}

TEST(ImpressionCommandeEleves, StudentsListThroughTheMenusCommand) {
  if (!std::getenv("QUILLON_IMPRESSION_ELEVES")) GTEST_SKIP() << "runs in the inner run only";
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  testsupport::TempDir dir;
  const std::string base = dir.File("Lycee.SMP");
  base_assemblee_test::EcrireBaseAssemblee(base, [] {
    return CreerEleve("Martin", "Paul", 0) && CreerEleve("Durand", "Anne", 0);
  });
  base_assemblee_test::PreparerEnvironnement(dir);
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerProgrammeSur(base));
  std::vector<std::string> messages;
  testsupport::HookGuard hooks;
  hooks.Keep(CrochetAfficherMessage);
  CrochetAfficherMessage = [&messages](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                       TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
    messages.push_back(texte);
    return RM_Ok;
  };
  hooks.Replace(ServicesHotesAffichage.CleOngletCourant, [] { return std::string("ETUDIANTS"); });
  hooks.Replace(ServicesHotesAffichage.CleAffichageCourant, [] { return std::string("LISTE"); });
  ASSERT_NE(Menus, nullptr);
  const std::string pdf = dir.File("Etudiants.pdf");
  // Every visible student, extracted or not.
  const auto r = ouvertureimpression::OuvrirEtImprimerEnPDF(
      "TFicheImpEleveListe", [] { Menus->Commandes["CmdImpressionContexteClick"](nullptr); }, pdf,
      [](TFicheImpressionListe& f) {
        f.QRVCLImprimante1->RbTout->SetChecked(true);
        f.QRVCLImprimante1->CliquerRessource(3);
      });
  EXPECT_TRUE(r.Montree) << (messages.empty() ? "" : messages.back());
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages.empty() ? "" : messages.back());
  const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  EXPECT_NE(texte.find("Martin"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Durand"), std::string::npos) << texte;
  EXPECT_LT(texte.find("Durand"), texte.find("Martin")) << texte;

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

// The File menu's special reports command opens the special reports print
// screen the resource prints' installer put in the registry's table.
TEST(ImpressionCommande, TheSpecialReportsCommandOpensItsScreen) {
  if (std::getenv("QUILLON_IMPRESSION_ETATS")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_IMPRESSION_ETATS", "ImpressionCommandeEtats.*");
}

TEST(ImpressionCommandeEtats, SpecialReportsThroughTheMenusCommand) {
  if (!std::getenv("QUILLON_IMPRESSION_ETATS")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const std::string base = dir.File("Lycee.SMP");
  base_assemblee_test::EcrireBaseAssemblee(base, [] { return CreerMatiere("MA", "Math\xE9matiques"); });
  base_assemblee_test::PreparerEnvironnement(dir);
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerProgrammeSur(base));
  ASSERT_NE(Menus, nullptr);
  ASSERT_TRUE(Menus->Commandes.count("CmdImprimerSpClick"));
  const auto r = ouvertureimpression::OuvrirEtImprimerEnPDF(
      "TFicheImpEtatsParticuliers", [] { Menus->Commandes["CmdImprimerSpClick"](nullptr); }, dir.File("Etats.pdf"),
      {}, false);
  EXPECT_TRUE(r.Montree);

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace impression_commande_test
