/*
 * Tests the base grid: its scroll box, the conversion between scroll positions and cells, its
 * stored settings and the points a derived grid can override. Most tests use a grid placed on a
 * form with content larger than the view, since scrolling needs a range to move in. Positions are
 * set in pixels through the bars and read back as a column and row through TopLeft.
 */
#include "ui/controls/VclGrill.h"

#include <gtest/gtest.h>

#include "platform/qt/WinApi.h"

TEST(VclGrill, UnionRectanglesTable) {
  struct Cas {
    TRect a, b, union_;
  } cas[] = {
      {{0, 0, 10, 10}, {5, 5, 20, 30}, {0, 0, 20, 30}},
      {{5, 6, 7, 8}, {1, 2, 3, 4}, {1, 2, 7, 8}},
      // An empty rectangle counts like any other.
      {{0, 0, 0, 0}, {5, 5, 10, 10}, {0, 0, 10, 10}},
      {{-4, 3, 2, 9}, {1, -2, 1, 4}, {-4, -2, 2, 9}},
  };
  for (const Cas& c : cas) {
    TRect r;
    // Takes the smallest left and top and the largest right and bottom: {-4, 3, 2, 9} with {1, -2,
    // 1, 4} gives {-4, -2, 2, 9}. The Windows UnionRect ignores an empty rectangle; this function
    // does not.
    UnionRectangles(c.a, c.b, r);
    EXPECT_EQ(r, c.union_);
  }
}

namespace {

// A grid placed on a form, its scroll box holding a content of 500 x 400.
struct GrilleDeTest {
  // Must stay declared before grille: members are built in order of declaration, and the grid
  // takes this form as its owner.
  TForm* fiche = NewForm<TForm>();
  TCustomGrille* grille = new TCustomGrille(fiche);
  GrilleDeTest() {
    fiche->SetBounds(0, 0, 300, 200);
    grille->SetParent(fiche);
    grille->SetAlign(alClient);
    auto* contenu = new TPanel(fiche);
    contenu->SetParent(grille->BoiteDefilement());
    // Larger than the 300 by 200 form, so both bars have a range. The positions used in the tests,
    // up to 150 across and 70 down, must fit in it.
    contenu->SetBounds(0, 0, 500, 400);
  }
  ~GrilleDeTest() { fiche->Free(); }
};

}  // namespace

TEST(VclGrill, BaseScrollBoxAndBars) {
  GrilleDeTest t;
  TCustomGrille* g = t.grille;
  auto* boite = dynamic_cast<TScrollBox*>(g->BoiteDefilement());
  ASSERT_NE(boite, nullptr);
  EXPECT_EQ(boite->Parent(), g->PanneauInterieur());
  EXPECT_EQ(boite->BorderStyle, bsNone);
  // The flag is true for the horizontal bar and false for the vertical one. A vertical bar takes
  // up width and a horizontal one height, so the opposite questions answer 0.
  EXPECT_EQ(g->LargeurAscenseur(false), GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(g->LargeurAscenseur(true), 0);
  EXPECT_EQ(g->HauteurAscenseur(true), GetSystemMetrics(SM_CYHSCROLL));
  EXPECT_EQ(g->HauteurAscenseur(false), 0);
  g->SetPasAscenseur(true, 50);
  g->SetPasAscenseur(false, 10);
  EXPECT_EQ(g->PasAscenseur(true), 50);
  EXPECT_EQ(boite->VertScrollBar()->Increment, 10);
  g->SetAscenseurVisible(false, false);
  EXPECT_FALSE(g->AscenseurVisible(false));
  EXPECT_TRUE(g->AscenseurVisible(true));
  EXPECT_EQ(g->CouleurLibelles(), clBlack);
}

TEST(VclGrill, TopLeftRoundsToTheNearestCellAndAllerACelluleScrollsToIt) {
  GrilleDeTest t;
  TCustomGrille* g = t.grille;  // cells of 50 x 10
  struct Cas {
    Integer h, v;
    TGrilleCoord premiere;
  } cas[] = {{0, 0, {0, 0}}, {24, 4, {0, 0}}, {25, 5, {1, 1}}, {120, 36, {2, 4}}};
  // Rounding to the nearest cell changes at the half: 24 / 50 and 4 / 10 stay at 0, 25 / 50 and 5
  // / 10 go to 1. For the last row, 120 / 50 = 2.4 gives column 2 and 36 / 10 = 3.6 gives row 4.
  for (const Cas& c : cas) {
    g->SetPositionAscenseur(true, c.h);
    g->SetPositionAscenseur(false, c.v);
    EXPECT_EQ(g->PositionAscenseur(true), c.h);
    EXPECT_EQ(g->TopLeft(), c.premiere) << c.h << ", " << c.v;
  }
  // Column 3 of 50 pixels and row 7 of 10 pixels give exactly 150 and 70, so reading TopLeft back
  // returns the same cell.
  g->AllerACellule(3, 7);
  EXPECT_EQ(g->PositionAscenseur(true), 150);
  EXPECT_EQ(g->PositionAscenseur(false), 70);
  EXPECT_EQ(g->TopLeft(), (TGrilleCoord{3, 7}));
}

TEST(VclGrill, TopLeftDeplaceTellsOnlyAChange) {
  GrilleDeTest t;
  TCustomGrille* g = t.grille;
  std::vector<std::pair<TGrilleCoord, TGrilleCoord>> vus;
  g->OnTopLeftMoved = [&](TObject*, TGrilleCoord a, TGrilleCoord n) { vus.push_back({a, n}); };
  TGrilleCoord avant = g->TopLeft();
  g->TopLeftDeplace(avant);
  EXPECT_TRUE(vus.empty());
  g->AllerACellule(2, 0);
  // The argument is the position before the move. It is compared with the present TopLeft, and the
  // event receives the old cell, then the new one.
  g->TopLeftDeplace(avant);
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].first, (TGrilleCoord{0, 0}));
  EXPECT_EQ(vus[0].second, (TGrilleCoord{2, 0}));
}

