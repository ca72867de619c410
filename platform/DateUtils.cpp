// Dates and times: TDateTime (days since 1899-12-30) encoding and decoding,
// the clock, FormatDateTime with the platform's letters, and date texts.
#include <cmath>
#include <ctime>

#include "platform/SysConst.h"
#include "platform/SysUtils.h"

namespace {

// The first index is 1 for leap years, the second is the month less one.
constexpr Word kDaysInMonth[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                      {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

// The platform's time stamp: days from 0001-01-01 (day 1) and milliseconds.
struct TTimeStamp {
  // Zero or negative for days before year 1.
  Int64 date;
  // Milliseconds since midnight, below MSecsPerDay once ToTimeStamp has finished.
  Integer time;
};

TTimeStamp ToTimeStamp(TDateTime dt) {
  // Beyond ±10^7 days (year 27000) a date means nothing; clamp so that the
  // conversions below stay defined for damaged values.
  if (!std::isfinite(dt)) dt = 0;
  dt = std::fmax(-1e7, std::fmin(1e7, dt));
  // The whole part counts days and the fraction's magnitude is the time, also for negative values:
  // -1.25 is the day before the zero date at 06:00, not 18:00 two days before.
  double whole = std::trunc(dt);
  Int64 ms = std::llround(std::fabs(dt - whole) * MSecsPerDay);
  TTimeStamp ts{DateDelta + static_cast<Int64>(whole), static_cast<Integer>(ms)};
  if (ts.time >= MSecsPerDay) {  // 23:59:59.9995 and after: midnight of the next day
    ts.time = 0;
    ++ts.date;
  }
  return ts;
}

// Peels off blocks of 400, 100, 4 and 1 years, from the largest down. Days before year 1 give
// zeros for all three parts, which callers must expect.
void DecodeDays(Int64 days, Word& year, Word& month, Word& day) {
  if (days <= 0) {
    year = month = day = 0;
    return;
  }
  // Civil calendar from the day count (0001-01-01 is day 1).
  Int64 t = days - 1;
  Int64 y400 = t / 146097;
  t %= 146097;
  Int64 y100 = t / 36524;
  t %= 36524;
  // The last day of a 400-year block divides out as a fifth century. 2000-12-31 gives y100 = 4
  // with remainder 0; it is put back as the last day of the fourth century.
  if (y100 == 4) {
    --y100;
    t += 36524;
  }
  Int64 y4 = t / 1461;
  t %= 1461;
  Int64 y1 = t / 365;
  t %= 365;
  // Likewise, 31 December of a leap year is day 1460 of its four-year block and would count as a
  // fifth year.
  if (y1 == 4) {
    --y1;
    t += 365;
  }
  // The clamp in ToTimeStamp keeps the year below 30000, so it fits a Word.
  Int64 y = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  year = static_cast<Word>(y);
  const Word* table = kDaysInMonth[IsLeapYear(year) ? 1 : 0];
  // t is now the zero-based day of the year; whole months are taken off until the rest lies inside
  // one.
  month = 1;
  while (t >= table[month - 1]) t -= table[month++ - 1];
  day = static_cast<Word>(t + 1);
}

// Pads but does not cut: 2024 with two digits stays "2024", hence the year % 100 in the formatter.
void AppendNumber(std::string& out, unsigned value, int minDigits) {
  std::string n = std::to_string(value);
  if (static_cast<int>(n.size()) < minDigits) out.append(minDigits - n.size(), '0');
  out += n;
}

// Only s is folded, so word must be given in upper case. A text too short for the word does not
// match.
bool StartsWithCI(const std::string& s, std::size_t i, const char* word) {
  for (std::size_t k = 0; word[k]; ++k) {
    if (i + k >= s.size()) return false;
    char c = s[i + k];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (c != word[k]) return false;
  }
  return true;
}

// Decodes the date once, then interprets format strings against those parts. Composite letters
// (ddddd, t, c) call Append again with a format from the settings, writing to the same output.
class TDateFormatter {
 public:
  TDateFormatter(TDateTime dt, const TFormatSettings& fs) : fs_(fs) {
    TTimeStamp ts = ToTimeStamp(dt);
    DecodeDays(ts.date, year_, month_, day_);
    hour_ = static_cast<Word>(ts.time / 3600000);
    min_ = static_cast<Word>(ts.time / 60000 % 60);
    sec_ = static_cast<Word>(ts.time / 1000 % 60);
    msec_ = static_cast<Word>(ts.time % 1000);
    // The second modulo keeps the index within 0..6 for negative day numbers: -1 gives 6,
    // Saturday.
    dow_ = static_cast<int>(((ts.date % 7) + 7) % 7);  // 0 = Sunday (day 1 was a Monday)
  }

  // level is the nesting depth. Composite letters write nothing at depth 2, which stops a settings
  // format that refers to itself from recursing forever.
  void Append(const std::string& f, std::string& out, int level) {
    char last = 0;  // the last date letter seen, upper case ("m" after "h" is minutes)
    std::size_t i = 0;
    while (i < f.size()) {
      char c = f[i];
      char u = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
      if (u >= 'A' && u <= 'Z') {
        // In "hh:mm" the m becomes minutes. Separators and quoted text leave last alone; since
        // last then becomes N, a further m is a month again.
        if (u == 'M' && last == 'H') u = 'N';
        last = u;
      }
      std::size_t count = 1;
      // Extends count over a run of the same letter in either case; flipping bit 0x20 switches the
      // case. Meant for letters only.
      auto takeRun = [&] {
        while (i + count < f.size() && (f[i + count] == c || f[i + count] == (c ^ 0x20))) ++count;
      };
      switch (u) {
        case 'Y':
          takeRun();
          if (count <= 2)
            AppendNumber(out, year_ % 100, 2);
          else
            AppendNumber(out, year_, 4);
          break;
        case 'M':
          takeRun();
          // Month 0, from a day before year 1, has no name; the name forms then write nothing
          // rather than index before the array.
          if (count <= 2)
            AppendNumber(out, month_, static_cast<int>(count));
          else if (month_ >= 1)
            out += count == 3 ? fs_.ShortMonthNames[month_ - 1] : fs_.LongMonthNames[month_ - 1];
          break;
        case 'D':
          takeRun();
          // One or two letters give the number, three or four the day name, five the short date
          // and six or more the long date.
          if (count <= 2)
            AppendNumber(out, day_, static_cast<int>(count));
          else if (count == 3)
            out += fs_.ShortDayNames[dow_];
          else if (count == 4)
            out += fs_.LongDayNames[dow_];
          else if (level < 2)
            Append(count == 5 ? fs_.ShortDateFormat : fs_.LongDateFormat, out, level + 1);
          break;
        case 'H': {
          takeRun();
          unsigned h = hour_;
          // i still points at the start of the run, so the search begins just after it. On the
          // 12-hour clock 0 becomes 12, 13 becomes 1 and 12 stays.
          if (TwelveHourClockAfter(f, i + count)) h = h == 0 ? 12 : h > 12 ? h - 12 : h;
          AppendNumber(out, h, count >= 2 ? 2 : 1);
          break;
        }
        case 'N':
          takeRun();
          AppendNumber(out, min_, count >= 2 ? 2 : 1);
          break;
        case 'S':
          takeRun();
          AppendNumber(out, sec_, count >= 2 ? 2 : 1);
          break;
        case 'Z':
          takeRun();
          // The count sets padding, not precision: 7 ms is "7" for z and "007" for zzz, while 250
          // ms is "250" for both.
          AppendNumber(out, msec_, count > 3 ? 3 : static_cast<int>(count));
          break;
        case 'T':
          takeRun();
          if (level < 2) Append(count == 1 ? fs_.ShortTimeFormat : fs_.LongTimeFormat, out, level + 1);
          break;
        case 'C':
          takeRun();
          if (level < 2) {
            Append(fs_.ShortDateFormat, out, level + 1);
            // At exactly midnight "c" writes the date alone.
            if (hour_ || min_ || sec_ || msec_) {
              out += ' ';
              Append(fs_.LongTimeFormat, out, level + 1);
            }
          }
          break;
        case 'A':
          // AmPm's answer replaces count, so i moves past the whole marker.
          count = AmPm(f, i, out);
          break;
        case '/':
          // The slash and the colon stand for the separators of the settings; quote them to get
          // the characters themselves.
          out += fs_.DateSeparator;
          break;
        case ':':
          out += fs_.TimeSeparator;
          break;
        case '\'':
        case '"': {
          // Text runs to the same kind of quote, so one kind may enclose the other. Without a
          // closing quote it runs to the end of the format, and count then carries i past the end,
          // which ends the loop.
          std::size_t end = f.find(c, i + 1);
          if (end == std::string::npos) end = f.size();
          out.append(f, i + 1, end - i - 1);
          count = end - i + 1;
          break;
        }
        default:
          out += c;
          break;
      }
      i += count;
    }
  }

 private:
  // An "am/pm", "a/p" or "ampm" before the next hour letter switches the
  // hour to the 12-hour clock.
  static bool TwelveHourClockAfter(const std::string& f, std::size_t i) {
    // Quoted text is skipped so that an "a" or "h" inside it does not decide the clock.
    char quote = 0;
    for (; i < f.size(); ++i) {
      char c = f[i];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '\'' || c == '"') {
        quote = c;
      } else if (c == 'h' || c == 'H') {
        // A marker belongs to the nearest hour before it: in "h h am/pm" the first h stays on the
        // 24-hour clock.
        return false;
      } else if (c == 'a' || c == 'A') {
        return StartsWithCI(f, i, "AM/PM") || StartsWithCI(f, i, "A/P") || StartsWithCI(f, i, "AMPM");
      }
    }
    return false;
  }

  // Answers how many format characters were used.
  std::size_t AmPm(const std::string& f, std::size_t i, std::string& out) const {
    // Noon is pm and midnight am.
    bool pm = hour_ >= 12;
    if (StartsWithCI(f, i, "AM/PM")) {
      out.append(f, pm ? i + 3 : i, 2);  // in the case the format spells it
      return 5;
    }
    if (StartsWithCI(f, i, "A/P")) {
      out += f[pm ? i + 2 : i];
      return 3;
    }
    if (StartsWithCI(f, i, "AMPM")) {
      // Only this form takes its text from the settings.
      out += pm ? fs_.TimePMString : fs_.TimeAMString;
      return 4;
    }
    // An "a" that starts no marker is copied as it is.
    out += f[i];
    return 1;
  }

  // A reference: the settings must outlive the formatter.
  const TFormatSettings& fs_;
  Word year_, month_, day_, hour_, min_, sec_, msec_;
  int dow_;
};

// Reads an unsigned number of at most `maxDigits` digits.
bool ReadNumber(const std::string& s, std::size_t& i, int maxDigits, int& value, int* digits = nullptr) {
  int n = 0;
  value = 0;
  // Digits beyond the limit stay unread, so the caller's next check meets them: "123:00" as a time
  // reads hour 12, then finds 3 where the separator should be. The limit also keeps value from
  // overflowing.
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < maxDigits) {
    value = value * 10 + (s[i++] - '0');
    ++n;
  }
  if (digits) *digits = n;
  return n > 0;
}

void SkipBlanks(const std::string& s, std::size_t& i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
}

// Day, month, year order of the short date format: "DMY", "MDY" or "YMD".
std::string DateOrder(const std::string& shortDateFormat) {
  std::string order;
  for (char c : shortDateFormat) {
    char u = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    // Repeated letters count once: "dd/mm/yyyy" gives DMY.
    if ((u == 'D' || u == 'M' || u == 'Y') && order.find(u) == std::string::npos) order += u;
  }
  // A format lacking one of the three letters falls back to day first.
  return order.size() == 3 ? order : "DMY";
}

Word CurrentYear() {
  Word y, m, d;
  DecodeDate(Now(), y, m, d);
  return y;
}

// Reads two or three numbers and leaves i just after them; what follows is the caller's to check.
// date is written only on success, but i may have moved on failure.
bool ScanDate(const std::string& s, std::size_t& i, TDateTime& date, const TFormatSettings& fs) {
  SkipBlanks(s, i);
  int n[3] = {0, 0, 0};
  int digits[3] = {0, 0, 0};
  int found = 0;
  for (; found < 3; ++found) {
    if (found > 0) {
      // Ending after two numbers is allowed, but a separator must be followed by a number:
      // "12/05/" fails.
      if (i >= s.size() || s[i] != fs.DateSeparator) break;
      ++i;
    }
    if (!ReadNumber(s, i, 4, n[found], &digits[found])) return false;
  }
  if (found < 2) return false;
  std::string order = DateOrder(fs.ShortDateFormat);
  int year = -1, yearDigits = 0, month = 0, day = 0;
  int k = 0;
  for (char c : order) {
    if (c == 'Y') {
      // Skipped without advancing k, so the two numbers still meet day and month in their order.
      if (found == 2) continue;  // day and month only: this year
      year = n[k];
      yearDigits = digits[k];
    } else {
      (c == 'D' ? day : month) = n[k];
    }
    ++k;
  }
  if (year < 0) {
    year = CurrentYear();
  } else if (yearDigits <= 2) {
    // Places a short year in the hundred years starting at base. With the year 2024 and a window
    // of 50, base is 1974: 80 becomes 1980, while 30 becomes 1930, falls below base and moves to
    // 2030. A window of 0 means the current century.
    int window = fs.TwoDigitYearCenturyWindow;
    int base = CurrentYear() - window;
    year += base / 100 * 100;
    if (window > 0 && year < base) year += 100;
  }
  // The upper limit of the day depends on the month and is left to TryEncodeDate.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  return TryEncodeDate(static_cast<Word>(year), static_cast<Word>(month), static_cast<Word>(day), date);
}

// Hours and minutes are required; seconds, and milliseconds after them, are optional.
bool ScanTime(const std::string& s, std::size_t& i, TDateTime& time, const TFormatSettings& fs) {
  SkipBlanks(s, i);
  int h = 0, m = 0, sec = 0, ms = 0;
  if (!ReadNumber(s, i, 2, h)) return false;
  if (i >= s.size() || s[i] != fs.TimeSeparator) return false;
  ++i;
  if (!ReadNumber(s, i, 2, m)) return false;
  if (i < s.size() && s[i] == fs.TimeSeparator) {
    ++i;
    if (!ReadNumber(s, i, 2, sec)) return false;
    if (i < s.size() && (s[i] == '.' || s[i] == fs.DecimalSeparator)) {
      ++i;
      int digits = 0;
      // The digits are a decimal fraction, scaled up to milliseconds: ".5" is 500 and ".05" is 50.
      if (!ReadNumber(s, i, 3, ms, &digits)) return false;
      while (digits++ < 3) ms *= 10;
    }
  }
  SkipBlanks(s, i);
  // Matches the literal AM and PM, not the strings of the settings.
  if (StartsWithCI(s, i, "AM") || StartsWithCI(s, i, "PM")) {
    if (h < 1 || h > 12) return false;
    bool pm = StartsWithCI(s, i, "PM");
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
    h = h % 12 + (pm ? 12 : 0);
    i += 2;
  }
  return TryEncodeTime(static_cast<Word>(h), static_cast<Word>(m), static_cast<Word>(sec), static_cast<Word>(ms), time);
}

// i is a copy, so the caller's position does not move and ScanTime can go on from it.
bool AtEnd(const std::string& s, std::size_t i) {
  SkipBlanks(s, i);
  return i == s.size();
}

[[noreturn]] void Invalid(const TResourceString& rs, const std::string& s) {
  throw EConvertError(Format(LoadResString(rs), {s}));
}

}  // namespace

