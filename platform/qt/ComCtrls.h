// Common controls: the progress bar, page controls and their tab sheets.
// Qt-free; page controls are painted by the control.
#pragma once

#include <vector>

#include "platform/qt/Controls.h"

class TCustomImageList;

enum TProgressBarOrientation { pbHorizontal, pbVertical };

class TProgressBar : public TWinControl {
  Q_CLASS(TProgressBar, TWinControl)
 public:
  explicit TProgressBar(TComponent* owner = nullptr);
  Integer Min() const { return min_; }
  Integer Max() const { return max_; }
  Integer Position() const { return position_; }
  void SetMin(Integer v);
  void SetMax(Integer v);
  // Clamped to [Min, Max].
  void SetPosition(Integer v);
  Integer Step = 10;
  void StepIt() { SetPosition(position_ + Step); }
  void StepBy(Integer delta) { SetPosition(position_ + delta); }
  bool Smooth = false;
  TProgressBarOrientation Orientation() const { return orientation_; }
  void SetOrientation(TProgressBarOrientation o);
  TWSKind WSKind() const override { return wkProgressBar; }

 protected:
  void InitializeWS() override;

 private:
  void Push();
  Integer min_ = 0, max_ = 100, position_ = 0;
  TProgressBarOrientation orientation_ = pbHorizontal;
};

class TPageControl;

class TTabSheet : public TWinControl {
  Q_CLASS(TTabSheet, TWinControl)
 public:
  explicit TTabSheet(TComponent* owner = nullptr);
  ~TTabSheet() override;
  TPageControl* PageControl() const { return pageControl_; }
  // Makes the sheet a page of the control (its parent), at the end.
  void SetPageControl(TPageControl* pc);
  Integer PageIndex() const;
  void SetPageIndex(Integer i);
  // Index among the visible tabs, -1 when hidden.
  Integer TabIndex() const;
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool v);
  Integer ImageIndex = -1;

 private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
  bool tabVisible_ = true;
};

enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };
using TTabChangingEvent = std::function<void(TObject* sender, bool& allowChange)>;

class TPageControl : public TCustomControl {
  Q_CLASS(TPageControl, TCustomControl)
 public:
  explicit TPageControl(TComponent* owner = nullptr);
  ~TPageControl() override;
  Integer PageCount() const { return Integer(pages_.size()); }
  TTabSheet* Pages(Integer i) const { return pages_.at(std::size_t(i)); }
  TTabSheet* ActivePage() const { return active_; }
  // Shows the page (no OnChanging / OnChange: those answer the user's clicks).
  void SetActivePage(TTabSheet* p);
  Integer ActivePageIndex() const;
  void SetActivePageIndex(Integer i);
  // The next or previous visible page, wrapping.
  TTabSheet* FindNextPage(TTabSheet* current, bool forward, bool checkTabVisible) const;
  void SelectNextPage(bool forward);
  Integer TabHeight() const;
  void SetTabHeight(Integer h);
  Integer TabWidth = 0;  // 0: as wide as the caption
  TTabStyle Style = tsTabs;
  bool HotTrack = false;
  TCustomImageList* Images = nullptr;
  // Rectangle of visible tab i, in client coordinates.
  TRect TabRect(Integer tabIndex) const;
  Integer IndexOfTabAt(Integer x, Integer y) const;
  // The page under tab index i (visible tabs only).
  TTabSheet* PageOfTab(Integer tabIndex) const;
  void AdjustClientRect(TRect& r) override;

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

 protected:
  // A change asked by the user: OnChanging may refuse it.
  virtual bool CanChange();
  virtual void Change();
  void Paint() override;
  void MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) override;
  void Dispatch(TMessage& m) override;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* p);
  void RemovePage(TTabSheet* p);
  void ShowPages();
  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
  Integer tabHeight_ = 0;
};
