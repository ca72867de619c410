/*
 * Checks how curricula and modules are stored, created, searched, linked, walked, totalled and
 * deleted. Apart from the layout test, each test starts from the empty tables and connected
 * supervisor set up by the shared fixture, adds its own records, then compares return values,
 * record counts and the current record. Many calls act on a table's current record and take no
 * number, so a XiLire often has to come just before them. Callbacks put in ServicesCursus stand in
 * for the rest of the program and let a test see what a deletion reports.
 */
#include "data/resources/SupCursus.h"
#include "data/resources/SupFamilles.h"

#include "data/resources/SupCursusTest.h"
#include "platform/ByteOrder.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

using namespace cursustest;

namespace {

// Layouts written by tools/generer_cursus_apports.py.
TEST(SupCursusDispositions, ChaqueDispositionSeLitEtLaCouranteSEcrit) {
  // The rank picks the layout, both in DispositionsCursus and in LireCursusStocke. Rank 0 yields
  // an empty code, rank 1 the code BPE.
  struct Cas {
    const char* fixture;
    std::size_t rang;
    const char* code;
  };
  for (const Cas& c : {Cas{"cur_31.bin", 0, ""}, Cas{"cur_52.bin", 1, "BPE"}}) {
    SCOPED_TRACE(c.fixture);
    const std::vector<Byte> s = FixtureBytes(__FILE__, c.fixture);
    // Asserted before the read, which gets a bare pointer and no length.
    ASSERT_EQ(Integer(s.size()), DispositionsCursus()[c.rang].Taille);
    TFicheCursus f{};
    f.Code[0] = 5;  // nothing of a former buffer survives
    ASSERT_TRUE(LireCursusStocke(c.rang, s.data(), f, 93));
    EXPECT_EQ(f.Adresse, 93);
    EXPECT_EQ(LireChaineCourte(f.Libelle, 30), "Bac pro \xE9lectricit\xE9");
    EXPECT_EQ(LireChaineCourte(f.Code, 20), c.code);
    EXPECT_EQ(f.Liste, 1);
    // The 0xAA filling makes any byte that the writer leaves untouched show up in the full
    // comparison.
    std::vector<Byte> ecrit(TailleStockeeCursus, 0xAA);
    EcrireCursusStocke(f, ecrit.data());
    // Writing has no rank argument and gives the current layout, so only the rank 1 fixture can
    // match byte for byte. The code is checked for both ranks at offset 31, just after the label's
    // length byte and 30 characters.
    if (c.rang == 1) {
      EXPECT_EQ(ecrit, s);
    }
    EXPECT_EQ(LireChaineCourte(ecrit.data() + 31, 20), c.code);
  }
}

class SupCursusTest : public CursusApportsTest {};

// A relation reads its curriculum and module by their addresses; one whose
// curriculum or module is gone is refused on reading and on writing (never
// written with a stale address).
TEST_F(SupCursusTest, UneRelationStockeeSeLitEtSEcritParLesAdresses) {
  const Cardinal c = NouveauCursus("Bac");
  const Cardinal m = NouveauModule("Anglais");
  // The addresses must be set before the fixture is read: the stored relation is turned into
  // record numbers through them, and comes out as c and m only if 52 and 104 belong to these two
  // records.
  DonnerAdresse(UniteCursus, c, 52);
  DonnerAdresse(UniteModules, m, 104);
  const std::vector<Byte> s = FixtureBytes(__FILE__, "rcm_8.bin");
  TFicheRelationCursusModule f{};
  ASSERT_TRUE(LireRelationCursusModuleStockee(s.data(), f, 16));
  EXPECT_EQ(f.Adresse, 16);
  EXPECT_EQ(f.Cursus, c);
  EXPECT_EQ(f.Module, m);
  std::vector<Byte> ecrit(TailleStockeeRelationCursusModule, 0xAA);
  ASSERT_TRUE(EcrireRelationCursusModuleStockee(f, ecrit.data()));
  EXPECT_EQ(ecrit, s);

  // XiSupprimer takes no number and deletes the current record, so the module is read first.
  ASSERT_TRUE(XiLire(Modules(), m));
  XiSupprimer(Modules());
  EXPECT_FALSE(LireRelationCursusModuleStockee(s.data(), f, 16));
  // Both numbers are set again so that the refused write depends on the deleted module alone, not
  // on what the failed read left in f.
  f.Cursus = c;
  f.Module = m;
  EXPECT_FALSE(EcrireRelationCursusModuleStockee(f, ecrit.data()));
}

TEST_F(SupCursusTest, LibelleEtCodeNeSeRepetentQuEnsemble) {
  struct Cas {
    const char* libelle;
    const char* code;
    bool cree;
  };
  // The rows run in order and each one meets the records made by the rows before it. Four of the
  // six create something: (Bac, B1), (Bac, B2), (BTS, B1) and (BTS, empty), hence the count of 4
  // below.
  const Cas cas[] = {
      {"Bac", "B1", true}, {"Bac", "B1", false}, {"bac", "b1", false},  // case ignored
      {"Bac", "B2", true}, {"BTS", "B1", true},  {"BTS", "", true},
  };
  for (const Cas& c : cas) EXPECT_EQ(CreerCursus(c.libelle, c.code), c.cree) << c.libelle << "/" << c.code;
  // The same rows give the same results for modules, although the curricula already hold these
  // pairs: the two tables do not restrict each other.
  for (const Cas& c : cas) EXPECT_EQ(CreerModuleAvecCode(c.libelle, c.code), c.cree) << c.libelle << "/" << c.code;
  EXPECT_EQ(XiNombreFiches(Cursus()), 4u);
  // Texts are cut to their fields.
  ASSERT_TRUE(CreerModuleAvecCode(std::string(40, 'x'), std::string(25, 'y')));
  // A created record becomes the current one, so its number can be read from the table straight
  // away.
  EXPECT_EQ(NomModule(XiNumeroCourant(Modules())), std::string(30, 'x'));
  EXPECT_EQ(CodeModule(XiNumeroCourant(Modules())), std::string(20, 'y'));
  // The code comes first in this call and the label second, the reverse of CreerCursus.
  ASSERT_TRUE(AllerCursusParLibelleCode("B2", "Bac"));
  EXPECT_FALSE(ModifierCodeCursus("B1"));  // (Bac, B1) exists: nothing written
  EXPECT_EQ(CodeCursus(XiNumeroCourant(Cursus())), "B2");
  // Accepted because the pair becomes (Bac pro, B2), which no other record has.
  EXPECT_TRUE(ModifierLibelleCursus("Bac pro"));
  // The refused calls above must leave no entry on the shared stack either.
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

// A curriculum is found by its label alone, whatever its code; a miss reads
// the former record back.
TEST_F(SupCursusTest, LeCursusSeTrouveParSonSeulLibelle) {
  const Cardinal bac = NouveauCursus("Bac", "B2");
  NouveauCursus("Bac pro", "");
  // This label fills the 30 characters of its field, so the 40-character search below matches it
  // once cut.
  const Cardinal bts = NouveauCursus(std::string(30, 'x'), "T");
  struct Cas {
    std::string libelle;
    Cardinal trouve;  // 0: none
  };
  // Ba and Bac p are beginnings of existing labels: stopping at the nearest key is not enough, the
  // whole label has to match.
  const Cas cas[] = {
      {"Bac", bac},       {"bac", bac},  // case ignored
      {"Ba", 0},          {"Bac p", 0},   {"", 0}, {"Zz", 0},
      {std::string(40, 'x'), bts},  // cut to the field
  };
  for (const Cas& c : cas) {
    // Each case starts from bts, so that a miss can be seen to come back to it. For the last row
    // start and target are the same record, and only the return value tells a hit from a miss.
    ASSERT_TRUE(XiLire(Cursus(), bts));
    EXPECT_EQ(AllerCursusParNom(c.libelle), c.trouve != 0) << c.libelle;
    EXPECT_EQ(XiNumeroCourant(Cursus()), c.trouve != 0 ? c.trouve : bts) << c.libelle;
  }
}

TEST_F(SupCursusTest, SansLesDroitsRienNeChange) {
  const Cardinal c = NouveauCursus("Bac");
  const Cardinal m = NouveauModule("Anglais");
  // Cleared only after the two records exist, since creating them needs the rights that are
  // dropped here.
  CodeUtilisateurConnecte.clear();  // nobody connected: consultation rights
  EXPECT_FALSE(CreerCursus("BTS", ""));
  EXPECT_FALSE(CreerModule("Maths"));
  EXPECT_FALSE(ModifierLibelleCursus("Autre"));
  EXPECT_FALSE(CreerRelationCursusModule(c, m));
  EXPECT_FALSE(SupprimerCursusNumero(c));
  EXPECT_FALSE(SupprimerModuleNumero(m));
  // The counts prove that the refusals wrote nothing: the records made before the rights were
  // dropped are still there, alone.
  EXPECT_EQ(XiNombreFiches(Cursus()), 1u);
  EXPECT_EQ(XiNombreFiches(Modules()), 1u);
  EXPECT_EQ(XiNombreFiches(RelationsCursusModule()), 0u);
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(SupCursusTest, LeLibelleMontreLeCodeSelonLaPreference) {
  const Cardinal avecCode = NouveauModule("Anglais", "ANG");
  const Cardinal sansCode = NouveauModule("Maths");
  bool montrer = true;
  // The lambda reads the local variable by reference, so changing montrer later is enough to
  // change the answer. It must not be called once this test is over; SetUp empties ServicesCursus
  // before the next one.
  ServicesCursus.AfficherCodesModules = [&] { return montrer; };
  // The code and its separator appear only when there is a code: Maths has none and is shown bare.
  // A number without a record gives an empty text.
  EXPECT_EQ(LibelleModule(avecCode), "ANG - Anglais");
  EXPECT_EQ(LibelleModule(sansCode), "Maths");
  EXPECT_EQ(LibelleModule(999), "");
  montrer = false;
  EXPECT_EQ(LibelleModule(avecCode), "Anglais");
  const Cardinal c = NouveauCursus("Bac", "BAC");
  EXPECT_EQ(LibelleCursus(c), "Bac");  // the curricula's own preference is off
  ServicesCursus.AfficherCodesCursus = [] { return true; };
  EXPECT_EQ(LibelleCursus(c), "BAC - Bac");
  EXPECT_EQ(NomCursus(c), "Bac");
}

TEST_F(SupCursusTest, LesParcoursSuiventLeLibelleEtLaRechercheVaAuDernier) {
  for (const char* n : {"Maths", "Anglais", "Histoire"}) NouveauCursus(n);
  std::vector<std::string> vus;
  // Returning false lets the walk go on, which is why all three labels are collected. They come in
  // label order, not in order of creation.
  PourChaqueCursus([&] {
    vus.push_back(NomCursus(XiNumeroCourant(Cursus())));
    return false;
  });
  EXPECT_EQ(vus, (std::vector<std::string>{"Anglais", "Histoire", "Maths"}));
  // No label is B, so the search stops at the first key after it: Anglais comes before B, Histoire
  // after. AllerCursusParNom, by contrast, refuses anything but the full label.
  ASSERT_TRUE(AllerCursusParLibelle("B"));
  EXPECT_EQ(LireChaineCourte(Cursus()->Libelle, 30), "Histoire");
  ASSERT_TRUE(AllerCursusParLibelle("Zoologie"));  // past every key: the last
  EXPECT_EQ(LireChaineCourte(Cursus()->Libelle, 30), "Maths");
}

// A module cannot join a curriculum when it would contribute a subject and
// typology that the curriculum, or another of its modules, contributes.
TEST_F(SupCursusTest, UnModuleAuxApportsEnDoubleEstRefuse) {
  const Cardinal bac = NouveauCursus("Bac");
  const Cardinal anglais = NouveauModule("Anglais");
  const Cardinal oral = NouveauModule("Oral");
  const Cardinal maths = NouveauModule("Maths");
  Apport(GenreApportCursus, bac, 1, Cours);
  Apport(GenreApportModule, anglais, 1, Cours);  // the curriculum has (1, course)
  Apport(GenreApportModule, oral, 2, TD);
  Apport(GenreApportModule, maths, 2, TD);  // the same as Oral
  Apport(GenreApportModule, maths, 1, TD);  // another typology: no conflict with Bac
  EXPECT_FALSE(CreerRelationCursusModule(bac, anglais));
  // Oral brings (2, TD), which is new to Bac. Once it has joined, the same pair keeps Maths out on
  // the next line, though Maths' other contribution would fit.
  EXPECT_TRUE(CreerRelationCursusModule(bac, oral));
  EXPECT_FALSE(CreerRelationCursusModule(bac, maths));
  EXPECT_FALSE(CreerRelationCursusModule(bac, oral));  // already there
  // NombreModulesDuCursus counts for the current curriculum, so Bac is read first. Only Oral was
  // accepted, hence 1.
  ASSERT_TRUE(XiLire(Cursus(), bac));
  EXPECT_EQ(NombreModulesDuCursus(), 1);
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(SupCursusTest, UnModuleDUnCursusNeSeSupprimeQuApresSaRelation) {
  const Cardinal bac = NouveauCursus("Bac");
  const Cardinal anglais = NouveauModule("Anglais");
  const Cardinal classe = Ressource(GenreClasse, "1A", bac);
  const Cardinal partie = Ressource(GenrePartieTD, "1A g1", bac, classe);
  const Cardinal apport = Apport(GenreApportModule, anglais, 1, TD, 4);
  ASSERT_TRUE(CreerRelationCursusModule(bac, anglais));
  ASSERT_TRUE(CreerRelationApportPeriodeCoche(partie, apport, true));
  EXPECT_TRUE(ModuleDansUnCursusNumero(anglais));
  // Refused while the relation to Bac exists; the same call succeeds further down, once that
  // relation is deleted.
  EXPECT_FALSE(SupprimerModuleNumero(anglais));
  // Deleting the relation takes the periods of the module's contributions.
  ASSERT_TRUE(XiLire(RelationsCursusModule(), 1));
  ASSERT_TRUE(SupprimerRelationCursusModuleCourante());
  EXPECT_EQ(XiNombreFiches(RelationsApportPeriode()), 0u);
  std::vector<Cardinal> familles;
  // Element and kind are pushed one after the other, so the two-entry vector expected below proves
  // exactly one call, with this module and its kind.
  ServicesCursus.SupprimerRelationsFamilleElement = [&](Cardinal e, Byte g) {
    familles.push_back(e);
    familles.push_back(g);
  };
  EXPECT_TRUE(SupprimerModuleNumero(anglais));
  EXPECT_EQ(XiNombreFiches(Modules()), 0u);
  EXPECT_EQ(XiNombreFiches(ApportsMatiere()), 0u);
  EXPECT_EQ(familles, (std::vector<Cardinal>{anglais, GF_Module}));
}

// A curriculum that a class follows is kept; otherwise it goes with its
// contributions, its relations and its family relations, and the groups
// and parts that followed it follow none.
TEST_F(SupCursusTest, SupprimerUnCursusEmporteCeQuiEnDepend) {
  const Cardinal bac = NouveauCursus("Bac");
  const Cardinal anglais = NouveauModule("Anglais");
  ASSERT_TRUE(CreerRelationCursusModule(bac, anglais));
  Apport(GenreApportCursus, bac, 1, Cours);
  Apport(GenreApportModule, anglais, 2, Cours);
  const Cardinal classe = Ressource(GenreClasse, "1A", bac);
  const Cardinal groupe = Ressource(GenreGroupe, "G", bac);
  // CursusUtilise and SupprimerCursusCourant both work on the current curriculum.
  ASSERT_TRUE(XiLire(Cursus(), bac));
  EXPECT_TRUE(CursusUtilise());
  EXPECT_FALSE(SupprimerCursusCourant());
  // Setting the class's curriculum to 0 lifts the only obstacle. The group still follows Bac at
  // that point, which does not prevent the deletion: it is detached by it.
  ASSERT_TRUE(XiLire(Ressources(), classe));
  Ressources()->DefinirCursus(0);
  XiModifier(Ressources());
  std::vector<Cardinal> familles;
  ServicesCursus.SupprimerRelationsFamilleElement = [&](Cardinal e, Byte g) {
    familles.push_back(e);
    familles.push_back(g);
  };
  ASSERT_TRUE(SupprimerCursusNumero(bac));
  EXPECT_EQ(XiNombreFiches(Cursus()), 0u);
  EXPECT_EQ(XiNombreFiches(RelationsCursusModule()), 0u);
  EXPECT_EQ(NombreApportsMatiereElement(bac, GenreApportCursus), 0);
  EXPECT_EQ(NombreApportsMatiereElement(anglais, GenreApportModule), 1);  // the module stays
  EXPECT_EQ(familles, (std::vector<Cardinal>{bac, GF_Cursus}));
  EXPECT_FALSE(RessourceAUnCursus(groupe));
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

// The families find curricula and modules by address and by number.
TEST_F(SupCursusTest, LesFamillesAtteignentCursusEtModules) {
  const Cardinal bac = NouveauCursus("Bac");
  const Cardinal anglais = NouveauModule("Anglais");
  DonnerAdresse(UniteModules, anglais, 104);
  const TElementsFamille& cursus = ElementsFamilles[GF_Cursus];
  const TElementsFamille& modules = ElementsFamilles[GF_Module];
  // The callbacks are checked for being filled in before they are called.
  ASSERT_TRUE(cursus.ExisteElement && modules.ElementDAdresse && modules.ElementCourant);
  EXPECT_TRUE(cursus.ExisteElement(bac));
  // Bac is the only curriculum, so the next number has no record.
  EXPECT_FALSE(cursus.ExisteElement(bac + 1));
  EXPECT_EQ(modules.ElementDAdresse(104), anglais);
  EXPECT_EQ(modules.AdresseElement(anglais), 104);
  // ElementCourant takes no number and answers from the current record of the modules table.
  ASSERT_TRUE(XiLire(Modules(), anglais));
  EXPECT_EQ(modules.ElementCourant(), anglais);
}

TEST_F(SupCursusTest, LesTotauxComptentLesModulesDuCursus) {
  const Cardinal bac = NouveauCursus("Bac");
  const Cardinal anglais = NouveauModule("Anglais");
  const Cardinal maths = NouveauModule("Maths");
  ASSERT_TRUE(CreerRelationCursusModule(bac, anglais));
  Apport(GenreApportCursus, bac, 1, Cours, 10);
  Apport(GenreApportModule, anglais, 2, Cours, 20);
  Apport(GenreApportModule, anglais, 3, Cours, 5);
  Apport(GenreApportModule, maths, 4, Cours, 100);  // not in the curriculum
  ASSERT_TRUE(XiLire(Modules(), anglais));
  // 20 + 5 from the module's two contributions. The curriculum's total below adds its own 10 to
  // these 25, and the 100 of Maths stays out because no relation links it to Bac.
  EXPECT_EQ(TotalApportsModule(), 25);
  ASSERT_TRUE(XiLire(Cursus(), bac));
  EXPECT_EQ(TotalApportsCursus(), 35);
  std::vector<Cardinal> modules;
  PourChaqueModuleDuCursus([&] {
    modules.push_back(XiNumeroCourant(Modules()));
    return false;
  });
  EXPECT_EQ(modules, std::vector<Cardinal>{anglais});
  EXPECT_EQ(XiNumeroCourant(Cursus()), bac);  // the walks keep the positions
}

}  // namespace
