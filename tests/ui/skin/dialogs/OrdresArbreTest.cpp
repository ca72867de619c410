/*
 * Checks the order lists of keys and the tree that sorts sibling nodes by them. A
 * TOrdresNodeTreeControl holds one key per rank; the nodes of a TArbreOrdonne are added with a
 * pointer to such a list, and moving a node rewrites its key's rank there, which changes the order
 * in which Racines and LignesVisibles return the siblings. The tree also applies the checking
 * rules: radio groups, boxes of which one must stay checked, and branches greyed under an
 * unchecked parent. The lists are declared before the tree that points to them.
 */
#include "ui/skin/dialogs/OrdresArbre.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Textes(const std::vector<TQSSkinDataNoeud*>& v) {
  std::vector<std::string> r;
  for (auto* n : v) r.push_back(n->Texte);
  return r;
}

TOrdresNodeTreeControl Ordres(std::initializer_list<Integer> cles) {
  // The list is sized first, then filled rank by rank. Ranks left unset hold -1, as the empty list
  // further down shows.
  TOrdresNodeTreeControl o(Integer(cles.size()));
  Integer i = 0;
  for (Integer c : cles) o.SetOrdre(i++, c);
  return o;
}

}  // namespace

TEST(OrdresArbre, MoveAKeyBeforeOrAfterAnother) {
  struct Cas {
    Integer cle, cible;
    bool avant, resultat;
    std::vector<Integer> apres;
  } cas[] = {
      {30, 10, true, true, {30, 10, 20, 40}},
      {10, 40, false, true, {20, 30, 40, 10}},
      {10, 30, true, true, {20, 10, 30, 40}},
      {10, 20, true, false, {10, 20, 30, 40}},   // already there
      {20, 10, false, false, {10, 20, 30, 40}},  // already there
      {10, 10, true, false, {10, 20, 30, 40}},
      {99, 10, true, false, {10, 20, 30, 40}},
  };
  for (const auto& c : cas) {
    // Deplacer changes the list in place, so each case starts from a fresh one.
    auto o = Ordres({10, 20, 30, 40});
    // False means that nothing moved: the key already stands there, is its own target, or, like
    // 99, is not in the list.
    EXPECT_EQ(o.Deplacer(c.cle, c.cible, c.avant), c.resultat) << c.cle << " " << c.cible;
    EXPECT_EQ(o.Tableau(), c.apres);
  }
  TOrdresNodeTreeControl vide(3);
  EXPECT_EQ(vide.Tableau(), (std::vector<Integer>{-1, -1, -1}));
  // With several equal entries the first rank is returned. Three entries make ranks 0 to 2 valid,
  // so 3 is refused.
  EXPECT_EQ(vide.IndiceDe(-1), 0);
  EXPECT_FALSE(vide.IndiceValide(3));
}

TEST(OrdresArbre, SiblingsFollowTheirOrderList) {
  auto o = Ordres({3, 1, 2});
  TArbreOrdonne a;
  a.Ajouter(nullptr, 1, true, 1, &o, 1, "un", true);
  a.Ajouter(nullptr, 1, true, 2, &o, 2, "deux", true);
  a.Ajouter(nullptr, 1, true, 3, &o, 3, "trois", true);
  a.Ajouter(nullptr, 1, true, 7, nullptr, 4, "sans ordre", true);
  // Keys 3, 1, 2 have ranks 0, 1, 2, so "trois" comes first although it was added third. A node
  // without a list comes after the ranked ones.
  EXPECT_EQ(Textes(a.LignesVisibles()), (std::vector<std::string>{"trois", "un", "deux", "sans ordre"}));
  EXPECT_EQ(a.NoeudDeDonnee(2)->Texte, "deux");
  EXPECT_EQ(a.NoeudDeDonnee(9), nullptr);
}

TEST(OrdresArbre, RadioChildrenExcludeTheirSiblingsOnly) {
  TArbreOrdonne a;
  auto* p1 = a.Ajouter(nullptr, 1, true, 0, nullptr, 1, "p1", true);
  auto* p2 = a.Ajouter(nullptr, 1, true, 0, nullptr, 2, "p2", true);
  auto* r1 = a.Ajouter(p1, 2, true, 0, nullptr, 11, "r1", true);
  auto* r2 = a.Ajouter(p1, 2, true, 0, nullptr, 12, "r2", false);
  auto* r3 = a.Ajouter(p2, 2, true, 0, nullptr, 21, "r3", true);
  // r1 and r2 share the parent p1, so checking one unchecks the other; r3 hangs under p2 and is
  // left alone.
  EXPECT_TRUE(a.Basculer(r2));
  EXPECT_FALSE(r1->FCoche);
  EXPECT_TRUE(r2->FCoche);
  EXPECT_TRUE(r3->FCoche);
  a.Basculer(r2);  // a checked radio stays checked
  EXPECT_TRUE(r2->FCoche);
  EXPECT_EQ(r2->ImageEtat(), 1);
  EXPECT_EQ(r1->ImageEtat(), 0);
  EXPECT_STREQ(TQSSkinDataNoeud::NomImageEtat(r1->ImageEtat()), "BoutonRadioNonCocheActif");
}

