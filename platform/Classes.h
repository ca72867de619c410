// The platform's list classes: TList (untyped pointers), TObjectList
// (optionally owning its objects), TStrings and TStringList. Indexes are
// 0-based; a bad index raises EListError ("Indice de liste hors limites (%d)").
//
// Properties are pairs of functions: Count() / SetCount(n), Sorted() /
// SetSorted(b), Strings(i) / Put(i, s), Objects(i) / PutObject(i, o),
// Values(name) / SetValue(name, v), Text() / SetText(s)…
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Types.h"

class TStream;

using TNotifyEvent = std::function<void(TObject* sender)>;

// ---------------------------------------------------------------------------
// TList

enum TListNotification { lnAdded, lnExtracted, lnDeleted };
// <0, 0 or >0, as the items' order.
using TListSortCompare = std::function<Integer(void* item1, void* item2)>;

class TList : public TObject {
  Q_CLASS(TList, TObject)
 public:
  TList() = default;
  ~TList() override;

  Integer Add(void* item);
  void Insert(Integer index, void* item);
  void Delete(Integer index);
  // Deletes the first occurrence; answers its former index or -1.
  Integer Remove(void* item);
  // Takes the item out without the deletion notice; answers it or nullptr.
  void* Extract(void* item);
  Integer IndexOf(void* item) const;
  void Exchange(Integer index1, Integer index2);
  void Move(Integer curIndex, Integer newIndex);
  // The platform's quicksort (same order of equal items as the original).
  // An inconsistent comparison cannot make it read outside the list.
  void Sort(const TListSortCompare& compare);
  void Clear();
  // Removes the nil items.
  void Pack();
  void* First() const { return Items(0); }
  void* Last() const { return Items(Count() - 1); }

  Integer Count() const { return static_cast<Integer>(items_.size()); }
  // Growing appends nil items; shrinking deletes from the end.
  void SetCount(Integer newCount);
  Integer Capacity() const { return capacity_; }
  void SetCapacity(Integer newCapacity);
  void* Items(Integer index) const;
  void SetItems(Integer index, void* item);
  void* operator[](Integer index) const { return Items(index); }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 protected:
  // Called after an item is added, extracted or deleted (never for nil).
  virtual void Notify(void* item, TListNotification action) {}
  [[noreturn]] static void Error(Integer index);

 private:
  void Grow();
  std::vector<void*> items_;
  Integer capacity_ = 0;
};

// A list of objects that frees them on deletion when it owns them (the
// default). Extract hands an object back without freeing it.
class TObjectList : public TList {
  Q_CLASS(TObjectList, TList)
 public:
  TObjectList() = default;
  explicit TObjectList(bool ownsObjects) : ownsObjects_(ownsObjects) {}
  ~TObjectList() override;

  Integer Add(TObject* obj) { return TList::Add(obj); }
  void Insert(Integer index, TObject* obj) { TList::Insert(index, obj); }
  Integer Remove(TObject* obj) { return TList::Remove(obj); }
  TObject* Extract(TObject* obj) { return static_cast<TObject*>(TList::Extract(obj)); }
  Integer IndexOf(TObject* obj) const { return TList::IndexOf(obj); }
  TObject* Items(Integer index) const { return static_cast<TObject*>(TList::Items(index)); }
  void SetItems(Integer index, TObject* obj) { TList::SetItems(index, obj); }
  TObject* operator[](Integer index) const { return Items(index); }
  TObject* First() const { return Items(0); }
  TObject* Last() const { return Items(Count() - 1); }
  bool OwnsObjects() const { return ownsObjects_; }
  void SetOwnsObjects(bool owns) { ownsObjects_ = owns; }

 protected:
  void Notify(void* item, TListNotification action) override;

 private:
  bool ownsObjects_ = true;
};

// ---------------------------------------------------------------------------
// TStrings

class TStrings : public TObject {
  Q_CLASS(TStrings, TObject)
 public:
  TStrings() = default;

  // The storage: what a descendant provides.
  virtual Integer Count() const = 0;
  virtual std::string Strings(Integer index) const = 0;
  virtual TObject* Objects(Integer index) const = 0;
  virtual void Put(Integer index, const std::string& s) = 0;
  virtual void PutObject(Integer index, TObject* obj) = 0;
  virtual void InsertObject(Integer index, const std::string& s, TObject* obj) = 0;
  virtual void Delete(Integer index) = 0;
  virtual void Clear() = 0;

