/*
 * Checks a doubly linked list handled through free functions on bare nodes. Nodes are created
 * apart from any list, then linked and unlinked by position counted from 1; a list frees the nodes
 * still linked to it but not the data they point to. The fixture gives each test an empty list and
 * four loose nodes, and frees at the end whatever the test left, linked or not. A helper reads the
 * links in both directions to catch a chain that is broken one way.
 */
#include "containers/ListeCha.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The list read forwards and checked backwards: the links must agree.
std::vector<TListeChaElement*> Noeuds(PListeCha liste) {
  std::vector<TListeChaElement*> avant;
  for (TListeChaElement* e = liste->Premier; e; e = e->Suivant) avant.push_back(e);
  std::vector<TListeChaElement*> arriere;
  // Inserting at the front turns the backward reading round, so the two vectors match only if each
  // Suivant link has its Precedent counterpart.
  for (TListeChaElement* e = liste->Dernier; e; e = e->Precedent) arriere.insert(arriere.begin(), e);
  EXPECT_EQ(avant, arriere);
  return avant;
}

class ListeCha : public ::testing::Test {
 protected:
  void SetUp() override {
    liste = ListeChaCreer();
    // Bound by reference, so the new node lands in the array itself.
    for (auto*& n : n_) n = ListeChaCreerElement();
  }
  // A node found outside liste is freed with autre as its list, which lets it be unlinked there
  // first. This must come before the lists are freed, since freeing liste destroys its nodes.
  void TearDown() override {
    // Nodes still linked go with the list; the others are freed here.
    for (auto* n : n_)
      if (!ListeChaContient(n, liste)) ListeChaLibererElement(n, autre);
    ListeChaLiberer(liste);
    ListeChaLiberer(autre);
  }
  PListeCha liste = nullptr;
  // Stays null except in tests that need a second list.
  PListeCha autre = nullptr;
  TListeChaElement* n_[4];
  // The names are references to the array's slots, so a and n_[0] are the same pointer.
  TListeChaElement*& a = n_[0];
  TListeChaElement*& b = n_[1];
  TListeChaElement*& c = n_[2];
  TListeChaElement*& n = n_[3];
};

TEST_F(ListeCha, NewListAndNode) {
  EXPECT_EQ(liste->Premier, nullptr);
  EXPECT_EQ(liste->Dernier, nullptr);
  EXPECT_EQ(ListeChaNombre(liste), 0);
  EXPECT_EQ(ListeChaNombre(nullptr), 0);
  EXPECT_EQ(a->Donnee, nullptr);
  EXPECT_EQ(a->Suivant, nullptr);
  EXPECT_EQ(a->Precedent, nullptr);
}

TEST_F(ListeCha, InsertIntoEmptyMakesFirstAndLast) {
  ListeChaInserer(n, 1, liste);
  EXPECT_EQ(liste->Premier, n);
  EXPECT_EQ(liste->Dernier, n);
  EXPECT_EQ(ListeChaNombre(liste), 1);
}

TEST_F(ListeCha, InsertPositions) {
  struct Cas { Integer position; std::vector<int> attendu; };  // 0 = A, 1 = B, 3 = N
  // Position 1 puts the node ahead of A, 2 between A and B, 3 at the end; 5 is past the end and
  // also appends.
  const Cas cas[] = {{1, {3, 0, 1}}, {2, {0, 3, 1}}, {3, {0, 1, 3}}, {5, {0, 1, 3}}};
  for (const Cas& k : cas) {
    ListeChaInserer(a, 1, liste);
    ListeChaInserer(b, 2, liste);
    ListeChaInserer(n, k.position, liste);
    std::vector<TListeChaElement*> attendu;
    for (int i : k.attendu) attendu.push_back(n_[i]);
    EXPECT_EQ(Noeuds(liste), attendu) << k.position;
    // The index found in the expected order is turned into a position from 1: in {0, 3, 1} node 3
    // has index 1, so position 2.
    EXPECT_EQ(ListeChaPosition(n, liste), std::find(k.attendu.begin(), k.attendu.end(), 3) - k.attendu.begin() + 1);
    // Unlinks the same three nodes so that the next case starts from an empty list.
    for (auto* e : {a, b, n}) ListeChaRetirer(e, liste);
    EXPECT_EQ(ListeChaNombre(liste), 0);
  }
}

