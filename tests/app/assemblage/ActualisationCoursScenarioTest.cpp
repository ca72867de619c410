// The refresh after a course command in the assembled program: a teacher's
// unplaced course on the card, its duration changed while the day planning
// is open: the refresh values the course's places over the modifiable
// weeks and opens the card again for it; with the course list active
// instead, the card is not opened again and the list's rows follow the
// card. Through the menus' state commands: the lone unplaced course shown
// on the teachers' day planning at its best place's day; on the zoomed
// grid display, a card row dropped on a grid makes the next command's
// refresh open the card. The outer tests run this test program again, each
// inner run does the work in a process of its own (the program starts once
// per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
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
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "display/lists/FicheAffichagePlanning.h"
#include "display/main/EcrMenus.h"
#include "display/main/EcranSup.h"
#include "grid/BlocDeplacement.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace actualisation_cours_scenario_test {

using base_assemblee_test::PremierProfesseur;

TEST(ActualisationCoursScenario, TheRefreshValuesTheCourseAndReopensTheCard) {
  if (std::getenv("QUILLON_ACTUALISATION_COURS_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_ACTUALISATION_COURS_INTERNE",
                                               "ActualisationCoursScenarioInterne.*");
}

TEST(ActualisationCoursScenarioInterne, TheRefreshValuesTheCourseAndReopensTheCard) {
  if (!std::getenv("QUILLON_ACTUALISATION_COURS_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  TEcranPrincipal* ecran = nullptr;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerEcranSurBaseDurand(dir, ecran));
  const testsupport::HookGuard hooks = base_assemblee_test::QuestionsOui();
  const Cardinal prof = PremierProfesseur();
  ASSERT_NE(prof, 0u);
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  Cardinal cours = 0;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::CreerCoursDe(prof, semaines, cours));

  // The card's openings, recorded on the way to the card itself.
  std::vector<Cardinal> ouvertures;
  const auto ouvrir = ServicesHotesAffichage.OuvrirFicheCours;
  testsupport::HookGuard carte(ServicesHotesAffichage.OuvrirFicheCours, [&](Cardinal c, Integer drapeau) {
    ouvertures.push_back(c);
    ouvrir(c, drapeau);
  });

  // The day planning open, the course alone on the card.
  ASSERT_TRUE(ecran->ActiverAffichage("PROFESSEURS", "PLANNINGJOUR", true, false));
  ASSERT_TRUE(AffichagePlanningActif);
  TEnsembleNumeros liste;
  TableIndInsererTrie(cours, liste);
  SelectionnerCours(liste, true);
  ASSERT_NE(DonneesFicheCoursCourante(), nullptr);
  ASSERT_EQ(DonneesFicheCoursCourante()->Cours, std::vector<Cardinal>{cours});
  ASSERT_TRUE(LireCours(cours));
  ASSERT_TRUE(TableCours()->MeilleuresSemaines.EstVide());

  // Its duration changed, then the refresh: its places valued, the card
  // opened again for it.
  ASSERT_TRUE(LireCours(cours));
  ASSERT_TRUE(ModifierDureeCours(2, false, false, semaines));
  ouvertures.clear();
  ActualiserApresModificationCours(liste, true);
  EXPECT_EQ(ouvertures, std::vector<Cardinal>{cours});
  ASSERT_TRUE(LireCours(cours));
  EXPECT_EQ(TableCours()->Duree, 2u);
  EXPECT_LT(TableCours()->MeilleurePlace, PlaceIndefinie());
  EXPECT_FALSE(TableCours()->MeilleuresSemaines.EstVide());
  EXPECT_TRUE((TableCours()->MeilleuresSemaines - semaines).EstVide());

  // The course list active with no row selected: the card is not opened
  // again, the unplaced course's row is selected as the card holds it.
  ASSERT_TRUE(ecran->ActiverAffichage("COURS", "LISTE", true, false));
  ASSERT_FALSE(AffichagePlanningActif);
  ServicesFicheCommandes.ViderSelectionListeCours();
  ASSERT_NE(InfosListes[TypeListeCours].Liste, nullptr);
  TEnsembleNumeros lignes;
  InfosListes[TypeListeCours].Liste->LireSelection(lignes);
  ASSERT_EQ(lignes.NombreElements, 0);
  ouvertures.clear();
  ActualiserApresModificationCours(liste, true);
  EXPECT_TRUE(ouvertures.empty());
  InfosListes[TypeListeCours].Liste->LireSelection(lignes);
  EXPECT_EQ(lignes.NombreElements, 1);
  EXPECT_EQ(ServicesFicheCommandes.LireSelectionCours(), std::vector<Cardinal>{cours});

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

TEST(ActualisationCoursScenario, TheMenusCommandsShowTheCourseOnThePlanningAndAfterADrop) {
  if (std::getenv("QUILLON_ACTUALISATION_PLANNING_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_ACTUALISATION_PLANNING_INTERNE",
                                               "ActualisationPlanningScenarioInterne.*");
}

// The base's named teacher (Durand), not the nameless one every base has.
Cardinal ProfesseurNomme() {
  for (Cardinal r = 1; r <= XiNombreFiches(Ressources()); ++r)
    if (XiLire(Ressources(), r) && Ressources()->Genre == GenreProfesseur && !EstRessourceSansNom()) return r;
  return 0;
}

// A state command of the menus on the card's selection (its question answered yes).
void CommandeMenu(const std::string& nom) {
  ASSERT_NE(Menus, nullptr);
  ASSERT_TRUE(Menus->Commandes.count(nom + "Click")) << nom;
  Menus->Commandes.at(nom + "Click")(Menus->Item(nom));
}

TEST(ActualisationPlanningScenarioInterne, TheMenusCommandsShowTheCourseOnThePlanningAndAfterADrop) {
  if (!std::getenv("QUILLON_ACTUALISATION_PLANNING_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  TEcranPrincipal* ecran = nullptr;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerEcranSurBaseDurand(dir, ecran));
  const testsupport::HookGuard hooks = base_assemblee_test::QuestionsOui();
  const Cardinal prof = ProfesseurNomme();
  ASSERT_NE(prof, 0u);
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  Cardinal cours = 0;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::CreerCoursDe(prof, semaines, cours));
  std::vector<std::pair<Cardinal, Integer>> ouvertures;
  const auto ouvrir = ServicesHotesAffichage.OuvrirFicheCours;
  testsupport::HookGuard carte(ServicesHotesAffichage.OuvrirFicheCours, [&](Cardinal c, Integer drapeau) {
    ouvertures.emplace_back(c, drapeau);
    ouvrir(c, drapeau);
  });
  const auto etat = [cours] {
    EXPECT_TRUE(LireCours(cours));
    return TableCours()->Etat;
  };

  // The teachers' day planning, by day, with the teacher's column (an
  // extracted teacher), the course alone on the card, made not placeable
  // from the menus: still without a place.
  ASSERT_TRUE(AllerRelationDeRang(GenreProfesseur, 1, 1));
  AffecterExtractionRelation(true);
  ASSERT_TRUE(ecran->ActiverAffichage("PROFESSEURS", "PLANNINGJOUR", true, false));
  TFicheAffichagePlanning* planning = FichePlanning();
  ASSERT_NE(planning, nullptr);
  ASSERT_FALSE(planning->PlanningGeneral);
  TEnsembleNumeros liste;
  TableIndInsererTrie(cours, liste);
  SelectionnerCours(liste, true);
  ASSERT_NO_FATAL_FAILURE(CommandeMenu("CmdNonPlacableSelection"));
  ASSERT_EQ(etat(), EC_NonPlacable);
  // The day of its best place; another day's tab shown, nothing on the grid.
  ServicesFicheCommandes.EvaluerCoursDansFiche(cours);
  ASSERT_TRUE(LireCours(cours));
  const Cardinal meilleure = TableCours()->MeilleurePlace;
  ASSERT_LT(meilleure, PlaceIndefinie());
  const Integer jour = Integer(meilleure) / PlacesParJour();
  const Integer onglets = Integer(planning->ListeJoursPlanning->Tabs().size());
  ASSERT_GT(onglets, 1);
  ASSERT_TRUE(planning->SelectionnerJour((jour + 1) % onglets));
  EffacerBlocsTemporairesGrilles();
  TBlocDeplacement* bloc = planning->Grille->BlocDeplacement();
  ASSERT_NE(bloc, nullptr);
  ASSERT_FALSE(bloc->FormeVisible());

  // Made placeable again from the menus: the refresh shows the day of its
  // best place and the course on the planning's grid, and opens the card
  // again; the command's end does not open it a second time.
  ouvertures.clear();
  ASSERT_NO_FATAL_FAILURE(CommandeMenu("CmdPlacableSelection"));
  ASSERT_EQ(etat(), EC_NonPlace);
  EXPECT_EQ(planning->ListeJoursPlanning->TabIndex(), jour);
  EXPECT_TRUE(bloc->FormeVisible());
  ASSERT_EQ(bloc->NombreCours(), 1);
  EXPECT_EQ(bloc->ListeCours().Elements[0], cours);
  ASSERT_FALSE(ouvertures.empty());
  EXPECT_EQ(ouvertures.back(), std::make_pair(cours, Integer(0)));
  for (const auto& o : ouvertures) EXPECT_EQ(o.second, 0) << "the command's own opening";

  // The zoomed grid display: a card row dropped on its first grid asks the
  // next command's refresh for the card, which opens it then; without a
  // drop, the command's end opens it itself.
  SelectionnerCours(liste, true);
  ASSERT_TRUE(ecran->ActiverAffichage("COURS", "GRILLEOWK", true, false));
  ASSERT_EQ(FichePlanning(), nullptr);
  TFicheAffichageGrilleZoom* zoom = FicheAffichageGrilleZoom();
  ASSERT_NE(zoom, nullptr);
  ASSERT_TRUE(zoom->DeposerRessource(0, true, nullptr, zoom->Grilles(1)->ClientToScreen({50, 60})));
  ouvertures.clear();
  ASSERT_NO_FATAL_FAILURE(CommandeMenu("CmdNonPlacableSelection"));
  ASSERT_EQ(etat(), EC_NonPlacable);
  ASSERT_FALSE(ouvertures.empty());
  EXPECT_EQ(ouvertures.back(), std::make_pair(cours, Integer(0)));
  ouvertures.clear();
  ASSERT_NO_FATAL_FAILURE(CommandeMenu("CmdPlacableSelection"));
  ASSERT_EQ(etat(), EC_NonPlace);
  ASSERT_FALSE(ouvertures.empty());
  EXPECT_EQ(ouvertures.back(), std::make_pair(cours, Integer(1)));

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace actualisation_cours_scenario_test
