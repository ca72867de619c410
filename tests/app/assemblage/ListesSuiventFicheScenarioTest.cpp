// The other displays' resource lists follow the course card in the
// assembled program: a block clicked on the classes' zoomed grid fills the
// card, and the teachers' list selection moves from a teacher off the card
// to the card's teacher. The outer test runs this test program again, the
// inner run does the work in a process of its own (the program starts once
// per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/assemblage/BaseAssemblee.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupRessource.h"
#include "grid/Blocs.h"
#include "grid/BlocsCours.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "platform/qt/WinApi.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace listes_suivent_fiche_scenario_test {

using base_assemblee_test::RessourceNommee;

TEST(ListesSuiventFicheScenario, LeBlocCliqueSelectionneLeProfesseurDeLaFiche) {
  if (std::getenv("QUILLON_LISTES_FICHE_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_LISTES_FICHE_INTERNE", "ListesSuiventFicheScenarioInterne.*");
}

Cardinal PremierCours() {
  Cardinal c = 0;
  PourChaqueCours([&c] {
    if (TableCours()->Genre == GC_Simple) c = CoursCourant();
    return c != 0;
  });
  return c;
}

TBlocCours* BlocDuCours(TGrilleZoom* g, Cardinal cours) {
  for (Integer j = 0; g && j < g->NombreJournees(); ++j)
    for (Integer i = 1; i <= g->Journee(j)->NombreBlocs(); ++i)
      if (TBlocCours* b = g->Journee(j)->Bloc(i); b && b->NombreCours() >= 1 && b->Cours(1) == cours) return b;
  return nullptr;
}

void Cliquer(TControl* c, TPoint p, Word message = WM_LBUTTONDOWN) {
  c->Perform(message, message == WM_LBUTTONUP ? WPARAM(0) : WPARAM(MK_LBUTTON), MakeLParam(p.X, p.Y));
}

TEST(ListesSuiventFicheScenarioInterne, LeBlocCliqueSelectionneLeProfesseurDeLaFiche) {
  if (!std::getenv("QUILLON_LISTES_FICHE_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const std::string base = dir.File("Lycee.SMP");
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, base, [&semaines] {
    if (!CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, "") ||
        !CreerRessource(GenreProfesseur, "MAR", "Martin", 0, false, 0, "") ||
        !CreerRessource(GenreClasse, "", "6A", 0, false, 0, ""))
      return false;
    if (!CreerCours(1, 2, 0, false, semaines, semaines)) return false;
    const Cardinal cours = CoursCourant();
    const Cardinal classe = RessourceNommee(GenreClasse, "6A");
    const Cardinal prof = RessourceNommee(GenreProfesseur, "Durand");
    return classe != 0 && prof != 0 && AjouterRessourceAuCours(cours, classe, semaines) &&
           AjouterRessourceAuCours(cours, prof, semaines);
  }));
  const Cardinal durand = RessourceNommee(GenreProfesseur, "Durand");
  const Cardinal martin = RessourceNommee(GenreProfesseur, "Martin");
  const Cardinal classe = RessourceNommee(GenreClasse, "6A");
  const Cardinal cours = PremierCours();
  ASSERT_NE(durand, 0u);
  ASSERT_NE(martin, 0u);
  ASSERT_NE(cours, 0u);
  std::vector<std::string> messages;
  testsupport::HookGuard hooks = base_assemblee_test::QuestionsOui(messages);

  ASSERT_TRUE(LireCours(cours));
  ASSERT_TRUE(ServicesCommandesCours.PoserCoursCourant(1, EC_Place, TableCours()->Semaines));
  // The teachers' list holds both teachers (a replacing teacher must be
  // extracted there) and shows Martin, who is not on the course.
  ExtraireRessourcesListe(GenreProfesseur, {durand, martin});
  InfosListes[TypeListeProfesseurs].ElementCourant = martin;
  InfosListes[TypeListeClasses].ElementCourant = classe;
  ServicesHotesAffichage.ActiverAffichage("CLASSES", "GRILLEOWK", true, false);
  TFicheAffichageGrilleZoom* cadre = FicheAffichageGrilleZoom();
  ASSERT_NE(cadre, nullptr);
  cadre->Actualiser(1);
  ASSERT_EQ(cadre->Grilles(1)->Ressource(), classe);
  TGrilleZoom* grille = cadre->Grille(1);
  ASSERT_NE(grille, nullptr);
  Application->ProcessMessages();
  ASSERT_EQ(InfosListes[TypeListeProfesseurs].ElementCourant, martin);
  TBlocCours* bloc = BlocDuCours(grille, cours);
  ASSERT_NE(bloc, nullptr);
  TBlocShapeCours* forme = bloc->FormeCours();
  ASSERT_NE(forme, nullptr);
  forme->Repaint();

  const TRect texte = forme->ZoneTexte();
  ASSERT_GT(texte.Width(), 0);
  const TPoint clic((texte.Left + texte.Right) / 2, (texte.Top + texte.Bottom) / 2);
  Cliquer(forme, clic);
  Cliquer(forme, clic, WM_LBUTTONUP);
  Application->ProcessMessages();
  ASSERT_EQ(DonneesFicheCoursCourante()->Cours, std::vector<Cardinal>{cours});
  EXPECT_EQ(InfosListes[TypeListeProfesseurs].ElementCourant, durand);
  // The classes list shown now keeps its own selection.
  EXPECT_EQ(InfosListes[TypeListeClasses].ElementCourant, classe);
}

}  // namespace listes_suivent_fiche_scenario_test
