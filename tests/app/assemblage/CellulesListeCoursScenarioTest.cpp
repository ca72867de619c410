// The course list's cells in the assembled program, through the installers'
// dialogs and commands: the duration cell opens the durations' pick list and
// the row chosen becomes the course's duration; the state cell opens the
// state dialog and the lock chosen there locks the course; the place cell
// opens the dialog of the course's sessions; the access cell opens the
// access-rights dialog on the course, at the list's top-right corner, not
// read-only for the supervisor. The outer test runs this test program
// again, the inner run does the work in a process of its own.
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
#include "display/lists/FicheListeCours.h"
#include "display/main/EcranSup.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "screens/courses/EcrDetailCours.h"
#include "screens/courses/EcrDialoguesCours.h"
#include "screens/courses/EcrSelec.h"
#include "screens/settings/users/FicheProtection.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/TriCours.h"

namespace cellules_liste_cours_scenario_test {

TEST(CellulesListeCoursScenario, LesCellulesOuvrentLesDialoguesDuProgramme) {
  if (std::getenv("QUILLON_CELLULES_LISTE_COURS_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_CELLULES_LISTE_COURS_INTERNE",
                                               "CellulesListeCoursScenarioInterne.*");
}

// Once a shown form of that class comes up, `faire` runs on it (then, when
// it is still shown, it is cancelled so that the cell returns).
template <class F>
void QuandOuverte(std::function<void(F*)> faire, bool& vue, Integer attente = 3000) {
  Application->QueueCall([faire, &vue, attente] {
    F* f = nullptr;
    for (Integer i = 0; Screen && i < Screen->FormCount() && !f; ++i)
      if (auto* g = dynamic_cast<F*>(Screen->Forms(i)); g && g->Visible()) f = g;
    if (!f) {
      if (attente > 0) QuandOuverte<F>(faire, vue, attente - 1);
      return;
    }
    vue = true;
    faire(f);
    if (f->Visible() && f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
  });
}

TEST(CellulesListeCoursScenarioInterne, LesCellulesOuvrentLesDialoguesDuProgramme) {
  if (!std::getenv("QUILLON_CELLULES_LISTE_COURS_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  TEcranPrincipal* ecran = nullptr;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerEcranSurBaseDurand(dir, ecran));
  const testsupport::HookGuard oui = base_assemblee_test::QuestionsOui();
  const Cardinal cours = base_assemblee_test::CoursDe(base_assemblee_test::PremierProfesseur(),
                                                      TypeDomaineHebdomadaire::Intervalle(1, 10), 2);
  ASSERT_NE(cours, 0u);
  ASSERT_TRUE(LireCours(cours) && ModifierDureeCours(2, false, false, TypeDomaineHebdomadaire::Intervalle(1, 10)));
  ASSERT_TRUE(ecran->ActiverAffichage("COURS", "LISTE", true, false));
  auto* liste = dynamic_cast<TFicheListeCours2*>(InfosListes[TypeListeCours].Liste);
  ASSERT_NE(liste, nullptr);
  TEnsembleNumeros selection;
  TableIndInsererTrie(cours, selection);
  ServicesHotesAffichage.SelectionnerCours(selection, false, TypeDomaineHebdomadaire::Intervalle(1, 52));
  auto editer = [&](Byte colonne) {
    const Integer ligne = LigneDeCours(cours);
    ASSERT_GT(ligne, 0);
    bool continuer = true;
    TypeToucheDeValidation touche = tvAucune;
    liste->EditerCellule(colonne, 0, ligne + liste->Liste()->FixedRows() - 1, continuer, touche);
  };
  ASSERT_EQ(CopieCours(cours).Duree, 2u);

  // The duration: its pick list, the first row (one place).
  bool vu = false;
  std::string titre;
  QuandOuverte<TFicheSelection>(
      [&titre](TFicheSelection* f) {
        titre = f->Caption();
        f->ListeSelection->SelectionnerLigne(1);
        f->ListeSelectionSurSelection(f);
        f->BoutonValiderClick(f);
      },
      vu);
  editer(colonne_cours::Duree);
  EXPECT_TRUE(vu);
  EXPECT_EQ(titre, TraduireCle("SupConstDurée2"));
  EXPECT_EQ(CopieCours(cours).Duree, 1u);

  // The state: locked at its place.
  vu = false;
  QuandOuverte<TFicheEtatCours>(
      [](TFicheEtatCours* f) {
        f->Boutons[MEC_Verrouiller]->SetChecked(true);
        f->SetModalResult(mrOk);
      },
      vu);
  editer(colonne_cours::Etat);
  EXPECT_TRUE(vu);
  EXPECT_EQ(CopieCours(cours).Etat, EC_Verrouille);

  // The place: the course's sessions.
  vu = false;
  Integer seances = 0;
  QuandOuverte<TFicheDetailPlaceCours>([&seances](TFicheDetailPlaceCours* f) { seances = f->LignesVisibles(); }, vu);
  editer(colonne_cours::JourHeure);
  EXPECT_TRUE(vu);
  EXPECT_GT(seances, 0);

  // The owner: the access rights of the course, beside the list.
  vu = false;
  std::size_t items = 0;
  bool lectureSeule = true;
  TPoint coin{};
  QuandOuverte<TFicheProtection>(
      [&](TFicheProtection* f) {
        items = f->Items.size();
        lectureSeule = f->LectureSeule;
        coin = TPoint{f->Left(), f->Top()};
      },
      vu);
  editer(colonne_cours::Proprietaire);
  EXPECT_TRUE(vu);
  EXPECT_EQ(items, 1u);
  EXPECT_FALSE(lectureSeule);
  const TPoint droite = liste->Liste()->ClientToScreen(TPoint{liste->Liste()->Width(), 0});
  EXPECT_EQ(coin, droite);

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace cellules_liste_cours_scenario_test
