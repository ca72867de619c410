// List views: items with a caption, sub-items, pictures, a check box and
// data, shown in report style (a header of columns, one row per item) or as
// a plain list. Qt-free; painted by the control.
//
// The other view styles (large and small icons) are shown as the list.
// Selection changes, by the user or by code, are reported through
// OnSelectItem and OnChange as the common control notifies them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/qt/Controls.h"
#include "platform/qt/TreeView.h"  // TSortType, shared with tree views

class TCustomImageList;
class TCustomListView;
class TListItems;

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
enum TItemChange { ctText, ctImage, ctState };
enum TDisplayCode { drBounds, drIcon, drLabel, drSelectBounds };
enum TCustomDrawStateItem { cdsSelected, cdsGrayed, cdsDisabled, cdsChecked, cdsFocused, cdsDefault, cdsHot };
using TCustomDrawState = TSet<TCustomDrawStateItem, 8>;

class TListItem : public TObject {
  Q_CLASS(TListItem, TObject)
 public:
  explicit TListItem(TListItems* owner = nullptr);
  ~TListItem() override;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& s);
  // Texts of the columns after the first; changes repaint the item.
  TStrings* SubItems() { return &subItems_; }
  void* Data = nullptr;
  Integer ImageIndex() const { return imageIndex_; }
  void SetImageIndex(Integer i);
  Integer StateIndex() const { return stateIndex_; }
  void SetStateIndex(Integer i);
  bool Selected() const { return selected_; }
  void SetSelected(bool v);
  bool Focused() const;
  void SetFocused(bool v);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  Integer Index() const;
  TListItems* Owner() const { return owner_; }
  TCustomListView* ListView() const;
  // The item's rectangles in the control's client coordinates.
  TRect DisplayRect(TDisplayCode code) const;
  void MakeVisible(bool partialOK = false);
  // Removes the item from its list and frees it.
  void Delete();

 private:
  friend class TListItems;
  friend class TCustomListView;
  void Changed(TItemChange c);
  TListItems* owner_;
  std::string caption_;
  TStringList subItems_;
  Integer imageIndex_ = -1;
  Integer stateIndex_ = -1;
  bool selected_ = false;
  bool checked_ = false;
};

class TListItems {
 public:
  explicit TListItems(TCustomListView* view) : view_(view) {}
  ~TListItems();
  TListItems(const TListItems&) = delete;
  TListItems& operator=(const TListItems&) = delete;
  Integer Count() const { return Integer(items_.size()); }
  TListItem* Item(Integer i) const;
  TListItem* operator[](Integer i) const { return Item(i); }
  // A new item at the end (or in sorted place when the view sorts).
  TListItem* Add();
  TListItem* Insert(Integer index);
  void Delete(Integer index);
  void Clear();
  Integer IndexOf(const TListItem* item) const;
  // Batch changes: one sort and one repaint at the end.
  void BeginUpdate();
  void EndUpdate();
  TCustomListView* Owner() const { return view_; }

 private:
  friend class TCustomListView;
  friend class TListItem;
  TCustomListView* view_;
  std::vector<TListItem*> items_;
  Integer updating_ = 0;
};

class TListColumn : public TObject {
  Q_CLASS(TListColumn, TObject)
 public:
  TListColumn() = default;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& s);
  // For AutoSize columns, the width they were given last.
  Integer Width() const;
  void SetWidth(Integer w);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  // AutoSize columns share what the others leave of the client width.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  Integer MinWidth = 0;
  Integer MaxWidth = 0;  // 0: none
  void* Tag = nullptr;
  Integer Index() const { return index_; }

 private:
  friend class TListColumns;
  friend class TCustomListView;
  void Changed();
  TCustomListView* view_ = nullptr;
  std::string caption_;
  Integer width_ = 50;
  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = false;
  Integer index_ = 0;
};

class TListColumns {
 public:
  explicit TListColumns(TCustomListView* view) : view_(view) {}
  ~TListColumns();
  TListColumns(const TListColumns&) = delete;
  TListColumns& operator=(const TListColumns&) = delete;
  Integer Count() const { return Integer(columns_.size()); }
  TListColumn* Items(Integer i) const;
  TListColumn* operator[](Integer i) const { return Items(i); }
  TListColumn* Add();
  void Delete(Integer i);
  void Clear();

 private:
  TCustomListView* view_;
  std::vector<std::unique_ptr<TListColumn>> columns_;
};

using TLVSelectItemEvent = std::function<void(TObject* sender, TListItem* item, bool selected)>;
using TLVChangeEvent = std::function<void(TObject* sender, TListItem* item, TItemChange change)>;
using TLVColumnClickEvent = std::function<void(TObject* sender, TListColumn* column)>;
using TLVCompareEvent = std::function<void(TObject* sender, TListItem* a, TListItem* b, Integer data, Integer& compare)>;
using TLVDeletedEvent = std::function<void(TObject* sender, TListItem* item)>;
using TLVCustomDrawItemEvent =
    std::function<void(TCustomListView* sender, TListItem* item, TCustomDrawState state, bool& defaultDraw)>;
