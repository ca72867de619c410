/*
 * Converts texts between Windows code pages, UTF-8 and UTF-16. The code-page converters resolve
 * alias identifiers first, then branch: 1252, US-ASCII and UTF-8 use the tables and loops here,
 * while the others go to iconv through RunIconv, with UTF-16 in the machine's byte order on the
 * other side. DecodeUtf8 alone judges UTF-8, so the converters and IsWellFormedUtf8 agree on what
 * is ill-formed. The file-name functions build on the 1252 and UTF-8 pair to move names between
 * file-system bytes and ANSI text. The mutable shared state is the best-fit table, filled once on
 * first use.
 */
#include "platform/CodePages.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

namespace {

// Windows-1252 to UTF-16 for the bytes 0x80..0x9F (the rest is Latin-1).
// The five bytes that 1252 leaves undefined map to the C1 control of the same
// value, as the Windows conversion does, so every byte round-trips.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Read from id to name only: several identifiers may share one iconv name (50220, 50221 and 50222
// do), so a name does not lead back to a single id.
struct CodePageName {
  Integer id;
  const char* name;
};

// Windows code-page identifiers and the glibc iconv names of the same tables.
constexpr CodePageName kIconvNames[] = {
    {37, "IBM037"},       {437, "IBM437"},      {500, "IBM500"},       {708, "ASMO-708"},
    {737, "CP737"},       {775, "CP775"},       {850, "IBM850"},       {852, "IBM852"},
    {855, "IBM855"},      {857, "IBM857"},      {858, "IBM858"},       {860, "IBM860"},
    {861, "IBM861"},      {862, "IBM862"},      {863, "IBM863"},       {864, "IBM864"},
    {865, "IBM865"},      {866, "IBM866"},      {869, "IBM869"},       {870, "IBM870"},
    {874, "CP874"},       {875, "IBM875"},      {932, "CP932"},        {936, "CP936"},
    {949, "CP949"},       {950, "CP950"},       {1026, "IBM1026"},     {1047, "IBM1047"},
    {1140, "IBM1140"},    {1141, "IBM1141"},    {1142, "IBM1142"},     {1143, "IBM1143"},
    {1144, "IBM1144"},    {1145, "IBM1145"},    {1146, "IBM1146"},     {1147, "IBM1147"},
    {1148, "IBM1148"},    {1149, "IBM1149"},    {1250, "CP1250"},      {1251, "CP1251"},
    {1253, "CP1253"},     {1254, "CP1254"},     {1255, "CP1255"},      {1256, "CP1256"},
    {1257, "CP1257"},     {1258, "CP1258"},     {1361, "JOHAB"},       {10000, "MACINTOSH"},
    {10007, "MAC-CYRILLIC"}, {10029, "MAC-CENTRALEUROPE"}, {10079, "MAC-IS"},
    {20273, "IBM273"},    {20277, "IBM277"},    {20278, "IBM278"},     {20280, "IBM280"},
    {20284, "IBM284"},    {20285, "IBM285"},    {20290, "IBM290"},     {20297, "IBM297"},
    {20420, "IBM420"},    {20423, "IBM423"},    {20424, "IBM424"},     {20866, "KOI8-R"},
    {20871, "IBM871"},    {20880, "IBM880"},    {20905, "IBM905"},     {20932, "EUC-JP"},
    {20936, "EUC-CN"},    {21025, "IBM1025"},   {21866, "KOI8-U"},     {28591, "ISO-8859-1"},
    {28592, "ISO-8859-2"}, {28593, "ISO-8859-3"}, {28594, "ISO-8859-4"}, {28595, "ISO-8859-5"},
    {28596, "ISO-8859-6"}, {28597, "ISO-8859-7"}, {28598, "ISO-8859-8"}, {28599, "ISO-8859-9"},
    {28603, "ISO-8859-13"}, {28605, "ISO-8859-15"}, {50220, "ISO-2022-JP"}, {50221, "ISO-2022-JP"},
    {50222, "ISO-2022-JP"}, {50225, "ISO-2022-KR"}, {51932, "EUC-JP"},   {51936, "EUC-CN"},
    {51949, "EUC-KR"},    {54936, "GB18030"},   {65000, "UTF-7"},
};

// UTF-16 in this machine's byte order, as iconv should read and write it.
constexpr const char* kUtf16Name = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

[[noreturn]] void RaiseUnknownCodePage(Integer codePage) {
  throw EConvertError(Format(LoadResString(ChaineUnicode_RS_PageDeCodeInconnue_D), {codePage}));
}

// strerror's bytes are taken as UTF-8 and brought to ANSI, the encoding of the program's texts.
[[noreturn]] void RaiseSystemError(int err) { throw EConvertError(Utf8ToAnsi(std::strerror(err))); }

// Owns one iconv descriptor for the length of a conversion. The descriptor carries the shift
// state, so a fresh one is opened for each text. Opening may fail: ok() must be checked before
// get() is used.
class IconvHandle {
 public:
  IconvHandle(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~IconvHandle() {
    if (ok()) iconv_close(cd_);
  }
  // Not copyable: two owners would close the same descriptor twice.
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;
  // iconv_open reports failure with the value -1, not with a null pointer.
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

// Runs iconv over the whole input. Each ill-formed or unconvertible input
// sequence is skipped (`step` bytes at a time, or a whole surrogate pair) and
// `replacement` is written in its place; shift states are closed at the end.
std::string RunIconv(const IconvHandle& cd, std::string_view in, std::size_t step,
                     const std::string& replacement) {
  // Only a first guess. A 10-byte input starts with 36 bytes of room, and grow() makes that 88;
  // the added 16 gives short texts room as well.
  std::string out(in.size() * 2 + 16, '\0');
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  std::size_t used = 0;
  auto grow = [&] { out.resize(out.size() * 2 + 16); };
  bool flushed = false;
  while (!flushed) {
    // Worked out again at each round, because grow() may have moved the buffer and `used` has
    // advanced.
    char* dst = out.data() + used;
    std::size_t dstLeft = out.size() - used;
    // Once the input is used up, one call with no input closes the shift state.
    bool flushing = srcLeft == 0;
    std::size_t r = flushing ? iconv(cd.get(), nullptr, nullptr, &dst, &dstLeft)
                             : iconv(cd.get(), &src, &srcLeft, &dst, &dstLeft);
    // iconv moves dst forward even when it stops on an error, so what it wrote before the bad
    // sequence is counted before the result is looked at.
    used = out.size() - dstLeft;
    // A successful call with input has consumed all of it, so the next round flushes; only a
    // successful flush ends the loop.
    if (r != static_cast<std::size_t>(-1)) {
      flushed = flushing;
      continue;
    }
    // Nothing is lost when the room runs out: src and srcLeft stand at the first unconverted byte,
    // and the next round goes on from there. The same holds while flushing.
    if (errno == E2BIG) {
      grow();
      continue;
    }
    // EILSEQ is a bad or unconvertible sequence and EINVAL one cut off by the end of the input;
    // both are replaced below. A flush has no input left to skip, so repairing there would append
    // replacements without end.
    if (flushing || (errno != EILSEQ && errno != EINVAL)) RaiseSystemError(errno);
    std::size_t skip = std::min(step, srcLeft);
    // A step of 2 means UTF-16 input. Skipping only the high half would leave the low half to fail
    // by itself and give a second question mark. The halves are copied out with memcpy since src
    // is a plain byte pointer.
    if (step == 2 && srcLeft >= 4) {
      // A valid surrogate pair that the target lacks is one character.
      char16_t hi, lo;
      std::memcpy(&hi, src, 2);
      std::memcpy(&lo, src + 2, 2);
      if (hi >= 0xD800 && hi < 0xDC00 && lo >= 0xDC00 && lo < 0xE000) skip = 4;
    }
    src += skip;
    srcLeft -= skip;
    while (out.size() - used < replacement.size()) grow();
    // Copied as it stands, without passing through iconv, so the caller must supply it in the
    // target encoding.
    std::memcpy(out.data() + used, replacement.data(), replacement.size());
    used += replacement.size();
  }
  out.resize(used);
  return out;
}

// The question mark of a code page (not 0x3F in the EBCDIC tables).
std::string QuestionMark(const char* name) {
  // The source is UTF-8, where the question mark is the single byte 0x3F. For IBM037 the answer is
  // the byte 0x6F. If the conversion cannot be made, the ASCII character is used.
  IconvHandle cd(name, "UTF-8");
  if (!cd.ok()) return "?";
  char q[] = "?";
  char* src = q;
  std::size_t srcLeft = 1;
  char buf[16];
  char* dst = buf;
  std::size_t dstLeft = sizeof buf;
  if (iconv(cd.get(), &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return "?";
  return std::string(buf, dst);
}

// Expects the units in native byte order, as kUtf16Name asks of iconv. A trailing odd byte would
// be dropped by the division.
WideString BytesToUtf16(const std::string& bytes) {
  WideString w(bytes.size() / 2, u'\0');
  std::memcpy(w.data(), bytes.data(), w.size() * 2);
  return w;
}

constexpr char16_t kQuestion = u'?';

// Decodes one UTF-8 character at s[i]. Answers the number of bytes consumed
// and sets `ok`. An ill-formed sequence consumes its longest valid beginning
// (at least one byte), following the Unicode table of well-formed sequences
// (no overlong forms, no surrogates, nothing above U+10FFFF).
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& c, bool& ok) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = b(i);
  ok = false;
  if (lead < 0x80) {
    c = lead;
    ok = true;
    return 1;
  }
  int n;
  // Limits for the second byte only; the later ones always run from 0x80 to 0xBF. Narrowing them
  // rejects a bad sequence at its second byte: E0 and F0 raise the lower limit against overlong
  // forms, ED lowers the upper one against surrogates, F4 against values above U+10FFFF.
  unsigned char lo = 0x80, hi = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 2;
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 3;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return 1;
  }
  // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for n = 1, 2 or 3. For C3 A9, C3
  // leaves 3, and (3 << 6) | 0x29 gives U+00E9.
  c = lead & (0x3F >> n);
  std::size_t k = 1;
  for (; k <= static_cast<std::size_t>(n); ++k) {
    if (i + k >= s.size()) return k;
    unsigned char x = b(i + k);
    if (k == 1 ? (x < lo || x > hi) : (x < 0x80 || x > 0xBF)) return k;
    c = (c << 6) | (x & 0x3F);
  }
  ok = true;
  return k;
}

std::once_flag gBestFitOnce;
// One entry for each UTF-16 code unit, so a char16_t index is always in range. To be reached
// through BestFitTable(), which fills it first.
std::array<char, 0x10000> gBestFit;

// Maps the code units first..last, both included. With step 0 they all give `byte`; otherwise the
// byte rises with the unit, so first + 3 gives byte + 3.
struct BestFitRun {
  char16_t first, last;
  unsigned char byte, step;
};
constexpr BestFitRun kBestFitRuns[] = {
#include "platform/BestFitAscii.inc"
};

const std::array<char, 0x10000>& BestFitTable() {
  // call_once lets several threads ask for the table at the same time; after that it is only read.
  // The loop counter is wider than char16_t, so a run ending at 0xFFFF still terminates.
  std::call_once(gBestFitOnce, [] {
    gBestFit.fill('?');
    for (const BestFitRun& r : kBestFitRuns)
      for (char32_t u = r.first; u <= r.last; ++u)
        gBestFit[u] = static_cast<char>(r.byte + (r.step ? u - r.first : 0));
  });
  return gBestFit;
}

}  // namespace

// Does not check its argument: Utf16ToUtf8 replaces lone surrogates before calling. Example:
// U+20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Resolving twice does no harm, since the answers map to themselves. Callers can therefore pass on
// either the original or the resolved identifier.
Integer ResolveCodePage(Integer codePage) {
  switch (codePage) {
    case CP_ACP:
    case CP_THREAD_ACP:
      return CP_WINDOWS_1252;
    case CP_OEMCP:
      return 850;
    case CP_MACCP:
      return 10000;
    default:
      return codePage;
  }
}

const char* CodePageIconvName(Integer codePage) {
  codePage = ResolveCodePage(codePage);
  for (const CodePageName& e : kIconvNames)
    if (e.id == codePage) return e.name;
  return nullptr;
}

bool CodePageAvailable(Integer codePage) {
  Integer cp = ResolveCodePage(codePage);
  if (cp == CP_WINDOWS_1252 || cp == CP_US_ASCII || cp == CP_UTF8) return true;
  const char* name = CodePageIconvName(cp);
  if (!name) return false;
  // Being in the table is not enough: iconv must also be able to open the conversion on this
  // machine.
  IconvHandle cd(kUtf16Name, name);
  return cd.ok();
}

WideString CodePageToUtf16(Integer codePage, std::string_view text) {
  Integer cp = ResolveCodePage(codePage);
  if (cp == CP_WINDOWS_1252) return AnsiToUtf16(text);
  if (cp == CP_UTF8) return Utf8ToUtf16(text);
  if (cp == CP_US_ASCII) return UsAsciiToUtf16(text);
  if (text.empty()) return {};
  const char* name = CodePageIconvName(cp);
  // The message names the identifier the caller gave, not the resolved one.
  if (!name) RaiseUnknownCodePage(codePage);
  IconvHandle cd(kUtf16Name, name);
  if (!cd.ok()) RaiseUnknownCodePage(codePage);
  // The two bytes of "?" in native order, matching the UTF-16 that iconv is asked to write.
  static const std::string q(reinterpret_cast<const char*>(&kQuestion), 2);
  return BytesToUtf16(RunIconv(cd, text, 1, q));
}

std::string Utf16ToCodePage(Integer codePage, std::u16string_view text) {
  Integer cp = ResolveCodePage(codePage);
  if (cp == CP_WINDOWS_1252) return Utf16ToAnsi(text);
  if (cp == CP_UTF8) return Utf16ToUtf8(text);
  if (cp == CP_US_ASCII) return Utf16ToUsAscii(text);
  if (text.empty()) return {};
  const char* name = CodePageIconvName(cp);
  if (!name) RaiseUnknownCodePage(codePage);
  IconvHandle cd(name, kUtf16Name);
  if (!cd.ok()) RaiseUnknownCodePage(codePage);
  std::string_view bytes(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  return RunIconv(cd, bytes, 2, QuestionMark(name));
}

std::string CodePageToUtf8(Integer codePage, std::string_view text) {
  Integer cp = ResolveCodePage(codePage);
  // The passage through UTF-16 is what replaces ill-formed sequences; returning the text directly
  // would let them through.
  if (cp == CP_UTF8) return Utf16ToUtf8(Utf8ToUtf16(text));
  if (cp == CP_WINDOWS_1252) return AnsiToUtf8(text);
  return Utf16ToUtf8(CodePageToUtf16(codePage, text));
}

std::string Utf8ToCodePage(Integer codePage, std::string_view text) {
  Integer cp = ResolveCodePage(codePage);
  if (cp == CP_UTF8) return Utf16ToUtf8(Utf8ToUtf16(text));
  if (cp == CP_WINDOWS_1252) return Utf8ToAnsi(text);
  // Ill-formed input has already become an ordinary "?" when the second conversion sees it, so it
  // comes out as the target's own question mark.
  return Utf16ToCodePage(codePage, Utf8ToUtf16(text));
}

WideString Utf8ToUtf16(std::string_view utf8) {
  WideString out;
  // Enough for any input: no sequence gives more units than it has bytes (four bytes give two
  // units).
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c;
    bool ok;
    i += DecodeUtf8(utf8, i, c, ok);
    if (!ok) {
      out += kQuestion;
    } else if (c >= 0x10000) {
      // Splits the value into two halves of 10 bits. U+1F600 leaves 0xF600, which gives 0xD83D and
      // 0xDE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t c = utf16[i];
    if (c >= 0xD800 && c < 0xE000) {
      // Only a high surrogate directly followed by a low one makes a character. A lone half
      // becomes "?", and the unit after it is still examined on its own.
      if (c < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
        ++i;
      } else {
        c = kQuestion;
      }
    }
    AppendUtf8(out, c);
  }
  return out;
}

bool IsWellFormedUtf8(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c;
    bool ok;
    i += DecodeUtf8(utf8, i, c, ok);
    if (!ok) return false;
  }
  return true;
}

char16_t Cp1252ToUnicode(unsigned char c) {
  return c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : static_cast<char16_t>(c);
}

int UnicodeToCp1252(char32_t c) {
  // U+0080 to U+009F are left to the table search, which finds only the five that 1252 leaves
  // undefined: U+0081 gives 0x81, but U+0080 gives -1, because byte 0x80 is the euro sign.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == c) return 0x80 + i;
  return -1;
}

WideString AnsiToUtf16(std::string_view ansi) {
  WideString out(ansi.size(), u'\0');
  for (std::size_t i = 0; i < ansi.size(); ++i) out[i] = Cp1252ToUnicode(static_cast<unsigned char>(ansi[i]));
  return out;
}

std::string Utf16ToAnsi(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char16_t u = utf16[i];
    // A surrogate pair is one character, hence one "?".
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000) ++i;
    // For a pair, u still holds the high half, which 1252 lacks.
    int b = UnicodeToCp1252(u);
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size() + ansi.size() / 4);
  for (unsigned char c : ansi) AppendUtf8(out, Cp1252ToUnicode(c));
  return out;
}

