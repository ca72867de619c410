// Keeps a record table's current record over a scope: pushed on the table's
// position stack when made, popped (and read again) when the scope is left,
// an exception included. The layers above the record tables' units use
// TGardePosition (data/resources/UniteTable.h); this is the kernel's own,
// for the users base and the network tables.
#pragma once

#include "database/RecordStore.h"

class TGardePositionXi {
 public:
  // A null table keeps nothing.
  explicit TGardePositionXi(void* table) : table_(table) { XiEmpilerPosition(table_); }
  ~TGardePositionXi() { XiDepilerPosition(table_); }
  TGardePositionXi(const TGardePositionXi&) = delete;
  TGardePositionXi& operator=(const TGardePositionXi&) = delete;

 private:
  void* table_;
};
