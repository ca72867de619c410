// The services displays' settings: the sub-family choice through the
// per-user block, the entity order read back from the catalogue, the
// catalogue list shown, and the rows' position kept around a walk.
#include "viewmodel/lists/ServicesReglages.h"

#include <gtest/gtest.h>

#include "application/ReglagesUtilisateur.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/SupParametres.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/Streams.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/settings/Services.h"

namespace servicesreglagestest {

// Keeps the hooks that installation fills and copies the three plain globals by hand, so that a
// test may change both. The guard is a member, so it goes after TearDown has run.
class ReglagesServices : public ::testing::Test {
 protected:
  void SetUp() override {
    // The guard must see these before InstallerReglagesServices runs, or it would keep the
    // installed functions instead of the earlier ones.
    hooks_.Keep(BlocsReglagesUtilisateur.ParametresServices.Ecrire);
    hooks_.Keep(BlocsReglagesUtilisateur.ParametresServices.Lire);
    hooks_.Keep(BlocsReglagesUtilisateur.ParametresServices.Defauts);
    hooks_.Keep(ServicesReglagesUtilisateur.CalculerOrdreColonnesServices);
    hooks_.Keep(ServicesColonnes.ListeServicesCourante);
    hooks_.Keep(ServicesColonnes.ColonnesParFamilleDeDiplome);
    hooks_.Keep(ServicesAffichage.SauverPointeurServices);
    hooks_.Keep(ServicesAffichage.RestaurerPointeurServices);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    ordre_ = OrdreEntitesServices;
    rubriques_ = RubriquesServicesEnseignants;
    liste_ = ListeServices;
    InstallerReglagesServices();
    InitialiserCatalogueColonnes(false);
  }
  void TearDown() override {
    DesinstallerReglagesServices();
    LibererTableColonnes();
    OrdreEntitesServices = ordre_;
    RubriquesServicesEnseignants = rubriques_;
    ListeServices = liste_;
  }
  // Swaps two columns' places in one list. TrouverColonne moves the current record, so each
  // position is copied at once: b is current when it takes a's place, and a has to be found again
  // before it takes b's. A failed ASSERT leaves this helper, not the calling test.
  static void Echanger(Byte liste, const char* a, const char* b) {
    ASSERT_TRUE(TrouverColonne(liste, a));
    const Cardinal pa = TableColonnes->Position;
    ASSERT_TRUE(TrouverColonne(liste, b));
    const Cardinal pb = TableColonnes->Position;
    TableColonnes->Position = pa;
    XiModifier(TableColonnes);
    ASSERT_TRUE(TrouverColonne(liste, a));
    TableColonnes->Position = pb;
    XiModifier(TableColonnes);
  }
  testsupport::HookGuard hooks_;
  std::array<std::array<Byte, 4>, 4> ordre_{};
  Byte rubriques_ = 0, liste_ = 0;
};

TEST_F(ReglagesServices, ChoixDesSousFamillesDansLeBloc) {
  for (Byte choix : {Byte(0), Byte(1), Byte(2)}) {
    RubriquesServicesEnseignants = choix;
    TMemoryStream flux;
    BlocsReglagesUtilisateur.ParametresServices.Ecrire(flux);
    EXPECT_EQ(flux.Bytes().size(), 5u);
    // 7 is none of the three choices, so a Lire that answered true without writing the variable
    // would be noticed.
    RubriquesServicesEnseignants = 7;
    flux.SetPosition(0);
    ASSERT_TRUE(BlocsReglagesUtilisateur.ParametresServices.Lire(flux, VersionReglagesCourante));
    EXPECT_EQ(RubriquesServicesEnseignants, choix);
  }
  // An empty block is refused and the defaults apply.
  TMemoryStream vide;
  // The stream ends up with four bytes, one less than Ecrire produced above, and its first byte is
  // zero.
  EcrireOctetReglages(vide, 1);
  vide.Bytes().resize(4);
  vide.Bytes()[0] = 0;
  vide.SetPosition(0);
  EXPECT_FALSE(BlocsReglagesUtilisateur.ParametresServices.Lire(vide, VersionReglagesCourante));
  // The loop ended on choice 2, so the 0 expected next cannot be a value left from it.
  BlocsReglagesUtilisateur.ParametresServices.Defauts();
  EXPECT_EQ(RubriquesServicesEnseignants, 0);
}

// Row i starts with entity i + 2, the others follow by their columns' places, and 0 fills what is
// left.
TEST_F(ReglagesServices, OrdreDesEntitesDuCatalogue) {
  ServicesReglagesUtilisateur.CalculerOrdreColonnesServices();
  EXPECT_EQ(OrdreEntitesServices[0], (std::array<Byte, 4>{2, 3, 4, 0}));
  EXPECT_EQ(OrdreEntitesServices[1], (std::array<Byte, 4>{3, 2, 4, 0}));
  EXPECT_EQ(OrdreEntitesServices[2], (std::array<Byte, 4>{4, 2, 3, 0}));
  EXPECT_EQ(OrdreEntitesServices[3], (std::array<Byte, 4>{5, 2, 3, 4}));
  // Swapping in list 18 turns row 1 from 3, 2, 4 into 3, 4, 2; swapping in list 22 turns row 3's
  // ending 3, 4 into 4, 3. The leading entity stays in front in both.
  Echanger(18, "ColMatiereSP", "ColDiplomeSP");
  Echanger(22, "ColProfesseurSS", "ColDiplomeSS");
  ServicesReglagesUtilisateur.CalculerOrdreColonnesServices();
  EXPECT_EQ(OrdreEntitesServices[1], (std::array<Byte, 4>{3, 4, 2, 0}));
  EXPECT_EQ(OrdreEntitesServices[3], (std::array<Byte, 4>{5, 2, 4, 3}));
}

// ListeServices 1 mounts list 18 and 2 mounts list 20. On list 18, sub-family choice 2 gives the
// diploma families and choice 1 does not.
TEST_F(ReglagesServices, ListeMontreeEtFamillesDeDiplome) {
  ListeServices = 2;
  EXPECT_EQ(ServicesColonnes.ListeServicesCourante(), 20);
  EXPECT_FALSE(ServicesColonnes.ColonnesParFamilleDeDiplome());
  ListeServices = 1;
  RubriquesServicesEnseignants = 2;
  EXPECT_EQ(ServicesColonnes.ListeServicesCourante(), 18);
  EXPECT_TRUE(ServicesColonnes.ColonnesParFamilleDeDiplome());
  RubriquesServicesEnseignants = 1;
  EXPECT_FALSE(ServicesColonnes.ColonnesParFamilleDeDiplome());
}

}  // namespace servicesreglagestest
