/*
 * Tests the small reference tables (countries, places, admission terms, civilities and weightings)
 * and their links with students, resources and courses. One test loads fixture files into a
 * library base, deletes a country and checks the bytes written back. The others run on tables in
 * memory through SupReferencesTest, which replaces the hooks for text lookup and change marking.
 * Most calls act on the current record of a table, so the tests often read a record again before
 * changing or checking it.
 */
#include "data/resources/SupReferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "framework/Traduction.h"
#include "netlib/BaseDeTest.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

// The fixtures are found from the path of this source file, so the working directory of the test
// run does not matter as long as __FILE__ leads to the source tree.
std::filesystem::path FixtureReferences(const std::string& nom) {
  return std::filesystem::path(__FILE__).parent_path() / "data" / nom;
}

void CreerTables() {
  CreerTablePays();
  CreerTableLieux();
  CreerTableModalites();
  CreerTableCivilites();
  CreerTablePonderations();
}

void LibererTables() {
  LibererTablePays();
  LibererTableLieux();
  LibererTableModalites();
  LibererTableCivilites();
  LibererTablePonderations();
  // The table numbers are global and would outlive the tables just freed; zero clears them for the
  // next test.
  for (Integer slot : {NT_PAY, NT_LIE, NT_MAD, NT_CIV, NT_PON}) NumerosTables[slot] = 0;
}

// --- the tables in a library base ---------------------------------------------------------------

class TBaseReferences : public TNetBase {
 public:
  TBaseReferences()
      : TNetBase(CreerFormatterBinaire, [](TNetBase* b, TClasseFormatter c) -> TNetControleBase* {
          return new nettest::TControleTest(b, c);
        }) {}
  ~TBaseReferences() override { OublierTables(); }
  void DeclarerTables(const TypeVersionBase&) override {
    // Looking at the countries alone is enough, because CreerTables makes the five tables together
    // and LibererTables frees them together.
    if (!Pays()) CreerTables();
    DeclarerTablePays();
    DeclarerTableLieux();
    DeclarerTableModalites();
    DeclarerTableCivilites();
    DeclarerTablePonderations();
  }
  TypeVersionBase Version() const override { return {"Test", 6, 0, 0, 0}; }
};

