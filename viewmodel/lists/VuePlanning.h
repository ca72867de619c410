// The rules of the planning frame without widgets: the general planning
// shows its command buttons, a list's planning its days' tabs; Remove needs
// a selected row of a general planning the resources list does not drive,
// Course the course window shown, Unplaced courses a selected resource that
// has some. Each rule writes only its own controls, so that applying its
// view leaves the others alone. Qt-free.
//
//   TVueCadrePlanning vue;
//   ReglerVuePlanningGeneral(true, vue);  // the buttons, no days' tabs
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The frame's controls whose state follows the data, each named as its
// control.
struct TVueCadrePlanning {
  TEtatControle ListeJoursPlanning, PanelBoutons, BtnEnleverSelection, BtnCours, BtnCoursNonPlaces;
};

void ReglerVuePlanningGeneral(bool general, TVueCadrePlanning& v);

struct TDonneesCommandesPlanning {
  bool ListeCourante = false;      // the current list drives the planning
  Integer LigneSelectionnee = 0;   // the grid's selected row (0: none)
  bool FicheCoursVisible = false;  // the course window is shown
};
void ReglerCommandesPlanning(const TDonneesCommandesPlanning& d, TVueCadrePlanning& v);

// `avecNonPlaces`: the selected row's resource has unplaced courses.
void ReglerCoursNonPlacesPlanning(bool avecNonPlaces, TVueCadrePlanning& v);
