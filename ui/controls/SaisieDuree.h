// In-place entry of a duration: hours, a separator and two digits of
// hundredths of an hour ("12,50") or of minutes ("12h30"), between a
// minimum and a maximum. The field is a number box (TOWKEdit) with the
// duration's typing rules (TEditionDuree); Tab and Enter validate, Escape
// cancels, and a value outside the bounds shows the range message and
// gives no result. Qt-free.
//
//   Integer duree = 150;                       // 1,50
//   if (SaisieDureeEnPlace(liste, rect, true, true, 0, 100, 1000, duree)) ...
#pragma once

#include <string>

#include "ui/controls/EditionNumerique.h"
#include "ui/controls/VclEdit.h"

class TChampsSaisieDuree : public TOWKEdit {
  Q_CLASS(TChampsSaisieDuree, TOWKEdit)
 public:
  // Hidden, the flags at 0.
  explicit TChampsSaisieDuree(TComponent* owner = nullptr);
  // The bounds (the maximum at most 30,000,000), the unit, and what they
  // give: the integer lengths and the maximum length.
  void DefinirBornes(Integer minimum, Integer maximum, bool enCentiemes);
  bool EnCentiemes() const { return !bornes_.EnMinutes; }
  Integer Minimum() const { return minimum_; }
  Integer Maximum() const { return maximum_; }
  // The text of a duration in the field's unit.
  std::string TexteDuree(Integer duree) const;
  // The duration the text gives (EConvertError when it gives none).
  Integer Duree() const;
  bool NonVide = false;

 protected:
  char Separateur() const override { return bornes_.Separateur; }
  bool FrapperTouche(TEtatEdition& e, char touche) const override;
  void KeyDown(Word& key, TShiftState shift) override;
  void Dispatch(TMessage& m) override;
  void DoExit() override;
  // A value outside the bounds: the range message, once per entry.
  void SignalerHorsBornes();

 private:
  TBornesDuree bornes_;
  Integer minimum_ = 0, maximum_ = 0;
};

// The duration field of the entry under way (nullptr when none).
TChampsSaisieDuree* ChampsSaisieDuree();

// `enCentiemes`: hundredths of an hour, else minutes; `bordure` above 0
// gives the field a single border. False when a duration entry already
// runs, when the entry is cancelled, or when the value is out of range.
bool SaisieDureeEnPlace(TWinControl* parent, const TRect& r, bool toutSelectionner, bool enCentiemes,
                        Integer bordure, Integer minimum, Integer maximum, Integer& duree);
