/*
 * Computes the frame's width from a seven-step table and keeps the chosen range dates in order.
 */
#include "screens/courses/SupCoursDeRessourceCadre.h"

#include <algorithm>
#include <array>

Integer LargeurCadreCoursDeRessource(Integer pas, Integer typeListe) {
  static constexpr std::array<Integer, 7> largeurs{400, 540, 700, 850, 950, 1050, 1300};
  // Step 0 reads 400 and step 9 reads 1300.
  const Integer i = std::clamp<Integer>(pas, 1, 7) - 1;
  return largeurs[std::size_t(i)] + (typeListe == 3 ? 60 : 0);
}

TDateTime DebutCoursDeRessourceChoisi(TDateTime choisi, TDateTime fin) { return std::min(choisi, fin); }

TDateTime FinCoursDeRessourceChoisie(TDateTime choisi, TDateTime debut) { return std::max(choisi, debut); }
