// The skinned date field of the in-place date entry: a skinned date edit
// laid over a cell that ends the entry under way (DrapeauxSaisie) by the
// same rules as the other in-place fields - Enter or the key routine
// validate, Escape cancels, leaving validates, a day picked in the calendar
// validates with Enter's meaning; a field that may be empty turns Delete
// into an empty date (0), validated. Qt-free.
//
//   TDateTime d = Date();
//   TypeToucheDeValidation touche = tvAucune;
//   if (SaisieDateEnPlace(liste, r, 0, 0, true, nullptr, touche, d)) ... d holds the date
#pragma once

#include "ui/controls/Saisies.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"

class TChampsSkinSaisieDate : public TQSbsSkinDateEdit {
  Q_CLASS(TChampsSkinSaisieDate, TQSbsSkinDateEdit)
 public:
  // Hidden, with the inner button's look; the flags are set to 0.
  explicit TChampsSkinSaisieDate(TComponent* owner = nullptr);
  bool NonVide = false;  // an empty text cannot validate
  TRoutineTouche RoutineTouche;
  TypeToucheDeValidation Touche = tvAucune;
  // Over the rectangle (2 pixels in, 4 narrower, 2 lower), shown, repainted
  // when asked and focused; an empty rectangle hides it.
  void Placer(const TRect& r, bool redessiner);
  void Placer(const TRect& r) { Placer(r, true); }
  // A day picked in the calendar: validated as by Enter.
  void Fermeture();

 protected:
  void KeyDown(Word& key, TShiftState shift) override;
  void KeyPress(char& key) override;
  void Dispatch(TMessage& m) override;
  void DoExit() override;

 private:
  bool VideInterdit() const;
  bool AuDebut() const { return SelStart() == 0 && SelLength() == 0; }
  bool AFin() const { return SelStart() == Integer(Text().size()) && SelLength() == 0; }
  // Leaving the field (the exit or the loss of focus) while the calendar is
  // closed: `valider` with the flags 0; a not-empty field left empty after
  // an exit by leaving becomes cancelled.
  void Quitter(bool valider);
};

// The date entry over a rectangle of `parent`: the field made with the date,
// its bounds (0: none) and the not-empty rule, the key routine (Enter by
// default), placed, then the entry's message loop. True when validated, the
// date then in `date` (0 for an emptied field that may be empty).
bool SaisieDateEnPlace(TWinControl* parent, const TRect& r, TDateTime dateMin, TDateTime dateMax, bool nonVide,
                       TRoutineTouche routine, TypeToucheDeValidation& touche, TDateTime& date);
