/*
 * Sends mouse and wheel messages to a tree control on a form and checks what they leave in its
 * ticks, row order, scroll bars and folded branches. The fixture rebuilds the same four nodes and
 * order table for each of its tests, so a test may reorder or empty them freely. Clicks find a row
 * by its node, while ticks are read and set by the data value given when the node was added.
 */
#include "ui/skin/dialogs/QSSkinTreeControl.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace {

struct Arbre : ::testing::Test {
  TForm fiche;
  TQSSkinTreeControl* a = nullptr;
  // Slots 0 and 1 receive the order numbers of the two root nodes, 1 for "Titre" and 2 for "Pied".
  // Slot 2 is never filled and reads -1 in the expected tables.
  TOrdresNodeTreeControl ordres{3};
  TQSSkinDataNoeud *titre = nullptr, *pied = nullptr, *haut = nullptr, *bas = nullptr;
  void SetUp() override {
    fiche.SetBounds(0, 0, 300, 300);
    a = new TQSSkinTreeControl(&fiche);
    a->SetParent(&fiche);
    a->SetBounds(0, 0, 200, 200);
    ordres.SetOrdre(0, 1);
    ordres.SetOrdre(1, 2);
    titre = a->AjouterNoeud(nullptr, kGenreCaseLibre, true, 1, &ordres, 10, "Titre", true);
    pied = a->AjouterNoeud(nullptr, kGenreCaseLibre, true, 2, &ordres, 20, "Pied", true);
    // Radio nodes under one parent exclude each other. Only "En haut" starts ticked, so a click on
    // "En bas" must change both.
    haut = a->AjouterNoeud(titre, kGenreRadio, true, 0, nullptr, 11, "En haut", true);
    bas = a->AjouterNoeud(titre, kGenreRadio, true, 0, nullptr, 12, "En bas", false);
  }
  // A click at x on the row of a node.
  void Cliquer(TQSSkinDataNoeud* n, Integer x) {
    // Read at the moment of the click, since reordering or scrolling moves the rows.
    TRect r = a->Arbre()->RectNoeud(n);
    a->Arbre()->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(x, r.Top + 5));
    a->Arbre()->Perform(WM_LBUTTONUP, 0, MakeLParam(x, r.Top + 5));
  }
  Integer XImage(TQSSkinDataNoeud* n) { return a->Arbre()->XImage(n) + 3; }
};

}  // namespace

TEST_F(Arbre, ClicksToggleByKind) {
  Cliquer(bas, 60);  // reordering off: a click on the text toggles too
  EXPECT_TRUE(a->NoeudCoche(12));
  EXPECT_FALSE(a->NoeudCoche(11));
  Cliquer(titre, XImage(titre));
  EXPECT_FALSE(a->NoeudCoche(10));
  EXPECT_FALSE(a->NoeudActif(12));  // the branch greys
  // Greying leaves the tick alone, so the choice is still there when the branch is usable again.
  EXPECT_TRUE(a->NoeudCoche(12));
  Cliquer(bas, XImage(bas));        // unusable: nothing
  EXPECT_TRUE(a->NoeudCoche(12));
  a->CocherDonnee(10, true);
  EXPECT_TRUE(a->NoeudActif(11));
  a->CocherDonnee(11, true);
  EXPECT_TRUE(a->NoeudCoche(11));
  EXPECT_FALSE(a->NoeudCoche(12));
}

TEST_F(Arbre, ReorderingByDragAndArrows) {
  a->SetAvecGlisserDeplacer(true);
  // Reordering shows the arrow buttons and keeps the bar in view, merely disabled; without it the
  // bar is hidden while the rows fit.
  EXPECT_TRUE(a->BoutonHaut()->Visible());
  EXPECT_TRUE(a->BarreVerticale()->Visible());
  EXPECT_FALSE(a->BarreVerticale()->Enabled());  // everything fits
  // A drop on one's own child is refused: no target, no line.
  TRect r = a->Arbre()->RectNoeud(titre);
  TRect rh = a->Arbre()->RectNoeud(haut);
  a->Arbre()->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(60, r.Top + 5));
  a->Arbre()->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(60, rh.Top + 5));
  EXPECT_EQ(a->Arbre()->Cible(), nullptr);
  // Below "Pied": "Titre" moves after it.
  TRect rp = a->Arbre()->RectNoeud(pied);
  // The button is still down, so the refused target did not end the drag. 12 pixels into the row
  // counts as its lower part, hence CibleAvant() is false and the drop goes after "Pied".
  a->Arbre()->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(60, rp.Top + 12));
  EXPECT_EQ(a->Arbre()->Cible(), pied);
  EXPECT_FALSE(a->Arbre()->CibleAvant());
  a->Arbre()->Perform(WM_LBUTTONUP, 0, MakeLParam(60, rp.Top + 12));
  EXPECT_EQ(ordres.Tableau(), (std::vector<Integer>{2, 1, -1}));
  EXPECT_EQ(a->Modele().Racines().front(), pied);
  // The moved node stays selected and is now the last root, so it can go up but not down.
  EXPECT_EQ(a->Arbre()->Selection(), titre);
  EXPECT_TRUE(a->BoutonHaut()->Enabled());
  EXPECT_FALSE(a->BoutonBas()->Enabled());
  a->Monter();
  EXPECT_EQ(ordres.Tableau(), (std::vector<Integer>{1, 2, -1}));
}

