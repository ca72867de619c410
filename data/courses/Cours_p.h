// Helpers shared by the course units: the subjects' lookups, and the
// typologies reached through the resource data's service table (filled by
// their unit; no typology exists until then).
#pragma once

#include "data/courses/SupMatiere.h"
#include "data/resources/SupApports.h"
#include "platform/Types.h"

namespace cours_p {

inline Cardinal MatiereDAdresse(Integer adresse) { return MatiereDeNumeroStocke(adresse); }
inline Integer AdresseMatiere(Cardinal matiere) { return NumeroStockeMatiere(matiere); }
inline bool MatiereExiste(Cardinal matiere) { return ExisteMatiere(matiere); }

inline Cardinal TypologieDAdresse(Integer adresse) {
  return adresse > 0 && ServicesApports.TypologieDAdresse ? ServicesApports.TypologieDAdresse(adresse) : 0;
}
inline Integer AdresseTypologie(Cardinal typologie) {
  return typologie != 0 && ServicesApports.AdresseTypologie ? ServicesApports.AdresseTypologie(typologie) : 0;
}

}  // namespace cours_p
