// Helpers shared by the contribution units (SupApports*.cpp).
#pragma once

#include "database/RecordStore.h"
#include "platform/Types.h"

namespace apports {

// Keeps a record-store table's current record and position over a scope
// (nothing for a nil table).
struct TGardePosition {
  void* table;
  explicit TGardePosition(void* t) : table(t) {
    if (table) XiEmpilerPosition(table);
  }
  ~TGardePosition() {
    if (table) XiDepilerPosition(table);
  }
  TGardePosition(const TGardePosition&) = delete;
  TGardePosition& operator=(const TGardePosition&) = delete;
};

// Adds the verification rules to the library table of that number in the
// current base (SupApportsVerification.cpp).
void AjouterVerificateursApports(Integer numeroTable);
void AjouterVerificateursRelationsApportPeriode(Integer numeroTable);

}  // namespace apports
