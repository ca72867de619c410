// The rules of the weekly planning frame
// (screens/settings/occupation/FichePlanningHebdomadaire.h) without widgets:
// the title band and the unplaced courses' button while the tab's list has a
// selection, the message otherwise; the button enabled for a resource that
// has unplaced courses. Qt-free.
//
//   TVuePlanningHebdomadaire vue;
//   ReglerVuePlanningHebdomadaire({.Selection = true, .Ressource = true}, vue);
#pragma once

#include "viewmodel/common/EtatControle.h"

// The frame's controls whose state follows the data, each named as its
// control.
struct TVuePlanningHebdomadaire {
  TEtatControle LabelMessageAucuneSelection, BtnCoursNonPlaces, TitrePlanningHebdomadaire;
};

struct TDonneesPlanningHebdomadaire {
  bool Selection = false;         // the tab's list has a selection
  bool Ressource = false;         // a resource is shown
  bool CoursNonPlaces = false;    // ... that exists on the grids and has unplaced courses
};

void ReglerVuePlanningHebdomadaire(const TDonneesPlanningHebdomadaire& d, TVuePlanningHebdomadaire& v);
