/*
 * Drives the model behind a two-list transfer panel: elements go from Origine to Destination and
 * back by selected positions. A transfer may be filtered element by element, then accepted or
 * refused as a whole, and the positions selected afterwards follow the elements. Button states are
 * read from the same sets and selections, so they change with the moves.
 */
#include "ui/skin/EnsemblesTransfert.h"

#include <gtest/gtest.h>

namespace {

using V = std::vector<Cardinal>;
using L = std::vector<Integer>;

// Fills the origin alone. Elements are sorted as they are added and a repeat is dropped: {9, 5, 1,
// 5} gives {1, 5, 9}.
TEnsemblesTransfert Panneau(V origine) {
  TEnsemblesTransfert t;
  for (Cardinal e : origine) t.AjouterElement(e, false);
  return t;
}

}  // namespace

TEST(EnsemblesTransfert, OriginStaysSortedDestinationKeepsArrivalOrder) {
  // 5, 1 and 9 one transfer at a time...
  auto t = Panneau({9, 5, 1, 5});
  EXPECT_EQ(t.Origine, (V{1, 5, 9}));
  for (Cardinal e : {5u, 1u, 9u}) {
    // Selections count from 1 and std::find gives an offset from 0, hence the + 1. The position is
    // looked up each time because the origin shrinks: 5 is at 2 in {1, 5, 9}, then 9 is at 1 once
    // alone.
    t.SelectionOrigine = {Integer(std::find(t.Origine.begin(), t.Origine.end(), e) - t.Origine.begin()) + 1};
    EXPECT_TRUE(t.AjouterSelection());
  }
  EXPECT_EQ(t.Destination, (V{5, 1, 9}));
  EXPECT_TRUE(t.Origine.empty());
  // ... or at once.
  auto u = Panneau({9, 5, 1});
  u.SelectionOrigine = {3, 2, 1};
  V passes;
  u.PassageVersDestination = [&](const V& e) { passes = e; };
  u.AjouterSelection();
  EXPECT_EQ(u.Destination, (V{1, 5, 9}));
  EXPECT_EQ(passes, (V{1, 5, 9}));
  EXPECT_EQ(u.SelectionDestination, (L{1, 2, 3}));
  // Back to the origin in ascending order.
  t.SelectionDestination = {1, 2, 3};
  t.EnleverSelection();
  EXPECT_EQ(t.Origine, (V{1, 5, 9}));
  EXPECT_EQ(t.SelectionOrigine, (L{1, 2, 3}));
}

TEST(EnsemblesTransfert, ARefusedElementStaysSelected) {
  auto t = Panneau({3, 7});
  t.RequetePassage = [](Cardinal e) { return e != 7; };
  Integer demandes = 0, accordes = 0;
  t.RequeteTransfert = [&](Integer d, Integer a) {
    demandes = d;
    accordes = a;
    return true;
  };
  t.SelectionOrigine = {1, 2};
  t.AjouterSelection();
  EXPECT_EQ(demandes, 2);
  EXPECT_EQ(accordes, 1);
  EXPECT_EQ(t.Destination, (V{3}));
  EXPECT_EQ(t.SelectionDestination, (L{1}));
  EXPECT_EQ(t.Origine, (V{7}));
  // 7 was at position 2 and is now at 1; the selection follows it.
  EXPECT_EQ(t.SelectionOrigine, (L{1}));
  EXPECT_FALSE(t.EtatBoutons().Ajouter);  // 7 may not move
  EXPECT_FALSE(t.EtatBoutons().Tous);
  // A refused transfer leaves both sets.
  auto u = Panneau({3, 7});
  u.RequeteTransfert = [](Integer, Integer) { return false; };
  u.SelectionOrigine = {1};
  u.AjouterSelection();
  EXPECT_EQ(u.Origine, (V{3, 7}));
  EXPECT_TRUE(u.Destination.empty());
}

TEST(EnsemblesTransfert, RemovalSwitchAndEmptyOrigin) {
  auto t = Panneau({});
  bool appel = false;
  // The assignment notes the call and also returns true, so the transfer is accepted.
  t.RequeteTransfert = [&](Integer, Integer) { return appel = true; };
  EXPECT_FALSE(t.AjouterTout());  // nothing at all on an empty origin
  EXPECT_FALSE(appel);
  t.AjouterElement(4, true);
  t.AjouterElement(2, true);
  t.BtnEnleverAutorise = false;
  t.SelectionDestination = {1};
  auto b = t.EtatBoutons();
  EXPECT_FALSE(b.Enlever);
  EXPECT_FALSE(b.Aucun);
  // With the switch off this stops before RequeteTransfert is asked.
  t.EnleverSelection();
  EXPECT_EQ(t.Destination, (V{4, 2}));
  EXPECT_FALSE(appel);
  // "None" does not look at the switch (its button is disabled by it).
  EXPECT_TRUE(t.EnleverTout());
  EXPECT_EQ(t.Origine, (V{2, 4}));
}

TEST(EnsemblesTransfert, AllKeepsTheDestinationSelection) {
  auto t = Panneau({1, 2});
  t.AjouterElement(8, true);
  t.SelectionDestination = {1};
  t.AjouterTout();
  EXPECT_EQ(t.Destination, (V{8, 1, 2}));
  // The arrivals join the selection: 8 keeps position 1, then 1 and 2 come in at 2 and 3.
  EXPECT_EQ(t.SelectionDestination, (L{1, 2, 3}));
}

TEST(EnsemblesTransfert, Arrows) {
  TEnsemblesTransfert t;
  for (Cardinal e : {5u, 6u, 7u}) t.AjouterElement(e, true);
  struct Cas {
    L selection;
    bool haut, bas;
  } cas[] = {{{1}, false, true}, {{3}, true, false}, {{2}, true, true}, {{1, 2}, false, false}, {{}, false, false}};
  // An arrow needs exactly one selected element that is not already at that end.
  for (const auto& c : cas) {
    t.SelectionDestination = c.selection;
    auto b = t.EtatBoutons();
    EXPECT_EQ(b.Haut, c.haut);
    EXPECT_EQ(b.Bas, c.bas);
  }
  t.SelectionDestination = {2};
  EXPECT_FALSE(t.EtatBoutons([] { return false; }).Haut);
  Cardinal inf = 0, sup = 0;
  t.ClicUp = [&](Cardinal a, Cardinal b) {
    inf = a;
    sup = b;
  };
  EXPECT_TRUE(t.Monter());
  EXPECT_EQ(t.Destination, (V{6, 5, 7}));
  EXPECT_EQ(t.SelectionDestination, (L{1}));
  // ClicUp gets the element that rose, then the one it passed.
  EXPECT_EQ(inf, 6u);
  EXPECT_EQ(sup, 5u);
  EXPECT_FALSE(t.Monter());
  EXPECT_TRUE(t.Descendre());
  EXPECT_EQ(t.Destination, (V{5, 6, 7}));
}

TEST(EnsemblesTransfert, Layout) {
  EXPECT_EQ(DispositionTransfert::LargeurOrigineInitiale(314), 127);
  EXPECT_EQ(DispositionTransfert::HautBouton(174, 0), 34);
  // Buttons are 27 apart: 34 + 3 x 27 = 115.
  EXPECT_EQ(DispositionTransfert::HautBouton(174, 3), 115);
  EXPECT_EQ(DispositionTransfert::HautBouton(100, 1), 27);
  EXPECT_EQ(DispositionTransfert::LargeurColonne(127, 2, false), 62);
}
