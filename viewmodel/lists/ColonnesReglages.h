// The user's column layout in the per-user settings: the column catalogue
// (SupColon.h) written as a block of the settings stream and read back over
// the catalogue built with its defaults.
//
// Block (little-endian): u32 record count N, u32 record size (108 here; 92
// and 96 in older settings), then N records. A 108-byte record:
//   0 Impression, 1 Liste, 2 Cle (length byte + 30), 33 Options,
//   34 TitreCourt (length + 8), 43 TitreLong (length + 21), 65 three zero
//   bytes, 68 Position, 72 the family's identifier (0 none), 76 the seven
//   widths, 104 LargeurImpression.
// The writer walks the catalogue in position order and gives the shown
// columns of each list strictly increasing positions; the catalogue itself
// is not changed.
//
// The reader trusts nothing it reads: lengths of texts are cut to their
// field, a count whose records would go past the end of the stream refuses
// the block before any record is read, records of an unknown list number
// or of a key no longer in its list are dropped. The services lists'
// records are skipped (those displays build their own family columns).
//
//   SauverColonnes(flux);                          // in the settings writer
//   if (!ChargerColonnes(flux, 0, version))        // in the settings reader
//     InitialiserCatalogueColonnes(false);
//
// The user's column layout: the catalogue written to the per-user settings as a
// counted block of 108-byte records (family record numbers leave as family
// identifiers) and read back over the defaults, with the 92- and 96-byte
// records and the fix-ups of older settings. InstallerCatalogueColonnes fills
// the settings entry CatalogueColonnes with it. A count that overruns the
// stream refuses the block before any record is read; texts are cut to their
// fields; unknown list numbers and keys are dropped. Its test checks the block
// with tests/viewmodel/lists/tools/lire_colonnes.py.
#pragma once

#include "netlib/NetHooks.h"
#include "platform/Types.h"

class TStream;

constexpr Cardinal TailleFicheColonneStockee = 108;

// Writes the block; true when every write was complete.
bool SauverColonnes(TStream& flux);
// Reads the block of settings of `version` and applies it to the catalogue,
// then the fix-ups of that version and the renumbering. Settings older than
// 3.0.11 have no header: `nombre` records of 96 bytes are read (the
// settings reader passes 0). True when the block was read whole (or there
// was none); false on an unusable header, a count that overruns the
// stream, or a short record read that could not be skipped past.
bool ChargerColonnes(TStream& flux, Cardinal nombre, const TypeVersionBase& version);

// Fills the per-user settings entry CatalogueColonnes with the two routines
// above and the catalogue's defaults; the uninstall empties it.
void InstallerColonnesReglages();
void DesinstallerColonnesReglages();
