// The selection flags of the records in the user's settings file (item 10
// of the body, ReglagesUtilisateur.h): the extraction flags of the
// subjects, of the relations between resources and of the courses. Reading
// a base clears them (they are the user's working state, never stored in
// the base); this block carries what the user had extracted from one
// session to the next. InstallerReglagesUtilisateur fills
// BlocsReglagesUtilisateur.DrapeauxSelection with these two routines.
//
// Layout, raw (no length before it), little-endian, the three tables in
// this order (subjects, relations, courses), each:
//   u32 record count, u32 stored record size of the table, u32 entry size 8,
//   then per record: u32 its number in the base file (its address, the one
//   identifier of a record that saving and reading keep), u32 its flag
//   (1 extracted, 0 not).
// The writer lists every record of a table that has an address (a record
// not written to the base yet has none and is left out).
//
// Reading: each entry sets the flag of the record with that address; an
// address no record holds any more is skipped; a record without an entry
// keeps what the reading of the base gave it (not extracted). A damaged
// block is refused whole and nothing is changed: an entry size other than
// 8 or a count beyond the bytes left (the block's end is then unknown: the
// stream goes to its end, the settings after it keep their defaults), or a
// record size other than the table's in a table with entries (the reading
// goes on after the block).
#pragma once

#include "platform/Types.h"

class TStream;

void EcrireDrapeauxSelectionFiches(TStream& flux);
// False when refused (nothing changed).
bool LireDrapeauxSelectionFiches(TStream& flux);
