/*
 * Checks the date and time functions of SysUtils against known values, from encoding through
 * formatting to parsing. A TDateTime is a double: whole days counted from 30 December 1899, plus
 * the time as a fraction of a day. Most tests build their input by adding EncodeTime, or a plain
 * fraction, to EncodeDate, so a failure in the encoding tests explains failures further down.
 * Formatting calls that pass no settings expect French names, day-first order and 24-hour times.
 */
#include <gtest/gtest.h>

#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace {

// Turns the text into unsigned bytes, so that accented letters can be compared with values such as
// 0xE9 whether or not char is signed.
std::vector<Byte> Bytes(const std::string& s) { return std::vector<Byte>(s.begin(), s.end()); }

TEST(EncodeDate, KnownSerials) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDate(1899, 12, 31), 1.0);
  EXPECT_EQ(EncodeDate(1899, 12, 29), -1.0);
  // 1 January 1900 is day 2, so 1 February is 33, and 28 days later comes 61: 1900 has no 29
  // February.
  EXPECT_EQ(EncodeDate(1900, 3, 1), 61.0);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526.0);
  EXPECT_EQ(EncodeDate(2024, 2, 29), 45351.0);
  // The first and last dates accepted; years 0 and 10000 are refused in the next test.
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593.0);
  EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465.0);
}

TEST(EncodeDate, RejectsImpossibleDates) {
  // Each row breaks one rule: 29 February in a common year and in a century year not divisible by
  // 400, months 13 and 0, 31 April, years 0 and 10000, and day 0.
  const Word bad[][3] = {{2023, 2, 29}, {1900, 2, 29}, {2024, 13, 1}, {2024, 0, 1},
                         {2024, 4, 31}, {0, 1, 1},     {10000, 1, 1}, {2024, 1, 0}};
  for (const auto& b : bad) {
    // The 7 is a marker: a failed TryEncodeDate must leave the output as it was.
    TDateTime d = 7;
    EXPECT_FALSE(TryEncodeDate(b[0], b[1], b[2], d));
    EXPECT_EQ(d, 7);
    EXPECT_THROW(EncodeDate(b[0], b[1], b[2]), EConvertError);
  }
  TDateTime leap = 0;
  EXPECT_TRUE(TryEncodeDate(2000, 2, 29, leap));
}

// Walks two full 400-year Gregorian cycles with a serial that grows by exactly 1 a day, so a
// skipped or repeated day shows at once. Whole days are exact in a double, which allows strict
// equality. A wrong month length would also put the serial out of step. ASSERT stops at the first
// mismatch, since the later days would fail with it.
TEST(EncodeDate, RoundTripsEveryDayFrom1600To2400) {
  TDateTime expected = EncodeDate(1600, 1, 1);
  for (Word y = 1600; y <= 2400; ++y) {
    for (Word m = 1; m <= 12; ++m) {
      for (Word d = 1; d <= DaysInAMonth(y, m); ++d) {
        ASSERT_EQ(EncodeDate(y, m, d), expected) << y << "-" << m << "-" << d;
        Word yy, mm, dd;
        DecodeDate(expected, yy, mm, dd);
        ASSERT_EQ(yy, y);
        ASSERT_EQ(mm, m);
        ASSERT_EQ(dd, d);
        expected += 1;
      }
    }
  }
}

TEST(Calendar, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_EQ(DaysInAMonth(2024, 2), 29);
  EXPECT_EQ(DaysInAMonth(2100, 2), 28);
  EXPECT_EQ(DaysInAMonth(2024, 4), 30);
}

TEST(Time, EncodeDecode) {
  EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);
  EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0, 0), 0.25);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(1, 60, 0, 0), EConvertError);
  Word h, n, s, z;
  // These times have no exact binary fraction of a day, so decoding has to round to the nearest
  // millisecond; cutting off could give 998 instead of 999.
  DecodeTime(EncodeTime(23, 59, 58, 999), h, n, s, z);
  EXPECT_EQ(h, 23);
  EXPECT_EQ(n, 59);
  EXPECT_EQ(s, 58);
  EXPECT_EQ(z, 999);
}

TEST(DecodeDate, NegativeDatesCountTheTimeForward) {
  // -1.25 is 1899-12-29 at 06:00, as on the original platform.
  Word y, m, d, h, n, s, z;
  // The whole part, -1, picks the day and the size of the fraction, 0.25, gives the time. Rounding
  // down to -2 and adding 0.75 would give 28 December at 18:00 instead.
  DecodeDateTime(-1.25, y, m, d, h, n, s, z);
  EXPECT_EQ(y, 1899);
  EXPECT_EQ(m, 12);
  EXPECT_EQ(d, 29);
  EXPECT_EQ(h, 6);
}

