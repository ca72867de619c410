// Messages of the binary formatter (private to framework/Formatter*.cpp).
#pragma once

#include <string>

#include "platform/ResourceStrings.h"

Q_RESOURCESTRING(SFormateurErreurLecture, "Erreur de lecture du flux");
Q_RESOURCESTRING(SFormateurErreurEcriture, "Erreur d'écriture dans le flux");
Q_RESOURCESTRING(SFormateurLongueurHorsFlux,
                 "Erreur de lecture du flux : %s de %d octets annoncé à la position %d, "
                 "alors qu'il n'en reste que %d");
Q_RESOURCESTRING(SFormateurNomAbsent,
                 "Erreur de lecture du flux : le flux s'arrête à la position %d, où un nom de classe était attendu");
Q_RESOURCESTRING(SFormateurClasseInconnue, "Erreur de lecture du flux : la classe \"%s\" est inconnue");
Q_RESOURCESTRING(SFormateurModeInconnu, "Erreur de lecture du flux : le mode de sérialisation \"%s\" est inconnu");
Q_RESOURCESTRING(SFormateurClasseNonRelisible, "Erreur de lecture du flux : la classe \"%s\" ne peut pas être relue");

namespace formatter_messages {

// A name read from a possibly damaged stream, cut to a readable length.
inline std::string NomLisible(const std::string& nom) {
  constexpr std::size_t kLongueurMax = 80;
  return nom.size() <= kLongueurMax ? nom : nom.substr(0, kLongueurMax) + "...";
}

}  // namespace formatter_messages
