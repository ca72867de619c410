// The rules of the presence print screens in two modes (the weeks of
// presence, or the calendar of the days of presence), without widgets:
// the mode ticked, the colours' group and the column list for the weeks,
// the contents and months groups for the calendar. They fill the screen's
// view (TVueDomaineDePresence, a member per control); the screen copies it
// onto its controls. Qt-free.
//
//   TVueDomaineDePresence v;
//   ReglerVueDomaineDePresence(calendrier, avecNumeroSemaine, v);
#pragma once

#include "viewmodel/common/EtatControle.h"

// The screen's controls the rules show or tick, each named as its control;
// QSSkinListeParametrable is the print panel's column list.
struct TVueDomaineDePresence {
  TEtatControle RBSemainePresence, RBCalendrier, CheckBoxNumeroSemaine;
  TEtatControle GroupColorBox, GroupBoxContenuDetaille, GroupBoxMoisAImprimer, QSSkinListeParametrable;
};

// The mode `calendrier` (else the weeks) ticked and its groups shown, the
// week numbers' box ticked as `avecNumeroSemaine`.
void ReglerVueDomaineDePresence(bool calendrier, bool avecNumeroSemaine, TVueDomaineDePresence& v);
