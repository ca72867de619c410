/*
 * Owns the single disciplines table through one pointer, null when there is none; creating
 * replaces the old table.
 */
#include "placement/SupDiscipline.h"

#include "database/ComparaisonsCles.h"
#include "database/RecordStore.h"

namespace {
TFicheDiscipline* table = nullptr;
}

TFicheDiscipline* TableDisciplines() { return table; }

void CreerTableDisciplines() {
  // Freed first, since XiCreer's result overwrites the pointer.
  LibererTableDisciplines();
  XiCreer(table, 0, Integer(sizeof(TFicheDiscipline)), 2);
  // If creation fails, the pointer stays null and no index is declared.
  if (!table) return;
  XiDeclarerIndex(table, IndexDisciplines::Code, 1, true);
  XiDeclarerCle(table, IndexDisciplines::Code, 1, &table->Code, Integer(sizeof table->Code), ComparerChaineCourte);
  XiDeclarerIndex(table, IndexDisciplines::Identifiant, 1, false);
  XiDeclarerCle(table, IndexDisciplines::Identifiant, 1, &table->Identifiant, 4, ComparerEntier);
}

void LibererTableDisciplines() {
  if (!table) return;
  XiLiberer(table);
  table = nullptr;
}
