// Float texts: FloatToStr, FloatToStrF, FormatFloat and StrToFloat, with the
// decimal separator of the given settings and never the process locale.
//
// Every output starts from the same decimal form: the value's 18 significant
// digits (std::to_chars, exact and locale-free), then rounded half away from
// zero to the precision asked, then to the decimals asked, as the platform
// does. So 2.5 with no decimals gives "3" and 0.125 with two gives "0,13";
// 1.005 (stored as 1.00499999…) gives "1,00" at 18 digits (FormatFloat) and
// "1,01" at 15 (FloatToStrF's usual precision).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/SysConst.h"
#include "platform/SysUtils.h"

namespace {

// Also the ceiling for the precision a caller may ask; larger requests are clamped to it.
constexpr int kMaxDigits = 18;

// value = (negative ? -1 : 1) × 0.digits × 10^exponent
struct TDecimal {
  bool negative = false;
  // When this or infinite is set, digits stays empty just as for zero, so callers test both flags
  // before they look at the digits.
  bool nan = false;
  bool infinite = false;
  std::string digits;  // significant digits, no trailing zeros; empty for zero
  // Places the decimal point: 123.45 is "12345" with exponent 3, and 0.00123 is "123" with
  // exponent -2.
  int exponent = 0;
};

// Rounds `d` half away from zero to its first `keep` digits (none when
// `keep` is negative).
void RoundTo(TDecimal& d, int keep) {
  // The value lies wholly below the first place that could round up: 0.0004 with two decimals has
  // exponent -3, so keep is -1 and nothing remains.
  if (keep < 0) {
    d.digits.clear();
  } else if (keep < static_cast<int>(d.digits.size())) {
    // Only the first dropped digit decides. With keep 0, 0.006 at two decimals ("6", exponent -2)
    // drops its only digit, carries, and becomes "1" with exponent -1, that is 0.01.
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
      int i = keep - 1;
      while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
      if (i >= 0) {
        ++d.digits[i];
      } else {
        // The carry ran through all the kept digits: "996" kept to two becomes "00", then "100",
        // and the exponent grows by one. ToDecimal strips the trailing zeros later.
        d.digits.insert(d.digits.begin(), '1');
        ++d.exponent;
      }
    }
  }
}

// Rounds |value| to at most `precision` significant digits and then, when
// `decimals` is not 9999, to at most `decimals` digits after the point:
// two steps, as the platform does, so 2.675 (stored as 2.67499999…) with
// 15 digits and 2 decimals is 2.67500000000000, then 2.68.
TDecimal ToDecimal(double value, int precision, int decimals) {
  TDecimal r;
  // Also true for -0.0, and it stays set when a small negative value rounds away. The formatting
  // functions therefore check that digits remain before they write a minus.
  r.negative = std::signbit(value);
  if (std::isnan(value)) {
    r.nan = true;
    return r;
  }
  if (std::isinf(value)) {
    r.infinite = true;
    return r;
  }
  double a = std::fabs(value);
  if (a == 0) return r;
  // Large enough for the 18 digits, point and exponent, so the call cannot run out of room and its
  // error code is not tested.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, kMaxDigits - 1);
  std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));  // d.ddddde±xx
  std::size_t e = text.find('e');
  r.digits.reserve(kMaxDigits);
  r.digits += text[0];
  r.digits.append(text.substr(2, e - 2));
  int exp10 = 0;
  // from_chars rejects a leading "+", so that sign is skipped, while a "-" is left for it to read.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exp10);
  // to_chars puts one digit before the point, this form none, hence one more: 123 is written
  // 1.23e+02 and gets exponent 3.
  r.exponent = exp10 + 1;

  RoundTo(r, std::clamp(precision, 1, kMaxDigits));
  // Uses the exponent left by the first rounding, which a carry may have raised. 12.345 with two
  // decimals keeps 2 + 2 = 4 digits.
  if (decimals != 9999) RoundTo(r, r.exponent + decimals);
  while (!r.digits.empty() && r.digits.back() == '0') r.digits.pop_back();
  // A value rounded away entirely must look the same as a true zero to the callers.
  if (r.digits.empty()) r.exponent = 0;
  return r;
}

std::string SpecialText(const TDecimal& d) {
  if (d.nan) return "NAN";
  return d.negative ? "-INF" : "INF";
}

