// The course creation dialog in the assembled program: opened by the New
// course command on a small base, its week rows brought up to date by the
// menus' idle update while it is open, three copies created, and the base
// saved and opened again holding three more courses with the teacher. The
// outer test runs this test program again, the inner run does the work in a
// process of its own (the program starts once per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "application/SupFichiers.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupRessource.h"
#include "display/main/EcrMenus.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrCreationCours.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace creation_cours_scenario_test {

using base_assemblee_test::RessourceNommee;

TEST(CreationCoursScenario, TroisCoursCreesEnregistresEtRelus) {
  if (std::getenv("QUILLON_CREATION_COURS_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_CREATION_COURS_INTERNE", "CreationCoursScenarioInterne.*");
}

// The simple courses linked to the teacher.
Integer CoursDeLEnseignant(Cardinal prof) {
  Integer n = 0;
  for (Cardinal c = 1; c <= XiNombreFiches(TableCours()); ++c)
    if (XiLire(TableCours(), c) &&
        RessourceLieeAuCours(prof, c, TypeDomaineHebdomadaire::Intervalle(1, 52), false))
      ++n;
  return n;
}

TEST(CreationCoursScenarioInterne, TroisCoursCreesEnregistresEtRelus) {
  if (!std::getenv("QUILLON_CREATION_COURS_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const std::string base = dir.File("College.SMP");
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, base, [] {
    return CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, "");
  }));
  const Cardinal prof = RessourceNommee(GenreProfesseur, "Durand");
  ASSERT_NE(prof, 0u);
  const Cardinal avant = XiNombreFiches(TableCours());
  std::vector<std::string> messages;
  const testsupport::HookGuard hooks = base_assemblee_test::QuestionsOui(messages);
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  bool ouverte = false;
  TypeDomaineHebdomadaire ligneAvant, ligneApres;
  Application->QueueCall([&] {
    TFicheCreation* f = FicheCreationOuverte();
    if (!f) return;
    ouverte = true;
    // The subject and the teacher on the creation card, its weeks narrowed
    // behind the dialog's back: the idle update shows them.
    DonneesFicheCours& k = *DonneesFicheCoursCreation();
    AjouterRessourceFicheCours(1, 0, 0, k, false, false, semaines, semaines, RF_Matiere);
    AjouterRessourceFicheCours(prof, 0, 0, k, false, false, semaines, semaines, RF_Professeurs);
    RecompterRubriquesFicheCours(k);
    k.SemainesCours = k.SemainesPotentielles = semaines;
    k.NombreSeances = 10;
    ligneAvant = f->SemainesLigne(f->LigneCours());
    Menus->ActualiserCommandes();
    ligneApres = f->SemainesLigne(f->LigneCours());
    f->VerifierCreationPossible();
    f->ComboBoxExemplaire->SetItemIndex(2);
    if (f->BtnCreer->Enabled()) f->BtnCreerClick();
    else f->SetModalResult(mrCancel);
  });
  Menus->Executer("CmdNouveauCoursClick", Menus->Item("CmdNouveauCours"));
  EXPECT_TRUE(ouverte);
  EXPECT_EQ(ligneAvant, TypeDomaineHebdomadaire::Intervalle(1, 52) - ParametresBase()->DomaineVerrouillage());
  EXPECT_EQ(ligneApres, semaines);
  EXPECT_EQ(FicheCreationOuverte(), nullptr);
  EXPECT_EQ(XiNombreFiches(TableCours()), avant + 3);
  EXPECT_EQ(CoursDeLEnseignant(prof), 3);
  EXPECT_TRUE(messages.empty());

  // Saved and opened again: the three courses and their teacher are there.
  ASSERT_TRUE(EnregistrerBase());
  ASSERT_TRUE(LireLaBase(base));
  EXPECT_EQ(XiNombreFiches(TableCours()), avant + 3);
  EXPECT_EQ(CoursDeLEnseignant(RessourceNommee(GenreProfesseur, "Durand")), 3);

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace creation_cours_scenario_test
