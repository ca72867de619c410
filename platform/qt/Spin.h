// Spin buttons and spin edits: an up-and-down button pair, and an edit of
// whole numbers stepped by it or by the arrow keys. Qt-free; the buttons
// are painted by the control, the edit is the native one.
#pragma once

#include "platform/qt/StdCtrls.h"

class TSpinButton : public TCustomControl {
  Q_CLASS(TSpinButton, TCustomControl)
 public:
  explicit TSpinButton(TComponent* owner = nullptr);
  // The half under a client point: 1 up, -1 down, 0 outside.
  Integer HalfAt(Integer x, Integer y) const;
  // Which half is held down now (1, -1 or 0).
  Integer Pressed() const { return pressed_; }
  TNotifyEvent OnUpClick, OnDownClick;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) override;

 private:
  Integer pressed_ = 0;
};

// MinValue = MaxValue means no limits; otherwise Value stays in between.
// A text that is not a number reads as MinValue.
class TSpinEdit : public TCustomEdit {
  Q_CLASS(TSpinEdit, TCustomEdit)
 public:
  explicit TSpinEdit(TComponent* owner = nullptr);
  Integer Value() const;
  void SetValue(Integer v);
  Integer MinValue() const { return minValue_; }
  void SetMinValue(Integer v);
  Integer MaxValue() const { return maxValue_; }
  void SetMaxValue(Integer v);
  Integer Increment = 1;
  // False: the value changes only through the buttons and the arrows.
  bool EditorEnabled = true;
  TSpinButton* Button() const { return button_; }
  void SetBounds(Integer left, Integer top, Integer width, Integer height) override;
  // As the buttons: Value plus or minus Increment, within the limits.
  void UpClick();
  void DownClick();

 protected:
  void KeyDown(Word& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  void DoExit() override;

 private:
  Integer Clamped(Integer v) const;
  void PlaceButton();
  TSpinButton* button_;
  Integer minValue_ = 0, maxValue_ = 0;
};
