// The course fields a timetable written as a list prints, as the items of
// the print screen's tree of check boxes: subject (code, label, long
// label), teachers (code, name, civility, first name), classes (code, name,
// long label), rooms (code, name, long label), sites, weighting, type and
// memo, each item read from and written to the options' course rendering.
// Logic only, no widget.
#pragma once

#include <vector>

#include "print/modele/OptionsCoursDeRessource.h"

// One item: its position (its identifier), its parent's (-1 at the top)
// and its caption's key.
struct TChampCours {
  Integer Position = 0;
  Integer Parent = -1;
  const char* Cle = "";
};
constexpr Integer NombreChampsCours = 21;
// The items shown for a kind, parents before their children: a teacher's
// list shows the classes in place of the teachers; sites only when in use.
std::vector<TChampCours> ChampsCoursAffiches(TGenreImpCours genre, bool avecSites);
// Whether an item is checked by the rendering, and its change.
bool ChampCoursCoche(const TRenduCoursZV& rendu, Integer position);
void DefinirChampCours(TRenduCoursZV& rendu, Integer position, bool coche);
// After a click: every item's option from whether it is checked (and
// enabled) in the tree; an item not shown counts as unchecked.
void AppliquerChampsCours(TRenduCoursZV& rendu, TGenreImpCours genre, bool avecSites,
                          const std::vector<bool>& coches);
