// The disciplines: a small in-memory table created empty with a base's
// tables and freed with them. Nothing in the program adds to it; the
// dBase export writes its records (none) in the order of index 1.
#pragma once

#include "platform/Types.h"

struct TFicheDiscipline {
  Integer Identifiant;
  Byte Code[28];     // short string, at most 27 characters
  Byte Libelle[20];  // short string, at most 19 characters
};
static_assert(sizeof(TFicheDiscipline) == 52, "52-byte records");

struct IndexDisciplines {
  enum : Integer {
    Code = 1,         // unique, case ignored
    Identifiant = 2,
  };
};

// nullptr while no base's tables exist.
TFicheDiscipline* TableDisciplines();
// Frees any table, then creates it empty with its two indexes.
void CreerTableDisciplines();
void LibererTableDisciplines();
