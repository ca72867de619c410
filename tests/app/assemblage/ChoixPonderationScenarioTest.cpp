// The weightings' picker reached from the course list, in the assembled
// program: the weighting cell opens the selection dialog with its two
// columns (fraction and coefficient) over the weightings, with the
// new-entry button, and the row chosen becomes the course's weighting; the
// menu command gives the second weighting to the selection the same way.
// The outer test runs this test program again, the inner run does the work
// in a process of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupCours.h"
#include "data/resources/SupReferences.h"
#include "display/lists/FicheListeCours.h"
#include "display/main/EcranSup.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "screens/courses/EcrSelec.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/CellulesCours.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/TriCours.h"

namespace choix_ponderation_scenario_test {

TEST(ChoixPonderationScenario, LaListeDesCoursOuvreLeChoixDesPonderations) {
  if (std::getenv("QUILLON_CHOIX_PONDERATION_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_CHOIX_PONDERATION_INTERNE",
                                               "ChoixPonderationScenarioInterne.*");
}

// What the selection dialog showed when it came up.
struct TVu {
  bool Vu = false;
  std::string Titre;
  Integer Colonnes = 0, Lignes = 0;
  bool Nouveau = false;
};

// Answers the selection dialog once it shows: its row `ligne` chosen and
// validated.
void Choisir(Integer ligne, TVu& vu, Integer attente = 3000) {
  Application->QueueCall([ligne, &vu, attente] {
    TFicheSelection* f = FicheSelectionExistante();
    if (!f || !f->Visible()) {
      if (attente > 0) Choisir(ligne, vu, attente - 1);
      return;
    }
    vu.Vu = true;
    vu.Titre = f->Caption();
    vu.Colonnes = f->ListeSelection->NombreColonnes();
    vu.Lignes = f->ListeSelection->RowCount() - f->ListeSelection->FixedRows();
    vu.Nouveau = f->PanelNouveau && f->PanelNouveau->Visible();
    f->ListeSelection->SelectionnerLigne(ligne);
    f->ListeSelectionSurSelection(f);
    f->BoutonValiderClick(f);
    if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
  });
}

TEST(ChoixPonderationScenarioInterne, LaListeDesCoursOuvreLeChoixDesPonderations) {
  if (!std::getenv("QUILLON_CHOIX_PONDERATION_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  TEcranPrincipal* ecran = nullptr;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerEcranSurBaseDurand(dir, ecran));
  const testsupport::HookGuard oui = base_assemblee_test::QuestionsOui();
  ASSERT_TRUE(CreerPonderation(41400));
  ASSERT_TRUE(CreerPonderation(99000));
  const Integer ponderations = Integer(XiNombreFiches(Ponderations()));
  Cardinal cours = 0;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::CreerCoursDe(base_assemblee_test::PremierProfesseur(),
                                                            TypeDomaineHebdomadaire::Intervalle(1, 10), cours));
  ASSERT_TRUE(ecran->ActiverAffichage("COURS", "LISTE", true, false));
  auto* liste = dynamic_cast<TFicheListeCours2*>(InfosListes[TypeListeCours].Liste);
  ASSERT_NE(liste, nullptr);
  const Integer ligne = LigneDeCours(cours);
  ASSERT_GT(ligne, 0);

  // The weighting cell: the dialog's two columns over every weighting.
  const Cardinal troisieme = ValeurChoixColonneCours(colonne_cours::Pond, 3);
  ASSERT_NE(troisieme, 0u);
  TVu vu;
  Choisir(3, vu);
  bool continuer = true;
  TypeToucheDeValidation touche = tvAucune;
  liste->EditerCellule(colonne_cours::Pond, 0, ligne + liste->Liste()->FixedRows() - 1, continuer, touche);
  ASSERT_TRUE(vu.Vu);
  EXPECT_EQ(vu.Titre, TraduireCle("SupConstPondérations2"));
  EXPECT_EQ(vu.Colonnes, 2);
  EXPECT_EQ(vu.Lignes, ponderations);
  EXPECT_TRUE(vu.Nouveau);
  EXPECT_EQ(CopieCours(cours).Ponderation, troisieme);

  // The menu command: the second weighting of the selection.
  const Cardinal premiere = ValeurChoixColonneCours(colonne_cours::PondT2, 1);
  TVu vuCommande;
  Choisir(1, vuCommande);
  TEnsembleNumeros selection;
  TableIndInsererTrie(cours, selection);
  ServicesHotesAffichage.SelectionnerCours(selection, false, TypeDomaineHebdomadaire::Intervalle(1, 52));
  ChangerPonderationT2Selection();
  ASSERT_TRUE(vuCommande.Vu);
  EXPECT_EQ(vuCommande.Titre, TraduireCle("SupConstPondérationT2"));
  EXPECT_EQ(vuCommande.Colonnes, 2);
  EXPECT_EQ(CopieCours(cours).PonderationT2, premiere);

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace choix_ponderation_scenario_test
