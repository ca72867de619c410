// Placing a course with the mouse on the zoomed-grid frame, with the
// placement engine: the teacher's week in the first panel, a click on a
// course, a second click (best place and move block shown, cells rated), a
// drag to another day, the drop confirmed by a double click; the course's
// place and weeks in the base.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <memory>
#include <string>
#include <vector>

#include "CadreZoomEssai.h"
#include "PlacementEssai.h"
#include "SourisEssai.h"
#include "framework/Traduction.h"
#include "grid/BlocDeplacement.h"
#include "grid/BlocMeilleurePlace.h"
#include "grid/BlocsCours.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/BaseGrilleEssai.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/grid/LignesAffichage.h"

namespace {

using placementessai::PlaceCours;

using grilleessai::PointDeCellule;
using grilleessai::WidgetDeControle;

class FichePlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesBlocsCours);
    hooks_.Keep(ServicesDeplacement);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesCadreZoom);
    hooks_.Keep(TexteDeCleHook);
    hooks_.Keep(CrochetAfficherMessage);
    TexteDeCleHook = [](const std::string& cle, Integer) { return cle; };
    CrochetAfficherMessage = [this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                    TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
      messages.push_back(texte);
      return Integer(RM_Ok);
    };
    ServicesHotesAffichage.DemanderConfirmation = [this](const std::string& texte, const std::string&, bool& coche) {
      confirmations.push_back(texte);
      coche = false;
      return true;
    };
    const std::string dossier = QUILLON_DOSSIER_IMAGES;
    setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
    zoom_ = ZoomCadreGrilles;
    ZoomCadreGrilles = 0;
    moteur = std::make_unique<placementessai::TMoteurEssai>();
    grilleessai::OuvrirBase(base);
    if (HasFatalFailure()) return;
    moteur->Ouvrir(100);
    cours = grilleessai::AjouterCoursEssai(base.Professeur, 86, 2, base.Semaines);  // Friday 11h00
    LignesAffichageParDefaut();
    OublierRessourcesCadreZoom();
    ReinitialiserEtatListes();
    TypeListeCourante = TypeListeProfesseurs;
    InfosListes[TypeListeProfesseurs].ElementCourant = base.Professeur;
    cadre = grilleessai::OuvrirCadreZoom(fiche, 900, 640);
    grille = cadre->Grille(1);
  }
  void TearDown() override {
    if (fiche) fiche->Free();
    EtatDeplacement = {};
    // The zoomed frame keeps the treatment's weeks of the last selection.
    ViderDomaineTraitement();
    ReinitialiserEtatListes();
    OublierRessourcesCadreZoom();
    LibererTableLignesAffichage();
    if (moteur) moteur->Fermer();
    grilleessai::FermerBase();
    moteur.reset();
    ZoomCadreGrilles = zoom_;
    unsetenv("QUILLON_SHARE_DIR");
  }
  TBlocCours* BlocDe(Cardinal c) { return grilleessai::BlocDuCours(grille, c); }
  void Cliquer(Cardinal c) { grilleessai::CliquerCours(fiche, grille, c); }

  testsupport::HookGuard hooks_;
  std::unique_ptr<placementessai::TMoteurEssai> moteur;
  grilleessai::TBaseGrille base;
  Cardinal cours = 0;
  TForm* fiche = nullptr;
  TFicheAffichageGrilleZoom* cadre = nullptr;
  TGrilleZoom* grille = nullptr;
  std::vector<std::string> messages, confirmations;
  Integer zoom_ = 3;
};

