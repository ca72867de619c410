// Helpers of the subject-relation units (SupRelationsMatieres.cpp,
// SupRelationsMatieresRessources.cpp) over ServicesMatieres: unset members
// answer "none".
#pragma once

#include "data/resources/SupRelationsMatieres.h"

namespace relationsmatieres {

inline Cardinal MatiereDAdresse(Integer adresse) {
  return adresse != 0 && ServicesMatieres.MatiereDAdresse ? ServicesMatieres.MatiereDAdresse(adresse) : 0;
}
inline Integer AdresseMatiere(Cardinal matiere) {
  return matiere != 0 && ServicesMatieres.AdresseMatiere ? ServicesMatieres.AdresseMatiere(matiere) : 0;
}
inline bool MatiereExiste(Cardinal matiere) {
  return matiere != 0 && ServicesMatieres.MatiereExiste && ServicesMatieres.MatiereExiste(matiere);
}
inline bool LireMatiere(Cardinal matiere) {
  return matiere != 0 && ServicesMatieres.LireMatiere && ServicesMatieres.LireMatiere(matiere);
}
inline Cardinal MatiereCourante() { return ServicesMatieres.MatiereCourante ? ServicesMatieres.MatiereCourante() : 0; }

// Keeps the subjects table's current record over a scope.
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

// Keeps the partitions table's current record over a scope.
class TGardePartition {
 public:
  TGardePartition() {
    if (ServicesMatieres.EmpilerPartitionCourante) ServicesMatieres.EmpilerPartitionCourante();
  }
  ~TGardePartition() {
    if (ServicesMatieres.DepilerPartitionCourante) ServicesMatieres.DepilerPartitionCourante();
  }
  TGardePartition(const TGardePartition&) = delete;
  TGardePartition& operator=(const TGardePartition&) = delete;
};

}  // namespace relationsmatieres
