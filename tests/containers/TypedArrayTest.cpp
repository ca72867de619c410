// The typed arrays' rules on the cases worth naming one by one; random
// sequences against a model are in TypedArrayModelTest.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "framework/Services.h"
#include "tests/containers/TypedArrayTestTypes.h"

namespace {

// Walks ranks, not slots, so holes do not appear: slots 0 and 32 holding 8 and 9 give {8, 9}.
template <class A>
std::vector<typename A::T> Elements(const A& a) {
  std::vector<typename A::T> v;
  for (Integer r = 0; r < a.NombreElements(); ++r) v.push_back(a.GetElementDuNieme(r));
  return v;
}

// Walks the storage slot by slot, so it shows where the elements lie. Together with Elements it
// tells a packed array from one with holes.
template <class A>
std::vector<Integer> IndicesUtilises(const A& a) {
  std::vector<Integer> v;
  for (Integer i = 0; i < a.NombreTotalElements(); ++i)
    if (!a.EstLibre(i)) v.push_back(i);
  return v;
}

using V = std::vector<Integer>;

// ---------------------------------------------------------------------------
// Storage, slots and positions

TEST(TypedArrayTest, NewArrayIsEmptyWithoutStorage) {
  // Arguments after the page size: dynamic, owning (elements are released on removal), temporary
  // (handed to the collector).
  TArrayOfInteger a(32, true, false, false);
  EXPECT_EQ(a.NombreTotalElements(), 0);
  EXPECT_EQ(a.NombreElements(), 0);
  // Without storage the first free slot is still 0, the slot the next write would create. Any
  // position outside the storage counts as free, negative ones included.
  EXPECT_EQ(a.PremierIndiceLibre(), 0);
  EXPECT_EQ(a.IndiceDuNieme(0), -1);
  for (Integer i : {-1, 0, 1, 100}) EXPECT_TRUE(a.EstLibre(i));
  EXPECT_TRUE(a.AvecDoublons());
  EXPECT_FALSE(a.ToujoursTrie());
  EXPECT_FALSE(a.GetTriInverse());
  EXPECT_EQ(a.NombreMaxElements(), 2147483647);
  EXPECT_EQ(a.ElementsParPage(), 32);
  // The used-slot map does not exist before the first storage, so Occupation() may be dereferenced
  // only after a write or a resize.
  EXPECT_EQ(a.Occupation(), nullptr);
}

TEST(TypedArrayTest, StorageGrowsInWholePages) {
  struct Cas {
    const char* quoi;
    Integer indice;  // SetElement at this index, or -1
    Integer taille;  // else SetNombreTotalElements(taille)
    Integer attendu;
  } cas[] = {
      {"write slot 0", 0, 0, 32},
      {"write slot 32", 32, 0, 64},
      {"size 33", -1, 33, 64},
      {"size 64", -1, 64, 64},
      {"size 65", -1, 65, 96},
      {"size 1", -1, 1, 32},
      {"size 0", -1, 0, 0},
  };
  // One array goes through all the rows, so their order matters. Sizes round up to multiples of
  // 32: slot 32 needs 33 slots, hence 64, and size 65 gives 96. Shrinking follows the same rule,
  // down to 0, where the map still exists with size 0.
  TArrayOfInteger a(32, false, false, false);
  for (const Cas& c : cas) {
    if (c.indice >= 0)
      a.SetElement(7, c.indice);
    else
      a.SetNombreTotalElements(c.taille);
    EXPECT_EQ(a.NombreTotalElements(), c.attendu) << c.quoi;
    EXPECT_EQ(a.Occupation()->Taille(), c.attendu) << c.quoi;
  }
}

TEST(TypedArrayTest, ShrinkingBelowAUsedSlotForgetsIt) {
  // Page size 10 does not fall on word boundaries of the used-slot map.
  TArrayOfInteger a(10, false, false, false);
  a.SetElement(1, 3);
  a.SetElement(2, 15);
  a.SetNombreTotalElements(10);
  EXPECT_EQ(a.NombreElements(), 1);
  // Growing again brings slot 15 back within the storage. Both its map bit and its old value 2
  // must be gone, or it would reappear as used.
  a.SetNombreTotalElements(20);
  EXPECT_TRUE(a.EstLibre(15));
  EXPECT_EQ(a.GetElement(15), 0);
  EXPECT_EQ(a.NombreElements(), 1);
}

TEST(TypedArrayTest, OverwritingReleasesOnlyAnotherElement) {
  Journalise<TArrayOfInteger> a(32, false, true, false);
  a.SetElement(5, 0);
  // The slot still holds 5 after this write, so releasing the old value would release an element
  // in use.
  a.SetElement(5, 0);
  EXPECT_EQ(a.journal, V{});
  a.SetElement(6, 0);
  EXPECT_EQ(a.journal, V{5});
  EXPECT_EQ(a.GetElement(0), 6);
}

TEST(TypedArrayTest, DirectWriteLeavingAHoleEndsSorting) {
  // The three sorted elements fill slots 0 to 2. Slot 5 would leave 3 and 4 empty, which a sorted
  // array may not have, so sorting is switched off. Slot 3 continues the packed run and sorting
  // stays on.
  for (auto [indice, trie] : {std::pair{5, false}, std::pair{3, true}}) {
    TArrayOfInteger a(32, false, false, false);
    a.SetToujoursTrie(true);
    for (Integer v : {1, 2, 3}) a.Ajouter(v);
    a.SetElement(9, indice);
    EXPECT_EQ(a.ToujoursTrie(), trie) << indice;
  }
}

TEST(TypedArrayTest, ClosingASlotMovesTheFollowingOnesAndTheMap) {
  TArrayOfInteger a(32, false, false, false);
  a.SetElement(10, 0);
  a.SetElement(12, 2);
  a.SetElement(13, 3);
  // The argument is the first slot that moves, not the one that closes: 13 goes from slot 3 to
  // slot 2 over 12, and the count falls from 3 to 2.
  EXPECT_TRUE(a.DecalerVersLeBas(3));  // closes slot 2
  EXPECT_EQ(IndicesUtilises(a), (V{0, 2}));
  EXPECT_EQ(a.GetElement(2), 13);
  EXPECT_EQ(a.NombreElements(), 2);
  // The map has to shift with the values. A bit left at 3 would make a vacated slot count as used.
  EXPECT_EQ(a.Occupation()->NombreBits(), 2);
  EXPECT_TRUE(a.Occupation()->GetBit(2));
  EXPECT_FALSE(a.Occupation()->GetBit(3));
}

TEST(TypedArrayTest, RankBeyondTheCountAnswersTheSize) {
  TArrayOfInteger plain(8, false, false, false);
  TPagedArrayOfInteger paged(8, false, false, false);
  for (Integer v : {4, 5}) {
    plain.Ajouter(v);
    paged.Ajouter(v);
  }
  // The two storages answer differently for a rank just past the last one: the plain array gives
  // its size, 8, and the paged one gives -1. Code that handles both must test for both.
  EXPECT_EQ(plain.IndiceDuNieme(2), 8);
  EXPECT_TRUE(plain.EstLibre(8));
  EXPECT_EQ(paged.IndiceDuNieme(2), -1);
  EXPECT_EQ(plain.IndiceDuNieme(-1), -1);
}

TEST(TypedArrayTest, AssignerKeepsHolesAndOptions) {
  TArrayOfInteger source(4, true, false, false);
  source.SetElement(1, 1);
  source.SetElement(6, 6);
  source.SetParametreComparaison(3);
  source.SetNombreMaxElements(10);
  TArrayOfInteger copie(32, false, false, false);
  // Gives the target a far larger storage and an element of its own, so the checks below also show
  // that nothing of it survives.
  copie.SetElement(99, 0);
  copie.Assigner(source);
  EXPECT_EQ(IndicesUtilises(copie), (V{1, 6}));
  EXPECT_EQ(copie.GetElement(6), 6);
  // Slot 6 lies in the second page of 4, hence 8 slots. The page size comes from the source too;
  // with the target's 32 this would be 32.
  EXPECT_EQ(copie.NombreTotalElements(), 8);
  EXPECT_EQ(copie.ElementsParPage(), 4);
  EXPECT_TRUE(copie.Dynamique());
  EXPECT_EQ(copie.ParametreComparaison(), 3);
  // Unlike the other options checked here, the limit of 10 is not copied.
  EXPECT_EQ(copie.NombreMaxElements(), 2147483647);
}

TEST(TypedArrayTest, ArraysOfAnotherElementTypeAreRefused) {
  TArrayOfInteger a(32, false, false, false);
  a.Ajouter(1);
  TTestArrayOfDouble d(32, false, false, false);
  EXPECT_THROW(a.Assigner(d), EInvalidCast);
  EXPECT_EQ(a.NombreElements(), 0);  // emptied first
  EXPECT_THROW(a.Comparer(d), EInvalidCast);
  EXPECT_THROW(a.AjouterTous(d), EInvalidCast);
  EXPECT_THROW(a.RetirerTous(d), EInvalidCast);
  // A fixed array has all its slots in use from the start, so this one contributes two zeros.
  TFixedArrayOfInteger f(2, false, false);  // same element type, another variant: fine
  a.AjouterTous(f);
  EXPECT_EQ(Elements(a), (V{0, 0}));
}

TEST(TypedArrayTest, PositionsOutsideTheStorageAreHarmless) {
  TArrayOfInteger a(32, false, false, false);
  // On an empty array IndiceDuNieme(0) is -1, and a write at a negative slot is ignored, as with
  // SetElement(3, -4) below.
  a.SetElementDuNieme(0, 5);  // no rank 0 yet: no slot is written
  EXPECT_EQ(a.NombreElements(), 0);
  EXPECT_EQ(a.GetElementDuNieme(0), 0);
  EXPECT_EQ(a.GetElement(-1), 0);
  a.SetElement(3, -4);
  EXPECT_EQ(a.NombreTotalElements(), 0);
  a.Ajouter(8);
  EXPECT_EQ(a.GetElement(400), 0);
  // Rank 1 is one past the only element, so it resolves to slot 32, and writing there adds a page
  // and leaves slots 1 to 31 free.
  a.SetElementDuNieme(1, 9);  // rank 1 = the size: written after every slot
  EXPECT_EQ(IndicesUtilises(a), (V{0, 32}));
}

// ---------------------------------------------------------------------------
// Adding, searching, sorting

TEST(TypedArrayTest, SortedAdding) {
  // resultats lists what Ajouter returns for each value: the slot taken, or -1 when refused. In
  // the first row 5 goes to 0, 3 goes before it at 0, 9 goes to 2, and the second 3 is a
  // duplicate. With duplicates allowed, that 3 is inserted at 0.
  struct Cas {
    bool doublons, inverse;
    V valeurs, resultats, elements;
  } cas[] = {
      {false, false, {5, 3, 9, 3}, {0, 0, 2, -1}, {3, 5, 9}},
      {true, false, {5, 3, 9, 3}, {0, 0, 2, 0}, {3, 3, 5, 9}},
      {true, true, {1, 2, 3}, {0, 0, 0}, {3, 2, 1}},
      {true, false, {1, -1, 0}, {0, 0, 1}, {-1, 0, 1}},
  };
  for (const Cas& c : cas) {
    TArrayOfInteger a(32, false, false, false);
    a.SetToujoursTrie(true);
    a.SetAvecDoublons(c.doublons);
    a.SetTriInverse(c.inverse);
    V resultats;
    for (Integer v : c.valeurs) resultats.push_back(a.Ajouter(v));
    EXPECT_EQ(resultats, c.resultats);
    EXPECT_EQ(Elements(a), c.elements);
  }
}

TEST(TypedArrayTest, SearchInSortedArrays) {
  TArrayOfInteger a(32, false, false, false);
  a.SetToujoursTrie(true);
  // A value no search below should leave in place, so the next check proves that a failed search
  // writes rang too.
  Integer rang = 7;
  EXPECT_FALSE(a.Chercher(4, rang));
  EXPECT_EQ(rang, 0);
  EXPECT_EQ(a.PositionInsertion(4), 0);
  for (Integer v : {10, 20, 30}) a.Ajouter(v);
  // In a sorted array a failed search leaves the insertion rank: 25 belongs between 20 and 30, at
  // 2, and 40 after the last, at 3. An unsorted array leaves -1 instead.
  EXPECT_FALSE(a.Chercher(25, rang));
  EXPECT_EQ(rang, 2);
  EXPECT_FALSE(a.Chercher(40, rang));
  EXPECT_EQ(rang, 3);
  EXPECT_TRUE(a.Chercher(20, rang, 2));  // the start rank does not matter
  EXPECT_EQ(rang, 1);
  // Changing the direction of a sorted array reorders the elements it already holds.
  a.SetTriInverse(true);
  EXPECT_EQ(Elements(a), (V{30, 20, 10}));
  EXPECT_TRUE(a.Chercher(20, rang));
  EXPECT_EQ(rang, 1);
  EXPECT_EQ(a.ComparerValeur(25, 1, false), -1);  // negated: 25 comes before 20
}

TEST(TypedArrayTest, LinearSearchesFromAStartRank) {
  TArrayOfInteger a(32, false, false, false);
  for (Integer v : {4, 7, 4, 7, 4}) a.Ajouter(v);
  Integer rang;
  // The start rank itself is excluded: from rank 0 the next 4 is at 2, not 0. Passing the last
  // result back therefore steps through the occurrences. ChercherDernier does the same downwards,
  // from 4 to 2.
  EXPECT_TRUE(a.Chercher(4, rang, 0));
  EXPECT_EQ(rang, 2);
  EXPECT_TRUE(a.ChercherDernier(4, rang));
  EXPECT_EQ(rang, 4);
  EXPECT_TRUE(a.ChercherDernier(4, rang, 4));
  EXPECT_EQ(rang, 2);
  EXPECT_FALSE(a.Chercher(7, rang, 3));
  EXPECT_EQ(rang, -1);
  a.LibererIndice(1);
  // -2 marks a free slot, apart from the results -1, 0 and 1. The flag true makes 1 a slot number;
  // as a rank it would now mean slot 2, which holds 4.
  EXPECT_EQ(a.ComparerValeur(7, 1, true), -2);
}

TEST(TypedArrayTest, AddingReusesTheLowestFreeSlot) {
  TArrayOfInteger a(32, false, false, false);
  for (Integer v : {1, 2, 3}) a.Ajouter(v);
  // The array is neither sorted nor dynamic, so the slot stays behind as a hole, and the next
  // Ajouter fills it before going on to slot 3.
  a.Liberer(0, false);
  EXPECT_EQ(a.Ajouter(9), 0);
  EXPECT_EQ(Elements(a), (V{9, 2, 3}));
}

TEST(TypedArrayTest, SortingOnPacksAndSorts) {
  TArrayOfInteger a(32, false, false, false);
  a.SetElement(30, 0);
  a.SetElement(10, 3);
  a.SetElement(20, 7);
  // Turning sorting on closes the holes as well as ordering the values: slots 0, 3 and 7 become 0,
  // 1 and 2.
  a.SetToujoursTrie(true);
  EXPECT_EQ(IndicesUtilises(a), (V{0, 1, 2}));
  EXPECT_EQ(Elements(a), (V{10, 20, 30}));
}

TEST(TypedArrayTest, RefusingDuplicatesIsIgnoredWhileThereAreSome) {
  TArrayOfInteger a(32, false, false, false);
  for (Integer v : {4, 1, 4}) a.Ajouter(v);
  // Two 4s are present, so the request has no effect and raises no error; a caller has to read
  // AvecDoublons() back. Once one 4 is removed, the same call succeeds and a further 4 is refused
  // with -1.
  a.SetAvecDoublons(false);
  EXPECT_TRUE(a.AvecDoublons());
  a.Retirer(4);
  a.SetAvecDoublons(false);
  EXPECT_FALSE(a.AvecDoublons());
  EXPECT_EQ(a.Ajouter(4), -1);
}

TEST(TypedArrayTest, ComparingArrays) {
  // When one array is the start of the other, the shorter is the lesser. Otherwise the first
  // difference decides, whatever the lengths: {1, 3} against {1, 2, 9} gives 1.
  struct Cas {
    V a, b;
    bool inverseA, inverseB;
    Integer attendu;
  } cas[] = {
      {{1, 2}, {1, 2, 0}, false, false, -1},
      {{1, 3}, {1, 2, 9}, false, false, 1},
      {{1, 2}, {1, 2}, false, false, 0},
      {{}, {}, false, false, 0},
      // A length difference in the array's own order, elements in plain order.
      {{1, 2}, {1, 2, 0}, true, false, 1},
      {{1, 3}, {1, 2, 9}, true, true, 1},
  };
  for (const Cas& c : cas) {
    TArrayOfInteger a(32, false, false, false), b(32, false, false, false);
    for (Integer v : c.a) a.Ajouter(v);
    for (Integer v : c.b) b.Ajouter(v);
    // Sorting is off, so the flag moves no element. In the last row 3 still meets 2 at rank 1 and
    // gives 1; reordered arrays would have compared 3 with 9.
    a.SetTriInverse(c.inverseA);
    b.SetTriInverse(c.inverseB);
    EXPECT_EQ(a.Comparer(b), c.attendu);
  }
}

TEST(TypedArrayTest, AddingAndRemovingAllOfAnotherArray) {
  TArrayOfInteger a(32, false, false, false), b(32, false, false, false);
  a.SetToujoursTrie(true);
  a.SetAvecDoublons(false);
  for (Integer v : {5, 1}) a.Ajouter(v);
  for (Integer v : {3, 5, 2, 3}) b.Ajouter(v);
  // Refused duplicates do not stop the addition: 3 and 2 go in, while 5 and the second 3 are
  // skipped.
  a.AjouterTous(b);
  EXPECT_EQ(Elements(a), (V{1, 2, 3, 5}));
  b.SetElement(1, 9);
  a.RetirerTous(b);
  EXPECT_EQ(Elements(a), (V{}));
}

// The sort is the quicksort written out in full, so equal elements end in the
// same order whichever storage the array has.
struct Cle {
  // Only cle takes part in the comparison. id keeps the original position, which makes elements
  // with equal keys distinguishable after a sort.
  Integer cle = 0, id = 0;
};
// The methods class names the array type in CreerTableau, and the array type is built from the
// methods class, so one must be declared first. CreerTableau gets its body after the macros, where
// the array type is complete and can be created with new.
class TTestArrayOfCle;
struct TMethodesCle : SansFormeStockee<Cle> {
  using Element = Cle;
  static constexpr const char* NomElement = "Cle";
  static TTestArrayOfCle* CreerTableau(Integer, bool, bool, bool);
  static void Copier(const Cle& e, Cle& c, TCustomParametre*) { c = e; }
  static Integer Comparer(const Cle& a, const Cle& b, TContexteComparaison, Integer) {
    return a.cle < b.cle ? -1 : a.cle > b.cle ? 1 : 0;
  }
};
Q_TYPED_ARRAY(TTestArrayOfCle, TMethodesCle);
Q_TYPED_PAGED_ARRAY(TTestPagedArrayOfCle, TMethodesCle);
TTestArrayOfCle* TMethodesCle::CreerTableau(Integer epp, bool dyn, bool lib, bool temp) {
  return new TTestArrayOfCle(epp, dyn, lib, temp);
}

// The expected order for the test below. The range must not be empty. Both scans stop on elements
// equal to the pivot and swap them, so the sort is not stable: two equal keys with ids 0, 1 come
// out as 1, 0. Changing a comparison or the pivot choice changes that order.
void TriDeReference(std::vector<Cle>& v, Integer L, Integer R) {
  Integer I, J;
  do {
    I = L;
    J = R;
    // The pivot is a copy, because the swaps below may move the element it came from.
    Cle P = v[(L + R) >> 1];
    do {
      while (TMethodesCle::Comparer(P, v[I], 0, 0) > 0) ++I;
      while (TMethodesCle::Comparer(P, v[J], 0, 0) < 0) --J;
      if (I <= J) {
        std::swap(v[I], v[J]);
        ++I;
        --J;
      }
    } while (I <= J);
    // Recurses into the left part and loops on the right one.
    if (L < J) TriDeReference(v, L, J);
    L = I;
  } while (I < R);
}

TEST(TypedArrayTest, SortKeepsTheQuicksortOrderOfEqualElements) {
  // A fixed seed gives the same keys on each run. With only six different keys and up to 205
  // elements, ties are plentiful.
  std::mt19937 alea(3);
  for (int essai = 0; essai < 30; ++essai) {
    Integer n = 2 + essai * 7;
    std::vector<Cle> valeurs;
    for (Integer i = 0; i < n; ++i) valeurs.push_back({Integer(alea() % 6), i});
    std::vector<Cle> attendu = valeurs;
    TriDeReference(attendu, 0, n - 1);

    TTestArrayOfCle packed(32, false, false, false);
    TTestArrayOfCle troue(32, false, false, false);  // holes between the elements
    TTestPagedArrayOfCle paged(4, false, false, false);
    for (Integer i = 0; i < n; ++i) {
      packed.SetElement(valeurs[i], i);
      // Element i goes to slot 2i + 1, so slot 0 and the other even slots stay free.
      troue.SetElement(valeurs[i], 2 * i + 1);
      paged.SetElement(valeurs[i], i);
    }
    packed.Trier();
    troue.Trier();
    paged.Trier();
    for (Integer r = 0; r < n; ++r) {
      EXPECT_EQ(packed.GetElementDuNieme(r).id, attendu[r].id) << essai;
      EXPECT_EQ(troue.GetElementDuNieme(r).id, attendu[r].id) << essai;
      EXPECT_EQ(paged.GetElementDuNieme(r).id, attendu[r].id) << essai;
    }
    // Trier permutes the values among the used slots and keeps the holes, unlike
    // SetToujoursTrie(true), which packs: the first element is still in slot 1.
    EXPECT_EQ(troue.IndiceDuNieme(0), 1);
  }
}

TEST(TypedArrayTest, SortedInsertionMatchesAStandardSort) {
  std::mt19937 alea(11);
  TArrayOfInteger a(32, true, false, false);
  a.SetToujoursTrie(true);
  std::vector<Integer> v;
  for (int i = 0; i < 3000; ++i) {
    // The cast comes before the subtraction because the generator's result is unsigned, and a draw
    // below 500 would wrap around.
    Integer x = Integer(alea() % 1000) - 500;
    v.push_back(x);
    a.Ajouter(x);
  }
  std::sort(v.begin(), v.end());
  EXPECT_EQ(Elements(a), v);
  // 3000 elements need 94 pages of 32, so 3008 slots. After the removals, 2000 need 63 pages, so
  // 2016: a dynamic array gives back the pages it no longer needs.
  EXPECT_EQ(a.NombreTotalElements(), 3008);
  for (int i = 0; i < 1000; ++i) a.Liberer(Integer(alea() % a.NombreElements()), false);
  EXPECT_EQ(a.NombreElements(), 2000);
  EXPECT_EQ(IndicesUtilises(a).back(), 1999);  // dynamic and sorted: stays packed
  EXPECT_EQ(a.NombreTotalElements(), 2016);
}

// ---------------------------------------------------------------------------
// Ownership

TEST(TypedArrayTest, SwapsAndMovesReleaseNothing) {
  Journalise<TArrayOfInteger> a(32, false, true, false);
  for (Integer v : {1, 2, 3}) a.Ajouter(v);
  a.Echanger(0, 2, false);
  a.Deplacer(2, 0, false);
  a.Deplacer(0, 2, true);  // the last used slot moves
  // Slot 5 is free, so this exchange amounts to a move, and the emptied slot must not trigger a
  // release.
  a.Echanger(1, 5, true);  // with a free slot
  EXPECT_EQ(a.journal, V{});
  V contenu = Elements(a);
  // Sorted copies are compared because the test is about which elements remain, and below which
  // are released, not about their order.
  std::sort(contenu.begin(), contenu.end());
  EXPECT_EQ(contenu, (V{1, 2, 3}));
  a.Vider();
  std::sort(a.journal.begin(), a.journal.end());
  EXPECT_EQ(a.journal, (V{1, 2, 3}));
}

TEST(TypedArrayTest, AnElementHeldTwiceIsReleasedWithItsLastCopy) {
  Journalise<TArrayOfInteger> a(32, false, true, false);
  for (Integer v : {7, 8, 7}) a.Ajouter(v);
  // Removes one 7 only. The other slot still holds it, so it must not be released yet.
  EXPECT_TRUE(a.Retirer(7));
  EXPECT_EQ(a.journal, V{});
  EXPECT_EQ(a.NombreElements(), 2);
  EXPECT_TRUE(a.Retirer(7));
  EXPECT_EQ(a.journal, V{7});
  a.SetElement(8, 5);
  a.Vider();
  EXPECT_EQ(a.journal, (V{7, 8}));  // once, though in two slots
}

TEST(TypedArrayTest, RemovingByRankFromASortedDynamicOwningArray) {
  Journalise<TArrayOfInteger> a(32, true, true, false);
  a.SetToujoursTrie(true);
  for (Integer v : {1, 2, 3}) a.Ajouter(v);
  a.Liberer(0, false);  // the gap closes; the element is not released
  EXPECT_EQ(IndicesUtilises(a), (V{0, 1}));
  EXPECT_EQ(a.journal, V{});
  // 2 and 3 have moved down one place, so rank 1 now means 3.
  a.Liberer(1, false);  // the last element: released
  EXPECT_EQ(a.journal, V{3});
  EXPECT_EQ(Elements(a), V{2});
}

TEST(TypedArrayTest, EmptyingAPagedOwningArrayReleasesEachElementOnce) {
  V journal;
  {
    Journalise<TPagedArrayOfInteger> a(4, false, true, false);
    for (Integer v : {1, 2, 1}) a.Ajouter(v);
    // Takes out the first 1; the other stays in slot 2. With 4 in slot 9, on the third page, Vider
    // then releases in slot order: 2, 1, 4.
    a.Retirer(1);
    a.SetElement(4, 9);
    EXPECT_EQ(a.journal, V{});
    a.Vider();
    journal = a.journal;
  }
  EXPECT_EQ(journal, (V{2, 1, 4}));
}

// ---------------------------------------------------------------------------
// Temporary arrays

class TTemoinDeDestruction : public TArrayOfInteger {
 public:
  TTemoinDeDestruction(bool temporaire, bool* detruit)
      : TArrayOfInteger(32, false, false, temporaire), detruit_(detruit) {}
  ~TTemoinDeDestruction() override { *detruit_ = true; }

