// Stored durations: a double-precision number of days (1.0 = 24 hours) that
// may be plus or minus infinity or not-a-number, compared under the
// run-time library's default tolerance.
#pragma once

#include <string>

#include "platform/Interfaces.h"
#include "platform/Object.h"
#include "platform/Types.h"

class TResultat;

struct TypeDureeStockee {
  double Valeur = 0.0;
  // An interface reference that copies do not carry: a copy always has it
  // empty. It never owns.
  IInterface* Reference = nullptr;

  TypeDureeStockee() = default;
  explicit TypeDureeStockee(double valeur) : Valeur(valeur) {}
  TypeDureeStockee(const TypeDureeStockee& autre) : Valeur(autre.Valeur) {}
  TypeDureeStockee& operator=(const TypeDureeStockee& autre) {
    Valeur = autre.Valeur;
    Reference = nullptr;
    return *this;
  }
};

double DureeMultipliee(const TypeDureeStockee& d, Integer n);
bool DureeEstInfinie(const TypeDureeStockee& d);
bool DureeEstIndefinie(const TypeDureeStockee& d);
// -1, 0 or +1: A below, equal to or above B. Finite values are equal when
// |A - B| <= max(min(|A|, |B|) x 1e-12, 1e-12). Minus infinity is below and
// plus infinity above every finite value, each infinity equal only to
// itself; not-a-number is above everything else and equal to itself, so
// that sorted duration arrays keep a total order.
Integer ComparerDurees(const TypeDureeStockee& d1, const TypeDureeStockee& d2);
Integer ComparerDureeValeur(const TypeDureeStockee& d, double x);
bool DureeEgaleA(const TypeDureeStockee& d, double x);
bool DureeSuperieureA(const TypeDureeStockee& d, double x);
// The value from the 8 little-endian bytes of a double.
void DureeDepuisOctets(TypeDureeStockee& d, const Byte octets[8]);
double ValeurDuree(const TypeDureeStockee& d);

// Converters between a stored duration and a readable text.
class TCustomFormateurDuree : public TObject {
  Q_CLASS(TCustomFormateurDuree, TObject)
 public:
  virtual void DureeEnTexte(const TypeDureeStockee& d, std::string& texte) = 0;
  // nullptr when the text reads as a duration; otherwise a new confided
  // error (a TErreurChaineEnDuree, framework/ErreurChaineEnDuree.h).
  virtual TResultat* TexteEnDuree(const std::string& texte, TypeDureeStockee& d) = 0;
};

// The text of traces: "NAN", "+ infini", "- infini", "0", or the value
// ("." decimals, 15 significant digits) followed by " soit" and its days,
// hours, minutes, seconds and milliseconds: 1.5 gives
// "1.5 soit 1 jour 12 heures".
class TFormateurDureePourDebogage : public TCustomFormateurDuree {
  Q_CLASS(TFormateurDureePourDebogage, TCustomFormateurDuree)
 public:
  void DureeEnTexte(const TypeDureeStockee& d, std::string& texte) override;
  // LireTexte; a text that is not a number gives not-a-number and a
  // TErreurChaineEnDuree naming the whole text. Never raises.
  TResultat* TexteEnDuree(const std::string& texte, TypeDureeStockee& d) override;
  // Reads such a text back: "NAN", "+ infini" and "- infini" exactly,
  // otherwise the number before the first blank (the words after " soit"
  // are ignored). A text that is not a number gives not-a-number and false.
  static bool LireTexte(const std::string& texte, TypeDureeStockee& d);
};
