#include "print/framework/InstallationImpression.h"

#include <gtest/gtest.h>

#include "application/ReglagesUtilisateur.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "framework/JeuxCouleurs.h"
#include "grid/NotationGrille.h"
#include "netlib/NetHooks.h"
#include "platform/Streams.h"
#include "platform/qt/Metafile.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/ImpressionDessin.h"
#include "support/HookGuard.h"
#include "viewmodel/HotesAffichage.h"

namespace installation_impression_test {

// Once installed, the grid fits its texts by the prints' rule.
TEST(InstallationImpression, TheGridFitsTextsAsThePrintsDo) {
  testsupport::HookGuard garde;
  garde.Keep(HauteurPoliceAjustee);
  garde.Keep(ServicesHotesAffichage);
  garde.Keep(BlocsReglagesUtilisateur);
  InstallerImpression();
  TMetafile page;
  page.SetSize(200, 200);
  TMetafileCanvas c(&page);
  c.Font()->SetName("Arial");
  c.Font()->SetHeight(-40);
  for (TRect r : {TRect(0, 0, 30, 30), TRect(0, 0, 5, 100), TRect(0, 0, 0, 10)})
    EXPECT_EQ(HauteurPoliceAjustee(&c, r, "88"), TDessinImp::HauteurPoliceAjustee(&c, r, "88"));
  EXPECT_EQ(HauteurPoliceAjustee(&c, {0, 0, 1, 100}, "88"), 1);  // never below 1
  DesinstallerImpression();
}

// A whole per-user settings file written by the program and read back
// keeps the print definitions; a user's settings start from none.
TEST(InstallationImpression, PrintDefinitionsRideInTheUserSettings) {
  testsupport::HookGuard garde;
  garde.Keep(HauteurPoliceAjustee);
  garde.Keep(ServicesHotesAffichage);
  garde.Keep(BlocsReglagesUtilisateur);
  garde.Keep(ServicesReglagesUtilisateur);
  garde.Keep(AppliquerJeuCouleursHook);
  garde.Keep(ConnecteEstAdministrateurHook);
  NouveauxParametresBase(45000);
  InstallerImpression();
  ParametresUtilisateurParDefaut();

  TDefinitionImpressionClientSW* d = DefinitionImpressionProgramme();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(ServicesHotesAffichage.DefinitionImpression(), d);
  d->EnregistrerImprimable(nullptr, EcranEmploiDuTemps, 3, false, {"PROFESSEURS", "GRILLEOWK"}, "ImpEDTProf");
  d->EnregistrerFiche(nullptr, {"SALLES", "LISTE"}, "ImpSalleListe");
  TypeValeurProp v;
  EntierEnValeurProp(4, v);
  d->ProprietesDe("ImpEDTProf")->EcrireValeur("NbGrillesMaxParPage", v);
  d->OptionsCommunes().AlerteLimite = 12;

  TMemoryStream flux;
  EcrireBlocParametresUtilisateur(flux);
  d->ProprietesDe("ImpSalleListe");  // an empty tree that the file does not hold
  d->OptionsCommunes().AlerteLimite = 50;
  flux.SetPosition(0);
  ASSERT_TRUE(LireBlocParametresUtilisateur(flux));
  EXPECT_EQ(d->ProprietesDe("ImpEDTProf")->LireEntier("NbGrillesMaxParPage", 0), 4);
  EXPECT_FALSE(d->AProprietes("ImpSalleListe"));
  EXPECT_EQ(d->OptionsCommunes().AlerteLimite, 12);

  // Another user without a file: the defaults.
  ParametresUtilisateurParDefaut();
  TMemoryStream vide;
  LireBlocParametresUtilisateur(vide);
  EXPECT_FALSE(d->AProprietes("ImpEDTProf"));
  EXPECT_EQ(d->OptionsCommunes().AlerteLimite, 100);

  LibererTableVisibilitesMatiere();
  LibererParametresUtilisateur();
  DesinstallerReglagesUtilisateur();
  DesinstallerImpression();
  EXPECT_EQ(DefinitionImpressionProgramme(), nullptr);
}

}  // namespace installation_impression_test