// `minDigits` digits at least, with the sign as asked.
std::string ExponentText(int exp, int minDigits, bool alwaysSign) {
  std::string out;
  if (exp < 0)
    out += '-';
  else if (alwaysSign)
    out += '+';
  std::string n = std::to_string(exp < 0 ? -exp : exp);
  // Pads only; a longer exponent is never cut.
  if (static_cast<int>(n.size()) < minDigits) out.append(minDigits - n.size(), '0');
  return out + n;
}

// Integer part of a decimal (without leading zeros; "" below 1).
std::string IntegerDigits(const TDecimal& d) {
  // This test also guarantees that the exponent is positive in the size arithmetic below.
  if (d.exponent <= 0) return {};
  std::string s = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), d.exponent));
  // Restores the zeros that ToDecimal stripped: 1200 is "12" with exponent 4, so two are added.
  s.append(d.exponent - s.size(), '0');
  return s;
}

// Fraction digits of a decimal, padded with zeros to `count`.
std::string FractionDigits(const TDecimal& d, int count) {
  std::string f;
  for (int i = 0; i < count; ++i) {
    // Negative for the zeros just after the point: 0.05 has exponent -1, so the first place gives
    // "0" and the second takes the "5".
    int pos = d.exponent + i;  // index in digits of the i-th fraction digit
    f += pos >= 0 && pos < static_cast<int>(d.digits.size()) ? d.digits[pos] : '0';
  }
  return f;
}

std::string Group(const std::string& intDigits, char thousand) {
  // A zero character as separator turns grouping off.
  if (!thousand) return intDigits;
  std::string out;
  std::size_t n = intDigits.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Goes before a digit when a multiple of three digits is left: in 1234567 at indexes 1 and 4,
    // giving 1 234 567 with a blank as separator.
    if (i && (n - i) % 3 == 0) out += thousand;
    out += intDigits[i];
  }
  return out;
}

std::string General(double value, int precision, int digits, char sep) {
  precision = std::clamp(precision, 1, kMaxDigits);
  TDecimal d = ToDecimal(value, precision, 9999);
  if (d.nan || d.infinite) return SpecialText(d);
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  // Scientific form is used when the integer part needs more digits than the precision, or below
  // 0.0001: that value has exponent -3 and stays plain, while 0.00001 has -4 and gives "1E-5".
  if (d.exponent > precision || d.exponent < -3) {
    out += d.digits[0];
    if (d.digits.size() > 1) {
      out += sep;
      out.append(d.digits, 1);
    }
    out += 'E';
    out += ExponentText(d.exponent - 1, std::clamp(digits, 0, 4), false);
    return out;
  }
  std::string i = IntegerDigits(d);
  out += i.empty() ? "0" : i;
  // Digits left after the point, zeros included: 0.05 has one digit and exponent -1, so two
  // places. Zero or less means a whole number.
  int fracCount = static_cast<int>(d.digits.size()) - d.exponent;
  if (fracCount > 0) {
    out += sep;
    out += FractionDigits(d, fracCount);
  }
  return out;
}

std::string Exponent(double value, int precision, int digits, char sep) {
  precision = std::clamp(precision, 1, kMaxDigits);
  TDecimal d = ToDecimal(value, precision, 9999);
  if (d.nan || d.infinite) return SpecialText(d);
  std::string m = d.digits;
  // ToDecimal returns at most `precision` digits, so the difference cannot wrap. Zero has no
  // digits and becomes all zeros here: 1234 at precision 6 gives the mantissa 1,23400.
  m.append(precision - m.size(), '0');
  std::string out = d.negative && !d.digits.empty() ? "-" : "";
  out += m[0];
  if (precision > 1) {
    out += sep;
    out.append(m, 1);
  }
  out += 'E';
  out += ExponentText(d.digits.empty() ? 0 : d.exponent - 1, std::clamp(digits, 0, 4), true);
  return out;
}

std::string Fixed(double value, int precision, int digits, const TFormatSettings& fs, TFloatFormat format) {
  precision = std::clamp(precision, 1, kMaxDigits);
  digits = std::clamp(digits, 0, kMaxDigits);
  TDecimal d = ToDecimal(value, precision, digits);
  if (d.nan || d.infinite) return SpecialText(d);
  // Too many integer digits for the precision: the general form says it.
  if (d.exponent > precision) return General(value, precision, 0, fs.DecimalSeparator);
  std::string i = IntegerDigits(d);
  if (i.empty()) i.push_back('0');
  std::string body = format == ffFixed ? i : Group(i, fs.ThousandSeparator);
  if (digits > 0) {
    body += fs.DecimalSeparator;
    body += FractionDigits(d, digits);
  }
  // A value that rounds to zero loses its minus: -0.001 with two decimals gives "0,00".
  bool negative = d.negative && !d.digits.empty();
  if (format != ffCurrency) return negative ? "-" + body : body;
  std::string out;
  // Places the currency string before or after the number, with or without a blank. A minus then
  // goes in front of the whole text.
  switch (fs.CurrencyFormat) {
    case 0: out = fs.CurrencyString + body; break;
    case 1: out = body + fs.CurrencyString; break;
    case 2: out = fs.CurrencyString + " " + body; break;
    default: out = body + " " + fs.CurrencyString; break;
  }
  return negative ? "-" + out : out;
}

