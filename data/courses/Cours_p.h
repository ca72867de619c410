// Helpers shared by the course units: the subjects' and typologies'
// lookups by stored address (0: none).
#pragma once

#include "data/courses/SupMatiere.h"
#include "data/courses/SupTypologieCours.h"
#include "platform/Types.h"

namespace cours_p {

inline Cardinal MatiereDAdresse(Integer adresse) { return MatiereDeNumeroStocke(adresse); }
inline Integer AdresseMatiere(Cardinal matiere) { return NumeroStockeMatiere(matiere); }
inline bool MatiereExiste(Cardinal matiere) { return ExisteMatiere(matiere); }

inline Cardinal TypologieDAdresse(Integer adresse) {
  return adresse > 0 ? UniteTypologies.NumeroDAdresse(adresse, IndexTypologies::Adresse) : 0;
}
inline Integer AdresseTypologie(Cardinal typologie) {
  return UniteTypologies.SurNumero(typologie, Integer(0), [] { return TableTypologies()->Adresse; });
}

}  // namespace cours_p
