#include "platform/Collation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/tblcoll.h>
#include <unicode/ucol.h>
#include <unicode/unistr.h>
#include <unicode/uset.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/CodePages.h"

namespace {

// French collation, the same whatever the process locale says (tests run with
// LC_ALL=C). Three collators:
//  - word sort: hyphens and apostrophes weigh less than any letter, digit or
//    other sign, so "coop" and "co-op" sort together and differ only when
//    everything else is equal; other punctuation and blanks sort as symbols,
//    before digits and letters;
//  - string sort: hyphens and apostrophes are symbols like the others;
//  - both compare accents from the end of the word (French dictionary order:
//    cote < côte < coté < côté).
// Case-insensitive comparisons fold both texts to lower case first, so case is
// the only difference they ignore ("œuvre" and "oeuvre" stay distinct but
// adjacent). The identical level ends every comparison: two texts compare
// equal only when they are the same text (after folding, for the CI ones).
const icu::Locale& French() {
  static const icu::Locale fr("fr", "FR");
  return fr;
}

// Hyphen, non-breaking hyphens, apostrophe and right single quotation mark
// made ignorable at the primary and secondary levels (tertiary weight only).
constexpr char16_t kWordSortRules[] =
    u"&[last secondary ignorable] <<< '-' <<< \u2010 <<< \u2011 <<< '' <<< \u2019";

enum Kind { kWord, kString, kKinds };

// What a comparison may settle without the collator (see Shortcut below).
struct ShortcutTable {
  bool usable = false;
  // Bytes that may continue a contraction (l + middle dot, say): a place
  // where a text differs is not settled on its own when one follows it.
  bool continues[256] = {};
};

bool PlainByte(unsigned char c) { return c == ' ' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }

// The contractions of the collator: every byte that continues one is marked;
// should any continue with a plain character, no comparison is shortcut.
ShortcutTable MakeShortcutTable(icu::Collator* c) {
  ShortcutTable t;
  auto* rb = dynamic_cast<icu::RuleBasedCollator*>(c);
  if (!rb) return t;
  std::unordered_map<char16_t, unsigned char> ansi;
  for (int b = 0; b < 256; ++b) {
    const WideString w = AnsiToUtf16(std::string(1, static_cast<char>(b)));
    if (w.size() == 1) ansi.emplace(w[0], static_cast<unsigned char>(b));
  }
  UErrorCode st = U_ZERO_ERROR;
  std::unique_ptr<USet, void (*)(USet*)> contractions(uset_openEmpty(), uset_close);
  ucol_getContractionsAndExpansions(rb->toUCollator(), contractions.get(), nullptr, true, &st);
  if (U_FAILURE(st)) return t;
  const int32_t items = uset_getItemCount(contractions.get());
  for (int32_t i = 0; i < items; ++i) {
    UChar32 debut = 0, fin = 0;
    UChar texte[64];
    UErrorCode e = U_ZERO_ERROR;
    const int32_t n = uset_getItem(contractions.get(), i, &debut, &fin, texte, 64, &e);
    if (U_FAILURE(e)) return t;  // a contraction too long to look at: no shortcut
    // Contractions that start with a character no narrow text holds (the
    // collator's own markers) never apply.
    if (n < 2 || !ansi.count(static_cast<char16_t>(texte[0]))) continue;
    for (int32_t k = 1; k < n; ++k) {
      auto it = ansi.find(static_cast<char16_t>(texte[k]));
      if (it == ansi.end()) continue;
      const unsigned char b = it->second;
      if (PlainByte(b) || (b >= 'A' && b <= 'Z')) return t;
      t.continues[b] = true;
    }
  }
  t.usable = true;
  return t;
}

struct Collation {
  std::unique_ptr<icu::Collator> collator;
  ShortcutTable shortcut;
};

std::array<Collation, kKinds> MakeCollations() {
  std::array<Collation, kKinds> collations;
  for (int i = 0; i < kKinds; ++i) {
    UErrorCode st = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> base(icu::Collator::createInstance(French(), st));
    if (U_FAILURE(st) || !base) continue;
    std::unique_ptr<icu::Collator> c;
    if (i == kWord) {
      auto* rb = dynamic_cast<icu::RuleBasedCollator*>(base.get());
      if (!rb) continue;
      icu::UnicodeString rules = rb->getRules();
      rules += icu::UnicodeString(kWordSortRules);
      st = U_ZERO_ERROR;
      c = std::make_unique<icu::RuleBasedCollator>(rules, st);
      if (U_FAILURE(st)) continue;
    } else {
      c = std::move(base);
    }
    st = U_ZERO_ERROR;
    c->setAttribute(UCOL_FRENCH_COLLATION, UCOL_ON, st);
    c->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, st);
    c->setStrength(icu::Collator::IDENTICAL);
    if (U_FAILURE(st)) continue;
    collations[i].shortcut = MakeShortcutTable(c.get());
    collations[i].collator = std::move(c);
  }
  return collations;
}

const Collation& Collations(Kind k) {
  static const std::array<Collation, kKinds> collations = MakeCollations();
  return collations[k];
}

icu::Collator* Get(Kind k) { return Collations(k).collator.get(); }

icu::UnicodeString FromAnsi(std::string_view s) {
  WideString w = AnsiToUtf16(s);
  return icu::UnicodeString(w.data(), static_cast<int32_t>(w.size()));
}

