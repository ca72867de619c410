/*
 * Exercises the association map through small fixed cases: default values, release, repeated keys,
 * walks, deferred removal and array growth. Objects that count their destructions show when the
 * map frees a value; objects living on the stack go only into maps built without release. Most
 * walks share one pattern, where a first call sets the caller's variables and each next call
 * advances from them until it answers false.
 */
#include "containers/Association.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "containers/AssociationCardinalObjet.h"
#include "containers/AssociationCardinalString.h"
#include "containers/AssociationStringObject.h"

namespace {

// An object that counts its destructions.
class TTemoin : public TObject {
  Q_CLASS(TTemoin, TObject)
 public:
  // Without a counter the object records nothing, which suits tests where its end does not matter.
  explicit TTemoin(int* detruits = nullptr) : detruits_(detruits) {}
  ~TTemoin() override {
    if (detruits_) ++*detruits_;
  }

 private:
  // Borrowed: the counter must outlive the object, so tests declare it before the map that may
  // free the object.
  int* detruits_;
};

// Two objects, the first at the lower address.
std::pair<TObject*, TObject*> DeuxEnOrdre(TObject* a, TObject* b) {
  // Compared as integers, because the language leaves the order of < between pointers to unrelated
  // objects unspecified.
  return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b)
             ? std::make_pair(a, b)
             : std::make_pair(b, a);
}

using TMapCardinalObjet = TEMPLATE_ASSOC<TraitsCardinal, TraitsAdresse<TObject*>>;

// Gathers the distinct keys in ascending order; a repeated key appears once.
std::vector<Cardinal> Cles(TMapCardinalObjet& m) {
  std::vector<Cardinal> r;
  Cardinal k = 0;
  for (bool ok = m.PremiereCle(k); ok; ok = m.CleSuivante(k)) r.push_back(k);
  return r;
}

TEST(Association, AbsentKeyAnswersDefault) {
  TAssociationCardinalObjet m(true, false);
  EXPECT_EQ(m.Objet(42), nullptr);
  EXPECT_FALSE(m.Existe(42));
  TAssociationCardinalString s("?", false);
  EXPECT_EQ(s.Objet(7), "?");
}

TEST(Association, DefaultValueRemovesAndReleases) {
  int detruits = 0;
  TAssociationCardinalObjet m(true, false);
  m.Associer(5, nullptr);  // absent key: nothing
  EXPECT_EQ(m.Nombre(), 0);
  // Removing an absent key must not even open a place.
  EXPECT_EQ(m.NombrePlaces(), 0);
  m.Associer(5, new TTemoin(&detruits));
  EXPECT_TRUE(m.Existe(5));
  m.Associer(5, nullptr);
  EXPECT_FALSE(m.Existe(5));
  EXPECT_EQ(detruits, 1);
  EXPECT_TRUE(m.InvariantsRespectes());
}

TEST(Association, ReplacingAValueNeverReleasesIt) {
  int detruits = 0;
  // Kept by the test: if the map released it on replacement, this pointer would delete it a second
  // time.
  auto a = std::make_unique<TTemoin>(&detruits);
  {
    TAssociationCardinalObjet m(true, false);
    m.Associer(1, a.get());
    m.Associer(1, new TTemoin(&detruits));
    EXPECT_EQ(detruits, 0);
    EXPECT_NE(m.Objet(1), a.get());
  }
  EXPECT_EQ(detruits, 1);  // the replacement, freed with the map; A is still ours
}

