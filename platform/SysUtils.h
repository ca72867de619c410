// Our own run-time routines in place of the platform's system utilities:
// Format, integer and float texts, dates and times, string helpers, file
// names and files. Texts are ANSI (Windows-1252) unless a comment says so.
//
// Formatting never depends on the process locale: the decimal separator,
// date separators and French month and day names come from TFormatSettings.
// `FormatSettings` is the program's current settings (French by default);
// every routine that depends on it has an overload taking explicit settings.
#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/ResourceStrings.h"
#include "platform/Sets.h"
#include "platform/Types.h"

// ---------------------------------------------------------------------------
// Settings

struct TFormatSettings {
  char DecimalSeparator = ',';
  // 0xA0 is the no-break space of Windows-1252: the French thousands
  // separator, which also keeps a number on one line. 0 means "none".
  char ThousandSeparator = '\xA0';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongDateFormat = "dddd d mmmm yyyy";
  std::string ShortTimeFormat = "hh:nn";
  std::string LongTimeFormat = "hh:nn:ss";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
  std::string CurrencyString = "\x80";  // the euro sign in Windows-1252
  // 0 "$n", 1 "n$", 2 "$ n", 3 "n $"; a negative amount is "-" before it.
  Byte CurrencyFormat = 3;
  Byte CurrencyDecimals = 2;
  // Two-digit years read by StrToDate fall within this many years before
  // the current year and the years after it (0: the current century).
  Integer TwoDigitYearCenturyWindow = 50;
  std::string ShortMonthNames[12];  // [0] = January
  std::string LongMonthNames[12];
  std::string ShortDayNames[7];  // [0] = Sunday, as DayOfWeek - 1
  std::string LongDayNames[7];

  // The French settings (the default of `FormatSettings`), with our own
  // name tables whatever the process locale: "janvier", "févr.", "lundi"…
  static TFormatSettings French();
  // '.' decimals, ',' thousands, English names: for files whose format
  // fixes the notation.
  static TFormatSettings Invariant();
};

// The program's current settings (initialised with the program's statics:
// not for use by other statics' initialisers). Main thread only.
extern TFormatSettings FormatSettings;

// ---------------------------------------------------------------------------
// Format

// One argument of Format: a small variant built implicitly from integers,
// floats, texts, characters, booleans and pointers. It keeps its own copy of
// a text, so an argument list may outlive the temporaries it was built from.
class TVarRec {
 public:
  enum TKind : Byte { vtInteger, vtInt64, vtUInt64, vtExtended, vtString, vtChar, vtBoolean, vtPointer };

  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
             !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
  TVarRec(T v) noexcept {  // NOLINT(google-explicit-constructor)
    if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
      kind_ = vtInteger;
      i_ = v;
    } else if constexpr (std::is_signed_v<T> || sizeof(T) < 4) {
      kind_ = sizeof(T) < 4 ? vtInteger : vtInt64;
      i_ = static_cast<Int64>(v);
    } else if constexpr (sizeof(T) == 4) {
      kind_ = vtInt64;  // a Cardinal keeps its value (never read as negative)
      i_ = static_cast<Int64>(v);
    } else {
      kind_ = vtUInt64;
      u_ = v;
    }
  }
  template <std::floating_point T>
  TVarRec(T v) noexcept : kind_(vtExtended), d_(static_cast<double>(v)) {}  // NOLINT
  TVarRec(std::string s) : kind_(vtString), i_(0), s_(std::move(s)) {}  // NOLINT
  TVarRec(std::string_view s) : kind_(vtString), i_(0), s_(s) {}         // NOLINT
  // A null text pointer formats as an empty text.
  TVarRec(const char* s) : kind_(vtString), i_(0), s_(s ? s : "") {}  // NOLINT
  TVarRec(char c) noexcept : kind_(vtChar), c_(c) {}                         // NOLINT
  TVarRec(bool b) noexcept : kind_(vtBoolean), b_(b) {}                      // NOLINT
  TVarRec(const void* p) noexcept : kind_(vtPointer), p_(p) {}               // NOLINT
  TVarRec(std::nullptr_t) noexcept : kind_(vtPointer), p_(nullptr) {}        // NOLINT

  TKind Kind() const noexcept { return kind_; }
  bool IsInteger() const noexcept { return kind_ == vtInteger || kind_ == vtInt64 || kind_ == vtUInt64; }
  Int64 AsInt64() const noexcept { return kind_ == vtUInt64 ? static_cast<Int64>(u_) : i_; }
  UInt64 AsUInt64() const noexcept { return kind_ == vtUInt64 ? u_ : static_cast<UInt64>(i_); }
  double AsExtended() const noexcept { return d_; }
  const std::string& AsString() const noexcept { return s_; }
  char AsChar() const noexcept { return c_; }
  bool AsBoolean() const noexcept { return b_; }
  const void* AsPointer() const noexcept { return p_; }

 private:
  TKind kind_;
  union {
    Int64 i_;
    UInt64 u_;
    double d_;
    char c_;
    bool b_;
    const void* p_;
  };
  std::string s_;
};

