/*
 * Keeps one text in an ANSI and a UTF-8 copy, with FEtat telling which copy can be trusted. A
 * setter stores one form and marks the other stale, and a getter converts on demand, then marks
 * both current. Conversions go through virtual methods whose defaults pass by UTF-16. The free
 * functions below work on plain strings, replacing line ends or wrapping lines.
 */
#include "framework/ChaineUnicode.h"

#include <algorithm>

void TChaineUnicode::AssignerSiDifferent(std::string& variable, const std::string& texte) {
  if (variable != texte) variable = texte;
}

// The ANSI bytes mean something only in their old code page, so they are decoded before
// FPageDeCode changes. In the other two states the UTF-8 form is already current.
void TChaineUnicode::SetPageDeCode(Integer pageDeCode) {
  if (pageDeCode == FPageDeCode) return;
  if (FEtat == kAnsiSeul) AssignerSiDifferent(FTexteUnicode, AnsiVersUtf8(FTexteAnsi, FPageDeCode));
  FEtat = kUnicodeSeul;
  FPageDeCode = pageDeCode;
}

const std::string& TChaineUnicode::GetTexteAnsi(Integer pageDeCode) {
  SetPageDeCode(pageDeCode);
  // Both forms count as current even if the conversion lost characters. FTexteUnicode stays
  // intact, so a later request in a richer code page starts from the full text.
  if (FEtat == kUnicodeSeul) {
    AssignerSiDifferent(FTexteAnsi, Utf8VersAnsi(FTexteUnicode, pageDeCode));
    FEtat = kLesDeux;
  }
  return FTexteAnsi;
}

void TChaineUnicode::SetTexteAnsi(Integer pageDeCode, const std::string& texte) {
  // With kUnicodeSeul the stored ANSI text is stale, so a match with it proves nothing and the new
  // text must still be taken.
  if (FEtat == kUnicodeSeul || pageDeCode != FPageDeCode || texte != FTexteAnsi) {
    FPageDeCode = pageDeCode;
    AssignerSiDifferent(FTexteAnsi, texte);
    FEtat = kAnsiSeul;
  }
}

const std::string& TChaineUnicode::GetTexteUnicode() {
  if (FEtat == kAnsiSeul) {
    AssignerSiDifferent(FTexteUnicode, AnsiVersUtf8(FTexteAnsi, FPageDeCode));
    FEtat = kLesDeux;
  }
  return FTexteUnicode;
}

void TChaineUnicode::SetTexteUnicode(const std::string& texte) {
  if (FEtat == kAnsiSeul || texte != FTexteUnicode) {
    AssignerSiDifferent(FTexteUnicode, texte);
    FEtat = kUnicodeSeul;
  }
}

void TChaineUnicode::ConvertirFinsDeLigne(TypeFinDeLigne genre) {
  // A stale form is skipped because it will be rebuilt from the converted one. When both are
  // current, both are converted, so FEtat stays true.
  if (FEtat != kUnicodeSeul) AssignerSiDifferent(FTexteAnsi, ::ConvertirFinsDeLigne(FTexteAnsi, genre));
  if (FEtat != kAnsiSeul) AssignerSiDifferent(FTexteUnicode, ::ConvertirFinsDeLigne(FTexteUnicode, genre));
}

WideString TChaineUnicode::AnsiVersUnicode(const std::string& texte, Integer pageDeCode) {
  return AnsiVersUnicodeSimple(texte, pageDeCode);
}
std::string TChaineUnicode::UnicodeVersAnsi(const WideString& texte, Integer pageDeCode) {
  return UnicodeVersAnsiSimple(texte, pageDeCode);
}
// The getters and SetPageDeCode convert through this method and Utf8VersAnsi, so an override
// changes what they store.
std::string TChaineUnicode::AnsiVersUtf8(const std::string& texte, Integer pageDeCode) {
  return AnsiVersUtf8Simple(texte, pageDeCode);
}
std::string TChaineUnicode::Utf8VersAnsi(const std::string& texte, Integer pageDeCode) {
  return Utf8VersAnsiSimple(texte, pageDeCode);
}

WideString TChaineUnicode::AnsiVersUnicodeSimple(const std::string& texte, Integer pageDeCode) {
  return CodePageToUtf16(pageDeCode, texte);
}