TEST(DecodeDate, TimeRoundingToMidnightCarriesIntoTheNextDay) {
  // This is 0.2 ms before midnight, nearer to the next day than to the last millisecond. The carry
  // must reach the date too, here 29 February of a leap year, and not stop at hour 24.
  TDateTime almost = EncodeDate(2024, 2, 28) + (MSecsPerDay - 0.2) / MSecsPerDay;
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss.zzz", almost), "29/02/2024 00:00:00.000");
}

TEST(DayOfWeek, SundayIsOne) {
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);  // a Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 9, 1)), 1);    // a Sunday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 9, 2)), 2);
  // This serial is -36522, whose remainder by 7 is -3 in C++. It has to be brought to 4 before it
  // can be used as a weekday.
  EXPECT_EQ(DayOfWeek(EncodeDate(1800, 1, 1)), 4);    // a Wednesday
}

TEST(IncMonth, ClipsToTheMonthsLastDayAndKeepsTheTime) {
  TDateTime jan31 = EncodeDate(2024, 1, 31) + 0.75;
  EXPECT_EQ(IncMonth(jan31, 1), EncodeDate(2024, 2, 29) + 0.75);
  // Thirteen months from January 2024 lead to February 2025, so the day is clipped to 28 by the
  // target year's calendar and not by the starting year's. The 0.75 is exact in binary and must
  // come through unchanged.
  EXPECT_EQ(IncMonth(jan31, 13), EncodeDate(2025, 2, 28) + 0.75);
  EXPECT_EQ(IncMonth(jan31, -2), EncodeDate(2023, 11, 30) + 0.75);
  EXPECT_EQ(IncMonth(EncodeDate(2024, 3, 15), -15), EncodeDate(2022, 12, 15));
}

TEST(DateOfTimeOf, SplitTheParts) {
  EXPECT_EQ(DateOf(45351.75), 45351.0);
  EXPECT_DOUBLE_EQ(TimeOf(45351.75), 0.75);
}

TEST(Clock, NowIsTodayPlusTime) {
  // The clock moves between calls, so only bounds can be checked and no exact value.
  TDateTime now = Now();
  EXPECT_GT(now, EncodeDate(2020, 1, 1));
  EXPECT_LE(Date(), now);
  EXPECT_GE(Time(), 0.0);
  EXPECT_LT(Time(), 1.0);
}

struct DateCase {
  const char* format;
  const char* expected;
};

TEST(FormatDateTime, EveryLetter) {
  // Monday 5 February 2024, 09:07:03.045
  TDateTime dt = EncodeDate(2024, 2, 5) + EncodeTime(9, 7, 3, 45);
  // The letter m means month, except after an hour, where it means minutes: "mm" gives 02 but
  // "hh:mm" gives 09:07. An am/pm marker also switches h to the twelve-hour clock, and the slashed
  // forms keep the case written in the pattern. Quoted text is copied as it stands, so the h in
  // 'h' is not read as an hour.
  const DateCase cases[] = {
      {"d", "5"},
      {"dd", "05"},
      {"ddd", "lun."},
      {"dddd", "lundi"},
      {"ddddd", "05/02/2024"},
      {"dddddd", "lundi 5 février 2024"},
      {"m", "2"},
      {"mm", "02"},
      {"mmm", "févr."},
      {"mmmm", "février"},
      {"mmmmm", "février"},
      {"yy", "24"},
      {"yyyy", "2024"},
      {"h", "9"},
      {"hh", "09"},
      {"n", "7"},
      {"nn", "07"},
      {"s", "3"},
      {"ss", "03"},
      {"z", "45"},
      {"zzz", "045"},
      {"hh:mm", "09:07"},
      {"h:mm am/pm", "9:07 am"},
      {"hh AM/PM", "09 AM"},
      {"h a/p", "9 a"},
      {"hh ampm", "09 AM"},
      {"t", "09:07"},
      {"tt", "09:07:03"},
      {"c", "05/02/2024 09:07:03"},
      {"dd/mm/yyyy hh:nn:ss", "05/02/2024 09:07:03"},
      {"dd/mm/yy hh:nn:ss", "05/02/24 09:07:03"},
      {"yyyymmdd", "20240205"},
      {"yyyymmddhhnnss", "20240205090703"},
      {"'le' d mmmm", "le 5 février"},
      {"\"à\" hh'h'nn", "à 09h07"},
      {"dd mmm yy", "05 févr. 24"},
      {"ddd dd/mm ", "lun. 05/02 "},
  };
  for (const DateCase& c : cases) EXPECT_EQ(FormatDateTime(c.format, dt), c.expected) << c.format;
}

