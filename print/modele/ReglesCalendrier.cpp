/*
 * Derives visibility and ticks from the options alone and writes only those fields, leaving
 * enabled states as the view held them.
 */
#include "print/modele/ReglesCalendrier.h"

void ReglerVueCalendrier(const TOptionsCalendrier& o, TVueCalendrier& v) {
  const bool g = o.General;
  v.GroupBoxDisposition.Visible = g;
  v.GroupBoxContenu.Visible = g;
  v.GroupBoxContenuDetaille.Visible = !g;
  v.GroupBoxPeriodeAImprimer.Visible = !g;
  v.GroupBoxMoisAImprimer.Visible = !g;
  v.RadioButtonCalendrierGeneral.Coche = g;
  v.RadioButtonCalendrierDetaille.Coche = !g;
  v.CheckBoxUnCalendrierParPage.Coche = o.UnCalendrierParPage;
  v.CheckBoxAvecPeriodeVide.Coche = o.AvecPeriodeVide;
  v.CheckBoxNumeroSemaine.Coche = o.AvecNumeroSemaine;
  v.CheckBoxLegendePeriode.Coche = o.AvecLegendePeriode;
  // Boxes count from 0 but periods from bit 1: Periodes = 6 ticks the first two.
  for (Integer n = 1; n <= 5; ++n) (v.*kCasesPeriodes[n - 1]).Coche = ((o.Periodes >> n) & 1) != 0;
}
