/*
 * Reads, shows and edits a decimal number held as text. A typed character or a deletion takes a
 * snapshot of text and selection, lets TEditionNumerique change it, and writes it back with
 * AppliquerEtat. Paste and cut end in the same single-character steps. Values set from code go
 * through the pattern motif_ instead, so motif_ and decimals_ must change together.
 */
#include "ui/controls/VclEdit.h"

#include <algorithm>

#include "platform/SysUtils.h"
#include "platform/qt/Clipbrd.h"
#include "platform/qt/WinApi.h"

namespace {

// Characters the Ctrl combinations type (Ctrl+C, Ctrl+V, Ctrl+X).
constexpr char kCtrlC = 3, kCtrlV = 22, kCtrlX = 24;

}  // namespace

TOWKEdit::TOWKEdit(TComponent* owner) : TCustomEdit(owner) {
  width_ = 73;
  autoSize_ = true;  // stored only: the box keeps the height its font gives
  SetAlignment(taRightJustify);
  SetValue(0);
}

// The text is read before the pattern changes, then written again: "12,50" becomes "12,500" with 3
// decimals. A text that is not a number becomes 0.
void TOWKEdit::SetDecimals(Integer d) {
  d = std::clamp(d, 0, 9);
  double v = 0;
  bool lisible = TryStrToFloat(Text(), v, Separateur());
  decimals_ = d;
  motif_ = d == 0 ? "0" : "0." + std::string(std::size_t(d), '0');
  SetValue(lisible ? v : 0);
}

double TOWKEdit::Value() const { return StrToFloat(Text(), Separateur()); }

void TOWKEdit::SetValue(double v) {
  // The separator is set in a copy, so an overridden Separateur leaves the program's format
  // settings alone.
  TFormatSettings reglages = FormatSettings;
  reglages.DecimalSeparator = Separateur();
  SetText(FormatFloat(motif_, v, reglages));
}

void TOWKEdit::AppliquerFormat() {
  double v = 0;
  SetValue(TryStrToFloat(Text(), v, Separateur()) ? v : 0);
}

char TOWKEdit::Separateur() const { return FormatSettings.DecimalSeparator; }

void TOWKEdit::PlacerDansRect(const TRect& r) {
  if (IsRectEmpty(r)) {
    Hide();
    return;
  }
  SetBounds(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
  Show();
  SetTextMargins(2, 2);
  Repaint();
  if (CanFocus()) SetFocus();
}

TEtatEdition TOWKEdit::Etat() const { return {Text(), SelStart(), SelLength()}; }

// A mere caret move neither marks the box modified nor rewrites the text. The selection comes
// last, because its positions refer to the new text.
void TOWKEdit::AppliquerEtat(const TEtatEdition& e) {
  if (e.Texte != Text()) {
    Modified = true;
    SetText(e.Texte);
  }
  SetSelStart(e.Debut);
  if (e.Longueur > 0) SetSelLength(e.Longueur);
}

bool TOWKEdit::FrapperTouche(TEtatEdition& e, char touche) const {
  return TEditionNumerique(decimals_, Separateur(), MaxLength()).Frapper(e, touche);
}

void TOWKEdit::SupprimerCaractere(Word code) {
  TEtatEdition e = Etat();
  TEditionNumerique(decimals_, Separateur(), MaxLength()).SupprimerCaractere(e, code);
  AppliquerEtat(e);
}

void TOWKEdit::SupprimerSelection() {
  // One character at a time through the (overridable) single deletion.
  const Integer debut = SelStart(), n = SelLength();
  if (n <= 0) return;
  // For a selection of 3 from position 1, the caret goes to 4, three backspaces run, and it
  // returns to 1, or to the end of a text that became shorter.
  SetSelStart(debut + n);
  for (Integer i = 0; i < n; ++i) SupprimerCaractere(kToucheRetourArriere);
  SetSelStart(std::min(debut, Integer(Text().size())));
}

void TOWKEdit::KeyDown(Word& key, TShiftState shift) {
  TCustomEdit::KeyDown(key, shift);
  if (key == VK_DELETE && !ReadOnly()) {
    if (SelLength() > 0)
      SupprimerSelection();
    else
      SupprimerCaractere(kToucheSuppression);
    key = 0;
  }
}

void TOWKEdit::KeyPress(char& key) {
  TCustomEdit::KeyPress(key);
  if (key == 0) return;
  if (ReadOnly()) {
    // Ctrl+C keeps its key here and is not handled by the switch below.
    if (key != kCtrlC) key = 0;
    return;
  }
  // The clipboard keys go through the box's own cut and paste, which keep
  // the shape of the number.
  switch (key) {
    case kCtrlC: CopyToClipboard(); key = 0; return;
    case kCtrlV: Perform(WM_PASTE); key = 0; return;
    case kCtrlX: Perform(WM_CUT); key = 0; return;
    default: break;
  }
  TEtatEdition e = Etat();
  if (FrapperTouche(e, key)) AppliquerEtat(e);
  key = 0;  // the box did what the key asks, or refused it
}

void TOWKEdit::Coller(const std::string& texte) {
  for (char c : texte) {
    // The state is read again for each character, since the one before may have moved the caret. A
    // refused character is skipped and the rest still goes in.
    TEtatEdition e = Etat();
    if (FrapperTouche(e, c)) AppliquerEtat(e);
  }
}

void TOWKEdit::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_PASTE:
      if (!ReadOnly()) {
        SupprimerSelection();
        Coller(Clipboard()->AsText());
      }
      return;
    case WM_CUT:
      if (!ReadOnly()) {
        // Copy first: the deletion removes the selection that is to be copied.
        CopyToClipboard();
        SupprimerSelection();
      }
      return;
    default: TCustomEdit::Dispatch(m); return;
  }
}

void TOWKEdit::DoExit() {
  TCustomEdit::DoExit();
  if (MinValue == MaxValue) return;
  double v = 0;
  // The bounds themselves are accepted: with 0 and 100, 100 passes and 100.01 fires the event. The
  // text is not corrected here.
  bool nombre = TryStrToFloat(Text(), v, Separateur());
  if ((!nombre || v < MinValue || v > MaxValue) && OnInvalidEntry) OnInvalidEntry(this);
}
