// The occupancy prints' lines: the weekly occupancy table of the teachers,
// the classes and parts or the rooms, one row per resource and one column
// per week of the user's working weeks plus a total column, cut into bands
// of week columns when they do not fit across the page, each band starting
// on a new page under its two heading rows, with a total row per band for
// a whole list.
//
//   const Integer n = SemainesParBande(largeurZone, largeurSemaine, k);
//   ConstruireLignesOccupation(ressources, &total, semaines, n, lignesParPage, lignes);
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Colors.h"
#include "platform/Types.h"
#include "print/modele/TableLignes.h"

enum : Byte {
  LigneOccupationVide = 0,
  LigneOccupationEntete1 = 1,
  LigneOccupationEntete2 = 2,
  LigneOccupationRessource = 3,
  LigneOccupationTotal = 4
};

struct TLigneOccupation {
  Integer Bande = 0;
  Byte Genre = LigneOccupationVide;
  std::string Code, Nom;
  // By rank in the working weeks (0 for the first of them).
  std::array<std::string, 52> Semaines;
  std::array<bool, 52> Sur{};
  std::string Total;
  Byte GenreRessource = 5;
  Integer Extra = 0;  // the part's partition, the room's occurrences
  bool DansGroupe = false;
  TColor CouleurPartition = clWhite;  // parts: their partition's colour
};

// The display mode's sample text and the factor of the code and name
// columns: rate " 999 % " 1.5, occupied time " 999h99 " 1.3, time over
// available time " 999h99 / 999h99 " 1.0.
struct TGabaritOccupation {
  std::string Exemple;
  Extended Facteur = 1.0;
};
TGabaritOccupation GabaritOccupation(bool taux, bool dureeBrute);

// The week columns a band holds: what is left of the zone (tenths of a
// millimetre) after the code (k W) and name ((k + 1) W) columns, divided by
// the week column's width W; 0 when none fits.
Integer SemainesParBande(Integer largeurZone, Integer largeurSemaine, Extended facteur);

// The print's lines from the resources' rows (in print order) and the
// total row (none for a selection), for `semaines` working weeks, `n` week
// columns a band and `lignesParPage` rows a page: per band, each resource
// row preceded by the band's two heading rows when it starts a page, then
// the total row (which starts the next page without headings when the page
// is full), blank rows to the page's end before the next band. Nothing
// when `n` or `lignesParPage` is 0.
void ConstruireLignesOccupation(const std::vector<TLigneOccupation>& ressources, const TLigneOccupation* total,
                                Integer semaines, Integer n, Cardinal lignesParPage,
                                TTableLignes<TLigneOccupation>& lignes);
