#include "viewmodel/lists/VuePlanning.h"

void ReglerVuePlanningGeneral(bool general, TVuePlanning& v) {
  v.ListeJoursPlanning.Visible = !general;
  v.PanelBoutons.Visible = general;
}

void ReglerCommandesPlanning(const TDonneesCommandesPlanning& d, TVuePlanning& v) {
  v.BtnEnleverSelection.Actif = !d.ListeCourante && d.LigneSelectionnee >= 1;
  v.BtnCours.Actif = d.FicheCoursVisible;
}

void ReglerCoursNonPlacesPlanning(bool avecNonPlaces, TVuePlanning& v) { v.BtnCoursNonPlaces.Actif = avecNonPlaces; }
