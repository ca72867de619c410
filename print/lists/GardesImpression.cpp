/*
 * Marks the listed relations of one resource kind as extracted, under a position guard; without a
 * relations table it does nothing.
 */
#include "print/lists/GardesImpression.h"

#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupParco.h"
#include "data/resources/SupRelationsRessources.h"

void ExtraireToutesLesRessourcesDuGenre(Byte genre) {
  if (!UniteRelationsRessources.Existe()) return;
  TGardePosition position(UniteRelationsRessources);
  ParcourirRelationsRessourcesDeGenre(1, genre, true, [] {
    AffecterExtractionRelation(true);
    return false;
  });
}
