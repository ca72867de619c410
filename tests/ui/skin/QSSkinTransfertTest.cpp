/*
 * Checks the two-list transfer panel: elements move from an origin list to a destination list, one
 * by one, by selection or all at once. A transfer reads the selected rows, puts each element to
 * SurRequetePassage, reports the totals to SurRequeteTransfert and ends with a single change
 * notification. The tests select rows by code, run a command, then compare the element vectors and
 * the button states.
 */
#include "ui/skin/QSSkinTransfert.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/Forms.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSbsSkinCtrls.h"

namespace {

using V = std::vector<Cardinal>;

// Gives each test a fresh panel on a 400 by 300 form. The form owns the panel, so the raw pointer
// needs no delete, and changements counts the notifications since SetUp.
struct Transfert : ::testing::Test {
  TForm fiche;
  TQSSkinTransfert* t = nullptr;
  int changements = 0;
  void SetUp() override {
    fiche.SetBounds(0, 0, 400, 300);
    t = new TQSSkinTransfert(&fiche);
    t->SetParent(&fiche);
    t->OnListeChange = [this](TObject*) { ++changements; };
  }
  // Replaces the selection instead of adding to it. Rows are numbered from 1 because row 0 is the
  // fixed heading, and MettreAJour comes last so that the buttons read afterwards match the new
  // selection.
  void Selectionner(TQSSkinListe* l, std::initializer_list<Integer> lignes) {
    l->Liste()->ViderSelection();
    for (Integer r : lignes) l->Liste()->SelectionnerLigne(r);
    t->MettreAJour();
  }
};

}  // namespace

TEST_F(Transfert, FirstLayoutHalvesTheWidth) {
  EXPECT_EQ(t->PanelOrigine()->Width(), 127);
  EXPECT_EQ(t->FenetreOrigineWidth(), 127);
  EXPECT_EQ(t->BoutonAjouter()->Top(), 34);
  EXPECT_EQ(t->BoutonAucun()->Top(), 34 + 81);
}

TEST_F(Transfert, ARefusedElementStaysSelectedInTheOrigin) {
  // The second argument picks the list: false for the origin, true for the destination. Filling
  // the lists this way raises no change notification, as the count of 1 at the end of the test
  // shows.
  for (Cardinal e : {7u, 3u}) t->AjouterElement(e, false);
  t->SurRequetePassage = [](TObject*, Cardinal e) { return e != 7; };
  Integer demandes = 0, accordes = 0;
  t->SurRequeteTransfert = [&](TObject*, Integer d, Integer a) {
    demandes = d;
    accordes = a;
    return true;
  };
  Selectionner(t->ListeOrigine(), {1, 2});
  EXPECT_TRUE(t->BoutonAjouter()->Enabled());
  t->AjouterSelection();
  EXPECT_EQ(t->ElementsDestination(), V{3});
  EXPECT_EQ(t->ElementsOrigine(), V{7});
  // Two rows were requested and one granted, since 7 was refused; the handler is told both
  // figures.
  EXPECT_EQ(demandes, 2);
  EXPECT_EQ(accordes, 1);
  EXPECT_TRUE(t->ListeOrigine()->Liste()->LigneEstSelectionnee(1));
  // The element that arrived is selected in its new list, so it can be moved on or sent back at
  // once.
  EXPECT_TRUE(t->ListeDestination()->Liste()->LigneEstSelectionnee(1));
  EXPECT_EQ(t->ListeDestination()->Liste()->RowCount(), t->ListeDestination()->Liste()->FixedRows() + 1);
  EXPECT_EQ(changements, 1);
}

