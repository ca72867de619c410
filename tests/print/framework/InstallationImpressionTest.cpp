#include "print/framework/InstallationImpression.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>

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
#include "print/modele/DefinitionsProgramme.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "viewmodel/common/HotesAffichage.h"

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
  // The print contents below the framework read the same definitions.
  EXPECT_EQ(EnsembleDefinitionsProgramme(), d);
  EXPECT_EQ(OptionsCommunesProgramme(), &d->OptionsCommunes());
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
  EXPECT_EQ(EnsembleDefinitionsProgramme(), nullptr);
  EXPECT_EQ(OptionsCommunesProgramme(), nullptr);
}

// The per-user settings files of the older layouts, written by
// tests/application/tools/generer_reglages_utilisateur.py.
bool LireFichierReglages(const std::string& nom) {
  const std::filesystem::path dossier = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  const std::vector<Byte> octets = testsupport::ReadFileBytes((dossier / "application" / "data" / nom).string());
  TMemoryStream flux;
  if (!octets.empty()) flux.WriteBuffer(octets.data(), Integer(octets.size()));
  flux.SetPosition(0);
  const bool lu = LireBlocParametresUtilisateur(flux);
  EXPECT_EQ(flux.Remaining(), 0) << nom;
  return lu;
}

// The keys the old layout feeds, with the number each old tree holds (see
// the generator's ANCIENNES_DEFINITIONS), 0 for the keys it leaves empty.
const std::map<std::string, Integer> kCleesAnciennes = {
    {"ImpEnseignantOWK", 1},
    {"ImpEnseignantOWKHTML", 2},
    {"ImpGroupeOWK", 4},  // the publish tree replaces the print one
    {"ImpDiplomeOWK", 5},
    {"ImpDiplomeOWKHTML", 6},
    {"ImpEtudiantOWK", 7},
    {"ImpSalleTauxOccupation", 9},  // the room occupation, print target only
    {"ImpDiplomePlanningParSemaine", 11},
    {"ImpSallePlanningParSemaine", 12},
    {"ImpEnseignantPlanningParSemaine", 0},  // type 1 goes nowhere
    {"ImpEnseignantTauxOccupation", 0},
    {"ImpSalleOWKHTML", 0},
    {"ImpSalleOWK", 0},
    {"ImpEnseignantListe", 0},
};

// Files of the older layouts read by the program's settings reader: below
// 4.0.99 no trees and both reset flags; before 5.0.99 the four old trees
// moved to their keys, and from 5.0.0.3 the fifth tree's flag.
TEST(InstallationImpression, OlderUserSettingsFilesConvertTheirPrintDefinitions) {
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
  auto marquer = [&] {  // trees left by a previous user (each key asked gets one)
    for (const auto& [cle, n] : kCleesAnciennes) d->ProprietesDe(cle)->LireEntier("NbGrillesMaxParPage", 0);
    TypeValeurProp v;
    EntierEnValeurProp(99, v);
    d->ProprietesDe("ImpEnseignantListe")->EcrireValeur("NbGrillesMaxParPage", v);
  };

  marquer();
  ASSERT_TRUE(LireFichierReglages("reglages_4098.bin"));
  for (const auto& [cle, n] : kCleesAnciennes) EXPECT_FALSE(d->AProprietes(cle)) << cle;
  EXPECT_TRUE(d->OptionsCommunes().RemonterExceptions);
  EXPECT_TRUE(d->OptionsCommunes().ParametresPlanningPerdus);

  struct Cas {
    const char* fichier;
    Integer build;
    bool cinquieme;
  };
  for (const Cas& c : {Cas{"reglages_5002.bin", 2, false}, Cas{"reglages_5003.bin", 3, true}}) {
    SCOPED_TRACE(c.fichier);
    marquer();
    ASSERT_TRUE(LireFichierReglages(c.fichier));
    const TypeVersionBase lu = VersionDernierBlocLu();
    EXPECT_EQ((std::array<Integer, 4>{lu.Majeur, lu.Mineur, lu.Release, lu.Build}),
              (std::array<Integer, 4>{5, 0, 0, c.build}));
    for (const auto& [cle, n] : kCleesAnciennes) {
      EXPECT_EQ(d->AProprietes(cle), n != 0) << cle;
      if (n != 0) {
        EXPECT_EQ(d->ProprietesDe(cle)->LireEntier("NbGrillesMaxParPage", 0), n) << cle;
      }
    }
    EXPECT_EQ(d->OptionsCommunes().RemonterExceptions, c.cinquieme);
    EXPECT_TRUE(d->OptionsCommunes().ParametresPlanningPerdus);
  }

  LibererTableVisibilitesMatiere();
  LibererParametresUtilisateur();
  DesinstallerReglagesUtilisateur();
  DesinstallerImpression();
}

}  // namespace installation_impression_test
