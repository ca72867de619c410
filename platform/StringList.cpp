// TStringList: strings with objects, optionally sorted, compared as French
// words (AnsiCompareText) or case-sensitively (AnsiCompareStr).
#include <utility>

#include "platform/Classes.h"
#include "platform/Collation.h"
#include "platform/SysConst.h"
#include "platform/SysUtils.h"

TStringList::~TStringList() {
  // The handlers go first, so that nothing during destruction can call them with a list being torn
  // down.
  OnChange = nullptr;
  OnChanging = nullptr;
  if (ownsObjects_)
    for (TItem& it : items_) delete it.obj;
}

void TStringList::CheckIndex(Integer index) const {
  if (index < 0 || index >= Count()) Error(index);
}

std::string TStringList::Strings(Integer index) const {
  CheckIndex(index);
  return items_[index].s;
}

TObject* TStringList::Objects(Integer index) const {
  CheckIndex(index);
  return items_[index].obj;
}

void TStringList::Put(Integer index, const std::string& s) {
  // A new text could break the order that Find's binary search depends on.
  if (sorted_) throw EStringListError(LoadResString(SSortedListError));
  CheckIndex(index);
  Changing();
  items_[index].s = s;
  Changed();
}

void TStringList::PutObject(Integer index, TObject* obj) {
  CheckIndex(index);
  Changing();
  items_[index].obj = obj;
  Changed();
}

void TStringList::InsertObject(Integer index, const std::string& s, TObject* obj) {
  if (sorted_) throw EStringListError(LoadResString(SSortedListError));
  // Unlike in CheckIndex, Count() is accepted here and means appending.
  if (index < 0 || index > Count()) Error(index);
  InsertItem(index, s, obj);
}

// Checks neither range nor order: InsertObject and AddObject settle the index first.
void TStringList::InsertItem(Integer index, const std::string& s, TObject* obj) {
  Changing();
  items_.insert(items_.begin() + index, TItem{s, obj});
  Changed();
}

void TStringList::Delete(Integer index) {
  CheckIndex(index);
  Changing();
  TObject* obj = items_[index].obj;
  // The item leaves the list before its object is deleted, so the object's destructor cannot find
  // it there.
  items_.erase(items_.begin() + index);
  if (ownsObjects_) delete obj;
  Changed();
}

void TStringList::Clear() {
  if (items_.empty()) return;
  Changing();
  std::vector<TItem> old;
  // The items move to a local vector, so the list is already empty while owned objects are
  // deleted.
  old.swap(items_);
  if (ownsObjects_)
    for (TItem& it : old) delete it.obj;
  Changed();
}

Integer TStringList::AddObject(const std::string& s, TObject* obj) {
  Integer index = Count();
  // An unsorted list keeps index at Count() and appends. On a sorted one, Find sets index to the
  // insertion place even when it finds nothing.
  if (sorted_ && Find(s, index)) {
    switch (duplicates_) {
      // Answers the index of the string already there; obj is neither stored nor deleted.
      case dupIgnore: return index;
      case dupError: throw EStringListError(LoadResString(SDuplicateString));
      case dupAccept: break;
    }
  }
  InsertItem(index, s, obj);
  return index;
}

void TStringList::Exchange(Integer index1, Integer index2) {
  CheckIndex(index1);
  CheckIndex(index2);
  Changing();
  std::swap(items_[index1], items_[index2]);
  Changed();
}

// Items before l sort below s, and items after h sort at or above it. Searching "d" in "a", "c",
// "e" moves l to 2, then h to 1, and answers false with index 2. With dupAccept the search goes on
// after a match, so index is the first of the equal strings.
bool TStringList::Find(const std::string& s, Integer& index) const {
  bool found = false;
  Integer l = 0, h = Count() - 1;
  while (l <= h) {
    Integer i = l + (h - l) / 2;
    int c = CompareStrings(items_[i].s, s);
    if (c < 0) {
      l = i + 1;
    } else {
      h = i - 1;
      if (c == 0) {
        found = true;
        if (duplicates_ != dupAccept) l = i;  // any equal will do
      }
    }
  }
  index = l;
  return found;
}

Integer TStringList::IndexOf(const std::string& s) const {
  // Binary search is only valid on a sorted list.
  if (!sorted_) return TStrings::IndexOf(s);
  Integer index = -1;
  return Find(s, index) ? index : -1;
}

void TStringList::QuickSort(Integer l, Integer r, const TStringListSortCompare& compare) {
  // The platform's quicksort over indexes, so that equal strings end in the
  // same order as on the original. Bounds checks keep an inconsistent
  // comparison inside the list; the smaller part is sorted by recursion.
  while (l < r) {
    // p is the index of the pivot, not a copy, because compare works on indexes.
    Integer i = l, j = r, p = (l + r) / 2;
    do {
      while (i < r && compare(this, i, p) < 0) ++i;
      while (j > l && compare(this, j, p) > 0) --j;
      if (i <= j) {
        if (i != j) std::swap(items_[i], items_[j]);
        // The pivot may itself be swapped, so p follows it: with p at 2, swapping items 0 and 2
        // moves p to 0.
        if (p == i)
          p = j;
        else if (p == j)
          p = i;
        ++i;
        --j;
      }
    } while (i <= j);
    // Recursing into the smaller part and looping on the larger keeps the recursion depth
    // logarithmic.
    if (j - l < r - i) {
      if (l < j) QuickSort(l, j, compare);
      l = i;
    } else {
      if (i < r) QuickSort(i, r, compare);
      r = j;
    }
  }
}

void TStringList::CustomSort(const TStringListSortCompare& compare) {
  if (sorted_ || Count() < 2) return;
  Changing();
  QuickSort(0, Count() - 1, compare);
  Changed();
}

void TStringList::Sort() {
  // CustomSort refuses a list marked sorted; sort directly.
  if (Count() < 2) return;
  // One pair of notifications covers all the swaps of the sort.
  Changing();
  QuickSort(0, Count() - 1, [](TStringList* list, Integer a, Integer b) {
    return list->CompareStrings(list->items_[a].s, list->items_[b].s);
  });
  Changed();
}

void TStringList::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  // The items are put in order before the flag is set, since Find trusts it. Clearing the flag
  // leaves the order alone.
  if (sorted) Sort();
  sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
  if (caseSensitive == caseSensitive_) return;
  caseSensitive_ = caseSensitive;
  // The comparison has just changed, so the old order may no longer suit Find.
  if (sorted_) Sort();
}

int TStringList::CompareStrings(const std::string& a, const std::string& b) const {
  return caseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

void TStringList::SetUpdateState(bool updating) {
  if (updating)
    Changing();
  else
    Changed();
}

void TStringList::Changed() {
  // While UpdateCount() is not 0 the handlers stay silent, so a group of changes does not notify
  // one by one.
  if (UpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::Changing() {
  if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}