TEST(VclGrill, SettersStoreTheirValues) {
  TCustomGrille g;
  EXPECT_EQ(g.GrilleBevelWidth(), 1);
  EXPECT_TRUE(g.Cell3D());
  EXPECT_EQ(g.LinesColor(), clWhite);
  g.SetGrilleBevelWidth(0);
  g.SetCell3D(false);
  g.SetLinesColor(clRed);
  g.SetLinesColorCadre(clBlue);
  EXPECT_EQ(g.GrilleBevelWidth(), 0);
  EXPECT_FALSE(g.Cell3D());
  EXPECT_EQ(g.LinesColor(), clRed);
  EXPECT_EQ(g.LinesColorCadre(), clBlue);
  // The scrolling tests count on this default cell size of 50 by 10.
  EXPECT_EQ(g.ColWidth(), 50);
  EXPECT_EQ(g.RowHeight(), 10);
  EXPECT_EQ(g.VisibleCol(), 6);
  EXPECT_EQ(g.VisibleRow(), 6);
}

TEST(VclGrill, ADerivedGridPutsItsOwnScrollBoxInPlace) {
  struct GrilleSkinee : TCustomGrille {
    using TCustomGrille::TCustomGrille;
    TScrollBox* interieure = nullptr;
    // Returns the outer control that goes into the grid, here a panel, while BoiteDefilement gives
    // the box inside it that really scrolls.
    TWinControl* CreerBoiteDefilement() override {
      auto* panneau = new TPanel(this);
      interieure = new TScrollBox(this);
      interieure->SetParent(panneau);
      return panneau;
    }
    TWinControl* BoiteDefilement() override {
      // Called before the pointer is read, because interieure is null until CreerBoiteDefilement
      // has run.
      BoiteCreee();
      return interieure;
    }
  };
  TForm* f = NewForm<TForm>();
  auto* g = new GrilleSkinee(f);
  g->SetParent(f);
  // The box cannot be made in the base constructor: a virtual call there would not reach this
  // override, and the initialiser of interieure would reset the pointer afterwards.
  ASSERT_NE(g->interieure, nullptr);
  EXPECT_EQ(g->BoiteDefilement(), g->interieure);
  EXPECT_EQ(g->interieure->Parent()->Parent(), g->PanneauInterieur());
  // The base's initialisation reached the inner scroll box.
  EXPECT_EQ(g->interieure->BorderStyle, bsNone);
  f->Free();
}