// The platform's Format: "%" [index ":"] ["-"] [width] ["." prec] type, with
// index, width and precision given as digits or "*" (taken from the next
// argument, which must be an integer). Types (either case):
//   d  decimal integer; prec = minimum digits (zero padded)
//   u  unsigned decimal (a negative Integer reads as a Cardinal)
//   x  upper-case hexadecimal; prec = minimum digits
//   e  scientific "-d,ddd…E+ddd"; prec = significant digits (default 15)
//   f  fixed; prec = decimals (default 2)
//   g  shortest of fixed and scientific; prec = significant digits (15)
//   n  fixed with thousands separators; prec = decimals (2)
//   m  amount with the currency string; prec = decimals (CurrencyDecimals)
//   p  pointer, 16 hexadecimal digits
//   s  text or character; prec = maximum characters
//   c  one character (a char or an integer code 0..255)
// "%%" is one "%". After an indexed specifier, unindexed ones continue with
// the following argument. Width pads with blanks on the left, on the right
// with "-". A bad specifier, a missing argument or an argument of the wrong
// kind raises EConvertError naming the format. Widths and precisions above
// 9999 are refused as bad formats (a format string read from data cannot ask
// for gigabytes of padding). The format string never reaches printf.
std::string Format(const std::string& fmt, std::initializer_list<TVarRec> args);
std::string Format(const std::string& fmt, std::initializer_list<TVarRec> args, const TFormatSettings& settings);
// Arguments built at run time.
std::string Format(const std::string& fmt, const std::vector<TVarRec>& args);
std::string Format(const std::string& fmt, const TVarRec* args, std::size_t count, const TFormatSettings& settings);

// ---------------------------------------------------------------------------
// Integers

std::string IntToStr(int value);
std::string IntToStr(long value);
std::string IntToStr(long long value);
std::string IntToStr(unsigned value);
std::string IntToStr(unsigned long value);
std::string IntToStr(unsigned long long value);

