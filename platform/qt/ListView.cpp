// List views: items, columns, selection, sorting and scrolling.
#include "platform/qt/ListView.h"

#include <algorithm>

#include "platform/Collation.h"
#include "platform/Exceptions.h"
#include "platform/SysConst.h"
#include "platform/SysUtils.h"
#include "platform/qt/ImgList.h"
#include "platform/qt/WinApi.h"

namespace {

// Keeps the items and columns of a list view and works out the row and column geometry that
// painting and hit testing share. Item edits go up to the view, which raises its events, sorts
// again where the sort type asks for it and repaints. The item list owns its items through raw
// pointers, and selection and check marks live in the items, so sorting only reorders pointers.
// Focus is held as a pointer too, while the Shift anchor and the top row are indexes. Inside
// BeginUpdate and EndUpdate, the sort after an item edit waits for the outermost EndUpdate.
[[noreturn]] void IndexError(Integer i) { throw EListError(Format(LoadResString(SListIndexError), {i})); }

}  // namespace

// --- items ---------------------------------------------------------------------------------

TListItem::TListItem(TListItems* owner) : owner_(owner) {
  subItems_.OnChange = [this](TObject*) { Changed(ctText); };
}

// Unhooks the handler first, so that nothing subItems_ does while it is destroyed can call back
// into a half-destroyed item.
TListItem::~TListItem() { subItems_.OnChange = nullptr; }

TCustomListView* TListItem::ListView() const { return owner_ ? owner_->Owner() : nullptr; }

// An item without an owner has no view, so its setters then just store the value.
void TListItem::Changed(TItemChange c) {
  if (TCustomListView* v = ListView()) v->ItemChanged(this, c);
}

void TListItem::SetCaption(const std::string& s) {
  if (s == caption_) return;
  caption_ = s;
  Changed(ctText);
}

void TListItem::SetImageIndex(Integer i) {
  if (i == imageIndex_) return;
  imageIndex_ = i;
  Changed(ctImage);
}

void TListItem::SetStateIndex(Integer i) {
  if (i == stateIndex_) return;
  stateIndex_ = i;
  Changed(ctState);
}

// The early return keeps events to real changes. The nested calls pass false and so skip the loop
// that clears the others; handlers hear of the old item going before the new one is selected.
void TListItem::SetSelected(bool v) {
  if (v == selected_) return;
  TCustomListView* view = ListView();
  if (v && view && !view->MultiSelect) {
    // One selected item at a time: the others go first.
    for (TListItem* o : owner_->items_)
      if (o != this && o->selected_) o->SetSelected(false);
  }
  selected_ = v;
  if (view) view->SelectionChanged(this);
}

bool TListItem::Focused() const {
  TCustomListView* v = ListView();
  return v && v->ItemFocused() == this;
}

void TListItem::SetFocused(bool v) {
  TCustomListView* view = ListView();
  if (!view) return;
  if (v)
    view->SetItemFocused(this);
  else if (Focused())
    view->SetItemFocused(nullptr);
}

// Reported as ctState, the same code a selection change uses, but without OnSelectItem.
void TListItem::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  Changed(ctState);
}

Integer TListItem::Index() const { return owner_ ? owner_->IndexOf(this) : -1; }

// Splits the row from left to right: 16 pixels for a check box or state picture, the small picture
// plus 2, then the caption up to the end of the first column. With check boxes, 16-wide pictures
// and a first column of 100, unscrolled, drIcon is 16 to 34 and drLabel 34 to 100. drSelectBounds
// without RowSelect is 16 to 100. PaintItem advances by the same amounts, so the two must change
// together.
TRect TListItem::DisplayRect(TDisplayCode code) const {
  TCustomListView* v = ListView();
  if (!v) return {};
  TRect row = v->ItemRowRect(Index());
  if (code == drBounds || (code == drSelectBounds && v->RowSelect)) return row;
  Integer x = row.Left + (v->Checkboxes() || v->StateImages ? 16 : 0);
  Integer iconW = v->SmallImages ? v->SmallImages->Width() + 2 : 0;
  if (code == drIcon) return {x, row.Top, x + iconW, row.Bottom};
  std::vector<Integer> w = v->ShownWidths();
  Integer right = v->ViewStyle() == vsReport && !w.empty() ? row.Left + w[0] : row.Right;
  if (code == drLabel) return {x + iconW, row.Top, right, row.Bottom};
  return {x, row.Top, right, row.Bottom};
}

