// The settings tables: our own French names, so that dates read the same
// whatever the process locale (glibc's fr_FR abbreviations differ from the
// ones the program has always shown).
#include "platform/SysUtils.h"

namespace {

// Builds the two sets of formatting settings, French and invariant, and the global FormatSettings
// that starts out French. Month and day names sit in constant tables that one helper copies into a
// settings object; separators and patterns come from the member defaults unless overridden. Both
// factories return a fresh object, so changing the global affects neither.
constexpr const char* kFrenchShortMonths[12] = {"janv.", "févr.", "mars", "avr.",  "mai",  "juin",
                                                "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
constexpr const char* kFrenchLongMonths[12] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                               "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
// Day tables start on Sunday, at index 0; all four must keep the same order.
constexpr const char* kFrenchShortDays[7] = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
constexpr const char* kFrenchLongDays[7] = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};

constexpr const char* kEnglishShortMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kEnglishLongMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kEnglishShortDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kEnglishLongDays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};

// The tables arrive as bare pointers, so the compiler checks neither their length (12 months, 7
// days) nor the order of the four arguments.
void FillNames(TFormatSettings& s, const char* const* shortMonths, const char* const* longMonths,
               const char* const* shortDays, const char* const* longDays) {
  for (int i = 0; i < 12; ++i) {
    s.ShortMonthNames[i] = shortMonths[i];
    s.LongMonthNames[i] = longMonths[i];
  }
  for (int i = 0; i < 7; ++i) {
    s.ShortDayNames[i] = shortDays[i];
    s.LongDayNames[i] = longDays[i];
  }
}

}  // namespace

TFormatSettings TFormatSettings::French() {
  TFormatSettings s;  // the member defaults are the French ones
  FillNames(s, kFrenchShortMonths, kFrenchLongMonths, kFrenchShortDays, kFrenchLongDays);
  return s;
}

TFormatSettings TFormatSettings::Invariant() {
  TFormatSettings s;
  // Members not assigned here, CurrencyDecimals among them, keep the defaults that French uses.
  s.DecimalSeparator = '.';
  s.ThousandSeparator = ',';
  s.DateSeparator = '/';
  s.TimeSeparator = ':';
  s.ShortDateFormat = "MM/dd/yyyy";
  s.LongDateFormat = "dddd, dd mmmmm yyyy";
  // Minutes are written nn, since m stands for the month in the date patterns.
  s.ShortTimeFormat = "hh:nn";
  s.LongTimeFormat = "hh:nn:ss";
  s.CurrencyString.assign(1, '\xA4');  // not "= literal": a false -Wrestrict of g++ 12
  s.CurrencyFormat = 0;
  FillNames(s, kEnglishShortMonths, kEnglishLongMonths, kEnglishShortDays, kEnglishLongDays);
  return s;
}

// Format reads this object at each call made without settings, so a change shows in later results.
// It is filled during static initialization: initializers in other source files cannot count on it
// being ready.
TFormatSettings FormatSettings = TFormatSettings::French();
