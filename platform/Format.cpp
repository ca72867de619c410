// Format: the platform's formatting routine, written here so that a format
// string taken from data (a translated message, a text file) can never reach
// printf. Every specifier is parsed and checked against its argument; any
// mismatch raises EConvertError naming the format.
#include <algorithm>
#include <charconv>

#include "platform/SysConst.h"
#include "platform/SysUtils.h"

namespace {

// Turns a format string and a list of typed arguments into text, and converts integers to and from
// decimal and hexadecimal text. The Format overloads all end in one short-lived TFormatter, whose
// Run copies plain text and hands each specifier to a parser, which reads index, width and
// precision before converting the argument. A single argument cursor is shared by star widths,
// star precisions and values, so the order in which they are read matters. Integer parsing goes
// through one range-checked routine; the Try and Def forms report failure by result, the plain
// ones by EConvertError.
constexpr int kMaxWidth = 9999;

[[noreturn]] void FormatError(const TResourceString& rs, const std::string& fmt) {
  // The message's own pattern comes from the translation dictionary; build
  // it with a single %s substitution rather than a recursive Format so that
  // a damaged translation cannot loop back here.
  std::string pattern = LoadResString(rs);
  std::string out;
  bool done = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Only the first %s is replaced, and fmt is copied in as it stands, so any percent signs
    // inside it are not interpreted.
    if (!done && pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
      out += fmt;
      ++i;
      done = true;
    } else {
      out += pattern[i];
    }
  }
  throw EConvertError(out);
}

std::string Unsigned(UInt64 v, int base) {
  char buf[32];
  // 32 bytes are enough for the bases used here: the largest UInt64 takes 20 decimal digits or 16
  // hexadecimal ones.
  auto r = std::to_chars(buf, buf + sizeof buf, v, base);
  std::string s(buf, r.ptr);
  if (base == 16) std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'a' ? c - 32 : c; });
  return s;
}

