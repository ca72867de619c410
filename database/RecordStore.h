// The record store: tables of fixed-size records kept in memory, addressed by
// record number and by any number of sorted indexes over composite keys.
//
// A table is known by its handle, the address of its current-record buffer
// (one record). Callers type the handle as a pointer to their in-memory record
// layout, read the current record's fields straight through it, fill them
// before adding or modifying, and hand the handle to the Xi routines:
//
//   TFicheSalle* Salles = nullptr;
//   XiCreer(Salles, 0, sizeof(TFicheSalle), 1);
//   XiDeclarerIndex(Salles, 1, 1, true);
//   XiDeclarerCle(Salles, 1, 1, &Salles->Nom, sizeof(Salles->Nom), ComparerChaineCourte);
//   ... fill *Salles ...; XiAjouter(Salles);
//   XiPremier(Salles, 1);
//   while (XiStatut > 0) { ... Salles->Nom ...; XiSuivant(Salles, 1); }
//   XiLiberer(Salles); Salles = nullptr;
//
// In-memory records are plain bytes to the store: rows are copied whole and
// key parts are compared in place by their compare routine (which must read
// its fields with unaligned loads: rows are only as aligned as the record
// size makes them). Nothing here is stored on disk.
//
// Every operation reports through the thread variable XiStatut (table of
// values below); the store never raises, except the platform's out-of-memory
// failure. A nil handle is accepted everywhere and does nothing (reads answer
// no record, counts 0).
//
// Numbering: records from 1; indexes from 0 (index 0 orders by record number,
// declared indexes from 1); positions in an index from 1.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "platform/Types.h"

// Outcome of the last operation that sets it, per thread:
//   1  a record was read (with the key expected, or by number); an add succeeded
//   2  a record was read on an index whose key differs from the buffer's
//      previous key (a search: positioned on the next greater key)
//   0  done; or nothing read (the buffer is then zero-filled)
//  -1  add: the table is full          -2  add: duplicate in a unique index
//  -3  delete: no current record       -4  modify: no current record
//  -5  modify: duplicate in a unique index
//  -6  a creation or declaration that the store cannot honour (record size
//      outside 1..262,144, capacity below -1, index or key part numbers out
//      of range, a key field outside the record); nothing was made
extern thread_local Integer XiStatut;
// The unique index in which the last add or modify found a duplicate key; 0
// when none.
extern thread_local Cardinal XiIndexEnDoublon;

constexpr Integer XiStatutLu = 1;
constexpr Integer XiStatutCleDifferente = 2;
constexpr Integer XiStatutRien = 0;
constexpr Integer XiStatutTablePleine = -1;
constexpr Integer XiStatutDoublonAjout = -2;
constexpr Integer XiStatutSuppressionSansFiche = -3;
constexpr Integer XiStatutModificationSansFiche = -4;
constexpr Integer XiStatutDoublonModification = -5;
constexpr Integer XiStatutDeclarationInvalide = -6;

// Largest block of rows, and so the largest record size.
constexpr Cardinal XiTailleBlocMax = 0x40000;
// Rows per block of a table without capacity.
constexpr Cardinal XiFichesParBlocSansLimite = 1024;

// A key part's compare routine: the addresses of the same field in two
// records and the key part's extra argument; answers -1, 0 or 1 (any negative
// or positive answer is taken as its sign).
using TypeComparateurCle = Integer (*)(const void* premier, const void* second, Integer extra);

// Routines of the walks: called with their argument while the record visited
// is the table's current record. A routine answering true stops the walk; a
// filter answering false leaves the record out.
using TypeRoutineXi = bool (*)(void* argument);
using TypeFiltreXi = bool (*)(void* argument);
using TypeMethodeXi = std::function<bool(void* argument)>;

// A walk cursor that the caller owns (XiDebutParcours, XiParcoursSuivant).
struct TypeParcoursXi {
  Cardinal Position = 0;   // position in the index
  Cardinal Numero = 0;     // record number at that position, 0 at the end
  Integer Index = 0;       // index walked
  void* Table = nullptr;   // the table's handle
  Byte Etat = 2;           // 0 not yet started, 1 walking, 2 finished
};

