// The course tables in a library base: every change signalled is stamped
// (unless the stamp is suspended, a deletion too); a ".CRS" file of every
// older layout loads and is written back in 102-byte slots; links and
// family links naming a course that the base lost are dropped on reading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/courses/CoursDeTest.h"
#include "data/courses/CoursDispositions.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "netlib/BaseDeTest.h"
#include "netlib/BaseUtilisateurs.h"
#include "platform/ByteOrder.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

using coursdetest::BaseDeCours;

const TypeVersionBase VersionDuProgramme{"Test", 6, 0, 7, 0};

// Declares every table of the program and answers with the constant program version, so the
// version a test sets through ChangerVersion is a state apart from what Version() returns. Its
// controls are the test ones, and its tables are forgotten before the TNetBase part is destroyed.
class TBaseCours : public TNetBase {
 public:
  TBaseCours()
      : TNetBase(CreerFormatterBinaire, [](TNetBase* b, TClasseFormatter c) -> TNetControleBase* {
          return new nettest::TControleTest(b, c);
        }) {}
  ~TBaseCours() override { OublierTables(); }
  void DeclarerTables(const TypeVersionBase&) override { DeclarerToutesLesTables(); }
  TypeVersionBase Version() const override { return VersionDuProgramme; }
};

class CoursBase : public BaseDeCours {
 protected:
  // The parent's SetUp comes first, since it creates the tables and default records the base works
  // on. The base factory is replaced before NetBaseNumero(0) is called, and the file name is given
  // before the version. Both hooks go through hooks_, which puts them back after the test.
  void SetUp() override {
    BaseDeCours::SetUp();
    env = std::make_unique<nettest::EnvironnementBase>();
    // Answers yes to every message, so a question asked while reading or writing does not stop a
    // test.
    hooks_.Replace(AfficherMessageHook, [](Integer, const std::string&, const std::string&, Integer) { return ID_Oui; });
    hooks_.Replace(FabriqueNetBaseHook, [] { return new TBaseCours(); });
    base = NetBaseNumero(0);
    ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
    base->ChangerVersion(VersionDuProgramme);
    ASSERT_TRUE(UniteCours.Declaree());
  }
  // The environment goes while the tables still exist; the parent then frees them.
  void TearDown() override {
    env.reset();
    BaseDeCours::TearDown();
  }
  // With ".CRS" this gives PLAN.CRS, next to the PLAN.SMP named in SetUp.
  std::string Fichier(const char* code) const { return dir.File(std::string("PLAN") + code); }
  testsupport::TempDir dir;
  std::unique_ptr<nettest::EnvironnementBase> env;
  // Borrowed from NetBaseNumero(0) and not deleted here.
  TNetBase* base = nullptr;
};