bool IsLeapYear(Word year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

Word DaysInAMonth(Word year, Word month) {
  if (month < 1 || month > 12) return 0;
  return kDaysInMonth[IsLeapYear(year) ? 1 : 0][month - 1];
}

// Leaves date unchanged when it answers false.
bool TryEncodeDate(Word year, Word month, Word day, TDateTime& date) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month))
    return false;
  const Word* table = kDaysInMonth[IsLeapYear(year) ? 1 : 0];
  Int64 d = day;
  for (int m = 1; m < month; ++m) d += table[m - 1];
  // Adds the full years before this one with their leap days: for 2000-03-01, y is 1999 and brings
  // 484 of them, on top of day 61 of the year. Subtracting DateDelta then moves the origin to the
  // zero date.
  Int64 y = year - 1;
  d += y * 365 + y / 4 - y / 100 + y / 400;
  date = static_cast<double>(d - DateDelta);
  return true;
}

TDateTime EncodeDate(Word year, Word month, Word day) {
  TDateTime d = 0;
  if (!TryEncodeDate(year, month, day, d)) throw EConvertError(LoadResString(SDateEncodeError));
  return d;
}

bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& time) {
  // Word is unsigned, so upper limits suffice. A leap second of 60 is refused.
  if (hour >= 24 || min >= 60 || sec >= 60 || msec >= 1000) return false;
  // The result is a fraction of a day: 18:00 is 0.75.
  time = (hour * 3600000.0 + min * 60000.0 + sec * 1000.0 + msec) / MSecsPerDay;
  return true;
}

TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec) {
  TDateTime t = 0;
  if (!TryEncodeTime(hour, min, sec, msec, t)) throw EConvertError(LoadResString(STimeEncodeError));
  return t;
}

void DecodeDateTime(TDateTime dt, Word& year, Word& month, Word& day, Word& hour, Word& min, Word& sec,
                    Word& msec) {
  TTimeStamp ts = ToTimeStamp(dt);
  DecodeDays(ts.date, year, month, day);
  hour = static_cast<Word>(ts.time / 3600000);
  min = static_cast<Word>(ts.time / 60000 % 60);
  sec = static_cast<Word>(ts.time / 1000 % 60);
  msec = static_cast<Word>(ts.time % 1000);
}

void DecodeDate(TDateTime date, Word& year, Word& month, Word& day) {
  Word h, n, s, z;
  DecodeDateTime(date, year, month, day, h, n, s, z);
}

void DecodeTime(TDateTime time, Word& hour, Word& min, Word& sec, Word& msec) {
  Word y, m, d;
  DecodeDateTime(time, y, m, d, hour, min, sec, msec);
}

// 1 is Sunday and 7 Saturday; the zero date, 1899-12-30, gives 7.
Integer DayOfWeek(TDateTime date) {
  Int64 days = ToTimeStamp(date).date;
  return static_cast<Integer>((days % 7 + 7) % 7 + 1);
}

