// The weighting entry dialog: a fraction typed numerator then denominator
// (the keypad "/" passes from one to the other), or a decimal value, with
// the reduced value and the duration of a weighted hour shown beside it.
// The value is kept in 64 bits and checked against 10 (360000) before it
// is narrowed: the preview turns red above it and Validate refuses it.
// The entries are made by the page's own calls (Saisir*), which the
// fields' in-place entries call on validation. Qt-free.
//
//   Cardinal v = 54000;
//   if (SaisirPonderation(v)) ...   // v holds the value validated
#pragma once

#include <string>

#include "platform/Types.h"
#include "ui/skin/FormArrondie.h"

class TLabel;
class TPanel;
class TQSbsSkinButton;

class TFichePonderation : public TQSSkinFormArrondie {
  Q_CLASS(TFichePonderation, TQSSkinFormArrondie)
 public:
  explicit TFichePonderation(TComponent* owner = nullptr);

  // Where an entry ends, by the key that ended it.
  enum TSuite { SuiteValider, SuiteDenominateur, SuiteNumerateur, SuiteDecimale };

  TLabel *LabelPonderation = nullptr, *LabelEgal = nullptr, *LabelDrapeauValeurApprochee = nullptr,
         *LabelNumerateurSimplifie = nullptr, *LabelDenominateurSimplifie = nullptr, *LabelValeurEntiere = nullptr,
         *LabelParentheseGauche = nullptr, *LabelParentheseDroite = nullptr;
  TPanel *PanelFractionSaisie = nullptr, *PanelNumerateurSaisi = nullptr, *PanelBarreFractionSaisie = nullptr,
         *PanelDenominateurSaisi = nullptr, *PanelValeurDecimale = nullptr, *PanelValeurDecimaleSaisie = nullptr,
         *PanelApercu = nullptr, *PanelFractionSimplifiee = nullptr, *PanelBarreFractionSimplifiee = nullptr,
         *PanelValeurEntiere = nullptr, *PanelEquivalence = nullptr;
  TQSbsSkinButton *BtnAnnuler = nullptr, *BtnValider = nullptr;

  Int64 Valeur() const { return valeur_; }
  // The value shown, the edit fields taking its reduced fraction.
  void DefinirValeur(Int64 valeur);
  // A validated numerator entry ended by `code` (1 Enter, 2 Tab or the
  // keypad "/", 3 Shift+Tab, 4 Up, 5 Down, 11 the next field): the field
  // takes the digits, the value numerator x 36000 div denominator. Answers
  // where the entry goes next.
  TSuite SaisirNumerateur(const std::string& texte, Integer code);
  // The same for the denominator; 0 is refused with its message, the
  // field keeping its text (the entry stays on the denominator).
  TSuite SaisirDenominateur(const std::string& texte, Integer code);
  // A decimal value (comma or point); a text that is no number changes
  // nothing.
  void SaisirDecimale(const std::string& texte);
  // Closes with OK when the value is at most 10; otherwise its message.
  void BtnValiderClick();

 private:
  void Afficher(bool champs);
  void Disposer();
  Int64 valeur_ = PonderationValeurInitiale;
  static constexpr Int64 PonderationValeurInitiale = 36000;
};

// Shows the dialog modally over `valeur`; true (and `valeur` set) when
// validated.
bool SaisirPonderation(Cardinal& valeur);
