/*
 * Copies the settings into the states of the page's controls; both headcount buttons come from one
 * flag, so exactly one is ticked, even while they are greyed.
 */
#include "viewmodel/settings/PageEtudiants.h"

void EtatEtudiants(const TDonneesEtudiants& d, TVueEtudiants& v) {
  v.CheckBoxGererEleve.Coche = d.GestionParEleves;
  v.CheckBoxGererEleve.Actif = d.Modifiable;
  for (TEtatControle* c : {&v.LabelGestionEleve, &v.RBGestionEffectifEleve1, &v.RBGestionEffectifEleve2})
    c->Actif = d.Modifiable && d.GestionParEleves;
  v.RBGestionEffectifEleve1.Coche = d.GestionEffectif;
  v.RBGestionEffectifEleve2.Coche = !d.GestionEffectif;
  v.CheckBoxGererCursus.Coche = d.ModulesEtCursus;
  v.CheckBoxGererCursus.Actif = d.Modifiable;
}
