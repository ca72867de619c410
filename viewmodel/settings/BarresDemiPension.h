// The lunch-break page's rules without widgets: the place a dragged bar
// goes to for a mouse position, and what the stored break ticks, shows and
// lets the user change. Qt-free.
//
//   TVuePauseDejeuner vue;
//   ReglerVuePauseDejeuner({.Permis = true, .Active = true, .GenresRessources = 1}, vue);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

struct TGeometrieBarre {
  Integer HauteurLigne = 0;     // row height of the grid
  Integer HauteurFenetre = 0;   // height of the grid's inner window
  Integer LigneDecalage = 0;    // the row offset taken at mouse-down
  Integer NombreLignes = 0;     // places of the day
};

// The candidate place for the mouse's y (in the bar) and the bar's top:
// y + top + half a row, at least 0 and past the window's height taken as
// its height + 3, divided by the row height, less the offset row, kept in
// 0 .. rows. While the break is preserved the half-day bar stays above the
// end bar (at most fin - 1) and the end bar below it (at least debut + 1).
Integer PlaceBarreGlissee(const TGeometrieBarre& g, Integer y, Integer hautBarre, bool pausePreservee,
                          bool barreDemiJournee, Integer debut, Integer fin);

// The page's controls whose state follows the stored break, each named as
// its control (the grid, made in code, keeps its enabling there).
struct TVuePauseDejeuner {
  TEtatControle CheckBoxPauseEnseignants, CheckBoxDemiPensionDiplome, LabelDureeService,
      ComboBoxDureeServiceDemiPension, PanelBarreDebutDemiPension, PanelBarreFinDemiPension,
      RadioButtonAutourDemiJournee, RadioButtonAuPlusTotJournee;
};

struct TDonneesPauseDejeuner {
  bool Permis = false;          // the user may change the hours
  bool Active = false;          // the lunch break is kept
  Byte GenresRessources = 0;    // for whom: 1 the teachers, 4 among the diplomas' kinds
  bool AutourDemiJournee = false;  // courses grouped around the half-day
};

// The boxes ticked by the kinds of a kept break, the end bar and the
// service's length with it; everything refused without the right.
void ReglerVuePauseDejeuner(const TDonneesPauseDejeuner& d, TVuePauseDejeuner& v);
