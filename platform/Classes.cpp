/*
 * Implements an untyped pointer list, its object-owning variant and the storage-independent half
 * of a string list. In the pointer list, insertions and removals update the vector first and then
 * report through the virtual Notify, which is where the owning list frees objects; plain
 * reorderings send no notice. The string-list code holds no strings itself: it works through the
 * virtual Count, Strings, Put, InsertObject and Delete of a descendant, and builds name/value,
 * delimited, line and stream forms on top of them. Bulk changes are bracketed by BeginUpdate and
 * EndUpdate, whose shared counter lets nested calls act as a single update.
 */
#include "platform/Classes.h"

#include <algorithm>

#include "platform/Collation.h"
#include "platform/Streams.h"
#include "platform/SysConst.h"
#include "platform/SysUtils.h"

// ---- TList -------------------------------------------------------------------

void TList::Error(Integer index) { throw EListError(Format(LoadResString(SListIndexError), {index})); }

TList::~TList() {
  // A descendant that frees its items clears itself in its own destructor
  // (the virtual Notify no longer reaches it here).
  Clear();
}

// Steps of 4 up to a capacity of 8, of 16 up to 64, then a quarter more. Starting from 0 this
// gives 4, 8, 12, 28, 44, 60, 76, 95.
void TList::Grow() {
  Integer delta = capacity_ > 64 ? capacity_ / 4 : capacity_ > 8 ? 16 : 4;
  SetCapacity(capacity_ + delta);
}

Integer TList::Add(void* item) {
  Integer index = Count();
  if (index == capacity_) Grow();
  items_.push_back(item);
  if (item) Notify(item, lnAdded);
  return index;
}

// An index equal to Count() is accepted and appends. The check comes before any change, so a bad
// index leaves the list as it was.
void TList::Insert(Integer index, void* item) {
  if (index < 0 || index > Count()) Error(index);
  if (Count() == capacity_) Grow();
  items_.insert(items_.begin() + index, item);
  if (item) Notify(item, lnAdded);
}

void TList::Delete(Integer index) {
  if (index < 0 || index >= Count()) Error(index);
  void* item = items_[index];
  items_.erase(items_.begin() + index);
  // The item has already left the list when the notice runs, so a Notify override that looks at
  // the list no longer finds it.
  if (item) Notify(item, lnDeleted);
}

Integer TList::Remove(void* item) {
  Integer index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

void* TList::Extract(void* item) {
  Integer index = IndexOf(item);
  if (index < 0) return nullptr;
  void* found = items_[index];
  items_.erase(items_.begin() + index);
  Notify(found, lnExtracted);
  return found;
}

Integer TList::IndexOf(void* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<Integer>(it - items_.begin());
}

void TList::Exchange(Integer index1, Integer index2) {
  if (index1 < 0 || index1 >= Count()) Error(index1);
  if (index2 < 0 || index2 >= Count()) Error(index2);
  std::swap(items_[index1], items_[index2]);
}

// newIndex is the position the item has once the move is done: with A B C D, Move(0, 2) first
// leaves B C D, then gives B C A D. No notice is sent, so an owning list keeps the object alive.
void TList::Move(Integer curIndex, Integer newIndex) {
  if (curIndex == newIndex) return;
  if (newIndex < 0 || newIndex >= Count()) Error(newIndex);
  if (curIndex < 0 || curIndex >= Count()) Error(curIndex);
  void* item = items_[curIndex];
  items_.erase(items_.begin() + curIndex);
  items_.insert(items_.begin() + newIndex, item);
}

void TList::Sort(const TListSortCompare& compare) {
  if (items_.size() < 2) return;
  // The platform's quicksort: middle pivot value, Hoare partition. The
  // bounds checks only matter for an inconsistent comparison; recursing
  // into the smaller part bounds the depth. Neither changes the order.
  std::function<void(Integer, Integer)> sort = [&](Integer l, Integer r) {
    while (l < r) {
      Integer i = l, j = r;
      // The pivot is kept as a pointer, not as an index, because the swaps below may move it to
      // another slot. For 3 1 2 the pivot is 1: the first pass gives 1 3 2, then the part from
      // index 1 is sorted to 1 2 3.
      void* p = items_[(l + r) / 2];
      do {
        while (i < r && compare(items_[i], p) < 0) ++i;
        while (j > l && compare(items_[j], p) > 0) --j;
        // Items equal to the pivot stop both scans and are swapped too, so equal items may change
        // their relative order: the sort is not stable.
        if (i <= j) {
          std::swap(items_[i], items_[j]);
          ++i;
          --j;
        }
      } while (i <= j);
      if (j - l < r - i) {
        if (l < j) sort(l, j);
        l = i;
      } else {
        if (i < r) sort(i, r);
        r = j;
      }
    }
  };
  sort(0, Count() - 1);
}

// The count must drop first, since SetCapacity refuses a value below Count(). SetCount deletes
// from the end one item at a time, so each non-nil item gets its lnDeleted notice.
void TList::Clear() {
  SetCount(0);
  SetCapacity(0);
}

void TList::Pack() { items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end()); }

