/*
 * Shows either the title or the no-selection message, and enables the unplaced courses' button by
 * a separate test from its visibility.
 */
#include "viewmodel/settings/PlanningHebdomadaire.h"

void ReglerVuePlanningHebdomadaire(const TDonneesPlanningHebdomadaire& d, TVuePlanningHebdomadaire& v) {
  v.TitrePlanningHebdomadaire.Visible = d.Selection;
  v.LabelMessageAucuneSelection.Visible = !d.Selection;
  v.BtnCoursNonPlaces.Visible = d.Selection && d.Ressource;
  v.BtnCoursNonPlaces.Actif = d.Ressource && d.CoursNonPlaces;
}
