// The standard controls: labels, buttons, check boxes and radio buttons,
// edits and memos, combo boxes and list boxes, scroll bars, group boxes.
// Qt-free; buttons, edits, lists and scroll bars are native Qt widgets, the
// others are painted by the control.
//
// Check boxes and radio buttons click when their state is set by code (the
// cascades of the screens rely on it); ClicksDisabled() brackets code that
// must not.
#pragma once

#include <memory>
#include <string>

#include "platform/Classes.h"
#include "platform/qt/Controls.h"

// --- labels -----------------------------------------------------------------------------

class TCustomLabel : public TGraphicControl {
  Q_CLASS(TCustomLabel, TGraphicControl)
 public:
  explicit TCustomLabel(TComponent* owner = nullptr);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  TTextLayoutKind Layout() const { return layout_; }
  void SetLayout(TTextLayoutKind l);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  // With WordWrap, a word wider than the label (a long path) is cut over
  // lines as an edit control cuts it, instead of running out of the label.
  bool BreakLongWords() const { return breakLongWords_; }
  void SetBreakLongWords(bool v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool v);
  TWinControl* FocusControl = nullptr;
  void SetAutoSize(bool v) override;

 protected:
  void Paint() override;
  // Draws (or with DT_CALCRECT measures) the caption as the original does,
  // greyed and embossed when disabled.
  virtual void DoDrawText(TRect& r, Cardinal flags);
  virtual void AdjustBounds();
  void Dispatch(TMessage& m) override;
  void Loaded() override;

 private:
  TAlignment alignment_ = taLeftJustify;
  TTextLayoutKind layout_ = tlTop;
  bool wordWrap_ = false;
  bool breakLongWords_ = false;
  bool transparent_ = false;
  bool showAccelChar_ = true;
  Cardinal WrapFlags() const;
};

class TLabel : public TCustomLabel {
  Q_CLASS(TLabel, TCustomLabel)
 public:
  explicit TLabel(TComponent* owner = nullptr) : TCustomLabel(owner) {}
};

// --- buttons ------------------------------------------------------------------------------

class TButtonControl : public TWinControl {
  Q_CLASS(TButtonControl, TWinControl)
 public:
  explicit TButtonControl(TComponent* owner = nullptr);
  // Backend entry point: the user pressed the native button.
  virtual void WSClicked() { Click(); }

 protected:
  bool ClicksDisabled() const { return clicksDisabled_ > 0; }
  void DisableClicks() { ++clicksDisabled_; }
  void EnableClicks() { --clicksDisabled_; }

 private:
  Integer clicksDisabled_ = 0;
};

class TButton : public TButtonControl {
  Q_CLASS(TButton, TButtonControl)
 public:
  explicit TButton(TComponent* owner = nullptr);
  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool Cancel = false;
  Integer ModalResult = 0;
  // Sets the form's ModalResult to this button's, then OnClick.
  void Click() override;
  TWSKind WSKind() const override { return wkButton; }

 protected:
  void Dispatch(TMessage& m) override;
  void InitializeWS() override;

 private:
  bool default_ = false;
  bool active_ = false;  // the button Enter presses: focused, or the default one
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCustomCheckBox : public TButtonControl {
  Q_CLASS(TCustomCheckBox, TButtonControl)
 public:
  explicit TCustomCheckBox(TComponent* owner = nullptr);
  TCheckBoxState State() const { return state_; }
  // Clicks unless clicks are disabled.
  void SetState(TCheckBoxState s);
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool v);
  // The next state a click gives: unchecked, (grayed,) checked, unchecked...
  virtual void Toggle();
  TAlignment Alignment = taRightJustify;
  TWSKind WSKind() const override { return wkCheckBox; }
  void WSClicked() override { Toggle(); }

 protected:
  void Dispatch(TMessage& m) override;
  void InitializeWS() override;

 private:
  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
};

class TCheckBox : public TCustomCheckBox {
  Q_CLASS(TCheckBox, TCustomCheckBox)
 public:
  explicit TCheckBox(TComponent* owner = nullptr) : TCustomCheckBox(owner) {}
};