using TLVCustomDrawSubItemEvent = std::function<void(TCustomListView* sender, TListItem* item, Integer subItem,
                                                     TCustomDrawState state, bool& defaultDraw)>;
using TLVCompareFunc = std::function<Integer(TListItem* a, TListItem* b, Integer data)>;

class TCustomListView : public TCustomControl {
  Q_CLASS(TCustomListView, TCustomControl)
 public:
  explicit TCustomListView(TComponent* owner = nullptr);
  ~TCustomListView() override;

  TListItems* Items() { return &items_; }
  TListColumns* Columns() { return &columns_; }
  TViewStyle ViewStyle() const { return viewStyle_; }
  void SetViewStyle(TViewStyle v);
  bool RowSelect = false;
  bool MultiSelect = false;
  bool ReadOnly = false;
  bool HideSelection = true;
  bool Checkboxes() const { return checkboxes_; }
  void SetCheckboxes(bool v);
  bool GridLines() const { return gridLines_; }
  void SetGridLines(bool v);
  bool ShowColumnHeaders() const { return showHeaders_; }
  void SetShowColumnHeaders(bool v);
  TCustomImageList* SmallImages = nullptr;
  TCustomImageList* StateImages = nullptr;
  TSortType SortType() const { return sortType_; }
  // Sorts at once when not stNone.
  void SetSortType(TSortType t);
  TBorderStyle BorderStyle = bsSingle;
  TFormBorderStyle ControlBorderStyle() const override { return BorderStyle; }

  // The first selected item (nullptr when none); setting selects only that one.
  TListItem* Selected() const;
  void SetSelected(TListItem* item);
  Integer ItemIndex() const;
  void SetItemIndex(Integer i);
  TListItem* ItemFocused() const { return focused_; }
  void SetItemFocused(TListItem* item);
  Integer SelCount() const;
  void ClearSelection();
  void SelectAll();
  // The next item after `start` (-1 index: from the top) in the given state.
  TListItem* GetNextSelected(TListItem* start) const;

  // Geometry: rows below the header, each RowHeight high.
  Integer RowHeight() const;
  Integer HeaderHeight() const;
  TListItem* TopItem() const;
  Integer TopIndex() const { return topRow_; }
  Integer VisibleRowCount() const;
  TListItem* GetItemAt(Integer x, Integer y) const;
  // The column under a client x (-1 when none), and its left edge.
  Integer ColumnAt(Integer x, Integer* left = nullptr) const;
  // Scrolls the rows (dy in pixels, rounded to rows) and the columns.
  void Scroll(Integer dx, Integer dy);
  // Sorts with OnCompare, else by caption (case-insensitive, locale order).
  bool AlphaSort();
  bool CustomSort(TLVCompareFunc compare, Integer data);

  TLVSelectItemEvent OnSelectItem;
  TLVChangeEvent OnChange;
  TLVColumnClickEvent OnColumnClick;
  TLVCompareEvent OnCompare;
  TLVDeletedEvent OnDeletion;
  TLVDeletedEvent OnInsert;
  TLVCustomDrawItemEvent OnCustomDrawItem;
  TLVCustomDrawSubItemEvent OnCustomDrawSubItem;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void KeyDown(Word& key, TShiftState shift) override;
  bool DoMouseWheel(TShiftState shift, Integer delta, TPoint mousePos) override;
  void Dispatch(TMessage& m) override;
  virtual void Compare(TListItem* a, TListItem* b, Integer data, Integer& result);

 private:
  friend class TListItem;
  friend class TListItems;
  friend class TListColumn;
  // Widths of the columns as shown (AutoSize ones share the rest).
  std::vector<Integer> ShownWidths() const;
  TRect ItemRowRect(Integer index) const;
  void ItemChanged(TListItem* item, TItemChange c);
  void SelectionChanged(TListItem* item);
  void ItemRemoved(TListItem* item);
  void ItemsChanged();
  void SortIfNeeded();
  void UpdateScrollRange();
  void SelectByUser(Integer index, TShiftState shift);
  void PaintHeader(TCanvas* c);
  void PaintItem(TCanvas* c, Integer index, const std::vector<Integer>& widths);

  TListItems items_{this};
  TListColumns columns_{this};
  TViewStyle viewStyle_ = vsIcon;
  bool checkboxes_ = false, gridLines_ = false, showHeaders_ = true;
  TSortType sortType_ = stNone;
  TListItem* focused_ = nullptr;
  Integer anchor_ = -1;  // where a Shift range starts
  Integer topRow_ = 0;   // first row shown
  Integer scrollX_ = 0;  // horizontal scroll in pixels
  bool destroying_ = false;
};

class TListView : public TCustomListView {
  Q_CLASS(TListView, TCustomListView)
 public:
  explicit TListView(TComponent* owner = nullptr) : TCustomListView(owner) {}
};
