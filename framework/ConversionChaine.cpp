/*
 * Turns numbers and booleans into text and text into integers, without keeping any state.
 */
#include "framework/ConversionChaine.h"

#include "platform/SysUtils.h"

std::string TMethodesConversionChaine::CardinalEnChaine(Cardinal valeur, Integer largeur) {
  std::string texte = std::to_string(valeur);
  // Pads but never cuts: 42 in width 5 gives 00042, and 123456 stays whole.
  if (largeur > 0 && texte.size() < static_cast<std::size_t>(largeur))
    texte.insert(0, static_cast<std::size_t>(largeur) - texte.size(), '0');
  return texte;
}

std::string TMethodesConversionChaine::CardinalEnChaine(Cardinal valeur, Cardinal largeur) {
  // Clamped because a width above the signed range could turn negative and lose its padding.
  const Integer l = largeur > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<Integer>(largeur);
  return CardinalEnChaine(valeur, l);
}

std::string TMethodesConversionChaine::BooleenEnChaine(bool valeur) {
  return valeur ? "vrai" : "faux";
}

Integer TMethodesConversionChaine::ChaineEnEntier(const std::string& texte) {
  return StrToIntDef(texte, 0);
}