std::string Signed(Int64 v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Zero-pads the digits (after any sign) to `prec` digits.
std::string PadDigits(std::string s, int prec) {
  // Zeros go after the sign: "-7" with prec 3 becomes "-007". A prec of -1, or one already
  // reached, leaves the text unchanged.
  std::size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
  int have = static_cast<int>(s.size() - start);
  if (prec > have) s.insert(start, prec - have, '0');
  return s;
}

// Holds the format and settings by reference and the arguments by pointer, so all three must
// outlive Run. Format meets this by running a temporary within one expression.
class TFormatter {
 public:
  TFormatter(const std::string& fmt, const TVarRec* args, std::size_t count, const TFormatSettings& fs)
      : fmt_(fmt), args_(args), count_(count), fs_(fs) {}

  std::string Run() {
    std::string out;
    out.reserve(fmt_.size() + 16);
    std::size_t i = 0;
    while (i < fmt_.size()) {
      std::size_t pct = fmt_.find('%', i);
      if (pct == std::string::npos) {
        out.append(fmt_, i, std::string::npos);
        break;
      }
      out.append(fmt_, i, pct - i);
      i = pct + 1;
      // A lone percent sign at the end of the format is an error, not literal text.
      if (i >= fmt_.size()) Bad();
      if (fmt_[i] == '%') {
        out += '%';
        ++i;
        continue;
      }
      i = Specifier(i, out);
    }
    return out;
  }

 private:
  [[noreturn]] void Bad() const { FormatError(SInvalidFormat, fmt_); }

  // Each call consumes one argument: "%*.*f" takes the width, then the precision, then the value.
  // Running past the end raises SArgumentMissing, while a wrong type raises SInvalidFormat.
  const TVarRec& Next() {
    if (next_ >= count_) FormatError(SArgumentMissing, fmt_);
    return args_[next_++];
  }

  // Digits or "*" at i; -1 when neither. Advances i.
  int Number(std::size_t& i) {
    if (i < fmt_.size() && fmt_[i] == '*') {
      ++i;
      const TVarRec& a = Next();
      if (!a.IsInteger()) Bad();
      Int64 v = a.AsInt64();
      if (v > kMaxWidth) Bad();
      return v < 0 ? -1 : static_cast<int>(v);  // a negative width or precision is none
    }
    if (i >= fmt_.size() || fmt_[i] < '0' || fmt_[i] > '9') return -1;
    int v = 0;
    while (i < fmt_.size() && fmt_[i] >= '0' && fmt_[i] <= '9') {
      v = v * 10 + (fmt_[i++] - '0');
      // Testing after each digit keeps v from overflowing: it is at most 9999 before a step, hence
      // at most 99999 after it.
      if (v > kMaxWidth) Bad();
    }
    return v;
  }

  // Parses what follows the percent sign and returns the position after the type letter. A leading
  // number is ambiguous until the next character is seen: in "%1:-8s" the 1 is an index, in "%8s"
  // the 8 is a width.
  std::size_t Specifier(std::size_t i, std::string& out) {
    int width = Number(i);
    if (i < fmt_.size() && fmt_[i] == ':') {
      if (width < 0) Bad();
      // Moves the shared cursor, so "%1:s %s" prints arguments 1 and 2, counted from 0. An index
      // beyond the list is caught by Next.
      next_ = static_cast<std::size_t>(width);  // the index; unindexed ones follow it
      ++i;
      width = -1;
    }
    bool left = false;
    // Reached when no number was read or when it proved to be an index. A minus sign is therefore
    // accepted before the width, as in "%-8s" or "%0:-8s".
    if (width < 0) {
      if (i < fmt_.size() && fmt_[i] == '-') {
        left = true;
        ++i;
      }
      width = Number(i);
    }
    int prec = -1;
    if (i < fmt_.size() && fmt_[i] == '.') {
      ++i;
      prec = Number(i);
      // A dot without digits means precision 0, which differs from no dot at all (-1, the default
      // of the type): "%.f" asks for no decimals, "%f" for two.
      if (prec < 0) prec = 0;
    }
    if (i >= fmt_.size()) Bad();
    char type = fmt_[i++];
    // Type letters are case-insensitive, so "%x" also gives capital digits: 255 becomes FF.
    if (type >= 'a' && type <= 'z') type = static_cast<char>(type - 32);
    std::string text = Convert(type, prec);
    // Width is a minimum and never truncates: 42 under "%5d" gets three leading spaces, 123456
    // stays whole.
    if (width > static_cast<int>(text.size())) {
      std::string pad(width - text.size(), ' ');
      text = left ? text + pad : pad + text;
    }
    out += text;
    return i;
  }

  std::string Convert(char type, int prec) {
    switch (type) {
      case 'D': {
        const TVarRec& a = Next();
        if (!a.IsInteger()) Bad();
        std::string s = a.Kind() == TVarRec::vtUInt64 ? Unsigned(a.AsUInt64(), 10) : Signed(a.AsInt64());
        return PadDigits(std::move(s), prec);
      }
      case 'U':
      case 'X': {
        const TVarRec& a = Next();
        if (!a.IsInteger()) Bad();
        // A negative Integer reads on 32 bits, a negative Int64 on 64.
        UInt64 v = a.Kind() == TVarRec::vtInteger ? static_cast<std::uint32_t>(a.AsInt64()) : a.AsUInt64();
        return PadDigits(Unsigned(v, type == 'U' ? 10 : 16), prec);
      }
      // For E and G the specifier's precision is passed as FloatToStrF's precision, 15 by default.
      // For F, N and M it is passed as the digits argument instead, with kMaxWidth as the
      // precision.
      case 'E': return FloatArg(ffExponent, prec < 0 ? 15 : prec, 3);
      case 'F': return FloatArg(ffFixed, kMaxWidth, prec < 0 ? 2 : prec);
      case 'G': return FloatArg(ffGeneral, prec < 0 ? 15 : prec, 3);
      case 'N': return FloatArg(ffNumber, kMaxWidth, prec < 0 ? 2 : prec);
      case 'M': return FloatArg(ffCurrency, kMaxWidth, prec < 0 ? fs_.CurrencyDecimals : prec);
      case 'S': {
        const TVarRec& a = Next();
        std::string s;
        if (a.Kind() == TVarRec::vtString)
          s = a.AsString();
        else if (a.Kind() == TVarRec::vtChar)
          s = std::string(1, a.AsChar());
        else
          Bad();
        // Here precision is a maximum length: "%.3s" cuts "abcdef" to "abc".
        if (prec >= 0 && static_cast<int>(s.size()) > prec) s.resize(prec);
        return s;
      }
      case 'C': {
        const TVarRec& a = Next();
        if (a.Kind() == TVarRec::vtChar) return std::string(1, a.AsChar());
        if (a.IsInteger() && a.AsInt64() >= 0 && a.AsInt64() <= 255)
          return std::string(1, static_cast<char>(a.AsInt64()));
        Bad();
      }
      case 'P': {
        const TVarRec& a = Next();
        if (a.Kind() != TVarRec::vtPointer) Bad();
        // Padded to the full pointer size, 16 digits where pointers have 8 bytes; a precision in
        // the format is ignored.
        return PadDigits(Unsigned(reinterpret_cast<std::uintptr_t>(a.AsPointer()), 16), sizeof(void*) * 2);
      }
      default: Bad();
    }
  }

  std::string FloatArg(TFloatFormat format, int precision, int digits) {
    const TVarRec& a = Next();
    // Integers are not converted: an integer argument under "%f" raises EConvertError.
    if (a.Kind() != TVarRec::vtExtended) Bad();
    return FloatToStrF(a.AsExtended(), format, precision, digits, fs_);
  }

  const std::string& fmt_;
  const TVarRec* args_;
  std::size_t count_;
  const TFormatSettings& fs_;
  std::size_t next_ = 0;
};

}  // namespace

