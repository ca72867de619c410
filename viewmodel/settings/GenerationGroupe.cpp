/*
 * Spreads the selection and the run's facts over the display's controls. The selection decides
 * what is visible and the run what is enabled, so the two functions can be called independently.
 */
#include "viewmodel/settings/GenerationGroupe.h"

void ReglerSelectionGeneration(const TSelectionGeneration& s, TVueGeneration& v) {
  v.LabelMessageAucuneSelection.Visible = !s.Groupe;
  v.PanelGenererSalle.Visible = s.Groupe;
  v.PanelNomGroupe.Visible = s.Groupe;
  // Inaccessible counts only with a group selected.
  v.ImageProtection.Visible = s.Groupe && s.Inaccessible;
}

void ReglerBoutonsGeneration(const TBoutonsGeneration& b, TVueGeneration& v) {
  v.BtnGenerer.Actif = b.Ouvert && b.RepartitionPermise;
  v.BtnSupprimerSalleTotale.Actif = b.Ouvert && b.RetraitPossible;
  v.BtnAjouterSalleTotale.Actif = b.Ouvert && b.AjoutTotalPossible;
  v.BtnAjouterSallePartielle.Actif = b.Ouvert && b.AjoutPartielPossible;
}