std::string TChaineUnicode::UnicodeVersAnsiSimple(const WideString& texte, Integer pageDeCode) {
  return Utf16ToCodePage(pageDeCode, texte);
}

std::string TChaineUnicode::AnsiVersUtf8Simple(const std::string& texte, Integer pageDeCode) {
  // A UTF-8 "ANSI" form is already what is asked for.
  if (pageDeCode == CP_UTF8) return texte;
  return Utf16ToUtf8(AnsiVersUnicodeSimple(texte, pageDeCode));
}

std::string TChaineUnicode::Utf8VersAnsiSimple(const std::string& texte, Integer pageDeCode) {
  if (pageDeCode == CP_UTF8) return texte;
  return UnicodeVersAnsiSimple(Utf8ToUtf16(texte), pageDeCode);
}

std::string TexteFinDeLigne(TypeFinDeLigne genre) {
  // Indexed by TypeFinDeLigne, so the order must follow the enum values.
  static const char* const kSeparateurs[] = {"\r\n", "\n", "\r", "<BR/>", "\\n"};
  return genre <= FL_AntiSlashN ? kSeparateurs[genre] : "\r\n";
}

std::string ConvertirFinsDeLigne(const std::string& texte, TypeFinDeLigne genre) {
  // One pass: a CR LF pair, a lone CR and a lone LF are each one line end.
  const std::string fin = genre == FL_CR ? std::string("\r") : TexteFinDeLigne(genre);
  std::string r;
  r.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) {
    char c = texte[i];
    if (c == '\r') {
      // Skips the LF of a pair, so "a\r\nb" gives one line end, not two.
      if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
      r += fin;
    } else if (c == '\n') {
      r += fin;
    } else {
      r += c;
    }
  }
  return r;
}

namespace {

// Wraps a text that holds no separator.
void CouperSansSeparateur(std::string_view reste, const std::string& sep, std::size_t largeur, std::string& r) {
  // With width 5 and separator "|", "ab cdefgh" gives "ab |cdefg|h": the first cut follows the
  // blank, the second falls at the full width. Each cut removes at least one character, so the
  // loop ends.
  while (largeur < reste.size()) {
    std::size_t blanc = reste.substr(0, largeur).find_last_of(' ');
    std::size_t coupe = blanc == std::string_view::npos ? largeur : blanc + 1;  // the blank ends the line
    r.append(reste.substr(0, coupe));
    r += sep;
    reste.remove_prefix(coupe);
  }
  r.append(reste);
}

}  // namespace

std::string CouperLignes(const std::string& texte, const std::string& separateur, Integer largeur) {
  // A zero width would divide by zero in the reserve below and cut nothing in the loop.
  std::size_t w = static_cast<std::size_t>(std::max<Integer>(largeur, 1));
  std::string r;
  r.reserve(texte.size() + texte.size() / w * separateur.size() + 8);
  std::string_view reste = texte;
  // Each existing separator ends a line; the lines between them are wrapped
  // on their own. Iterative, so that a long text cannot exhaust the stack.
  while (w < reste.size()) {
    // An empty separator would be found at position 0 and remove nothing, looping forever, so it
    // counts as absent.
    std::size_t p = separateur.empty() ? std::string_view::npos : reste.find(separateur);
    if (p == std::string_view::npos) {
      CouperSansSeparateur(reste, separateur, w, r);
      return r;
    }
    CouperSansSeparateur(reste.substr(0, p), separateur, w, r);
    r += separateur;
    reste.remove_prefix(p + separateur.size());
  }
  // A remainder that fits the width is copied whole, with any separators in it.
  r.append(reste);
  return r;
}

// The chosen line end is also the one searched for, so with FL_BR a "\n" in the text counts as an
// ordinary character.
std::string CouperLignesFinDeLigne(const std::string& texte, Integer largeur, TypeFinDeLigne genre) {
  return CouperLignes(texte, TexteFinDeLigne(genre), largeur);
}

std::string UnicodeVersUsAscii(const WideString& texte) { return Utf16ToUsAscii(texte); }

WideString UsAsciiVersUnicode(const std::string& texte) { return UsAsciiToUtf16(texte); }
