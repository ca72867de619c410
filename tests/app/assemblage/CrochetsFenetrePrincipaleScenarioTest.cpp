// What the main window gives the lower layers in the assembled program: a
// look's colour scheme chosen by the user recolours that look; the courses
// a batch of changes recorded are refreshed at its end (their in-period
// flag made again, the course card opened again on its courses when it
// holds one of them, left hidden otherwise). The outer test runs this test
// program again, the inner run does the work in a process of its own (the
// program starts once per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/InterfaceMonoposte.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "application/ApplicationZV.h"
#include "containers/EnsembleNumeros.h"
#include "containers/TableIndices.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRessource.h"
#include "display/main/EcranSup.h"
#include "framework/JeuxCouleurs.h"
#include "netlib/NetHooks.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"

namespace crochets_fenetre_principale_scenario_test {

using base_assemblee_test::PremierProfesseur;

TEST(CrochetsFenetrePrincipaleScenario, SchemesAndTheRefreshAfterABatch) {
  if (std::getenv("QUILLON_CROCHETS_FENETRE_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_CROCHETS_FENETRE_INTERNE",
                                               "CrochetsFenetrePrincipaleScenarioInterne.*");
}

TEST(CrochetsFenetrePrincipaleScenarioInterne, SchemesAndTheRefreshAfterABatch) {
  if (!std::getenv("QUILLON_CROCHETS_FENETRE_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBaseDurand(dir));
  const testsupport::HookGuard hooks = base_assemblee_test::QuestionsOui();

  // The user's scheme of look 1 recolours the look.
  const std::string nouveau = ParametresUtilisateur()->NomJeuCouleurs(1) == "Azur" ? "Olive" : "Azur";
  ASSERT_TRUE(ParametresUtilisateur()->ModifierJeuCouleurs(1, nouveau));
  ASSERT_NE(DonneesSkin(1), nullptr);
  EXPECT_TRUE(DonneesSkin(1)->SkinJeuxCouleurs() == JeuCouleurs(IndiceJeuCouleurs(nouveau)));

  // Two courses of the teacher, the first alone on the card.
  auto* application = dynamic_cast<TApplicationZVBase*>(ObjetApplication());
  ASSERT_NE(application, nullptr);
  const Cardinal prof = PremierProfesseur();
  ASSERT_NE(prof, 0u);
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  std::vector<Cardinal> cours;
  for (Integer i = 0; i < 2; ++i) {
    Cardinal c = 0;
    ASSERT_NO_FATAL_FAILURE(base_assemblee_test::CreerCoursDe(prof, semaines, c));
    cours.push_back(c);
  }
  TEnsembleNumeros surLaFiche;
  TableIndInsererTrie(cours[0], surLaFiche);
  SelectionnerCours(surLaFiche, true);
  ASSERT_NE(DonneesFicheCoursCourante(), nullptr);
  auto horsPeriode = [](Cardinal c) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->DansPeriode = 0;
    ASSERT_TRUE(ModifierCoursCourant());
  };
  auto dansPeriode = [](Cardinal c) { return LireCours(c) && TableCours()->DansPeriode == 1; };

  // A batch over the second course and a course that is gone: its flag made
  // again, the hidden card left hidden.
  horsPeriode(cours[1]);
  MasquerFicheCours();
  application->DebutTraitementLot();
  application->NoterCoursAActualiser(cours[1]);
  application->NoterCoursAActualiser(cours[1] + 100);
  application->FinTraitementLot();
  EXPECT_TRUE(dansPeriode(cours[1]));
  EXPECT_FALSE(FicheCoursVisible());
  EXPECT_TRUE(application->CoursAActualiser().empty());

  // A batch over the card's course: the card opened again on it.
  horsPeriode(cours[0]);
  application->DebutTraitementLot();
  application->NoterCoursAActualiser(cours[0]);
  application->FinTraitementLot();
  EXPECT_TRUE(dansPeriode(cours[0]));
  EXPECT_TRUE(FicheCoursVisible());
  EXPECT_EQ(DonneesFicheCoursCourante()->Cours, std::vector<Cardinal>{cours[0]});

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace crochets_fenetre_principale_scenario_test
