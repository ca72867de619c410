// Edits, memos, combo boxes and list boxes.
#include <algorithm>
#include <cctype>

#include "platform/qt/Clipbrd.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"

namespace {

// Works byte by byte and leaves the length alone, so selection offsets taken before casing still
// hold afterwards. Besides a to z it moves 0xE0 to 0xFE down by 32, for example 0xE9 to 0xC9; 0xF7
// is left as it is.
std::string Upper(std::string s) {
  for (char& c : s) {
    auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) c = char(u - 32);
  }
  return s;
}

// Mirror of Upper: 0xC0 to 0xDE move up by 32, except 0xD7, the counterpart of the 0xF7 that Upper
// leaves out.
std::string Lower(std::string s) {
  for (char& c : s) {
    auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) c = char(u + 32);
  }
  return s;
}

}  // namespace

// --- TCustomEdit ------------------------------------------------------------------------------

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  controlStyle_ = {csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight, csCaptureMouse};
  width_ = 121;
  height_ = 21;
  SetTabStop(true);
  SetColor(clWindow);
}

std::string TCustomEdit::Cased(const std::string& s) const {
  switch (charCase_) {
    case ecUpperCase: return Upper(s);
    case ecLowerCase: return Lower(s);
    default: return s;
  }
}

// Text set through here is cased before it is stored, so callers such as SetSelText need not case
// their part themselves.
void TCustomEdit::SetText(const std::string& s) { TWinControl::SetText(Cased(s)); }

// The pattern of the setters here: store the value, then hand it to the widget if there is one.
// With no edit widget the cast gives null, and InitializeWS passes the stored value on later. A
// negative limit is stored as 0, and text already present is not cut here.
void TCustomEdit::SetMaxLength(Integer v) {
  maxLength_ = std::max(0, v);
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->SetMaxLength(maxLength_);
}

void TCustomEdit::SetReadOnly(bool v) {
  readOnly_ = v;
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->SetReadOnly(v);
}

void TCustomEdit::SetPasswordChar(char c) {
  passwordChar_ = c;
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->SetPasswordChar(c);
}

// Recases the text already there, but calls SetText only if something differs, so a mere mode
// switch causes no text change. Going back to the normal mode does not bring the earlier case
// back.
void TCustomEdit::SetCharCase(TEditCharCase c) {
  charCase_ = c;
  std::string t = Cased(text_);
  if (t != text_) SetText(t);
}

void TCustomEdit::SetAlignment(TAlignment a) {
  alignment_ = a;
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->SetAlignment(a);
}

void TCustomEdit::SetTextMargins(Integer left, Integer right) {
  leftMargin_ = std::max(0, left);
  rightMargin_ = std::max(0, right);
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->SetTextMargins(leftMargin_, rightMargin_);
}

// Hands a new widget what was stored while there was none. A setting added to this class needs a
// line here as well as in its setter, or values set early never reach the widget.
void TCustomEdit::InitializeWS() {
  TWinControl::InitializeWS();
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) {
    h->SetTextMargins(leftMargin_, rightMargin_);
    h->SetMaxLength(maxLength_);
    h->SetReadOnly(readOnly_);
    h->SetPasswordChar(passwordChar_);
    h->SetAlignment(alignment_);
    h->SetSelection(selStart_, selLength_);
  }
}

// The widget's answer wins over the stored field. The field serves when there is no widget or
// GetSelection returns false; s and l hold nothing usable in that case.
Integer TCustomEdit::SelStart() const {
  Integer s, l;
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_); h && h->GetSelection(s, l)) return s;
  return selStart_;
}

Integer TCustomEdit::SelLength() const {
  Integer s, l;
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_); h && h->GetSelection(s, l)) return l;
  return selLength_;
}

// Collapses the selection, so a range has to be set with the start first and the length second. In
// "hello", SetSelStart(3) followed by SetSelLength(10) selects the last 2 characters.
void TCustomEdit::SetSelStart(Integer v) {
  selStart_ = std::clamp(v, 0, Integer(text_.size()));
  selLength_ = 0;
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->SetSelection(selStart_, 0);
}