// Scrolls by the least number of rows that brings the item in. With 5 rows shown from row 0, item
// 7 needs 7 - 5 + 1 - 0 = 3 rows, which leaves 3 to 7 in view. Whole multiples of RowHeight are
// passed, so Scroll has nothing to round.
void TListItem::MakeVisible(bool partialOK) {
  TCustomListView* v = ListView();
  if (!v) return;
  Integer i = Index();
  Integer rows = std::max(1, v->VisibleRowCount());
  if (i < v->topRow_)
    v->Scroll(0, (i - v->topRow_) * v->RowHeight());
  else if (i >= v->topRow_ + rows)
    v->Scroll(0, (i - rows + 1 - v->topRow_) * v->RowHeight());
}

// Frees this object, so the caller must not touch the item afterwards. An item without an owner is
// left alone.
void TListItem::Delete() {
  if (owner_) owner_->Delete(Index());
}

// Frees the items without going through ItemRemoved, so OnDeletion is not raised for them.
TListItems::~TListItems() {
  for (TListItem* i : items_) delete i;
}

TListItem* TListItems::Item(Integer i) const {
  if (i < 0 || i >= Count()) IndexError(i);
  return items_[std::size_t(i)];
}

TListItem* TListItems::Add() { return Insert(Count()); }

// An index equal to Count appends. OnInsert runs while the caption is still empty and before any
// sorting. ItemsChanged may then move the item, so callers should keep the pointer returned and
// not rely on the index they passed.
TListItem* TListItems::Insert(Integer index) {
  if (index < 0 || index > Count()) IndexError(index);
  auto* item = new TListItem(this);
  items_.insert(items_.begin() + index, item);
  if (view_->OnInsert) view_->OnInsert(view_, item);
  view_->ItemsChanged();
  return item;
}

void TListItems::Delete(Integer index) {
  TListItem* item = Item(index);
  // Comes before the erase, so that an OnDeletion handler still finds the item whole and in its
  // place. It also drops the view's focus pointer before the item is freed.
  view_->ItemRemoved(item);
  items_.erase(items_.begin() + index);
  delete item;
  view_->ItemsChanged();
}

void TListItems::Clear() {
  // Batched, so that the sort and scroll update run once and not per item. Items go from the end,
  // which spares the vector from moving the others, and OnDeletion is still raised for each.
  BeginUpdate();
  while (!items_.empty()) Delete(Count() - 1);
  EndUpdate();
}

Integer TListItems::IndexOf(const TListItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : Integer(it - items_.begin());
}

void TListItems::BeginUpdate() { ++updating_; }

void TListItems::EndUpdate() {
  // Calls nest: after two BeginUpdate calls the first EndUpdate does nothing and the second
  // refreshes. A surplus EndUpdate is ignored, so the counter can't go below zero.
  if (updating_ > 0 && --updating_ == 0) view_->ItemsChanged();
}

// --- columns -------------------------------------------------------------------------------

void TListColumn::Changed() {
  if (view_) {
    view_->UpdateScrollRange();
    view_->Invalidate();
  }
}

void TListColumn::SetCaption(const std::string& s) {
  caption_ = s;
  Changed();
}

// An AutoSize column has no fixed width of its own, so its share is worked out afresh from the
// present client width. width_ is the answer only for fixed columns or without a view.
Integer TListColumn::Width() const {
  if (autoSize_ && view_) {
    std::vector<Integer> w = view_->ShownWidths();
    if (index_ < Integer(w.size())) return w[std::size_t(index_)];
  }
  return width_;
}

// A limit of 0 means none. MaxWidth is applied last and wins a conflict: 20 with MinWidth 40 and
// MaxWidth 30 becomes 40, then 30. ShownWidths uses the same order.
void TListColumn::SetWidth(Integer w) {
  if (MinWidth > 0) w = std::max(w, MinWidth);
  if (MaxWidth > 0) w = std::min(w, MaxWidth);
  width_ = std::max(0, w);
  Changed();
}

void TListColumn::SetAlignment(TAlignment a) {
  alignment_ = a;
  Changed();
}

void TListColumn::SetAutoSize(bool v) {
  autoSize_ = v;
  Changed();
}

TListColumns::~TListColumns() = default;

TListColumn* TListColumns::Items(Integer i) const {
  if (i < 0 || i >= Count()) IndexError(i);
  return columns_[std::size_t(i)].get();
}

