#include "mail/ReglesParametresInternet.h"

#include <gtest/gtest.h>

namespace reglesparametresinternettest {

// The boxes ticked as the settings; the account's fields enabled with the
// authentication only, the proxy's with the proxy only.
TEST(ReglesParametresInternet, BoxesAndTheFieldsTheyEnable) {
  struct Cas {
    bool relais, authentification, proxy;
  } const cas[] = {{false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
                   {true, true, true}};
  for (const Cas& c : cas) {
    TypeParametresInternet p;
    p.RelaisLocalNonChiffre = c.relais;
    p.AvecAuthentification = c.authentification;
    p.UtiliserProxy = c.proxy;
    TVueParametresInternet v;
    AfficherParametresInternet(p, v);
    SCOPED_TRACE(std::to_string(c.relais) + std::to_string(c.authentification) + std::to_string(c.proxy));
    EXPECT_EQ(bool(v.CheckBoxRelaisLocal.Coche), c.relais);
    EXPECT_EQ(bool(v.CheckBoxRequiertAuthentification.Coche), c.authentification);
    EXPECT_EQ(bool(v.CBProxy.Coche), c.proxy);
    for (const TEtatControle* k : {&v.PanelAuthentificationSMTP, &v.LabelNomCompteSMTP, &v.EditNomCompteSMTP,
                                   &v.LabelMotDePasseSMTP, &v.EditMotDePasseSMTP})
      EXPECT_EQ(bool(k->Actif), c.authentification);
    for (const TEtatControle* k :
         {&v.PanelProxy, &v.LabelAdresseProxy, &v.EditAdresseProxy, &v.LabelPortProxy, &v.EditPortProxy})
      EXPECT_EQ(bool(k->Actif), c.proxy);
  }
}

// A click keeps what the other boxes hold: ticking the relay then the
// authentication leaves the relay ticked and the proxy's fields off.
TEST(ReglesParametresInternet, ClickKeepsTheOtherBoxes) {
  TVueParametresInternet v;
  AfficherParametresInternet(TypeParametresInternet{}, v);
  CliquerParametresInternet(v, v.CheckBoxRelaisLocal, true);
  CliquerParametresInternet(v, v.CheckBoxRequiertAuthentification, true);
  EXPECT_TRUE(v.CheckBoxRelaisLocal.Coche);
  EXPECT_TRUE(v.EditMotDePasseSMTP.Actif);
  EXPECT_FALSE(v.EditPortProxy.Actif);
  CliquerParametresInternet(v, v.CheckBoxRequiertAuthentification, false);
  EXPECT_FALSE(v.EditNomCompteSMTP.Actif);
  EXPECT_TRUE(v.CheckBoxRelaisLocal.Coche);
}

}  // namespace reglesparametresinternettest
