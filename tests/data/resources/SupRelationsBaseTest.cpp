// The relations and sites tables in a library base: an old relation file
// loads against its resources and is written back in the current layout;
// sites and travel records go through their files and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/resources/Sites.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "netlib/BaseDeTest.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;
using testsupport::WriteFileBytes;

namespace {

// Holds the resource, site and relation tables of the tests. The destructor calls OublierTables
// itself, so it runs while the object is still a TBaseRelations, before the TNetBase part is torn
// down.
class TBaseRelations : public TNetBase {
 public:
  TBaseRelations()
      : TNetBase(CreerFormatterBinaire, [](TNetBase* b, TClasseFormatter c) -> TNetControleBase* {
          return new nettest::TControleTest(b, c);
        }) {}
  ~TBaseRelations() override { OublierTables(); }
  // Creates a table only when its accessor gives null, so tables that are already there are
  // declared again and not replaced. All creations come before the first declaration.
  void DeclarerTables(const TypeVersionBase&) override {
    if (!Ressources()) CreerTableRessources();
    if (!TableSites()) SitesInstance()->CreerTables();
    if (!RelationsRessources()) CreerTableRelationsRessources();
    DeclarerTableRessources();
    SitesInstance()->DeclarerTables();
    DeclarerTableRelationsRessources();
  }
  TypeVersionBase Version() const override { return {"Test", 6, 0, 0, 0}; }
};

class SupRelationsBase : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ConnecteEstAdministrateurHook);
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(FabriqueNetBaseHook);
    hooks_.Keep(TexteDeCleHook);
    ConnecteEstAdministrateurHook = [] { return false; };
    // These counters are global, so they restart at zero for each test; the sites test relies on
    // that when it expects 3 and 6.
    CompteurIdentifiantsRessources = CompteurIdentifiantsSites = CompteurIdentifiantsTrajets = 0;
    ReferencesRessource = {};
    FabriqueNetBaseHook = [] { return new TBaseRelations(); };
  }
  // Frees the tables in the reverse of the order in which DeclarerTables creates them: relations,
  // sites, then resources. The slots of NumerosTables are global too and go back to zero.
  void TearDown() override {
    LibererTableRelationsRessources();
    LibererSitesInstance();
    LibererTableRessources();
    for (Integer slot : {NT_RES, NT_RLR, NT_SIT, NT_TSI}) NumerosTables[slot] = 0;
  }
  nettest::EnvironnementBase env;
  testsupport::TempDir dir;
  testsupport::HookGuard hooks_;
};

TEST_F(SupRelationsBase, UnFichierDeRelationsAncienSeRelitEtSeReecritEnDispositionCourante) {
  // The unchecked cast holds because SetUp made FabriqueNetBaseHook build a TBaseRelations.
  auto* base = static_cast<TBaseRelations*>(NetBaseNumero(0));
  ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  WriteFileBytes(dir.File("PLAN.RES"), FixtureBytes(__FILE__, "base_3_1_13.RES"));
  WriteFileBytes(dir.File("PLAN.RLR"), FixtureBytes(__FILE__, "base_3_1_13.RLR"));
  // Set before reading, since the version chooses the stored layout: 3.1.13 lies below 3.1.99, so
  // relations are read in the 8-byte form.
  base->ChangerVersion({"Test", 3, 1, 13, 0});
  // Resources are loaded first because a relation names its two resources by stored address and is
  // refused if one cannot be found.
  ASSERT_EQ(base->Table(NumerosTables[NT_RES])->Fichier()->Lire(nullptr, true), nullptr);
  ASSERT_EQ(base->Table(NumerosTables[NT_RLR])->Fichier()->Lire(nullptr, true), nullptr);
  ASSERT_EQ(XiNombreFiches(Ressources()), 2u);
  ASSERT_EQ(XiNombreFiches(RelationsRessources()), 2u);
  ASSERT_TRUE(AllerRessource(GenreProfesseur, "C1", "Durand", "Paul"));
  const Cardinal durand = XiNumeroCourant(Ressources());
  EXPECT_TRUE(ExisteRelationPropre(durand));
  XiLire(RelationsRessources(), 2);
  EXPECT_EQ(LireChaineCourte(RelationsRessources()->Nom2, 30), "Martin");
  EXPECT_EQ(RelationsRessources()->Listee, 1);

  base->ChangerVersion({"Test", 6, 0, 0, 0});
  ASSERT_EQ(base->Ecrire(), nullptr);
  EXPECT_EQ(testsupport::ReadFileBytes(dir.File("PLAN.RLR")), FixtureBytes(__FILE__, "base_resauvee.RLR"));
  // Two records, plus one slot in front of them, make three slots.
  EXPECT_EQ(testsupport::ReadFileBytes(dir.File("PLAN.RES")).size(), 3u * TailleStockeeRessource);
}

