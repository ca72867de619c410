// The display lines of the course blocks in the per-user settings: the
// section of the planning display choices. A 32-bit record count, the
// 32-bit record size 8 (from 3.0.11 on), then the lines in key-2 order,
// 8 bytes each (viewmodel/grid/LignesAffichage.h). Reading replaces the table: no
// record gives the default lines; blocks written before 3.1.99 gain the
// typology line and blocks before 4.0.99 the site line and the classes
// line of the classes grid (and the groups grid shows its classes first).
// A count beyond the bytes left, a kind without lines or an unknown line
// type refuses the section; the block then goes on after it.
//
//   EcrireLignesAffichage(flux);
//   if (!LireLignesAffichage(flux, version)) LignesAffichageParDefaut();
//
// The display lines of the course blocks in the user's settings: the planning
// display choices' entry (InstallerLignesAffichageReglages), a count, the
// record size 8 and the 8-byte lines in key-2 order, with the upgrades of
// blocks before 3.1.99 and 4.0.99; a count beyond the bytes left, a kind
// without lines, an unknown line type or a repeated line refuses the section
// and the block goes on after it. Its test checks the section with
// tests/viewmodel/grid/tools/lire_lignes_affichage.py.
#pragma once

#include "platform/Types.h"

class TStream;
struct TypeVersionBase;

void EcrireLignesAffichage(TStream& flux);
// False when the section could not be read (the table is then left to the
// caller's defaults); the stream stands after the section whenever its
// extent is known.
bool LireLignesAffichage(TStream& flux, const TypeVersionBase& version);
// Fills the settings' entry of the planning display choices and the hooks
// that make the table with the base's tables (its default lines) and free
// it with them; Desinstaller empties them.
void InstallerLignesAffichageReglages();
void DesinstallerLignesAffichageReglages();