void TList::SetCount(Integer newCount) {
  if (newCount < 0) throw EListError(Format(LoadResString(SListCountError), {newCount}));
  if (newCount > capacity_) SetCapacity(newCount);
  if (newCount > Count()) {
    items_.resize(newCount, nullptr);
  } else {
    while (Count() > newCount) Delete(Count() - 1);
  }
}

// capacity_ is the logical capacity and is kept apart from the vector's own. Lowering it changes
// only the number; the vector's memory is not given back, and is reserved again only when the
// request exceeds it.
void TList::SetCapacity(Integer newCapacity) {
  if (newCapacity < Count()) throw EListError(Format(LoadResString(SListCapacityError), {newCapacity}));
  capacity_ = newCapacity;
  if (static_cast<std::size_t>(newCapacity) > items_.capacity()) items_.reserve(newCapacity);
}

void* TList::Items(Integer index) const {
  if (index < 0 || index >= Count()) Error(index);
  return items_[index];
}

void TList::SetItems(Integer index, void* item) {
  if (index < 0 || index >= Count()) Error(index);
  void* old = items_[index];
  // Without this return, an owning list given the object it already holds would free it and keep
  // the dangling pointer.
  if (old == item) return;
  items_[index] = item;
  if (old) Notify(old, lnDeleted);
  if (item) Notify(item, lnAdded);
}

// ---- TObjectList -------------------------------------------------------------

TObjectList::~TObjectList() { Clear(); }

// Only lnDeleted frees, which is why Extract, with its lnExtracted, hands the object back alive.
// Ownership is read at the time of the notice, so SetOwnsObjects also applies to items already in
// the list.
void TObjectList::Notify(void* item, TListNotification action) {
  if (action == lnDeleted && ownsObjects_) delete static_cast<TObject*>(item);
  TList::Notify(item, action);
}

// ---- TStrings ----------------------------------------------------------------

void TStrings::Error(Integer index) { throw EStringListError(Format(LoadResString(SListIndexError), {index})); }

int TStrings::CompareStrings(const std::string& a, const std::string& b) const { return AnsiCompareText(a, b); }

Integer TStrings::AddObject(const std::string& s, TObject* obj) {
  Integer index = Count();
  InsertObject(index, s, obj);
  return index;
}