TEST(Association, SharedValueReleasedWithItsLastAssociation) {
  int detruits = 0;
  // The second flag turns on the value index, through which the map can tell that another key
  // still holds the object.
  TAssociationCardinalObjet m(true, true);
  TObject* o = new TTemoin(&detruits);
  m.Associer(1, o);
  m.Associer(2, o);
  Cardinal cle = 0;
  EXPECT_TRUE(m.CleDeObjet(o, cle));
  // Keys 1 and 2 both hold the object; the smaller one is answered.
  EXPECT_EQ(cle, 1u);
  m.Associer(1, nullptr);
  EXPECT_EQ(detruits, 0);
  m.RetirerCle(2);
  EXPECT_EQ(detruits, 1);

  TObject* p = new TTemoin(&detruits);
  m.Associer(3, p);
  m.Associer(4, p);
  m.Associer(5, new TTemoin(&detruits));
  // One destruction is already counted from the first object, so the two distinct objects here
  // bring the total to 3.
  m.Vider();
  EXPECT_EQ(detruits, 3);  // p once, and the other one
  EXPECT_EQ(m.Nombre(), 0);
}

TEST(Association, FreedPlacesReusedLastFreedFirst) {
  TAssociationCardinalObjet m(false, false);
  TTemoin o;
  for (Cardinal k = 1; k <= 8; ++k) m.Associer(k, &o);
  // Noted before the removals, since the keys have no place afterwards.
  const Integer place5 = m.PlaceDeCle(5), place7 = m.PlaceDeCle(7);
  m.RetirerCle(5);
  m.RetirerCle(7);
  m.Associer(20, &o);
  m.Associer(21, &o);
  // Place 7 was freed after place 5, so key 20 takes it first and key 21 gets the other; no ninth
  // place is opened.
  EXPECT_EQ(m.PlaceDeCle(20), place7);
  EXPECT_EQ(m.PlaceDeCle(21), place5);
  EXPECT_EQ(m.NombrePlaces(), 8);
  EXPECT_TRUE(m.InvariantsRespectes());
}

TEST(Association, RepeatedKeys) {
  TTemoin x, y, z;
  auto [a, b] = DeuxEnOrdre(&x, &y);
  // The arguments are the default value, then unique keys, release and value index, all off here.
  TMapCardinalObjet m(nullptr, false, false, false);
  // The higher address goes in first, so finding a ahead of b later comes from sorting and not
  // from insertion order.
  m.AssocierPaire(3, b, true);
  m.AssocierPaire(3, a, true);
  m.AssocierPaire(4, &z, true);
  m.AssocierPaire(3, a, true);  // the exact pair exists: nothing
  EXPECT_EQ(m.Nombre(), 3);
  EXPECT_EQ(Cles(m), (std::vector<Cardinal>{3, 4}));
  EXPECT_EQ(m.NombreCles(), 2);
  EXPECT_EQ(m.Objet(3), a);

  std::vector<std::pair<Cardinal, TObject*>> paires;
  Cardinal k = 0;
  TObject* v = nullptr;
  for (bool ok = m.PremierePaire(k, v); ok; ok = m.PaireSuivante(k, v)) paires.emplace_back(k, v);
  EXPECT_EQ(paires, (std::vector<std::pair<Cardinal, TObject*>>{{3, a}, {3, b}, {4, &z}}));

  m.AssocierPaire(3, a, false);  // removes that exact pair only
  EXPECT_EQ(m.Objet(3), b);
  m.AssocierPaire(3, a, true);
  // The return value counts pairs, here a and b under the one key.
  EXPECT_EQ(m.RetirerCle(3), 2);
  EXPECT_EQ(m.Nombre(), 1);
  EXPECT_TRUE(m.InvariantsRespectes());
}

TEST(Association, PairOnUniqueKeysReplacesInsteadOfDuplicating) {
  TTemoin a, b;
  TAssociationCardinalObjet m(false, true);
  m.Associer(1, &a);
  // This map's keys are unique, so asking to add a second pair replaces &a, which is not released.
  m.AssocierPaire(1, &b, true);
  EXPECT_EQ(m.Nombre(), 1);
  EXPECT_EQ(m.Objet(1), &b);
  EXPECT_TRUE(m.InvariantsRespectes());
}

