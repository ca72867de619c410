#include "framework/ConversionChaine.h"

#include <cstdint>

std::string TMethodesConversionChaine::CardinalEnChaine(Cardinal valeur, Integer largeur) {
  std::string texte = std::to_string(valeur);
  if (largeur > 0 && texte.size() < static_cast<std::size_t>(largeur))
    texte.insert(0, static_cast<std::size_t>(largeur) - texte.size(), '0');
  return texte;
}

std::string TMethodesConversionChaine::CardinalEnChaine(Cardinal valeur, Cardinal largeur) {
  const Integer l = largeur > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<Integer>(largeur);
  return CardinalEnChaine(valeur, l);
}

std::string TMethodesConversionChaine::BooleenEnChaine(bool valeur) {
  return valeur ? "vrai" : "faux";
}

Integer TMethodesConversionChaine::ChaineEnEntier(const std::string& texte) {
  // Read as the platform's integer conversion reads decimal texts: blanks
  // before the number, an optional sign, then digits up to the end.
  std::size_t i = 0;
  while (i < texte.size() && texte[i] == ' ') ++i;
  bool negatif = false;
  if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) negatif = texte[i++] == '-';
  if (i == texte.size()) return 0;
  std::int64_t valeur = 0;
  for (; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c < '0' || c > '9') return 0;
    valeur = valeur * 10 + (c - '0');
    if (valeur > 2147483648LL) return 0;
  }
  if (negatif) valeur = -valeur;
  if (valeur > 2147483647LL) return 0;
  return static_cast<Integer>(valeur);
}