void TStrings::AddStrings(const TStrings& other) {
  BeginUpdate();
  try {
    for (Integer i = 0; i < other.Count(); ++i) AddObject(other.Strings(i), other.Objects(i));
  } catch (...) {
    // The count must come back down on failure as well, otherwise the list would stay in its
    // updating state.
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStrings::Assign(const TStrings& other) {
  // Clearing the target would empty the source when both are the same list.
  if (&other == this) return;
  BeginUpdate();
  try {
    Clear();
    AddStrings(other);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

bool TStrings::Equals(const TStrings& other) const {
  if (Count() != other.Count()) return false;
  for (Integer i = 0; i < Count(); ++i)
    if (Strings(i) != other.Strings(i)) return false;
  return true;
}

void TStrings::Exchange(Integer index1, Integer index2) {
  BeginUpdate();
  std::string s = Strings(index1);
  TObject* o = Objects(index1);
  Put(index1, Strings(index2));
  PutObject(index1, Objects(index2));
  Put(index2, s);
  PutObject(index2, o);
  EndUpdate();
}

void TStrings::Move(Integer curIndex, Integer newIndex) {
  if (curIndex == newIndex) return;
  BeginUpdate();
  try {
    std::string s = Strings(curIndex);
    TObject* o = Objects(curIndex);
    PutObject(curIndex, nullptr);  // the object moves; an owning list must not free it
    Delete(curIndex);
    // newIndex counts positions after the deletion: with a, b, c, Move(0, 2) leaves b, c and then
    // inserts a at 2, giving b, c, a.
    InsertObject(newIndex, s, o);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

Integer TStrings::IndexOf(const std::string& s) const {
  for (Integer i = 0; i < Count(); ++i)
    if (CompareStrings(Strings(i), s) == 0) return i;
  return -1;
}

// Lines without a separator are skipped, so an empty name can match only a line that starts with
// the separator. The first match wins, and names compare by CompareStrings, as whole strings do in
// IndexOf.
Integer TStrings::IndexOfName(const std::string& name) const {
  for (Integer i = 0; i < Count(); ++i) {
    std::string s = Strings(i);
    std::size_t p = s.find(NameValueSeparator);
    if (p != std::string::npos && CompareStrings(s.substr(0, p), name) == 0) return i;
  }
  return -1;
}

Integer TStrings::IndexOfObject(const TObject* obj) const {
  for (Integer i = 0; i < Count(); ++i)
    if (Objects(i) == obj) return i;
  return -1;
}

std::string TStrings::Names(Integer index) const {
  std::string s = Strings(index);
  std::size_t p = s.find(NameValueSeparator);
  return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string TStrings::ValueFromIndex(Integer index) const {
  std::string s = Strings(index);
  std::size_t p = s.find(NameValueSeparator);
  return p == std::string::npos ? std::string() : s.substr(p + 1);
}

std::string TStrings::Values(const std::string& name) const {
  Integer i = IndexOfName(name);
  return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStrings::SetValue(const std::string& name, const std::string& value) {
  Integer i = IndexOfName(name);
  if (!value.empty()) {
    // The whole line is rebuilt, so the name takes the spelling passed in: with the
    // case-insensitive comparison, setting "color" to "2" turns "Color=1" into "color=2".
    std::string line = name + NameValueSeparator + value;
    if (i < 0)
      Add(line);
    else
      Put(i, line);
  } else if (i >= 0) {
    Delete(i);
  }
}

std::string TStrings::DelimitedText() const { return JoinDelimited(Delimiter, QuoteChar, StrictDelimiter); }

void TStrings::SetDelimitedText(const std::string& text) { SplitDelimited(text, Delimiter, QuoteChar, StrictDelimiter); }

std::string TStrings::CommaText() const { return JoinDelimited(',', '"', false); }

void TStrings::SetCommaText(const std::string& text) { SplitDelimited(text, ',', '"', false); }

std::string TStrings::JoinDelimited(char delimiter, char quoteChar, bool strict) const {
  // A list of one empty string is written as two quotes, because an empty result already stands
  // for a list without items.
  if (Count() == 1 && Strings(0).empty()) return std::string(2, quoteChar);
  std::string out;
  for (Integer i = 0; i < Count(); ++i) {
    std::string s = Strings(i);
    // Blanks and control characters need quotes only when not strict, since a strict reading does
    // not split at them. The unsigned cast keeps bytes above 127 from counting as negative and so
    // as blanks. With comma and double quote, the items a b and c become "a b",c.
    bool quote = std::any_of(s.begin(), s.end(), [&](char c) {
      return c == quoteChar || c == delimiter || c == '\0' || (!strict && static_cast<unsigned char>(c) <= ' ');
    });
    if (i) out += delimiter;
    out += quote ? AnsiQuotedStr(s, quoteChar) : s;
  }
  return out;
}

// Replaces the content with the items read. When not strict, a run of blanks separates items just
// as a delimiter does, and blanks around a delimiter are dropped: a b,"c d", gives a, b, c d and
// an empty last item.
void TStrings::SplitDelimited(const std::string& text, char delimiter, char quoteChar, bool strict) {
  auto blank = [&](char c) { return !strict && c != '\0' && static_cast<unsigned char>(c) <= ' '; };
  BeginUpdate();
  try {
    Clear();
    std::size_t i = 0, n = text.size();
    while (i < n && blank(text[i])) ++i;
    while (i < n) {
      std::string item;
      if (text[i] == quoteChar) {
        ++i;
        while (i < n) {
          if (text[i] == quoteChar) {
            // A doubled quote inside a quoted item stands for one quote character; a single one
            // ends the item. An item whose closing quote is absent runs to the end of the text.
            if (i + 1 < n && text[i + 1] == quoteChar) {
              item += quoteChar;
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          item += text[i++];
        }
      } else {
        std::size_t start = i;
        while (i < n && text[i] != delimiter && (strict || static_cast<unsigned char>(text[i]) > ' ')) ++i;
        item = text.substr(start, i - start);
      }
      Add(item);
      while (i < n && blank(text[i])) ++i;
      if (i < n && text[i] == delimiter) {
        if (i + 1 == n) Add("");  // a trailing delimiter ends with an empty item
        ++i;
        while (i < n && blank(text[i])) ++i;
      }
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

std::string TStrings::Text() const {
  std::string out;
  for (Integer i = 0; i < Count(); ++i) {
    out += Strings(i);
    out += LineBreak;
  }
  return out;
}

// A final line break adds no empty line, so the output of Text() with its default LineBreak reads
// back with the same number of lines. "a", CR LF, CR LF, "b" gives a, an empty line and b.
void TStrings::SetText(const std::string& text) {
  BeginUpdate();
  try {
    Clear();
    std::size_t i = 0, n = text.size();
    while (i < n) {
      std::size_t start = i;
      while (i < n && text[i] != '\r' && text[i] != '\n') ++i;
      Add(text.substr(start, i - start));
      // Testing CR before LF makes CR LF one break, while either character alone also ends a line.
      if (i < n && text[i] == '\r') ++i;
      if (i < n && text[i] == '\n') ++i;
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

// Reads from the stream's current position to its end and replaces the list's content.
void TStrings::LoadFromStream(TStream& stream) {
  Int64 size = stream.Remaining();
  std::string text(static_cast<std::size_t>(std::max<Int64>(size, 0)), '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    // A read may return fewer bytes than asked, hence the loop; each request is capped at 1 << 30
    // bytes so that the size fits an Integer.
    Integer chunk = static_cast<Integer>(std::min<std::size_t>(text.size() - got, 1 << 30));
    Integer n = stream.Read(text.data() + got, chunk);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  // If the stream ended early, this cuts off the zero bytes that were never filled.
  text.resize(got);
  SetText(text);
}

void TStrings::SaveToStream(TStream& stream) const {
  std::string text = Text();
  std::size_t done = 0;
  while (done < text.size()) {
    Integer chunk = static_cast<Integer>(std::min<std::size_t>(text.size() - done, 1 << 30));
    stream.WriteBuffer(text.data() + done, chunk);
    // Counts the whole chunk as written, so the loop relies on WriteBuffer either writing all of
    // it or throwing.
    done += static_cast<std::size_t>(chunk);
  }
}

void TStrings::LoadFromFile(const std::string& fileName) {
  TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(stream);
}

void TStrings::SaveToFile(const std::string& fileName) const {
  TFileStream stream(fileName, fmCreate);
  SaveToStream(stream);
  stream.Flush();
}

void TStrings::BeginUpdate() {
  // Only the outermost call reaches SetUpdateState. It runs before the increment, so UpdateCount()
  // still answers 0 inside the hook.
  if (updateCount_ == 0) SetUpdateState(true);
  ++updateCount_;
}

void TStrings::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored, and the counter never goes below 0.
  if (updateCount_ > 0 && --updateCount_ == 0) SetUpdateState(false);
}
