/*
 * Turns the grids' state into control states; the button's enabled flag is set even while it is
 * hidden.
 */
#include "viewmodel/grid/VueGrilleZoom.h"

void ReglerCoursNonPlacesZoom(const TDonneesCoursNonPlacesZoom& d, TVueGrilleZoom& v) {
  v.BtnCoursNonPlaces.Visible = !d.ListeEleves && d.Zoom == 0 && d.Ressource != 0;
  v.BtnCoursNonPlaces.Actif = d.AvecNonPlaces;
}

void ReglerMessageZoom(bool avecRessource, TVueGrilleZoom& v) { v.LabelMessageAucuneSelection.Visible = !avecRessource; }
