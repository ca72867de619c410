/*
 * Writes visibility alone, from the kind of services; the two functions touch separate controls,
 * so either may run first.
 */
#include "viewmodel/settings/ColonnesServicesVue.h"

void ReglerVueTotauxServices(Byte liste, TVueColonnesServices& v) {
  v.ListeTotaux.Visible = liste == 1;
  v.LabelTotaux.Visible = liste == 1;
}

void ReglerVueBoutonPondere(Byte liste, bool pondereeAffichee, TVueColonnesServices& v) {
  v.PanelBtnPopup2.Visible = liste == 1 && pondereeAffichee;
}
