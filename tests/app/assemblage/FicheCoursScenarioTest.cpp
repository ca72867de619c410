// The course card in the assembled program: a course of a small base
// selected as a grid click selects it fills the card; a teacher added from
// the card through the pick list, its weeks changed, the course placed and
// locked; the base saved and opened again holds them; the card drawn over a
// dragged block. The outer test runs this test program again, the inner run
// does the work in a process of its own (the program starts once per process).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "application/SupFichiers.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupRessource.h"
#include "grid/Blocs.h"
#include "netlib/NetHooks.h"
#include "platform/Paths.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "screens/courses/CommandesSelectionCours.h"
#include "screens/courses/DonneesFichesCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "viewmodel/HotesAffichage.h"

namespace fiche_cours_scenario_test {

using base_assemblee_test::RessourceNommee;

TEST(FicheCoursScenario, CarteRemplieModifieeEnregistreeEtRelue) {
  if (std::getenv("QUILLON_FICHE_COURS_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_FICHE_COURS_INTERNE", "FicheCoursScenarioInterne.*");
}

Cardinal PremierCours() {
  Cardinal c = 0;
  PourChaqueCours([&c] {
    if (TableCours()->Genre == GC_Simple) c = CoursCourant();
    return c != 0;
  });
  return c;
}

TEST(FicheCoursScenarioInterne, CarteRemplieModifieeEnregistreeEtRelue) {
  if (!std::getenv("QUILLON_FICHE_COURS_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const std::string base = dir.File("Lycee.SMP");
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, base, [&semaines] {
    if (!CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, "") ||
        !CreerRessource(GenreClasse, "", "6A", 0, false, 0, ""))
      return false;
    if (!CreerCours(1, 2, 0, false, semaines, semaines)) return false;
    const Cardinal classe = RessourceNommee(GenreClasse, "6A");
    return classe != 0 && AjouterRessourceAuCours(CoursCourant(), classe, semaines);
  }));
  const Cardinal prof = RessourceNommee(GenreProfesseur, "Durand");
  const Cardinal cours = PremierCours();
  ASSERT_NE(prof, 0u);
  ASSERT_NE(cours, 0u);
  std::vector<std::string> messages;
  testsupport::HookGuard hooks = base_assemblee_test::QuestionsOui(messages);
  // The pick list answers the teacher (the modal dialog picks it).
  hooks.Replace(ServicesEdite.ChoisirRessources, [prof](Byte genre) {
    return genre == GenreProfesseur ? std::vector<Cardinal>{prof} : std::vector<Cardinal>{};
  });

  // A click on the course's block: the grid's selection, then the card.
  SelectionDepuisGrille = true;
  TEnsembleNumeros selection;
  TableIndInsererTrie(cours, selection);
  ServicesHotesAffichage.SelectionnerCours(selection, false, TypeDomaineHebdomadaire::Intervalle(1, 52));
  ServicesHotesAffichage.OuvrirFicheCours(cours, 0);
  SelectionDepuisGrille = false;
  ASSERT_NE(FicheCoursFenetre(), nullptr);
  EXPECT_TRUE(FicheCoursVisible());
  EXPECT_EQ(DonneesFicheCoursCourante()->Cours, std::vector<Cardinal>{cours});
  EXPECT_EQ(FicheCoursFenetre()->Lignes()[RF_Classes], 1);
  EXPECT_EQ(FicheCoursFenetre()->Lignes()[RF_Professeurs], 0);

  // The teacher added on the teachers' heading of the card.
  {
    const DonneesFicheCours& k = *DonneesFicheCoursCourante();
    std::vector<TListeRubriquesFiche> listes(NombreRubriquesFiche);
    for (Integer i = 0; i < NombreRubriquesFiche; ++i) listes[size_t(i)].Lignes = k.NombreRubriques[i];
    listes[RF_Professeurs].Selection = 0;
    ASSERT_TRUE(LireCours(cours));
    EditerRubriqueFicheCours(RF_Professeurs, listes);
  }
  EXPECT_TRUE(RessourceLieeAuCours(prof, cours, semaines, false));
  ServicesHotesAffichage.OuvrirFicheCours(cours, 0);
  EXPECT_EQ(FicheCoursFenetre()->Lignes()[RF_Professeurs], 1);

  // Weeks 9 and 10 taken off (its potential weeks kept), the course placed,
  // then locked from the selection.
  ASSERT_TRUE(LireCours(cours));
  TypeDemandeModificationSemaines demande;
  demande.SemainesARetirer = TypeDomaineHebdomadaire::Intervalle(9, 10);
  demande.PropagerRetraits = true;
  ASSERT_TRUE(LireCours(cours));
  EXPECT_TRUE(ModifierSemainesCoursCourant(demande));
  ASSERT_TRUE(LireCours(cours));
  ASSERT_TRUE(ServicesCommandesCours.PoserCoursCourant(0, EC_Place, TableCours()->Semaines));
  TableIndVider(selection);
  TableIndInsererTrie(cours, selection);
  ServicesHotesAffichage.SelectionnerCours(selection, false, TypeDomaineHebdomadaire::Intervalle(1, 52));
  EXPECT_TRUE(VerrouillerSelectionOuExtraits(true, true, 0));
  EXPECT_EQ(CopieCours(cours).Etat, EC_Verrouille);

  // The card over a dragged block, drawn.
  TFicheCours* f = FicheCoursFenetre();
  ServicesHotesAffichage.OuvrirFicheCours(cours, 0);
  f->SetLeft(700);
  const TBlocDeplaceFiche bloc{};
  f->SetBlocDeplacement(&bloc);
  ServicesHotesAffichage.AfficherFicheCoursPres(TRect(720, f->Top() + 10, 800, f->Top() + 40));
  EXPECT_EQ(f->Left(), 720 - f->Width());
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  image.Flush();
  f->SetBlocDeplacement(nullptr);
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = dir.File("fiche_cours.png");
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif

  // Saved and opened again: the teacher, the weeks and the lock are there.
  ASSERT_TRUE(EnregistrerBase());
  ASSERT_TRUE(LireLaBase(base));
  const Cardinal relu = PremierCours();
  ASSERT_NE(relu, 0u);
  const TypeCours c = CopieCours(relu);
  EXPECT_EQ(c.Etat, EC_Verrouille);
  EXPECT_EQ(c.Semaines, TypeDomaineHebdomadaire::Intervalle(1, 8));
  EXPECT_TRUE(RessourceLieeAuCours(RessourceNommee(GenreProfesseur, "Durand"), relu,
                                   TypeDomaineHebdomadaire::Intervalle(1, 8), false));

  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace fiche_cours_scenario_test