// --- Creation and declaration (in this order, before the first add) --------

// Creates an empty table and stores its handle in `table`. The record size is
// rounded up to even. A capacity of 0 or -1 means no limit and blocks of 1024
// rows; any other value is the capacity and the rows wanted per block. A block
// holds at most 262,144 bytes. `nombreIndex` counts the declared indexes
// (index 0 comes on top). XiStatut 0; on a record size outside 1..262,144, a
// capacity below -1 or a negative index count, `table` is nil and XiStatut -6.
void XiCreer(void*& table, Integer capacite, Integer tailleFiche, Integer nombreIndex);
template <class T>
void XiCreer(T*& table, Integer capacite, Integer tailleFiche, Integer nombreIndex) {
  void* p = nullptr;
  XiCreer(p, capacite, tailleFiche, nombreIndex);
  table = static_cast<T*>(p);
}
// Declares index 1..nombreIndex with its number of key parts (each to be
// given by XiDeclarerCle) and whether its keys are unique.
void XiDeclarerIndex(void* table, Integer index, Integer nombreCles, bool unique);
// Declares key part `partie` (from 1) of an index: the field's address inside
// the table's current-record buffer (kept as an offset from the buffer), the
// extra argument handed to the routine, and the routine.
// Declarations made while records exist re-sort the index, so that it holds
// every live record in key order.
void XiDeclarerCle(void* table, Integer index, Integer partie, const void* champ, Integer extra,
                   TypeComparateurCle routine);
// Frees the table. The caller clears its own handle variable.
void XiLiberer(void* table);
// An independent copy of the whole table (records, numbers, free numbers,
// indexes, position stack); the copy's current record is read again from its
// own rows. XiStatut 0.
void XiDupliquer(void* table, void*& copie);
template <class T>
void XiDupliquer(T* table, T*& copie) {
  void* p = nullptr;
  XiDupliquer(static_cast<void*>(table), p);
  copie = static_cast<T*>(p);
}

// --- Reading ---------------------------------------------------------------

// Makes record `numero` current (buffer := its row), clearing the position
// cache. True with XiStatut 1; false, no current record, zero-filled buffer
// and XiStatut 0 when it does not exist.
bool XiLire(void* table, Cardinal numero);
// Copies record `numero` into the caller's buffer (of the record size)
// without touching the current record or XiStatut; zero-fills it and answers
// false when the record does not exist.
bool XiCopierFiche(void* table, Cardinal numero, void* tampon);
// Makes the record at `position` of `index` current. A position of 0 or above
// the record count leaves no current record, a zero-filled buffer and
// XiStatut 0. Answers whether a record was read.
bool XiAllerA(void* table, Integer index, Cardinal position);
// Goes to the first position of the index whose key is not below the key the
// caller put in the buffer; answers that position (record count + 1 when every
// key is below). XiStatut 1 equal key, 2 next greater key, 0 nothing.
Cardinal XiChercher(void* table, Integer index);
bool XiPremier(void* table, Integer index);
bool XiDernier(void* table, Integer index);
// XiAllerA at XiPosition + 1 (the first record when XiPosition answers 0).
bool XiSuivant(void* table, Integer index);
// XiAllerA at XiPosition - 1, or XiDernier when XiPosition answers 0.
bool XiPrecedent(void* table, Integer index);
// The number of the record that XiSuivant would make current, 0 when none,
// without reading it: the buffer, the current record and XiStatut stay as
// they are, and the positions are left as XiSuivant followed by XiLire of
// the current record leaves them (the walks that fetch the next record
// before handing the current one over).
Cardinal XiNumeroSuivant(void* table, Integer index);
// The current record's position in the index (the cached position when the
// index is the current index, even after a delete); 0 with no current record.
Cardinal XiPosition(void* table, Integer index);
// A record's position in an index, 0 when the record or the index does not
// exist; the current record is saved and restored around the lookup.
Cardinal XiPositionDeFiche(void* table, Cardinal numero, Integer index);
// The record number at a position of an index, 0 when none; the current
// record is saved and restored.
Cardinal XiFicheALaPosition(void* table, Cardinal position, Integer index);
Cardinal XiNumeroCourant(void* table);
Cardinal XiNombreFiches(void* table);

