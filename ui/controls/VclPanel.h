// The program's own panel: an outer and an inner bevel whose light and
// shadow colours are set apart, a border in the panel's colour, a colour
// for the disabled state, an aligned caption and two resize notifications.
// Base of the message form's panels, the sort cursors and the grid control.
#pragma once

#include "platform/qt/Controls.h"
#include "platform/qt/ExtCtrls.h"

class TOWKCustomPanel : public TCustomControl {
  Q_CLASS(TOWKCustomPanel, TCustomControl)
 public:
  explicit TOWKCustomPanel(TComponent* owner = nullptr);

  TColor DisabledColor() const { return disabledColor_; }
  void SetDisabledColor(TColor c);
  TColor BevelInnerLightColor() const { return innerLight_; }
  void SetBevelInnerLightColor(TColor c);
  TColor BevelInnerShadowColor() const { return innerShadow_; }
  void SetBevelInnerShadowColor(TColor c);
  TColor BevelOuterLightColor() const { return outerLight_; }
  void SetBevelOuterLightColor(TColor c);
  TColor BevelOuterShadowColor() const { return outerShadow_; }
  void SetBevelOuterShadowColor(TColor c);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut b);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut b);
  Integer BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(Integer w);
  // The border lies inside the client area, painted in the panel's colour.
  Integer BorderWidth() const { return border_; }
  void SetBorderWidth(Integer w) override;
  // bsSingle adds a one-pixel window border outside the client area.
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle s);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  bool Locked = false;
  // The width that bevels and border take on each side: the border width,
  // the bevel width once per bevel that is not bvNone, 1 for bsSingle.
  Integer LargeurBordure() const { return largeurBordure_; }
  // "ShowHints" of the earlier form descriptions, read into ShowHint.
  void SetShowHints(bool v) { SetShowHint(v); }

  TNotifyEvent OnPreResize, OnPostResize;

  TRect NonClientInsets() const override;
  // Children are aligned inside the border and the bevels.
  void AdjustClientRect(TRect& r) override;
  void CreateParams(TCreateParams& params) override;

 protected:
  void Paint() override;
  void Dispatch(TMessage& m) override;
  void WMNCPaint(TMessage& m) override;
  void WMSize(TMessage& m) override;
  // Enabling or disabling the panel does the same to every child control,
  // whatever each one's state was before.
  void CMEnabledChanged(TMessage& m) override;
  // Before and after the panel takes a new size (not while loading).
  virtual void PreResize();
  virtual void PostResize();

 private:
  void CalculerLargeurBordure();
  void Changer(TColor& champ, TColor c);

  TColor disabledColor_ = clBtnFace;
  TColor innerLight_ = clBtnHighlight, innerShadow_ = clBtnShadow;
  TColor outerLight_ = clBtnHighlight, outerShadow_ = clBtnShadow;
  TBevelCut bevelInner_ = bvNone, bevelOuter_ = bvRaised;
  Integer bevelWidth_ = 1;
  Integer border_ = 0;
  TBorderStyle borderStyle_ = bsNone;
  Integer largeurBordure_ = 1;
  TAlignment alignment_ = taCenter;
};

class TOWKPanel : public TOWKCustomPanel {
  Q_CLASS(TOWKPanel, TOWKCustomPanel)
 public:
  explicit TOWKPanel(TComponent* owner = nullptr) : TOWKCustomPanel(owner) {}
};

// Invalidates every child control of a container; a child grid control
// also repaints its cell window at once.
void InvaliderControlesFils(TWinControl* conteneur);