TDateTime Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  localtime_r(&ts.tv_sec, &local);
  TDateTime d = 0, t = 0;
  TryEncodeDate(static_cast<Word>(local.tm_year + 1900), static_cast<Word>(local.tm_mon + 1),
                static_cast<Word>(local.tm_mday), d);
  // The seconds are capped because TryEncodeTime refuses 60; without that, t would stay 0 and a
  // leap second would read as midnight.
  TryEncodeTime(static_cast<Word>(local.tm_hour), static_cast<Word>(local.tm_min),
                static_cast<Word>(std::min(local.tm_sec, 59)), static_cast<Word>(ts.tv_nsec / 1000000), t);
  return d + t;
}

// Date and Time each read the clock. Code that needs a matching pair should split a single Now, or
// midnight may fall between the two.
TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }
TDateTime DateOf(TDateTime dt) { return std::trunc(dt); }
// Keeps the sign: -1.25 gives -0.25, which DecodeTime still reads as 06:00.
TDateTime TimeOf(TDateTime dt) { return dt - std::trunc(dt); }

TDateTime IncMonth(TDateTime dt, Integer months) {
  Word y, m, d;
  DecodeDate(dt, y, m, d);
  // Counts months from zero so that division gives the year and the remainder the month. January
  // 2024 plus one is 24289: year 2024, remainder 1, February.
  Int64 total = static_cast<Int64>(y) * 12 + (m - 1) + months;
  Int64 ny = total / 12;
  Word nm = static_cast<Word>(total % 12 + 1);
  // Also catches negative totals, whose remainder would make nm meaningless, before nm is used.
  if (ny < 1 || ny > 9999) throw EConvertError(LoadResString(SDateEncodeError));
  // The day is cut to the length of the new month: 31 January 2024 plus one month is 29 February.
  Word nd = std::min(d, DaysInAMonth(static_cast<Word>(ny), nm));
  TDateTime result = EncodeDate(static_cast<Word>(ny), nm, nd);
  // The time part keeps its sign convention (the absolute fraction).
  double frac = std::fabs(dt - std::trunc(dt));
  // Before the zero date the time is subtracted: day -10 at 06:00 is -10.25. Adding it would give
  // 18:00 on day -9.
  return result >= 0 ? result + frac : result - frac;
}

