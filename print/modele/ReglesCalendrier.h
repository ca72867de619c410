// The rules of the calendars' print screen, without widgets: the groups of
// the mode shown (the general calendar's layout and content, or the
// detailed one's content, periods and months) and the choices ticked from
// the options. They fill the screen's view (TVueCalendrier, a member per
// control); the screen copies it onto its controls. Qt-free.
//
//   TVueCalendrier v;
//   ReglerVueCalendrier(options, v);
//   controles.Appliquer(v);
#pragma once

#include "print/modele/ImpressionCalendrier.h"
#include "viewmodel/common/EtatControle.h"

// The screen's controls the rules show or tick, each named as its control
// (CheckBoxPeriode1 to 5 the five periods).
struct TVueCalendrier {
  TEtatControle GroupBoxDisposition, GroupBoxContenu, GroupBoxContenuDetaille, GroupBoxPeriodeAImprimer,
      GroupBoxMoisAImprimer;
  TEtatControle RadioButtonCalendrierGeneral, RadioButtonCalendrierDetaille, CheckBoxUnCalendrierParPage,
      CheckBoxAvecPeriodeVide, CheckBoxNumeroSemaine, CheckBoxLegendePeriode;
  TEtatControle CheckBoxPeriode1, CheckBoxPeriode2, CheckBoxPeriode3, CheckBoxPeriode4, CheckBoxPeriode5;
};

// The five periods' boxes, from the first.
inline constexpr TEtatControle TVueCalendrier::* kCasesPeriodes[5] = {
    &TVueCalendrier::CheckBoxPeriode1, &TVueCalendrier::CheckBoxPeriode2, &TVueCalendrier::CheckBoxPeriode3,
    &TVueCalendrier::CheckBoxPeriode4, &TVueCalendrier::CheckBoxPeriode5};

// The general calendar shows its layout and content groups, the detailed
// one its content, periods and months; the mode, each option's box and each
// period's (bit n of Periodes for period n) ticked as the options hold.
void ReglerVueCalendrier(const TOptionsCalendrier& o, TVueCalendrier& v);
