// Date pickers and month calendars: the dates and their limits live in the
// control; the native widget shows them and reports the user's choices.
#include <cmath>

#include "platform/ResourceStrings.h"
#include "platform/SysUtils.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Messages.h"

namespace {

// In both messages %s receives the limit that was crossed, written by DateToStr, not the rejected
// date.
Q_RESOURCESTRING(SDateTimeMax, "La date dépasse le maximum de %s");
Q_RESOURCESTRING(SDateTimeMin, "La date est inférieure au minimum de %s");

// A TDateTime counts days, with the time of day as the fraction: 45000.75 splits into day 45000
// and 0.75, which is 18:00.
TDateTime DatePart(TDateTime d) { return std::trunc(d); }
TDateTime TimePart(TDateTime d) { return std::fabs(d - std::trunc(d)); }

}  // namespace

// --- limits --------------------------------------------------------------------------------

TCommonCalendar::TCommonCalendar(TComponent* owner) : TWinControl(owner) {
  dateTime_ = Now();
  SetTabStop(true);
  color_ = clWindow;
  parentColor_ = false;
}

// A limit of 0 means no limit on that side. With a maximum of 45000, 45000.9 passes because both
// truncate to 45000, while 45001 throws.
void TCommonCalendar::CheckRange(TDateTime d) const {
  // The limits compare dates only, as the common controls do.
  if (maxDate_ != 0 && DatePart(d) > DatePart(maxDate_))
    throw EDateTimeError(Format(LoadResString(SDateTimeMax), {DateToStr(maxDate_)}));
  if (minDate_ != 0 && DatePart(d) < DatePart(minDate_))
    throw EDateTimeError(Format(LoadResString(SDateTimeMin), {DateToStr(minDate_)}));
}

// The new minimum is tested against the maximum before anything is stored, so a throw leaves the
// control as it was. Passing 0 skips both tests and removes the limit.
void TCommonCalendar::SetMinDate(TDateTime d) {
  if (d != 0 && maxDate_ != 0 && DatePart(d) > DatePart(maxDate_))
    throw EDateTimeError(Format(LoadResString(SDateTimeMax), {DateToStr(maxDate_)}));
  minDate_ = d;
  // Only the day moves up to the limit; the time is kept: 44990.25 with a minimum of 45000 becomes
  // 45000.25. OnChange is not called.
  if (d != 0 && DatePart(dateTime_) < DatePart(d)) dateTime_ = DatePart(d) + TimePart(dateTime_);
  PushRange();
}

void TCommonCalendar::SetMaxDate(TDateTime d) {
  if (d != 0 && minDate_ != 0 && DatePart(d) < DatePart(minDate_))
    throw EDateTimeError(Format(LoadResString(SDateTimeMin), {DateToStr(minDate_)}));
  maxDate_ = d;
  if (d != 0 && DatePart(dateTime_) > DatePart(d)) dateTime_ = DatePart(d) + TimePart(dateTime_);
  PushRange();
}

// Sends the limits and then the date, so the widget receives the date with its current range
// already set. Without a date handle nothing is sent and the fields alone hold the state.
void TCommonCalendar::PushRange() {
  if (auto* h = dynamic_cast<TWSDateHandle*>(ws_)) {
    h->SetRange(minDate_, maxDate_);
    h->SetDateTime(dateTime_);
  }
}

// --- date pickers --------------------------------------------------------------------------

TDateTimePicker::TDateTimePicker(TComponent* owner) : TCommonCalendar(owner) {
  width_ = 186;
  height_ = 21;
}

// CheckRange throws before the assignment, so a refused date changes neither the field nor the
// widget.
void TDateTimePicker::SetDateTime(TDateTime dt) {
  CheckRange(dt);
  dateTime_ = dt;
  if (auto* h = dynamic_cast<TWSDateHandle*>(ws_)) h->SetDateTime(dt);
}

TDateTime TDateTimePicker::Date() const { return DatePart(dateTime_); }
// Replaces the day and keeps the time; SetTime does the reverse, ignoring any day in its argument.
// Both go through SetDateTime and so obey the limits.
void TDateTimePicker::SetDate(TDateTime d) { SetDateTime(DatePart(d) + TimePart(dateTime_)); }
TDateTime TDateTimePicker::Time() const { return TimePart(dateTime_); }
void TDateTimePicker::SetTime(TDateTime t) { SetDateTime(DatePart(dateTime_) + TimePart(t)); }