TListColumn* TListColumns::Add() {
  columns_.push_back(std::make_unique<TListColumn>());
  // The view must be set before Changed, which does nothing without one.
  columns_.back()->view_ = view_;
  columns_.back()->index_ = Count() - 1;
  columns_.back()->Changed();
  return columns_.back().get();
}

void TListColumns::Delete(Integer i) {
  // Called only for its range check, which throws before anything is erased.
  Items(i);
  columns_.erase(columns_.begin() + i);
  // index_ must equal the position in columns_, because Width looks up its share by it.
  for (Integer k = 0; k < Count(); ++k) columns_[std::size_t(k)]->index_ = k;
  view_->Invalidate();
}

void TListColumns::Clear() {
  columns_.clear();
  view_->Invalidate();
}

// --- the view ------------------------------------------------------------------------------

TCustomListView::TCustomListView(TComponent* owner) : TCustomControl(owner) {
  controlStyle_ = {csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
  width_ = 250;
  height_ = 150;
  color_ = clWindow;
  parentColor_ = false;
  SetTabStop(true);
}

TCustomListView::~TCustomListView() {
  // The items are members and are destroyed after this body. The flag makes ItemChanged,
  // SelectionChanged, ItemRemoved and UpdateScrollRange return or stay silent, so no program
  // handler hears from a view that is going away.
  destroying_ = true;
  focused_ = nullptr;
}

void TCustomListView::SetViewStyle(TViewStyle v) {
  viewStyle_ = v;
  UpdateScrollRange();
  Invalidate();
}

void TCustomListView::SetCheckboxes(bool v) {
  checkboxes_ = v;
  Invalidate();
}

void TCustomListView::SetGridLines(bool v) {
  gridLines_ = v;
  Invalidate();
}

void TCustomListView::SetShowColumnHeaders(bool v) {
  showHeaders_ = v;
  UpdateScrollRange();
  Invalidate();
}

void TCustomListView::SetSortType(TSortType t) {
  sortType_ = t;
  if (t != stNone) AlphaSort();
}

void TCustomListView::ItemChanged(TListItem* item, TItemChange c) {
  if (destroying_) return;
  if (OnChange) OnChange(this, item, c);
  // Only a text change can affect a caption sort. The item may move here, so its index before
  // SetCaption need not hold afterwards.
  if (c == ctText && items_.updating_ == 0 && (sortType_ == stText || sortType_ == stBoth)) AlphaSort();
  Invalidate();
}

// Raises OnChange, then OnSelectItem. A handler may free the view, so self is tested after each
// one before a member is touched again.
void TCustomListView::SelectionChanged(TListItem* item) {
  if (destroying_) return;
  TComponentRef self = Ref();
  if (OnChange) OnChange(this, item, ctState);
  if (self && OnSelectItem) OnSelectItem(this, item, item->Selected());
  if (self) Invalidate();
}

void TCustomListView::ItemRemoved(TListItem* item) {
  if (focused_ == item) focused_ = nullptr;
  if (!destroying_ && OnDeletion) OnDeletion(this, item);
}

void TCustomListView::ItemsChanged() {
  if (items_.updating_ > 0) return;
  SortIfNeeded();
  Integer n = items_.Count();
  // The anchor is an index and does not follow its item; once it lies past the end it is
  // forgotten, and the next Shift click starts afresh.
  if (anchor_ >= n) anchor_ = -1;
  UpdateScrollRange();
  Invalidate();
}

void TCustomListView::SortIfNeeded() {
  if (sortType_ != stNone) AlphaSort();
}

TListItem* TCustomListView::Selected() const {
  for (TListItem* i : items_.items_)
    if (i->Selected()) return i;
  return nullptr;
}

// Leaves at most this item selected, even with MultiSelect; nullptr clears the selection. An item
// that is already selected stays so and raises no event.
void TCustomListView::SetSelected(TListItem* item) {
  for (TListItem* i : items_.items_)
    if (i != item && i->Selected()) i->SetSelected(false);
  if (item) item->SetSelected(true);
}

Integer TCustomListView::ItemIndex() const {
  TListItem* s = Selected();
  return s ? s->Index() : -1;
}

// An index out of range, such as -1, clears the selection but leaves the focused item as it was.
void TCustomListView::SetItemIndex(Integer i) {
  SetSelected(i >= 0 && i < items_.Count() ? items_.Item(i) : nullptr);
  if (i >= 0 && i < items_.Count()) SetItemFocused(items_.Item(i));
}

void TCustomListView::SetItemFocused(TListItem* item) {
  if (item == focused_) return;
  focused_ = item;
  Invalidate();
}

Integer TCustomListView::SelCount() const {
  return Integer(std::count_if(items_.items_.begin(), items_.items_.end(), [](TListItem* i) { return i->Selected(); }));
}

void TCustomListView::ClearSelection() {
  for (TListItem* i : items_.items_)
    if (i->Selected()) i->SetSelected(false);
}

void TCustomListView::SelectAll() {
  if (!MultiSelect) return;
  for (TListItem* i : items_.items_) i->SetSelected(true);
}

// Passing each answer back as `start` walks the selection in index order. An item that is not in
// the list has index -1 and so also starts from the top.
TListItem* TCustomListView::GetNextSelected(TListItem* start) const {
  Integer from = start ? start->Index() + 1 : 0;
  for (Integer i = from; i < items_.Count(); ++i)
    if (items_.items_[std::size_t(i)]->Selected()) return items_.items_[std::size_t(i)];
  return nullptr;
}

// The tallest of text, picture and check box decides: text 13 high gives 16, and a 16-high picture
// raises that to 17. Measuring needs the control's font on the canvas, hence the const_cast.
Integer TCustomListView::RowHeight() const {
  auto* self = const_cast<TCustomListView*>(this);
  self->canvas_.Font()->Assign(font_);
  Integer h = self->canvas_.TextHeight("Ag") + 3;
  if (SmallImages) h = std::max(h, SmallImages->Height() + 1);
  if (checkboxes_) h = std::max(h, 15);
  return h;
}

// Answers 0 when there is no header, so callers can add it in every view style.
Integer TCustomListView::HeaderHeight() const {
  if (viewStyle_ != vsReport || !showHeaders_) return 0;
  auto* self = const_cast<TCustomListView*>(this);
  self->canvas_.Font()->Assign(font_);
  return self->canvas_.TextHeight("Ag") + 6;
}

TListItem* TCustomListView::TopItem() const {
  return topRow_ < items_.Count() ? items_.items_[std::size_t(topRow_)] : nullptr;
}

// Counts whole rows only: 130 pixels below the header at 17 each give 7.
Integer TCustomListView::VisibleRowCount() const {
  return std::max(0, (ClientHeight() - HeaderHeight()) / std::max(1, RowHeight()));
}

// Two passes: the first sums the fixed columns, the second deals out the rest. With 200 left,
// three AutoSize columns get 66, 66 and 68. If the first has MinWidth 100 they get 100, 66 and 34,
// since the last takes what remains.
std::vector<Integer> TCustomListView::ShownWidths() const {
  std::vector<Integer> w;
  Integer fixed = 0, autos = 0;
  for (Integer i = 0; i < columns_.Count(); ++i) {
    TListColumn* c = columns_.Items(i);
    if (c->AutoSize())
      ++autos;
    else
      fixed += c->width_;
  }
  Integer rest = std::max(0, ClientWidth() - fixed);
  Integer given = 0, seen = 0;
  for (Integer i = 0; i < columns_.Count(); ++i) {
    TListColumn* c = columns_.Items(i);
    if (!c->AutoSize()) {
      w.push_back(c->width_);
      continue;
    }
    // The remainder goes to the last AutoSize column.
    ++seen;
    Integer share = seen == autos ? rest - given : rest / autos;
    if (c->MinWidth > 0) share = std::max(share, c->MinWidth);
    if (c->MaxWidth > 0) share = std::min(share, c->MaxWidth);
    given += share;
    w.push_back(share);
  }
  return w;
}

// Each column covers its left edge but not its right. With widths 100 and 50 and a scroll of 30, x
// = 70 is column 1 with left edge 70. `left` is written only on a hit.
Integer TCustomListView::ColumnAt(Integer x, Integer* left) const {
  if (viewStyle_ != vsReport) return -1;
  std::vector<Integer> w = ShownWidths();
  Integer pos = -scrollX_;
  for (Integer i = 0; i < Integer(w.size()); ++i) {
    if (x >= pos && x < pos + w[std::size_t(i)]) {
      if (left) *left = pos;
      return i;
    }
    pos += w[std::size_t(i)];
  }
  return -1;
}

TRect TCustomListView::ItemRowRect(Integer index) const {
  Integer h = RowHeight();
  Integer top = HeaderHeight() + (index - topRow_) * h;
  Integer right = ClientWidth();
  if (viewStyle_ == vsReport) {
    Integer total = 0;
    for (Integer w : ShownWidths()) total += w;
    right = std::max(0, total) - scrollX_;
  }
  return {-scrollX_, top, right, top + h};
}

TListItem* TCustomListView::GetItemAt(Integer x, Integer y) const {
  Integer header = HeaderHeight();
  if (y < header || x < 0 || x >= ClientWidth()) return nullptr;
  // y is at or below the header here, so the division can't round a negative offset up into the
  // first row.
  Integer i = topRow_ + (y - header) / std::max(1, RowHeight());
  if (i < 0 || i >= items_.Count()) return nullptr;
  TListItem* item = items_.items_[std::size_t(i)];
  // Beyond the columns nothing is hit, and outside report style or without
  // RowSelect only the picture and the caption are.
  TRect r = item->DisplayRect(RowSelect ? drBounds : drSelectBounds);
  r.Left = item->DisplayRect(drBounds).Left;  // the check box counts
  return x >= r.Left && x < r.Right ? item : nullptr;
}

void TCustomListView::Scroll(Integer dx, Integer dy) {
  Integer h = std::max(1, RowHeight());
  Integer maxTop = std::max(0, items_.Count() - VisibleRowCount());
  Integer rows = dy / h;
  // A remainder counts as a full row away from zero, so a small dy still moves: with rows of 16,
  // 50 gives 4 rows and -5 gives -1.
  if (dy % h != 0) rows += dy > 0 ? 1 : -1;
  Integer top = std::clamp(topRow_ + rows, 0, maxTop);
  Integer total = 0;
  for (Integer w : ShownWidths()) total += w;
  Integer x = viewStyle_ == vsReport ? std::clamp(scrollX_ + dx, 0, std::max(0, total - ClientWidth())) : 0;
  // At either end nothing changes, which saves the repaint.
  if (top == topRow_ && x == scrollX_) return;
  topRow_ = top;
  scrollX_ = x;
  UpdateScrollRange();
  Invalidate();
}

void TCustomListView::UpdateScrollRange() {
  if (destroying_) return;
  Integer maxTop = std::max(0, items_.Count() - VisibleRowCount());
  topRow_ = std::clamp(topRow_, 0, maxTop);
  TScrollInfo si;
  si.fMask = SIF_ALL;
  si.nMin = 0;
  // The bar's last position is nMax - nPage + 1. For 20 items and 8 visible rows that is 19 - 8 +
  // 1 = 12, the same as maxTop.
  si.nMax = std::max(0, items_.Count() - 1);
  si.nPage = Cardinal(std::max(1, VisibleRowCount()));
  si.nPos = topRow_;
  SetScrollInfo(SB_VERT, si);
}

// OnCompare overrides every sort type. Without it, stData orders by the Data pointer values, and
// stBoth uses them only to split equal captions.
void TCustomListView::Compare(TListItem* a, TListItem* b, Integer data, Integer& result) {
  if (OnCompare) {
    OnCompare(this, a, b, data, result);
    return;
  }
  if (sortType_ == stData) {
    result = a->Data < b->Data ? -1 : a->Data > b->Data ? 1 : 0;
    return;
  }
  result = AnsiCompareText(a->Caption(), b->Caption());
  if (result == 0 && sortType_ == stBoth) result = a->Data < b->Data ? -1 : a->Data > b->Data ? 1 : 0;
}

bool TCustomListView::AlphaSort() {
  return CustomSort(nullptr, 0);
}

// A given `compare` takes the place of OnCompare and the sort type. It must order items
// consistently, as std::stable_sort requires. Selection and focus travel with the items, while
// anchor_ and topRow_ keep their row numbers.
bool TCustomListView::CustomSort(TLVCompareFunc compare, Integer data) {
  std::vector<TListItem*>& v = items_.items_;
  // A stable sort: equal items keep their order.
  std::stable_sort(v.begin(), v.end(), [&](TListItem* a, TListItem* b) {
    // Starts at 0, so an OnCompare handler that leaves the result alone means equal.
    Integer r = 0;
    if (compare)
      r = compare(a, b, data);
    else
      Compare(a, b, data, r);
    return r < 0;
  });
  Invalidate();
  return true;
}