// Files written by tools/generer_references.py load (the weightings in the
// layout of a base below 3.0.20), and are written back in the current layout
// with the references mapped to the new slots.
TEST(SupReferencesBase, LesFichiersSeLisentEtSeReecrivent) {
  nettest::EnvironnementBase env;
  testsupport::TempDir dir;
  testsupport::HookGuard hooks;
  hooks.Keep(ReferencesEleve);
  hooks.Keep(ReferencesRessource);
  // Emptied before the base is made, so the later assertion that the place, town and civility
  // links are set shows that they were filled in during this test.
  ReferencesEleve = {};
  ReferencesRessource = {};
  FabriqueNetBaseHook = [] { return new TBaseReferences(); };
  auto* base = static_cast<TBaseReferences*>(NetBaseNumero(0));
  ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  base->ChangerVersion({"Test", 3, 0, 19, 0});
  // Countries come before places: a place's stored country address is turned into a record number
  // as it is read, which needs the countries already loaded.
  const std::pair<Integer, const char*> tables[] = {
      {NT_PAY, "PAY"}, {NT_LIE, "LIE"}, {NT_MAD, "MAD"}, {NT_CIV, "CIV"}, {NT_PON, "PON"}};
  for (const auto& [slot, code] : tables) {
    std::filesystem::copy_file(FixtureReferences(std::string("REF.") + code), dir.File(std::string("PLAN.") + code));
    TCustomNetTable* table = base->Table(NumerosTables[slot]);
    ASSERT_NE(table, nullptr) << code;
    ASSERT_EQ(table->Fichier()->Lire(nullptr, true), nullptr) << code;
  }
  ASSERT_EQ(XiNombreFiches(Pays()), 2u);
  ASSERT_EQ(XiNombreFiches(Lieux()), 3u);
  // The lookup takes an address in the file, not a record number. Country slots are 66 bytes and
  // the first one is not a record, so the two countries sit at 66 and 132.
  const Cardinal belgique = PaysDeNumeroReseau(132);
  ASSERT_NE(belgique, 0u);
  EXPECT_EQ(NationalitePays(belgique), "Belge");
  EXPECT_EQ(NationalitePays(PaysDeNumeroReseau(66)), "Fran\xE7" "aise");
  EXPECT_EQ(CodePays(belgique), "BEL");
  struct Cas {
    Integer adresse;
    const char* libelle;
    Cardinal pays;
  };
  for (const Cas& c : {Cas{36, "Li\xE8ge", belgique}, Cas{72, "Nulle part", 0}, Cas{108, "Perdu", 0}}) {
    ASSERT_TRUE(AllerLieuNumeroReseau(c.adresse)) << c.libelle;
    EXPECT_EQ(LibelleLieuCourant(), c.libelle);
    EXPECT_EQ(Lieux()->Pays, c.pays) << c.libelle;  // a lost country reads as none
  }
  EXPECT_EQ(LibelleModalite(ModaliteDeNumeroReseau(61)), "Admission sur dossier");
  EXPECT_EQ(TexteCivilite(CiviliteDeNumeroReseau(12)), "Dr");
  EXPECT_EQ(ValeurPonderation(PonderationDeNumeroReseau(8)), 18000u);
  // The students and the resources reach the places through these.
  ASSERT_TRUE(ReferencesEleve.LibelleLieu && ReferencesRessource.Ville && ReferencesRessource.Civilite);
  EXPECT_EQ(ReferencesEleve.NomPays(belgique), "Belgique");

  // The first country deleted: the file written again holds Belgium in the
  // first slot, and Liège refers to that slot.
  ASSERT_TRUE(AllerPaysNumeroReseau(66));
  ASSERT_TRUE(SupprimerPaysCourant());
  // The version decides the layout, so it is raised before writing; the weightings were read under
  // 3.0.19 and now go out in the current form.
  base->ChangerVersion({"Test", 6, 0, 0, 0});
  ASSERT_EQ(base->Ecrire(), nullptr);
  const std::vector<Byte> pays = testsupport::ReadFileBytes(dir.File("PLAN.PAY"));
  ASSERT_EQ(pays.size(), 2u * TailleStockeePays);
  // In a country slot the name starts at byte 4. A short string of 30 characters takes 31 bytes
  // with its length, which puts the nationality at byte 35.
  EXPECT_EQ(LireChaineCourte(pays.data() + 66 + 4, 30), "Belgique");
  EXPECT_EQ(LireChaineCourte(pays.data() + 66 + 35, 30), "Belge");
  const std::vector<Byte> lieux = testsupport::ReadFileBytes(dir.File("PLAN.LIE"));
  ASSERT_EQ(lieux.size(), 4u * TailleStockeeLieu);
  for (Integer rang = 1; rang <= 3; ++rang) {
    const Byte* s = lieux.data() + rang * TailleStockeeLieu;
    // The place name takes bytes 0 to 30, byte 31 is padding written as zero, and the country
    // address follows at 32.
    EXPECT_EQ(s[31], 0);
    const bool liege = LireChaineCourte(s, 30) == "Li\xE8ge";
    // Belgium was at 132 when read and is at 66 once the first country is gone, so Liège must be
    // written with 66. The other two places have no country and get 0.
    EXPECT_EQ(GetLE<Integer>(s + 32), liege ? 66 : 0) << LireChaineCourte(s, 30);
  }
  const std::vector<Byte> ponderations = testsupport::ReadFileBytes(dir.File("PLAN.PON"));
  ASSERT_EQ(ponderations.size(), 4u * TailleStockeePonderation);
  EXPECT_EQ(GetLE<Cardinal>(ponderations.data() + 12), 72000u);
  LibererTables();
}

// --- the tables in memory -----------------------------------------------------------------------

class SupReferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesEleve);
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ReferencesPonderations);
    hooks_.Keep(SignalerModificationHook);
    hooks_.Keep(TexteDeCleHook);
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    ReferencesEleve = {};
    ReferencesRessource = {};
    ReferencesPonderations = {};
    CompteurIdentifiantsEleves = 0;
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTables();
    // Counts the calls that mark the data as changed, so a test can tell a refused operation from
    // one that wrote something.
    SignalerModificationHook = [this] { ++marques; };
    // Gives fixed texts for three default civilities, and for other keys the key itself in angle
    // brackets, so the results do not depend on a translation file.
    TexteDeCleHook = [](const std::string& cle, Integer) {
      if (cle == "SupCivilite/DefautM") return std::string("M.");
      if (cle == "SupCivilite/DefautMlle") return std::string("Mlle");
      if (cle == "SupCivilite/DefautMme") return std::string("Madame");  // cut to 5
      return "<" + cle + ">";
    };
  }
  void TearDown() override {
    // Restored before the tables are freed, since a test can leave the mode in consultation.
    ModeTravail = modeAvant;
    LibererTables();
    LibererTableEleves();
    LibererTableRelationsRessourceEleve();
    // The supervisor connected in SetUp must not outlive the test: later
    // tests in the same process would load their bases as an administrator.
    LibererTablesUtilisateurs();
    CodeUtilisateurConnecte.clear();
    UtilisateurConnecte = false;
  }
  // Lists the weightings' values in the order of the walk. The callback returns false to let the
  // walk go on to the next record.
  static std::vector<Cardinal> Valeurs() {
    std::vector<Cardinal> v;
    UnitePonderations.PourChaque([&] {
      v.push_back(Ponderations()->Valeur);
      return false;
    }, 1);
    return v;
  }
  static std::vector<std::string> Textes() {
    std::vector<std::string> v;
    UniteCivilites.PourChaque([&] {
      v.push_back(TexteCiviliteCourante());
      return false;
    });
    return v;
  }
  // Number of the record in the table's buffer; 0 means that none is current.
  Cardinal Courant(TUniteTableBase& u) { return XiNumeroCourant(u.Handle()); }
  // Gives every record the address a loaded base would (1000 + its number),
  // which the students' checks of existence go through; the current record
  // is kept.
  static void DonnerAdresses(TUniteTableBase& u) {
    const Cardinal courant = XiNumeroCourant(u.Handle());
    // The loop stops at the first number that cannot be read, so it relies on records numbered
    // from 1 without a gap, as they are just after creation.
    for (Cardinal n = 1; XiLire(u.Handle(), n); ++n) {
      *static_cast<Integer*>(u.Handle()) = Integer(1000 + n);
      XiModifier(u.Handle());
    }
    XiLire(u.Handle(), courant);
  }
  int marques = 0;
  Byte modeAvant = ModeTravail;
  testsupport::HookGuard hooks_;
};

TEST_F(SupReferencesTest, UneNouvelleBaseRecoitTreizePonderationsEtQuatreCivilites) {
  CreerPonderationsParDefaut();
  const std::vector<Cardinal> attendu = {0,     9000,  12000, 18000, 24000, 27000, 36000,
                                         45000, 48000, 54000, 60000, 63000, 72000};
  EXPECT_EQ(Valeurs(), attendu);
  ASSERT_TRUE(AllerPonderationNormale());
  EXPECT_EQ(Courant(UnitePonderations), 1u);  // the normal weighting first
  // A fourteenth value makes the table differ from the defaults; the second call must add nothing,
  // so the count stays at 13 + 1 = 14.
  ASSERT_TRUE(CreerPonderation(1000));
  CreerPonderationsParDefaut();  // only on an empty table
  EXPECT_EQ(Valeurs().size(), 14u);

  CreerCivilitesParDefaut();
  CreerCivilitesParDefaut();  // those present are refused
  EXPECT_EQ(Textes(), (std::vector<std::string>{"", "M.", "Mlle", "Madam"}));
  EXPECT_EQ(Courant(UniteCivilites), 0u);
  EXPECT_EQ(CiviliteVide(), 1u);
}