TEST_F(CoursBase, ChaqueChangementEstMarqueSaufSuspension) {
  CodeUtilisateurConnecte = "SPR";
  const double avant = Now();
  const Cardinal c = Cours(Semaines(1, 4));
  TypeCours f = Fiche(c);
  EXPECT_EQ(LireChaineCourte(f.InitialesMarque, 3), "SPR");
  EXPECT_EQ(f.CodeMarque, 0x80190100u);
  EXPECT_GE(f.DateMarque, avant - 1e-6);
  EXPECT_NE(f.Adresse, 0);  // written through to its slot
  {
    // The two objects nest: both codes are under way during the change, and the inner one ends
    // first when the block closes.
    TEmpilementTraitement exterieur(0x80190204u);
    TEmpilementTraitement interieur(0x80190200u);
    ASSERT_TRUE(LireCours(c));
    TableCours()->Duree = 3;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  EXPECT_EQ(Fiche(c).CodeMarque, 0x80190204u);  // the outermost code under way
  // While suspended, a change is still written but leaves the stamp alone: the code read back
  // below is still the one ending in 204, not 205.
  AutoriserMarquageCours(false);
  {
    TEmpilementTraitement t(0x80190205u);
    ASSERT_TRUE(LireCours(c));
    TableCours()->Duree = 4;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  AutoriserMarquageCours(true);
  EXPECT_EQ(Fiche(c).CodeMarque, 0x80190204u);
  // A deletion is stamped before it is written: the record seen by the end
  // of the change signal carries the stamp.
  Cardinal codeVu = 0;
  const auto genre = ReferencesMatieresCours.GenreCoursCourant;
  // The replacement notes the code in the current record, then calls the saved function so its
  // answer is unchanged. It holds a reference to codeVu, so the saved function is put back before
  // the test ends.
  ReferencesMatieresCours.GenreCoursCourant = [&codeVu, genre] {
    codeVu = TableCours()->CodeMarque;
    return genre();
  };
  {
    TEmpilementTraitement t(0x80190300u);
    ASSERT_TRUE(LireCours(c));
    ASSERT_TRUE(UniteCours.Supprimer());
  }
  ReferencesMatieresCours.GenreCoursCourant = genre;
  EXPECT_EQ(codeVu, 0x80190300u);
  EXPECT_FALSE(ExisteCours(c));
}

// Every older layout's record (the generator's fixtures) loads with the
// base of that version, then is written in the current layout.
TEST_F(CoursBase, ChaqueDispositionAncienneSeChargeEtSeReecritEn102Octets) {
  ASSERT_EQ(base->Ecrire(), nullptr);  // the weightings get their addresses
  // Entry k here is read with layout k of DispositionsCours(), so both lists must keep the same
  // order.
  const char* fixtures[] = {"crs_2048.bin", "crs_20119.bin", "crs_300.bin",  "crs_301.bin",
                            "crs_302.bin",  "crs_305.bin",   "crs_306.bin",  "crs_3012.bin",
                            "crs_3027.bin", "crs_317.bin",   "crs_4099.bin", "crs_courant.bin"};
  for (std::size_t k = 0; k < std::size(fixtures); ++k) {
    SCOPED_TRACE(fixtures[k]);
    const TDispositionStockee& d = DispositionsCours()[k];
    TypeVersionBase version = VersionDuProgramme;
    if (d.Composants > 0) {
      // Just below the layout's bound.
      version.Majeur = d.Seuil[0];
      version.Mineur = d.Seuil[1];
      version.Release = d.Seuil[2] - 1;
      // Borrows as in a subtraction. A bound of 3.1.0 gives 3.0.99; a bound of 3.0.0 gives release
      // -1, then minor -1, and ends as 2.9.99.
      if (version.Release < 0) {
        version.Mineur -= 1;
        version.Release = 99;
        if (version.Mineur < 0) version.Majeur -= 1, version.Mineur = 9;
      }
    }
    base->ChangerVersion(version);
    const std::vector<Byte> slot = FixtureBytes(__FILE__, fixtures[k]);
    ASSERT_EQ(Integer(slot.size()), d.Taille);
    // The file starts with one free slot filled with 0xFF, so the record sits at address d.Taille
    // and exactly one course is expected after loading.
    std::vector<Byte> fichier(slot.size(), 0xFF);
    fichier.insert(fichier.end(), slot.begin(), slot.end());
    testsupport::WriteFileBytes(Fichier(".CRS"), fichier);
    CreerTableCours();
    // Passing through a different version makes the next call a real change for the table just
    // created. When the wanted version is already the program's, the detour is 5.0.0.
    base->ChangerVersion(version.MemeVersion(VersionDuProgramme) ? TypeVersionBase{"Test", 5, 0, 0, 0} : VersionDuProgramme);
    base->ChangerVersion(version);
    TCustomNetTable* table = base->Table(NumeroTableCours());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Fichier()->Lire(nullptr, true), nullptr);
    ASSERT_EQ(XiNombreFiches(TableCours()), 1u);
    const TypeCours lu = Fiche(1);
    EXPECT_EQ(lu.Place, 40u + k);
    EXPECT_EQ(lu.Duree, 2u + k);
    // The fixtures number their subjects from 2, but the base has nine: k = 7 gives subject 9,
    // while k = 8 would give 10 and falls back to subject 1.
    EXPECT_EQ(lu.Matiere, 2 + k <= 9 ? Cardinal(2 + k) : 1u);
    // Same fallback, with 13 as the last weighting: k = 10 gives 13, k = 11 gives 1.
    EXPECT_EQ(lu.Ponderation, 3 + k <= 13 ? Cardinal(3 + k) : 1u);

    base->ChangerVersion(VersionDuProgramme);
    ASSERT_EQ(base->Ecrire(), nullptr);
    const std::vector<Byte> ecrit = testsupport::ReadFileBytes(Fichier(".CRS"));
    // The free first slot is kept, so the file holds two slots and the record is decoded from the
    // second.
    ASSERT_EQ(ecrit.size(), 2u * TailleStockeeCours);
    TCoursStocke s;
    DecoderCoursStocke(DispositionsCours().size() - 1, ecrit.data() + TailleStockeeCours, s);
    EXPECT_EQ(s.Place, 40u + k);
    EXPECT_EQ(s.Duree, 2u + k);
    // The file stores a subject by its address, n x 228: for k = 0, subject 2 is written as 456.
    EXPECT_EQ(s.Matiere, Integer(lu.Matiere) * 228);
    EXPECT_EQ(s.Ponderation, NumeroReseauPonderation(lu.Ponderation));
    EXPECT_EQ(s.CodeMarque, lu.CodeMarque);
    EXPECT_EQ(s.Genre, lu.Genre);
  }
}

// A course slot freed in the file (the base lost it): its links and its
// family link are not loaded, the rest is.
TEST_F(CoursBase, LesLiensVersUnCoursPerduNeSeChargentPas) {
  const Cardinal pere = CoursDeGenre(GC_Pere, Semaines(1, 10));
  const Cardinal fils1 = CoursDeGenre(GC_Fils, Semaines(1, 5));
  const Cardinal fils2 = CoursDeGenre(GC_Fils, Semaines(6, 10));
  ASSERT_TRUE(CreerRelationParenteCours(pere, fils1));
  ASSERT_TRUE(CreerRelationParenteCours(pere, fils2));
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  for (Cardinal c : {pere, fils1, fils2}) ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
  ASSERT_EQ(base->Ecrire(), nullptr);
  // The address is the byte offset of the course's slot in the .CRS file, noted before the tables
  // are freed.
  const Integer perdu = Fiche(fils2).Adresse;
  std::vector<Byte> crs = testsupport::ReadFileBytes(Fichier(".CRS"));
  ASSERT_GE(crs.size(), std::size_t(perdu + TailleStockeeCours));
  std::fill(crs.begin() + perdu, crs.begin() + perdu + TailleStockeeCours, Byte(0xFF));
  testsupport::WriteFileBytes(Fichier(".CRS"), crs);

  // Fresh tables, so that what is counted below comes from the files and not from memory.
  LibererToutesLesTables();
  CreerToutesLesTables();
  base->ChangerVersion(TypeVersionBase{"Test", 5, 0, 0, 0});
  base->ChangerVersion(VersionDuProgramme);
  Integer questions = 0;
  AfficherMessageHook = [&questions](Integer, const std::string&, const std::string&, Integer) {
    ++questions;
    return ID_Oui;  // go on reading
  };
  // The order matters: resources and courses are read before the links (.RLC) and family links
  // (.RPC) that name them, otherwise valid links would find no course.
  for (const char* code : {".PON", ".RES", ".CRS", ".RLC", ".RPC"}) {
    for (Integer n = 0; n < base->NombreTables(); ++n) {
      TCustomNetTable* t = base->Table(n);
      if (t && t->Fichier() && t->Fichier()->Code() == code) t->Fichier()->Lire(nullptr, true);
    }
  }
  EXPECT_EQ(XiNombreFiches(TableCours()), 2u);
  // Three links were made, one per course to the same teacher; the lost course takes one away. Of
  // the two family links, one remains.
  EXPECT_EQ(NombreLiens(), 2u);
  EXPECT_EQ(XiNombreFiches(TableRelationsParenteCours()), 1u);
  EXPECT_EQ(questions, 2);  // one per table that dropped a record
  UniteRelationsCours.PourChaque([] {
    EXPECT_TRUE(ExisteCours(TableRelationsCours()->Cours));
    EXPECT_TRUE(EstRessourceExistante(TableRelationsCours()->Ressource));
    return false;
  });
}

}  // namespace