int CollateUnicode(Kind k, bool foldCase, icu::UnicodeString ua, icu::UnicodeString ub) {
  icu::Collator* c = Get(k);
  if (foldCase) {
    ua.toLower(French());
    ub.toLower(French());
  }
  UErrorCode st = U_ZERO_ERROR;
  UCollationResult r = c->compare(ua, ub, st);
  return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

// Sort keys of the texts compared lately, one cache per comparison kind and
// thread. Comparing two sort keys byte by byte gives the collator's own
// answer, and a text is compared many times in a row while an index is
// built or searched: the key is made once instead of converting and
// collating both texts at every comparison.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using KeyCache = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
constexpr std::size_t kCachedKeys = 1 << 15;

const std::string& SortKey(icu::Collator* c, KeyCache& cache, bool foldCase, std::string_view s) {
  if (auto it = cache.find(s); it != cache.end()) return it->second;
  icu::UnicodeString u = FromAnsi(s);
  if (foldCase) u.toLower(French());
  std::string key(64, '\0');
  int32_t n = c->getSortKey(u, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
  if (n > static_cast<int32_t>(key.size())) {
    key.resize(static_cast<std::size_t>(n));
    n = c->getSortKey(u, reinterpret_cast<uint8_t*>(key.data()), n);
  }
  key.resize(n > 0 ? static_cast<std::size_t>(n - 1) : 0);  // without the closing zero
  return cache.emplace(std::string(s), std::move(key)).first->second;
}

// Most comparisons are settled by the first place where the texts differ
// (ASCII case aside): when both characters there are blanks, digits or
// unaccented letters, their primary weights differ and come in byte order
// (blank < digits < letters), and whatever follows cannot change the answer.
// So does a text that is the other one followed by such a character. Equal
// texts after ASCII folding are equal for the case-insensitive comparisons.
// Anything else (accents, punctuation, a byte that may continue a
// contraction, case alone for the case-sensitive one) goes to the collator.
constexpr int kUndecided = 2;

unsigned char FoldAscii(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b + 32) : b;
}

int Shortcut(const ShortcutTable& t, bool foldCase, std::string_view a, std::string_view b) {
  if (!t.usable) return kUndecided;
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  for (;;) {
    // Equal bytes eight at a time, then one by one up to the first
    // difference, which may still be a difference of case alone.
    for (std::uint64_t x, y; i + 8 <= n; i += 8) {
      std::memcpy(&x, a.data() + i, 8);
      std::memcpy(&y, b.data() + i, 8);
      if (x != y) break;
    }
    while (i < n && a[i] == b[i]) ++i;
    if (i < n && FoldAscii(a[i]) == FoldAscii(b[i])) {
      ++i;
      continue;
    }
    break;
  }
  auto settles = [&t](std::string_view s, std::size_t at) {
    return PlainByte(FoldAscii(s[at])) &&
           (at + 1 >= s.size() || !t.continues[static_cast<unsigned char>(s[at + 1])]);
  };
  if (i == n) {
    if (a.size() == b.size()) return foldCase ? 0 : kUndecided;
    const std::string_view longer = a.size() > b.size() ? a : b;
    if (!settles(longer, i)) return kUndecided;
    return a.size() < b.size() ? -1 : 1;
  }
  if (!settles(a, i) || !settles(b, i)) return kUndecided;
  return FoldAscii(a[i]) < FoldAscii(b[i]) ? -1 : 1;
}

int Collate(Kind k, bool foldCase, std::string_view a, std::string_view b) {
  const Collation& col = Collations(k);
  icu::Collator* c = col.collator.get();
  if (!c) return CompareStr(a, b);
  if (const int r = Shortcut(col.shortcut, foldCase, a, b); r != kUndecided) return r;
  thread_local KeyCache caches[kKinds][2];
  KeyCache& cache = caches[k][foldCase ? 1 : 0];
  // Emptied before both keys are looked up, so the first stays valid.
  if (cache.size() + 2 > kCachedKeys) cache.clear();
  const std::string& ka = SortKey(c, cache, foldCase, a);
  const std::string& kb = SortKey(c, cache, foldCase, b);
  const int r = ka.compare(kb);  // unsigned bytes, as sort keys compare
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

}  // namespace

int CollateWordCI(std::string_view a, std::string_view b) { return Collate(kWord, true, a, b); }
int CollateWordCI(const std::u16string& a, const std::u16string& b) {
  if (!Get(kWord)) return a < b ? -1 : b < a ? 1 : 0;
  return CollateUnicode(kWord, true, icu::UnicodeString(a.data(), static_cast<int32_t>(a.size())),
                        icu::UnicodeString(b.data(), static_cast<int32_t>(b.size())));
}
int CollateStringCI(std::string_view a, std::string_view b) { return Collate(kString, true, a, b); }
int CollateCS(std::string_view a, std::string_view b) { return Collate(kWord, false, a, b); }
bool CollateStringCIPlainPrefixes() {
  const Collation& col = Collations(kString);
  return col.collator && col.shortcut.usable;
}
const bool* CollateStringCIContinuations() { return Collations(kString).shortcut.continues; }

int CompareText(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x -= 32;
    if (y >= 'a' && y <= 'z') y -= 32;
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

int CompareStr(std::string_view a, std::string_view b) {
  int r = a.compare(b);
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}
