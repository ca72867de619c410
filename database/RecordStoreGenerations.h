// Generations of the record store's tables, for what is computed from a
// table's records and kept while they stay as they were.
//
// Every successful add, modify and delete gives the table a new number
// from one counter that all tables share, and so do a table's creation and
// its copy (XiDupliquer): a generation names one state of one table, even
// when a freed table's handle is reused. A cache notes the generations of
// the tables it read and is valid while they answer the same numbers.
//
// The watched generation moves only with the writes that can change what a
// cache reads: every add and delete, and a modify that changes the bytes of
// a watched field range (any modify while no range is declared), so that
// the writes of working fields leave a cache of other fields valid.
//
// A table has XiCanauxSurveilles watch channels, each with its own ranges
// and watched generation (channel 0 unless told), so that a cache of a few
// fields that seldom change is not forgotten at the writes of fields that
// another cache watches.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Types.h"

inline constexpr Byte XiCanauxSurveilles = 2;

// The common generation names one state of every table not set apart at
// once: it moves with each write (add, modify, delete, creation, copy,
// freeing) of any table not set apart, and never with the writes of a
// table set apart (XiMettreAPart, for the life of that table; its copies
// are not). What is computed from a table set apart and from the others
// is valid while the common generation answers the same number and what
// it read of the table set apart is as it was.
std::uint64_t XiGenerationCommune();
// Sets the table apart from the common generation (a nil handle: nothing).
void XiMettreAPart(void* table);

// 0 for a nil handle; a channel out of range answers the generation of
// every write.
std::uint64_t XiGeneration(void* table);
std::uint64_t XiGenerationSurveillee(void* table, Byte canal = 0);
// Watches the field of `taille` bytes at `champ` inside the table's
// current-record buffer (as XiDeclarerCle takes its fields). A new range
// moves the watched generation; a range already watched, one outside the
// record, a channel out of range or a nil handle changes nothing. The copy
// of a table keeps them.
void XiSurveiller(void* table, const void* champ, Cardinal taille, Byte canal = 0);
// The records written since the watched generation `depuis` of channel 0
// by the writes that moved it (additions, deletions, modifications of a
// watched field), in the order of the writes, a record as often as it was
// written. False, with none, when the table cannot tell: `depuis` is not a
// watched generation this table's channel 0 had, or is older than the
// writes it keeps (a few thousand); a cache then reads again what it keeps.
bool XiChangementsDepuis(void* table, std::uint64_t depuis, std::vector<Cardinal>& numeros);
// The same records in ascending order, each once (what a caller testing
// membership wants), with the same answer; no allocation once `numeros`
// and the table's scratch have grown to the journal's size.
bool XiFichesChangeesDepuis(void* table, std::uint64_t depuis, std::vector<Cardinal>& numeros);
