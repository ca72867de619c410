// The course card in the assembled program: the block of a placed course of
// a small base clicked on the classes' zoomed grid fills the card; a teacher
// added from the card's heading through the pick list, weeks taken off the
// card's course row, the move block dragged with the card stepping aside and
// drawn, the course locked; the base saved and opened again holds them. The outer test runs this test program again, the inner run
// does the work in a process of its own (the program starts once per process).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <functional>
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
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupRessource.h"
#include "grid/BlocDeplacement.h"
#include "grid/Blocs.h"
#include "grid/BlocsCours.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "netlib/NetHooks.h"
#include "platform/Paths.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "screens/courses/CommandesSelectionCours.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/EcrSelec.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/courses/SupSelection.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "viewmodel/common/HotesAffichage.h"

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

// The block of the course on the first grid of the zoomed grid frame.
TBlocCours* BlocDuCours(TGrilleZoom* g, Cardinal cours) {
  for (Integer j = 0; g && j < g->NombreJournees(); ++j)
    for (Integer i = 1; i <= g->Journee(j)->NombreBlocs(); ++i)
      if (TBlocCours* b = g->Journee(j)->Bloc(i); b && b->NombreCours() >= 1 && b->Cours(1) == cours) return b;
  return nullptr;
}

// Hands the pick list, once shown, to `faire`; cancels it when `faire`
// left it open.
void PiloterListe(std::function<void(TFicheSelection*)> faire, int attente = 3000) {
  Application->QueueCall([faire, attente] {
    TFicheSelection* s = FicheSelectionExistante();
    if (s && s->Visible()) {
      faire(s);
      if (s->ModalResult() == mrNone) s->SetModalResult(mrCancel);
    } else if (attente > 0) {
      PiloterListe(faire, attente - 1);
    }
  });
}

