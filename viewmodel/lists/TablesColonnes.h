// The column vocabulary of the program's lists: for each list, its column
// keys in a fixed order, each with its default widths and the translation
// keys of its titles. The order numbers the columns (a list frame picks the
// drawing routine of a column by its index in the table; index 0 is the
// list's dummy entry, whose key contains "Bidon") and gives new columns
// their first positions in the catalogue.
//
// Catalogue list numbers go by pairs: the even number is the screen list,
// the next odd number its printed twin, and both share one table.
//
//   for (const TColonneDeTable& e : TableCleColonnes(14)) ...   // the course list
//
// The column vocabulary: the twelve key tables of the lists, transcribed once
// from the tables of their definition (214 keys, each with seven screen widths,
// a print width, its title keys and marks: dummy, mandatory, shown, never
// offered, apprentice centre only or withdrawn without it). Title keys are
// marked with Q_CLE_TRADUCTION, so the catalogue test checks their French
// texts. The key order numbers the columns: edit a table only to follow a
// change of the tables themselves, or to widen a column for this program's
// fonts (TablesColonnes.cpp says when).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/Types.h"

// What the tables say of a column beside its key, widths and titles.
enum MarqueColonne : uint8_t {
  MarqueBidon = 1,             // the list's dummy entry, never shown
  MarqueObligatoire = 2,       // mandatory in the screen list
  MarqueAffichee = 4,          // shown by default in both lists
  MarqueJamaisProposee = 8,    // never offered
  MarqueCFASeulement = 16,     // offered only with the apprentice-centre management
  MarqueRetireeSansCFA = 32,   // withdrawn when that management is off
  MarqueTitreCourtFixe = 64,   // the short title is a fixed text, not a translation key
  MarqueTitreLongFixe = 128,   // likewise the long title
};

// One column of a key table.
struct TColonneDeTable {
  const char* Cle;
  // Translation keys of the titles (short: kept to 8 characters, long: to
  // 21), or fixed texts by the marks; nullptr: no title.
  const char* TitreCourt;
  const char* TitreLong;
  // Widths in pixels for the main window's width classes 0 to 6.
  int32_t Largeurs[7];
  // Width in the print column layout.
  int32_t LargeurImpression;
  uint8_t Marques;
};

// Catalogue list numbers 0..23.
constexpr Byte NombreListesColonnes = 24;

// The key table of a catalogue list number; empty above 23.
std::span<const TColonneDeTable> TableCleColonnes(Byte liste);

// Whether `cle` is mandatory in services list `liste` (16 to 23), whose
// screen and printed lists differ; `compterFeries`: the user counts public
// holidays in the services (list 17's duration on holidays).
bool ColonneServiceObligatoire(Byte liste, std::string_view cle, bool compterFeries);