// ---- FormatFloat -----------------------------------------------------------

std::vector<std::string_view> SplitSections(std::string_view pattern) {
  // The sections are views into the pattern, which must outlive them. There is at least one, even
  // if empty, so callers may index the first unchecked.
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';' && sections.size() < 2) {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(pattern.substr(start));
  return sections;
}

bool IsExponentAt(std::string_view s, std::size_t i) {
  return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

struct TSectionShape {
  int intPlaces = 0, fracPlaces = 0;
  int minInt = 0, minFrac = 0;
  bool thousands = false, scientific = false;
};

TSectionShape Analyse(std::string_view s) {
  TSectionShape sh;
  // Index of the leftmost "0" before the point; from there on, all places are compulsory. "#0##"
  // has 4 places and its first "0" at index 1, so minInt is 3.
  int firstZeroInt = -1;
  bool afterPoint = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"' || c == '\'') {
      std::size_t end = s.find(c, i + 1);
      // An unclosed quote runs to the end of the section, and FormatSection reads it the same way.
      // The two scans must agree on what is literal, or the digit places would not line up.
      i = end == std::string_view::npos ? s.size() : end;
    } else if (c == '0' || c == '#') {
      if (afterPoint) {
        ++sh.fracPlaces;
        // Compulsory up to the last "0": "0.0#0#" keeps at least three decimals.
        if (c == '0') sh.minFrac = sh.fracPlaces;
      } else {
        if (c == '0' && firstZeroInt < 0) firstZeroInt = sh.intPlaces;
        ++sh.intPlaces;
      }
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == ',') {
      sh.thousands = true;
    } else if (IsExponentAt(s, i)) {
      sh.scientific = true;
      break;  // the zeros after "E+" are the exponent's
    }
  }
  sh.minInt = firstZeroInt < 0 ? 0 : sh.intPlaces - firstZeroInt;
  return sh;
}