void Cliquer(TControl* c, TPoint p, Word message = WM_LBUTTONDOWN) {
  c->Perform(message, message == WM_LBUTTONUP ? WPARAM(0) : WPARAM(MK_LBUTTON), MakeLParam(p.X, p.Y));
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
  const Cardinal classe = RessourceNommee(GenreClasse, "6A");
  const Cardinal cours = PremierCours();
  ASSERT_NE(prof, 0u);
  ASSERT_NE(classe, 0u);
  ASSERT_NE(cours, 0u);
  std::vector<std::string> messages;
  testsupport::HookGuard hooks = base_assemblee_test::QuestionsOui(messages);

  // The course placed on Monday's second slot, then the classes tab's
  // zoomed grid shows the class and the course's block.
  ASSERT_TRUE(LireCours(cours));
  ASSERT_TRUE(ServicesCommandesCours.PoserCoursCourant(1, EC_Place, TableCours()->Semaines));
  InfosListes[TypeListeClasses].ElementCourant = classe;
  ServicesHotesAffichage.ActiverAffichage("CLASSES", "GRILLEOWK", true, false);
  TFicheAffichageGrilleZoom* cadre = FicheAffichageGrilleZoom();
  ASSERT_NE(cadre, nullptr);
  cadre->Actualiser(1);
  ASSERT_EQ(cadre->Grilles(1)->Ressource(), classe);
  TGrilleZoom* grille = cadre->Grille(1);
  ASSERT_NE(grille, nullptr);
  Application->ProcessMessages();
  TBlocCours* bloc = BlocDuCours(grille, cours);
  ASSERT_NE(bloc, nullptr);
  TBlocShapeCours* forme = bloc->FormeCours();
  ASSERT_NE(forme, nullptr);
  forme->Repaint();

  // A click on the course's block fills the card and shows it.
  const TRect texte = forme->ZoneTexte();
  ASSERT_GT(texte.Width(), 0);
  const TPoint clic((texte.Left + texte.Right) / 2, (texte.Top + texte.Bottom) / 2);
  Cliquer(forme, clic);
  Cliquer(forme, clic, WM_LBUTTONUP);
  Application->ProcessMessages();
  TFicheCours* f = FicheCoursFenetre();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(FicheCoursVisible());
  EXPECT_EQ(DonneesFicheCoursCourante()->Cours, std::vector<Cardinal>{cours});
  EXPECT_EQ(f->Lignes()[RF_Classes], 1);
  EXPECT_EQ(f->Lignes()[RF_Professeurs], 0);

  // The teacher added on the teachers' heading of the card, picked in the
  // pick list the program installs.
  bool listeVue = false;
  PiloterListe([&listeVue, prof](TFicheSelection* s) {
    listeVue = true;
    TOWKCustomList* l = s->ListeSelection->Liste();
    // The teachers of the base, not only the extracted ones.
    s->CheckBoxExtrait->SetChecked(false);
    s->CaseMouseUp(s->CheckBoxExtrait);
    for (Integer r = l->FixedRows(); r < l->RowCount(); ++r)
      if (const TypeLigneSelection* ligne = s->LigneTable(l->LigneDonnee(r)); ligne && ligne->Element == prof) {
        s->ListeSelection->SelectionnerLigne(l->LigneDonnee(r));
        s->ListeSelectionSurSelection(s);
        s->BoutonValiderClick(s);
      }
  });
  f->EditerLigne(f->ListeDeRubrique(RF_Professeurs), 0);
  Application->ProcessMessages();
  EXPECT_TRUE(listeVue);
  EXPECT_TRUE(RessourceLieeAuCours(prof, cours, semaines, false));
  EXPECT_EQ(f->Lignes()[RF_Professeurs], 1);

  // Weeks 9 and 10 taken off the course's row of the enlarged card.
  f->BasculerAgrandissement();
  f->Repaint();
  Application->ProcessMessages();
  {
    DonneesFicheCours* k = DonneesFicheCoursCourante();
    const EntreeFicheCours* ligneCours = NiemeEntreeDeRubrique(2, RF_Matiere, *k);
    ASSERT_NE(ligneCours, nullptr);
    TQSSkinCustomDomaine* rangee = f->EditeurSemaines(PositionEntree(*k, ligneCours));
    ASSERT_NE(rangee, nullptr);
    ASSERT_EQ(rangee->Domaine(), semaines);
    rangee->PreModification();
    rangee->SetDomaine(TypeDomaineHebdomadaire::Intervalle(1, 8));
    rangee->PostModification();
  }
  EXPECT_EQ(CopieCours(cours).Semaines, TypeDomaineHebdomadaire::Intervalle(1, 8));
  f->BasculerAgrandissement();

  // The move block dragged one cell on: the card, laid over it, steps aside
  // and shows the block's place; drawn. The block clicked again first (the
  // grids were drawn again for the changes).
  Application->ProcessMessages();
  bloc = BlocDuCours(grille, cours);
  ASSERT_NE(bloc, nullptr);
  forme = bloc->FormeCours();
  ASSERT_NE(forme, nullptr);
  forme->Repaint();
  {
    const TRect zone = forme->ZoneTexte();
    ASSERT_GT(zone.Width(), 0);
    const TPoint ici((zone.Left + zone.Right) / 2, (zone.Top + zone.Bottom) / 2);
    Cliquer(forme, ici);
    Cliquer(forme, ici, WM_LBUTTONUP);
    Application->ProcessMessages();
  }
  TBlocDeplacement* deplacement = grille->BlocDeplacement();
  ASSERT_NE(deplacement, nullptr);
  ASSERT_TRUE(deplacement->FormeVisible());
  TBlocShapeDeplacement* poignee = deplacement->FormeDeplacement();
  ASSERT_NE(poignee, nullptr);
  const TRect avant = deplacement->RectangleFormeCourante();
  f->SetLeft(avant.Left);
  f->SetTop(avant.Top);
  const TPoint prise(poignee->Width() / 2, poignee->Height() / 2);
  Cliquer(poignee, prise);
  poignee->Perform(WM_MOUSEMOVE, MK_LBUTTON,
                   MakeLParam(prise.X + grille->ColWidth(), prise.Y + grille->RowHeight()));
  Cliquer(poignee, TPoint(prise.X + grille->ColWidth(), prise.Y + grille->RowHeight()), WM_LBUTTONUP);
  Application->ProcessMessages();
  ASSERT_NE(f->BlocDeplacement(), nullptr);
  EXPECT_EQ(f->BlocDeplacement()->Cours, cours);
  const TRect apres = deplacement->RectangleFormeCourante();
  EXPECT_NE(apres, avant);
  EXPECT_LE(f->Left() + f->Width(), apres.Left) << "the card stands left of the dragged block";
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  image.Flush();
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = dir.File("fiche_cours.png");
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  // Back to its place: nothing moved.
  deplacement->SetFormesVisibles(false);
  EXPECT_EQ(CopieCours(cours).Place, 1u);

  // Locked from the selection.
  EXPECT_TRUE(VerrouillerSelectionOuExtraits(true, true, 0));
  EXPECT_EQ(CopieCours(cours).Etat, EC_Verrouille);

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
