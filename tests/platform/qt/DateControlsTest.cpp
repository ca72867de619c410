/*
 * Sets dates on the picker and the month calendar, from code and through their Qt widgets, and
 * checks that both sides agree. A date is a day number whose fraction is the time of day, so the
 * tests add fractions to see which part each setter keeps. Setting from code raises errors for
 * dates outside the limits and does not fire the user events, while a change made in the widget
 * updates the control and fires them.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QApplication>
#include <QDateTimeEdit>
#include <QHideEvent>
#include <QShowEvent>

#include "platform/SysUtils.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"

namespace {

// Creates the control's window if needed and returns its Qt widget as W, or null when the handle
// or the widget is of another type.
template <typename W>
W* WidgetOf(TControl* c) {
  c->CreateWSHandle();
  auto* h = dynamic_cast<QtHandleBase*>(c->WSHandle());
  return h ? qobject_cast<W*>(h->Widget()) : nullptr;
}

}  // namespace

TEST(DateTimePicker, DateAndTimePartsAndText) {
  TDateTimePicker p;
  p.SetDateTime(EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0, 0));
  p.SetDate(EncodeDate(2025, 1, 2) + 0.75);  // the time part of the argument is ignored
  // The new day is joined to the old time of 10:30; the 0.75 is dropped.
  EXPECT_DOUBLE_EQ(p.DateTime(), EncodeDate(2025, 1, 2) + EncodeTime(10, 30, 0, 0));
  p.SetTime(EncodeTime(8, 0, 0, 0));
  EXPECT_NEAR(p.Time(), EncodeTime(8, 0, 0, 0), 1e-9);
  EXPECT_DOUBLE_EQ(p.Date(), EncodeDate(2025, 1, 2));
  EXPECT_EQ(p.Text(), "02/01/2025");
  p.SetDateFormat(dfLong);
  EXPECT_EQ(p.Text(), "jeudi 2 janvier 2025");
  p.SetKind(dtkTime);
  EXPECT_EQ(p.Text(), "08:00:00");
}

TEST(DateTimePicker, LimitsRefuseDatesOutsideThem) {
  TDateTimePicker p;
  p.SetDate(EncodeDate(2024, 6, 1));
  p.SetMinDate(EncodeDate(2024, 1, 1));
  p.SetMaxDate(EncodeDate(2024, 12, 31) + 0.5);  // the limits compare days
  // The maximum was given at noon, yet a later hour of the same day passes because only whole days
  // are compared.
  EXPECT_NO_THROW(p.SetDateTime(EncodeDate(2024, 12, 31) + 0.9));
  EXPECT_THROW(p.SetDate(EncodeDate(2025, 1, 1)), EDateTimeError);
  EXPECT_THROW(p.SetDate(EncodeDate(2023, 12, 31)), EDateTimeError);
  EXPECT_THROW(p.SetMinDate(EncodeDate(2025, 2, 1)), EDateTimeError);  // above the maximum
  p.SetMaxDate(EncodeDate(2024, 7, 1));  // the date comes inside the new limit
  EXPECT_DOUBLE_EQ(p.Date(), EncodeDate(2024, 7, 1));
  int changes = 0;
  p.OnChange = [&](TObject*) { ++changes; };
  // A refused date coming from the widget is ignored without an error or an event, unlike the
  // setters above.
  p.WSDateChanged(EncodeDate(2030, 1, 1));  // refused
  EXPECT_DOUBLE_EQ(p.Date(), EncodeDate(2024, 7, 1));
  EXPECT_EQ(changes, 0);
  p.SetMaxDate(0);  // no limit
  EXPECT_NO_THROW(p.SetDate(EncodeDate(2030, 1, 1)));
}

TEST(DateTimePicker, TheWidgetShowsAndReportsTheDate) {
  TForm* f = NewForm<TForm>();
  auto* p = new TDateTimePicker(f);
  p->SetParent(f);
  TDateTime when = EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 30, 0);
  p->SetDateTime(when);
  int changes = 0;
  p->OnChange = [&](TObject*) { ++changes; };
  f->Show();
  auto* edit = WidgetOf<QDateTimeEdit>(p);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->dateTime(), QDateTime(QDate(1999, 12, 31), QTime(23, 59, 30)));
  EXPECT_EQ(changes, 0);
  edit->setDateTime(QDateTime(QDate(1900, 1, 1), QTime(6, 0)));  // as the user would
  EXPECT_EQ(changes, 1);
  // Six in the morning is a quarter of a day.
  EXPECT_DOUBLE_EQ(p->DateTime(), EncodeDate(1900, 1, 1) + 0.25);
  std::vector<std::string> log;
  p->OnDropDown = [&](TObject*) { log.push_back("ouvert"); };
  p->OnCloseUp = [&](TObject*) { log.push_back("ferme"); };
  ASSERT_NE(edit->calendarWidget(), nullptr);
  QShowEvent shown;
  QHideEvent hidden;
  // Showing and hiding the calendar is what the control reports as dropping down and closing up,
  // so the two events are sent directly.
  QApplication::sendEvent(edit->calendarWidget(), &shown);
  QApplication::sendEvent(edit->calendarWidget(), &hidden);
  EXPECT_EQ(log, (std::vector<std::string>{"ouvert", "ferme"}));
  f->Free();
}

TEST(MonthCalendar, CodeSetsQuietlyTheUserClicks) {
  TForm* f = NewForm<TForm>();
  auto* c = new TMonthCalendar(f);
  c->SetParent(f);
  c->SetDate(EncodeDate(2024, 2, 29) + 0.6);
  EXPECT_DOUBLE_EQ(c->Date(), EncodeDate(2024, 2, 29));
  int clicks = 0;
  c->OnClick = [&](TObject*) { ++clicks; };
  f->Show();
  auto* cal = WidgetOf<QCalendarWidget>(c);
  ASSERT_NE(cal, nullptr);
  EXPECT_EQ(cal->selectedDate(), QDate(2024, 2, 29));
  EXPECT_EQ(cal->firstDayOfWeek(), Qt::Monday);
  // The signal is raised as a click would raise it, because selecting a date from code would not
  // emit clicked.
  emit cal->clicked(QDate(2024, 3, 4));
  EXPECT_DOUBLE_EQ(c->Date(), EncodeDate(2024, 3, 4));
  EXPECT_EQ(clicks, 1);
  c->SetMinDate(EncodeDate(2024, 3, 10));
  // A limit set after the widget exists must still reach it.
  EXPECT_EQ(cal->minimumDate(), QDate(2024, 3, 10));
  f->Free();
}
