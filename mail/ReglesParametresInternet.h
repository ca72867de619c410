// The rules of the mail settings form (app/messagerie/FicheParametresInternet.h),
// without widgets: the boxes it ticks from the settings, and the account's
// and the proxy's fields enabled while their box is ticked. The form copies
// the view onto its controls after each rule. Qt-free.
//
//   TVueParametresInternet v;
//   AfficherParametresInternet(parametres, v);
//   CliquerParametresInternet(v, v.CBProxy, true);   // the proxy's fields enabled
#pragma once

#include "mail/ClientSmtp.h"
#include "viewmodel/common/EtatControle.h"

// The form's controls the rules read or write, each named as its control.
struct TVueParametresInternet {
  TEtatControle CheckBoxRelaisLocal;
  TEtatControle CheckBoxRequiertAuthentification, PanelAuthentificationSMTP, LabelNomCompteSMTP, EditNomCompteSMTP,
      LabelMotDePasseSMTP, EditMotDePasseSMTP;
  TEtatControle CBProxy, PanelProxy, LabelAdresseProxy, EditAdresseProxy, LabelPortProxy, EditPortProxy;
};

// The three boxes ticked as the settings, then ActualiserParametresInternet.
void AfficherParametresInternet(const TypeParametresInternet& p, TVueParametresInternet& v);
// The account's panel and fields enabled while the authentication is
// ticked, the proxy's while the proxy is.
void ActualiserParametresInternet(TVueParametresInternet& v);
// A box clicked, `k` its member of `v`, ticked as `coche`; then the states
// follow.
void CliquerParametresInternet(TVueParametresInternet& v, TEtatControle& k, bool coche);
