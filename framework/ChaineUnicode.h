// A text held in two forms, ANSI in a code page and UTF-8, each recomputed
// from the other only when it is asked for and out of date; line ends and
// line wrapping; the two directions of US-ASCII (code page 20127).
#pragma once

#include <string>

#include "platform/CodePages.h"
#include "platform/Object.h"
#include "platform/Types.h"

enum TypeFinDeLigne : Byte {
  FL_CRLF = 0,        // carriage return, line feed
  FL_LF = 1,          // line feed
  FL_CR = 2,          // carriage return
  FL_BR = 3,          // "<BR/>"
  FL_AntiSlashN = 4,  // the two characters backslash and n
};

class TChaineUnicode : public TObject {
  Q_CLASS(TChaineUnicode, TObject)
 public:
  // Which forms are current (FEtat).
  enum : Byte { kAnsiSeul = 0, kUnicodeSeul = 1, kLesDeux = 2 };

  TChaineUnicode() = default;

  // Stores an ANSI text in a code page; afterwards only the ANSI form is
  // current (unless the text, code page and state are unchanged).
  void SetTexteAnsi(Integer pageDeCode, const std::string& texte);
  // The text as ANSI in that code page, which becomes the object's.
  const std::string& GetTexteAnsi(Integer pageDeCode);
  // Stores a UTF-8 text; afterwards only the UTF-8 form is current.
  void SetTexteUnicode(const std::string& texte);
  const std::string& GetTexteUnicode();
  // Changes the code page of the ANSI form without losing the text.
  void SetPageDeCode(Integer pageDeCode);
  // Converts the line ends of the current forms.
  void ConvertirFinsDeLigne(TypeFinDeLigne genre);

  Integer PageDeCode() const { return FPageDeCode; }
  Byte Etat() const { return FEtat; }

  // Assigns only when the texts differ, so an unchanged text keeps its storage.
  static void AssignerSiDifferent(std::string& variable, const std::string& texte);

  // The four conversions; derived classes (SGML fragments) replace them.
  virtual WideString AnsiVersUnicode(const std::string& texte, Integer pageDeCode);
  virtual std::string UnicodeVersAnsi(const WideString& texte, Integer pageDeCode);
  virtual std::string AnsiVersUtf8(const std::string& texte, Integer pageDeCode);
  virtual std::string Utf8VersAnsi(const std::string& texte, Integer pageDeCode);

  // The plain conversions behind the defaults (class level). An unknown code
  // page raises EConvertError "La page de code %d n'est pas installée";
  // characters the code page lacks become "?" (their best fit in 20127);
  // an ill-formed UTF-8 sequence becomes "?" and the rest is kept.
  static WideString AnsiVersUnicodeSimple(const std::string& texte, Integer pageDeCode);
  static std::string UnicodeVersAnsiSimple(const WideString& texte, Integer pageDeCode);
  static std::string AnsiVersUtf8Simple(const std::string& texte, Integer pageDeCode);
  static std::string Utf8VersAnsiSimple(const std::string& texte, Integer pageDeCode);

 protected:
  std::string FTexteAnsi;
  std::string FTexteUnicode;
  Integer FPageDeCode = 0;
  Byte FEtat = kLesDeux;
};

// The text with every line end (CR LF, lone LF, lone CR) converted to `genre`.
std::string ConvertirFinsDeLigne(const std::string& texte, TypeFinDeLigne genre);
// The separator of a kind of line end ("<BR/>" for FL_BR).
std::string TexteFinDeLigne(TypeFinDeLigne genre);
// The text wrapped into lines of at most `largeur` characters joined by
// `separateur`: existing separators are kept and cut first, then each line is
// cut after its last blank within the width, or after exactly `largeur`
// characters when it has none. A width below 1 counts as 1.
std::string CouperLignes(const std::string& texte, const std::string& separateur, Integer largeur);
std::string CouperLignesFinDeLigne(const std::string& texte, Integer largeur, TypeFinDeLigne genre);

// Code page 20127: one byte per UTF-16 code unit through the best-fit table,
// and bytes above 127 read as "?".
std::string UnicodeVersUsAscii(const WideString& texte);
WideString UsAsciiVersUnicode(const std::string& texte);