// Upper-case hexadecimal, at least `digits` digits. A negative value shows
// its two's complement on the argument's width (32 or 64 bits).
std::string IntToHex(UInt64 value, Integer digits);
template <std::integral T>
std::string IntToHex(T value, Integer digits) {
  if constexpr (sizeof(T) <= 4)
    return IntToHex(static_cast<UInt64>(static_cast<std::uint32_t>(value)), digits);
  else
    return IntToHex(static_cast<UInt64>(value), digits);
}
// Two hexadecimal digits a byte ("0a1b"), lower case unless `upperCase`.
std::string BytesToHex(const void* data, std::size_t size, bool upperCase = false);
// The value of a hexadecimal digit of either case; -1 for any other character.
constexpr int HexDigitValue(char c) {
  return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// Decimal with an optional sign, or hexadecimal with "$" or "0x"; leading
// blanks are skipped. Out of range or malformed raises EConvertError
// ("'abc' n'est pas une valeur entière correcte").
Integer StrToInt(const std::string& s);
Int64 StrToInt64(const std::string& s);
Integer StrToIntDef(const std::string& s, Integer defaultValue);
Int64 StrToInt64Def(const std::string& s, Int64 defaultValue);
bool TryStrToInt(const std::string& s, Integer& value);
bool TryStrToInt64(const std::string& s, Int64& value);

// ---------------------------------------------------------------------------
// Floats

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// General format with 15 significant digits ("1234,5", "1E20", "1E-5").
std::string FloatToStr(double value);
std::string FloatToStr(double value, char decimalSeparator);
std::string FloatToStr(double value, const TFormatSettings& settings);
// The platform's FloatToStrF: precision = significant digits (1..18), digits
// = decimals for fixed, number and currency, minimum exponent digits for
// general and exponent. Rounding is half away from zero on the decimal digits.
std::string FloatToStrF(double value, TFloatFormat format, Integer precision, Integer digits);
std::string FloatToStrF(double value, TFloatFormat format, Integer precision, Integer digits,
                        const TFormatSettings& settings);
// Pattern formatting: "0" digit, "#" optional digit, "." decimal point, ","
// thousands, "E+"/"E-" scientific, '…' or "…" literals, up to three sections
// "positive;negative;zero" separated by ";".
std::string FormatFloat(const std::string& pattern, double value);
std::string FormatFloat(const std::string& pattern, double value, const TFormatSettings& settings);

// [blanks] [sign] digits [separator digits] [E [sign] digits] [blanks].
// Raises EConvertError ("'abc' n'est pas une valeur en virgule flottante
// correcte"); Try answers false instead. Overflow is an error, underflow 0.
double StrToFloat(const std::string& s);
double StrToFloat(const std::string& s, char decimalSeparator);
double StrToFloat(const std::string& s, const TFormatSettings& settings);
bool TryStrToFloat(const std::string& s, double& value);
bool TryStrToFloat(const std::string& s, double& value, char decimalSeparator);
bool TryStrToFloat(const std::string& s, double& value, const TFormatSettings& settings);
double StrToFloatDef(const std::string& s, double defaultValue, char decimalSeparator);

// ---------------------------------------------------------------------------
// Dates and times (TDateTime: days since 1899-12-30, the fraction the time)

constexpr Integer HoursPerDay = 24;
constexpr Integer MinsPerDay = 24 * 60;
constexpr Integer SecsPerDay = 24 * 60 * 60;
constexpr Integer MSecsPerDay = SecsPerDay * 1000;
// Days from 0001-01-01 (day 1) to 1899-12-30.
constexpr Integer DateDelta = 693594;

bool IsLeapYear(Word year);
Word DaysInAMonth(Word year, Word month);
// Year 1..9999, month 1..12, day 1..days in the month; EncodeDate raises
// EConvertError otherwise.
TDateTime EncodeDate(Word year, Word month, Word day);
bool TryEncodeDate(Word year, Word month, Word day, TDateTime& date);
TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec);
bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& time);
// Decoding follows the platform: the date is the whole part, the time the
// absolute fraction (so -1.25 is 1899-12-29 06:00). A time that rounds to
// 24:00 carries into the next day.
void DecodeDate(TDateTime date, Word& year, Word& month, Word& day);
void DecodeTime(TDateTime time, Word& hour, Word& min, Word& sec, Word& msec);
void DecodeDateTime(TDateTime dt, Word& year, Word& month, Word& day, Word& hour, Word& min, Word& sec,
                    Word& msec);
// 1 = Sunday … 7 = Saturday.
Integer DayOfWeek(TDateTime date);
TDateTime Now();
TDateTime Date();
TDateTime Time();
TDateTime DateOf(TDateTime dt);
TDateTime TimeOf(TDateTime dt);
// Same day `months` later (earlier when negative), clipped to the month's
// last day; the time is kept.
TDateTime IncMonth(TDateTime dt, Integer months = 1);

// The platform's date letters: d dd ddd dddd ddddd (short date) dddddd (long
// date), m mm mmm mmmm (minutes after h/hh), yy yyyy, h hh, n nn, s ss, z zzz,
// t (short time) tt (long time), c (short date and long time), am/pm, a/p,
// ampm, "/" and ":" (the settings' separators), '…' and "…" literals.
std::string FormatDateTime(const std::string& format, TDateTime dt);
std::string FormatDateTime(const std::string& format, TDateTime dt, const TFormatSettings& settings);
std::string DateToStr(TDateTime date);
std::string DateToStr(TDateTime date, const TFormatSettings& settings);
std::string TimeToStr(TDateTime time);
std::string DateTimeToStr(TDateTime dt);
// Reads day, month and year in the order of ShortDateFormat, separated by
// DateSeparator ("25/12/2024", "25/12/24", "25/12" for this year). Raises
// EConvertError ("'…' n'est pas une date correcte").
TDateTime StrToDate(const std::string& s);
TDateTime StrToDate(const std::string& s, const TFormatSettings& settings);
bool TryStrToDate(const std::string& s, TDateTime& date);
bool TryStrToDate(const std::string& s, TDateTime& date, const TFormatSettings& settings);
// "hh:nn[:ss[.zzz]]" with TimeSeparator, optional am/pm.
TDateTime StrToTime(const std::string& s);
bool TryStrToTime(const std::string& s, TDateTime& time, const TFormatSettings& settings);
// A date, optionally followed by blanks and a time.
TDateTime StrToDateTime(const std::string& s);
bool TryStrToDateTime(const std::string& s, TDateTime& dt, const TFormatSettings& settings);

