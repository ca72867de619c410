// What the resources' data ask of the assembled program's other units, on a
// small base: a group's computed headcount follows a switch of the base's
// headcount management and counts as its headcount then; a teacher's hour
// gap counts the user's working weeks; a room's new site makes the room's
// courses' blocks again on the open grids; the base's verification is seen
// as running by the resources while it runs, and only then; a teacher's
// annual overtime shows red in the lists above the follow-up's limit of
// 130 hours. The outer test
// runs this test program again, the inner run does the work in a process of
// its own (the program starts once per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/SupTests.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupControleCFA.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "framework/Semaines.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace effectifs_ressources_scenario_test {

using base_assemblee_test::RessourceNommee;

TEST(EffectifsRessourcesScenario, CeQueLesRessourcesDemandentAuProgramme) {
  if (std::getenv("QUILLON_EFFECTIFS_RESSOURCES_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_EFFECTIFS_RESSOURCES_INTERNE",
                                               "EffectifsRessourcesScenarioInterne.*");
}

Cardinal Creer(TGenreRessource genre, const std::string& nom, Integer effectif) {
  if (!CreerRessource(genre, "", nom, effectif, false, 0, "")) return 0;
  return RessourceNommee(genre, nom);
}

TEST(EffectifsRessourcesScenarioInterne, CeQueLesRessourcesDemandentAuProgramme) {
  if (!std::getenv("QUILLON_EFFECTIFS_RESSOURCES_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBaseDurand(dir));

  // A group of one class: its computed headcount is the class's, made
  // again when the base's headcount management is switched.
  const Cardinal classe = Creer(GenreClasse, "6A", 25);
  const Cardinal groupe = Creer(GenreGroupe, "Latinistes", 0);
  ASSERT_NE(classe, 0u);
  ASSERT_NE(groupe, 0u);
  ASSERT_TRUE(AjouterComposanteAuGroupe(classe, groupe));
  ASSERT_TRUE(XiLire(Ressources(), classe));
  Ressources()->EffectifSaisi = 30;  // written without the group's recount
  ASSERT_TRUE(UniteRessources.Modifier());
  ASSERT_TRUE(XiLire(Ressources(), groupe));
  EXPECT_NE(Ressources()->EffectifCalcule, 30);
  ASSERT_TRUE(ModifierGestionEffectif(!ParametresEtablissement.GestionEffectif));
  if (!ParametresEtablissement.GestionEffectif) {
    ASSERT_TRUE(ModifierGestionEffectif(true));
  }
  ASSERT_TRUE(XiLire(Ressources(), groupe));
  EXPECT_EQ(Ressources()->EffectifCalcule, 30);
  // Managed headcounts: the group's headcount that counts is the computed
  // one, wherever it is asked (the exports ask the relations).
  EXPECT_EQ(ServicesRelations.EffectifRessource(), 30);
  EXPECT_EQ(EffectifRessource(), 30);

  // A teacher's hour gap: one hour due a week over the user's ten working
  // weeks, none placed.
  ASSERT_NE(RessourceNommee(GenreProfesseur, "Durand"), 0u);
  ParametresEtablissement.ApportProfesseurAnnuel = false;
  Ressources()->SlotC = 100;
  Ressources()->MinutesPonderees = 0;
  ASSERT_TRUE(UniteRessources.Modifier());
  ParametresUtilisateur()->ModifierDomaineTravail(TypeDomaineHebdomadaire::Intervalle(1, 10));
  EXPECT_DOUBLE_EQ(EcartHoraireProfesseur(), -1000.0);

  // A room's new site: the blocks of its course are made again on the grids.
  const Cardinal salle = Creer(GenreSalle, "Labo", 0);
  ASSERT_NE(salle, 0u);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  ASSERT_TRUE(CreerCours(1, 2, 1, false, annee, annee));
  const Cardinal cours = CoursCourant();
  ASSERT_TRUE(AjouterRessourceAuCours(cours, salle, annee));
  std::vector<Cardinal> refaits;
  testsupport::HookGuard grilles(ServicesFicheCommandes.ActualiserCoursSurGrilles,
                                 [&refaits](const TypeTableIndices& liste) {
                                   for (Cardinal i = 0; i < liste.NombreElements; ++i)
                                     refaits.push_back(liste.Elements[i]);
                                 });
  ASSERT_TRUE(XiLire(Ressources(), salle));
  const Integer site = Ressources()->SlotC == 0 ? 1 : 0;
  ASSERT_TRUE(ModifierSiteSalle(site));
  EXPECT_EQ(refaits, std::vector<Cardinal>{cours});

  // The lists' annual overtime cell of a teacher, around 130 hours.
  ASSERT_NE(RessourceNommee(GenreProfesseur, "Durand"), 0u);
  // The counters as a computation for the teacher would leave them.
  TCompteursCFA& compteurs = const_cast<TCompteursCFA&>(CompteursCFA());
  for (const auto& [minutes, rouge] : {std::pair{130 * 60, false}, std::pair{130 * 60 + 1, true}}) {
    compteurs.TotalHeuresSup = minutes;
    EXPECT_EQ(CelluleRessource(TypeCelluleRessource::HSA, 1).Rouge, rouge) << minutes;
  }
  compteurs.TotalHeuresSup = 0;

  // The verification of the base, seen by the resources.
  EXPECT_FALSE(ReferencesRessource.VerificationEnCours());
  std::vector<bool> pendant;
  testsupport::HookGuard attente(ServicesVerification.FairePatienter,
                                 [&pendant](const std::string&, const std::function<void()>& routine) {
                                   pendant.push_back(ReferencesRessource.VerificationEnCours());
                                   routine();
                                 });
  VerifierBase(ModeVerificationComplete, true, nullptr);
  EXPECT_EQ(pendant, std::vector<bool>{true});
  EXPECT_FALSE(ReferencesRessource.VerificationEnCours());
}

}  // namespace effectifs_ressources_scenario_test
