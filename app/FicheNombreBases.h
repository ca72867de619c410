// How many recent bases the reopen menu shows: 1 to 20. Validating keeps
// the number chosen; the button is off while it is the number kept.
#pragma once

#include "platform/Types.h"
#include "platform/qt/Forms.h"

class TComboBox;
class TQSbsSkinButton;

class TFicheNombreBases : public TForm {
  Q_CLASS(TFicheNombreBases, TForm)
 public:
  explicit TFicheNombreBases(TComponent* owner = nullptr);
  Integer Choisi() const;
  void EtatBoutons();
  TComboBox* ComboNombreBases = nullptr;
  TQSbsSkinButton* BtnValider = nullptr;
  TQSbsSkinButton* BtnAnnuler = nullptr;
};