TEST(OrdresArbre, AtLeastOneCheckedBox) {
  TArbreOrdonne a;
  auto* p = a.Ajouter(nullptr, 1, true, 0, nullptr, 1, "p", true);
  // The 0 passed for these three makes them boxes of which at least one must stay checked among
  // siblings, unlike the 1 of their parent.
  auto* c1 = a.Ajouter(p, 0, true, 0, nullptr, 2, "c1", false);
  auto* c2 = a.Ajouter(p, 0, true, 0, nullptr, 3, "c2", false);
  auto* c3 = a.Ajouter(p, 0, true, 0, nullptr, 4, "c3", true);
  a.Basculer(c3);  // the only checked one: the first other child takes over
  EXPECT_FALSE(c3->FCoche);
  EXPECT_TRUE(c1->FCoche);
  EXPECT_FALSE(c2->FCoche);
  a.Basculer(c2);
  // Checking c2 did not uncheck c1, as a radio would, so both are checked here and c1 can go
  // without a replacement.
  a.Basculer(c1);  // another one is checked: plain uncheck
  EXPECT_FALSE(c1->FCoche);
  EXPECT_TRUE(c2->FCoche);
  auto* seul = a.Ajouter(c2, 0, true, 0, nullptr, 5, "seul", true);
  a.Basculer(seul);  // no sibling: stays checked
  EXPECT_TRUE(seul->FCoche);
}

TEST(OrdresArbre, AnUncheckedParentGreysItsBranch) {
  TArbreOrdonne a;
  auto* p = a.Ajouter(nullptr, 1, true, 0, nullptr, 1, "p", true);
  auto* e = a.Ajouter(p, 1, true, 0, nullptr, 2, "e", true);
  auto* pe = a.Ajouter(e, 1, true, 0, nullptr, 3, "pe", false);
  // Unchecking p makes the whole branch inactive, grandchildren included, whatever their own
  // marks.
  a.Basculer(p);
  EXPECT_FALSE(e->FActif);
  EXPECT_FALSE(pe->FActif);
  EXPECT_TRUE(e->FCoche);  // marks kept
  EXPECT_EQ(e->ImageEtat(), 7);
  EXPECT_FALSE(a.Basculer(e));  // unusable: nothing
  EXPECT_TRUE(e->FCoche);
  a.Basculer(p);
  EXPECT_TRUE(e->FActif);
  // pe comes back too because its parent e kept its check mark while greyed.
  EXPECT_TRUE(pe->FActif);
  a.Cocher(e, false);
  EXPECT_FALSE(pe->FActif);
}

TEST(OrdresArbre, DropsOnDescendantsAncestorsOrOtherListsAreRefused) {
  auto o = Ordres({1, 2, 3});
  // The three -1 entries fill ranks 0 to 2, which gives key 4 rank 3, behind the keys of the first
  // list.
  auto autre = Ordres({-1, -1, -1, 4});  // ranks n4 last
  TArbreOrdonne a;
  auto* n1 = a.Ajouter(nullptr, 1, true, 1, &o, 1, "n1", true);
  auto* n2 = a.Ajouter(nullptr, 1, true, 2, &o, 2, "n2", true);
  auto* n3 = a.Ajouter(nullptr, 1, true, 3, &o, 3, "n3", true);
  auto* n4 = a.Ajouter(nullptr, 1, true, 4, &autre, 4, "n4", true);
  auto* enfant = a.Ajouter(n1, 1, true, 0, nullptr, 5, "enfant", true);
  auto* enfant3 = a.Ajouter(n3, 1, true, 0, nullptr, 6, "enfant3", true);
  EXPECT_EQ(a.CibleDepot(n1, enfant), nullptr);   // a descendant
  EXPECT_EQ(a.CibleDepot(enfant, n1), nullptr);   // an ancestor
  EXPECT_EQ(a.CibleDepot(n1, n4), nullptr);       // another order list
  EXPECT_EQ(a.CibleDepot(n1, n1), nullptr);
  // The pointer is over a child of n3, so the target becomes n3, the ancestor that is a sibling of
  // the dragged node and shares its order list.
  EXPECT_EQ(a.CibleDepot(n1, enfant3), n3);       // climbs to the sibling
  // The last argument false means after the target: keys 1, 2, 3 become 2, 3, 1.
  ASSERT_TRUE(a.Deposer(n1, n3, false));
  EXPECT_EQ(Textes(a.Racines()), (std::vector<std::string>{"n2", "n3", "n1", "n4"}));
  EXPECT_FALSE(a.Deposer(n1, n3, false));  // already there
  // The arrows.
  EXPECT_TRUE(a.PeutMonter(n1));
  EXPECT_TRUE(a.PeutDescendre(n1));
  EXPECT_FALSE(a.PeutMonter(n2));
  // Going up swaps n1 with n3, from 2, 3, 1 to 2, 1, 3; n2 going down then restores 1, 2, 3.
  EXPECT_TRUE(a.Monter(n1));
  EXPECT_EQ(Textes(a.Racines()), (std::vector<std::string>{"n2", "n1", "n3", "n4"}));
  EXPECT_TRUE(a.Descendre(n2));
  EXPECT_EQ(Textes(a.Racines()), (std::vector<std::string>{"n1", "n2", "n3", "n4"}));
  EXPECT_FALSE(a.PeutMonter(enfant));  // no key in an order list
}

TEST(OrdresArbre, PointerZones) {
  // At level 2 with 16 pixels a level, the image starts at 2 * 16 = 32 and is 12 wide, so 43 is
  // still on it and 44 is on the text.
  EXPECT_EQ(ZoneSousPointeur(2, 16, 20), TZoneNoeud::Indentation);
  EXPECT_EQ(ZoneSousPointeur(2, 16, 32), TZoneNoeud::Image);
  EXPECT_EQ(ZoneSousPointeur(2, 16, 43), TZoneNoeud::Image);
  EXPECT_EQ(ZoneSousPointeur(2, 16, 44), TZoneNoeud::Texte);
  EXPECT_EQ(ZoneSousPointeur(3, 0, 5), TZoneNoeud::Image);
}
