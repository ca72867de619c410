/*
 * Each call overwrites three control fields from d; creation disables the box and shows the panel,
 * whatever LignesVisibles returns.
 */
#include "viewmodel/users/FicheProtectionVue.h"

#include "viewmodel/users/DroitsAcces.h"

void ReglerVueProtection(const TDonneesProtection& d, TVueProtection& v) {
  v.CheckProtege.Actif = !d.Creation && !d.LectureSeule;
  v.CheckProtege.Coche = d.EtatCase == 1;
  v.PanelUtilisateurs.Visible = d.Creation || LignesVisibles(d.Changement, d.Resume);
}