TEST_F(Transfert, OneByOneOrAtOnce) {
  for (Cardinal e : {9u, 5u, 1u}) t->AjouterElement(e, false);
  // The origin sorts its elements: 9, 5, 1 are shown as 1, 5, 9. Row 2 is therefore 5, row 1 is
  // then 1, and the row left is 9. The destination keeps the order of arrival instead.
  for (Integer rang : {2, 1, 1}) {  // 5, then 1, then 9
    Selectionner(t->ListeOrigine(), {rang});
    t->AjouterSelection();
  }
  EXPECT_EQ(t->ElementsDestination(), (V{5, 1, 9}));
  t->EnleverTout();
  EXPECT_EQ(t->ElementsOrigine(), (V{1, 5, 9}));
  Selectionner(t->ListeOrigine(), {1, 2, 3});
  t->AjouterSelection();
  EXPECT_EQ(t->ElementsDestination(), (V{1, 5, 9}));
}

TEST_F(Transfert, ArrowsAndTheRemovalSwitch) {
  for (Cardinal e : {4u, 6u, 8u}) t->AjouterElement(e, true);
  ASSERT_NE(t->BoutonHaut(), nullptr);
  Selectionner(t->ListeDestination(), {1, 2});
  // Moving up needs a single selected row, so two rows disable the arrow; row 1 alone disables it
  // as well, having nothing above it.
  EXPECT_FALSE(t->BoutonHaut()->Enabled());
  Selectionner(t->ListeDestination(), {1});
  EXPECT_FALSE(t->BoutonHaut()->Enabled());
  EXPECT_TRUE(t->BoutonBas()->Enabled());
  Cardinal inf = 0, sup = 0;
  t->OnClicDown = [&](TObject*, Cardinal a, Cardinal b) {
    inf = a;
    sup = b;
  };
  t->Descendre();
  EXPECT_EQ(t->ElementsDestination(), (V{6, 4, 8}));
  // The handler gets the pair as it stands after the move: 6, now above, then 4, the element that
  // went down. The selection follows 4 to row 2.
  EXPECT_EQ(inf, 6u);
  EXPECT_EQ(sup, 4u);
  EXPECT_TRUE(t->ListeDestination()->Liste()->LigneEstSelectionnee(2));
  t->SetBtnEnleverAutorise(false);
  EXPECT_FALSE(t->BoutonEnlever()->Enabled());
  EXPECT_FALSE(t->BoutonAucun()->Enabled());
  // A double click is another way to remove an element, so it has to obey the same switch as the
  // buttons.
  t->ListeDestination()->OnDblClick(t->ListeDestination());
  EXPECT_EQ(t->ElementsDestination(), (V{6, 4, 8}));
  t->SetPanelUpDownVisible(false);
  // With the arrows hidden the accessor gives null, so callers have to test it before using the
  // button.
  EXPECT_EQ(t->BoutonHaut(), nullptr);
}

TEST_F(Transfert, AllOnAnEmptyOriginDoesNothing) {
  t->AjouterTout();
  EXPECT_EQ(changements, 0);
  EXPECT_FALSE(t->BoutonTous()->Enabled());
}

TEST_F(Transfert, ListEventsArePassedOnWithThePanelAsSender) {
  TListCoord c{0, 1};
  // With no handler on the panel the list still gets an answer, false, so the relay can be called
  // at any time.
  EXPECT_FALSE(t->ListeOrigine()->SurAvancer(t->ListeOrigine(), c));
  TObject* emetteur = nullptr;
  // Set after the list's own handler is in place, and still found: the relay looks up the panel's
  // handler when it is called.
  t->SurAvancerOrigine = [&](TObject* s, TListCoord) {
    emetteur = s;
    return true;
  };
  EXPECT_TRUE(t->ListeOrigine()->SurAvancer(t->ListeOrigine(), c));
  EXPECT_EQ(emetteur, t);
  t->SurAccederInfoFantomeDestination = [](TObject*, Integer, Integer r) { return "ligne " + std::to_string(r); };
  EXPECT_EQ(t->ListeDestination()->SurAccederInfoFantome(t->ListeDestination(), 0, 2), "ligne 2");
}
