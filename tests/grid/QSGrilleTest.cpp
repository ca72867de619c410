/*
 * Drives a skinned grid through its scroll bars and checks that bar position, scrolled content and
 * top-left cell agree on whole cells. SetUp builds a new form and grid for each test, and the
 * grid's move event appends to a list that a test can read back. The bars and the content count in
 * pixels, TopLeft in cells, with 40 pixels to a column and 10 to a row.
 */
#include "grid/QSGrille.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/JeuxCouleurs.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/SkinData.h"

namespace {

// A skinned grid of 20 columns of 40 pixels (6 visible) by 40 rows of 10 on a form.
struct QSGrilleTest : ::testing::Test {
  TForm* fiche = nullptr;
  TQSCustomGrille* g = nullptr;
  std::vector<std::pair<TGrilleCoord, TGrilleCoord>> deplacements;

  void SetUp() override {
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 500, 300);
    g = new TQSCustomGrille(fiche);
    g->SetParent(fiche);
    g->SetColCount(20);
    g->SetRowCount(40);
    g->SetEpaisseurTitreColonnes(30);
    // 240 pixels hold 6 columns of 40 and 60 hold 6 rows of 10; the bars' thickness is added so
    // that they take no room from the cells.
    g->SetBounds(0, 0, 34 + 240 + g->LargeurAscenseur(false), 34 + 60 + g->HauteurAscenseur(true));
    g->Disposer();
    // Connected after Disposer, so moves made by the first layout are not recorded.
    g->OnTopLeftMoved = [this](TObject*, TGrilleCoord a, TGrilleCoord n) { deplacements.push_back({a, n}); };
  }
  void TearDown() override { fiche->Free(); }
  TQSbsSkinScrollBar* Barre(bool horizontal) { return g->BoiteSkinee()->Ascenseur(horizontal); }
  // Reads the inner scroll box, not the skinned bar, so a test can catch the two drifting apart.
  Integer Contenu(bool horizontal) {
    TScrollBox* b = g->BoiteSkinee()->Boite();
    return (horizontal ? b->HorzScrollBar() : b->VertScrollBar())->Position();
  }
};

}  // namespace

TEST_F(QSGrilleTest, BarsStepByCells) {
  ASSERT_EQ(g->ColWidth(), 40);
  ASSERT_EQ(g->RowHeight(), 10);
  EXPECT_EQ(g->PasAscenseur(true), 40);
  EXPECT_EQ(g->PasAscenseur(false), 10);
  // A page leaves one column in view: with 6 visible, 5 * 40 = 200 pixels.
  EXPECT_EQ(Barre(true)->LargeChange, (g->VisibleCol() - 1) * 40);
  EXPECT_TRUE(g->AscenseurVisible(true));
  EXPECT_TRUE(g->AscenseurVisible(false));
}

TEST_F(QSGrilleTest, MoveWithinACellKeepsTheContentAndSettlesBack) {
  ASSERT_EQ(g->ColWidth(), 40);
  g->SetPositionAscenseur(true, 80);
  EXPECT_EQ(Contenu(true), 80);
  EXPECT_EQ(g->TopLeft().X, 2);
  // 100 lies between column 2's start at 80 and column 3's at 120, so nothing scrolls yet.
  Barre(true)->WSScroll(scTrack, 100);
  EXPECT_EQ(Contenu(true), 80);
  // The 0 passed here is not taken as a target: the bar returns to 80.
  Barre(true)->WSScroll(scEndScroll, 0);
  EXPECT_EQ(Barre(true)->Position(), 80);
  EXPECT_EQ(Contenu(true), 80);
}

TEST_F(QSGrilleTest, MovePastACellSnapsTheBarAndScrollsOneColumn) {
  ASSERT_EQ(g->ColWidth(), 40);
  g->SetPositionAscenseur(true, 80);
  // Drops any move recorded while going to 80.
  deplacements.clear();
  Barre(true)->WSScroll(scTrack, 130);
  EXPECT_EQ(Barre(true)->Position(), 120);
  EXPECT_EQ(Contenu(true), 120);
  EXPECT_EQ(g->TopLeft().X, 3);
  ASSERT_FALSE(deplacements.empty());
  EXPECT_EQ(deplacements.back().first.X, 2);
  EXPECT_EQ(deplacements.back().second.X, 3);
}

TEST_F(QSGrilleTest, GoToCellMovesOnlyTheBarsThatDiffer) {
  g->AllerACellule(5, 2);
  EXPECT_EQ(g->TopLeft(), (TGrilleCoord{5, 2}));
  const Integer h = Barre(true)->Position();
  g->AllerACellule(5, 7);
  EXPECT_EQ(Barre(true)->Position(), h);
  EXPECT_EQ(Barre(false)->Position(), 7 * g->RowHeight());
  EXPECT_EQ(g->TopLeft(), (TGrilleCoord{5, 7}));
}

TEST_F(QSGrilleTest, LinesAndLabelsFollowTheSkin) {
  // Without skin data: black lines, black labels.
  EXPECT_EQ(g->CouleurLignes(), clBlack);
  EXPECT_EQ(g->CouleurLibelles(), clBlack);
  TQSbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursOlive));
  g->SetQSSkinData(&donnees);
  const TJeuxCouleurs jeu = JeuCouleurs(JeuCouleursOlive);
  EXPECT_EQ(g->Color(), jeu.Couleurs[0]);
  EXPECT_EQ(g->LinesColor(), jeu.Couleurs[0]);
  EXPECT_EQ(g->LinesColorCadre(), jeu.Couleurs[0]);
  EXPECT_EQ(g->CouleurLibelles(), jeu.Couleurs[2]);
  g->SetForceLinesColor(true);
  EXPECT_EQ(g->LinesColor(), clBlack);
  // The grid lives until TearDown but donnees ends with this body, so it is detached first.
  g->SetQSSkinData(nullptr);
}