TEST(Association, TextKeysOrdinalOrder) {
  TAssociationStringObject m(false, false);
  TTemoin o;
  // Bytes compare as unsigned: capital B precedes the small letters, a prefix precedes the longer
  // text, and 0xE9 sorts after all ASCII. As signed chars the accented word would come first.
  for (const char* k : {"abc", "B", "ab", "\xE9t\xE9"}) m.Associer(k, &o);
  std::vector<std::string> ordre;
  std::string k;
  for (bool ok = m.PremiereCle(k); ok; ok = m.CleSuivante(k)) ordre.push_back(k);
  EXPECT_EQ(ordre, (std::vector<std::string>{"B", "ab", "abc", "\xE9t\xE9"}));
  EXPECT_TRUE(m.Existe("ab"));
  EXPECT_FALSE(m.Existe("AB"));
}

TEST(Association, DeferredRemovalDuringKeyWalk) {
  TAssociationCardinalObjet m(false, false);
  TTemoin o;
  for (Cardinal k = 1; k <= 6; ++k) m.Associer(k, &o);
  m.OublierRetraits();
  std::vector<Cardinal> vues;
  Cardinal k = 0;
  for (bool ok = m.PremiereCle(k); ok; ok = m.CleSuivante(k)) {
    vues.push_back(k);
    // A null value notes the whole key. Nothing is removed yet, so the walk still meets all six
    // keys.
    if (k == 4) m.MemoriserRetrait(k, nullptr);
  }
  EXPECT_EQ(vues.size(), 6u);
  EXPECT_EQ(m.EffectuerRetraits(), 1);
  EXPECT_EQ(Cles(m), (std::vector<Cardinal>{1, 2, 3, 5, 6}));
  EXPECT_EQ(m.NombreRetraits(), 0);
  // A recorded pair that is no longer there removes nothing.
  m.MemoriserRetrait(2, &o);
  // The same pair is noted twice: the first note removes it, the second finds nothing, and the
  // count is 1.
  m.MemoriserRetrait(2, &o);
  EXPECT_EQ(m.EffectuerRetraits(), 1);
}

TEST(Association, WalksOnEmptyMapAnswerFalse) {
  TAssociationCardinalObjet m(false, true);
  int appels = 0;
  EXPECT_FALSE(m.Parcourir(nullptr, [&](const Cardinal&, TObject* const&, void*) {
    ++appels;
    return true;
  }));
  EXPECT_EQ(appels, 0);
  Cardinal k = 0;
  TObject* v = nullptr;
  EXPECT_FALSE(m.PremiereCle(k));
  EXPECT_FALSE(m.PremierePaire(k, v));
  EXPECT_FALSE(m.PremierObjet(v));
  EXPECT_FALSE(m.PremierePaireParObjet(k, v));
  EXPECT_EQ(m.NombreCles(), 0);
}

TEST(Association, ParcourirStopsAtFirstTrue) {
  TAssociationCardinalObjet m(false, false);
  TTemoin o;
  for (Cardinal k : {9u, 2u, 5u}) m.Associer(k, &o);
  std::vector<Cardinal> vues;
  int parametre = 0;
  // Keys come as 2, 5, 9; the callback answers true on 5, so 9 is never visited and Parcourir
  // itself answers true.
  EXPECT_TRUE(m.Parcourir(&parametre, [&](const Cardinal& k, TObject* const& v, void* p) {
    EXPECT_EQ(p, &parametre);
    EXPECT_EQ(v, &o);
    vues.push_back(k);
    return k == 5;
  }));
  EXPECT_EQ(vues, (std::vector<Cardinal>{2, 5}));
}

TEST(Association, CardinalKeysCompareUnsigned) {
  TAssociationCardinalObjet m(false, false);
  TTemoin o;
  m.Associer(0x80000000u, &o);
  m.Associer(0xFFFFFFFFu, &o);
  m.Associer(1, &o);
  // Compared as signed numbers, the two large keys would be negative and come before 1.
  EXPECT_EQ(Cles(m), (std::vector<Cardinal>{1, 0x80000000u, 0xFFFFFFFFu}));
}