class TRadioButton : public TButtonControl {
  Q_CLASS(TRadioButton, TButtonControl)
 public:
  explicit TRadioButton(TComponent* owner = nullptr);
  bool Checked() const { return checked_; }
  // Checking unchecks the radio buttons of the same parent, then clicks.
  void SetChecked(bool v);
  TAlignment Alignment = taRightJustify;
  TWSKind WSKind() const override { return wkRadioButton; }
  void WSClicked() override { SetChecked(true); }

 protected:
  void Dispatch(TMessage& m) override;
  void InitializeWS() override;

 private:
  bool checked_ = false;
};

// --- edits --------------------------------------------------------------------------------

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// Edit messages the interface code sends.
enum : Cardinal {
  EM_GETSEL = 0x00B0, EM_SETSEL = 0x00B1, EM_SCROLLCARET = 0x00B7, EM_GETLINECOUNT = 0x00BA,
  EM_LINEINDEX = 0x00BB, EM_LINELENGTH = 0x00C1, EM_CANUNDO = 0x00C6, EM_UNDO = 0x00C7,
  EM_LINEFROMCHAR = 0x00C9, EM_GETFIRSTVISIBLELINE = 0x00CE, EM_LINESCROLL = 0x00B6, EM_SETREADONLY = 0x00CF,
};

class TCustomEdit : public TWinControl {
  Q_CLASS(TCustomEdit, TWinControl)
 public:
  explicit TCustomEdit(TComponent* owner = nullptr);
  Integer MaxLength() const { return maxLength_; }
  void SetMaxLength(Integer v);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char c);
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase c);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  // Blank pixels between the border and the text (the original's EM_SETMARGINS).
  Integer LeftTextMargin() const { return leftMargin_; }
  Integer RightTextMargin() const { return rightMargin_; }
  void SetTextMargins(Integer left, Integer right);
  bool AutoSelect = true;
  bool HideSelection = true;
  bool Modified = false;
  TBorderStyle BorderStyle = bsSingle;

  Integer SelStart() const;
  void SetSelStart(Integer v);
  Integer SelLength() const;
  void SetSelLength(Integer v);
  std::string SelText() const;
  void SetSelText(const std::string& s);
  void SelectAll();
  void ClearSelection();
  void Clear() { SetText(""); }
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  bool CanUndo() const;
  void Undo();
  void ClearUndo() {}
  void SetText(const std::string& s) override;

  TNotifyEvent OnChange;
  TWSKind WSKind() const override { return wkEdit; }
  TFormBorderStyle ControlBorderStyle() const override { return BorderStyle; }
  // Backend entry point: the user typed (the text is stored and OnChange runs).
  void WSEdited(const std::string& text);
  // Backend entry point: the selection moved.
  virtual void WSSelectionChanged(Integer start, Integer length);

 protected:
  virtual void Change();
  void Dispatch(TMessage& m) override;
  void DefaultHandler(TMessage& m) override;
  void InitializeWS() override;
  void DoEnter() override;
  std::string Cased(const std::string& s) const;

  Integer maxLength_ = 0;
  bool readOnly_ = false;
  char passwordChar_ = 0;
  TEditCharCase charCase_ = ecNormal;
  TAlignment alignment_ = taLeftJustify;
  Integer selStart_ = 0, selLength_ = 0;
  Integer leftMargin_ = 0, rightMargin_ = 0;
  Integer changeLock_ = 0;
};

class TEdit : public TCustomEdit {
  Q_CLASS(TEdit, TCustomEdit)
 public:
  explicit TEdit(TComponent* owner = nullptr) : TCustomEdit(owner) {}
};

class TCustomMemo;

// The lines of a memo, read from and written to the memo's text.
class TMemoStrings : public TStrings {
  Q_CLASS(TMemoStrings, TStrings)
 public:
  explicit TMemoStrings(TCustomMemo* memo = nullptr) : memo_(memo) {}
  Integer Count() const override;
  std::string Strings(Integer index) const override;
  TObject* Objects(Integer) const override { return nullptr; }
  void Put(Integer index, const std::string& s) override;
  void PutObject(Integer, TObject*) override {}
  void InsertObject(Integer index, const std::string& s, TObject* obj) override;
  void Delete(Integer index) override;
  void Clear() override;
  void SetText(const std::string& text) override;

