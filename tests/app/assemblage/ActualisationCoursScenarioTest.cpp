// The refresh after a course command in the assembled program: a teacher's
// unplaced course on the card, its duration changed while the day planning
// is open: the refresh values the course's places over the modifiable
// weeks and opens the card again for it; with the course list active
// instead, the card is not opened again and the list's rows follow the
// card. The outer test runs this test program again, the inner run does the
// work in a process of its own (the program starts once per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/InterfaceMonoposte.h"
#include "app/assemblage/BaseAssemblee.h"
#include "application/ApplicationQuillon.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupRessource.h"
#include "display/main/EcranSup.h"
#include "screens/courses/DonneesFichesCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/HotesAffichage.h"

namespace actualisation_cours_scenario_test {

TEST(ActualisationCoursScenario, TheRefreshValuesTheCourseAndReopensTheCard) {
  if (std::getenv("QUILLON_ACTUALISATION_COURS_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_ACTUALISATION_COURS_INTERNE",
                                               "ActualisationCoursScenarioInterne.*");
}

Cardinal PremierProfesseur() {
  for (Cardinal r = 1; r <= XiNombreFiches(Ressources()); ++r)
    if (XiLire(Ressources(), r) && Ressources()->Genre == GenreProfesseur) return r;
  return 0;
}

TEST(ActualisationCoursScenarioInterne, TheRefreshValuesTheCourseAndReopensTheCard) {
  if (!std::getenv("QUILLON_ACTUALISATION_COURS_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBaseDurand(dir));
  testsupport::HookGuard hooks(AfficherMessageHook,
                               [](Integer, const std::string&, const std::string&, Integer) { return ID_Oui; });
  auto* ecran = dynamic_cast<TEcranPrincipal*>(FenetreMonoposte());
  ASSERT_NE(ecran, nullptr);
  const Cardinal prof = PremierProfesseur();
  ASSERT_NE(prof, 0u);
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  ASSERT_TRUE(CreerCours(1, 1, 0, false, semaines, semaines));
  const Cardinal cours = CoursCourant();
  ASSERT_TRUE(AjouterRessourceAuCours(cours, prof, semaines));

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

}  // namespace actualisation_cours_scenario_test