TEST(FormatDateTime, AfternoonOnTheTwelveHourClock) {
  TDateTime dt = EncodeDate(2024, 8, 15) + EncodeTime(15, 30, 0, 0);
  EXPECT_EQ(FormatDateTime("h:nn am/pm", dt), "3:30 pm");
  EXPECT_EQ(FormatDateTime("h:nn A/P", dt), "3:30 P");
  EXPECT_EQ(FormatDateTime("hh:nn", dt), "15:30");
  EXPECT_EQ(FormatDateTime("dddd d mmmm", dt), "jeudi 15 août");
  // Hour 0 is written 12 on the twelve-hour clock.
  EXPECT_EQ(FormatDateTime("h am/pm", EncodeTime(0, 5, 0, 0)), "12 am");
  // "c" leaves out a midnight time.
  EXPECT_EQ(FormatDateTime("c", EncodeDate(2024, 12, 25)), "25/12/2024");
}

TEST(FormatDateTime, FrenchNamesAreWindows1252Bytes) {
  std::string feb = FormatDateTime("mmmm", EncodeDate(2024, 2, 1));
  EXPECT_EQ(Bytes(feb), (std::vector<Byte>{'f', 0xE9, 'v', 'r', 'i', 'e', 'r'}));
  std::string aug = FormatDateTime("mmmm", EncodeDate(2024, 8, 1));
  EXPECT_EQ(Bytes(aug), (std::vector<Byte>{'a', 'o', 0xFB, 't'}));
  std::string dec = FormatDateTime("mmmm mmm", EncodeDate(2024, 12, 1));
  EXPECT_EQ(testsupport::Hex(Bytes(dec)), "64 E9 63 65 6D 62 72 65 20 64 E9 63 2E");
  // The output holds one byte per accented letter, as checked above, so these literals match only
  // if the compiler stores them in Windows-1252 as well.
  const char* months[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                          "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  const char* days[] = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
  for (Word m = 1; m <= 12; ++m) EXPECT_EQ(FormatDateTime("mmmm", EncodeDate(2024, m, 1)), months[m - 1]);
  // 1 September 2024 is a Sunday, so adding d steps through the names from dimanche.
  for (int d = 0; d < 7; ++d) EXPECT_EQ(FormatDateTime("dddd", EncodeDate(2024, 9, 1) + d), days[d]);
}

TEST(FormatDateTime, SeparatorsComeFromTheSettings) {
  TFormatSettings fs = TFormatSettings::French();
  // The / and : of a pattern stand for the separators in the settings and are not copied
  // literally.
  fs.DateSeparator = '-';
  fs.TimeSeparator = 'h';
  TDateTime dt = EncodeDate(2024, 2, 5) + EncodeTime(9, 7, 0, 0);
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", dt, fs), "05-02-2024 09h07");
  EXPECT_EQ(FormatDateTime("mmmm", dt, TFormatSettings::Invariant()), "February");
}

TEST(DateToStr, ShortDateBothWays) {
  EXPECT_EQ(DateToStr(EncodeDate(2024, 12, 25)), "25/12/2024");
  EXPECT_EQ(StrToDate("25/12/2024"), EncodeDate(2024, 12, 25));
  // Blanks around the date are ignored and the day comes first: 1/2 is 1 February.
  EXPECT_EQ(StrToDate(" 1/2/2024 "), EncodeDate(2024, 2, 1));
  TDateTime d = 0;
  EXPECT_TRUE(TryStrToDate("25/12/24", d));
  Word y, m, dd;
  DecodeDate(d, y, m, dd);
  EXPECT_EQ(y, 2024);
  EXPECT_TRUE(TryStrToDate("25/12", d));
  // Refused in turn: nothing, a lone day, an impossible day, the wrong separator, trailing text,
  // letters, day 0 and month 13.
  const char* bad[] = {"", "25", "31/02/2024", "25-12-2024", "25/12/2024x", "aa/bb/cccc", "0/1/2024", "1/13/2024"};
  for (const char* b : bad) {
    EXPECT_FALSE(TryStrToDate(b, d)) << b;
    EXPECT_THROW(StrToDate(b), EConvertError) << b;
  }
  // The loop above already requires this text to throw, so this block only has to check the
  // message.
  try {
    StrToDate("31/02/2024");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, "'31/02/2024' n'est pas une date correcte");
  }
}

TEST(StrToTime, ReadsHoursMinutesSeconds) {
  EXPECT_DOUBLE_EQ(StrToTime("12:00"), 0.5);
  EXPECT_DOUBLE_EQ(StrToTime("06:00:00"), 0.25);
  // PM adds twelve hours: 18 / 24 is 0.75.
  EXPECT_DOUBLE_EQ(StrToTime("6:00 PM"), 0.75);
  EXPECT_THROW(StrToTime("25:00"), EConvertError);
  EXPECT_DOUBLE_EQ(StrToDateTime("30/12/1899 12:00"), 0.5);
  EXPECT_EQ(StrToDateTime("25/12/2024"), EncodeDate(2024, 12, 25));
}

}  // namespace
