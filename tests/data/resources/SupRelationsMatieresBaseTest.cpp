// The subject relations and partition relations of old bases in a library
// base: subject relations read by record numbers and written back by
// address; partition relations moved into their parts after loading, and
// the table emptied.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRessource.h"
#include "netlib/BaseDeTest.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;
using testsupport::WriteFileBytes;

namespace {

class TBasePartitions : public TNetBase {
 public:
  TBasePartitions()
      : TNetBase(CreerFormatterBinaire, [](TNetBase* b, TClasseFormatter c) -> TNetControleBase* {
          return new nettest::TControleTest(b, c);
        }) {}
  ~TBasePartitions() override { OublierTables(); }
  void DeclarerTables(const TypeVersionBase&) override {
    if (!Ressources()) CreerTableRessources();
    if (!RelationsPartition()) CreerTableRelationsPartition();
    if (!RelationsMatieres()) CreerTableRelationsMatieres();
    DeclarerTableRessources();
    DeclarerTableRelationsPartition();
    DeclarerTableRelationsMatieres();
  }
  TypeVersionBase Version() const override { return {"Test", 6, 0, 0, 0}; }
};

class SupRelationsMatieresBase : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ConnecteEstAdministrateurHook);
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(FabriqueNetBaseHook);
    hooks_.Keep(ServicesMatieres);
    ConnecteEstAdministrateurHook = [] { return true; };
    ReferencesRessource = {};
    FabriqueNetBaseHook = [] { return new TBasePartitions(); };
    // Partitions 7 (address 16, number 31) and 8 (address 24, number 32).
    const std::map<Integer, Cardinal> parAdresse = {{16, 7}, {24, 8}};
    ServicesMatieres.PartitionDAdresse = [parAdresse](Integer a) {
      const auto i = parAdresse.find(a);
      return i == parAdresse.end() ? Cardinal(0) : i->second;
    };
    ServicesMatieres.NumeroPartition = [](Cardinal p) { return p == 7 ? 31 : p == 8 ? 32 : 0; };
  }
  void TearDown() override {
    LibererTableRelationsMatieres();
    LibererTableRelationsPartition();
    LibererTableRessources();
    for (Integer slot : {NT_RES, NT_RLP, NT_RLM}) NumerosTables[slot] = 0;
    VersionBaseOuverte = {};
  }
  // Reads ".RLP" (the table's after-load treatment included) into a base of
  // that version whose two parts have the addresses the file names;
  // answers the parts.
  std::pair<Cardinal, Cardinal> Charger(const TypeVersionBase& version) {
    auto* base = static_cast<TBasePartitions*>(NetBaseNumero(0));
    EXPECT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
    base->ChangerVersion(version);
    const Cardinal a = Partie("G1", 1120);
    const Cardinal b = Partie("G2", 1680);
    WriteFileBytes(dir.File("PLAN.RLP"), FixtureBytes(__FILE__, "rlp_base.RLP"));
    TCustomNetTable* table = base->Table(NumerosTables[NT_RLP]);
    EXPECT_EQ(table->Fichier()->Lire(nullptr, true), nullptr);
    return {a, b};
  }
  static Cardinal Partie(const char* nom, Integer adresse) {
    InitialiserRessource(GenrePartieTD, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    Ressources()->Adresse = adresse;
    EXPECT_TRUE(UniteRessources.Ajouter());
    return XiNumeroCourant(Ressources());
  }
  nettest::EnvironnementBase env;
  testsupport::TempDir dir;
  testsupport::HookGuard hooks_;
};

TEST_F(SupRelationsMatieresBase, UneBaseAvant300ReporteSesRelationsDansLesPartiesEtLesVide) {
  const auto [a, b] = Charger({"Test", 2, 0, 113, 0});
  EXPECT_EQ(XiNombreFiches(RelationsPartition()), 0u);
  EXPECT_EQ(PartitionDeRessource(a), 31);
  EXPECT_EQ(PartitionDeRessource(b), 32);
}

TEST_F(SupRelationsMatieresBase, UneBasePlusRecenteGardeLaTableCommeLue) {
  const auto [a, b] = Charger({"Test", 3, 0, 0, 0});
  EXPECT_EQ(XiNombreFiches(RelationsPartition()), 2u);
  EXPECT_EQ(PartitionDeRessource(a), 0);
  EXPECT_EQ(PartitionDeRessource(b), 0);
}

// Before 4.0.99 a relation holds record numbers; one naming a deleted
// subject reads as (0, 0) and is dropped after loading, so the table is
// written back whole, by address.
TEST_F(SupRelationsMatieresBase, UnFichierDeRelationsEntreMatieresAncienSeReecritParAdresses) {
  ServicesMatieres.MatiereExiste = [](Cardinal m) { return m == 3 || m == 9; };
  ServicesMatieres.AdresseMatiere = [](Cardinal m) { return m == 3 ? 0x120 : m == 9 ? 0x48 : 0; };
  auto* base = static_cast<TBasePartitions*>(NetBaseNumero(0));
  ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  base->ChangerVersion({"Test", 4, 0, 98, 0});
  WriteFileBytes(dir.File("PLAN.RLM"), FixtureBytes(__FILE__, "rlm_base.RLM"));
  ASSERT_EQ(base->Table(NumerosTables[NT_RLM])->Fichier()->Lire(nullptr, true), nullptr);
  ASSERT_EQ(XiNombreFiches(RelationsMatieres()), 1u);
  EXPECT_TRUE(ExisteRelationMatieres(3, 9));

  base->ChangerVersion({"Test", 6, 0, 0, 0});
  ASSERT_EQ(base->Ecrire(), nullptr);
  std::vector<Byte> attendu(8, 0xFF);
  const std::vector<Byte> slot = FixtureBytes(__FILE__, "rlm_adresses.bin");
  attendu.insert(attendu.end(), slot.begin(), slot.end());
  EXPECT_EQ(testsupport::ReadFileBytes(dir.File("PLAN.RLM")), attendu);
}

}  // namespace
