// The day planning's general mode in the assembled program: its grid sized
// by the main window (its width when the frame is made, its width step when
// the grid is built), and its "courses" button adding the rows of the
// resources on the course card, as the program's installers hand them
// over. The outer test runs this test program again, the inner run does the
// work in a process of its own (the program starts once per process).
// Its rooms button picks through the planning's own pick list (the name
// and the capacity, over the main window) and the room picked becomes a
// row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/InstallationProgramme.h"
#include "app/InterfaceMonoposte.h"
#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/ApplicationQuillon.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/lists/FicheAffichagePlanning.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "display/main/EcranSup.h"
#include "framework/Traduction.h"
#include "grid/GrilleZoom.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrSelec.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/lists/EtatListes.h"

namespace planning_ressources_scenario_test {

using base_assemblee_test::LigneDe;
using base_assemblee_test::RessourceNommee;

TEST(PlanningRessourcesScenario, TheGridFollowsTheMainWindowAndTheCardsResourcesBecomeRows) {
  if (std::getenv("QUILLON_PLANNING_RESSOURCES_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_PLANNING_RESSOURCES_INTERNE",
                                               "PlanningRessourcesScenarioInterne.*");
}

TEST(PlanningRessourcesScenarioInterne, TheGridFollowsTheMainWindowAndTheCardsResourcesBecomeRows) {
  if (!std::getenv("QUILLON_PLANNING_RESSOURCES_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, dir.File("Lycee.SMP"), [] {
    return CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, "") &&
           CreerRessource(GenreClasse, "", "6A", 0, false, 0, "") &&
           CreerRessource(GenreSalle, "", "S1", 0, false, 0, "") &&
           CreerRessource(GenreSalle, "", "S2", 0, false, 0, "");
  }));
  auto* ecran = dynamic_cast<TEcranPrincipal*>(FenetreMonoposte());
  ASSERT_NE(ecran, nullptr);
  const Cardinal prof = RessourceNommee(GenreProfesseur, "Durand"), classe = RessourceNommee(GenreClasse, "6A"),
                 salle = RessourceNommee(GenreSalle, "S1"), autreSalle = RessourceNommee(GenreSalle, "S2");
  ASSERT_TRUE(prof && classe && salle && autreSalle);

  // A course of the teacher, the class and the first room, alone on the card.
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  ASSERT_TRUE(CreerCours(1, 1, 0, false, semaines, semaines));
  const Cardinal cours = CoursCourant();
  for (Cardinal r : {prof, classe, salle}) ASSERT_TRUE(AjouterRessourceAuCours(cours, r, semaines));
  DonneesFicheCours* fiche = DonneesFicheCoursCourante();
  ASSERT_NE(fiche, nullptr);
  ChargerCoursDansFiche(cours, true, true, TypeDomaineHebdomadaire(), *fiche);
  ASSERT_EQ(fiche->Cours, std::vector<Cardinal>{cours});

  // The day planning of the courses tab made under a narrow main window:
  // the small minimum cells.
  const Byte typeListe = TypeListeCourante;
  TypeListeCourante = 0;
  const Integer largeur = ecran->Width();
  ecran->SetWidth(700);
  TForm* hote = nullptr;
  auto* planning = base_assemblee_test::CadreSurNouvelleFiche<TFicheAffichagePlanning>(hote);
  ecran->SetWidth(largeur);
  ASSERT_EQ(FichePlanning(), planning);
  EXPECT_EQ(planning->Grille->MinColWidth(), 11);
  EXPECT_EQ(planning->Grille->MinRowHeight(), 11);
  planning->InitialiserFiche();
  ASSERT_TRUE(planning->PlanningGeneral);
  planning->RessourcesAffichees.clear();

  // The "courses" button: one row per resource of the card, none for the
  // room the course does not use; pressed again, nothing new.
  planning->BtnAjouterRessourceDeCoursClick();
  std::vector<Cardinal> attendues{LigneDe(prof), LigneDe(classe), LigneDe(salle)};
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(planning->RessourcesAffichees, attendues);
  planning->BtnAjouterRessourceDeCoursClick();
  EXPECT_EQ(planning->RessourcesAffichees, attendues);

  // The general mode's minimum cells follow the main window's width step.
  const Integer places = calculs_planning::PlacesParHeureBase();
  {
    testsupport::HookGuard pas(PasEcran, std::array<Integer, 2>{1, PasEcran[1]});
    planning->Actualiser(1);
    const auto t = calculs_planning::TaillesMinimalesGenerales(1, places);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(planning->Grille->MinColWidth(), t->Largeur);
    EXPECT_EQ(planning->Grille->MinRowHeight(), t->Hauteur);
  }
  {
    testsupport::HookGuard pas(PasEcran, std::array<Integer, 2>{5, PasEcran[1]});
    planning->Actualiser(1);
    const auto t = calculs_planning::TaillesMinimalesGenerales(5, places);
    ASSERT_TRUE(t.has_value());
    EXPECT_NE(t, calculs_planning::TaillesMinimalesGenerales(1, places));
    EXPECT_EQ(planning->Grille->MinColWidth(), t->Largeur);
    EXPECT_EQ(planning->Grille->MinRowHeight(), t->Hauteur);
  }