void TCustomEdit::SetSelLength(Integer v) {
  // Takes over the current start first, as the widget may have moved it since the field was last
  // written.
  selStart_ = SelStart();
  selLength_ = std::clamp(v, 0, Integer(text_.size()) - selStart_);
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->SetSelection(selStart_, selLength_);
}

std::string TCustomEdit::SelText() const {
  // substr throws if the start lies past the end, hence the clamp; a length that runs too far is
  // cut by substr itself.
  Integer s = std::clamp(SelStart(), 0, Integer(text_.size()));
  return text_.substr(std::size_t(s), std::size_t(std::max(0, SelLength())));
}

// Replaces the selection, or inserts at the caret if nothing is selected. With "abcdef", start 2,
// length 3 and t = "X", the text becomes "abXf" and the caret lands at 3. Both offsets are read
// before SetText, since they refer to the old text.
void TCustomEdit::SetSelText(const std::string& t) {
  Integer s = std::clamp(SelStart(), 0, Integer(text_.size()));
  Integer l = std::clamp(SelLength(), 0, Integer(text_.size()) - s);
  std::string n = text_.substr(0, std::size_t(s)) + t + text_.substr(std::size_t(s + l));
  SetText(n);
  // Has to follow SetText: the position is clamped against text_, and the old text could be too
  // short for it.
  SetSelStart(s + Integer(t.size()));
}

void TCustomEdit::SelectAll() {
  selStart_ = 0;
  selLength_ = Integer(text_.size());
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->SetSelection(0, selLength_);
}

void TCustomEdit::ClearSelection() { SetSelText(""); }

void TCustomEdit::CopyToClipboard() { Clipboard()->SetAsText(SelText()); }

void TCustomEdit::CutToClipboard() {
  // Leaves before the copy, so a read-only edit does not touch the clipboard on a cut.
  if (readOnly_) return;
  // The copy comes first because ClearSelection removes the very text that SelText reads.
  CopyToClipboard();
  ClearSelection();
}

void TCustomEdit::PasteFromClipboard() {
  if (!readOnly_) SetSelText(Clipboard()->AsText());
}

// The undo history lives in the widget; without one there is nothing to undo.
bool TCustomEdit::CanUndo() const {
  auto* h = dynamic_cast<TWSEditHandle*>(ws_);
  return h && h->CanUndo();
}

void TCustomEdit::Undo() {
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->ClipboardOp(coUndo);
}

void TCustomEdit::Change() {
  TWinControl::Changed();
  if (OnChange) OnChange(this);
}

// Edits reported by the widget arrive here. Modified is set before the change is passed on, so
// handlers run by it already see the flag.
void TCustomEdit::WSEdited(const std::string& text) {
  Modified = true;
  WSTextChanged(text);
}

// Only records the values and does not call the widget back, which already has this selection.
void TCustomEdit::WSSelectionChanged(Integer start, Integer length) {
  selStart_ = start;
  selLength_ = length;
}

