// What the user's settings keep of the lists, in the assembled program: the
// teacher the teachers list was on and the curricula and modules lists'
// sort columns, the base saved, closed and opened again, come back; a
// teacher deleted is not kept as the current one. The outer test runs this
// test program again, the inner run does the work in a process of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "application/SupFichiers.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/CreationRessources.h"
#include "display/main/EcranSup.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/curricula/ListesCursus.h"

namespace reglages_relus_scenario_test {

using base_assemblee_test::LigneDe;
using base_assemblee_test::RessourceNommee;

TEST(ReglagesRelusScenario, LaRessourceCouranteEtLesTrisDesCursusReviennent) {
  if (std::getenv("QUILLON_REGLAGES_RELUS_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_REGLAGES_RELUS_INTERNE", "ReglagesRelusScenarioInterne.*");
}

// The teachers list's selected lines.
std::vector<Cardinal> LignesSelectionnees() {
  TEnsembleNumeros lignes;
  InfosListes[TypeListeProfesseurs].Liste->LireSelection(lignes);
  return std::vector<Cardinal>(lignes.Elements, lignes.Elements + lignes.NombreElements);
}

TEST(ReglagesRelusScenarioInterne, LaRessourceCouranteEtLesTrisDesCursusReviennent) {
  if (!std::getenv("QUILLON_REGLAGES_RELUS_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const std::string base = dir.File("Lycee.SMP");
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, base, [] {
    return CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, "") &&
           CreerRessource(GenreProfesseur, "MAR", "Martin", 0, false, 0, "");
  }));
  auto* ecran = dynamic_cast<TEcranPrincipal*>(FenetreMonoposte());
  ASSERT_NE(ecran, nullptr);
  const testsupport::HookGuard non(AfficherMessageHook, [](Integer, const std::string&, const std::string&, Integer) {
    return ID_Non;
  });
  const Cardinal martin = RessourceNommee(GenreProfesseur, "Martin");
  ASSERT_NE(martin, 0u);

  // Martin chosen in the teachers list; the curricula by duration, the
  // modules by code.
  ASSERT_TRUE(ecran->ActiverAffichage("PROFESSEURS", "LISTE", true, false));
  ExtraireRessourcesAffichage(0, GenreProfesseur, {});
  // Martin's line selected in the list, which is refreshed following it.
  TypeInfosListe& professeurs = InfosListes[TypeListeProfesseurs];
  ASSERT_NE(professeurs.Liste, nullptr);
  TableIndVider(professeurs.SelectionAffichee);
  TableIndAjouter(LigneDe(martin), professeurs.SelectionAffichee);
  professeurs.Liste->AppliquerSelection(professeurs.SelectionAffichee);
  professeurs.Liste->Actualiser(true);
  ASSERT_EQ(professeurs.ElementCourant, martin);
  ModifierColonneTriDeListe(ListeCursus, TriCursusDuree);
  ModifierColonneTriDeListe(ListeModules, TriCursusCode);
  ASSERT_TRUE(EnregistrerBase(false, true));

  // Closed, the lists forget; opened again, they are back.
  ASSERT_TRUE(FermerBaseAvecQuestion(false));
  Application->ProcessMessages();
  EXPECT_EQ(InfosListes[TypeListeProfesseurs].ElementCourant, 0u);
  ASSERT_TRUE(LireLaBase(base));
  Application->ProcessMessages();  // the main window hears of the base loaded
  EXPECT_EQ(InfosListes[TypeListeProfesseurs].ElementCourant, martin);
  EXPECT_EQ(ColonneTriDeListe(ListeCursus), TriCursusDuree);
  EXPECT_EQ(ColonneTriDeListe(ListeModules), TriCursusCode);
  ASSERT_TRUE(ecran->ActiverAffichage("PROFESSEURS", "LISTE", true, false));
  ASSERT_NE(InfosListes[TypeListeProfesseurs].Liste, nullptr);
  InfosListes[TypeListeProfesseurs].Liste->Actualiser(false);
  EXPECT_EQ(LignesSelectionnees(), std::vector<Cardinal>{LigneDe(martin)});

  // Martin deleted, the base saved and opened again: no teacher current.
  ASSERT_TRUE(XiLire(Ressources(), martin));
  ASSERT_TRUE(SupprimerRessource());
  ASSERT_TRUE(EnregistrerBase(false, true));
  ASSERT_TRUE(FermerBaseAvecQuestion(false));
  ASSERT_TRUE(LireLaBase(base));
  Application->ProcessMessages();
  EXPECT_EQ(InfosListes[TypeListeProfesseurs].ElementCourant, 0u);

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace reglages_relus_scenario_test
