// The students table in a library base: a table file of the oldest layout
// loads and is written back in 536-byte slots of the current layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/resources/SupEleve.h"
#include "netlib/BaseDeTest.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

// A base whose only table is the students, with the binary formatter and the test control.
class TBaseEleves : public TNetBase {
 public:
  TBaseEleves()
      : TNetBase(CreerFormatterBinaire, [](TNetBase* b, TClasseFormatter c) -> TNetControleBase* {
          return new nettest::TControleTest(b, c);
        }) {}
  ~TBaseEleves() override { OublierTables(); }
  void DeclarerTables(const TypeVersionBase&) override {
    // Creates the table only if there is none, so a repeated declaration keeps the loaded records.
    if (!Eleves()) CreerTableEleves();
    DeclarerTableEleves();
  }
  TypeVersionBase Version() const override { return {"Test", 6, 0, 0, 0}; }
};

TEST(SupEleveBase, UnFichierDeLaPremiereDispositionSeRelitEnFentesDe536Octets) {
  nettest::EnvironnementBase env;
  testsupport::TempDir dir;
  testsupport::HookGuard hooks(ConnecteEstAdministrateurHook, [] { return false; });
  hooks.Keep(ReferencesEleve);
  // Starts from zero so that the 4242 expected below can only come from the loaded record.
  CompteurIdentifiantsEleves = 0;
  ReferencesEleve = {};
  // Must be installed before NetBaseNumero(0), because the cast below relies on the base being a
  // TBaseEleves.
  FabriqueNetBaseHook = [] { return new TBaseEleves(); };
  auto* base = static_cast<TBaseEleves*>(NetBaseNumero(0));
  ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  // The older version is set before the table is read, so that the file is taken in its first
  // layout.
  base->ChangerVersion({"Test", 4, 0, 0, 0});
  const std::vector<Byte> slot = FixtureBytes(__FILE__, "ele_A.bin");
  {
    std::ofstream f(dir.File("PLAN.ELE"), std::ios::binary);
    // The file starts with a header as long as one slot; the student's record is the second slot.
    const std::vector<Byte> entete(slot.size(), 0xFF);
    f.write(reinterpret_cast<const char*>(entete.data()), std::streamsize(entete.size()));
    f.write(reinterpret_cast<const char*>(slot.data()), std::streamsize(slot.size()));
  }
  TCustomNetTable* table = base->Table(NumerosTables[NT_ELE]);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->Fichier()->Lire(nullptr, true), nullptr);
  ASSERT_EQ(XiNombreFiches(Eleves()), 1u);
  EXPECT_EQ(CompteurIdentifiantsEleves, 4242u);

  // Back to version 6 before writing; the loaded record must survive the change.
  base->ChangerVersion({"Test", 6, 0, 0, 0});
  ASSERT_EQ(XiNombreFiches(Eleves()), 1u);
  ASSERT_EQ(base->Ecrire(), nullptr);
  const std::vector<Byte> fichier = testsupport::ReadFileBytes(dir.File("PLAN.ELE"));
  // Header and one record, 2 x 536 = 1072 bytes; s skips the header.
  ASSERT_EQ(fichier.size(), 2u * TailleStockeeEleve);
  const Byte* s = fichier.data() + TailleStockeeEleve;
  EXPECT_EQ(GetLE32(s), 4242u);
  EXPECT_EQ(LireChaineCourte(s + 85, 25), "Lef\xE8vre");
  EXPECT_EQ(LireChaineCourte(s + 137, 25), "Zo\xE9 Anne");
  // A text takes a length byte plus its maximum: 452 + 1 + 60 = 513, the offset of the byte
  // checked below.
  EXPECT_EQ(LireChaineCourte(s + 452, 60), "zoe@exemple.fr");
  EXPECT_EQ(LireChaineCourte(s + 164, 60), "");
  EXPECT_EQ(s[513], 1);  // published
  EXPECT_EQ(s[515], 2);  // the password's bytes as they were
  EXPECT_EQ(LireChaineCourte(s + 527, 3), "ADM");
  LibererTableEleves();
  // The table's number is global and is cleared along with the table.
  NumerosTables[NT_ELE] = 0;
}

}  // namespace
