// Helpers of the subject-relation units (SupRelationsMatieres.cpp,
// SupRelationsMatieresRessources.cpp) over ServicesMatieres: no subject
// (0) answers "none" without asking.
#pragma once

#include "data/resources/SupRelationsMatieres.h"

namespace relationsmatieres {

inline Cardinal MatiereDAdresse(Integer adresse) {
  return adresse != 0 ? ServicesMatieres.MatiereDAdresse(adresse) : 0;
}
inline Integer AdresseMatiere(Cardinal matiere) {
  return matiere != 0 ? ServicesMatieres.AdresseMatiere(matiere) : 0;
}
inline bool MatiereExiste(Cardinal matiere) {
  return matiere != 0 && ServicesMatieres.MatiereExiste(matiere);
}
inline bool LireMatiere(Cardinal matiere) {
  return matiere != 0 && ServicesMatieres.LireMatiere(matiere);
}
inline Cardinal MatiereCourante() { return ServicesMatieres.MatiereCourante(); }

// Keeps the subjects table's current record over a scope.
class TGardeMatiere {
 public:
  TGardeMatiere() { ServicesMatieres.EmpilerMatiereCourante(); }
  ~TGardeMatiere() { ServicesMatieres.DepilerMatiereCourante(); }
  TGardeMatiere(const TGardeMatiere&) = delete;
  TGardeMatiere& operator=(const TGardeMatiere&) = delete;
};

// Keeps the partitions table's current record over a scope.
class TGardePartition {
 public:
  TGardePartition() { ServicesMatieres.EmpilerPartitionCourante(); }
  ~TGardePartition() { ServicesMatieres.DepilerPartitionCourante(); }
  TGardePartition(const TGardePartition&) = delete;
  TGardePartition& operator=(const TGardePartition&) = delete;
};

}  // namespace relationsmatieres
