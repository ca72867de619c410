// The program's box for decimal numbers with a fixed number of decimals
// (TOWKEdit): its text is always an integer part, the decimal separator of
// the format settings and exactly Decimals digits, edited mostly by
// overwriting so that the separator and the decimals never go. The editing
// rules are TEditionNumerique's (EditionNumerique.h); the box reads its
// text and selection, runs them and writes the result back. Base of the
// duration entry field. Qt-free.
//
//   auto* e = new TOWKEdit(form);
//   e->SetParent(form);
//   e->SetDecimals(2);
//   e->SetValue(12.5);                 // "12,50"
//   e->MinValue = 0; e->MaxValue = 100;
//   e->OnInvalidEntry = [](TObject*) { ... };   // left with a value outside
#pragma once

#include "platform/qt/StdCtrls.h"
#include "ui/controls/EditionNumerique.h"

class TOWKEdit : public TCustomEdit {
  Q_CLASS(TOWKEdit, TCustomEdit)
 public:
  // 73 wide, right-aligned, 2 decimals, bounds 0 and 0, the text "0,00".
  explicit TOWKEdit(TComponent* owner = nullptr);

  // 0 to 9 (outside: the nearest); the value is shown again with them.
  Integer Decimals() const { return decimals_; }
  void SetDecimals(Integer d);
  // The text read with the format settings' separator (EConvertError for
  // a text that is not a number); written through the display pattern.
  double Value() const;
  void SetValue(double v);
  // Checked on leaving the box, unless they are equal.
  double MinValue = 0;
  double MaxValue = 0;
  // "0" without decimals, else "0." and one "0" per decimal.
  const std::string& Motif() const { return motif_; }
  // Places the box over a rectangle of its parent, one pixel narrower and
  // lower, its text 2 pixels in from each side, shown and focused; an empty
  // rectangle hides it.
  void PlacerDansRect(const TRect& r);

  // Left with a value outside MinValue..MaxValue (or not a number).
  TNotifyEvent OnInvalidEntry;

 protected:
  // Backspace (8) or Delete (46) on one character, with the box's rules.
  virtual void SupprimerCaractere(Word code);
  // The selection, deleted backwards from its end one character at a time.
  void SupprimerSelection();
  // The separator the text holds (the format settings' decimal separator).
  virtual char Separateur() const;
  // The box's rules for one typed character (false: refused).
  virtual bool FrapperTouche(TEtatEdition& e, char touche) const;
  TEtatEdition Etat() const;
  // Shows a new state (OnChange when the text changed).
  void AppliquerEtat(const TEtatEdition& e);
  // Shows the current value again through the pattern.
  void AppliquerFormat();

  void KeyDown(Word& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  void DoExit() override;
  void Dispatch(TMessage& m) override;

 private:
  // Each character as if typed, through the key rules.
  void Coller(const std::string& texte);
  Integer decimals_ = 2;
  std::string motif_ = "0.00";
};