void TCustomEdit::DoEnter() {
  // Entering by keyboard selects the whole text. With the left button down the click is to place
  // the caret, so the selection is left alone. SelectAll precedes the base call, so whatever that
  // call runs can still choose another selection.
  if (AutoSelect && !controlState_.Contains(csLButtonDown) && WSKind() == wkEdit) SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::Dispatch(TMessage& m) {
  if (m.Msg == CM_TEXTCHANGED) {
    // The base handles the message first; OnChange handlers then run with that work done.
    TWinControl::Dispatch(m);
    Change();
    return;
  }
  TWinControl::Dispatch(m);
}

void TCustomEdit::DefaultHandler(TMessage& m) {
  switch (m.Msg) {
    case WM_GETDLGCODE: m.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL; return;
    // Packs the start into the low word and the end, not the length, into the high word: start 2
    // and length 3 give 2 and 5.
    case EM_GETSEL: m.Result = LRESULT(MakeLong(Word(SelStart()), Word(SelStart() + SelLength()))); return;
    case EM_SETSEL: {
      Integer s = Integer(m.WParam), e = Integer(m.LParam);
      if (s < 0) {
        SetSelStart(SelStart());  // deselect
      } else {
        // A negative or too large end stands for the end of the text, so the pair 0, -1 selects
        // everything.
        if (e < 0 || e > Integer(text_.size())) e = Integer(text_.size());
        // The ends may come in either order: 5 and 2 give start 2 and length 3. The start goes
        // first because SetSelStart resets the length.
        SetSelStart(std::min(s, e));
        SetSelLength(std::abs(e - s));
      }
      return;
    }
    case EM_CANUNDO: m.Result = CanUndo(); return;
    case EM_UNDO:
    case WM_UNDO:
      Undo();
      m.Result = 1;
      return;
    case EM_SETREADONLY:
      SetReadOnly(m.WParam != 0);
      m.Result = 1;
      return;
    case WM_CUT: CutToClipboard(); return;
    case WM_COPY: CopyToClipboard(); return;
    case WM_PASTE: PasteFromClipboard(); return;
    case WM_CLEAR: ClearSelection(); return;
    default: TWinControl::DefaultHandler(m); return;
  }
}

// --- memos -----------------------------------------------------------------------------------------

std::vector<std::string> TMemoStrings::Split() const {
  std::vector<std::string> lines;
  const std::string& t = memo_->Text();
  std::size_t from = 0;
  while (from <= t.size()) {
    std::size_t br = t.find_first_of("\r\n", from);
    if (br == std::string::npos) {
      lines.push_back(t.substr(from));
      break;
    }
    lines.push_back(t.substr(from, br - from));
    // Steps over "\r\n" as one break: in "a\r\nb" the break is at 1 and the next line starts at 3.
    // Counting both characters apart would add an empty line.
    from = br + ((t[br] == '\r' && br + 1 < t.size() && t[br + 1] == '\n') ? 2 : 1);
    if (from == t.size()) break;  // a last empty line is not a line
  }
  // An empty text leaves one empty piece behind, which goes here so that Count() is 0. A text of
  // just "\r\n" keeps its one empty line.
  if (!lines.empty() && lines.back().empty() && (t.empty() || t.back() != '\n')) lines.pop_back();
  return lines;
}

// Writes the whole text back, with "\r\n" between lines and none after the last. Every change of a
// single line goes through here, so other kinds of break are turned into "\r\n" as well.
void TMemoStrings::Join(const std::vector<std::string>& lines) {
  std::string t;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) t += "\r\n";
    t += lines[i];
  }
  memo_->SetText(t);
}

Integer TMemoStrings::Count() const { return Integer(Split().size()); }

std::string TMemoStrings::Strings(Integer index) const {
  std::vector<std::string> l = Split();
  // Error has to leave by an exception, as the next line indexes without a further check. The
  // other methods with an index count on the same.
  if (index < 0 || index >= Integer(l.size())) Error(index);
  return l[std::size_t(index)];
}

void TMemoStrings::Put(Integer index, const std::string& s) {
  std::vector<std::string> l = Split();
  if (index < 0 || index >= Integer(l.size())) Error(index);
  l[std::size_t(index)] = s;
  Join(l);
}

// An index equal to the count is allowed and appends. The object is ignored, since plain text has
// no place to keep it.
void TMemoStrings::InsertObject(Integer index, const std::string& s, TObject*) {
  std::vector<std::string> l = Split();
  if (index < 0 || index > Integer(l.size())) Error(index);
  l.insert(l.begin() + index, s);
  Join(l);
}

void TMemoStrings::Delete(Integer index) {
  std::vector<std::string> l = Split();
  if (index < 0 || index >= Integer(l.size())) Error(index);
  l.erase(l.begin() + index);
  Join(l);
}

