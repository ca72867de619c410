/*
 * Exercises the pointer list and the object list: the order and results of edits, errors on bad
 * indexes, sorting, and who frees the items. The pointer tests store small integers cast to
 * pointers and never dereference them, so contents compare as plain numbers.
 */
#include "platform/Classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

void* P(std::intptr_t v) { return reinterpret_cast<void*>(v); }
std::intptr_t V(void* p) { return reinterpret_cast<std::intptr_t>(p); }

std::vector<std::intptr_t> Values(const TList& l) {
  std::vector<std::intptr_t> out;
  for (void* p : l) out.push_back(V(p));
  return out;
}

TEST(TList, AddInsertDeleteMoveExchange) {
  TList l;
  EXPECT_EQ(l.Add(P(1)), 0);
  EXPECT_EQ(l.Add(P(3)), 1);
  l.Insert(1, P(2));
  // An index equal to the count appends; one beyond it raises EListError.
  l.Insert(3, P(4));
  EXPECT_EQ(Values(l), (std::vector<std::intptr_t>{1, 2, 3, 4}));
  l.Exchange(0, 3);
  EXPECT_EQ(Values(l), (std::vector<std::intptr_t>{4, 2, 3, 1}));
  // The second index is the item's final place: 4 leaves slot 0, the others shift down, and it
  // lands at 3.
  l.Move(0, 3);
  EXPECT_EQ(Values(l), (std::vector<std::intptr_t>{2, 3, 1, 4}));
  EXPECT_EQ(l.IndexOf(P(1)), 2);
  EXPECT_EQ(l.Remove(P(3)), 1);
  EXPECT_EQ(l.Remove(P(9)), -1);
  EXPECT_EQ(l.Extract(P(2)), P(2));
  EXPECT_EQ(l.Extract(P(2)), nullptr);
  EXPECT_EQ(Values(l), (std::vector<std::intptr_t>{1, 4}));
  l.Delete(0);
  EXPECT_EQ(V(l.First()), 4);
  EXPECT_EQ(V(l.Last()), 4);
  l.SetCount(3);
  EXPECT_EQ(l[2], nullptr);
  // Growing the count added two null slots; Pack drops them and leaves only 4.
  l.Pack();
  EXPECT_EQ(l.Count(), 1);
  EXPECT_GE(l.Capacity(), l.Count());
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Capacity(), 0);
}

TEST(TList, BadIndexesRaiseListErrorWithThePlatformMessage) {
  TList l;
  l.Add(P(1));
  EXPECT_THROW(l.Items(1), EListError);
  EXPECT_THROW(l.Items(-1), EListError);
  EXPECT_THROW(l.Delete(1), EListError);
  EXPECT_THROW(l.Insert(2, P(1)), EListError);
  EXPECT_THROW(l.Exchange(0, 5), EListError);
  EXPECT_THROW(l.Move(0, 1), EListError);
  EXPECT_THROW(l.SetCount(-1), EListError);
  EXPECT_THROW(l.SetCapacity(0), EListError);
  try {
    l.Items(5);
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message, "Indice de liste hors limites (5)");
  }
}

TEST(TList, SortOrdersAndSurvivesAnInconsistentComparison) {
  TList l;
  std::mt19937 rng(7);
  for (int i = 0; i < 500; ++i) l.Add(P(rng() % 100 + 1));
  // Values run from 1 to 100, so the difference fits an Integer, and 500 draws must include
  // duplicates.
  l.Sort([](void* a, void* b) { return static_cast<Integer>(V(a) - V(b)); });
  std::vector<std::intptr_t> v = Values(l);
  EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
  // A comparison that always answers "less" must not walk off the list.
  l.Sort([](void*, void*) { return -1; });
  l.Sort([](void*, void*) { return 1; });
  EXPECT_EQ(l.Count(), 500);
}

// Tracks live instances through the test's own counter, which must outlive them.
class Counted : public TObject {
 public:
  explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
  ~Counted() override { --*alive_; }

 private:
  int* alive_;
};

TEST(TObjectList, OwnsAndFreesButExtractHandsBack) {
  int alive = 0;
  {
    TObjectList l;
    for (int i = 0; i < 4; ++i) l.Add(new Counted(&alive));
    EXPECT_EQ(alive, 4);
    l.Delete(0);
    EXPECT_EQ(alive, 3);
    // Extract gives up ownership without freeing, so the count stays at 3 until the test deletes
    // the object.
    TObject* kept = l.Extract(l[0]);
    EXPECT_EQ(alive, 3);
    delete kept;
    EXPECT_EQ(alive, 2);
    l.SetItems(0, new Counted(&alive));  // the replaced object is freed
    EXPECT_EQ(alive, 2);
  }
  EXPECT_EQ(alive, 0);
  {
    // Built with false, the list doesn't own its items; freeing c, a local object, would be
    // invalid.
    TObjectList l(false);
    Counted c(&alive);
    l.Add(&c);
    l.Clear();
    EXPECT_EQ(alive, 1);
  }
}

}  // namespace
