// Common controls: the progress bar, page controls and their tab sheets.
// Qt-free; page controls are painted by the control.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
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
enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
using TTabChangingEvent = std::function<void(TObject* sender, bool& allowChange)>;

// What tab and page controls share: a row of tabs on one side of the
// control (TabPosition) and the display area they leave, framed. Tabs on
// the left or right stand on end: TabHeight is then their width, and their
// caption's width their height. A click on a tab asks OnChanging, selects
// it, then OnChange.
class TCustomTabControl : public TCustomControl {
  Q_CLASS(TCustomTabControl, TCustomControl)
 public:
  explicit TCustomTabControl(TComponent* owner = nullptr);
  TTabPosition TabPosition() const { return tabPosition_; }
  void SetTabPosition(TTabPosition p);
  Integer TabHeight() const;
  void SetTabHeight(Integer h);
  Integer TabWidth = 0;  // 0: as wide as the caption
  TTabStyle Style = tsTabs;
  bool HotTrack = false;
  TCustomImageList* Images = nullptr;
  // The tabs, counted from 0 (a page control's visible pages).
  virtual Integer TabCount() const { return 0; }
  virtual std::string TabCaption(Integer tabIndex) const { return {}; }
  virtual Integer TabImageIndex(Integer tabIndex) const { return -1; }
  virtual bool TabEnabled(Integer tabIndex) const { return true; }
  // The selected tab, -1 when none.
  virtual Integer CurrentTab() const { return -1; }
  // Rectangle of tab i, in client coordinates (empty beyond the tabs).
  TRect TabRect(Integer tabIndex) const;
  // The tab under a client point, -1 when none (a click selects it).
  virtual Integer IndexOfTabAt(Integer x, Integer y) const;
  // The client area less the band of the tabs.
  TRect DisplayRect() const;
  void AdjustClientRect(TRect& r) override;

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

 protected:
  // A change asked by the user: OnChanging may refuse it.
  virtual bool CanChange();
  virtual void Change();
  // Selects the tab the user chose (nothing here).
  virtual void SelectTab(Integer tabIndex) {}
  // The tab's length along the band (its width for top and bottom tabs):
  // its caption in the control's font with a margin, or TabWidth. A control
  // that draws its tabs in another font measures them in it.
  virtual Integer TabLength(Integer tabIndex) const;
  void Paint() override;
  void MouseDown(TMouseButton b, TShiftState s, Integer x, Integer y) override;

 private:
  Integer tabHeight_ = 0;
  TTabPosition tabPosition_ = tpTop;
};

// Tabs without pages: a list of captions and the selected one; the
// controls placed on it show whatever tab is selected.
class TTabControl : public TCustomTabControl {
  Q_CLASS(TTabControl, TCustomTabControl)
 public:
  explicit TTabControl(TComponent* owner = nullptr);
  const std::vector<std::string>& Tabs() const { return tabs_; }
  // The selection stays on its index when it still exists, else none.
  void SetTabs(const std::vector<std::string>& tabs);
  void AddTab(const std::string& caption);
  Integer TabIndex() const { return tabIndex_; }
  // No OnChanging / OnChange (those answer the user's clicks); out of range: none.
  virtual void SetTabIndex(Integer i);
  Integer TabCount() const override { return Integer(tabs_.size()); }
  std::string TabCaption(Integer tabIndex) const override;
  Integer TabImageIndex(Integer tabIndex) const override { return tabIndex; }
  Integer CurrentTab() const override { return tabIndex_; }

 protected:
  void SelectTab(Integer tabIndex) override { SetTabIndex(tabIndex); }

 private:
  std::vector<std::string> tabs_;
  Integer tabIndex_ = -1;
};

class TPageControl : public TCustomTabControl {
  Q_CLASS(TPageControl, TCustomTabControl)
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
  // The page under tab index i (visible tabs only).
  TTabSheet* PageOfTab(Integer tabIndex) const;
  Integer TabCount() const override;
  std::string TabCaption(Integer tabIndex) const override;
  Integer TabImageIndex(Integer tabIndex) const override;
  bool TabEnabled(Integer tabIndex) const override;
  Integer CurrentTab() const override { return active_ ? active_->TabIndex() : -1; }

 protected:
  void SelectTab(Integer tabIndex) override { SetActivePage(PageOfTab(tabIndex)); }
  void Dispatch(TMessage& m) override;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* p);
  void RemovePage(TTabSheet* p);
  void ShowPages();
  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
};

// --- status bars ------------------------------------------------------------------------

enum TStatusPanelStyle { psText, psOwnerDraw };
enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };
class TStatusBar;

class TStatusPanel : public TObject {
  Q_CLASS(TStatusPanel, TObject)
 public:
  TStatusPanel() = default;
  const std::string& Text() const { return text_; }
  void SetText(const std::string& s);
  Integer Width() const { return width_; }
  void SetWidth(Integer w);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  TStatusPanelBevel Bevel() const { return bevel_; }
  void SetBevel(TStatusPanelBevel b);
  TStatusPanelStyle Style() const { return style_; }
  void SetStyle(TStatusPanelStyle s);
  Integer Index() const;

 private:
  friend class TStatusPanels;
  void Changed();
  TStatusBar* bar_ = nullptr;
  std::string text_;
  Integer width_ = 50;
  TAlignment alignment_ = taLeftJustify;
  TStatusPanelBevel bevel_ = pbLowered;
  TStatusPanelStyle style_ = psText;
};