namespace {

// UTF-8 to 1252, each "?" put for a character 1252 lacks (or an ill-formed
// sequence) noted in `lacking` when given.
std::string Utf8ToAnsiNoting(std::string_view utf8, std::vector<std::size_t>* lacking) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c;
    bool ok;
    i += DecodeUtf8(utf8, i, c, ok);
    int b = ok ? UnicodeToCp1252(c) : -1;
    // Taken before the append, so it is the offset of the "?" itself: "a", U+4E00, "b" gives "a?b"
    // and notes 1. A question mark already in the text is not noted.
    if (b < 0 && lacking) lacking->push_back(out.size());
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

}  // namespace

std::string Utf8ToAnsi(std::string_view utf8) { return Utf8ToAnsiNoting(utf8, nullptr); }

std::string UserTextToAnsi(std::string_view bytes, std::vector<std::size_t>* lacking) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  if (bytes.substr(0, bom.size()) == bom) return Utf8ToAnsiNoting(bytes.substr(bom.size()), lacking);
  const bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // ASCII reads the same either way and is returned directly, as is an empty text. In "M\xFCller"
  // the byte FC can start no UTF-8 sequence, so the text is taken as 1252 and `lacking` stays
  // untouched.
  if (ascii || !IsWellFormedUtf8(bytes)) return std::string(bytes);
  return Utf8ToAnsiNoting(bytes, lacking);
}

