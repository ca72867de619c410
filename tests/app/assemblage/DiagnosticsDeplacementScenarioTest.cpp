// The diagnostics of a moved course block in the assembled program: a
// teacher's course placed, another course of the same teacher selected on
// the course list and valued by the engine; its block at the first course's
// place tells the course card and the main window's period selector why it
// may not go there: the card's teacher row shows the teacher busy (its
// causes and hint), the course-period row signals the weeks; once the block
// is gone both forget it. The outer test runs this test program again, the
// inner run does the work in a process of its own (the program starts once
// per process).
#include <gtest/gtest.h>
#include <sys/wait.h>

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
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/main/EcrMenus.h"
#include "display/main/EcranSup.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupDiagno.h"
#include "screens/courses/EcrFicheCours.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "viewmodel/grid/DiagnosticsDeplacement.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/main/SupObjetDomaine.h"

namespace diagnostics_deplacement_scenario_test {

using base_assemblee_test::CoursDe;
using base_assemblee_test::RessourceNommee;

TEST(DiagnosticsDeplacementScenario, TheCardAndThePeriodSelectorTellWhyTheTeacherIsBlocked) {
  if (std::getenv("QUILLON_DIAGNOSTICS_DEPLACEMENT_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_DIAGNOSTICS_DEPLACEMENT_INTERNE",
                                               "DiagnosticsDeplacementScenarioInterne.*");
}

TEST(DiagnosticsDeplacementScenarioInterne, TheCardAndThePeriodSelectorTellWhyTheTeacherIsBlocked) {
  if (!std::getenv("QUILLON_DIAGNOSTICS_DEPLACEMENT_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  TEcranPrincipal* ecran = nullptr;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerEcranSurBaseDurand(dir, ecran));
  const testsupport::HookGuard hooks = base_assemblee_test::QuestionsOui();
  const Cardinal prof = RessourceNommee(GenreProfesseur, "Durand");
  ASSERT_NE(prof, 0u);
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  constexpr Integer place = 3;
  const Cardinal premier = CoursDe(prof, semaines, place);
  const Cardinal second = CoursDe(prof, semaines, -1);
  ASSERT_NE(premier, 0u);
  ASSERT_NE(second, 0u);
  ASSERT_TRUE(ecran->ActiverAffichage("COURS", "LISTE", true, false));

  // The second course selected, its card shown, its places valued.
  TEnsembleNumeros selection;
  TableIndInsererTrie(second, selection);
  ServicesHotesAffichage.SelectionnerCours(selection, false, TypeDomaineHebdomadaire::Intervalle(1, 52));
  ServicesHotesAffichage.OuvrirFicheCours(second, 0);
  TFicheCours* carte = FicheCoursFenetre();
  ASSERT_NE(carte, nullptr);
  ASSERT_EQ(DonneesFicheCoursCourante()->Cours, std::vector<Cardinal>{second});
  EvaluerPlacesCoursGrille(second, SemainesModifiables());
  ASSERT_NE(DiagnosticsPrincipaux(), nullptr);
  ASSERT_FALSE(DiagnosticsPrincipaux()->TroisiemesSemainesDePlace(place, 0).EstVide());

  // Its block at the first course's place.
  const TBlocDeplaceFiche bloc = LireBlocDeplaceFiche(second, place, false, 0, 0);
  EXPECT_EQ(bloc.SemainesConcernees, semaines);
  SignalerBlocDeplace(&bloc);
  ASSERT_NE(carte->BlocDeplacement(), nullptr);
  const EntreeFicheCours* ligne = NiemeEntreeDeRubrique(2, RF_Professeurs, *DonneesFicheCoursCourante());
  ASSERT_NE(ligne, nullptr);
  ASSERT_EQ(ligne->Ressource, prof);
  EXPECT_TRUE(carte->CausesEntree(*ligne) & (1u << CD_Occupation));
  std::string colonne;
  const std::string bulle = carte->BulleLigne(RF_Professeurs, 2, 1, colonne);
  if (bloc.ValeurPlace == 0) {
    EXPECT_EQ(bulle, TraduireCleFormat("EcrFicheCoursHintOccupationRessource", {"Durand"}));
  }
  const auto lignePeriode = [ecran] {
    TQSSkinObjetDomaine* od = ecran->ObjetDomaine;
    return od->Domaine(PositionLigneDomaine(RLD_CoursPeriode, od->NombreDomaines()));
  };
  Menus->ActualiserCommandes();
  EXPECT_EQ(ecran->ObjetDomaine->HintInfo(), TraduireCle("MFicheLegendeObjetDomaine"));
  ASSERT_NE(lignePeriode(), nullptr);
  EXPECT_EQ(lignePeriode()->SemainesSignalees(), semaines);

  // The block gone: nothing is signalled any more.
  SignalerBlocDeplace(nullptr);
  EXPECT_EQ(carte->BlocDeplacement(), nullptr);
  EXPECT_EQ(carte->CausesEntree(*ligne), 0u);
  Menus->ActualiserCommandes();
  EXPECT_TRUE(lignePeriode()->SemainesSignalees().EstVide());

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace diagnostics_deplacement_scenario_test
