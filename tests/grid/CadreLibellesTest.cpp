/*
 * Checks the strip of column titles above a grid: which titles are recorded, where they lie, and
 * what mouse messages on the strip do. Tests that look up a title paint the form first and then
 * ask for its rectangle or the title under a point. Mouse messages are sent straight to the strip,
 * in its own coordinates, and the result is read from the grid's event or its selected column.
 */
#include "grid/CadreLibelles.h"

#include <gtest/gtest.h>

#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"

namespace {

// A grid of 6 columns of 50 pixels with 3 column titles, the second empty.
struct CadreLibellesTest : ::testing::Test {
  TForm* fiche = nullptr;
  TGrilleControle* g = nullptr;

  void SetUp() override {
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 420, 200);
    g = new TGrilleControle(fiche);
    g->SetBevelOuter(bvNone);
    g->SetParent(fiche);
    g->SetEpaisseurTitreColonnes(30);
    g->SetBounds(0, 0, 34 + 300 + g->LargeurAscenseur(false), 94);
    TStringList titres;
    for (const char* t : {"Lundi", "", "Mercredi"}) titres.Add(t);
    g->SetTitreColonnes(titres);
    g->SetHorzCadreAdjust(caCenter);
    fiche->Show();
  }
  void TearDown() override { fiche->Free(); }

  // Paints the whole form into a bitmap at once, so the tests need not wait for the system to ask
  // for a repaint.
  void Peindre() {
    TBitmap image;
    ASSERT_TRUE(HandleFromWnd(fiche->Handle())->PaintTo(image));
  }
  TShapeLibelles* Bande() { return g->CadreColonnes()->Bande(); }
};

TEST_F(CadreLibellesTest, OnlyTitlesWithATextAreRecorded) {
  Integer doubleClics = 0;
  g->SurTitreColonneDblClickOnLibelle = [&](TObject*, const TRect&, TInfosLibelle*, bool&) { ++doubleClics; };
  Peindre();
  TCadreLibelles* cadre = g->CadreColonnes();
  ASSERT_NE(cadre->InfosLibelle(0), nullptr);
  EXPECT_EQ(cadre->InfosLibelle(1), nullptr);  // an empty title records nothing
  ASSERT_NE(cadre->InfosLibelle(2), nullptr);
  EXPECT_EQ(cadre->InfosLibelle(3), nullptr);  // three titles on six columns
  EXPECT_EQ(cadre->InfosLibelle(2)->Indice, 2);
  const TRect r = cadre->RectangleLibelle(0);
  EXPECT_LT(r.Left, 50);
  EXPECT_EQ(cadre->LibelleEnPoint(r.Left + 1, r.Top + 1), 0);
  // x = 75 is the middle of the second column, whose title is empty, so no title is found there.
  // Its rectangle is likewise an empty one.
  EXPECT_EQ(cadre->LibelleEnPoint(75, r.Top + 1), -1);
  EXPECT_EQ(cadre->RectangleLibelle(1), TRect());
}

TEST_F(CadreLibellesTest, DoubleClicksOnRecordedTitlesOnly) {
  std::vector<Integer> vus;
  bool invalider = false;
  // Receives the grid as sender and notes the title's index. The answer in `inv` follows
  // `invalider`, captured by reference so that the test can change it between two double clicks.
  g->SurTitreColonneDblClickOnLibelle = [&](TObject* s, const TRect&, TInfosLibelle* infos, bool& inv) {
    EXPECT_EQ(s, g);
    vus.push_back(infos->Indice);
    inv = invalider;
  };
  Peindre();
  const TRect r = g->CadreColonnes()->RectangleLibelle(2);
  // Sends the messages in the order Windows does for a double click: the second press arrives as
  // WM_LBUTTONDBLCLK, between two releases.
  auto doubleClic = [&](Integer x, Integer y) {
    Bande()->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(x, y));
    Bande()->Perform(WM_LBUTTONUP, 0, MakeLParam(x, y));
    Bande()->Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(x, y));
    Bande()->Perform(WM_LBUTTONUP, 0, MakeLParam(x, y));
  };
  doubleClic(75, r.Top + 1);  // beside every title
  EXPECT_TRUE(vus.empty());
  invalider = true;
  doubleClic(r.Left + 2, r.Top + 1);
  EXPECT_EQ(vus, (std::vector<Integer>{2}));
}

TEST_F(CadreLibellesTest, ALeftPressOnAStripSelectsItsColumn) {
  // Turns on column selection, which the presses below rely on.
  g->SetGrilleOption(go_ColSelection);
  // x = 120 lies in the column from 100 to 149, the third one, and the selection counts from 1.
  Bande()->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(120, 10));
  Bande()->Perform(WM_LBUTTONUP, 0, MakeLParam(120, 10));
  EXPECT_EQ(g->ColonneSelectionnee(), 3);
  // Not with a key held.
  Bande()->Perform(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MakeLParam(20, 10));
  Bande()->Perform(WM_LBUTTONUP, 0, MakeLParam(20, 10));
  // The press at x = 20 would have chosen column 1, but with Shift held the earlier choice stays.
  EXPECT_EQ(g->ColonneSelectionnee(), 3);
}

}  // namespace