std::string FileNameToAnsi(std::string_view fileName) {
  return IsWellFormedUtf8(fileName) ? Utf8ToAnsi(fileName) : std::string(fileName);
}

std::string AnsiToFileName(std::string_view ansi) { return AnsiToUtf8(ansi); }

std::string FileNameToSetting(std::string_view fileName) {
  std::string text = FileNameToAnsi(fileName);
  // Converts the text back to see whether anything was lost. A name holding U+4E00 becomes "?",
  // which does not give the name back, so its own bytes are stored.
  return AnsiToFileName(text) == fileName ? text : std::string(fileName);
}

std::string TypedFileName(std::string_view typed, std::string_view shown) {
  return typed == FileNameToAnsi(shown) ? std::string(shown) : AnsiToFileName(typed);
}

std::string SettingToFileName(std::string_view value) {
  // The byte of 0x80 or more is required because plain ASCII is well-formed UTF-8 too. The value
  // E9 74 E9 is not UTF-8, so it is text and becomes C3 A9 74 C3 A9.
  const bool nameBytes =
      std::any_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) &&
      IsWellFormedUtf8(value);
  return nameBytes ? std::string(value) : AnsiToFileName(value);
}

WideString UsAsciiToUtf16(std::string_view text) {
  WideString out(text.size(), u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    out[i] = c < 0x80 ? c : kQuestion;
  }
  return out;
}

std::string Utf16ToUsAscii(std::u16string_view text) {
  const auto& table = BestFitTable();
  std::string out(text.size(), '\0');
  // The result has as many characters as the text has code units, so a surrogate pair gives two,
  // unlike in Utf16ToAnsi.
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = table[text[i]];
  return out;
}

char UsAsciiBestFit(char16_t unit) { return BestFitTable()[unit]; }