void TMemoStrings::Clear() { memo_->SetText(""); }
void TMemoStrings::SetText(const std::string& text) { memo_->SetText(text); }

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner) {
  // A memo shows several lines, so its height must not be tied to the font as in the one-line
  // edit.
  controlStyle_.Exclude(csFixedHeight);
  width_ = 185;
  height_ = 89;
  AutoSelect = false;
}

void TCustomMemo::SetWordWrap(bool v) {
  wordWrap_ = v;
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->SetWordWrap(v);
}

void TCustomMemo::SetScrollBars(TScrollStyle s) {
  scrollBars_ = s;
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->SetScrollBars(s);
}

void TCustomMemo::SetWantTabs(bool v) {
  wantTabs_ = v;
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->SetWantTabs(v);
}

void TCustomMemo::InitializeWS() {
  TCustomEdit::InitializeWS();
  if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) {
    h->SetWordWrap(wordWrap_);
    h->SetScrollBars(scrollBars_);
    h->SetWantTabs(wantTabs_);
  }
}

// Goes past TCustomEdit::DoEnter on purpose of behaviour: entering a memo does not select its
// text, whatever AutoSelect says.
void TCustomMemo::DoEnter() { TWinControl::DoEnter(); }

// Counts the "\n" before the caret, so rows made by word wrap do not count as lines. In "ab\r\ncd"
// with the caret at 5, the second line starts at 4 and the result is X = 1, Y = 1.
TPoint TCustomMemo::CaretPos() const {
  Integer at = SelStart();
  Integer line = 0, lineStart = 0;
  for (Integer i = 0; i < at && i < Integer(text_.size()); ++i)
    if (text_[std::size_t(i)] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return {at - lineStart, line};
}

// Reverse of CaretPos: walks past p.Y breaks, then adds the column. In "ab\r\ncd", X = 1 and Y = 1
// lead to 4 + 1 = 5. A line beyond the last ends at the text's end, where SetSelStart clamps.
void TCustomMemo::SetCaretPos(const TPoint& p) {
  Integer line = 0, i = 0;
  while (line < p.Y && i < Integer(text_.size())) {
    if (text_[std::size_t(i)] == '\n') ++line;
    ++i;
  }
  SetSelStart(i + p.X);
}

void TCustomMemo::DefaultHandler(TMessage& m) {
  auto lineStarts = [this] {
    // Begins with 0, so even an empty text has one line for these messages, while TMemoStrings
    // counts none. The starts ascend, as the upper_bound searches below need.
    std::vector<Integer> starts{0};
    for (Integer i = 0; i < Integer(text_.size()); ++i)
      if (text_[std::size_t(i)] == '\n') starts.push_back(i + 1);
    return starts;
  };
  switch (m.Msg) {
    case WM_GETDLGCODE: {
      LRESULT r = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL;
      // A dialog would otherwise take Enter for its default button and Tab for moving the focus;
      // these bits claim the keys for the memo.
      if (WantReturns) r |= DLGC_WANTALLKEYS;
      if (wantTabs_) r |= DLGC_WANTTAB;
      m.Result = r;
      return;
    }
    case EM_GETLINECOUNT: m.Result = LRESULT(lineStarts().size()); return;
    case EM_LINEINDEX: {
      std::vector<Integer> s = lineStarts();
      // A negative number asks for the caret's line; a line past the last gives -1.
      Integer line = Integer(m.WParam) < 0 ? CaretPos().Y : Integer(m.WParam);
      m.Result = line < Integer(s.size()) ? s[std::size_t(line)] : -1;
      return;
    }
    case EM_LINEFROMCHAR: {
      Integer at = Integer(m.WParam) < 0 ? SelStart() : Integer(m.WParam);
      std::vector<Integer> s = lineStarts();
      m.Result = Integer(std::upper_bound(s.begin(), s.end(), at) - s.begin()) - 1;
      return;
    }
    case EM_LINELENGTH: {
      std::vector<Integer> s = lineStarts();
      Integer at = Integer(m.WParam);
      Integer line = Integer(std::upper_bound(s.begin(), s.end(), at) - s.begin()) - 1;
      // The next line's start less 2 takes off the "\r\n": with "ab\r\ncd" the first line ends at
      // 4 - 2 = 2. The last line has no break and ends with the text.
      Integer end = line + 1 < Integer(s.size()) ? s[std::size_t(line + 1)] - 2 : Integer(text_.size());
      m.Result = std::max(0, end - s[std::size_t(std::max(0, line))]);
      return;
    }
    case EM_GETFIRSTVISIBLELINE: {
      auto* h = dynamic_cast<TWSEditHandle*>(ws_);
      m.Result = h ? h->FirstVisibleLine() : 0;
      return;
    }
    case EM_LINESCROLL:
      // LParam is a number of lines relative to the first visible one; the horizontal amount in
      // WParam is not used.
      if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->ScrollToLine(h->FirstVisibleLine() + Integer(m.LParam));
      m.Result = 1;
      return;
    case EM_SCROLLCARET:
      if (auto* h = dynamic_cast<TWSEditHandle*>(ws_)) h->ScrollToLine(-1);
      m.Result = 1;
      return;
    default: TCustomEdit::DefaultHandler(m); return;
  }
}

// --- combo boxes ------------------------------------------------------------------------------

TCustomComboBox::TCustomComboBox(TComponent* owner) : TWinControl(owner) {
  controlStyle_ = {csCaptureMouse, csSetCaption, csDoubleClicks, csFixedHeight, csReflector};
  width_ = 145;
  height_ = 21;
  SetTabStop(true);
  SetColor(clWindow);
  items_.OnChange = [this](TObject*) { ItemsChanged(); };
}

// The callback captures this. It is cut off before the members go, so that nothing items_ does
// while being destroyed can call ItemsChanged on a dying control.
TCustomComboBox::~TCustomComboBox() { items_.OnChange = nullptr; }

// Runs on each change of the items and once from InitializeWS. The widget gets the full list anew
// rather than the single change.
void TCustomComboBox::ItemsChanged() {
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  auto* h = dynamic_cast<TWSItemsHandle*>(ws_);
  if (!h) return;
  std::vector<std::string> all;
  for (Integer i = 0; i < items_.Count(); ++i) all.push_back(items_.Strings(i));
  h->SetItems(all);
  h->SetItemIndex(itemIndex_);
  // With no item chosen, an editable combo holds free text. It is put back last, after the new
  // list and the index.
  if (style_ != csDropDownList && itemIndex_ < 0) h->SetText(text_);
}

// Any index out of range counts as -1, which also empties the text. Neither Click nor Select is
// called here, unlike in WSSelected.
void TCustomComboBox::SetItemIndex(Integer i) {
  if (i < -1 || i >= items_.Count()) i = -1;
  itemIndex_ = i;
  text_ = i >= 0 ? items_.Strings(i) : std::string();
  if (auto* h = dynamic_cast<TWSItemsHandle*>(ws_)) h->SetItemIndex(i);
}

// The first exact match wins: with items "a", "b", "b" the text "b" gives index 1. A drop-down
// list can only show its items, so a text that is not among them changes nothing there.
void TCustomComboBox::SetText(const std::string& s) {
  Integer found = -1;
  for (Integer i = 0; i < items_.Count() && found < 0; ++i)
    if (items_.Strings(i) == s) found = i;
  if (style_ == csDropDownList) {
    if (found >= 0) SetItemIndex(found);
    return;
  }
  itemIndex_ = found;
  text_ = s;
  if (auto* h = dynamic_cast<TWSItemsHandle*>(ws_)) {
    h->SetItemIndex(found);
    h->SetText(s);
  }
}

void TCustomComboBox::SetStyle(TComboBoxStyle s) {
  if (s == style_) return;
  style_ = s;
  if (auto* h = dynamic_cast<TWSItemsHandle*>(ws_)) h->SetStyle(s);
}

void TCustomComboBox::SetDropDownCount(Integer n) {
  dropDownCount_ = n;
  if (auto* h = dynamic_cast<TWSItemsHandle*>(ws_)) h->SetDropDownCount(n);
}

void TCustomComboBox::SetItemHeight(Integer h) {
  itemHeight_ = h;
  if (auto* w = dynamic_cast<TWSItemsHandle*>(ws_)) w->SetItemHeight(h);
}

bool TCustomComboBox::DroppedDown() const {
  auto* h = dynamic_cast<TWSItemsHandle*>(ws_);
  return h && h->DroppedDown();
}

void TCustomComboBox::SetDroppedDown(bool v) {
  if (auto* h = dynamic_cast<TWSItemsHandle*>(ws_)) h->SetDroppedDown(v);
}

void TCustomComboBox::InitializeWS() {
  TWinControl::InitializeWS();
  if (auto* h = dynamic_cast<TWSItemsHandle*>(ws_)) {
    h->SetStyle(style_);
    h->SetDropDownCount(dropDownCount_);
    h->SetItemHeight(itemHeight_);
    h->SetMaxLength(MaxLength);
  }
  // Stands outside the block, as ItemsChanged looks for the widget itself; the items follow once
  // the style is set.
  ItemsChanged();
}

void TCustomComboBox::Change() {
  TWinControl::Changed();
  if (OnChange) OnChange(this);
}

void TCustomComboBox::Select() {
  // An OnSelect handler takes the place of the change notice: when it is assigned, OnChange does
  // not run for a selection.
  if (OnSelect)
    OnSelect(this);
  else
    Change();
}

void TCustomComboBox::WSSelected(Integer index) {
  if (index < 0 || index >= items_.Count()) return;
  itemIndex_ = index;
  text_ = items_.Strings(index);
  // A click handler may free the combo. The reference tells whether it still exists before Select
  // touches its members. Index and text are set earlier, so handlers see the new choice.
  TComponentRef self = Ref();
  Click();
  if (self) Select();
}

void TCustomComboBox::WSEdited(const std::string& text) {
  text_ = text;
  Change();
}

void TCustomComboBox::WSDropDown(bool down) {
  if (down && OnDropDown) OnDropDown(this);
  if (!down && OnCloseUp) OnCloseUp(this);
}

void TCustomComboBox::DrawItem(Integer index, TRect rect, TOwnerDrawState state) {
  if (OnDrawItem) {
    OnDrawItem(this, index, rect, state);
    return;
  }
  // Without a handler the background is filled first, then the text goes 2 pixels from the left
  // edge. An index of -1 gets the background alone.
  canvas_.FillRect(rect);
  if (index >= 0 && index < items_.Count()) canvas_.TextOut(rect.Left + 2, rect.Top, items_.Strings(index));
}

// --- list boxes -----------------------------------------------------------------------------------

TCustomListBox::TCustomListBox(TComponent* owner) : TWinControl(owner) {
  controlStyle_ = {csSetCaption, csDoubleClicks};  // clicks come from selection changes
  width_ = 121;
  height_ = 97;
  SetTabStop(true);
  SetColor(clWindow);
  items_.OnChange = [this](TObject*) { ItemsChanged(); };
}

void TCustomListBox::ItemsChanged() {
  // Keeps one flag per item; added items start unselected.
  selected_.resize(std::size_t(items_.Count()), false);
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  auto* h = dynamic_cast<TWSItemsHandle*>(ws_);
  if (!h) return;
  std::vector<std::string> all;
  for (Integer i = 0; i < items_.Count(); ++i) all.push_back(items_.Strings(i));
  h->SetItems(all);
  h->SetItemIndex(itemIndex_);
}

void TCustomListBox::SetItemIndex(Integer i) {
  if (i < -1 || i >= items_.Count()) i = -1;
  itemIndex_ = i;
  // With single selection the flags are rebuilt so that at most one is set and agrees with
  // itemIndex_. With MultiSelect only the current item moves and the flags stay.
  if (!MultiSelect) {
    selected_.assign(std::size_t(items_.Count()), false);
    if (i >= 0) selected_[std::size_t(i)] = true;
  }
  if (auto* h = dynamic_cast<TWSItemsHandle*>(ws_)) h->SetItemIndex(i);
}

bool TCustomListBox::Selected(Integer i) const {
  return i >= 0 && std::size_t(i) < selected_.size() && selected_[std::size_t(i)];
}

void TCustomListBox::SetSelected(Integer i, bool v) {
  if (i < 0 || i >= items_.Count()) return;
  selected_.resize(std::size_t(items_.Count()), false);
  // Single selection goes through SetItemIndex, which keeps the index and the flags in step.
  if (!MultiSelect) {
    SetItemIndex(v ? i : -1);
    return;
  }
  selected_[std::size_t(i)] = v;
}

// Gives -1, not 0 or 1, for a list with single selection, so callers must not take the result as a
// plain count.
Integer TCustomListBox::SelCount() const {
  return MultiSelect ? Integer(std::count(selected_.begin(), selected_.end(), true)) : -1;
}

void TCustomListBox::SetItemHeight(Integer h) {
  itemHeight_ = h;
  if (auto* w = dynamic_cast<TWSItemsHandle*>(ws_)) w->SetItemHeight(h);
}

Integer TCustomListBox::TopIndex() const {
  auto* h = dynamic_cast<TWSItemsHandle*>(ws_);
  return h ? h->TopIndex() : 0;
}

void TCustomListBox::SetTopIndex(Integer i) {
  if (auto* h = dynamic_cast<TWSItemsHandle*>(ws_)) h->SetTopIndex(i);
}

void TCustomListBox::InitializeWS() {
  TWinControl::InitializeWS();
  if (auto* h = dynamic_cast<TWSItemsHandle*>(ws_)) {
    h->SetStyle(MultiSelect ? 1 : 0);
    h->SetItemHeight(itemHeight_);
  }
  ItemsChanged();
}

void TCustomListBox::WSSelected(Integer index, const std::vector<bool>& selection) {
  itemIndex_ = index;
  selected_ = selection;
  // Restores one flag per item should the reported list differ in length. All state is in place
  // before Click runs handlers.
  selected_.resize(std::size_t(items_.Count()), false);
  Click();
}

void TCustomListBox::DrawItem(Integer index, TRect rect, TOwnerDrawState state) {
  if (OnDrawItem) {
    OnDrawItem(this, index, rect, state);
    return;
  }
  canvas_.FillRect(rect);
  if (index >= 0 && index < items_.Count()) canvas_.TextOut(rect.Left + 2, rect.Top, items_.Strings(index));
}

Integer TCustomListBox::ItemAtPos(TPoint p, bool existing) const {
  Integer index = -1;
  auto* h = dynamic_cast<TWSItemsHandle*>(ws_);
  if (!h || !h->ItemAt(p, index)) {
    // No widget: the rows stacked from the top of the client area.
    TRect c = ClientRect();
    // PtInRect keeps negative positions out and the height test prevents a division by zero. With
    // rows of 16 and the top at 0, Y = 40 gives row 2.
    index = PtInRect(c, p) && itemHeight_ > 0 ? TopIndex() + p.Y / itemHeight_ : -1;
    if (index >= items_.Count()) index = -1;
  }
  // Space without an item gives -1 if an existing item is asked for, otherwise the count, which is
  // the position for appending.
  if (index < 0 && !existing) return items_.Count();
  return index;
}

TRect TCustomListBox::ItemRect(Integer index) const {
  TRect r;
  auto* h = dynamic_cast<TWSItemsHandle*>(ws_);
  if (h && h->ItemRect(index, r)) return r;
  // Rows above the first visible one get a negative top: index 1 with top index 3 and height 16
  // starts at -32.
  Integer top = (index - TopIndex()) * itemHeight_;
  return {0, top, ClientWidth(), top + itemHeight_};
}
