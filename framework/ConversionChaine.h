// Small conversions between simple values and their texts, for typed settings
// stored as text and numbers written with a fixed number of digits.
#pragma once

#include <string>

#include "framework/ClasseNonInstanciable.h"
#include "platform/Types.h"

class TMethodesConversionChaine : public TClasseNonInstanciable {
  Q_CLASS(TMethodesConversionChaine, TClasseNonInstanciable)
 public:
  // The value in decimal, never signed, with "0" in front up to `largeur`
  // characters (a width of 0 or less leaves it as it is). Two overloads with
  // the same behaviour.
  static std::string CardinalEnChaine(Cardinal valeur, Integer largeur);
  static std::string CardinalEnChaine(Cardinal valeur, Cardinal largeur);
  // "vrai" or "faux".
  static std::string BooleenEnChaine(bool valeur);
  // The integer the text denotes as the platform's StrToInt reads it
  // (optional sign, leading blanks), or 0 when it is not an integer of the
  // 32-bit signed range.
  static Integer ChaineEnEntier(const std::string& texte);
};
