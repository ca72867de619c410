/*
 * Copies the options into the view, overwriting earlier ticks.
 */
#include "print/modele/ReglesEtatsParticuliers.h"

void ReglerVueEtatsParticuliers(const TOptionsEtat& o, TVueEtatsParticuliers& v) {
  v.GroupBoxDefinitionAbsence.Visible = o.Genre == 0;
  // Unticks the other kinds too; a Genre outside the table leaves none ticked.
  for (Integer g = 0; g < NombreGenresEtat; ++g) (v.*kRadiosGenresEtat[g]).Coche = g == o.Genre;
  v.CBUnCoursParPage.Coche = o.UnCoursParPage;
  v.CBMemo.Coche = o.AvecMemo;
  v.CBType.Coche = o.AvecType;
  v.CBCommentaire.Coche = o.AvecCommentaire;
}
