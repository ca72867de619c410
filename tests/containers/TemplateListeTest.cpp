/*
 * Checks growable lists of Cardinal and string values: indexing from both ends, searching,
 * removal, growth and the sharing of the internal array. Valeurs hands out that array itself when
 * it is exactly full and marks the list as shared; the next addition or removal then works on a
 * copy, so the holder keeps its values. With spare entries it hands out a trimmed copy instead. De
 * and Contenu build a list and read it back.
 */
#include "containers/TemplateListe.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/Exceptions.h"

namespace {

TListeCardinal De(std::initializer_list<Cardinal> valeurs) {
  TListeCardinal l;
  l.AjouterValeurs(std::vector<Cardinal>(valeurs));
  return l;
}

std::vector<Cardinal> Contenu(const TListeCardinal& l) {
  std::vector<Cardinal> v;
  for (Integer i = 0; i < l.Nombre; ++i) v.push_back(l.Element(i));
  return v;
}

void ExpectRangeErrorListe(const std::function<void()>& f) {
  try {
    f();
    ADD_FAILURE() << "no range error";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message, "Erreur de v\xE9rification d'\xE9tendue");
  }
}

TEST(TemplateListe, ZeroRecordIsAnEmptyList) {
  TListeCardinal l;
  EXPECT_EQ(l.Nombre, 0);
  EXPECT_EQ(l.Longueur(), 0);
  EXPECT_FALSE(l.Contient(0));
  ExpectRangeErrorListe([&] { l.Element(0); });
  ExpectRangeErrorListe([&] { l.Element(-1); });
}

TEST(TemplateListe, GrowthBy20Then200) {
  TListeCardinal l;
  std::vector<Integer> longueurs;
  for (Cardinal v = 0; v < 261; ++v) {
    l.Ajouter(v);
    // Records a length only when it changes. The steps are 20 up to 60, then 200: the 61st value
    // leads to 260 and the 261st to 460.
    if (longueurs.empty() || longueurs.back() != l.Longueur()) longueurs.push_back(l.Longueur());
  }
  EXPECT_EQ(longueurs, (std::vector<Integer>{20, 40, 60, 260, 460}));
  EXPECT_EQ(l.Nombre, 261);
  EXPECT_EQ(l.Element(260), 260u);
}

TEST(TemplateListe, NegativeIndexesCountFromTheEnd) {
  TListeCardinal l = De({7, 8, 9});
  struct Cas { Integer indice; Cardinal valeur; };
  for (const Cas& c : {Cas{0, 7}, Cas{2, 9}, Cas{-1, 9}, Cas{-3, 7}})
    EXPECT_EQ(l.Element(c.indice), c.valeur) << c.indice;
  for (Integer indice : {3, -4, 100})
    ExpectRangeErrorListe([&] { l.Element(indice); });
}

TEST(TemplateListe, IndiceDeAndContient) {
  TListeCardinal l = De({5, 6, 5});
  EXPECT_EQ(l.IndiceDe(5, 0), 0);
  EXPECT_EQ(l.IndiceDe(5, 1), 2);
  // The starting index may be negative too: -1 with three values means index 2.
  EXPECT_EQ(l.IndiceDe(5, -1), 2);
  EXPECT_EQ(l.IndiceDe(4, 0), -4);  // the complement of the count
  EXPECT_FALSE(l.Contient(4));
  EXPECT_TRUE(l.Contient(6));
}

TEST(TemplateListe, SupprimerAndRetirer) {
  TListeCardinal l = De({7, 8, 9});
  EXPECT_EQ(l.Supprimer(0), 7u);
  EXPECT_EQ(Contenu(l), (std::vector<Cardinal>{8, 9}));
  // Retirer answers the index the value had; 9 moved from 2 to 1 when 7 was removed.
  EXPECT_EQ(l.Retirer(9), 1);
  EXPECT_EQ(Contenu(l), (std::vector<Cardinal>{8}));
  ExpectRangeErrorListe([&] { l.Retirer(42); });  // absent: the complement of the count normalises to -1
  EXPECT_EQ(Contenu(l), (std::vector<Cardinal>{8}));
  ExpectRangeErrorListe([&] { l.Supprimer(1); });
  EXPECT_EQ(l.Supprimer(-1), 8u);
  EXPECT_EQ(l.Nombre, 0);
  // On an empty list the complement of the count is -1, and adding the count of 0 leaves it out of
  // range.
  ExpectRangeErrorListe([&] { l.Retirer(8); });
}

TEST(TemplateListe, HandedOutArrayNeverChangesUnderItsHolder) {
  TListeCardinal l;
  for (Cardinal v = 1; v <= 20; ++v) l.Ajouter(v);  // length 20 = count: shared
  TListeCardinal::TTableau t;
  l.Valeurs(t);
  EXPECT_TRUE(l.Partage);
  ASSERT_EQ(t->size(), 20u);
  // The addition must both grow and detach, and it clears the shared mark.
  l.Ajouter(21);
  EXPECT_FALSE(l.Partage);
  EXPECT_EQ(t->size(), 20u);
  EXPECT_EQ(t->back(), 20u);
  EXPECT_EQ(l.Nombre, 21);

  // Removing from a shared array copies it as well.
  TListeCardinal m = De({1, 2, 3});
  l.Initialiser();
  for (Cardinal v = 1; v <= 20; ++v) l.Ajouter(v);
  // The list is full again, so t now holds the list's own array; the removal shifts values in a
  // copy only.
  l.Valeurs(t);
  l.Supprimer(0);
  EXPECT_EQ((*t)[0], 1u);
  EXPECT_EQ(l.Element(0), 2u);

  // With spare entries the caller gets its own truncated copy.
  m.Valeurs(t);
  EXPECT_FALSE(m.Partage);
  EXPECT_EQ(*t, (std::vector<Cardinal>{1, 2, 3}));
}

TEST(TemplateListe, AddingTheListsOwnHandedOutValues) {
  TListeCardinal l;
  for (Cardinal v = 1; v <= 20; ++v) l.Ajouter(v);
  TListeCardinal::TTableau t;
  l.Valeurs(t);
  // The source is the list's own array, so it must stay readable while the list grows from 20 to
  // 40.
  l.AjouterValeurs(*t);
  EXPECT_EQ(l.Nombre, 40);
  EXPECT_EQ(l.Element(39), 20u);
  EXPECT_EQ(t->size(), 20u);
}

TEST(TemplateListe, StringListAssignerTakesAPrivateCopy) {
  TListeString s;
  s.Ajouter("un");
  s.Ajouter("deux");
  TListeString copie;
  copie.Assigner(s);
  copie.Ajouter("trois");
  EXPECT_EQ(s.Nombre, 2);
  EXPECT_EQ(copie.Nombre, 3);
  // The copy keeps the spare entries, so the third string fits without growth.
  EXPECT_EQ(copie.Longueur(), s.Longueur());
  EXPECT_EQ(copie.Element(-1), "trois");
  TListeString c2 = s;  // plain copies are private copies as well
  c2.Supprimer(0);
  EXPECT_EQ(s.Element(0), "un");
  s.Initialiser();
  EXPECT_EQ(s.Nombre, 0);
  // Initialiser drops the storage as well, not just the count.
  EXPECT_EQ(s.Longueur(), 0);
  EXPECT_FALSE(s.Partage);
}

}  // namespace
