// Handles of date pickers (QDateTimeEdit with a pop-up calendar) and month
// calendars (QCalendarWidget). Dates cross as TDateTime; what the control
// sets goes in with the signals blocked, so only the user's choices come back.
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <cmath>
#include <functional>

#include "platform/qt/Ansi_p.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"

namespace {

// Builds the Qt widget behind each kind of date control and converts dates both ways between day
// counts and QDateTime. A handle turns the control's value into a Qt date on the way in, and a Qt
// signal travels back through FromQDateTime to WSDateChanged. Both directions count days from this
// date, so they have to change together.
const QDate kEpoch(1899, 12, 30);

QDateTime ToQDateTime(double dt) {
  double days = std::floor(dt);
  // Negative dates keep their time as a positive fraction, as TDateTime does.
  double frac = std::fabs(dt - std::trunc(dt));
  qint64 ms = qint64(std::llround(frac * 86400000.0));
  // The floor of a negative date with a time lies one day too early, hence the added day: -1.25
  // has floor -2 and fraction 0.25, and becomes 29 December 1899, 06:00.
  return QDateTime(kEpoch.addDays(qint64(std::trunc(dt) < 0 && frac > 0 ? days + 1 : days)), QTime(0, 0).addMSecs(int(ms)));
}

double FromQDateTime(const QDateTime& q) {
  double days = double(kEpoch.daysTo(q.date()));
  double frac = q.time().msecsSinceStartOfDay() / 86400000.0;
  // Mirrors ToQDateTime: 29 December 1899, 06:00 is day -1 with 0.25, giving -1.25 rather than
  // -0.75.
  return days < 0 ? days - frac : days + frac;
}

// Delphi's date format letters to Qt's: m (month) -> M, n (minutes) -> m.
QString QtFormatOf(const std::string& delphi) {
  QString out;
  // One pass over the source, so an n turned into m is not turned again into M: "dd/mm hh:nn"
  // gives "dd/MM hh:mm".
  for (char ch : delphi) {
    switch (ch) {
      case 'm': out += 'M'; break;
      case 'n': out += 'm'; break;
      case 'z': out += 'z'; break;
      default: out += QChar::fromLatin1(ch); break;
    }
  }
  return out;
}

// Tells when the pop-up calendar of a picker opens and closes.
class QtPopupWatcher : public QObject {
 public:
  QtPopupWatcher(QObject* parent, std::function<void(bool)> report) : QObject(parent), report_(std::move(report)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) report_(true);
    if (e->type() == QEvent::Hide) report_(false);
    // False lets the calendar handle the event itself; the watcher only listens.
    return false;
  }

 private:
  std::function<void(bool)> report_;
};

class QtDatePickerHandle : public QtHandle<TWSDateHandle> {
 public:
  explicit QtDatePickerHandle(TControl* c) : QtHandle(c), edit_(new QDateTimeEdit) {
    edit_->setLocale(QLocale(QLocale::French, QLocale::France));
    edit_->setCalendarPopup(true);
    AttachWidget(edit_);
    auto* cal = static_cast<TCommonCalendar*>(c);
    // The lambdas hold their own copy of this flag, because DetachWidget clears it while the
    // widget lives on until deleteLater runs and can still emit signals.
    auto alive = alive_;
    QObject::connect(edit_, &QDateTimeEdit::dateTimeChanged, [cal, alive](const QDateTime& q) {
      if (*alive) Guarded(cal, [cal, q] { cal->WSDateChanged(FromQDateTime(q)); });
    });
    auto* picker = static_cast<TDateTimePicker*>(c);
    // Qt returns a calendar here only while the pop-up is enabled, so setCalendarPopup(true) has
    // to come first. The edit owns the watcher.
    if (QCalendarWidget* popup = edit_->calendarWidget())
      popup->installEventFilter(new QtPopupWatcher(edit_, [picker, alive](bool shown) {
        if (*alive) Guarded(picker, [picker, shown] { picker->WSDropDown(shown); });
      }));
  }
  void SetDateTime(double dt) override {
    QSignalBlocker block(edit_);
    edit_->setDateTime(ToQDateTime(dt));
  }
  void SetRange(double minDate, double maxDate) override {
    QSignalBlocker block(edit_);
    // Zero means no limit, so 30 December 1899 itself cannot serve as a bound. Qt may move the
    // current date into the new range, which the blocker keeps from being reported.
    edit_->setMinimumDate(minDate != 0 ? ToQDateTime(minDate).date() : QDate(100, 1, 1));
    edit_->setMaximumDate(maxDate != 0 ? ToQDateTime(maxDate).date() : QDate(9999, 12, 31));
  }
  void SetKind(Integer kind, const std::string& format) override {
    QSignalBlocker block(edit_);
    edit_->setCalendarPopup(kind == 0);
    edit_->setDisplayFormat(QtFormatOf(format));
  }

 private:
  QDateTimeEdit* edit_;
};

class QtCalendarHandle : public QtHandle<TWSDateHandle> {
 public:
  explicit QtCalendarHandle(TControl* c) : QtHandle(c), cal_(new QCalendarWidget) {
    cal_->setLocale(QLocale(QLocale::French, QLocale::France));
    cal_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    AttachWidget(cal_);
    auto* mc = static_cast<TCommonCalendar*>(c);
    auto alive = alive_;
    // Qt emits clicked for the mouse, not for setSelectedDate; the day goes back at midnight, as a
    // whole number.
    QObject::connect(cal_, &QCalendarWidget::clicked, [mc, alive](QDate d) {
      if (*alive) Guarded(mc, [mc, d] { mc->WSDateChanged(FromQDateTime(QDateTime(d, QTime(0, 0)))); });
    });
  }
  void SetDateTime(double dt) override {
    QSignalBlocker block(cal_);
    cal_->setSelectedDate(ToQDateTime(dt).date());
  }
  void SetRange(double minDate, double maxDate) override {
    QSignalBlocker block(cal_);
    cal_->setMinimumDate(minDate != 0 ? ToQDateTime(minDate).date() : QDate(100, 1, 1));
    cal_->setMaximumDate(maxDate != 0 ? ToQDateTime(maxDate).date() : QDate(9999, 12, 31));
  }
  // Qt counts Monday as 1 to Sunday as 7; out-of-range values go to the nearest end, so 0 gives
  // Monday.
  void SetFirstDayOfWeek(Integer day) override { cal_->setFirstDayOfWeek(Qt::DayOfWeek(std::clamp(day, 1, 7))); }

 private:
  QCalendarWidget* cal_;
};

}  // namespace

// The casts in the constructors are unchecked: the control must be a TCommonCalendar, and a
// TDateTimePicker for any kind other than wkMonthCalendar.
TWSHandle* CreateQtDateHandle(TControl* c, TWSKind kind) {
  if (kind == wkMonthCalendar) return new QtCalendarHandle(c);
  return new QtDatePickerHandle(c);
}
