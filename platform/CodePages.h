// Texts in Windows code pages, UTF-8 and UTF-16.
//
// Code pages are Windows code-page identifiers. Code page 0 (the system's
// ANSI code page) is Windows-1252 on this port. 1252 is converted with our
// own table (it also maps the five bytes that 1252 leaves undefined to the
// control characters of the same value, as Windows does), 20127 (US-ASCII)
// with our best-fit table, 65001 is UTF-8; every other code page goes through
// iconv. A character that the target lacks becomes "?" (the code page's own
// question mark); an ill-formed input sequence also becomes "?", and the rest
// of the text is kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ResourceStrings.h"
#include "platform/Types.h"

constexpr Integer CP_ACP = 0;          // the system's ANSI code page (1252 here)
constexpr Integer CP_OEMCP = 1;        // the OEM code page (850, western Europe)
constexpr Integer CP_MACCP = 2;        // the Macintosh code page (10000)
constexpr Integer CP_THREAD_ACP = 3;   // the thread's ANSI code page (1252 here)
constexpr Integer CP_WINDOWS_1252 = 1252;
constexpr Integer CP_US_ASCII = 20127;
constexpr Integer CP_UTF7 = 65000;
constexpr Integer CP_UTF8 = 65001;

// Raised (as EConvertError) for a code page that cannot be converted.
Q_RESOURCESTRING(ChaineUnicode_RS_PageDeCodeInconnue_D, "La page de code %d n'est pas installée");

// The code page that an identifier stands for (0 and 3 give 1252, 1 gives
// 850, 2 gives 10000; others answer themselves).
Integer ResolveCodePage(Integer codePage);
// Whether texts in that code page can be converted.
bool CodePageAvailable(Integer codePage);
// The iconv name used for a code page, or nullptr when it is not converted
// through iconv (1252, 20127, 65001, unknown identifiers).
const char* CodePageIconvName(Integer codePage);

// Code page <-> UTF-16 and UTF-8. An empty text converts to an empty text in
// any code page; otherwise an unknown code page raises EConvertError
// "La page de code %d n'est pas installée", and a failure of iconv itself
// raises EConvertError with the system's text of the error. The UTF-8 side
// of 65001 is made well-formed ("?" for each ill-formed sequence).
WideString CodePageToUtf16(Integer codePage, std::string_view text);
std::string Utf16ToCodePage(Integer codePage, std::u16string_view text);
std::string CodePageToUtf8(Integer codePage, std::string_view text);
std::string Utf8ToCodePage(Integer codePage, std::string_view text);

// UTF-8 <-> UTF-16. Each ill-formed UTF-8 sequence (its longest valid
// beginning, or one byte) becomes "?", and so does a lone surrogate.
WideString Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
bool IsWellFormedUtf8(std::string_view utf8);
// Appends the UTF-8 bytes of a Unicode scalar value.
void AppendUtf8(std::string& out, char32_t c);

// Windows-1252, the ANSI code page.
char16_t Cp1252ToUnicode(unsigned char c);
// The 1252 byte of a code unit, or -1 when 1252 lacks it.
int UnicodeToCp1252(char32_t c);
WideString AnsiToUtf16(std::string_view ansi);
std::string Utf16ToAnsi(std::u16string_view utf16);
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);

// The text of a file that users write with their own programs (a source to
// import, the clipboard's text): UTF-8 when it opens with UTF-8's
// byte-order mark (dropped) or is well-formed UTF-8 holding a byte above
// 0x7F; otherwise Windows-1252, as it stands. Answers the ANSI text. From
// UTF-8, each character that 1252 lacks (and each ill-formed sequence
// after a byte-order mark) becomes "?", its offset in the answer appended
// to `lacking`, so that the caller can refuse what it cannot store.
//   UserTextToAnsi("M\xC3\xBCller")  == "M\xFCller"   (UTF-8)
//   UserTextToAnsi("M\xFCller")       == "M\xFCller"   (Windows-1252)
std::string UserTextToAnsi(std::string_view bytes, std::vector<std::size_t>* lacking = nullptr);

// File names are the file system's bytes (UTF-8 on this port) and travel
// as such from the command line, the file dialogs and folder listings to
// the system calls; texts are ANSI. A name becomes text once, where it is
// shown or put among texts (a message, a settings value), and a text
// becomes a name once, where the user typed it.
//   FileNameToAnsi("/b/Lyc\xC3\xA9e.SMP") == "/b/Lyc\xE9e.SMP"
// A name that is not UTF-8 (made on another system) keeps its bytes; a
// character that 1252 lacks becomes "?".
std::string FileNameToAnsi(std::string_view fileName);
std::string AnsiToFileName(std::string_view ansi);
// A file name kept in a settings value, which holds texts: the name as
// text, or its own bytes when the text would not give it back (a character
// 1252 lacks, a name that is not UTF-8). Read back, a value that is itself
// UTF-8 beyond ASCII is such a name's bytes (older settings stored every
// name so); any other value is text.
std::string FileNameToSetting(std::string_view fileName);
std::string SettingToFileName(std::string_view value);
// The name a field gives back that showed `shown` (a name) as text: `shown`
// itself while its text is still FileNameToAnsi(shown), so that a name the
// text cannot give back survives a field left alone; else the text typed
// made a name (AnsiToFileName).
std::string TypedFileName(std::string_view typed, std::string_view shown);

// US-ASCII (20127). To UTF-16: bytes above 127 become "?". From UTF-16: one
// byte per code unit through the best-fit table (accented letters give their
// base letter, "é" gives "e"; code units without a best fit give "?").
WideString UsAsciiToUtf16(std::string_view text);
std::string Utf16ToUsAscii(std::u16string_view text);
char UsAsciiBestFit(char16_t unit);
