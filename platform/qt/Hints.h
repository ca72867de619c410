// Hint windows and the application's hint: when the mouse rests on a control
// that shows hints, the application asks the control (CM_HINTSHOW) and
// OnShowHint, makes a window of HintWindowClass (replaceable by the program),
// sizes it with CalcHintRect and shows it with ActivateHintData. Qt-free.
#pragma once

#include <functional>
#include <string>

#include "platform/qt/Controls.h"

class THintWindow;

struct THintInfo {
  TControl* HintControl = nullptr;
  TClass HintWindowClass = nullptr;
  TPoint HintPos;           // screen position of the window's top-left
  Integer HintMaxWidth = 0;
  TColor HintColor = clInfoBk;
  TRect CursorRect;         // in the control's client coordinates
  TPoint CursorPos;         // in the control's client coordinates
  Integer ReshowTimeout = 0;
  Integer HideTimeout = 0;
  std::string HintStr;
  void* HintData = nullptr;
};

// The part of a hint before "|" (the short hint) and after it (the long one).
std::string GetShortHint(const std::string& hint);
std::string GetLongHint(const std::string& hint);

class THintWindow : public TCustomControl {
  Q_CLASS(THintWindow, TCustomControl)
 public:
  explicit THintWindow(TComponent* owner = nullptr);
  // Shows the window at r (screen), kept on the desktop, without taking the focus.
  virtual void ActivateHint(TRect r, const std::string& hint);
  virtual void ActivateHintData(TRect r, const std::string& hint, void* data);
  // The size the hint needs, from (0, 0).
  virtual TRect CalcHintRect(Integer maxWidth, const std::string& hint, void* data);
  // Hides the window.
  void ReleaseHandle();
  // Whether an input message hides the hint: keys, mouse buttons and the
  // wheel, commands, (de)activation, non-client mouse moves.
  virtual bool IsHintMsg(const TMessage& m);
  // Asked before the hint is hidden.
  virtual bool ShouldHideHint() { return true; }
  TWSKind WSKind() const override { return wkForm; }
  void CreateParams(TCreateParams& p) override;
  TFormBorderStyle ControlBorderStyle() const override { return bsSingle; }
  bool Showing() const override { return visible_; }

 protected:
  void Paint() override;
};

using TShowHintEvent = std::function<void(std::string& hintStr, bool& canShow, THintInfo& info)>;
