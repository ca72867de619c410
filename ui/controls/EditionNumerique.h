// The editing rules of the program's number boxes, as plain state machines
// on a text, a caret and a selection, so that they are tested without a
// display: the fixed-decimals box (TOWKEdit), whose text is always an
// integer part, the separator and exactly N decimals, and which edits by
// overwriting so that the separator and the decimals never go; and the
// duration entry built on it (hours, a separator, two digits of hundredths
// or of minutes). The edit widgets read their state, run a rule and write
// the state back.
//
//   TEtatEdition e{"12,50", 4, 0};                 // caret just after the 5
//   TEditionNumerique(2, ',').Frapper(e, '\b');    // "12,00", caret after ","
//
// Here although Qt-free: the numeric entry's rules: read only by the widget
// layers, it stays beside the controls it serves.
#pragma once

#include <string>

#include "platform/Types.h"

// Text, caret (the selection's start) and selection length.
struct TEtatEdition {
  std::string Texte;
  Integer Debut = 0;
  Integer Longueur = 0;
  bool operator==(const TEtatEdition&) const = default;
};

// Key codes the rules take: Backspace and Delete.
constexpr Word kToucheRetourArriere = 8, kToucheSuppression = 46;

class TEditionNumerique {
 public:
  // `decimales` 0..9; `separateur` the decimal separator the text holds;
  // `longueurMax` the box's maximum length (0: none).
  TEditionNumerique(Integer decimales, char separateur, Integer longueurMax = 0)
      : decimales_(decimales), separateur_(separateur), longueurMax_(longueurMax) {}

  // One typed character (digits, "," or ".", Backspace): false when it is
  // refused, the state then unchanged. A separator moves the caret to the
  // first decimal; a digit replaces a leading zero at the caret, else
  // overwrites the character at the caret (inserted just before the
  // separator, or anywhere without decimals).
  bool Frapper(TEtatEdition& e, char touche) const;
  // The Delete key: the selection, else the character after the caret.
  void Effacer(TEtatEdition& e) const;
  // Backspace (8) or Delete (46) on one character: a decimal is removed
  // and a "0" appended; the separator is only stepped over; a lone integer
  // digit becomes "0".
  void SupprimerCaractere(TEtatEdition& e, Word code) const;
  // Deletes backwards as many characters as are selected from the
  // selection's end, then puts the caret at the selection's start.
  void SupprimerSelection(TEtatEdition& e) const;

  Integer Decimales() const { return decimales_; }
  char Separateur() const { return separateur_; }

 private:
  Integer decimales_;
  char separateur_;
  Integer longueurMax_;
};

// The shape of a duration entry: hours, a separator and two digits.
struct TBornesDuree {
  bool EnMinutes = false;         // two digits of minutes (else hundredths)
  char Separateur = ',';          // the separator the text holds
  bool NegatifPermis = false;     // the minimum is negative: "+" and "-" are keys
  Integer LongueurPositive = 1;   // integer digits of the maximum's text
  Integer LongueurNegative = 1;   // integer digits of the minimum's text (without its sign)
  // The longest integer part the entry holds.
  Integer LongueurEntiere() const { return LongueurPositive > LongueurNegative ? LongueurPositive : LongueurNegative; }
};

class TEditionDuree {
 public:
  explicit TEditionDuree(const TBornesDuree& b) : b_(b), base_(2, b.Separateur) {}
  // One typed character: digits, the separators ("," "." and, for minutes,
  // ":" "H" "h"), "+" and "-" when negatives are allowed, Backspace. In the
  // integer part a digit is inserted (its first character dropped when the
  // part is full or starts with 0) and the caret jumps past the separator
  // once the part is as long as the bound on its side of zero; after the
  // separator a digit overwrites (a first minute digit is 0 to 5). At the
  // end of the text only Backspace and separators are taken.
  bool Frapper(TEtatEdition& e, char touche) const;
  void SupprimerCaractere(TEtatEdition& e, Word code) const { base_.SupprimerCaractere(e, code); }
  void SupprimerSelection(TEtatEdition& e) const { base_.SupprimerSelection(e); }
  void Effacer(TEtatEdition& e) const { base_.Effacer(e); }

 private:
  bool EstSeparateur(char c) const;
  TBornesDuree b_;
  TEditionNumerique base_;
};
