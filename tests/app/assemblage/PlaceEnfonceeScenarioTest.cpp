// The place a stroke paints on a teacher's availability grid, in the
// assembled program: while the mouse is held down the period selector's
// resource row is captioned with the place (day and hour) in the button
// face colour and shows the weeks the stroke writes; released, the row is
// the resource row again. The outer test runs this test program again, the
// inner run does the work in a process of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupExtractionRessources.h"
#include "display/Composition.h"
#include "viewmodel/lists/DonneesGrilleDisponibilites.h"
#include "display/lists/FicheGrilleDisponibilites.h"
#include "display/lists/FicheListe.h"
#include "viewmodel/lists/GrilleDisponibilites.h"
#include "display/main/EcrMenus.h"
#include "display/main/EcranSup.h"
#include "framework/Traduction.h"
#include "platform/Colors.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/common/LibellesHeures.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/main/SupObjetDomaine.h"

namespace place_enfoncee_scenario_test {

TEST(PlaceEnfonceeScenario, LaLigneDesRessourcesMontreLaPlacePeinte) {
  if (std::getenv("QUILLON_PLACE_ENFONCEE_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_PLACE_ENFONCEE_INTERNE", "PlaceEnfonceeScenarioInterne.*");
}

TEST(PlaceEnfonceeScenarioInterne, LaLigneDesRessourcesMontreLaPlacePeinte) {
  if (!std::getenv("QUILLON_PLACE_ENFONCEE_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  TEcranPrincipal* ecran = nullptr;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerEcranSurBaseDurand(dir, ecran));
  const testsupport::HookGuard oui = base_assemblee_test::QuestionsOui();
  ASSERT_EQ(ChoixAffichageDisponibilites(), 0);  // the weekly grid

  ASSERT_TRUE(ecran->ActiverAffichage("PROFESSEURS", "GRILLEINDISPO", true, false));
  ExtraireRessourcesAffichage(0, 0, {});
  auto* cadre = dynamic_cast<TFicheAffichageDonneeGrilleOWK*>(CompositionPrincipale()->FicheAffichage());
  ASSERT_NE(cadre, nullptr);
  auto* professeurs = dynamic_cast<TFicheListe*>(InfosListes[TypeListeProfesseurs].Liste);
  ASSERT_NE(professeurs, nullptr);
  TEnsembleNumeros selection;
  TableIndInsererTrie(professeurs->ElementDeRang(1), selection);
  professeurs->AppliquerSelection(selection);
  professeurs->TraiterSelection();
  ASSERT_TRUE(cadre->Modifiable());

  TQSSkinObjetDomaine* od = ecran->ObjetDomaine;
  ASSERT_NE(od, nullptr);
  const auto ligneRessource = [od] { return od->Domaine(PositionLigneDomaine(RLD_Ressource, od->NombreDomaines())); };
  Menus->ActualiserObjetDomaine();
  ASSERT_NE(ligneRessource(), nullptr);
  EXPECT_EQ(ligneRessource()->Libelle(), TraduireCle("SupConstRessource...4"));

  // Held down on Tuesday's place 4 (the grid's column 1, row 4).
  cadre->GrilleOWKRessourceSurGrilleMouseDown(nullptr, mbLeft, {}, 0, 0, {1, 4});
  const Integer place = PlaceDeLaCellule(cadre->Geometrie(), 1, 4);
  EXPECT_EQ(PlaceGrilleDisponibilitesEnfoncee().Place, place);
  Menus->ActualiserObjetDomaine();
  EXPECT_EQ(ligneRessource()->Libelle(), LibellePlaceGrille(place, 1));
  EXPECT_NE(ligneRessource()->Libelle(), TraduireCle("SupConstRessource...4"));
  EXPECT_EQ(ligneRessource()->CouleurSelection(), clBtnFace);
  EXPECT_EQ(ligneRessource()->SemainesSignalees(),
            ServicesFicheGrilleDisponibilites.SemainesModifiables());

  // Released: the resource row again.
  cadre->GrilleOWKRessourceSurGrilleMouseUp(nullptr, mbLeft, {}, 0, 0, {1, 4});
  EXPECT_EQ(PlaceGrilleDisponibilitesEnfoncee().Place, -1);
  Menus->ActualiserObjetDomaine();
  EXPECT_EQ(ligneRessource()->Libelle(), TraduireCle("SupConstRessource...4"));
  EXPECT_EQ(ligneRessource()->CouleurSelection(), TColor(0x85FAFC));

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace place_enfoncee_scenario_test
