/*
 * Copies two fields out of the shared course record, leaving both outputs untouched when the
 * course cannot be read.
 */
#include "viewmodel/grid/CoursDesBlocs.h"

#include "data/courses/SupCours.h"

bool LirePlaceEtDureeCours(Cardinal cours, Cardinal& place, Cardinal& duree) {
  TGardeCours garde;
  if (!LireCours(cours)) return false;
  place = TableCours()->Place;
  duree = TableCours()->Duree;
  return true;
}

Cardinal NombrePlacesSemaine() { return PlaceIndefinie(); }
