// The day planning's general mode in the assembled program: its grid sized
// by the main window (its width when the frame is made, its width step when
// the grid is built), and its "courses" button adding the rows of the
// resources on the course card, as the program's installers hand them
// over. The outer test runs this test program again, the inner run does the
// work in a process of its own (the program starts once per process).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/InterfaceMonoposte.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/lists/FicheAffichagePlanning.h"
#include "display/lists/PlanningCalculs.h"
#include "display/main/EcranSup.h"
#include "grid/GrilleZoom.h"
#include "platform/qt/Forms.h"
#include "screens/courses/DonneesFichesCours.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/EcrTaill.h"
#include "viewmodel/EtatListes.h"

namespace planning_ressources_scenario_test {

using base_assemblee_test::LigneDe;
using base_assemblee_test::RessourceNommee;

TEST(PlanningRessourcesScenario, TheGridFollowsTheMainWindowAndTheCardsResourcesBecomeRows) {
  if (std::getenv("QUILLON_PLANNING_RESSOURCES_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_PLANNING_RESSOURCES_INTERNE",
                                               "PlanningRessourcesScenarioInterne.*");
}

TEST(PlanningRessourcesScenarioInterne, TheGridFollowsTheMainWindowAndTheCardsResourcesBecomeRows) {
  if (!std::getenv("QUILLON_PLANNING_RESSOURCES_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, dir.File("Lycee.SMP"), [] {
    return CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, "") &&
           CreerRessource(GenreClasse, "", "6A", 0, false, 0, "") &&
           CreerRessource(GenreSalle, "", "S1", 0, false, 0, "") &&
           CreerRessource(GenreSalle, "", "S2", 0, false, 0, "");
  }));
  auto* ecran = dynamic_cast<TEcranPrincipal*>(FenetreMonoposte());
  ASSERT_NE(ecran, nullptr);
  const Cardinal prof = RessourceNommee(GenreProfesseur, "Durand"), classe = RessourceNommee(GenreClasse, "6A"),
                 salle = RessourceNommee(GenreSalle, "S1"), autreSalle = RessourceNommee(GenreSalle, "S2");
  ASSERT_TRUE(prof && classe && salle && autreSalle);

  // A course of the teacher, the class and the first room, alone on the card.
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  ASSERT_TRUE(CreerCours(1, 1, 0, false, semaines, semaines));
  const Cardinal cours = CoursCourant();
  for (Cardinal r : {prof, classe, salle}) ASSERT_TRUE(AjouterRessourceAuCours(cours, r, semaines));
  DonneesFicheCours* fiche = DonneesFicheCoursCourante();
  ASSERT_NE(fiche, nullptr);
  ChargerCoursDansFiche(cours, true, true, TypeDomaineHebdomadaire(), *fiche);
  ASSERT_EQ(fiche->Cours, std::vector<Cardinal>{cours});

  // The day planning of the courses tab made under a narrow main window:
  // the small minimum cells.
  const Byte typeListe = TypeListeCourante;
  TypeListeCourante = 0;
  const Integer largeur = ecran->Width();
  ecran->SetWidth(700);
  TForm* hote = nullptr;
  auto* planning = base_assemblee_test::CadreSurNouvelleFiche<TFicheAffichagePlanning>(hote);
  ecran->SetWidth(largeur);
  ASSERT_EQ(FichePlanning(), planning);
  EXPECT_EQ(planning->Grille->MinColWidth(), 11);
  EXPECT_EQ(planning->Grille->MinRowHeight(), 11);
  planning->InitialiserFiche();
  ASSERT_TRUE(planning->PlanningGeneral);
  planning->RessourcesAffichees.clear();

  // The "courses" button: one row per resource of the card, none for the
  // room the course does not use; pressed again, nothing new.
  planning->BtnAjouterRessourceDeCoursClick();
  std::vector<Cardinal> attendues{LigneDe(prof), LigneDe(classe), LigneDe(salle)};
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(planning->RessourcesAffichees, attendues);
  planning->BtnAjouterRessourceDeCoursClick();
  EXPECT_EQ(planning->RessourcesAffichees, attendues);

  // The general mode's minimum cells follow the main window's width step.
  const Integer places = calculs_planning::PlacesParHeureBase();
  {
    testsupport::HookGuard pas(PasEcran, std::array<Integer, 2>{1, PasEcran[1]});
    planning->Actualiser(1);
    const auto t = calculs_planning::TaillesMinimalesGenerales(1, places);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(planning->Grille->MinColWidth(), t->Largeur);
    EXPECT_EQ(planning->Grille->MinRowHeight(), t->Hauteur);
  }
  {
    testsupport::HookGuard pas(PasEcran, std::array<Integer, 2>{5, PasEcran[1]});
    planning->Actualiser(1);
    const auto t = calculs_planning::TaillesMinimalesGenerales(5, places);
    ASSERT_TRUE(t.has_value());
    EXPECT_NE(t, calculs_planning::TaillesMinimalesGenerales(1, places));
    EXPECT_EQ(planning->Grille->MinColWidth(), t->Largeur);
    EXPECT_EQ(planning->Grille->MinRowHeight(), t->Hauteur);
  }

  planning->RessourcesAffichees.clear();
  delete hote;
  EXPECT_EQ(FichePlanning(), nullptr);
  TypeListeCourante = typeListe;
  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace planning_ressources_scenario_test