// ---------------------------------------------------------------------------
// Texts

// Remove leading and/or trailing characters <= ' '.
std::string Trim(const std::string& s);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);
// ASCII letters only.
std::string UpperCase(const std::string& s);
std::string LowerCase(const std::string& s);
// Windows-1252 letters, accented ones included ("é" → "É", "œ" → "Œ").
std::string AnsiUpperCase(const std::string& s);
std::string AnsiLowerCase(const std::string& s);
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);

enum class TReplaceFlag { rfReplaceAll, rfIgnoreCase };
using TReplaceFlags = TSet<TReplaceFlag, 2>;
constexpr TReplaceFlag rfReplaceAll = TReplaceFlag::rfReplaceAll;
constexpr TReplaceFlag rfIgnoreCase = TReplaceFlag::rfIgnoreCase;
// rfIgnoreCase matches through AnsiUpperCase. An empty pattern replaces
// nothing.
std::string StringReplace(const std::string& s, const std::string& oldPattern, const std::string& newPattern,
                          TReplaceFlags flags);

// 1-based position of sub in s, 0 when absent (or when sub is empty).
Integer Pos(const std::string& sub, const std::string& s);
// Same, starting at 1-based `offset`.
Integer PosEx(const std::string& sub, const std::string& s, Integer offset);
// `count` characters from 1-based `index`, clipped to the text.
std::string Copy(const std::string& s, Integer index, Integer count);
// 'text' with inner quotes doubled.
std::string QuotedStr(const std::string& s);
std::string AnsiQuotedStr(const std::string& s, char quote);
// The inverse: strips the quotes and undoubles inner ones; a text that does
// not start with `quote` is answered unchanged.
std::string AnsiDequotedStr(const std::string& s, char quote);
std::string StringOfChar(char c, Integer count);

// ---------------------------------------------------------------------------
// File names, files and errors ("/" is the path delimiter on this port)

constexpr char PathDelim = '/';
std::string ExtractFileName(const std::string& fileName);
// Up to and including the last delimiter.
std::string ExtractFilePath(const std::string& fileName);
// Same without the trailing delimiter (except for the root).
std::string ExtractFileDir(const std::string& fileName);
// From the last "." of the name part, "." included; "" when none.
std::string ExtractFileExt(const std::string& fileName);
std::string ChangeFileExt(const std::string& fileName, const std::string& extension);
std::string IncludeTrailingPathDelimiter(const std::string& path);
std::string ExcludeTrailingPathDelimiter(const std::string& path);

// A regular file (or a link to one); directories answer false.
bool FileExists(const std::string& fileName);
bool DirectoryExists(const std::string& dir);
// Creates the folder and its missing parents; true when it exists after.
bool ForceDirectories(const std::string& dir);
bool DeleteFile(const std::string& fileName);
// As on the original platform, fails (false, EEXIST) when newName exists.
bool RenameFile(const std::string& oldName, const std::string& newName);
// Replaces the file's whole content without ever leaving it half written
// (platform/AtomicFile.h): a new file beside it with the given permissions,
// written, synced when `sync`, then renamed over it; on failure the old file
// stays as it was. Answers 0, or the errno value of the step that failed.
int WriteFileAtomically(const std::string& fileName, std::string_view bytes, unsigned mode, bool sync);

// Owns a file descriptor and closes it when it goes, however the scope ends;
// a negative value owns nothing.
class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd) : fd_(fd) {}
  ~TFileDescriptor();
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The text of an errno value, in English whatever the locale (ASCII, so a
// valid ANSI text).
std::string SysErrorMessage(Integer errorCode);
// The last system error: errno on this port.
Integer GetLastError();
void SetLastError(Integer errorCode);
