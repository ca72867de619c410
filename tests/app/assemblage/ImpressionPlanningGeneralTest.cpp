// The resources of the current display (list type 8) in the assembled
// program: while the day planning shows its general mode, the print lister
// takes the rows the user added, as the program's installers hand them
// over; in the list mode, or once the planning is gone, the current
// resource's own line. The outer test runs this test program again, the
// inner run does the work in a process of its own (the program starts once
// per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/lists/FicheAffichagePlanning.h"
#include "platform/qt/Forms.h"
#include "print/modele/RessourcesAImprimer.h"
#include "support/TestSupport.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/lists/EtatListes.h"

namespace impression_planning_general_test {

using base_assemblee_test::LigneDe;

TEST(ImpressionPlanningGeneral, TheCurrentDisplaysResourcesAreThePlanningsRows) {
  if (std::getenv("QUILLON_PLANNING_GENERAL_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_PLANNING_GENERAL_INTERNE", "ImpressionPlanningGeneralInterne.*");
}

// The resources of the listed lines, in the table's order.
std::vector<Cardinal> Ressources8() {
  TTableauIndices table(8);
  ListerRessourcesAImprimer(ChoixTout, TypeListeAffichageCourant, table);
  TypeRessourcesParGrille grilles;
  ListerRessourcesParGrille(table, 0, grilles);
  std::vector<Cardinal> r;
  for (const TRessourcesGrille& g : grilles) r.push_back(g.Ressource);
  return r;
}

TEST(ImpressionPlanningGeneralInterne, RowsOfTheGeneralModeThroughTheInstallers) {
  if (!std::getenv("QUILLON_PLANNING_GENERAL_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, dir.File("Lycee.SMP"), [] {
    return CreerRessource(GenreSalle, "", "S1", 0, false, 0, "") &&
           CreerRessource(GenreClasse, "", "6A", 0, false, 0, "");
  }));
  Cardinal salle = 0, classe = 0;
  UniteRessources.PourChaque([&] {
    const Cardinal r = UniteRessources.Courant();
    if (Ressources()->Genre == GenreSalle && r != RessourceSansNomDeGenre(GenreSalle)) salle = r;
    if (Ressources()->Genre == GenreClasse && r != RessourceSansNomDeGenre(GenreClasse)) classe = r;
    return false;
  });
  ASSERT_NE(salle, 0u);
  ASSERT_NE(classe, 0u);
  const Cardinal ligneSalle = LigneDe(salle), ligneClasse = LigneDe(classe);
  ASSERT_NE(ligneSalle, 0u);
  ASSERT_NE(ligneClasse, 0u);
  ASSERT_TRUE(ServicesRessourcesAImprimer.RelationsPlanningGeneral);

  // No planning: the current resource.
  XiLire(Ressources(), classe);
  EXPECT_EQ(Ressources8(), std::vector<Cardinal>{classe});

  // The day planning of the courses tab (no list beside it): its general mode.
  const Byte typeListe = TypeListeCourante;
  TypeListeCourante = 0;
  TForm* fiche = nullptr;
  auto* planning = base_assemblee_test::CadreSurNouvelleFiche<TFicheAffichagePlanning>(fiche);
  planning->InitialiserFiche();
  ASSERT_EQ(FichePlanning(), planning);
  EXPECT_TRUE(planning->PlanningGeneral);
  // No row yet: nothing to print.
  EXPECT_TRUE(Ressources8().empty());
  EXPECT_TRUE(planning->AjouterRessourcePlanning(ligneSalle));
  EXPECT_TRUE(planning->AjouterRessourcePlanning(ligneClasse));
  // The class's line comes before the room's in display order.
  EXPECT_EQ(Ressources8(), (std::vector<Cardinal>{classe, salle}));
  EXPECT_EQ(XiNumeroCourant(Ressources()), classe);
  // The list mode: the current resource again.
  planning->PlanningGeneral = false;
  EXPECT_EQ(Ressources8(), std::vector<Cardinal>{classe});
  planning->PlanningGeneral = true;
  delete fiche;
  EXPECT_EQ(FichePlanning(), nullptr);
  EXPECT_EQ(Ressources8(), std::vector<Cardinal>{classe});
  TypeListeCourante = typeListe;

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
  EXPECT_FALSE(ServicesRessourcesAImprimer.RelationsPlanningGeneral);
}

}  // namespace impression_planning_general_test