 private:
  std::vector<std::string> Split() const;
  void Join(const std::vector<std::string>& lines);
  TCustomMemo* memo_;
};

class TCustomMemo : public TCustomEdit {
  Q_CLASS(TCustomMemo, TCustomEdit)
 public:
  explicit TCustomMemo(TComponent* owner = nullptr);
  TStrings* Lines() { return &lines_; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle s);
  bool WantReturns = true;
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool v);
  // Column (X) and line (Y) of the caret.
  TPoint CaretPos() const;
  void SetCaretPos(const TPoint& p);
  TWSKind WSKind() const override { return wkMemo; }

 protected:
  void DefaultHandler(TMessage& m) override;
  void InitializeWS() override;
  void DoEnter() override;

 private:
  TMemoStrings lines_{this};
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssNone;
  bool wantTabs_ = false;
};

class TMemo : public TCustomMemo {
  Q_CLASS(TMemo, TCustomMemo)
 public:
  explicit TMemo(TComponent* owner = nullptr) : TCustomMemo(owner) {}
};

// --- lists ---------------------------------------------------------------------------------

using TDrawItemEvent = std::function<void(TWinControl* control, Integer index, TRect rect, TOwnerDrawState state)>;

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TCustomComboBox : public TWinControl {
  Q_CLASS(TCustomComboBox, TWinControl)
 public:
  explicit TCustomComboBox(TComponent* owner = nullptr);
  ~TCustomComboBox() override;
  TStrings* Items() { return &items_; }
  Integer ItemIndex() const { return itemIndex_; }
  // Does not run OnChange (as on the original, only the user's choices do).
  void SetItemIndex(Integer i);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle s);
  Integer DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(Integer n);
  Integer ItemHeight() const { return itemHeight_; }
  void SetItemHeight(Integer h);
  bool Sorted() const { return items_.Sorted(); }
  void SetSorted(bool v) { items_.SetSorted(v); }
  Integer MaxLength = 0;
  bool DroppedDown() const;
  void SetDroppedDown(bool v);
  void SetText(const std::string& s) override;
  // Valid while OnDrawItem runs.
  TCanvas* Canvas() { return &canvas_; }

  TNotifyEvent OnChange, OnSelect, OnDropDown, OnCloseUp;
  TDrawItemEvent OnDrawItem;
  TWSKind WSKind() const override { return wkComboBox; }
  // Backend entry points.
  void WSSelected(Integer index);
  void WSEdited(const std::string& text);
  void WSDropDown(bool down);
  // Paints item `index` on the canvas (OnDrawItem, or the text).
  virtual void DrawItem(Integer index, TRect rect, TOwnerDrawState state);

 protected:
  virtual void Change();
  virtual void Select();
  void InitializeWS() override;
  void ItemsChanged();

  TStringList items_;
  Integer itemIndex_ = -1;
  TComboBoxStyle style_ = csDropDown;
  Integer dropDownCount_ = 8;
  Integer itemHeight_ = 13;
  TCanvas canvas_;
};

class TComboBox : public TCustomComboBox {
  Q_CLASS(TComboBox, TCustomComboBox)
 public:
  explicit TComboBox(TComponent* owner = nullptr) : TCustomComboBox(owner) {}
};

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

class TCustomListBox : public TWinControl {
  Q_CLASS(TCustomListBox, TWinControl)
 public:
  explicit TCustomListBox(TComponent* owner = nullptr);
  TStrings* Items() { return &items_; }
  Integer Count() const { return items_.Count(); }
  Integer ItemIndex() const { return itemIndex_; }
  void SetItemIndex(Integer i);
  bool MultiSelect = false;
  bool Selected(Integer i) const;
  void SetSelected(Integer i, bool v);
  Integer SelCount() const;
  bool Sorted() const { return items_.Sorted(); }
  void SetSorted(bool v) { items_.SetSorted(v); }
  TListBoxStyle Style = lbStandard;
  Integer ItemHeight() const { return itemHeight_; }
  void SetItemHeight(Integer h);
  Integer TopIndex() const;
  void SetTopIndex(Integer i);
  // The item at a point of the control: -1 when none (with `existing`),
  // else the count past the last item.
  Integer ItemAtPos(TPoint p, bool existing) const;
  // An item's rectangle in the control's coordinates.
  TRect ItemRect(Integer index) const;
  TBorderStyle BorderStyle = bsSingle;
  TCanvas* Canvas() { return &canvas_; }