TEST_F(SupReferencesTest, LaPonderationNormaleEtLesCivilitesParDefautNeSeSupprimentPas) {
  CreerPonderationsParDefaut();
  CreerCivilitesParDefaut();
  ASSERT_TRUE(AllerPonderationNormale());
  EXPECT_FALSE(SupprimerPonderationCourante());
  // The four default civilities count as used even though no student or resource refers to them
  // here, and that is what blocks their deletion.
  for (Cardinal n = 1; n <= 4; ++n) {
    EXPECT_TRUE(CiviliteUtilisee(n)) << n;
    EXPECT_FALSE(SupprimerCiviliteNumero(n)) << n;
  }
  EXPECT_EQ(XiNombreFiches(Civilites()), 4u);
  // The new civility is the current record, so the calls without a number apply to it. The count
  // goes from 4 to 5 and back to 4.
  ASSERT_TRUE(CreerCivilite("Dr"));
  EXPECT_FALSE(CiviliteUtilisee());
  EXPECT_TRUE(SupprimerCiviliteCourante());
  EXPECT_EQ(XiNombreFiches(Civilites()), 4u);
}

// Every course using the weighting, as first or second one, gets the normal
// weighting before the record goes.
TEST_F(SupReferencesTest, SupprimerUnePonderationDonneLaNormaleAuxCours) {
  CreerPonderationsParDefaut();
  std::vector<std::pair<Cardinal, Cardinal>> remplacements;
  // Stands in for the courses: it notes which weighting is replaced by which, and checks that the
  // old one can still be read at that moment. Deleting the record before the replacement would
  // make its value read as 0.
  ReferencesPonderations.RemplacerPonderationCours = [&](Cardinal a, Cardinal n) {
    EXPECT_NE(ValeurPonderation(a), 0u);  // still there while the courses move
    remplacements.emplace_back(a, n);
  };
  // Just the 18000 weighting is reported as used, yet two replacements are expected below: the
  // deletion moves the courses without relying on this answer.
  ReferencesPonderations.CoursUtilisantPonderation = [](Cardinal p) { return ValeurPonderation(p) == 18000; };
  const Cardinal normale = PonderationNormale();
  TEnsembleNumeros tableau;
  UnitePonderations.PourChaque([&] {
    if (Ponderations()->Valeur == 18000 || Ponderations()->Valeur == 72000) TableIndInsererTrie(Courant(UnitePonderations), tableau);
    return false;
  });
  ASSERT_EQ(tableau.NombreElements, 2u);
  const Cardinal demi = tableau.Elements[0];
  EXPECT_TRUE(PonderationUtilisee(demi));
  EXPECT_FALSE(PonderationUtilisee(normale));
  EXPECT_TRUE(SupprimerPonderationsDuTableau(tableau));
  EXPECT_EQ(tableau.NombreElements, 2u);  // the caller's set is left as it was
  ASSERT_EQ(remplacements.size(), 2u);
  EXPECT_EQ(remplacements[0], std::make_pair(demi, normale));
  // Thirteen defaults less the two in the set leave eleven.
  EXPECT_EQ(Valeurs().size(), 11u);
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(SupReferencesTest, AllerCiviliteAdresseLitUnNumeroOuChercheUneAdresse) {
  CreerCivilitesParDefaut();
  ASSERT_TRUE(CreerCivilite("Dr"));
  ASSERT_TRUE(CreerCivilite("Pr"));
  // Give the records addresses as a loaded base would.
  for (Cardinal n = 1; n <= 6; ++n) {
    ASSERT_TRUE(XiLire(Civilites(), n));
    // Record 2 gets address 6, which is also the number of record 6, so the two readings of the
    // argument compete; the other records get 100 times their number.
    Civilites()->Adresse = Integer(n == 2 ? 6 : n * 100);
    XiModifier(Civilites());
  }
  XiLire(Civilites(), 4);
  // No record has address 3, so 3 is taken as a record number. 6 leads to record 2 by its address
  // and not to record 6, and 500 finds record 5.
  EXPECT_TRUE(AllerCiviliteAdresse(3));
  EXPECT_EQ(Courant(UniteCivilites), 3u);
  EXPECT_TRUE(AllerCiviliteAdresse(6));
  EXPECT_EQ(Courant(UniteCivilites), 2u);
  EXPECT_TRUE(AllerCiviliteAdresse(500));
  EXPECT_EQ(Courant(UniteCivilites), 5u);
  EXPECT_FALSE(AllerCiviliteAdresse(0));
  EXPECT_FALSE(AllerCiviliteAdresse(-3));
  EXPECT_FALSE(AllerCiviliteAdresse(7));  // no record has that address
  EXPECT_EQ(Courant(UniteCivilites), 5u);  // the former record read back
}

TEST_F(SupReferencesTest, SupprimerUnPaysLeRetireDeSesLieuxEtDeSesEleves) {
  ASSERT_TRUE(CreerPays("France", "Fran\xE7" "aise", "FRANCE"));
  const Cardinal france = Courant(UnitePays);
  // The code is cut to three characters: FRANCE is stored as FRA.
  EXPECT_EQ(CodePaysCourant(), "FRA");
  ASSERT_TRUE(CreerPays("Italie", "Italienne", "ITA"));
  const Cardinal italie = Courant(UnitePays);
  // The name alone makes the duplicate, since the nationality and the code differ. The refusal
  // also leaves Italy as the current country.
  EXPECT_FALSE(CreerPays("France", "Autre", "FR2"));  // a name already held
  EXPECT_EQ(Courant(UnitePays), italie);
  for (const char* l : {"Lyon", "Nice"}) {
    ASSERT_TRUE(CreerLieu(l));
    ASSERT_TRUE(ModifierPaysLieu(france));
  }
  ASSERT_TRUE(CreerLieu("Rome"));
  ASSERT_TRUE(ModifierPaysLieu(italie));
  EXPECT_FALSE(ModifierPaysLieu(99));  // no such country
  // Must come before ModifierPaysEleve, which checks that the country exists through its address;
  // records made in memory have none yet.
  DonnerAdresses(UnitePays);
  ASSERT_TRUE(CreerEleve("Martin", "Paul", 0));
  ASSERT_TRUE(ModifierPaysEleve(france));
  std::vector<std::string> lieux;
  PourChaqueLieuDuPays(france, [&] {
    lieux.push_back(LibelleLieuCourant());
    return false;
  });
  EXPECT_EQ(lieux, (std::vector<std::string>{"Lyon", "Nice"}));
  // Italy was the last country created, so France is read again: PaysUtilise and
  // SupprimerPaysCourant take no number and act on the buffer.
  ASSERT_TRUE(XiLire(Pays(), france));
  EXPECT_TRUE(PaysUtilise());
  const int marquesAvant = marques;
  ASSERT_TRUE(SupprimerPaysCourant());
  EXPECT_GT(marques, marquesAvant);
  // The callback would return true at the first place found, so a false result means that no place
  // refers to France any more.
  EXPECT_FALSE(PourChaqueLieuDuPays(france, [] { return true; }));
  ASSERT_TRUE(AllerLieuParLibelle("Rome"));
  // Italy keeps its record number when France goes, so the reference held by Rome stays valid.
  EXPECT_EQ(Lieux()->Pays, italie);
  ASSERT_TRUE(AllerEleveParNomPrenom("Martin", "Paul"));
  EXPECT_EQ(Eleves()->Pays, 0u);
  EXPECT_EQ(XiNombreFiches(Pays()), 1u);
}

TEST_F(SupReferencesTest, SupprimerUnLieuOuUneModaliteLesRetireDesEleves) {
  ASSERT_TRUE(CreerLieu("Lyon"));
  const Cardinal lyon = Courant(UniteLieux);
  // A label of 70 characters is accepted and cut to 60, not refused.
  ASSERT_TRUE(CreerModalite(std::string(70, 'x')));
  EXPECT_EQ(LibelleModaliteCourante().size(), 60u);
  const Cardinal modalite = Courant(UniteModalites);
  DonnerAdresses(UniteLieux);
  DonnerAdresses(UniteModalites);
  ASSERT_TRUE(CreerEleve("Martin", "Paul", 0));
  ASSERT_TRUE(ModifierLieuNaissanceEleve(lyon));
  // The same place serves as birthplace and as town, so its deletion has two separate fields to
  // clear in one student.
  ASSERT_TRUE(ModifierVilleEleve(lyon));
  ASSERT_TRUE(ModifierModaliteAdmissionEleve(modalite));
  EXPECT_EQ(VilleEleve(), "Lyon");
  ASSERT_TRUE(AllerLieuParLibelle("Lyon"));
  EXPECT_TRUE(LieuUtilise());
  ASSERT_TRUE(SupprimerLieuCourant());
  ASSERT_TRUE(XiLire(Modalites(), modalite));
  EXPECT_TRUE(ModaliteUtilisee());
  ASSERT_TRUE(SupprimerModaliteNumero(modalite));
  // The student is read again because the deletions change the stored record; fields checked in an
  // older buffer would prove nothing.
  ASSERT_TRUE(AllerEleveParNomPrenom("Martin", "Paul"));
  EXPECT_EQ(Eleves()->LieuNaissance, 0u);
  EXPECT_EQ(Eleves()->Ville, 0u);
  EXPECT_EQ(Eleves()->ModaliteAdmission, 0u);
  EXPECT_FALSE(AllerLieuParLibelle("Lyon"));
}

// No change of these tables while the working mode is consultation.
TEST_F(SupReferencesTest, LaConsultationRefuseToutChangement) {
  // One record is made in each table before the mode changes, so each has a current record and the
  // refusals below come from the mode and not from an empty table.
  ASSERT_TRUE(CreerPays("France", "Fran\xE7" "aise", "FRA"));
  ASSERT_TRUE(CreerLieu("Lyon"));
  ASSERT_TRUE(CreerModalite("Dossier"));
  ASSERT_TRUE(CreerCivilite("Dr"));
  ASSERT_TRUE(CreerPonderation(5000));
  ModeTravail = ModeConsultation;
  const int marquesAvant = marques;
  EXPECT_FALSE(CreerPays("Italie", "Italienne", "ITA"));
  EXPECT_FALSE(ModifierNomPays("Gaule"));
  EXPECT_FALSE(SupprimerPaysCourant());
  EXPECT_FALSE(CreerLieu("Nice"));
  EXPECT_FALSE(ModifierLibelleLieu("Nice"));
  EXPECT_FALSE(SupprimerLieuCourant());
  EXPECT_FALSE(ModifierNomModalite("Concours"));
  EXPECT_FALSE(SupprimerModaliteCourante());
  EXPECT_FALSE(CreerCivilite("Pr"));
  EXPECT_FALSE(SupprimerCiviliteCourante());
  EXPECT_FALSE(ModifierValeurPonderation(6000));
  EXPECT_FALSE(SupprimerPonderationCourante());
  EXPECT_EQ(marques, marquesAvant);
  // The refused rename must leave the buffer alone too, not just the stored record.
  EXPECT_EQ(NomPaysCourant(), "France");
  EXPECT_EQ(ValeurPonderation(Courant(UnitePonderations)), 5000u);
}

// A rename to a text another record holds is refused and leaves the buffer
// as the record stands.
TEST_F(SupReferencesTest, UnDoublonEstRefuseSansRienEcrire) {
  ASSERT_TRUE(CreerCivilite("Dr"));
  ASSERT_TRUE(CreerCivilite("Pr"));
  // Pr is current as the last one created, so this tries to give it the text that Dr already
  // holds.
  EXPECT_FALSE(ModifierNomCivilite("Dr"));
  EXPECT_EQ(TexteCiviliteCourante(), "Pr");
  ASSERT_TRUE(CreerPonderation(100));
  ASSERT_TRUE(CreerPonderation(200));
  EXPECT_FALSE(ModifierValeurPonderation(100));
  EXPECT_EQ(Ponderations()->Valeur, 200u);
  EXPECT_FALSE(CreerPonderation(100));
  // A refused creation puts the former record back in the buffer: the value is 200 again, not the
  // 100 that was tried.
  EXPECT_EQ(Ponderations()->Valeur, 200u);
}

}  // namespace
