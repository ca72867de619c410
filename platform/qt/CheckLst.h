// Check list boxes: a list box whose items carry a check box. Qt-free; the
// items are owner-drawn by the control on the native list.
//
// The states are kept by position beside the items: deleting or inserting
// items before others does not move their states (clearing the items clears
// them all).
#pragma once

#include <vector>

#include "platform/qt/StdCtrls.h"

class TCheckListBox : public TCustomListBox {
  Q_CLASS(TCheckListBox, TCustomListBox)
 public:
  explicit TCheckListBox(TComponent* owner = nullptr);
  bool Checked(Integer i) const { return State(i) == cbChecked; }
  // By code: no OnClickCheck (that answers the user).
  void SetChecked(Integer i, bool v) { SetState(i, v ? cbChecked : cbUnchecked); }
  TCheckBoxState State(Integer i) const;
  void SetState(Integer i, TCheckBoxState s);
  bool ItemEnabled(Integer i) const;
  void SetItemEnabled(Integer i, bool v);
  bool AllowGrayed = false;
  // Toggles item i as a click on its box does (unchecked, grayed when
  // allowed, checked), then OnClickCheck.
  void ToggleClickCheck(Integer i);
  // Width of the check box column at the left of each item.
  static constexpr Integer CheckWidth = 15;
  TNotifyEvent OnClickCheck;
  void DrawItem(Integer index, TRect rect, TOwnerDrawState state) override;

 protected:
  void MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void KeyPress(char& key) override;

 private:
  struct Entry {
    TCheckBoxState State = cbUnchecked;
    bool Enabled = true;
  };
  Entry& At(Integer i);
  void Redraw(Integer i);
  std::vector<Entry> entries_;
};

// Draws a check box of the given state in r (13 x 13 at its left, centred
// vertically), as the list and the painted controls show it.
void DrawCheckBox(TCanvas* c, const TRect& r, TCheckBoxState state, bool enabled);