  TDrawItemEvent OnDrawItem;
  TWSKind WSKind() const override { return wkListBox; }
  TFormBorderStyle ControlBorderStyle() const override { return BorderStyle; }
  // Backend entry point: the user selected (OnClick runs, as the original's selection change).
  void WSSelected(Integer index, const std::vector<bool>& selection);
  virtual void DrawItem(Integer index, TRect rect, TOwnerDrawState state);

 protected:
  void InitializeWS() override;
  void ItemsChanged();

  TStringList items_;
  Integer itemIndex_ = -1;
  std::vector<bool> selected_;
  Integer itemHeight_ = 13;
  TCanvas canvas_;
};

class TListBox : public TCustomListBox {
  Q_CLASS(TListBox, TCustomListBox)
 public:
  explicit TListBox(TComponent* owner = nullptr) : TCustomListBox(owner) {}
};

// --- scroll bars and group boxes ------------------------------------------------------------

enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
using TScrollEvent = std::function<void(TObject* sender, TScrollCode code, Integer& scrollPos)>;

class TScrollBar : public TWinControl {
  Q_CLASS(TScrollBar, TWinControl)
 public:
  explicit TScrollBar(TComponent* owner = nullptr);
  TScrollBarKind Kind() const { return kind_; }
  void SetKind(TScrollBarKind k);
  Integer Min() const { return min_; }
  Integer Max() const { return max_; }
  Integer Position() const { return position_; }
  Integer PageSize() const { return pageSize_; }
  void SetMin(Integer v) { SetParams(position_, v, max_); }
  void SetMax(Integer v) { SetParams(position_, min_, v); }
  // Clamped to [Min, Max]; OnChange when it moves, even by code.
  void SetPosition(Integer v) { SetParams(v, min_, max_); }
  void SetPageSize(Integer v);
  // The original's argument order: position first. EInvalidOperation when
  // Max is below Min or below the page size.
  void SetParams(Integer position, Integer min, Integer max);
  Integer SmallChange = 1;
  Integer LargeChange = 1;
  TNotifyEvent OnChange;
  TScrollEvent OnScroll;
  TWSKind WSKind() const override { return wkScrollBar; }
  // Backend entry point: the user scrolled (thumb position for scTrack and scPosition).
  void WSScroll(TScrollCode code, Integer thumbPos);
  // Lines up or down (SmallChange each) as the arrows give them, one
  // scroll event each.
  bool MoveByWheel(Integer delta, bool horizontal) override;

 protected:
  // The wheel on the bar itself moves it (the bar's widget takes no wheel
  // of its own: one move a notch).
  bool ScrollByWheel(Integer delta) override { return MoveByWheel(delta, kind_ == sbHorizontal); }
  virtual void Change();
  virtual void Scroll(TScrollCode code, Integer& pos);
  void InitializeWS() override;
  void PushRange();

 private:
  TScrollBarKind kind_ = sbHorizontal;
  Integer min_ = 0, max_ = 100, position_ = 0, pageSize_ = 0;
  Integer wheel_ = 0;  // the wheel's turn not yet a notch
};

class TCustomGroupBox : public TCustomControl {
  Q_CLASS(TCustomGroupBox, TCustomControl)
 public:
  explicit TCustomGroupBox(TComponent* owner = nullptr);
  void AdjustClientRect(TRect& r) override;

 protected:
  void Paint() override;
};

class TGroupBox : public TCustomGroupBox {
  Q_CLASS(TGroupBox, TCustomGroupBox)
 public:
  explicit TGroupBox(TComponent* owner = nullptr) : TCustomGroupBox(owner) {}
};

// True when `key` is the accelerator ("&x") of `caption`.
bool IsAccel(Word key, const std::string& caption);
