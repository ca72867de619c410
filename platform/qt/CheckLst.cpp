// Check list boxes.
#include "platform/qt/CheckLst.h"

#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/SysConst.h"
#include "platform/SysUtils.h"
#include "platform/qt/WinApi.h"

// Centres a 13-pixel box in the height of r: a row of 16 leaves (16 - 13) / 2 = 1 pixel above it.
// The two one-pixel frames shrink the inner rectangle to 9 x 9, which the fill and the tick then
// use.
void DrawCheckBox(TCanvas* c, const TRect& r, TCheckBoxState state, bool enabled) {
  Integer top = r.Top + (r.Height() - 13) / 2;
  TRect box = Bounds(r.Left + 1, top, 13, 13);
  TBrush saved;
  saved.Assign(*c->Brush());
  TRect in = box;
  Frame3D(c, in, clBtnShadow, clBtnHighlight, 1);
  Frame3D(c, in, cl3DDkShadow, cl3DLight, 1);
  c->Brush()->SetColor(enabled && state != cbGrayed ? clWindow : clBtnFace);
  c->FillRect(in);
  if (state != cbUnchecked) {
    // The tick: three pixels thick, from the lower left up to the right.
    TColor ink = !enabled || state == cbGrayed ? clBtnShadow : clWindowText;
    Integer x = in.Left + 1, y = in.Top + 3;
    for (Integer i = 0; i < 7; ++i) {
      // Rises by 0, 1, 2, then 3, 2, 1, 0 over the seven columns, so the tick's lowest point is at
      // the fourth.
      Integer dy = i < 3 ? i : 4 - (i - 2);
      for (Integer k = 0; k < 3; ++k) c->SetPixel(x + i, y + dy + k, ColorToRGB(ink));
    }
  }
  c->Brush()->Assign(saved);
}

TCheckListBox::TCheckListBox(TComponent* owner) : TCustomListBox(owner) {
  Style = lbOwnerDrawFixed;
  itemHeight_ = 16;
  // Keeps one entry per item whenever the list changes; entries added by the resize start
  // unchecked and enabled.
  items_.OnChange = [this](TObject*) {
    if (items_.Count() == 0) entries_.clear();
    entries_.resize(std::size_t(items_.Count()));
    ItemsChanged();
  };
}

TCheckListBox::Entry& TCheckListBox::At(Integer i) {
  if (i < 0 || i >= items_.Count()) throw EListError(Format(LoadResString(SListIndexError), {i}));
  entries_.resize(std::size_t(items_.Count()));
  return entries_[std::size_t(i)];
}

TCheckBoxState TCheckListBox::State(Integer i) const {
  // Reading out of range answers unchecked, whereas SetState goes through At and raises
  // EListError.
  return i >= 0 && std::size_t(i) < entries_.size() ? entries_[std::size_t(i)].State : cbUnchecked;
}

void TCheckListBox::SetState(Integer i, TCheckBoxState s) {
  Entry& e = At(i);
  if (e.State == s) return;
  e.State = s;
  Redraw(i);
}

bool TCheckListBox::ItemEnabled(Integer i) const {
  return i < 0 || std::size_t(i) >= entries_.size() || entries_[std::size_t(i)].Enabled;
}

void TCheckListBox::SetItemEnabled(Integer i, bool v) {
  Entry& e = At(i);
  if (e.Enabled == v) return;
  e.Enabled = v;
  Redraw(i);
}

void TCheckListBox::Redraw(Integer i) {
  if (auto* h = dynamic_cast<TWSItemsHandle*>(ws_)) h->InvalidateItem(i);
}

void TCheckListBox::ToggleClickCheck(Integer i) {
  // Also covers the space key with no item selected, when the index is -1.
  if (i < 0 || i >= items_.Count() || !ItemEnabled(i)) return;
  TCheckBoxState s = State(i);
  TCheckBoxState next = s == cbUnchecked ? (AllowGrayed ? cbGrayed : cbChecked) : s == cbGrayed ? cbChecked : cbUnchecked;
  SetState(i, next);
  // The new state is already stored, so the handler reads it through State.
  if (OnClickCheck) OnClickCheck(this);
}

void TCheckListBox::MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) {
  // The inherited call can run a handler that frees this control, so it is checked before members
  // are used again.
  TComponentRef self = Ref();
  TCustomListBox::MouseDown(b, s, x, y);
  if (!self || b != mbLeft) return;
  Integer i = ItemAtPos({x, y}, true);
  if (i < 0) return;
  TRect r = ItemRect(i);
  // With r.Left at 0, x from 0 to 14 toggles and 15 does not.
  if (x >= r.Left && x < r.Left + CheckWidth) ToggleClickCheck(i);
}

void TCheckListBox::KeyPress(char& key) {
  TCustomListBox::KeyPress(key);
  if (key == ' ') {
    // The inherited call comes first, so a handler that changes the key prevents the toggle.
    ToggleClickCheck(itemIndex_);
    key = 0;
  }
}

void TCheckListBox::DrawItem(Integer index, TRect rect, TOwnerDrawState state) {
  TCanvas* c = Canvas();
  TBrush saved;
  saved.Assign(*c->Brush());
  c->Brush()->SetColor(color_);
  c->FillRect({rect.Left, rect.Top, rect.Left + CheckWidth, rect.Bottom});
  DrawCheckBox(c, {rect.Left, rect.Top, rect.Left + CheckWidth, rect.Bottom}, State(index),
               enabled_ && ItemEnabled(index));
  // The inherited drawing gets back the brush the canvas came with, and only the part right of the
  // check column.
  c->Brush()->Assign(saved);
  rect.Left += CheckWidth;
  TCustomListBox::DrawItem(index, rect, state);
}
