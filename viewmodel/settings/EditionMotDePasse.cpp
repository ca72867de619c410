/*
 * Reduces the dialog's facts to one number, then opens controls by thresholds, so a higher state
 * keeps the fields already open.
 */
#include "viewmodel/settings/EditionMotDePasse.h"

Integer EtatMotDePasse(const TDonneesMotDePasse& d) {
  if (!d.UtilisateurConnu) return 0;
  if (!d.AncienJuste || !d.Modifiable) return 1;
  return d.ConfirmationEgale ? 3 : 2;
}

void ReglerVueMotDePasse(Integer etat, TVueMotDePasse& v) {
  v.POldPassword.Actif = etat >= 1;
  v.PNewPassword.Actif = etat >= 2;
  v.PConfirmation.Actif = etat >= 2;
  v.BValider.Actif = etat == 3;
}
