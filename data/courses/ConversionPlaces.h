// The place of a course read from a base whose week grid differs from the
// current one (other places per hour, places per day or working days): the
// course keeps its state and its place goes to its best place, converted to
// the current grid, for the loading of the base to put it back there.
#pragma once

#include "data/courses/TypeCours.h"
#include "platform/Types.h"

// The geometry of a week grid.
struct TGrilleSemaine {
  Integer PlacesParHeure = 2;   // 1, 2, 4 or 6
  Integer PlacesParJour = 20;
  Byte JoursOuvres = 126;       // bit d for weekday d, 1 Monday .. 7 Sunday
  Integer NombreJours() const;
  // The number of places of the week, which is also the no-place value.
  Integer PlacesSemaine() const { return PlacesParJour * NombreJours(); }
  bool Valide() const { return PlacesParHeure > 0 && PlacesParJour > 0 && NombreJours() > 0; }
};

// The weekday (1..7) of the working day of a rank among the grid's working
// days, 0 when the grid has fewer.
Integer JourDeRang(const TGrilleSemaine& grille, Integer rang);
// The rank of a weekday among the grid's working days, -1 when it is not one.
Integer RangDuJour(const TGrilleSemaine& grille, Integer jour);

// Converts the place of `cours` from the grid of the file to the current
// one. The duration is scaled and kept within 1 .. places per day; a placed
// course whose day is not worked any more, whose end would pass the end of
// its day, or whose place lies outside the file's week gets no place and the
// state EC_EnEchec; then the converted place goes into the best place, the
// weeks into the best weeks, the place becomes the current grid's no place
// and the best value 0. A file grid that has no place at all converts no
// place (placed courses are put in failure).
void ConvertirPlaceCours(TypeCours& cours, const TGrilleSemaine& fichier, const TGrilleSemaine& courante);