TEST_F(FichePlacementTest, ClickClickDragAndConfirmMovesTheCourseToAnotherDay) {
  ASSERT_EQ(grille->Ressource(), base.Professeur);
  EXPECT_TRUE(grille->BlocDeplacement()->Autorise);
  EXPECT_TRUE(grille->BlocMeilleurePlace()->Autorise);
  EXPECT_EQ(grille->BlocMeilleurePlace()->PourcentageLargeur, 80);
  // A first click selects the course, the second values it and shows its
  // best place and the move block on Friday.
  Cliquer(cours);
  EXPECT_EQ(CoursDeFiche(), std::vector<Cardinal>{cours});
  EXPECT_FALSE(grille->BlocDeplacement()->FormeVisible());
  Cliquer(cours);
  TBlocDeplacement* bloc = grille->BlocDeplacement();
  ASSERT_TRUE(bloc->FormeVisible());
  EXPECT_EQ(bloc->Place(), 86u);
  EXPECT_EQ(bloc->JourneeCourante(), grille->Journee(4));
  EXPECT_EQ(grille->BlocMeilleurePlace()->Place(), placementessai::MeilleurePlaceCours(cours));
  // Dragged to Tuesday 15h00 (place 34) and dropped.
  TBlocShapeDeplacement* forme = bloc->FormeDeplacement();
  ASSERT_NE(forme, nullptr);
  QWidget* w = WidgetDeControle(forme);
  ASSERT_NE(w, nullptr);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(forme->Width() / 2, 4));
  ASSERT_TRUE(bloc->EnCours);
  const Integer decalage = bloc->Decalage;
  QTest::mouseMove(w, PointDeCellule(forme, grille->RectangleCellule({1, 14 + decalage})));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, PointDeCellule(forme, grille->RectangleCellule({1, 14 + decalage})));
  EXPECT_FALSE(bloc->EnCours);
  EXPECT_EQ(bloc->Place(), 34u);
  EXPECT_EQ(PlaceCours(cours).Place, 86u);
  // Confirmed by a double click: the course is there in the same weeks.
  QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(forme->Width() / 2, forme->Height() / 2));
  ASSERT_EQ(confirmations.size(), 1u);
  EXPECT_TRUE(messages.empty());
  const placementessai::TPlaceCours p = PlaceCours(cours);
  EXPECT_EQ(p.Place, 34u);
  EXPECT_EQ(p.Etat, 2);
  EXPECT_EQ(p.Semaines, base.Semaines);
  EXPECT_TRUE(placementessai::SessionModifiee());
  // Refreshed as the screens do after a change, the grid shows it on Tuesday.
  cadre->Actualiser(0);
  TBlocCours* nouveau = BlocDe(cours);
  ASSERT_NE(nouveau, nullptr);
  EXPECT_EQ(nouveau->Place(), 34u);
  // Escape ends the selection.
  grille->Echapper(es_Clavier);
  EXPECT_TRUE(CoursDeFiche().empty());
  // The double click's last release went to a shape the placement took
  // away: a plain click leaves no button down for the next test.
  QTest::mouseClick(WidgetDeControle(fiche), Qt::LeftButton, Qt::NoModifier, QPoint(fiche->ClientWidth() - 2, 2));
}

}  // namespace

namespace {

TEST_F(FichePlacementTest, AResourceDraggedInLeavesTheMoveBlockWhereItStood) {
  ServicesCadreZoom.RessourceDeListeFenetreCours = [this](TObject*, Byte& genre, Cardinal& ressource) {
    genre = 5;
    ressource = base.Salle;
    return true;
  };
  hooks_.Keep(LargeurMoniteurHook);
  LargeurMoniteurHook = [] { return 1280; };
  cadre->ChoixZoom->SetItemIndex(1);
  cadre->ChoixZoomChange(cadre->ChoixZoom);
  ASSERT_TRUE(cadre->Grilles(2)->Visible());
  Cliquer(cours);
  Cliquer(cours);
  TBlocDeplacement* bloc = grille->BlocDeplacement();
  ASSERT_TRUE(bloc->FormeVisible());
  // The room dropped on panel 1 (the selected one) on the teachers' list.
  ASSERT_TRUE(cadre->GrilleSousPointeur(false, false, nullptr, cadre->Grilles(1)->ClientToScreen({60, 80})));
  EXPECT_EQ(cadre->GrilleCourante(), 1);
  EXPECT_EQ(InfosListes[TypeListeSalles].ElementCourant, base.Salle);
  // The teacher's grid keeps its move block on Friday at the course's place.
  EXPECT_EQ(grille->Ressource(), base.Professeur);
  EXPECT_TRUE(bloc->FormeVisible());
  EXPECT_EQ(bloc->Place(), 86u);
  EXPECT_EQ(bloc->JourneeCourante(), grille->Journee(4));
  EXPECT_EQ(bloc->PositionCours(cours), 1);
}

}  // namespace
