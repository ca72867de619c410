/*
 * Shows either the partitions or the message, depending on whether a class is chosen, and enables
 * both creation buttons through the one rule of CreationPartiePossible.
 */
#include "viewmodel/curricula/AffichageParties.h"

bool CreationPartiePossible(const TDonneesAffichageParties& d, bool possible) {
  return possible && d.Modifiable && d.DroitCreer;
}

void EtatAffichageParties(const TDonneesAffichageParties& d, TVueAffichageParties& v) {
  v.TitreGeneralPartitions.Visible = d.ClasseChoisie;
  v.PanelParties.Visible = d.ClasseChoisie;
  v.LabelMessageAucuneSelection.Visible = !d.ClasseChoisie;
  const bool creer = CreationPartiePossible(d, d.ClasseChoisie);
  v.BtnCreerTD.Actif = creer;
  v.BtnCreerOption.Actif = creer;
}
