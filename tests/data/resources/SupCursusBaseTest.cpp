// Curricula, modules, relations, contributions and periods in a library
// base: an old curricula file read and written back in the current layout,
// the tables through their files and back, and the verification rules that
// repair what points to a record gone.
#include <gtest/gtest.h>

#include "data/resources/SupParametres.h"
#include "data/resources/SupCursusTest.h"
#include "framework/Traduction.h"
#include "netlib/BaseDeTest.h"
#include "platform/ByteOrder.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;
using testsupport::WriteFileBytes;

using namespace cursustest;

namespace {

// Every message of a result tree, depth first, separated by "|".
std::string Textes(TResultat* r) {
  // Recursive: a root A with children B and C, where B has a child D, gives "A|B|D|C". A null
  // child is skipped, but r itself must not be null.
  std::string t = r->Message();
  for (Integer i = 0; i < r->NombreFils(); ++i)
    if (TResultat* f = r->FilsNumero(i)) t += "|" + Textes(f);
  return t;
}

// A base reduced to the seven tables these tests need. The tests fill the tables through the
// fixture's helpers or from files, and the base writes them out together.
class TBaseCursus : public TNetBase {
 public:
  TBaseCursus()
      : TNetBase(CreerFormatterBinaire, [](TNetBase* b, TClasseFormatter c) -> TNetControleBase* {
          return new nettest::TControleTest(b, c);
        }) {}
  // Runs before the destructor of TNetBase, so the tables are forgotten while the base part still
  // exists.
  ~TBaseCursus() override { OublierTables(); }
  // In the base's order: resources, calendars, curricula, contributions,
  // modules, relations, periods.
  void DeclarerTables(const TypeVersionBase&) override {
    DeclarerTableRessources();
    DeclarerTableCalendriers();
    DeclarerTableCursus();
    DeclarerTableApportsMatiere();
    DeclarerTableModules();
    DeclarerTableRelationsCursusModule();
    DeclarerTableRelationsApportPeriode();
  }
  TypeVersionBase Version() const override { return {"Test", 6, 0, 0, 0}; }
};

// Joins the curricula and contributions fixture to a base in a temporary directory. Table files
// share the stem of PLAN.SMP and differ by extension, such as PLAN.CUR or PLAN.PAM, so a test can
// place a fixture there before reading or inspect the bytes after Ecrire.
class SupCursusBase : public CursusApportsTest {
 protected:
  void SetUp() override {
    CursusApportsTest::SetUp();
    hooks_.Replace(ConnecteEstAdministrateurHook, [] { return false; });
    // Must be set before base 0 is asked for: the static_cast below is valid only if that base is
    // a TBaseCursus.
    FabriqueNetBaseHook = [] { return new TBaseCursus(); };
    base = static_cast<TBaseCursus*>(NetBaseNumero(0));
    ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  }
  void TearDown() override {
    CursusApportsTest::TearDown();
    // NumerosTables outlives the fixture, so the numbers given to this base's tables are reset for
    // the next test.
    for (Integer slot : {NT_RES, NT_CAL, NT_CUR, NT_MDL, NT_RCM, NT_PAM, NT_RAP}) NumerosTables[slot] = 0;
  }
  TNetXi* Table(Integer slot) { return static_cast<TNetXi*>(base->Table(NumerosTables[slot])); }
  // Reads one table from its file; null means success, as the tests check.
  TErreur* Lire(Integer slot) { return Table(slot)->Fichier()->Lire(nullptr, true); }

