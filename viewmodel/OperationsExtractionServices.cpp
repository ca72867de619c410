/*
 * Keeps the recorded operations in one process-wide list, which the reader function returns by
 * reference and the others change in place.
 */
#include "viewmodel/OperationsExtractionServices.h"

#include <algorithm>

namespace {

std::vector<TOperationExtractionServices>& Table() {
  static std::vector<TOperationExtractionServices> table;
  return table;
}

}  // namespace

const std::vector<TOperationExtractionServices>& OperationsExtractionServices() { return Table(); }

void AjouterOperationExtractionServices(const TOperationExtractionServices& operation) {
  TOperationExtractionServices o = operation;
  for (auto* v : {&o.Matieres, &o.Enseignants, &o.Diplomes, &o.Salles}) {
    // Sorting comes first because unique only drops neighbours: {12, 5, 12} becomes {5, 12}. The
    // caller's operation is left as given.
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  Table().push_back(std::move(o));
}

void OublierOperationsExtractionServices() {
  auto& t = Table();
  t.erase(std::remove_if(t.begin(), t.end(), [](const TOperationExtractionServices& o) { return o.Origine == 0; }),
          t.end());
}

void ViderOperationsExtractionServices() { Table().clear(); }
