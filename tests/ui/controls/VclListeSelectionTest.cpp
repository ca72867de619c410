#include <gtest/gtest.h>

#include "VclListeGestesSupport.h"

using gestes::Banc;

TEST(VclListeSelection, SelectingKeys) {
  Banc b;
  b.Liste->DeplacerCellule(1, 4, true);
  // With nothing selected, Down selects the current row.
  b.Touche(VK_DOWN);
  EXPECT_EQ(b.Selection(), std::vector<Integer>{4});
  EXPECT_EQ(b.Lire(), std::vector<std::string>{"selection"});
  b.Touche(VK_DOWN);
  EXPECT_EQ(b.Selection(), std::vector<Integer>{5});
  EXPECT_EQ(b.Liste->Row(), 5);
  b.Touche(VK_HOME);
  EXPECT_EQ(b.Selection(), std::vector<Integer>{1});
  b.Touche(VK_UP);  // on the first data row: stays
  EXPECT_EQ(b.Selection(), std::vector<Integer>{1});
  b.Touche(VK_END);
  EXPECT_EQ(b.Selection(), std::vector<Integer>{20});
  EXPECT_LE(b.Liste->TopRow(), 20);
  EXPECT_GT(b.Liste->TopRow(), 1);  // scrolled to show it
  b.Lire();
  // With Ctrl the keys scroll and the selection stays.
  b.Touche(VK_HOME, {ssCtrl});
  EXPECT_EQ(b.Selection(), std::vector<Integer>{20});
  EXPECT_TRUE(b.Lire().empty());
  // Delete asks, then notifies.
  int demandes = 0;
  b.Liste->SetOWKOptions({AvecMultiSelec, AvecSuppression});
  b.Liste->SurRequeteSuppression = [&](TObject*, TListCoord c) {
    ++demandes;
    EXPECT_EQ(c, TListCoord(b.Liste->FixedCols(), 20));
    EXPECT_TRUE(b.Liste->SuppressionAuClavier);
    return true;
  };
  b.Touche(VK_DELETE);
  EXPECT_EQ(demandes, 1);
  EXPECT_EQ(b.Lire(), std::vector<std::string>{"suppression"});
  EXPECT_FALSE(b.Liste->SuppressionAuClavier);
  b.Liste->ViderSelection();
  b.Touche(VK_DELETE);  // nothing selected: nothing asked
  EXPECT_EQ(demandes, 1);
}

TEST(VclListeSelection, TypeAheadSearchesLettersTypedWithinASecond) {
  Banc b;
  std::vector<std::string> cherches;
  b.Liste->SurParseur = [&](TObject*, const std::string& t) {
    cherches.push_back(t);
    return t == "ma" ? 7 : t == "x" ? -1 : 12;
  };
  b.Caractere('m');
  b.Horloge += 400;
  b.Caractere('a');  // within a second: both letters together
  EXPECT_EQ(cherches, (std::vector<std::string>{"m", "ma"}));
  EXPECT_EQ(b.Selection(), std::vector<Integer>{7});
  b.Horloge += 2000;
  b.Caractere('d');  // after two seconds: alone
  EXPECT_EQ(cherches.back(), "d");
  EXPECT_EQ(b.Selection(), std::vector<Integer>{12});
  b.Horloge += 100;
  b.Caractere('x');  // no match: the selection stays
  EXPECT_EQ(cherches.back(), "dx");
  EXPECT_EQ(b.Selection(), std::vector<Integer>{12});
  b.Caractere('-');  // not a letter: not searched
  EXPECT_EQ(cherches.back(), "dx");
  // A click empties the buffer.
  b.Cliquer(b.Centre(1, 2));
  b.Horloge += 10;
  b.Caractere('q');
  EXPECT_EQ(cherches.back(), "q");
}

TEST(VclListeSelection, SelectionOperations) {
  Banc b;
  EXPECT_TRUE(b.Liste->SelectionnerLigne(5));
  EXPECT_FALSE(b.Liste->SelectionnerLigne(5));
  EXPECT_TRUE(b.Liste->SelectionnerLigne(2));
  EXPECT_TRUE(b.Liste->LigneEstSelectionnee(5));
  EXPECT_FALSE(b.Liste->LigneEstSelectionnee(3));
  EXPECT_EQ(b.Liste->LigneSelectionnee(1), 2);
  EXPECT_EQ(b.Liste->LigneSelectionnee(3), 0);
  EXPECT_TRUE(b.Lire().empty());  // these four neither repaint nor notify
  EXPECT_TRUE(b.Liste->DeselectionnerLigne(2));
  EXPECT_FALSE(b.Liste->DeselectionnerLigne(2));
  b.Liste->SelectionnerLigneUnique({1, 0});  // a fixed row: nothing
  EXPECT_EQ(b.Selection(), std::vector<Integer>{5});
  b.Liste->SelectionnerLigneUnique({1, 9});
  EXPECT_EQ(b.Selection(), std::vector<Integer>{9});
  b.Liste->ViderSelectionEtNotifier();
  EXPECT_TRUE(b.Selection().empty());
  EXPECT_EQ(b.Lire(), (std::vector<std::string>{"selection", "selection"}));
  // The rows follow the count; mode 2 shows the selection.
  b.Liste->SelectionnerLigne(30);
  b.Liste->ActualiserNombreLignes(40, ModeListeCreation, 0);
  EXPECT_EQ(b.Liste->RowCount(), 41);
  EXPECT_GT(b.Liste->TopRow(), 1);
  EXPECT_LE(b.Liste->TopRow(), 30);
  EXPECT_GE(b.Liste->CalculerDimensions().Vert.DerniereComplete, 30);
}