  nettest::EnvironnementBase env;
  testsupport::TempDir dir;
  TBaseCursus* base = nullptr;
};

TEST_F(SupCursusBase, UneBaseEn4_0_50LitSesCursusSansCodeEtLesReecritSur52Octets) {
  WriteFileBytes(dir.File("PLAN.CUR"), FixtureBytes(__FILE__, "base_4_0_50.CUR"));
  // The version decides how the file's records are laid out, so it is set before the read.
  base->ChangerVersion({"Test", 4, 0, 50, 0});
  ASSERT_EQ(Lire(NT_CUR), nullptr);
  ASSERT_EQ(XiNombreFiches(Cursus()), 2u);
  ASSERT_TRUE(AllerCursusParLibelleCode("", "BTS"));
  EXPECT_EQ(Cursus()->Adresse, 93);
  EXPECT_EQ(Cursus()->Liste, 1);
  EXPECT_EQ(CursusDeNumeroReseau(31), 1u);

  base->ChangerVersion({"Test", 6, 0, 0, 0});
  ASSERT_EQ(base->Ecrire(), nullptr);
  const std::vector<Byte> cur = testsupport::ReadFileBytes(dir.File("PLAN.CUR"));
  // One leading slot and two curricula: 3 x 52 = 156 bytes. The leading slot is filled with 0xFF,
  // so the records start at 52 and 104.
  ASSERT_EQ(cur.size(), 3u * TailleStockeeCursus);
  EXPECT_EQ(std::vector<Byte>(cur.begin(), cur.begin() + 52), std::vector<Byte>(52, 0xFF));
  std::vector<Byte> attendu = FixtureBytes(__FILE__, "cur_52.bin");
  // The fixture's curriculum has a code in these bytes; one read from the 4.0.50 base has none, so
  // they are expected as zero.
  attendu[31] = attendu[32] = attendu[33] = attendu[34] = 0;  // no code
  EXPECT_EQ(std::vector<Byte>(cur.begin() + 52, cur.begin() + 104), attendu);
  EXPECT_EQ(LireChaineCourte(cur.data() + 104, 30), "BTS");
}

// A 2.0.50 base stores class contributions (112 bytes): they load as kind 1
// and the conversion moves them onto a module named after the class's
// curriculum, in that curriculum; the base then writes 20-byte module
// contributions.
TEST_F(SupCursusBase, LesApportsDeClasseDUneBaseEn2_0_50DeviennentDesApportsDeModule) {
  NouveauxParametresBase(40000);
  base->ChangerVersion({"Test", 2, 0, 50, 0});
  const Cardinal bac = NouveauCursus("Bac");
  const Cardinal classe = Ressource(GenreClasse, "1A", bac);
  // Stored contributions name their class by address. It must be set before the file is read, or
  // they would not find this class.
  DonnerAdresse(UniteRessources, classe, 1120);
  WriteFileBytes(dir.File("PLAN.PAM"), FixtureBytes(__FILE__, "base_2_0_50.PAM"));
  ASSERT_EQ(Lire(NT_PAM), nullptr);
  ASSERT_EQ(NombreApportsMatiereElement(classe, GenreApportClasse), 2);
  EXPECT_EQ(ValeurApport(GenreApportClasse, classe, 2, Cours), 5);  // the default typology

  ConvertirApportsMatiere({"Test", 2, 0, 50, 0});
  // The contributions are moved, not copied: none stays on the class, and the module has the same
  // values, 45 and 5.
  EXPECT_EQ(NombreApportsMatiereElement(classe, GenreApportClasse), 0);
  ASSERT_TRUE(AllerModuleParLibelleCode("", "Bac"));
  const Cardinal module = XiNumeroCourant(Modules());
  EXPECT_EQ(ValeurApport(GenreApportModule, module, 1, Cours), 45);
  EXPECT_EQ(ValeurApport(GenreApportModule, module, 2, Cours), 5);
  EXPECT_TRUE(ModuleDansUnCursusNumero(module));
  EXPECT_TRUE(ParametresBase()->ModulesEtCursus());

  base->ChangerVersion({"Test", 6, 0, 0, 0});
  ASSERT_EQ(base->Ecrire(), nullptr);
  const std::vector<Byte> pam = testsupport::ReadFileBytes(dir.File("PLAN.PAM"));
  // Two contributions after the leading slot, 3 x 20 = 60 bytes; below, one module after its own,
  // 2 x 52 = 104.
  ASSERT_EQ(pam.size(), 3u * TailleStockeeApportMatiere);
  const std::vector<Byte> mdl = testsupport::ReadFileBytes(dir.File("PLAN.MDL"));
  ASSERT_EQ(mdl.size(), 2u * TailleStockeeCursus);
  // Starts at 1 to pass the leading slot. In a 20-byte record the kind is at offset 8, the
  // element's address at 12 and the typology's at 16.
  for (std::size_t k = 1; k <= 2; ++k) {
    const Byte* s = pam.data() + k * TailleStockeeApportMatiere;
    EXPECT_EQ(s[8], GenreApportModule) << k;
    EXPECT_EQ(GetLEInt32(s + 12), TailleStockeeCursus) << k;  // the module's slot
    EXPECT_EQ(GetLEInt32(s + 16), 1000) << k;                  // the course typology
  }
  LibererParametresBase();
}

// Every table written and read back into empty tables: the same records,
// the references found again through the addresses.
TEST_F(SupCursusBase, LesTablesFontLAllerRetourParLeursFichiers) {
  base->ChangerVersion({"Test", 6, 0, 0, 0});
  const Cardinal bac = NouveauCursus("Bac", "B");
  const Cardinal anglais = NouveauModule("Anglais");
  ASSERT_TRUE(CreerRelationCursusModule(bac, anglais));
  const Cardinal classe = Ressource(GenreClasse, "1A", bac);
  const Cardinal apport = Apport(GenreApportModule, anglais, 2, Cours, 7);
  ASSERT_TRUE(CreerRelationApportPeriodeCoche(classe, apport, true));
  ASSERT_EQ(base->Ecrire(), nullptr);
  EXPECT_EQ(testsupport::ReadFileBytes(dir.File("PLAN.PAM")).size(), 2u * TailleStockeeApportMatiere);
  EXPECT_EQ(testsupport::ReadFileBytes(dir.File("PLAN.RCM")).size(), 2u * TailleStockeeRelationCursusModule);

  // Tables that refer to others are freed first and created last. Resources and calendars are not
  // emptied, so the number in classe stays good for the final check.
  for (auto liberer : {LibererTableRelationsApportPeriode, LibererTableApportsMatiere,
                       LibererTableRelationsCursusModule, LibererTableModules, LibererTableCursus})
    liberer();
  for (auto creer : {CreerTableCursus, CreerTableModules, CreerTableRelationsCursusModule, CreerTableApportsMatiere,
                     CreerTableRelationsApportPeriode})
    creer();
  // Curricula and modules are read before the relations and contributions that point to them, and
  // periods last, since addresses are turned back into record numbers on reading.
  for (Integer slot : {NT_CUR, NT_MDL, NT_RCM, NT_PAM, NT_RAP}) ASSERT_EQ(Lire(slot), nullptr) << slot;
  ASSERT_TRUE(AllerCursusParLibelleCode("B", "Bac"));
  ASSERT_TRUE(AllerModuleParLibelleCode("", "Anglais"));
  ASSERT_TRUE(XiLire(RelationsCursusModule(), 1));
  EXPECT_EQ(RelationsCursusModule()->Cursus, XiNumeroCourant(Cursus()));
  EXPECT_EQ(RelationsCursusModule()->Module, XiNumeroCourant(Modules()));
  EXPECT_EQ(ValeurApport(GenreApportModule, XiNumeroCourant(Modules()), 2, Cours), 7);
  // Uses the current contribution, so nothing may move ApportsMatiere() between the value check
  // above and this line.
  ASSERT_TRUE(AllerRelationApportPeriode(classe, XiNumeroCourant(ApportsMatiere())));
  EXPECT_EQ(RelationsApportPeriode()->Coche, 1);
}

// A relation whose module went behind the tables' back is reported by the
// verification and deleted; so is a contribution whose subject is gone, and
// a tick on a class.
TEST_F(SupCursusBase, LaVerificationRepareCeQuiPointeDansLeVide) {
  base->ChangerVersion({"Test", 6, 0, 0, 0});
  const Cardinal bac = NouveauCursus("Bac");
  const Cardinal anglais = NouveauModule("Anglais");
  ASSERT_TRUE(CreerRelationCursusModule(bac, anglais));
  const Cardinal classe = Ressource(GenreClasse, "1A", bac);
  const Cardinal apport = Apport(GenreApportCursus, bac, 5, Cours);
  Apport(GenreApportCursus, bac, 4, Cours);
  ASSERT_TRUE(CreerRelationApportPeriodeCoche(classe, apport, true));
  ASSERT_EQ(base->Ecrire(), nullptr);
  // XiSupprimer deletes the current record, hence the read first. Called directly on the table, it
  // leaves the relation pointing to module 1, the number quoted in the expected message.
  ASSERT_TRUE(XiLire(Modules(), anglais));
  XiSupprimer(Modules());
  // Only subject 4 is declared gone, so the contribution for subject 5 must survive the repair.
  ServicesApports.MatiereExiste = [](Cardinal m) { return m != 4; };

  struct Cas {
    Integer slot;
    const char* regle;
    const char* texte;
  };
  // The literals are cut after \xE8 because a hexadecimal escape takes every hex digit that
  // follows: the "de" of "der" would otherwise become part of it.
  const Cas cas[] = {
      {NT_RCM, "TVerificateurModuleRelationCursusModule", "Impossible d'acc\xE8" "der au module = 1"},
      {NT_PAM, "TVerificateurMatiereApportMatiere", "Impossible d'acc\xE8" "der \xE0 la mati\xE8re no = 4"},
      {NT_RAP, "TVerificateurCocheRelationApportPeriode", "Genre d'apport p\xE9riode incompatible "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.regle);
    TNetXi* xi = Table(c.slot);
    // OV_AvecCorrection asks for repair as well as a report; the counts after the loop depend on
    // it.
    xi->Verifiable()->DefinirOptions(OV_Globale, {OV_AvecCorrection});
    TOptionsVerification o(OV_Globale, {OV_AvecCorrection});
    std::unique_ptr<TErreur> e(Garder(xi->Verifier(&o)));
    // A repaired fault is still reported, so the result is not null even though the record was
    // corrected.
    ASSERT_NE(e, nullptr);
    const std::string trace = Textes(e.get());
    EXPECT_NE(trace.find(c.regle), std::string::npos) << trace;
    EXPECT_NE(trace.find(c.texte), std::string::npos) << trace;
  }
  EXPECT_EQ(XiNombreFiches(RelationsCursusModule()), 0u);
  // Of the two contributions, the one for subject 4 is deleted and the one for subject 5 stays.
  EXPECT_EQ(XiNombreFiches(ApportsMatiere()), 1u);
  ASSERT_TRUE(AllerRelationApportPeriode(classe, apport));
  // This repair clears the tick and keeps the relation, unlike the two others, which delete the
  // record.
  EXPECT_EQ(RelationsApportPeriode()->Coche, 0);
}

}  // namespace