TEST(Association, ValueWalksNeedTheValueIndex) {
  TTemoin x, y;
  auto [a, b] = DeuxEnOrdre(&x, &y);
  TAssociationCardinalObjet m(false, true);
  m.Associer(7, b);
  m.Associer(3, a);
  m.Associer(1, b);
  std::vector<TObject*> valeurs;
  TObject* v = nullptr;
  for (bool ok = m.PremierObjet(v); ok; ok = m.ObjetSuivant(v)) valeurs.push_back(v);
  EXPECT_EQ(valeurs, (std::vector<TObject*>{a, b}));
  std::vector<Cardinal> clesParObjet;
  Cardinal k = 0;
  for (bool ok = m.PremierePaireParObjet(k, v); ok; ok = m.PaireSuivanteParObjet(k, v))
    clesParObjet.push_back(k);
  // Value order comes first, key order second: a has key 3, then b has keys 1 and 7.
  EXPECT_EQ(clesParObjet, (std::vector<Cardinal>{3, 1, 7}));

  TAssociationCardinalObjet sansIndex(false, false);
  sansIndex.Associer(1, a);
  // A recognisable number, to show that the refused search does not write to k.
  k = 99;
  EXPECT_FALSE(sansIndex.CleDeObjet(a, k));
  EXPECT_EQ(k, 99u);
  EXPECT_FALSE(sansIndex.PremierObjet(v));
  EXPECT_FALSE(sansIndex.ObjetSuivant(v));
}

TEST(Association, ArraysGrowInStepsOfTwenty) {
  TAssociationCardinalObjet m(false, true);
  TTemoin o;
  EXPECT_EQ(m.LongueurIndexCles(), 0);
  // Twenty pairs fill the first step exactly; the next one forces the second.
  for (Cardinal k = 0; k < 20; ++k) m.Associer(k, &o);
  EXPECT_EQ(m.LongueurAssociations(), 20);
  EXPECT_EQ(m.LongueurIndexCles(), 20);
  m.Associer(20, &o);
  EXPECT_EQ(m.LongueurAssociations(), 40);
  EXPECT_EQ(m.LongueurIndexCles(), 40);
  EXPECT_EQ(m.LongueurIndexObjets(), 40);
  for (Cardinal k = 0; k < 21; ++k) m.RetirerCle(k);
  EXPECT_EQ(m.LongueurIndexCles(), 40);  // never shrinks...
  // The 21 places freed by the loop also exceed one step of the free list.
  EXPECT_EQ(m.LongueurPlacesLibres(), 40);
  m.Vider();  // ...except when emptied
  EXPECT_EQ(m.LongueurIndexCles(), 0);
  EXPECT_EQ(m.LongueurAssociations(), 0);
  EXPECT_EQ(m.LongueurPlacesLibres(), 0);
}

TEST(Association, ShortTextValuesAreCut) {
  TAssociationCardinalString m("", true);
  const std::string longue(300, 'x');
  m.Associer(38, longue);
  EXPECT_EQ(m.Objet(38), std::string(255, 'x'));
  Cardinal k = 0;
  // The search text is 300 characters long, so it can match only if it is cut to 255 as the stored
  // value was.
  EXPECT_TRUE(m.CleDeObjet(longue, k));
  EXPECT_EQ(k, 38u);
  m.Associer(38, "");  // the default text removes
  EXPECT_FALSE(m.Existe(38));
}

TEST(Association, StringObjectMapFreesOwnedObjectsWhenDestroyed) {
  int detruits = 0;
  {
    TAssociationStringObject m(true, false);
    m.Associer("un", new TTemoin(&detruits));
    m.Associer("deux", new TTemoin(&detruits));
  }
  EXPECT_EQ(detruits, 2);
}

}  // namespace
