// Record-number sets: `TypeTableIndices`, a plain record holding a growable
// block of 32-bit unsigned values, and the free routines that use it either
// as a sorted set (binary search, sorted insertion, union, difference,
// intersection) or as an unsorted list (append, linear search).
//
//   TypeTableIndices t{};               // all zero: a valid empty set
//   TableIndInsererTrie(42, t);
//   Cardinal pos;
//   if (TableIndChercher(42, t, pos)) ... t.Elements[pos - 1] ...
//   TableIndLiberer(t);                 // the holder releases the block
//
// Positions are 1-based (values at 1..NombreElements); values compare as
// unsigned 32-bit numbers. The routines report no errors: callers keep
// positions within 1..NombreElements, and the sorted routines need sorted
// records. A plain copy of the record shares its block (TableIndCopier makes
// an independent one); TableIndInitialiser and TableIndCopier overwrite the
// target without releasing what it held.
//
// NombreMaxElements is the block's capacity as the program sees it: a
// multiple of 5, grown by 5 when a value is added to a full block and shrunk
// by 5 when a removal leaves exactly 5 free entries (the block is released,
// and Elements becomes nullptr, when it reaches 0). The memory underneath
// grows geometrically (CapaciteReelle) so that long selections do not
// reallocate every fifth value.
#pragma once

#include <functional>

#include "platform/Types.h"

struct TypeTableIndices {
  Cardinal NombreMaxElements = 0;  // entries the program may use; a multiple of 5
  Cardinal NombreElements = 0;     // values held, at most NombreMaxElements
  Cardinal* Elements = nullptr;    // nullptr when NombreMaxElements is 0
  // Entries really allocated (>= NombreMaxElements), kept by the routines.
  // Blocks come from the C allocator (containers/Memoire.h); code that sets
  // Elements itself gives it a block of NombreMaxElements entries from
  // MemoireAllouer and leaves this field 0.
  Cardinal CapaciteReelle = 0;
};

// Called with each value and the data pointer; answering true stops the walk.
using TTableIndFonctionParcours = bool (*)(Cardinal valeur, void* donnees);

// An empty set with a new block of 5 zero entries (the old block is not released).
void TableIndInitialiser(TypeTableIndices& t);
// Releases the block, if any, and sets every field to 0.
void TableIndLiberer(TypeTableIndices& t);
// TableIndLiberer, then TableIndInitialiser.
void TableIndVider(TypeTableIndices& t);

// Binary search in a sorted record: true when found; position where the value
// is, or where it would be inserted (NombreElements + 1 above every value).
bool TableIndChercher(Cardinal valeur, const TypeTableIndices& t, Cardinal& position);
bool TableIndContient(const TypeTableIndices& t, Cardinal valeur);
// Linear search from position 1: the first occurrence; position left
// unchanged when absent.
bool TableIndChercherNonTrie(Cardinal valeur, const TypeTableIndices& t, Cardinal& position);

// Sorted insertion unless present: true when inserted.
bool TableIndInsererTrie(Cardinal valeur, TypeTableIndices& t);
bool TableIndAjouterTrie(TypeTableIndices& t, Cardinal valeur);
// Sorted insertion even when present (in front of the equal value found); true.
bool TableIndInsererTrieAvecDoublons(Cardinal valeur, TypeTableIndices& t);
// Appends without any search; true.
bool TableIndAjouter(Cardinal valeur, TypeTableIndices& t);

// Removes the value at a position from 1 to NombreElements.
void TableIndSupprimerALaPosition(Cardinal position, TypeTableIndices& t);
// Binary search, then removal: true when removed.
bool TableIndSupprimer(Cardinal valeur, TypeTableIndices& t);
// Linear search, removal of the first occurrence: true when removed.
bool TableIndSupprimerNonTrie(Cardinal valeur, TypeTableIndices& t);

// The target becomes an independent copy of the source (all allocated entries).
void TableIndCopier(const TypeTableIndices& source, TypeTableIndices& cible);
// Sorted union of the source into the target (a target without block becomes
// a copy). Repeats inside the source stay unless the target holds the value.
void TableIndFusionner(const TypeTableIndices& source, TypeTableIndices& cible);
// Appends every value of the source to the target.
void TableIndConcatener(const TypeTableIndices& source, TypeTableIndices& cible);
// Removes from the sorted target every value the source holds; a target
// without block comes out initialised (empty, 5 entries).
void TableIndSoustraire(const TypeTableIndices& source, TypeTableIndices& cible);
// Keeps in t only the values the other holds; true when t is not empty afterwards.
bool TableIndIntersecter(TypeTableIndices& t, const TypeTableIndices& autre);
// Removes from both records the values they have in common.
void TableIndRetirerCommuns(TypeTableIndices& premier, TypeTableIndices& second);

// Calls the callback with each value in order until it answers true; the
// position is that of the value that stopped the walk, NombreElements when
// none did, 0 on an empty record. Answers the last callback answer.
bool TableIndParcourir(const TypeTableIndices& t, TTableIndFonctionParcours fonction, void* donnees,
                       Cardinal& position);
bool TableIndParcourir(const TypeTableIndices& t, const std::function<bool(Cardinal)>& fonction,
                       Cardinal& position);

// -1, 0 or 1: by count first, then value by value (unsigned).
Integer TableIndComparer(const TypeTableIndices& premier, const TypeTableIndices& second);
