/*
 * One flag drives two opposite sets of controls, so a call leaves a single mode ticked with only
 * its groups visible, whatever the view held before.
 */
#include "print/modele/ReglesDomaineDePresence.h"

void ReglerVueDomaineDePresence(bool calendrier, bool avecNumeroSemaine, TVueDomaineDePresence& v) {
  v.RBSemainePresence.Coche = !calendrier;
  v.RBCalendrier.Coche = calendrier;
  v.CheckBoxNumeroSemaine.Coche = avecNumeroSemaine;
  v.GroupColorBox.Visible = !calendrier;
  v.QSSkinListeParametrable.Visible = !calendrier;
  v.GroupBoxContenuDetaille.Visible = calendrier;
  v.GroupBoxMoisAImprimer.Visible = calendrier;
}
