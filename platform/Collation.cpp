#include "platform/Collation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/tblcoll.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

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

icu::Collator* Get(Kind k) {
  static std::once_flag once;
  static std::unique_ptr<icu::Collator> collators[kKinds];
  std::call_once(once, [] {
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
      if (U_SUCCESS(st)) collators[i] = std::move(c);
    }
  });
  return collators[k].get();
}

icu::UnicodeString FromAnsi(const std::string& s) {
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

int Collate(Kind k, bool foldCase, const std::string& a, const std::string& b) {
  if (!Get(k)) return CompareStr(a, b);
  return CollateUnicode(k, foldCase, FromAnsi(a), FromAnsi(b));
}

}  // namespace

int CollateWordCI(const std::string& a, const std::string& b) { return Collate(kWord, true, a, b); }
int CollateWordCI(const std::u16string& a, const std::u16string& b) {
  if (!Get(kWord)) return a < b ? -1 : b < a ? 1 : 0;
  return CollateUnicode(kWord, true, icu::UnicodeString(a.data(), static_cast<int32_t>(a.size())),
                        icu::UnicodeString(b.data(), static_cast<int32_t>(b.size())));
}
int CollateStringCI(const std::string& a, const std::string& b) { return Collate(kString, true, a, b); }
int CollateCS(const std::string& a, const std::string& b) { return Collate(kWord, false, a, b); }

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
