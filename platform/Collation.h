// The shared text comparisons. Each answers -1, 0 or 1. Locale comparisons
// use French collation whatever the process locale says (accents weigh less
// than letters and are compared from the end of the word: cote < côte < coté
// < côté); they answer 0 only for the same text (after case folding for the
// case-insensitive ones). Arguments are ANSI (Windows-1252) texts.
#pragma once

#include <string>
#include <string_view>

// Locale, case-insensitive, "word sort" (hyphens and apostrophes weigh less
// than letters): typed string arrays, string fields, translation keys.
int CollateWordCI(std::string_view a, std::string_view b);
// The same on UTF-16 texts (wide-string arrays), without going through ANSI.
int CollateWordCI(const std::u16string& a, const std::u16string& b);
// Locale, case-insensitive, "string sort" (punctuation sorts as symbols).
int CollateStringCI(std::string_view a, std::string_view b);
// Whether CollateStringCI settles the texts it compares by their first
// difference of blanks, digits and letters A-Z (folded to a-z) in byte order
// (blank < digits < letters), when the bytes there and just after are such
// characters (or the text ends): a caller may order such prefixes itself.
bool CollateStringCIPlainPrefixes();
// Where CollateStringCIPlainPrefixes holds, the bytes that may continue a
// contraction of that collation (256 flags: the middle dot after an l, say):
// a blank, digit or letter just before one is not settled on its own.
const bool* CollateStringCIContinuations();
// Locale, case-sensitive, word sort.
int CollateCS(std::string_view a, std::string_view b);
// ASCII-only case-insensitive comparison (a..z folded to A..Z only).
int CompareText(std::string_view a, std::string_view b);
// Ordinal byte comparison.
int CompareStr(std::string_view a, std::string_view b);

// The platform's names for the locale comparisons.
inline int AnsiCompareText(const std::string& a, const std::string& b) { return CollateWordCI(a, b); }
inline int AnsiCompareStr(const std::string& a, const std::string& b) { return CollateCS(a, b); }
inline bool SameText(const std::string& a, const std::string& b) { return CompareText(a, b) == 0; }
inline bool AnsiSameText(const std::string& a, const std::string& b) { return CollateWordCI(a, b) == 0; }
