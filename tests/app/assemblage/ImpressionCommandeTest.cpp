// The main window's print command in the assembled program: on the
// subjects list it asks the print registry through the display's hook, which
// opens the subjects list print screen the program's installers put in its
// factory table; printed to PDF, the file holds the base's subjects. The
// same for the students list, whose print screen the resource prints'
// installer puts there. The weekly follow-up print reads the follow-up
// frame through the hooks the program's installer fills. The
// outer test runs this test program again, the inner run does the work in a
// process of its own (the program starts once per process).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "application/ApplicationQuillon.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupQuotites.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/main/EcrMenus.h"
#include "platform/Paths.h"
#include "platform/qt/Forms.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/OutilsPDF.h"
#include "print/lists/cfa/FicheImpEnseignantRealiseParSemaine.h"
#include "print/lists/OuvertureImpression.h"
#include "print/modele/SuiviHebdomadaireCFA.h"
#include "screens/curricula/apprentices/FicheSuiviHebdomadaireCFA.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace impression_commande_test {

TEST(ImpressionCommande, ThePrintCommandPrintsTheSubjectsList) {
  if (std::getenv("QUILLON_IMPRESSION_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_IMPRESSION_INTERNE", "ImpressionCommandeInterne.*");
}

TEST(ImpressionCommandeInterne, SubjectsListThroughTheMenusCommand) {
  if (!std::getenv("QUILLON_IMPRESSION_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  testsupport::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, dir.File("Lycee.SMP"), [] {
    return CreerMatiere("MA", "Math\xE9matiques") && CreerMatiere("HI", "Histoire");
  }));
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
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, dir.File("Lycee.SMP"), [] {
    return CreerEleve("Martin", "Paul", 0) && CreerEleve("Durand", "Anne", 0);
  }));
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
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(
      dir, dir.File("Lycee.SMP"), [] { return CreerMatiere("MA", "Math\xE9matiques"); }));
  ASSERT_NE(Menus, nullptr);
  ASSERT_TRUE(Menus->Commandes.count("CmdImprimerSpClick"));
  const auto r = ouvertureimpression::OuvrirEtImprimerEnPDF(
      "TFicheImpEtatsParticuliers", [] { Menus->Commandes["CmdImprimerSpClick"](nullptr); }, dir.File("Etats.pdf"),
      {}, false);
  EXPECT_TRUE(r.Montree);

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

// The weekly follow-up print in the assembled program: with the follow-up
// frame showing a teacher and three of its week rows selected, the print
// the list prints' installer registered asks, through the hooks the
// program's installer filled, whether the follow-up is shown and which
// weeks are selected, and prints those weeks only.
TEST(ImpressionCommande, TheFollowUpPrintReadsTheShownFollowUp) {
  if (std::getenv("QUILLON_IMPRESSION_SUIVI")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_IMPRESSION_SUIVI", "ImpressionCommandeSuivi.*");
}

TEST(ImpressionCommandeSuivi, FollowUpPrintThroughTheInstallers) {
  if (!std::getenv("QUILLON_IMPRESSION_SUIVI")) GTEST_SKIP() << "runs in the inner run only";
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  testsupport::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, dir.File("Lycee.SMP"), [] {
    return CreerRessource(GenreProfesseur, "DUP", "Dupont", 0, false, 0, "") &&
           ModifierQuotiteHebdomadaire(150, TypeDomaineHebdomadaire::Intervalle(1, 10));
  }));
  std::vector<std::string> messages;
  testsupport::HookGuard hooks;
  hooks.Keep(CrochetAfficherMessage);
  CrochetAfficherMessage = [&messages](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                       TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
    messages.push_back(texte);
    return RM_Ok;
  };
  // Nothing to print while the follow-up is not shown.
  EXPECT_FALSE(ServicesSuiviHebdomadaire.Affiche());
  // The teacher selected in the teachers list.
  Cardinal relation = 0;
  UniteRelationsRessources.PourChaque([&] {
    if (RelationsRessources()->Genre1 == GenreProfesseur && RelationsRessources()->Genre2 == GenreProfesseur)
      relation = UniteRelationsRessources.Courant();
    return relation != 0;
  });
  ASSERT_NE(relation, 0u);
  TableIndAjouter(relation, InfosListes[TypeListeProfesseurs].Selection);
  // The follow-up frame as the teachers tab shows it.
  TForm* forme = NewForm<TForm>();
  forme->SetBounds(0, 0, 900, 560);
  auto* suivi = new TFicheSuiviHebdomadaireCFA(forme);
  suivi->Initialiser();
  suivi->SetParent(forme);
  suivi->InitialiserFiche();
  TypeTailleAffichage taille{};
  taille.PasLargeur = 1;
  TZoneAffichage zone{};
  TRect rect{0, 0, 900, 560};
  suivi->Positionner(taille, zone, rect);
  suivi->Actualiser(0);
  forme->Show();
  Application->ProcessMessages();
  for (Integer ligne : {3, 12, 30}) suivi->ListeSuiviHebdomadaireCFA->SelectionnerLigne(ligne);
  EXPECT_TRUE(ServicesSuiviHebdomadaire.Affiche());
  EXPECT_EQ(ServicesSuiviHebdomadaire.LignesSelectionnees(), (std::vector<Integer>{3, 12, 30}));

  const std::string pdf = dir.File("Suivi.pdf");
  bool caseActive = false;
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(
      *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme()),
      "PROFESSEURS.CFASUIVIHEBDO", pdf, [&](TFicheImpressionListe& f) {
        auto& fiche = dynamic_cast<TFicheImpEnseignantRealiseParSemaine&>(f);
        caseActive = fiche.CheckBoxLignesSelection->Enabled();
        fiche.CheckBoxLignesSelection->SetChecked(true);
        f.QRVCLImprimante1->RbTout->SetChecked(true);
        f.QRVCLImprimante1->CliquerRessource(3);
      });
  EXPECT_TRUE(r.Montree) << (messages.empty() ? "" : messages.back());
  EXPECT_TRUE(caseActive);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages.empty() ? "" : messages.back());
  const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  EXPECT_NE(texte.find("Dupont"), std::string::npos) << texte;
  // The three selected weeks in order, with Dupont's contributions, and no
  // other week.
  std::vector<std::string> semaines;
  const std::regex ligneSemaine(R"(^\s*([0-9]+)\s+([0-9]+h[0-9]{2})\s*$)");
  std::istringstream lignes(texte);
  for (std::string ligne; std::getline(lignes, ligne);) {
    std::smatch m;
    if (std::regex_match(ligne, m, ligneSemaine)) semaines.push_back(m[1].str() + " " + m[2].str());
  }
  EXPECT_EQ(semaines, (std::vector<std::string>{"3 1h30", "12 0h00", "30 0h00"})) << texte;

  forme->Free();
  Application->ProcessMessages();
  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace impression_commande_test
