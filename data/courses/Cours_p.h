// Helpers shared by the course units: the subjects and typologies reached
// through the resource data's service tables (filled by their units; no
// subject and no typology exist until then).
#pragma once

#include "data/resources/SupApports.h"
#include "data/resources/SupRelationsMatieres.h"
#include "platform/Types.h"

namespace cours_p {

inline Cardinal MatiereDAdresse(Integer adresse) {
  return adresse > 0 && ServicesMatieres.MatiereDAdresse ? ServicesMatieres.MatiereDAdresse(adresse) : 0;
}
inline Integer AdresseMatiere(Cardinal matiere) {
  return matiere != 0 && ServicesMatieres.AdresseMatiere ? ServicesMatieres.AdresseMatiere(matiere) : 0;
}
inline bool MatiereExiste(Cardinal matiere) {
  return matiere != 0 && ServicesMatieres.MatiereExiste && ServicesMatieres.MatiereExiste(matiere);
}
// Makes a subject current; false when it does not exist.
inline bool LireMatiere(Cardinal matiere) {
  return matiere != 0 && ServicesMatieres.LireMatiere && ServicesMatieres.LireMatiere(matiere);
}

// Keeps the current subject over a scope.
class TGardeMatiere {
 public:
  TGardeMatiere() {
    if (ServicesMatieres.EmpilerMatiereCourante) ServicesMatieres.EmpilerMatiereCourante();
  }
  ~TGardeMatiere() {
    if (ServicesMatieres.DepilerMatiereCourante) ServicesMatieres.DepilerMatiereCourante();
  }
  TGardeMatiere(const TGardeMatiere&) = delete;
  TGardeMatiere& operator=(const TGardeMatiere&) = delete;
};

inline Cardinal TypologieDAdresse(Integer adresse) {
  return adresse > 0 && ServicesApports.TypologieDAdresse ? ServicesApports.TypologieDAdresse(adresse) : 0;
}
inline Integer AdresseTypologie(Cardinal typologie) {
  return typologie != 0 && ServicesApports.AdresseTypologie ? ServicesApports.AdresseTypologie(typologie) : 0;
}

}  // namespace cours_p