// Formats |value| with one section; `sign` is put first when asked.
std::string FormatSection(std::string_view s, double value, bool withMinus, const TFormatSettings& fs,
                          bool* roundedToZero) {
  TSectionShape sh = Analyse(s);
  double a = std::fabs(value);
  std::string intDigits, fracDigits;
  int exp10 = 0;
  TDecimal d;
  if (sh.scientific) {
    // The precision is the number of digit places in the pattern, and at least one.
    d = ToDecimal(a, std::max(1, sh.intPlaces + sh.fracPlaces), 9999);
    if (!d.digits.empty()) {
      // The mantissa takes as many integer digits as there are places before the point. 12345 with
      // "0.00E+00" rounds to "123" with exponent 5, so exp10 is 5 - 1 = 4 and the text is
      // "1,23E+04".
      exp10 = d.exponent - sh.intPlaces;
      TDecimal shifted = d;
      shifted.exponent = sh.intPlaces;
      intDigits = IntegerDigits(shifted);
      fracDigits = FractionDigits(shifted, sh.fracPlaces);
      while (!intDigits.empty() && intDigits[0] == '0') intDigits.erase(0, 1);
    } else {
      fracDigits.assign(sh.fracPlaces, '0');
    }
  } else {
    d = ToDecimal(a, kMaxDigits, sh.fracPlaces);
    intDigits = IntegerDigits(d);
    fracDigits = FractionDigits(d, sh.fracPlaces);
  }
  *roundedToZero = d.digits.empty();
  while (static_cast<int>(fracDigits.size()) > sh.minFrac && fracDigits.back() == '0') fracDigits.pop_back();
  // Zeros are added only up to the compulsory places, so 0.5 with "#.0" has no digit before the
  // separator.
  if (static_cast<int>(intDigits.size()) < sh.minInt) intDigits.insert(0, sh.minInt - intDigits.size(), '0');

  std::string out = withMinus && !d.digits.empty() ? "-" : "";
  const int k = static_cast<int>(intDigits.size());
  // Positions count from the right, units being 0. The separator follows the digit at 3, 6 and so
  // on, so 1234 writes its 1, then the separator.
  auto emitIntDigit = [&](int posFromRight) {
    out += intDigits[k - 1 - posFromRight];
    if (sh.thousands && fs.ThousandSeparator && posFromRight > 0 && posFromRight % 3 == 0)
      out += fs.ThousandSeparator;
  };
  int intIdx = 0, fracIdx = 0;
  bool afterPoint = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"' || c == '\'') {
      std::size_t end = s.find(c, i + 1);
      if (end == std::string_view::npos) end = s.size();
      out.append(s.substr(i + 1, end - i - 1));
      i = end;
    } else if (c == '0' || c == '#') {
      if (afterPoint) {
        // Optional zeros were trimmed above, so a place may have no digit left and then writes
        // nothing.
        if (fracIdx < static_cast<int>(fracDigits.size())) out += fracDigits[fracIdx];
        ++fracIdx;
      } else {
        int p = sh.intPlaces - 1 - intIdx;  // digit position this placeholder stands for
        // The first place also writes the digits that exceed the pattern, so no integer digit is
        // lost: 12345 with "0" writes positions 4 to 1 here, then position 0 below.
        if (intIdx == 0)
          for (int q = k - 1; q > p; --q) emitIntDigit(q);  // digits beyond the placeholders
        // A place to the left of the number's first digit writes nothing; compulsory zeros are
        // already part of intDigits.
        if (p < k) emitIntDigit(p);
        ++intIdx;
      }
    } else if (c == '.') {
      if (afterPoint) continue;  // only the first point counts
      afterPoint = true;
      // Without integer places, as in ".00", the whole integer part is written when the point is
      // reached.
      if (sh.intPlaces == 0)
        for (int q = k - 1; q >= 0; --q) emitIntDigit(q);
      // The separator goes when no decimals remain: 5 with "0.##" gives "5".
      if (!fracDigits.empty()) out += fs.DecimalSeparator;
    } else if (c == ',') {
      // thousands flag only
    } else if (IsExponentAt(s, i) && sh.scientific) {
      out += c;
      bool alwaysSign = s[i + 1] == '+';
      i += 2;
      int minDigits = 0;
      while (i < s.size() && s[i] == '0') ++minDigits, ++i;
      // Steps back because the for loop advances once more.
      --i;
      out += ExponentText(exp10, std::min(minDigits, 4), alwaysSign);
      sh.scientific = false;  // a second "E+" is literal
    } else {
      out += c;
    }
  }
  return out;
}

// Checks the text by hand while rebuilding it in norm with a "." as point, the form from_chars
// reads whatever the locale. `value` is written only on success.
bool TextToFloat(const std::string& s, double& value, char sep) {
  std::size_t i = 0, n = s.size();
  while (i < n && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  while (n > i && static_cast<unsigned char>(s[n - 1]) <= ' ') --n;
  std::string norm;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    // A "+" is accepted but not copied, as from_chars would reject it.
    if (s[i] == '-') norm += '-';
    ++i;
  }
  int mantissaDigits = 0, leadingIntDigits = 0;  // for telling overflow from underflow
  bool seenNonZero = false;
  int firstNonZeroPos = 0;  // decimal position of the first non-zero digit
  int pos = 0;
  while (i < n && s[i] >= '0' && s[i] <= '9') {
    if (s[i] != '0' && !seenNonZero) seenNonZero = true, firstNonZeroPos = leadingIntDigits;
    norm += s[i++];
    ++mantissaDigits, ++leadingIntDigits;
  }
  pos = leadingIntDigits;
  if (i < n && s[i] == sep) {
    norm += '.';
    ++i;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
      if (s[i] != '0' && !seenNonZero) seenNonZero = true, firstNonZeroPos = pos;
      norm += s[i++];
      ++mantissaDigits, ++pos;
    }
  }
  // Refuses an empty text, a lone sign or a lone separator; digits on one side of the separator
  // are enough.
  if (mantissaDigits == 0) return false;
  long long exp = 0;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    norm += 'e';
    ++i;
    bool expNegative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
    if (i >= n || s[i] < '0' || s[i] > '9') return false;
    if (expNegative) norm += '-';
    while (i < n && s[i] >= '0' && s[i] <= '9') {
      norm += s[i];
      // Capped so that a very long exponent cannot overflow; it serves only to estimate the
      // magnitude below.
      if (exp < 100000) exp = exp * 10 + (s[i] - '0');
      ++i;
    }
    if (expNegative) exp = -exp;
  }
  // Anything unread, such as a unit or a second separator, refuses the whole text.
  if (i != n) return false;
  double v = 0;
  auto res = std::from_chars(norm.data(), norm.data() + norm.size(), v, std::chars_format::general);
  if (res.ptr != norm.data() + norm.size()) return false;
  // from_chars gives the same error for too large and too small. "1e400" has magnitude 1 - 0 + 400
  // = 401 and is refused; "0,001e-400" has 1 - 3 - 400 = -402 and reads as zero.
  if (res.ec == std::errc::result_out_of_range) {
    // Magnitude of the first significant digit: above 0 is an overflow.
    long long magnitude = static_cast<long long>(leadingIntDigits) - firstNonZeroPos + exp;
    if (magnitude > 0) return false;
    // Underflow keeps the sign, so "-1e-400" reads as -0.0.
    value = norm[0] == '-' ? -0.0 : 0.0;
    return true;
  }
  if (res.ec != std::errc()) return false;
  value = v;
  return true;
}