  std::string operator[](Integer index) const { return Strings(index); }
  void Insert(Integer index, const std::string& s) { InsertObject(index, s, nullptr); }
  virtual Integer Add(const std::string& s) { return AddObject(s, nullptr); }
  virtual Integer AddObject(const std::string& s, TObject* obj);
  void Append(const std::string& s) { Add(s); }
  void AddStrings(const TStrings& other);
  // Copies the strings and objects of `other` (not its settings).
  virtual void Assign(const TStrings& other);
  bool Equals(const TStrings& other) const;
  virtual void Exchange(Integer index1, Integer index2);
  virtual void Move(Integer curIndex, Integer newIndex);
  virtual Integer IndexOf(const std::string& s) const;
  Integer IndexOfName(const std::string& name) const;
  Integer IndexOfObject(const TObject* obj) const;

  // "name=value" lines: the name is the part before the first separator
  // ("" when there is none), the value the part after.
  std::string Names(Integer index) const;
  std::string ValueFromIndex(Integer index) const;
  std::string Values(const std::string& name) const;
  // An empty value deletes the line; otherwise the line is set or added.
  void SetValue(const std::string& name, const std::string& value);

  // Items separated by Delimiter; an item holding a blank, a control
  // character, the delimiter or the quote is quoted with QuoteChar (inner
  // quotes doubled). Reading also splits at blanks unless StrictDelimiter.
  std::string DelimitedText() const;
  void SetDelimitedText(const std::string& text);
  // DelimitedText with "," and '"'.
  std::string CommaText() const;
  void SetCommaText(const std::string& text);
  // Each line followed by CR LF; reading accepts CR LF, LF and CR.
  std::string Text() const;
  virtual void SetText(const std::string& text);

  // 8-bit texts, as they are.
  virtual void LoadFromStream(TStream& stream);
  virtual void SaveToStream(TStream& stream) const;
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

  // Changes between BeginUpdate and the matching EndUpdate raise one
  // OnChange at the end.
  void BeginUpdate();
  void EndUpdate();
  Integer UpdateCount() const { return updateCount_; }

  char Delimiter = ',';
  char QuoteChar = '"';
  char NameValueSeparator = '=';
  bool StrictDelimiter = false;
  std::string LineBreak = "\r\n";

 protected:
  // Case-insensitive French comparison (AnsiCompareText); TStringList
  // follows its CaseSensitive setting.
  virtual int CompareStrings(const std::string& a, const std::string& b) const;
  virtual void SetUpdateState(bool updating) {}
  [[noreturn]] static void Error(Integer index);

 private:
  std::string JoinDelimited(char delimiter, char quoteChar, bool strict) const;
  void SplitDelimited(const std::string& text, char delimiter, char quoteChar, bool strict);
  Integer updateCount_ = 0;
};

// ---------------------------------------------------------------------------
// TStringList

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;
// <0, 0 or >0 as the items at index1 and index2 of the list.
using TStringListSortCompare = std::function<Integer(TStringList* list, Integer index1, Integer index2)>;

class TStringList : public TStrings {
  Q_CLASS(TStringList, TStrings)
 public:
  TStringList() = default;
  explicit TStringList(bool ownsObjects) : ownsObjects_(ownsObjects) {}
  ~TStringList() override;

  Integer Count() const override { return static_cast<Integer>(items_.size()); }
  std::string Strings(Integer index) const override;
  TObject* Objects(Integer index) const override;
  // Raises EStringListError on a sorted list.
  void Put(Integer index, const std::string& s) override;
  void PutObject(Integer index, TObject* obj) override;
  // Raises EStringListError on a sorted list.
  void InsertObject(Integer index, const std::string& s, TObject* obj) override;
  void Delete(Integer index) override;
  void Clear() override;
  // On a sorted list the string goes to its place; an equal one is then
  // ignored (dupIgnore: answers the existing index), refused (dupError:
  // EStringListError) or added before the equals (dupAccept).
  Integer AddObject(const std::string& s, TObject* obj) override;
  void Exchange(Integer index1, Integer index2) override;
  Integer IndexOf(const std::string& s) const override;
  // Binary search of a sorted list: true and the first equal's index, or
  // false and the index where s would go.
  bool Find(const std::string& s, Integer& index) const;
  virtual void Sort();
  virtual void CustomSort(const TStringListSortCompare& compare);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates d) { duplicates_ = d; }
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool caseSensitive);
  bool OwnsObjects() const { return ownsObjects_; }
  void SetOwnsObjects(bool owns) { ownsObjects_ = owns; }

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  int CompareStrings(const std::string& a, const std::string& b) const override;
  void SetUpdateState(bool updating) override;
  virtual void Changed();
  virtual void Changing();

 private:
  struct TItem {
    std::string s;
    TObject* obj = nullptr;
  };
  void InsertItem(Integer index, const std::string& s, TObject* obj);
  void QuickSort(Integer l, Integer r, const TStringListSortCompare& compare);
  void CheckIndex(Integer index) const;

  std::vector<TItem> items_;
  bool sorted_ = false;
  TDuplicates duplicates_ = dupIgnore;
  bool caseSensitive_ = false;
  bool ownsObjects_ = false;
};