  planning->RessourcesAffichees.clear();
  delete hote;
  EXPECT_EQ(FichePlanning(), nullptr);
  TypeListeCourante = typeListe;
  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

TEST(PlanningRessourcesScenario, TheRoomsButtonPicksThroughThePlanningsPickList) {
  if (std::getenv("QUILLON_PLANNING_CHOIX_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_PLANNING_CHOIX_INTERNE", "PlanningChoixRessourcesInterne.*");
}

TEST(PlanningChoixRessourcesInterne, TheRoomsButtonPicksThroughThePlanningsPickList) {
  if (!std::getenv("QUILLON_PLANNING_CHOIX_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, dir.File("Lycee.SMP"), [] {
    return CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, "") &&
           CreerRessource(GenreSalle, "", "Amphi", 120, false, 0, "") &&
           CreerRessource(GenreSalle, "", "Labo", 24, false, 0, "");
  }));
  auto* ecran = dynamic_cast<TEcranPrincipal*>(FenetreMonoposte());
  ASSERT_NE(ecran, nullptr);
  ASSERT_EQ(Application->MainForm(), ecran);
  const Cardinal labo = RessourceNommee(GenreSalle, "Labo");
  ASSERT_NE(labo, 0u);
  const Byte typeListe = TypeListeCourante;
  TypeListeCourante = 0;
  TForm* hote = nullptr;
  auto* planning = base_assemblee_test::CadreSurNouvelleFiche<TFicheAffichagePlanning>(hote);
  planning->InitialiserFiche();
  ASSERT_TRUE(planning->PlanningGeneral);
  planning->RessourcesAffichees.clear();
  // All the rooms offered, not only the extracted ones (none are).
  ReglagesSelection(GS_Salles).ExtraitsUniquement = 0;
  // The main window away from the screen's corner: the list lies over it.
  const TRect ancienne = ecran->BoundsRect();
  ecran->SetBounds(100, 80, 1000, 800);
  const TRect principale = ecran->BoundsRect();

  struct Vu {
    bool Montree = false, ModePlanning = false;
    std::string Titre, Fermer;
    std::vector<std::string> Colonnes;
    Integer Fixes = -1, Gauche = 0, Haut = 0;
    bool Peinte = false;
  } vu;
  std::function<void(Integer)> piloter = [&](Integer attente) {
    Application->QueueCall([&, attente] {
      TFicheSelection* f = FicheSelectionExistante();
      if (!f || !f->Visible()) {
        if (attente > 0) piloter(attente - 1);
        return;
      }
      vu.Montree = true;
      vu.ModePlanning = f->ModePlanning;
      vu.Titre = f->Caption();
      vu.Fermer = f->BoutonAnnuler->Caption();
      vu.Fixes = f->ListeSelection->FixedRows();
      vu.Gauche = f->Left();
      vu.Haut = f->Top();
      const TColonnesListe& colonnes = f->ListeSelection->Liste()->Colonnes();
      for (Integer x = 1; x <= colonnes.NombreAffichees(); ++x)
        if (const TypeColonne* c = colonnes.Colonne(colonnes.NumeroAffichee(x)))
          vu.Colonnes.push_back(c->Nom + ":" + std::to_string(c->Largeur));
      TBitmap image;
      vu.Peinte = HandleFromWnd(f->Handle())->PaintTo(image);
      if (vu.Peinte) {
        image.Flush();
        TPngImage png;
        png.Assign(&image);
        const char* sortie = std::getenv("QUILLON_DUMP_PNG");
        const std::string fichier = sortie && *sortie ? std::string(sortie) + "/planning_choix_salles.png"
                                                      : dir.File("planning_choix_salles.png");
        png.SaveToFile(fichier);
#ifdef QUILLON_PNGCHECK
        EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
      }
      for (Integer ligne = 1; ligne <= f->ListeSelection->RowCount() - f->ListeSelection->FixedRows(); ++ligne)
        if (const TypeLigneSelection* l = f->LigneTable(ligne); l && l->Element == labo) {
          f->ListeSelection->SelectionnerLigne(ligne);
          break;
        }
      f->ListeSelectionSurSelection(f);
      f->BoutonValiderClick(f);
      if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
    });
  };
  piloter(3000);
  planning->BtnAjouterRessourceClick(planning->BtnSalles);
  EXPECT_TRUE(vu.Montree);
  EXPECT_TRUE(vu.ModePlanning);
  EXPECT_EQ(vu.Titre, TraduireCle("SupConstSalles1"));
  EXPECT_EQ(vu.Fermer, TraduireCle("SupConstFermer"));
  EXPECT_EQ(vu.Fixes, 0);
  EXPECT_EQ(vu.Colonnes, (std::vector<std::string>{"1:260", "2:70"}));
  // Over the main window: at its top, 50 pixels in from its left edge.
  EXPECT_EQ(vu.Gauche, principale.Left + 50);
  EXPECT_EQ(vu.Haut, principale.Top);
  EXPECT_TRUE(vu.Peinte);
  EXPECT_EQ(planning->RessourcesAffichees, std::vector<Cardinal>{LigneDe(labo)});

  ecran->SetBounds(ancienne.Left, ancienne.Top, ancienne.Width(), ancienne.Height());
  planning->RessourcesAffichees.clear();
  delete hote;
  TypeListeCourante = typeListe;
  ObjetApplication()->Finaliser();
  DesinstallerProgramme();
}

}  // namespace planning_ressources_scenario_test