 private:
  bool* detruit_;
};

TEST(TypedArrayTest, TemporaryArraysBelongToTheCollector) {
  TServicesApplication::Executer(0);
  bool confie = false, retire = false, garde = false, supprime = false;
  // Four fates: a is left to the collector, b is withdrawn from it, c was never handed over, and d
  // is deleted by hand before the pass.
  auto* a = new TTemoinDeDestruction(true, &confie);
  auto* b = new TTemoinDeDestruction(true, &retire);
  auto* c = new TTemoinDeDestruction(false, &garde);
  auto* d = new TTemoinDeDestruction(true, &supprime);
  EXPECT_TRUE(a->EstConfie());
  EXPECT_FALSE(c->EstConfie());
  EXPECT_TRUE(b->RetirerDuRamasseMiettes());
  // If d stayed on the list, the pass below would delete it a second time.
  delete d;  // leaves the collector's list
  EXPECT_TRUE(supprime);
  TServicesApplication::Executer(0);  // the idle pass
  EXPECT_TRUE(confie);
  EXPECT_FALSE(retire);
  EXPECT_FALSE(garde);
  // b and c still belong to the test. a must not be deleted here, since the pass has destroyed it.
  delete b;
  delete c;
}

// ---------------------------------------------------------------------------
// Paged and fixed arrays

TEST(TypedPagedArrayTest, PagesComeAndGo) {
  TPagedArrayOfInteger a(4, false, false, false);
  // With pages of 4, slot 9 is the second slot of page 2, so pages 0 and 1 have to exist as well:
  // 3 pages, 12 slots.
  a.SetElement(7, 9);
  EXPECT_EQ(a.NombrePages(), 3);
  EXPECT_EQ(a.NombreTotalElements(), 12);
  EXPECT_EQ(a.NombreElements(), 1);
  EXPECT_EQ(a.IndiceDuNieme(0), 9);
  EXPECT_EQ(a.RangDeIndice(9), 0);
  // Empty pages ahead of a used one are kept, because dropping them would renumber slot 9. Once
  // that slot is free, all three can go.
  a.AjusterTaille();
  EXPECT_EQ(a.NombrePages(), 3);
  a.Liberer(9, true);
  a.AjusterTaille();
  EXPECT_EQ(a.NombrePages(), 0);
}

TEST(TypedPagedArrayTest, RanksAcrossPages) {
  TPagedArrayOfInteger a(4, false, false, false);
  a.SetElement(1, 1);
  a.SetElement(5, 5);
  EXPECT_EQ(a.RangDeIndice(5), 1);
  EXPECT_EQ(a.IndiceDuNieme(1), 5);
  EXPECT_EQ(a.PremierIndiceLibre(), 0);
  EXPECT_EQ(a.IndiceLibreSuivant(1), 2);
  a.Liberer(1, true);  // page 0 gives back its storage
  // The page itself remains, without storage, so slot 5 keeps its number.
  EXPECT_EQ(a.Page(0)->NombreTotalElements(), 0);
  EXPECT_EQ(a.IndiceLibreSuivant(1), 2);  // not the page's first slot
}

TEST(TypedPagedArrayTest, SortedAddingAcrossPages) {
  TPagedArrayOfInteger a(3, true, false, false);
  a.SetToujoursTrie(true);
  // Pages hold only 3, so inserting a small value pushes elements over page boundaries. The seven
  // values end in three pages, and removing one leaves six, which fit in two.
  for (Integer v : {9, 4, 7, 1, 8, 2, 6}) a.Ajouter(v);
  EXPECT_EQ(Elements(a), (V{1, 2, 4, 6, 7, 8, 9}));
  EXPECT_EQ(IndicesUtilises(a), (V{0, 1, 2, 3, 4, 5, 6}));
  a.Liberer(0, false);
  EXPECT_EQ(Elements(a), (V{2, 4, 6, 7, 8, 9}));
  EXPECT_EQ(a.NombrePages(), 2);
}

TEST(TypedFixedArrayTest, EverySlotUsed) {
  TFixedArrayOfInteger a(52, false, false);
  // The size is exact, not rounded up to the page size of 32 as in the other arrays.
  EXPECT_EQ(a.NombreTotalElements(), 52);
  EXPECT_EQ(a.NombreElements(), 52);
  EXPECT_EQ(a.NombreMaxElements(), 52);
  EXPECT_FALSE(a.Dynamique());
  EXPECT_EQ(a.ElementsParPage(), 32);
  for (Integer i = 0; i < 52; ++i) EXPECT_FALSE(a.EstLibre(i)) << i;
  for (Integer i = 0; i < 52; ++i) a.SetElement(i + 1, i);
  // When the array does not own its elements, emptying sets them to zero and keeps all 52 slots in
  // use.
  a.Vider();
  EXPECT_EQ(a.NombreElements(), 52);
  EXPECT_EQ(Elements(a), V(52, 0));
}

TEST(TypedFixedArrayTest, AddingGrowsByOneSlot) {
  TFixedArrayOfInteger a(13, false, false);
  // No slot is free, so the array grows by exactly one and the new element takes slot 13.
  EXPECT_EQ(a.Ajouter(5), 13);
  EXPECT_EQ(a.NombreTotalElements(), 14);
  EXPECT_EQ(a.NombreElements(), 14);
  // A slot can still be freed one at a time. Resizing then marks all slots as used, the freed one
  // included, hence 20 and not 19.
  a.Liberer(2, true);
  EXPECT_TRUE(a.EstLibre(2));
  EXPECT_EQ(a.NombreElements(), 13);
  a.SetNombreTotalElements(20);  // every slot used again
  EXPECT_EQ(a.NombreElements(), 20);
  EXPECT_FALSE(a.EstLibre(2));
}

TEST(TypedFixedArrayTest, InsertingGrowsByOneSlotAndKeepsEveryElement) {
  TFixedArrayOfInteger a(4, false, false);
  for (Integer i = 0; i < 4; ++i) a.SetElement(10 + i, i);
  a.Inserer(99, 1, true);
  EXPECT_EQ(Elements(a), (V{10, 99, 11, 12, 13}));
  EXPECT_EQ(a.NombreElements(), 5);
  EXPECT_EQ(a.NombreTotalElements(), 5);
  // The map must agree with the count: five bits in its first 32, with none left set past slot 4.
  EXPECT_EQ(a.Occupation()->NombreBits(0, 31), 5);
}

TEST(TypedFixedArrayTest, OwningEmptyingReleasesAndOnlyZeroesTheSize) {
  Journalise<TFixedArrayOfInteger> a(3, true, false);
  for (Integer i = 0; i < 3; ++i) a.SetElement(i + 1, i);
  EXPECT_EQ(a.journal, (V{0, 0, 0}));  // the zero values the slots held (a nil object)
  a.journal.clear();
  a.Vider();
  EXPECT_EQ(a.journal, (V{1, 2, 3}));
  EXPECT_EQ(a.NombreTotalElements(), 0);
  EXPECT_EQ(a.NombreElements(), 0);
  // The size is 0 after the emptying, so writing slot 1 creates two slots. Slot 0 counts as used
  // too and holds zero.
  a.SetElement(4, 1);
  EXPECT_EQ(Elements(a), (V{0, 4}));
}

// ---------------------------------------------------------------------------
// Element types

TEST(TypedArrayTest, TextsCompareWithoutCaseInFrenchOrder) {
  TTestArrayOfTexte a(32, false, false, false);
  a.SetToujoursTrie(true);
  a.SetAvecDoublons(false);
  // ABC is refused as a duplicate of abc, because case is ignored. Accents count only between
  // words with the same letters, and the last difference decides: côte comes before coté because
  // its final e has no accent.
  for (const char* t : {"côte", "abc", "cote", "coté", "ABC", "Zèbre", "éclair"}) a.Ajouter(t);
  EXPECT_EQ(Elements(a),
            (std::vector<std::string>{"abc", "cote", "côte", "coté", "éclair", "Zèbre"}));
  EXPECT_TRUE(a.Contient("ÉCLAIR"));
}

TEST(TypedArrayTest, DoublesWithinTheToleranceAreDuplicates) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  TTestArrayOfDouble a(32, false, false, false);
  a.SetToujoursTrie(true);
  a.SetAvecDoublons(false);
  // The rows build on each other. -inf goes in at 0 and shifts the three values before it, so nan
  // lands at 4, after inf. The second inf and nan must be recognised as duplicates, though inf -
  // inf is not a number and nan never equals itself with ==.
  struct Cas {
    double v;
    Integer attendu;
  } cas[] = {{1.0, 0}, {1.0 + 5e-10, -1}, {1.0 + 2e-9, 1}, {inf, 2},
             {-inf, 0}, {nan, 4}, {inf, -1}, {nan, -1}};
  for (const Cas& c : cas) EXPECT_EQ(a.Ajouter(c.v), c.attendu) << c.v;
  EXPECT_EQ(a.NombreElements(), 5);
  EXPECT_TRUE(std::isnan(a.GetElementDuNieme(4)));
  // 9e-10 from 1.0 still matches, whereas 2e-9 above made a separate element.
  EXPECT_TRUE(a.Contient(1.0 + 9e-10));
}

}  // namespace
