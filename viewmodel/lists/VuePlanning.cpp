/*
 * Turns plain data into visible and enabled flags; the three rules write disjoint controls, so
 * they can run in any order.
 */
#include "viewmodel/lists/VuePlanning.h"

void ReglerVuePlanningGeneral(bool general, TVueCadrePlanning& v) {
  v.ListeJoursPlanning.Visible = !general;
  v.PanelBoutons.Visible = general;
}

void ReglerCommandesPlanning(const TDonneesCommandesPlanning& d, TVueCadrePlanning& v) {
  v.BtnEnleverSelection.Actif = !d.ListeCourante && d.LigneSelectionnee >= 1;
  v.BtnCours.Actif = d.FicheCoursVisible;
}

void ReglerCoursNonPlacesPlanning(bool avecNonPlaces, TVueCadrePlanning& v) { v.BtnCoursNonPlaces.Actif = avecNonPlaces; }