std::string FormatDateTime(const std::string& format, TDateTime dt, const TFormatSettings& settings) {
  std::string out;
  TDateFormatter f(dt, settings);
  // An empty format means "c", the short date and, unless midnight, the long time.
  f.Append(format.empty() ? "c" : format, out, 0);
  return out;
}

std::string FormatDateTime(const std::string& format, TDateTime dt) {
  return FormatDateTime(format, dt, FormatSettings);
}

std::string DateToStr(TDateTime date, const TFormatSettings& settings) {
  return FormatDateTime(settings.ShortDateFormat, date, settings);
}
std::string DateToStr(TDateTime date) { return DateToStr(date, FormatSettings); }
std::string TimeToStr(TDateTime time) { return FormatDateTime(FormatSettings.LongTimeFormat, time); }
std::string DateTimeToStr(TDateTime dt) { return FormatDateTime("c", dt); }

bool TryStrToDate(const std::string& s, TDateTime& date, const TFormatSettings& settings) {
  std::size_t i = 0;
  TDateTime d = 0;
  // The whole text must be used up, so a date followed by a time is refused here. The local d
  // keeps the caller's variable untouched on failure.
  if (!ScanDate(s, i, d, settings) || !AtEnd(s, i)) return false;
  date = d;
  return true;
}
bool TryStrToDate(const std::string& s, TDateTime& date) { return TryStrToDate(s, date, FormatSettings); }

