// Panels, images, shapes, bevels, paint boxes and timers. Qt-free; all are
// painted by the control (timers run on the toolkit's event loop).
#pragma once

#include <memory>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Controls.h"
#include "platform/qt/StdCtrls.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
using TPanelBevel = TBevelCut;

class TCustomPanel : public TCustomControl {
  Q_CLASS(TCustomPanel, TCustomControl)
 public:
  explicit TCustomPanel(TComponent* owner = nullptr);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  TVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
  void SetVerticalAlignment(TVerticalAlignment a);
  TPanelBevel BevelInner() const { return bevelInner_; }
  void SetBevelInner(TPanelBevel b);
  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel b);
  Integer BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(Integer w);
  // The panel's border lies inside its client area (AdjustClientRect).
  void SetBorderWidth(Integer w) override;
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle s);
  bool FullRepaint = true;
  bool Locked = false;
  TRect NonClientInsets() const override;
  TFormBorderStyle ControlBorderStyle() const override { return borderStyle_; }
  void AdjustClientRect(TRect& r) override;

 protected:
  void Paint() override;
  void Dispatch(TMessage& m) override;

 private:
  TAlignment alignment_ = taCenter;
  TVerticalAlignment verticalAlignment_ = taVerticalCenter;
  TPanelBevel bevelInner_ = bvNone, bevelOuter_ = bvRaised;
  Integer bevelWidth_ = 1;
  TBorderStyle borderStyle_ = bsNone;
};

class TPanel : public TCustomPanel {
  Q_CLASS(TPanel, TCustomPanel)
 public:
  explicit TPanel(TComponent* owner = nullptr) : TCustomPanel(owner) {}
};

class TImage : public TGraphicControl {
  Q_CLASS(TImage, TGraphicControl)
 public:
  explicit TImage(TComponent* owner = nullptr);
  TPicture* Picture() { return &picture_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);
  bool Center() const { return center_; }
  void SetCenter(bool v);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  // Where the picture is drawn, as Stretch, Proportional and Center say.
  TRect DestRect() const;
  TNotifyEvent OnProgress;

 protected:
  void Paint() override;
  bool CanAutoSize(Integer& w, Integer& h) override;

 private:
  void PictureChanged();
  TPicture picture_;
  bool stretch_ = false, center_ = false, proportional_ = false, transparent_ = false;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
  Q_CLASS(TShape, TGraphicControl)
 public:
  explicit TShape(TComponent* owner = nullptr);
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType s);
  TPen* Pen() { return &pen_; }
  TBrush* Brush() { return &brush_; }

 protected:
  void Paint() override;

 private:
  TShapeType shape_ = stRectangle;
  TPen pen_;
  TBrush brush_;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
  Q_CLASS(TBevel, TGraphicControl)
 public:
  explicit TBevel(TComponent* owner = nullptr);
  TBevelShape Shape = bsBox;
  TBevelStyle Style = bsLowered;

 protected:
  void Paint() override;
};

class TPaintBox : public TGraphicControl {
  Q_CLASS(TPaintBox, TGraphicControl)
 public:
  explicit TPaintBox(TComponent* owner = nullptr);
  TNotifyEvent OnPaint;

 protected:
  void Paint() override;
};

struct TTimerImpl;

// OnTimer every Interval milliseconds while Enabled (and only when OnTimer is
// set, as on the original). Intervals beyond the toolkit's 32-bit timer
// range are reached in several steps.
class TTimer : public TComponent {
  Q_CLASS(TTimer, TComponent)
 public:
  explicit TTimer(TComponent* owner = nullptr);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  Cardinal Interval() const { return interval_; }
  void SetInterval(Cardinal ms);
  const TNotifyEvent& OnTimer() const { return onTimer_; }
  void SetOnTimer(TNotifyEvent e);
  // True while the timer counts (what the window system was asked for).
  bool Running() const;
  // Backend entry point: the interval elapsed.
  void Fire();

 protected:
  virtual void Timer();

 private:
  void Update();
  bool enabled_ = true;
  Cardinal interval_ = 1000;
  TNotifyEvent onTimer_;
  std::unique_ptr<TTimerImpl> impl_;
};

// A bar between two aligned controls that the user drags to resize the one
// before it (the control aligned the same way that touches it).
enum TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };
using TCanResizeSplitEvent = std::function<void(TObject* sender, Integer& newSize, bool& accept)>;

class TSplitter : public TGraphicControl {
  Q_CLASS(TSplitter, TGraphicControl)
 public:
  explicit TSplitter(TComponent* owner = nullptr);
  // Sets the cursor to match (crHSplit beside, crVSplit above or below).
  void SetAlignment(TAlign a);
  // The smallest size of the resized control; below it, with AutoSnap, it collapses to 0.
  Integer MinSize = 30;
  bool AutoSnap = true;
  bool Beveled = false;
  // rsUpdate resizes while dragging; the other styles when the button is released.
  TResizeStyle ResizeStyle = rsPattern;
  // The control the splitter resizes now (nullptr when none touches it).
  TControl* FindControl() const;
  TCanResizeSplitEvent OnCanResize;
  TNotifyEvent OnMoved;
  TNotifyEvent OnPaint;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void MouseMove(TShiftState s, Integer x, Integer y) override;
  void MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) override;

 private:
  void UpdateSize(Integer x, Integer y);
  void UpdateControlSize();
  TComponentRef control_;
  TPoint downPos_;
  Integer maxSize_ = 0, oldSize_ = 0, newSize_ = 0;
  bool sizing_ = false;
};

// A group box of radio buttons made from Items, in Columns; ItemIndex is the
// checked one. Setting ItemIndex by code clicks, as the buttons do.
class TCustomRadioGroup : public TCustomGroupBox {
  Q_CLASS(TCustomRadioGroup, TCustomGroupBox)
 public:
  explicit TCustomRadioGroup(TComponent* owner = nullptr);
  ~TCustomRadioGroup() override;
  TStrings* Items() { return &items_; }
  Integer ItemIndex() const { return itemIndex_; }
  void SetItemIndex(Integer i);
  Integer Columns() const { return columns_; }
  void SetColumns(Integer n);
  // The radio button of item i.
  TRadioButton* Buttons(Integer i) const { return buttons_.at(std::size_t(i)); }
  void SetBounds(Integer left, Integer top, Integer width, Integer height) override;

 protected:
  void Dispatch(TMessage& m) override;

 private:
  friend class TGroupButton;
  void UpdateButtons();
  void ArrangeButtons();
  void ButtonClicked(TRadioButton* b);
  TStringList items_;
  std::vector<TRadioButton*> buttons_;
  Integer itemIndex_ = -1;
  Integer columns_ = 1;
  bool updating_ = false;
};

class TRadioGroup : public TCustomRadioGroup {
  Q_CLASS(TRadioGroup, TCustomRadioGroup)
 public:
  explicit TRadioGroup(TComponent* owner = nullptr) : TCustomRadioGroup(owner) {}
};