[[noreturn]] void InvalidFloat(const std::string& s) {
  throw EConvertError(Format(LoadResString(SInvalidFloat), {s}));
}

}  // namespace

std::string FloatToStrF(double value, TFloatFormat format, Integer precision, Integer digits,
                        const TFormatSettings& settings) {
  switch (format) {
    case ffGeneral: return General(value, precision, digits, settings.DecimalSeparator);
    case ffExponent: return Exponent(value, precision, digits, settings.DecimalSeparator);
    // The remaining formats share Fixed, which tells them apart itself.
    default: return Fixed(value, precision, digits, settings, format);
  }
}

std::string FloatToStrF(double value, TFloatFormat format, Integer precision, Integer digits) {
  return FloatToStrF(value, format, precision, digits, FormatSettings);
}

// Fifteen digits hide the noise of binary storage: 0.1 + 0.2 gives "0,3". An exponent is written
// without padding.
std::string FloatToStr(double value, char decimalSeparator) { return General(value, 15, 0, decimalSeparator); }
std::string FloatToStr(double value, const TFormatSettings& settings) {
  return General(value, 15, 0, settings.DecimalSeparator);
}
std::string FloatToStr(double value) { return FloatToStr(value, FormatSettings); }

std::string FormatFloat(const std::string& pattern, double value, const TFormatSettings& settings) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (pattern.empty()) return FloatToStr(value, settings);
  std::vector<std::string_view> sections = SplitSections(pattern);
  // An empty section counts as missing, so the first one is used instead.
  auto has = [&](std::size_t i) { return sections.size() > i && !sections[i].empty(); };
  bool zero = false;
  std::string out;
  // A negative section must show the sign itself, as no minus is added: -5 with "0;(0)" gives
  // "(5)".
  if (value < 0 && has(1))
    out = FormatSection(sections[1], value, false, settings, &zero);
  else
    out = FormatSection(sections[0], value, value < 0, settings, &zero);
  // Decided after rounding, so 0.001 under a first section "0.00" also takes the zero section. The
  // text already built is then dropped.
  if (zero && has(2)) out = FormatSection(sections[2], 0.0, false, settings, &zero);
  return out;
}

std::string FormatFloat(const std::string& pattern, double value) {
  return FormatFloat(pattern, value, FormatSettings);
}

bool TryStrToFloat(const std::string& s, double& value, char decimalSeparator) {
  return TextToFloat(s, value, decimalSeparator);
}
bool TryStrToFloat(const std::string& s, double& value, const TFormatSettings& settings) {
  return TextToFloat(s, value, settings.DecimalSeparator);
}
bool TryStrToFloat(const std::string& s, double& value) {
  return TextToFloat(s, value, FormatSettings.DecimalSeparator);
}

double StrToFloat(const std::string& s, char decimalSeparator) {
  double v = 0;
  // InvalidFloat throws and does not return, so v is returned only after a successful read.
  if (!TextToFloat(s, v, decimalSeparator)) InvalidFloat(s);
  return v;
}
double StrToFloat(const std::string& s, const TFormatSettings& settings) {
  return StrToFloat(s, settings.DecimalSeparator);
}
double StrToFloat(const std::string& s) { return StrToFloat(s, FormatSettings.DecimalSeparator); }

// The default also stands in for a number too large for a double, while one too small gives zero.
double StrToFloatDef(const std::string& s, double defaultValue, char decimalSeparator) {
  double v = 0;
  return TextToFloat(s, v, decimalSeparator) ? v : defaultValue;
}
