// Text helpers: trimming, case mapping (ASCII and Windows-1252), search and
// replace, 1-based positions and quoting.
#include <array>

#include "platform/SysUtils.h"

namespace {

// Windows-1252 case tables: a-z, the accented letters 0xE0..0xFE (except
// 0xF7, the division sign), and the pairs š/Š, œ/Œ, ž/Ž, ÿ/Ÿ in 0x80..0x9F.
// ß and µ have no single-byte capital and stay as they are.
struct TCaseTables {
  std::array<unsigned char, 256> upper{}, lower{};
  // Every byte first maps to itself, so characters without a partner pass through unchanged. Each
  // pair then sets one entry in both tables.
  constexpr TCaseTables() {
    for (int c = 0; c < 256; ++c) upper[c] = lower[c] = static_cast<unsigned char>(c);
    auto pair = [this](int lo, int up) {
      upper[lo] = static_cast<unsigned char>(up);
      lower[up] = static_cast<unsigned char>(lo);
    };
    for (int c = 'a'; c <= 'z'; ++c) pair(c, c - 32);
    // Capitals lie 32 below their small letters, so 0xE9 maps to 0xC9. 0xF7 is left out because
    // 0xD7, 32 below it, is the multiplication sign and not a letter.
    for (int c = 0xE0; c <= 0xFE; ++c)
      if (c != 0xF7) pair(c, c - 32);
    pair(0x9A, 0x8A);
    pair(0x9C, 0x8C);
    pair(0x9E, 0x8E);
    pair(0xFF, 0x9F);
  }
};
constexpr TCaseTables kCase;

// Works byte for byte, so the result always has the length of s; StringReplace relies on this.
template <typename F>
std::string Map(const std::string& s, F f) {
  std::string r = s;
  for (char& c : r) c = f(c);
  return r;
}

}  // namespace

// Control characters count as blanks along with the space. Where char is signed, accented letters
// would be negative without the cast and be trimmed too. Text made only of blanks gives an empty
// string.
std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

std::string TrimLeft(const std::string& s) {
  std::size_t b = 0;
  while (b < s.size() && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  return s.substr(b);
}

std::string TrimRight(const std::string& s) {
  std::size_t e = s.size();
  while (e > 0 && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(0, e);
}

std::string UpperCase(const std::string& s) {
  return Map(s, [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
}

std::string LowerCase(const std::string& s) {
  return Map(s, [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
}

// The cast keeps bytes from 0x80 up from becoming negative indexes.
char AnsiUpperChar(char c) { return static_cast<char>(kCase.upper[static_cast<unsigned char>(c)]); }
char AnsiLowerChar(char c) { return static_cast<char>(kCase.lower[static_cast<unsigned char>(c)]); }
std::string AnsiUpperCase(const std::string& s) { return Map(s, AnsiUpperChar); }
std::string AnsiLowerCase(const std::string& s) { return Map(s, AnsiLowerChar); }

std::string StringReplace(const std::string& s, const std::string& oldPattern, const std::string& newPattern,
                          TReplaceFlags flags) {
  // An empty pattern would be found at the same place forever.
  if (oldPattern.empty()) return s;
  bool ignoreCase = flags.Contains(rfIgnoreCase);
  // Case mapping keeps lengths, so positions in the folded text are
  // positions in the original.
  const std::string hay = ignoreCase ? AnsiUpperCase(s) : std::string();
  const std::string pat = ignoreCase ? AnsiUpperCase(oldPattern) : std::string();
  const std::string& h = ignoreCase ? hay : s;
  const std::string& p = ignoreCase ? pat : oldPattern;
  std::string out;
  std::size_t from = 0;
  while (true) {
    std::size_t at = h.find(p, from);
    if (at == std::string::npos) break;
    // Copied from s and not from the folded text, so what is not replaced keeps its case.
    out.append(s, from, at - from);
    out += newPattern;
    // The search resumes after the match, so inserted text is never searched again: replacing all
    // "aa" by "a" in "aaaa" gives "aa".
    from = at + p.size();
    if (!flags.Contains(rfReplaceAll)) break;
  }
  out.append(s, from, std::string::npos);
  return out;
}

Integer Pos(const std::string& sub, const std::string& s) { return PosEx(sub, s, 1); }

Integer PosEx(const std::string& sub, const std::string& s, Integer offset) {
  if (sub.empty() || offset < 1 || static_cast<std::size_t>(offset) > s.size()) return 0;
  // Converts between 1-based and 0-based positions: PosEx("a", "banana", 3) searches from index 2,
  // finds index 3 and answers 4.
  std::size_t at = s.find(sub, offset - 1);
  return at == std::string::npos ? 0 : static_cast<Integer>(at + 1);
}

std::string Copy(const std::string& s, Integer index, Integer count) {
  // A start before the text moves to 1 without shortening count: Copy("abc", -1, 2) gives "ab".
  if (index < 1) index = 1;
  if (count <= 0 || static_cast<std::size_t>(index) > s.size()) return {};
  return s.substr(index - 1, static_cast<std::size_t>(count));
}

std::string AnsiQuotedStr(const std::string& s, char quote) {
  std::string out(1, quote);
  for (char c : s) {
    out += c;
    // Doubling an inner quote lets AnsiDequotedStr tell it from the closing one: l'eau becomes
    // 'l''eau'.
    if (c == quote) out += c;
  }
  out += quote;
  return out;
}

std::string QuotedStr(const std::string& s) { return AnsiQuotedStr(s, '\''); }

std::string AnsiDequotedStr(const std::string& s, char quote) {
  if (s.empty() || s[0] != quote) return s;
  std::string out;
  std::size_t i = 1;
  while (i < s.size()) {
    if (s[i] == quote) {
      if (i + 1 < s.size() && s[i + 1] == quote) {
        out += quote;
        i += 2;
        continue;
      }
      return out;  // the closing quote; what follows is dropped
    }
    out += s[i++];
  }
  return out;  // no closing quote: the rest is the text
}

// A negative count would turn into a huge unsigned length.
std::string StringOfChar(char c, Integer count) { return count > 0 ? std::string(count, c) : std::string(); }