TEST_F(ListeCha, ExtractAndElement) {
  ListeChaInserer(a, 1, liste);
  ListeChaInserer(b, 2, liste);
  // Position 0 is taken as the first node, both here and in ListeChaExtraire; a position past the
  // end gives null.
  EXPECT_EQ(ListeChaElement(0, liste), a);
  EXPECT_EQ(ListeChaElement(2, liste), b);
  EXPECT_EQ(ListeChaElement(3, liste), nullptr);
  EXPECT_EQ(ListeChaExtraire(3, liste), nullptr);
  EXPECT_EQ(Noeuds(liste), (std::vector<TListeChaElement*>{a, b}));
  EXPECT_EQ(ListeChaExtraire(0, liste), a);
  EXPECT_EQ(a->Suivant, nullptr);
  EXPECT_EQ(Noeuds(liste), (std::vector<TListeChaElement*>{b}));
  EXPECT_EQ(ListeChaExtraire(1, liste), b);
  EXPECT_EQ(ListeChaExtraire(1, liste), nullptr);
  EXPECT_EQ(liste->Premier, nullptr);
  EXPECT_EQ(liste->Dernier, nullptr);
}

TEST_F(ListeCha, RemoveMiddleFirstLast) {
  for (int k = 0; k < 3; ++k) {
    ListeChaInserer(a, 1, liste);
    ListeChaInserer(b, 2, liste);
    ListeChaInserer(c, 3, liste);
    // One round each for the middle, the first and the last node.
    TListeChaElement* otes[] = {b, a, c};
    ListeChaRetirer(otes[k], liste);
    EXPECT_EQ(otes[k]->Suivant, nullptr);
    EXPECT_EQ(otes[k]->Precedent, nullptr);
    EXPECT_EQ(ListeChaNombre(liste), 2);
    // Position 0 means that the node is not in the list.
    EXPECT_EQ(ListeChaPosition(otes[k], liste), 0);
    // Called for its check of the links; the result is not needed.
    Noeuds(liste);
    // This includes the node already taken out, whose second removal must change nothing.
    for (auto* e : {a, b, c}) ListeChaRetirer(e, liste);
  }
}

TEST_F(ListeCha, NodeOfAnotherListIsLeftAlone) {
  autre = ListeChaCreer();
  ListeChaInserer(a, 1, autre);
  ListeChaInserer(b, 2, autre);
  ListeChaInserer(c, 1, liste);
  ListeChaRetirer(a, liste);
  EXPECT_EQ(ListeChaPosition(a, liste), 0);
  EXPECT_FALSE(ListeChaContient(a, liste));
  // Still linked to b: a removal asked of the wrong list must not touch the node's links.
  EXPECT_EQ(a->Suivant, b);
  EXPECT_EQ(Noeuds(autre), (std::vector<TListeChaElement*>{a, b}));
  EXPECT_EQ(Noeuds(liste), (std::vector<TListeChaElement*>{c}));
  ListeChaRetirer(a, autre);
  ListeChaRetirer(b, autre);
}

TEST_F(ListeCha, FreeNilListDoesNothingAndFreeingSetsNil) {
  PListeCha rien = nullptr;
  ListeChaLiberer(rien);
  EXPECT_EQ(rien, nullptr);
  PListeCha l = ListeChaCreer();
  TListeChaElement* e = ListeChaCreerElement();
  // A local variable, which the list must not try to free.
  int donnee = 7;
  e->Donnee = &donnee;
  ListeChaInserer(e, 1, l);
  ListeChaLiberer(l);  // frees the node, not the data
  EXPECT_EQ(l, nullptr);
  EXPECT_EQ(donnee, 7);
}

TEST_F(ListeCha, FreeingALinkedNodeUnlinksIt) {
  ListeChaInserer(a, 1, liste);
  ListeChaInserer(b, 2, liste);
  // Not one of the fixture's nodes, because TearDown would go on to use a node already freed.
  TListeChaElement* x = ListeChaCreerElement();
  ListeChaInserer(x, 2, liste);
  ListeChaLibererElement(x, liste);
  EXPECT_EQ(Noeuds(liste), (std::vector<TListeChaElement*>{a, b}));
  ListeChaLibererElement(nullptr, liste);
}

}  // namespace
