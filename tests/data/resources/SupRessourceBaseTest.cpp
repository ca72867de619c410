// The resource table in a library base: an old table file loads and is
// written back in the current layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/resources/SupRessource.h"
#include "netlib/BaseDeTest.h"
#include "netlib/BaseUtilisateurs.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

// A library base that declares the resource table and no other. Its formatter is binary and the
// lambda supplies the test control object. Version() gives 6.0.0 as the base's own version, while
// each test uses ChangerVersion to make it behave as an older one.
class TBaseRessources : public TNetBase {
 public:
  TBaseRessources()
      : TNetBase(CreerFormatterBinaire, [](TNetBase* b, TClasseFormatter c) -> TNetControleBase* {
          return new nettest::TControleTest(b, c);
        }) {}
  ~TBaseRessources() override { OublierTables(); }
  void DeclarerTables(const TypeVersionBase&) override {
    // Declaration runs again at a version change, so an existing table is kept with its records.
    // The first test relies on this: its record, loaded under 3.1.13, is still there under 6.0.0.
    if (!Ressources()) CreerTableRessources();
    DeclarerTableRessources();
  }
  TypeVersionBase Version() const override { return {"Test", 6, 0, 0, 0}; }
};

TEST(SupRessourceBase, UnFichierAncienSeChargeEtSeReecritEnFentesDe560Octets) {
  nettest::EnvironnementBase env;
  testsupport::TempDir dir;
  testsupport::HookGuard hooks(ConnecteEstAdministrateurHook, [] { return false; });
  // Nobody connected, whatever an earlier test left: reading the table as
  // an administrator would add the nameless model resources.
  CodeUtilisateurConnecte.clear();
  CompteurIdentifiantsRessources = 0;
  FabriqueNetBaseHook = [] { return new TBaseRessources(); };
  auto* base = static_cast<TBaseRessources*>(NetBaseNumero(0));
  ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  // The old version is set before the file is read, so that the table is declared with the layout
  // the fixture was stored in.
  base->ChangerVersion({"Test", 3, 1, 13, 0});
  const std::vector<Byte> slot = FixtureBytes(__FILE__, "res_3_1_13_prof.bin");
  {
    std::ofstream f(dir.File("PLAN.RES"), std::ios::binary);
    // The first slot of a table file is its header, as long as one record. The teacher record
    // therefore starts at offset slot.size(), not at 0.
    const std::vector<Byte> entete(slot.size(), 0xFF);
    f.write(reinterpret_cast<const char*>(entete.data()), std::streamsize(entete.size()));
    f.write(reinterpret_cast<const char*>(slot.data()), std::streamsize(slot.size()));
  }
  TCustomNetTable* table = base->Table(NumerosTables[NT_RES]);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->Fichier()->Lire(nullptr, true), nullptr);
  ASSERT_EQ(XiNombreFiches(Ressources()), 1u);

  base->ChangerVersion({"Test", 6, 0, 0, 0});
  ASSERT_EQ(XiNombreFiches(Ressources()), 1u);
  ASSERT_EQ(base->Ecrire(), nullptr);
  const std::vector<Byte> fichier = testsupport::ReadFileBytes(dir.File("PLAN.RES"));
  // One header slot and one record slot, both now of the current size whatever the size of the old
  // ones.
  ASSERT_EQ(fichier.size(), 2u * TailleStockeeRessource);
  // Skips the header. The offsets below count from the start of the record and are read from the
  // raw bytes, so an error shared by the table's reader and writer cannot hide.
  const Byte* s = fichier.data() + TailleStockeeRessource;
  EXPECT_EQ(LireChaineCourte(s + 81, 30), "Durand");
  EXPECT_EQ(LireChaineCourte(s + 259, 30), "Paul");
  EXPECT_EQ(GetLEInt32(s + 188), 900);
  EXPECT_EQ(s[180], 0);
  EXPECT_EQ(s[152], 1);  // published
  // The table and its number are globals that outlive the test, so both are cleared for the next
  // one.
  LibererTableRessources();
  NumerosTables[NT_RES] = 0;
}

TEST(SupRessourceBase, LesChangementsSignalesTiennentLesVisibilitesEtLesMisesAJour) {
  nettest::EnvironnementBase env;
  testsupport::TempDir dir;
  CompteurIdentifiantsRessources = 0;
  FabriqueNetBaseHook = [] { return new TBaseRessources(); };
  auto* base = static_cast<TBaseRessources*>(NetBaseNumero(0));
  ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  base->ChangerVersion({"Test", 5, 0, 99, 0});  // a version other than the base's declares the tables
  ASSERT_TRUE(UniteRessources.Declaree());
  std::vector<std::string> journal;
  testsupport::HookGuard hooks;
  // The callbacks below capture journal by reference. The guard is declared after journal and is
  // thus destroyed before it.
  hooks.Keep(ReferencesRessource);
  ReferencesRessource = {};
  ReferencesRessource.VisibiliteParDefautRessource = [&](Cardinal id) {
    journal.push_back("visible " + std::to_string(id));
  };
  ReferencesRessource.SupprimerVisibiliteRessource = [&](Cardinal id) {
    // The record is still there when its deletion is signalled.
    journal.push_back("invisible " + std::to_string(id) + " " + NomRessourceCourante());
  };
  ReferencesRessource.AjouterRessourceMAJ = [&](Cardinal n) { journal.push_back("maj " + std::to_string(n)); };
  InitialiserRessource(GenreClasse, 0);
  EcrireChaineCourte(Ressources()->Nom, 30, "6A");
  // Set after InitialiserRessource, so that 42 is the identifier the visibility callbacks receive.
  Ressources()->Identifiant = 42;
  ASSERT_TRUE(UniteRessources.Ajouter());
  // Taken while the added record is current. The deletion must report this same number.
  const std::string numero = std::to_string(XiNumeroCourant(Ressources()));
  ASSERT_TRUE(UniteRessources.Supprimer());
  // The order matters: an addition signals the update and then the visibility, a deletion removes
  // the visibility first and signals the update last.
  EXPECT_EQ(journal, (std::vector<std::string>{"maj " + numero, "visible 42", "invisible 42 6A", "maj " + numero}));
  LibererTableRessources();
  NumerosTables[NT_RES] = 0;
}

}  // namespace