class TStatusPanels {
 public:
  explicit TStatusPanels(TStatusBar* bar) : bar_(bar) {}
  ~TStatusPanels();
  TStatusPanels(const TStatusPanels&) = delete;
  TStatusPanels& operator=(const TStatusPanels&) = delete;
  Integer Count() const { return Integer(panels_.size()); }
  TStatusPanel* Items(Integer i) const;
  TStatusPanel* operator[](Integer i) const { return Items(i); }
  TStatusPanel* Add();
  void Delete(Integer i);
  void Clear();

 private:
  friend class TStatusPanel;
  TStatusBar* bar_;
  std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

using TDrawPanelEvent = std::function<void(TStatusBar* bar, TStatusPanel* panel, const TRect& rect)>;

// Panels side by side (the last one reaching the right edge), or one simple
// text; owner-drawn panels are painted by OnDrawPanel on the bar's canvas.
class TStatusBar : public TCustomControl {
  Q_CLASS(TStatusBar, TCustomControl)
 public:
  explicit TStatusBar(TComponent* owner = nullptr);
  TStatusPanels* Panels() { return &panels_; }
  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool v);
  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(const std::string& s);
  bool SizeGrip() const { return sizeGrip_; }
  void SetSizeGrip(bool v);
  // Panel i's rectangle in client coordinates (inside its bevel's frame).
  TRect PanelRect(Integer i) const;
  // The panel under a client point, or -1.
  Integer PanelAtPos(TPoint p) const;
  TDrawPanelEvent OnDrawPanel;

 protected:
  void Paint() override;
  void Dispatch(TMessage& m) override;

 private:
  friend class TStatusPanel;
  friend class TStatusPanels;
  TStatusPanels panels_{this};
  bool simplePanel_ = false;
  std::string simpleText_;
  bool sizeGrip_ = true;
};

// --- date pickers and month calendars --------------------------------------------------------

Q_EXCEPTION(EDateTimeError, Exception)

enum TDateTimeKind { dtkDate, dtkTime };
enum TDTDateFormat { dfShort, dfLong };
enum TCalDayOfWeek { dowMonday, dowTuesday, dowWednesday, dowThursday, dowFriday, dowSaturday, dowSunday, dowLocaleDefault };

// Dates and limits shared by the picker and the calendar. MinDate and
// MaxDate of 0 mean no limit; a date outside them raises EDateTimeError.
class TCommonCalendar : public TWinControl {
  Q_CLASS(TCommonCalendar, TWinControl)
 public:
  explicit TCommonCalendar(TComponent* owner = nullptr);
  TDateTime MinDate() const { return minDate_; }
  void SetMinDate(TDateTime d);
  TDateTime MaxDate() const { return maxDate_; }
  void SetMaxDate(TDateTime d);
  // Backend entry point: the user chose a date (OnChange, or OnClick for calendars).
  virtual void WSDateChanged(TDateTime dt) = 0;

 protected:
  void CheckRange(TDateTime d) const;
  void PushRange();
  TDateTime dateTime_ = 0;
  TDateTime minDate_ = 0, maxDate_ = 0;
};

class TDateTimePicker : public TCommonCalendar {
  Q_CLASS(TDateTimePicker, TCommonCalendar)
 public:
  explicit TDateTimePicker(TComponent* owner = nullptr);
  TDateTime DateTime() const { return dateTime_; }
  // By code: no OnChange.
  void SetDateTime(TDateTime dt);
  TDateTime Date() const;
  void SetDate(TDateTime d);  // keeps the time
  TDateTime Time() const;
  void SetTime(TDateTime t);  // keeps the date
  TDateTimeKind Kind() const { return kind_; }
  void SetKind(TDateTimeKind k);
  TDTDateFormat DateFormat() const { return dateFormat_; }
  void SetDateFormat(TDTDateFormat f);
  bool ShowCheckbox = false;
  bool Checked = true;
  // The date or time as shown (FormatSettings' short or long date, long time).
  std::string GetText() const override;
  TNotifyEvent OnChange, OnDropDown, OnCloseUp;
  TWSKind WSKind() const override { return wkDateTimePicker; }
  void WSDateChanged(TDateTime dt) override;
  // Backend entry point: the pop-up calendar opened or closed.
  void WSDropDown(bool shown);

 protected:
  void InitializeWS() override;
  void KeyDown(Word& key, TShiftState shift) override;
  void PushKind();

 private:
  TDateTimeKind kind_ = dtkDate;
  TDTDateFormat dateFormat_ = dfShort;
};

class TMonthCalendar : public TCommonCalendar {
  Q_CLASS(TMonthCalendar, TCommonCalendar)
 public:
  explicit TMonthCalendar(TComponent* owner = nullptr);
  TDateTime Date() const { return dateTime_; }
  // By code: no OnClick. The time part is dropped.
  void SetDate(TDateTime d);
  TCalDayOfWeek FirstDayOfWeek() const { return firstDay_; }
  void SetFirstDayOfWeek(TCalDayOfWeek d);
  bool WeekNumbers = false;
  bool ShowToday = true;
  TWSKind WSKind() const override { return wkMonthCalendar; }
  void WSDateChanged(TDateTime dt) override;

 protected:
  void InitializeWS() override;

 private:
  TCalDayOfWeek firstDay_ = dowLocaleDefault;
};
