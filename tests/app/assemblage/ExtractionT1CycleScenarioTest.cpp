// The extraction of the teachers over their T1 maximum per cycle, in the
// assembled program: on an apprentice-centre base with a cycle length, the
// teachers list shows the item enabled, and its command extracts the
// teacher whose T1 hours over a cycle pass his maximum, not the other one.
// Without a cycle length the item is disabled; without the apprentice-centre
// option it is hidden. The outer test runs this test program again, the
// inner run does the work in a process of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/main/EcrMenus.h"
#include "display/main/EcranSup.h"
#include "display/main/SupEtatsCommandes.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace extraction_t1_cycle_scenario_test {

using base_assemblee_test::LigneDe;
using base_assemblee_test::RessourceNommee;

TEST(ExtractionT1CycleScenario, LesEnseignantsAuDelaDuMaximumParCycle) {
  if (std::getenv("QUILLON_EXTRACTION_T1_CYCLE_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_EXTRACTION_T1_CYCLE_INTERNE",
                                               "ExtractionT1CycleScenarioInterne.*");
}

// A teacher with that T1 maximum per cycle (hundredths of an hour).
bool Professeur(const std::string& code, const std::string& nom, Integer maxCycle) {
  if (!CreerRessource(GenreProfesseur, code, nom, 0, false, 0, "")) return false;
  if (!XiLire(Ressources(), RessourceNommee(GenreProfesseur, nom))) return false;
  Ressources()->MaxT1Cycle = maxCycle;
  return XiModifier(Ressources());
}

// The extraction flag of a resource's list line.
bool Extrait(Cardinal ressource) {
  const Cardinal ligne = LigneDe(ressource);
  return ligne != 0 && XiLire(RelationsRessources(), ligne) && RelationsRessources()->Extraction != 0;
}

TEST(ExtractionT1CycleScenarioInterne, LesEnseignantsAuDelaDuMaximumParCycle) {
  if (!std::getenv("QUILLON_EXTRACTION_T1_CYCLE_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  // The apprentice-centre family made with the option, a subject counted
  // as T1, a cycle of two weeks; Martin may teach a minute per cycle,
  // Petit a thousand hours.
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, dir.File("Cfa.SMP"), [] {
    ParametresBase()->ModifierActivationCFA(true);
    CreerFamillesParDefaut();
    CreerSousFamillesParDefaut();
    if (!AllerFamille(NomFamilleCFA, GF_Matiere)) return false;
    const Cardinal famille = UniteFamilles.Courant();
    if (!AllerSousFamille("T1", famille)) return false;
    const Cardinal t1 = UniteSousFamilles.Courant();
    if (!CreerMatiere("FP", "Pratique")) return false;
    const Cardinal matiere = MatiereCourante();
    if (!CreerRelationFamille(t1, matiere)) return false;
    ParametresEtablissement.CycleT1Professeur = 2;
    if (!Professeur("MAR", "Martin", 1) || !Professeur("PET", "Petit", 100000)) return false;
    // One place each Monday of weeks 1 to 4, Martin first, then Petit.
    const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 4);
    Cardinal place = 0;
    for (const char* nom : {"Martin", "Petit"}) {
      if (!CreerCours(matiere, 2, 0, false, semaines, semaines)) return false;
      const Cardinal c = CoursCourant();
      TableCours()->Place = place;
      TableCours()->Etat = EC_Place;
      if (!ModifierCoursCourant() || !AjouterRessourceAuCours(c, RessourceNommee(GenreProfesseur, nom), semaines))
        return false;
      place += 2;
    }
    return true;
  }));
  auto* ecran = dynamic_cast<TEcranPrincipal*>(FenetreMonoposte());
  ASSERT_NE(ecran, nullptr);
  const testsupport::HookGuard oui = base_assemblee_test::QuestionsOui();
  const Cardinal martin = RessourceNommee(GenreProfesseur, "Martin");
  const Cardinal petit = RessourceNommee(GenreProfesseur, "Petit");
  ASSERT_NE(martin, 0u);
  ASSERT_NE(petit, 0u);
  ASSERT_TRUE(ecran->ActiverAffichage("PROFESSEURS", "LISTE", true, false));
  const auto etat = [] { return CalculerEtatsCommandes(LireContexteCommandes()); };
  const char* const item = "CmdExtraireEnseignantsMaxT1ParCycle";
  EXPECT_EQ(ServicesEtatsCommandes.NombreCycles(), 26);
  ASSERT_TRUE(etat().Visible(item));
  ASSERT_TRUE(etat().Active(item));

  // Every teacher shown, then the command: Martin alone stays.
  for (Cardinal prof : {martin, petit}) {
    ASSERT_TRUE(XiLire(RelationsRessources(), LigneDe(prof)));
    AffecterExtractionRelation(true);
  }
  Menus->InvaliderEtats();
  Menus->ActualiserCommandes();
  Menus->Executer("CmdExtraireEnseignantsMaxT1Click", Menus->Item(item));
  EXPECT_TRUE(Extrait(martin));
  EXPECT_FALSE(Extrait(petit));

  // No cycle: the item disabled; the option off: hidden.
  ParametresEtablissement.CycleT1Professeur = 0;
  EXPECT_EQ(ServicesEtatsCommandes.NombreCycles(), 0);
  EXPECT_TRUE(etat().Visible(item));
  EXPECT_FALSE(etat().Active(item));
  ParametresEtablissement.CycleT1Professeur = 53;
  EXPECT_FALSE(etat().Active(item));
  ParametresEtablissement.CycleT1Professeur = 2;
  ParametresBase()->ModifierActivationCFA(false);
  EXPECT_FALSE(etat().Visible(item));

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace extraction_t1_cycle_scenario_test
