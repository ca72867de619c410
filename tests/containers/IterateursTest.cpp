// Array iterators: walks in rank order over every variant, the empty value
// before the first step, and walks of an array that changes meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "containers/ArrayOfInteger.h"
#include "containers/ArrayOfObject.h"
#include "containers/ArrayOfString.h"
#include "containers/Iterateurs.h"

namespace {

// The iterator comes back as an owning pointer, hence the unique_ptr. Suivant must succeed before
// each read, as the iterator starts ahead of the first element.
template <class M>
std::vector<typename M::Element> Parcourir(const TCustomTypedArray<M>& t) {
  std::unique_ptr<TArrayIterator<M>> it(t.Iterateur());
  std::vector<typename M::Element> v;
  while (it->Suivant()) v.push_back(it->Courant());
  return v;
}

}  // namespace

TEST(IterateursTest, EmptyArrayIsNeverEntered) {
  TArrayOfString t(4, false, false, false);
  std::unique_ptr<TArrayIteratorOfString> it(t.Iterateur());
  EXPECT_FALSE(it->Suivant());
  // Asked again after the end, it must answer false again.
  EXPECT_FALSE(it->Suivant());
}

TEST(IterateursTest, BeforeTheFirstStepTheEmptyValue) {
  TArrayOfString textes(4, false, false, false);
  textes.SetElement("a", 0);
  std::unique_ptr<TArrayIteratorOfString> it(textes.Iterateur());
  EXPECT_EQ(it->Position(), -1);
  // Starts non-empty so that the check proves Courant overwrites it.
  std::string s = "x";
  it->Courant(s);
  EXPECT_EQ(s, "");
  TArrayOfTObject objets(4, false, false, false);
  objets.SetElement(&objets, 0);
  std::unique_ptr<TArrayIterator<TMethodesTObject>> io(objets.Iterateur());
  EXPECT_EQ(io->Courant(), nullptr);
  ASSERT_TRUE(io->Suivant());
  EXPECT_EQ(io->Courant(), &objets);
}

TEST(IterateursTest, FreedSlotsAreSkipped) {
  TArrayOfInteger t(4, false, false, false);
  for (Integer i = 0; i < 3; ++i) t.SetElement(10 + i, i);
  t.Liberer(1, true);
  // Slot 1 is freed, so 11 disappears and the others keep their order.
  EXPECT_EQ(Parcourir(t), (std::vector<Integer>{10, 12}));
  TPagedArrayOfInteger p(2, false, false, false);
  p.SetElement(7, 5);
  p.SetElement(3, 0);
  // Slots 1 to 4 were never written and are passed over, as freed ones are.
  EXPECT_EQ(Parcourir(p), (std::vector<Integer>{3, 7}));
  TFixedArrayOfInteger f(3, false, false);
  f.SetElement(9, 2);
  // The fixed array differs: its unwritten slots are walked and read as 0.
  EXPECT_EQ(Parcourir(f), (std::vector<Integer>{0, 0, 9}));
}

TEST(IterateursTest, SortedArraysAreWalkedInTheirOrder) {
  TArrayOfString t(4, true, false, false);
  t.SetToujoursTrie(true);
  for (const char* s : {"poire", "Abricot", "cerise"}) t.Ajouter(s);
  EXPECT_EQ(Parcourir(t), (std::vector<std::string>{"Abricot", "cerise", "poire"}));
  // The reversal applies to the elements already present, with no new insertion.
  t.SetTriInverse(true);
  EXPECT_EQ(Parcourir(t), (std::vector<std::string>{"poire", "cerise", "Abricot"}));
}

TEST(IterateursTest, TheWalkSeesTheArrayAsItIsAtEachStep) {
  TArrayOfInteger t(4, true, false, false);
  t.SetToujoursTrie(true);
  // Needed for the loop to end: 20 is met twice and adds 5 each time. The second 5 is refused; if
  // it went in, 20 would move up a rank and be met again without end.
  t.SetAvecDoublons(false);
  for (Integer v : {10, 20, 30}) t.Ajouter(v);
  std::unique_ptr<TArrayIterator<TMethodesInteger>> it(t.Iterateur());
  std::vector<Integer> vus;
  // The iterator advances by rank. At rank 1 it reads 20; adding 5 shifts 20 to rank 2, where it
  // is read again. At rank 3 it reads 30; removing 5 brings 40 down to rank 3, so rank 4 is past
  // the end and 40 is missed.
  while (it->Suivant()) {
    Integer v = it->Courant();
    vus.push_back(v);
    if (v == 10) t.Ajouter(40);  // above the current rank: one step more
    if (v == 20) t.Ajouter(5);   // at or below: the current element comes again
    if (v == 30) t.Retirer(5);   // below: the next element (40) is skipped
  }
  EXPECT_EQ(vus, (std::vector<Integer>{10, 20, 20, 30}));
  EXPECT_FALSE(it->Suivant()) << "past the end it stays there";
}

TEST(IterateursTest, TheIteratorIsFreedWhenTheLoopRaises) {
  TArrayOfInteger t(4, false, false, false);
  t.SetElement(1, 0);
  bool leve = false;
  try {
    // Declared inside the try block, so unwinding destroys it before the handler runs.
    std::unique_ptr<TArrayIterator<TMethodesInteger>> it(t.Iterateur());
    while (it->Suivant()) throw std::runtime_error("boucle");
  } catch (const std::runtime_error&) {
    leve = true;
  }
  EXPECT_TRUE(leve);  // the sanitizer reports the iterator had it leaked
}