std::string Format(const std::string& fmt, const TVarRec* args, std::size_t count, const TFormatSettings& settings) {
  return TFormatter(fmt, args, count, settings).Run();
}

std::string Format(const std::string& fmt, std::initializer_list<TVarRec> args, const TFormatSettings& settings) {
  return Format(fmt, args.begin(), args.size(), settings);
}

std::string Format(const std::string& fmt, std::initializer_list<TVarRec> args) {
  return Format(fmt, args.begin(), args.size(), FormatSettings);
}

std::string Format(const std::string& fmt, const std::vector<TVarRec>& args) {
  return Format(fmt, args.data(), args.size(), FormatSettings);
}

// ---- Integers ----------------------------------------------------------------

std::string IntToStr(int value) { return Signed(value); }
std::string IntToStr(long value) { return Signed(value); }
std::string IntToStr(long long value) { return Signed(value); }
std::string IntToStr(unsigned value) { return Unsigned(value, 10); }
std::string IntToStr(unsigned long value) { return Unsigned(value, 10); }
std::string IntToStr(unsigned long long value) { return Unsigned(value, 10); }

// Digits is a minimum, capped at 64: 255 with 4 gives 00FF, with 1 still FF.
std::string IntToHex(UInt64 value, Integer digits) { return PadDigits(Unsigned(value, 16), std::min(digits, 64)); }

std::string BytesToHex(const void* data, std::size_t size, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  // Unsigned bytes keep both table indexes within 0 to 15; 0xA7 gives digits 10 and 7, "A7".
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::string out;
  out.reserve(2 * size);
  for (std::size_t i = 0; i < size; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

namespace {

// Accepts leading blanks, one sign, then decimal digits or hexadecimal ones after $ or 0x. The
// bounds lo and hi apply to the value, and out is written only on success.
bool ParseInt64(const std::string& s, Int64 lo, Int64 hi, Int64& out) {
  std::size_t i = 0, n = s.size();
  while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < n && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A blank text, a lone sign or a bare prefix such as "0x" has no digits and fails.
  if (i >= n) return false;
  UInt64 mag = 0;
  auto r = std::from_chars(s.data() + i, s.data() + n, mag, base);
  // The whole rest must be digits, so "12a" and "12 " fail, as does a magnitude beyond 64 bits.
  if (r.ec != std::errc() || r.ptr != s.data() + n) return false;
  if (base == 16 && !negative) {
    // Hexadecimal spells the bit pattern: $FFFFFFFF is -1 as an Integer.
    if (hi == INT32_MAX) {
      if (mag > UINT32_MAX) return false;
      out = static_cast<std::int32_t>(static_cast<std::uint32_t>(mag));
    } else {
      out = static_cast<Int64>(mag);
    }
    return true;
  }
  if (negative) {
    // The magnitude of lo is computed without negating lo itself, which would overflow for
    // INT64_MIN. With INT32_MIN the limit is 2147483647 + 1.
    if (mag > static_cast<UInt64>(-(lo + 1)) + 1) return false;
    // Subtracting 1 before the negation and again after it reaches INT64_MIN without overflow: a
    // magnitude of 2^63 gives -(2^63 - 1) - 1.
    out = mag == 0 ? 0 : static_cast<Int64>(-static_cast<Int64>(mag - 1) - 1);
  } else {
    if (mag > static_cast<UInt64>(hi)) return false;
    out = static_cast<Int64>(mag);
  }
  return true;
}

[[noreturn]] void InvalidInteger(const std::string& s) {
  // The rejected text is passed as an argument, so percent signs in it are not parsed. If the
  // translated pattern is itself malformed, Format raises EConvertError too, so callers see the
  // same type.
  throw EConvertError(Format(LoadResString(SInvalidInteger), {s}));
}

}  // namespace

bool TryStrToInt64(const std::string& s, Int64& value) { return ParseInt64(s, INT64_MIN, INT64_MAX, value); }

bool TryStrToInt(const std::string& s, Integer& value) {
  Int64 v = 0;
  // Value keeps its former content when the text is refused.
  if (!ParseInt64(s, INT32_MIN, INT32_MAX, v)) return false;
  value = static_cast<Integer>(v);
  return true;
}

Integer StrToInt(const std::string& s) {
  Integer v = 0;
  if (!TryStrToInt(s, v)) InvalidInteger(s);
  return v;
}

Int64 StrToInt64(const std::string& s) {
  Int64 v = 0;
  if (!TryStrToInt64(s, v)) InvalidInteger(s);
  return v;
}

// The default also replaces a number that is well formed but out of range, such as "3000000000".
Integer StrToIntDef(const std::string& s, Integer defaultValue) {
  Integer v = 0;
  return TryStrToInt(s, v) ? v : defaultValue;
}

Int64 StrToInt64Def(const std::string& s, Int64 defaultValue) {
  Int64 v = 0;
  return TryStrToInt64(s, v) ? v : defaultValue;
}
