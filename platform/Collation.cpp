#include "platform/Collation.h"

#include <unicode/coll.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

namespace {

// Windows-1252 to UTF-16 for the bytes 0x80..0x9F (the rest is Latin-1).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

icu::UnicodeString FromAnsi(const std::string& s) {
  icu::UnicodeString u;
  for (unsigned char c : s) u.append(static_cast<char16_t>(c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : c));
  return u;
}

enum Kind { kWordCI, kStringCI, kWordCS, kKinds };

icu::Collator* Get(Kind k) {
  static std::once_flag once;
  static std::unique_ptr<icu::Collator> collators[kKinds];
  std::call_once(once, [] {
    for (int i = 0; i < kKinds; ++i) {
      UErrorCode st = U_ZERO_ERROR;
      collators[i].reset(icu::Collator::createInstance(icu::Locale("fr", "FR"), st));
      if (U_FAILURE(st) || !collators[i]) continue;
      // Case-insensitive: base letters and accents only. Word sort: punctuation
      // is ignorable; string sort: punctuation sorts as symbols.
      collators[i]->setStrength(i == kWordCS ? icu::Collator::TERTIARY : icu::Collator::SECONDARY);
      collators[i]->setAttribute(UCOL_ALTERNATE_HANDLING, i == kStringCI ? UCOL_NON_IGNORABLE : UCOL_SHIFTED, st);
      (void)st;
    }
  });
  return collators[k].get();
}

int Collate(Kind k, const std::string& a, const std::string& b) {
  icu::Collator* c = Get(k);
  if (!c) return CompareStr(a, b);
  UErrorCode st = U_ZERO_ERROR;
  UCollationResult r = c->compare(FromAnsi(a), FromAnsi(b), st);
  return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

}  // namespace

int CollateWordCI(const std::string& a, const std::string& b) { return Collate(kWordCI, a, b); }
int CollateStringCI(const std::string& a, const std::string& b) { return Collate(kStringCI, a, b); }
int CollateCS(const std::string& a, const std::string& b) { return Collate(kWordCS, a, b); }

int CompareText(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x -= 32;
    if (y >= 'a' && y <= 'z') y -= 32;
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

int CompareStr(const std::string& a, const std::string& b) {
  int r = a.compare(b);
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}
