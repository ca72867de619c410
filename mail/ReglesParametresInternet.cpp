/*
 * Keeps the fields of the mail settings form in step with its boxes: after a tick is set, from the
 * settings or by a click, the enabled states are recomputed from the view's ticks.
 */
#include "mail/ReglesParametresInternet.h"

void AfficherParametresInternet(const TypeParametresInternet& p, TVueParametresInternet& v) {
  v.CheckBoxRelaisLocal.Coche = p.RelaisLocalNonChiffre;
  v.CheckBoxRequiertAuthentification.Coche = p.AvecAuthentification;
  v.CBProxy.Coche = p.UtiliserProxy;
  // Comes last because it reads the ticks set above.
  ActualiserParametresInternet(v);
}

void ActualiserParametresInternet(TVueParametresInternet& v) {
  for (TEtatControle* k : {&v.PanelAuthentificationSMTP, &v.LabelNomCompteSMTP, &v.EditNomCompteSMTP,
                           &v.LabelMotDePasseSMTP, &v.EditMotDePasseSMTP})
    k->Actif = v.CheckBoxRequiertAuthentification.Coche;
  for (TEtatControle* k : {&v.PanelProxy, &v.LabelAdresseProxy, &v.EditAdresseProxy, &v.LabelPortProxy,
                           &v.EditPortProxy})
    k->Actif = v.CBProxy.Coche;
}

void CliquerParametresInternet(TVueParametresInternet& v, TEtatControle& k, bool coche) {
  k.Coche = coche;
  ActualiserParametresInternet(v);
}
