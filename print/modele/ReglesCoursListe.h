// The rules of the course list's print screen (TFicheImpCoursListe), without
// widgets: its boxes ticked from its options, the two details (by period
// and by session) excluding each other, and the capacity sign's line
// enabled while the room column is printed. They fill the screen's view
// (TVueCoursListe, a member per control); the screen copies it onto its
// controls. Qt-free.
//
//   TVueCoursListe v;
//   ReglerVueCoursListe(options, salleImprimee, v);
//   controles_.Appliquer(v);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The screen's saved options.
struct TOptionsImpCoursListe {
  bool SigneCapacite = true, ParSeance = false, ParPeriode = false, Redondance = false;
  Byte Etats = 0x26;  // bit n: state n; placed, locked and always placed
};

// The screen's controls the rules write, each named as its control.
struct TVueCoursListe {
  TEtatControle CheckBoxCoursParPeriode, CheckBoxCoursParSeance, CheckBoxRedondance;
  // The capacity sign's line.
  TEtatControle PanelSigneCapacite, LabelSalle, LabelOuvreGuillemet, LabelSigneCapacite, LabelFermerGuillemet,
      LabelCapaciteInsuffisante, CheckBoxImprimerSigneCapacite;
};

// A detail box clicked (`parPeriode` the period's, else the session's),
// ticked as `coche`: ticking one unticks the other.
void CliquerDetailCours(TOptionsImpCoursListe& o, bool parPeriode, bool coche);
// The two detail boxes alone.
void ReglerDetailsCours(const TOptionsImpCoursListe& o, TVueCoursListe& v);
// The capacity sign's line alone: its box ticked from the options, the
// whole line enabled with the room column (`salles`).
void ReglerSigneCapacite(const TOptionsImpCoursListe& o, bool salles, TVueCoursListe& v);
// Every box from the options, and the sign's line.
void ReglerVueCoursListe(const TOptionsImpCoursListe& o, bool salles, TVueCoursListe& v);
