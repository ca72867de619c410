// The operations of the service extraction: each restricts the services
// list to (or widens it by, or takes out of it) the services of chosen
// subjects, teachers, diplomas and rooms. The service extraction dialog
// records them; they outlive it, and a replacement without the limit starts
// a new series. Logic only.
//
//   TOperationExtractionServices op;
//   op.Operation = OES_Ajouter;
//   op.Enseignants = {12};
//   AjouterOperationExtractionServices(op);
#pragma once

#include <vector>

#include "platform/Types.h"

enum TTypeOperationExtractionServices : Byte {
  OES_Remplacer = 0,           // the services found replace the extraction
  OES_RemplacerDansExtraits = 1,  // the same within the services already extracted
  OES_Ajouter = 2,
  OES_Enlever = 3,
};

struct TOperationExtractionServices {
  Byte Operation = OES_Remplacer;
  Byte Origine = 0;  // 0: the service extraction dialog
  // Sorted record numbers.
  std::vector<Cardinal> Matieres, Enseignants, Diplomes, Salles;
  bool operator==(const TOperationExtractionServices&) const = default;
};

// The operations recorded, in their order.
const std::vector<TOperationExtractionServices>& OperationsExtractionServices();
void AjouterOperationExtractionServices(const TOperationExtractionServices& operation);
// The operations of origin 0 forgotten.
void OublierOperationsExtractionServices();
// Every operation forgotten (the services display made or freed).
void ViderOperationsExtractionServices();