TEST_F(SupRelationsBase, LesSitesEtLeursTrajetsFontLAllerRetourParLeursFichiers) {
  TexteDeCleHook = [](const std::string& cle, Integer) {
    return cle == "SupEtatNomSiteDefaut" ? std::string("Principal") : std::string();
  };
  auto* base = static_cast<TBaseRelations*>(NetBaseNumero(0));
  ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  base->ChangerVersion({"Test", 6, 0, 0, 0});
  CreerSitesParDefaut();
  ASSERT_TRUE(CreerSite("Nord", 0x112233));
  ASSERT_TRUE(CreerSite("Sud", 0x445566));
  // Nord is record 2 and Sud record 3, after the default site. Only the direction from Nord to Sud
  // is changed.
  ASSERT_TRUE(ModifierValeurTrajetNumero(TrajetEntre(2, 3), TrajetPasAvantSemaine));
  ASSERT_EQ(base->Ecrire(), nullptr);
  const std::vector<Byte> sit = testsupport::ReadFileBytes(dir.File("PLAN.SIT"));
  const std::vector<Byte> tsi = testsupport::ReadFileBytes(dir.File("PLAN.TSI"));
  // Three sites and the leading slot make 4. Three sites also give 3 x 2 = 6 ordered pairs, so 7
  // slots with the leading one.
  ASSERT_EQ(sit.size(), 4u * TailleStockeeSite);
  ASSERT_EQ(tsi.size(), 7u * TailleStockeeTrajet);
  // Record 2 starts at two slot sizes; its name is at offset 4 and its colour value at offset 36.
  EXPECT_EQ(LireChaineCourte(sit.data() + 2 * TailleStockeeSite + 4, 30), "Nord");
  EXPECT_EQ(GetLEInt32(sit.data() + 2 * TailleStockeeSite + 36), 0x112233);

  // Read back into empty tables: the same sites, pairs and values.
  LibererSitesInstance();
  // Reset so that the 3 and 6 expected below can only come from reading the files.
  CompteurIdentifiantsSites = CompteurIdentifiantsTrajets = 0;
  SitesInstance()->CreerTables();
  ASSERT_EQ(base->Table(NumerosTables[NT_SIT])->Fichier()->Lire(nullptr, true), nullptr);
  ASSERT_EQ(base->Table(NumerosTables[NT_TSI])->Fichier()->Lire(nullptr, true), nullptr);
  EXPECT_EQ(NombreDeSites(), 3);
  EXPECT_EQ(NombreDeTrajets(), 6);
  EXPECT_EQ(CompteurIdentifiantsSites, 3u);
  EXPECT_EQ(CompteurIdentifiantsTrajets, 6u);
  ASSERT_TRUE(AllerSiteNom("Nord"));
  const Cardinal nord = XiNumeroCourant(TableSites());
  ASSERT_TRUE(AllerSiteNom("Sud"));
  const Cardinal sud = XiNumeroCourant(TableSites());
  EXPECT_EQ(ValeurDeTrajet(TrajetEntre(nord, sud)), TrajetPasAvantSemaine);
  // The opposite direction is a record of its own and still has the value 0.
  EXPECT_EQ(ValeurDeTrajet(TrajetEntre(sud, nord)), 0);
}

}  // namespace