TDateTime StrToDate(const std::string& s, const TFormatSettings& settings) {
  TDateTime d = 0;
  if (!TryStrToDate(s, d, settings)) Invalid(SInvalidDate, s);
  return d;
}
TDateTime StrToDate(const std::string& s) { return StrToDate(s, FormatSettings); }

bool TryStrToTime(const std::string& s, TDateTime& time, const TFormatSettings& settings) {
  std::size_t i = 0;
  TDateTime t = 0;
  if (!ScanTime(s, i, t, settings) || !AtEnd(s, i)) return false;
  time = t;
  return true;
}

TDateTime StrToTime(const std::string& s) {
  TDateTime t = 0;
  if (!TryStrToTime(s, t, FormatSettings)) Invalid(SInvalidTime, s);
  return t;
}

bool TryStrToDateTime(const std::string& s, TDateTime& dt, const TFormatSettings& settings) {
  std::size_t i = 0;
  TDateTime d = 0, t = 0;
  if (!ScanDate(s, i, d, settings)) return false;
  // A date alone is accepted as midnight, which suits DateTimeToStr leaving midnight out.
  if (!AtEnd(s, i) && (!ScanTime(s, i, t, settings) || !AtEnd(s, i))) return false;
  // Same sign rule as in IncMonth: day -1 at 06:00 must become -1.25 for ToTimeStamp to read it
  // back.
  dt = d >= 0 ? d + t : d - t;
  return true;
}

TDateTime StrToDateTime(const std::string& s) {
  TDateTime dt = 0;
  if (!TryStrToDateTime(s, dt, FormatSettings)) Invalid(SInvalidDateTime, s);
  return dt;
}