void TDateTimePicker::SetKind(TDateTimeKind k) {
  if (k == kind_) return;
  kind_ = k;
  PushKind();
}

void TDateTimePicker::SetDateFormat(TDTDateFormat f) {
  if (f == dateFormat_) return;
  dateFormat_ = f;
  PushKind();
}

std::string TDateTimePicker::GetText() const {
  if (kind_ == dtkTime) return FormatDateTime(FormatSettings.LongTimeFormat, dateTime_);
  return FormatDateTime(dateFormat_ == dfLong ? FormatSettings.LongDateFormat : FormatSettings.ShortDateFormat,
                        dateTime_);
}

void TDateTimePicker::PushKind() {
  auto* h = dynamic_cast<TWSDateHandle*>(ws_);
  if (!h) return;
  std::string fmt = kind_ == dtkTime ? FormatSettings.LongTimeFormat
                    : dateFormat_ == dfLong ? FormatSettings.LongDateFormat
                                            : FormatSettings.ShortDateFormat;
  h->SetKind(kind_ == dtkTime ? 1 : 0, fmt);
}

// Values set before the widget existed were only kept in the fields; they are sent to it here.
void TDateTimePicker::InitializeWS() {
  TCommonCalendar::InitializeWS();
  PushKind();
  PushRange();
}

void TDateTimePicker::WSDateChanged(TDateTime dt) {
  // A report equal to the stored value ends here, so a widget echoing a date set by the program
  // does not raise OnChange.
  if (dt == dateTime_) return;
  try {
    CheckRange(dt);
  } catch (const EDateTimeError&) {
    // The widget keeps within the limits; anything else is put back.
    PushRange();
    return;
  }
  // Stored before the event, so a handler reading the control sees the new date.
  dateTime_ = dt;
  if (OnChange) OnChange(this);
}

void TDateTimePicker::KeyDown(Word& key, TShiftState shift) {
  TCommonCalendar::KeyDown(key, shift);
  // Without a widget, the arrows step by a day (or a minute for times).
  if (ws_ && WidgetSet().HasDisplay()) return;
  if (key != VK_UP && key != VK_DOWN) return;
  // A day has 1440 minutes, so 1.0 / 1440 is one minute.
  double step = kind_ == dtkTime ? 1.0 / 1440 : 1.0;
  // Going through WSDateChanged gives a key step the same limit check and OnChange as a choice
  // made in the widget.
  WSDateChanged(dateTime_ + (key == VK_UP ? step : -step));
}

// --- month calendars -----------------------------------------------------------------------

TMonthCalendar::TMonthCalendar(TComponent* owner) : TCommonCalendar(owner) {
  // The calendar holds whole days only; the inherited constructor stored the current time as well.
  dateTime_ = DatePart(dateTime_);
  width_ = 191;
  height_ = 154;
}

void TMonthCalendar::SetDate(TDateTime d) {
  d = DatePart(d);
  CheckRange(d);
  dateTime_ = d;
  if (auto* h = dynamic_cast<TWSDateHandle*>(ws_)) h->SetDateTime(d);
}

// There is no early return for an unchanged value: InitializeWS passes firstDay_ back in to send
// it to a new widget.
void TMonthCalendar::SetFirstDayOfWeek(TCalDayOfWeek d) {
  firstDay_ = d;
  // The French week starts on Monday.
  if (auto* h = dynamic_cast<TWSDateHandle*>(ws_)) h->SetFirstDayOfWeek(d == dowLocaleDefault ? 1 : Integer(d) + 1);
}

void TMonthCalendar::InitializeWS() {
  TCommonCalendar::InitializeWS();
  SetFirstDayOfWeek(firstDay_);
  PushRange();
}

void TMonthCalendar::WSDateChanged(TDateTime dt) {
  // Truncated before the comparison, so a report differing only in its time is not a change.
  dt = DatePart(dt);
  if (dt == dateTime_) return;
  try {
    CheckRange(dt);
  } catch (const EDateTimeError&) {
    // dateTime_ still holds the previous day, which this sends back to the widget.
    PushRange();
    return;
  }
  dateTime_ = dt;
  Click();
}

void TDateTimePicker::WSDropDown(bool shown) {
  TNotifyEvent& e = shown ? OnDropDown : OnCloseUp;
  if (e) e(this);
}