TEST_F(Arbre, ScrollBarOnlyWhenRowsOverflow) {
  EXPECT_FALSE(a->BarreVerticale()->Visible());
  for (Integer i = 0; i < 20; ++i) a->AjouterNoeud(nullptr, kGenreCaseLibre, true, 0, nullptr, 100 + i, "n", false);
  EXPECT_TRUE(a->BarreVerticale()->Visible());
  a->BarreVerticale()->SetPosition(5);
  EXPECT_EQ(a->Arbre()->PremiereLigne(), 5);
  a->Vider();
  EXPECT_FALSE(a->BarreVerticale()->Visible());
  fiche.Show();
  auto b = qttest::WhiteBitmap(a->Width(), a->Height());
  // No node is left, so painting must cope with zero rows.
  EXPECT_TRUE(a->WSHandle()->PaintTo(*b));
}

// The wheel over the rows scrolls them by its bar, three rows a notch, up
// to the last row; over a tree whose rows all show, it goes on to the form.
TEST_F(Arbre, TheWheelScrollsTheRows) {
  auto roue = [&](Integer delta) {
    // The wheel distance is a signed 16-bit number in the high word of wParam, 120 a notch and
    // negative when scrolling down.
    return a->Arbre()->Perform(WM_MOUSEWHEEL, MakeLong(0, Word(SmallInt(delta))), 0);
  };
  EXPECT_EQ(roue(-120), 0);  // nothing to scroll
  for (Integer i = 0; i < 20; ++i) a->AjouterNoeud(nullptr, kGenreCaseLibre, true, 0, nullptr, 100 + i, "n", false);
  ASSERT_TRUE(a->BarreVerticale()->Visible());
  EXPECT_NE(roue(-120), 0);
  EXPECT_EQ(a->Arbre()->PremiereLigne(), 3);
  EXPECT_EQ(a->BarreVerticale()->Position(), 3);
  // Ten notches ask for 30 rows, more than the 24 nodes there are, so the first row stops where
  // the last one is still at the bottom.
  roue(-1200);
  const Integer lignes = Integer(a->Modele().LignesVisibles().size());
  EXPECT_EQ(a->Arbre()->PremiereLigne(), lignes - a->Arbre()->LignesVisibles());
  roue(2400);
  EXPECT_EQ(a->Arbre()->PremiereLigne(), 0);
}

TEST(ArbreRepliable, TheExpandButtonCollapsesABranch) {
  TForm fiche;
  auto* a = new TQSSkinTreeControl(&fiche);
  a->SetParent(&fiche);
  a->SetBounds(0, 0, 200, 200);
  a->SetAvecChoixReduction(true);
  auto* p = a->AjouterNoeud(nullptr, kGenreCaseLibre, true, 0, nullptr, 1, "Parent", true);
  a->AjouterNoeud(p, kGenreCaseLibre, true, 0, nullptr, 2, "Enfant", true);
  ASSERT_EQ(a->Modele().LignesVisibles().size(), 2u);
  // With the expand buttons on, a root's tick image starts at 16, which leaves x = 5 to the
  // button.
  EXPECT_EQ(a->Arbre()->XImage(p), 16);
  a->Arbre()->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
  a->Arbre()->Perform(WM_LBUTTONUP, 0, MakeLParam(5, 5));
  EXPECT_EQ(a->Modele().LignesVisibles().size(), 1u);
  EXPECT_TRUE(a->NoeudCoche(1));  // the click in the indentation does not toggle
  a->ToutDeployer();
  EXPECT_EQ(a->Modele().LignesVisibles().size(), 2u);
}

TEST(ArbreLarge, HorizontalBarWhenATextIsWiderThanTheTree) {
  TForm fiche;
  auto* a = new TQSSkinTreeControl(&fiche);
  a->SetParent(&fiche);
  a->SetBounds(0, 0, 120, 100);
  a->AjouterNoeud(nullptr, kGenreCaseLibre, true, 0, nullptr, 1, "Un texte bien plus large que l'arbre", true);
  EXPECT_FALSE(a->BarreHorizontale()->Visible());  // not wanted
  a->SetAvecScrollBarHorizontal(true);
  ASSERT_TRUE(a->BarreHorizontale()->Visible());
  EXPECT_EQ(a->BarreHorizontale()->Top(), a->Arbre()->Parent()->Top() + a->Arbre()->Parent()->Height());
  a->BarreHorizontale()->SetPosition(30);
  EXPECT_EQ(a->Arbre()->Decalage(), 30);
  // Once the text fits, the offset must return to 0 with the bar; a leftover 30 would hide the
  // start of the text with no bar to bring it back.
  a->SetBounds(0, 0, 400, 100);
  EXPECT_FALSE(a->BarreHorizontale()->Visible());
  EXPECT_EQ(a->Arbre()->Decalage(), 0);
}
