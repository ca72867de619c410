/*
 * Holds the records being entered in the lists and parses a typed headcount without touching the
 * caller's value unless the text is valid.
 */
#include "viewmodel/lists/SaisiesListes.h"

#include <charconv>

TFicheRessource RessourceEnSaisie{};
TFicheEleve EleveEnSaisie{};
bool EleveEnSaisieACreer = false;

TLectureEffectif LireEffectifEnCellule(const std::string& texte, Integer& valeur) {
  std::string t = texte;
  std::erase(t, ' ');
  if (t.empty()) return TLectureEffectif::Vide;
  // The entry takes five characters at most: 99999 is the largest value.
  if (t.size() > 5) return TLectureEffectif::Invalide;
  Integer v = 0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
  // Parsing stops at the first non-digit, so "12a" fails the end test; from_chars does accept a
  // minus sign, hence the separate test for negatives.
  if (erreur != std::errc() || fin != t.data() + t.size() || v < 0) return TLectureEffectif::Invalide;
  valeur = v;
  return TLectureEffectif::Valide;
}
