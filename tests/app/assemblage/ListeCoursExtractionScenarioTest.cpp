// The course list after an extraction in the assembled program: the
// extracted courses become the selection through the program's own hooks
// (the course list's extraction, the grids' temporary blocks), the course
// list becomes the active display, and an empty card leaves its selection
// cleared. The outer test runs this test program again, the inner run does
// the work in a process of its own (the program starts once per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/InterfaceMonoposte.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/resources/CreationRessources.h"
#include "display/main/EcranSup.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace liste_cours_extraction_scenario_test {

TEST(ListeCoursExtractionScenario, TheExtractedCoursesBecomeTheCourseListSelection) {
  if (std::getenv("QUILLON_LISTE_COURS_EXTRACTION_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_LISTE_COURS_EXTRACTION_INTERNE",
                                               "ListeCoursExtractionScenarioInterne.*");
}

TEST(ListeCoursExtractionScenarioInterne, TheExtractedCoursesBecomeTheCourseListSelection) {
  if (!std::getenv("QUILLON_LISTE_COURS_EXTRACTION_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  TEcranPrincipal* ecran = nullptr;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerEcranSurBaseDurand(dir, ecran));
  const testsupport::HookGuard hooks = base_assemblee_test::QuestionsOui();
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  std::vector<Cardinal> cours;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(CreerCours(1, 1, 0, false, semaines, semaines));
    cours.push_back(CoursCourant());
  }
  ASSERT_TRUE(ecran->ActiverAffichage("PROFESSEURS", "LISTE", true, false));
  ASSERT_NE(TypeListeCourante, TypeListeCours);

  // Every course shown becomes the selection; the course list is then the
  // active display and shows it.
  SelectionnerCoursExtraits(false);
  ASSERT_NE(DonneesFicheCoursCourante(), nullptr);
  EXPECT_EQ(DonneesFicheCoursCourante()->Cours, cours);
  ActiverListeCoursApresExtraction();
  EXPECT_EQ(TypeListeCourante, TypeListeCours);
  EXPECT_EQ(ServicesFicheCommandes.LireSelectionCours(), cours);
  ASSERT_NE(InfosListes[TypeListeCours].Liste, nullptr);
  TEnsembleNumeros lignes;
  InfosListes[TypeListeCours].Liste->LireSelection(lignes);
  EXPECT_EQ(lignes.NombreElements, 2);
  ActualiserApresModificationCours(TypeTableIndices{}, true);

  // The card emptied, the list's rows still selected: activating the list
  // clears them.
  InitialiserFicheCours(semaines, *DonneesFicheCoursCourante());
  InfosListes[TypeListeCours].Liste->LireSelection(lignes);
  ASSERT_EQ(lignes.NombreElements, 2);
  ActiverListeCoursApresExtraction();
  EXPECT_EQ(TypeListeCourante, TypeListeCours);
  EXPECT_TRUE(DonneesFicheCoursCourante()->Cours.empty());
  InfosListes[TypeListeCours].Liste->LireSelection(lignes);
  EXPECT_EQ(lignes.NombreElements, 0);

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace liste_cours_extraction_scenario_test
