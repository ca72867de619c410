/*
 * Plain routines for enumerations that pass one untyped pointer, which must be null or point to
 * the type cast to.
 */
#include "ui/controls/VclTimer.h"

bool AppelerMethodeEnregistree(void* enregistrement) {
  auto* m = static_cast<TMethodeEnregistree*>(enregistrement);
  if (!m || !m->Routine) return false;
  return m->Routine(m->Objet, m->Argument);
}

bool ToujoursVrai(void*) { return true; }

bool CompterElement(void* compteur) {
  if (compteur) ++*static_cast<Integer*>(compteur);
  return false;
}
