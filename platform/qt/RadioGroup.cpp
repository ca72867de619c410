// Radio groups: a group box whose radio buttons are made from its items.
#include <algorithm>

#include "platform/qt/ExtCtrls.h"

// A radio button of a group: its click tells the group first.
class TGroupButton : public TRadioButton {
  // The inherited Click runs before the group hears of the press. inClick_ stops a second Click
  // that arrives while the first is still running.
  Q_CLASS(TGroupButton, TRadioButton)
 public:
  explicit TGroupButton(TCustomRadioGroup* group) : TRadioButton(group), group_(group) {}
  void Click() override {
    if (inClick_) return;
    inClick_ = true;
    // Code run by the click may free this button, so self is tested before each later use of its
    // members.
    TComponentRef self = Ref();
    TRadioButton::Click();
    if (self && Checked()) group_->ButtonClicked(this);
    if (self) inClick_ = false;
  }

 private:
  TCustomRadioGroup* group_;
  bool inClick_ = false;
};

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner) : TCustomGroupBox(owner) {
  width_ = 185;
  height_ = 105;
  items_.OnChange = [this](TObject*) {
    if (Destroying()) return;
    UpdateButtons();
  };
}

TCustomRadioGroup::~TCustomRadioGroup() { items_.OnChange = nullptr; }

void TCustomRadioGroup::SetItemIndex(Integer i) {
  // With three buttons 7 becomes 2 and -5 becomes -1; with no buttons both bounds are -1, so the
  // index stays -1.
  i = std::clamp(i, -1, Integer(buttons_.size()) - 1);
  if (i == itemIndex_) return;
  if (i < 0) {
    itemIndex_ = -1;
    for (TRadioButton* b : buttons_) b->SetChecked(false);
    return;
  }
  // The button clicks, which sets the index and clicks the group.
  buttons_[std::size_t(i)]->SetChecked(true);
}

void TCustomRadioGroup::ButtonClicked(TRadioButton* b) {
  // When UpdateButtons checks a button again, the resulting click ends here, so refilling the
  // items does not raise Changed and Click.
  if (updating_) return;
  auto it = std::find(buttons_.begin(), buttons_.end(), b);
  if (it == buttons_.end()) return;
  itemIndex_ = Integer(it - buttons_.begin());
  Changed();
  Click();
}

void TCustomRadioGroup::SetColumns(Integer n) {
  // ArrangeButtons divides by columns_, so it must not reach 0.
  n = std::clamp(n, 1, 16);
  if (n == columns_) return;
  columns_ = n;
  ArrangeButtons();
}

void TCustomRadioGroup::UpdateButtons() {
  updating_ = true;
  // Buttons are matched to items by position: extra ones go from the end, and the rest are kept
  // and given new captions below. The selection therefore stays on its index, not on its text.
  while (Integer(buttons_.size()) > items_.Count()) {
    buttons_.back()->Free();
    buttons_.pop_back();
  }
  while (Integer(buttons_.size()) < items_.Count()) {
    auto* b = new TGroupButton(this);
    b->SetParent(this);
    buttons_.push_back(b);
  }
  for (Integer i = 0; i < items_.Count(); ++i) {
    buttons_[std::size_t(i)]->SetCaption(items_.Strings(i));
    buttons_[std::size_t(i)]->SetEnabled(enabled_);
  }
  if (itemIndex_ >= Integer(buttons_.size())) itemIndex_ = -1;
  if (itemIndex_ >= 0) buttons_[std::size_t(itemIndex_)]->SetChecked(true);
  updating_ = false;
  ArrangeButtons();
}

void TCustomRadioGroup::ArrangeButtons() {
  if (buttons_.empty()) return;
  canvas_.Font()->Assign(font_);
  Integer th = canvas_.TextHeight("0");
  Integer n = Integer(buttons_.size());
  // Rounded up, and filled column by column: 5 buttons in 2 columns give 3 per column, so buttons
  // 3 and 4 start the second one. At width 185 each column is 87 wide and the second starts at 95.
  Integer perCol = (n + columns_ - 1) / columns_;
  Integer bw = (width_ - 10) / columns_;
  Integer room = height_ - th - 5;
  Integer bh = room / perCol;
  // Half of the pixels lost in the division by perCol go above the first row.
  Integer topMargin = th + 1 + (room % perCol) / 2;
  for (Integer i = 0; i < n; ++i)
    buttons_[std::size_t(i)]->SetBounds((i / perCol) * bw + 8, (i % perCol) * bh + topMargin, bw, bh);
}

void TCustomRadioGroup::SetBounds(Integer left, Integer top, Integer width, Integer height) {
  // Compared before the base call, after which the fields may already hold the new size. A plain
  // move needs no new layout, as the buttons are placed relative to the group.
  bool resized = width != width_ || height != height_;
  TCustomGroupBox::SetBounds(left, top, width, height);
  if (resized) ArrangeButtons();
}

void TCustomRadioGroup::Dispatch(TMessage& m) {
  TCustomGroupBox::Dispatch(m);
  if (m.Msg == CM_ENABLEDCHANGED)
    for (TRadioButton* b : buttons_) b->SetEnabled(enabled_);
  if (m.Msg == CM_FONTCHANGED) ArrangeButtons();
}