// --- Writing (on the buffer and the current record) --------------------------

// Adds the buffer as a new record (the lowest free number, else record count
// + 1), which becomes current. True and XiStatut 1; false with -1 (full) or
// -2 (duplicate, XiIndexEnDoublon set), the current record left as it was.
bool XiAjouter(void* table);
// A batch of additions (a table read from its file): until XiFinLot, each
// XiAjouter still checks the unique indexes but leaves the others to be put
// in order by one sort each: an index at the first read through it or the
// first change of its key, all of them at the first addition outside a
// batch or deletion. Results are the same as without the batch.
void XiDebutLot(void* table);
void XiFinLot(void* table);
// Writes the buffer over the current record, moving it in every index whose
// key changed. True and XiStatut 0; false with -4 (no current record) or -5
// (duplicate, XiIndexEnDoublon set), nothing written.
bool XiModifier(void* table);
// Deletes the current record: buffer zero-filled, no current record, the
// position cache kept. True and XiStatut 0; false with -3 when there is no
// current record.
bool XiSupprimer(void* table);

// --- Positions and walks -----------------------------------------------------

// Pushes the current record number (possibly 0) on the table's position stack.
void XiEmpilerPosition(void* table);
// Pops a number and reads that record as XiLire does; false and nothing
// changed on an empty stack.
bool XiDepilerPosition(void* table);
// Starts a cursor at the first position of the index whose key is not below
// the key held in `cle` (a record of the table's layout). The table's current
// record is not touched.
void XiDebutParcours(TypeParcoursXi& parcours, void* table, Integer index, const void* cle);
// Advances the cursor and copies the record it yields into the caller's
// buffer; false at the end.
bool XiParcoursSuivant(TypeParcoursXi& parcours, void* tampon);
// Calls the routine for each record of the index that passes the filter (nil:
// every record), each made current, until a call answers true; answers that.
// The numbers are collected first, so the routine may add, modify or delete.
// With `sauverPosition` the current record is saved and restored around it.
bool XiPourChaque(void* table, Integer index, TypeRoutineXi routine, void* argument, TypeFiltreXi filtre,
                  void* argumentFiltre, bool sauverPosition);
// The same walk with methods; an empty filter lets every record pass.
bool XiPourChaqueMethode(void* table, Integer index, void* argument, const TypeMethodeXi& routine,
                         const TypeMethodeXi& filtre, void* argumentFiltre, bool sauverPosition);
// Replaces record numbers by their positions in the index (sorted, without
// duplicates); numbers that no longer exist are dropped. The current record is
// left on the last number read.
void XiNumerosEnPositions(TypeTableIndices& liste, void* table, Integer index);
// Replaces positions by the record numbers found there (sorted, without
// duplicates); positions outside the index are dropped.
void XiPositionsEnNumeros(TypeTableIndices& liste, void* table, Integer index);

// --- Inspection (diagnostics and tests) ----------------------------------------

struct TypeDescriptionXi {
  Cardinal TailleFiche = 0;
  Integer Capacite = 0;        // -1: no limit
  Cardinal FichesParBloc = 0;
  Cardinal TailleBloc = 0;
  Cardinal NombreBlocs = 0;
  Cardinal FichesAllouees = 0;
  Cardinal NombreIndex = 0;    // index 0 included
  Integer IndexCourant = -1;
  Cardinal PositionCourante = 0;
  Cardinal ProfondeurPile = 0; // numbers on the position stack
};
// All zero for a nil handle.
TypeDescriptionXi XiDecrire(void* table);
// The free numbers, ascending.
std::vector<Cardinal> XiNumerosLibres(void* table);
// Checks the store's invariants (numbering, blocks, every index sorted and
// holding exactly the live numbers); answers the first breach found as a
// text, empty when none.
std::string XiVerifierCoherence(void* table);
