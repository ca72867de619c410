/*
 * Turns the position of a dragged bar into a row of the grid, and sets the lunch break controls
 * from the stored settings.
 */
#include "viewmodel/settings/BarresDemiPension.h"

#include <algorithm>

// Half a row is added so that the bar's lower edge goes to the nearest row limit. With rows of 20,
// an offset of 1, y = 84 and a bar height of 5, 84 + 5 + 10 = 99 gives 99 / 20 - 1 = 3; y = 95
// gives 110 / 20 - 1 = 4.
Integer PlaceBarreGlissee(const TGeometrieBarre& g, Integer y, Integer hautBarre, bool pausePreservee,
                          bool barreDemiJournee, Integer debut, Integer fin) {
  if (g.HauteurLigne <= 0) return 0;
  Integer position = y + hautBarre + g.HauteurLigne / 2;
  if (position < 0) position = 0;
  if (position > g.HauteurFenetre) position = g.HauteurFenetre + 3;
  Integer place = std::clamp(position / g.HauteurLigne - g.LigneDecalage, Integer(0), g.NombreLignes);
  // Keeps at least one row between the bars: with debut 4 and fin 6, the half-day bar goes no
  // lower than 5 and the other no higher than 5.
  if (pausePreservee) {
    if (barreDemiJournee && place > fin - 1) place = fin - 1;
    if (!barreDemiJournee && place < debut + 1) place = debut + 1;
  }
  return place;
}

void ReglerVuePauseDejeuner(const TDonneesPauseDejeuner& d, TVuePauseDejeuner& v) {
  v.CheckBoxPauseEnseignants.Coche = d.Active && (d.GenresRessources & 1);
  v.CheckBoxDemiPensionDiplome.Coche = d.Active && (d.GenresRessources & 4);
  v.RadioButtonAutourDemiJournee.Coche = d.AutourDemiJournee;
  v.RadioButtonAuPlusTotJournee.Coche = !d.AutourDemiJournee;
  for (TEtatControle* c : {&v.CheckBoxPauseEnseignants, &v.CheckBoxDemiPensionDiplome, &v.PanelBarreDebutDemiPension,
                           &v.PanelBarreFinDemiPension, &v.RadioButtonAutourDemiJournee, &v.RadioButtonAuPlusTotJournee})
    c->Actif = d.Permis;
  v.PanelBarreFinDemiPension.Visible = d.Active;
  v.LabelDureeService.Actif = d.Permis && d.Active;
  v.ComboBoxDureeServiceDemiPension.Actif = d.Permis && d.Active;
}
