/*
 * Checks the student record at two levels: the conversion between stored bytes and the record in
 * memory, then the operations on the table in memory. The conversion tests choose a layout from
 * the open base's version, read a fixture with it and compare what is written back, with no table
 * created. The table tests connect the supervisor, create the tables and replace the hooks by
 * recorders, so that signals, texts and window calls can be compared. Most operations act on the
 * current record, so a test reads a record by its number before changing it. The identifier
 * counter, the open version and the hooks are globals, which each fixture sets up again.
 */
#include "data/resources/SupEleve.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SuperviseurDeTest.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

// Reads a bounded short-string field as plain text; maximum is the length limit of that field, for
// instance 25 for the name.
std::string T(const Byte* champ, Integer maximum) { return LireChaineCourte(champ, maximum); }

// Places, countries and modes answer record number = address / 10 for the
// addresses the fixtures hold; any other address is unknown.
void InstallerReferences() {
  // Emptied first, so that a callback not assigned below is unset rather than left from an earlier
  // test.
  ReferencesEleve = {};
  auto lieu = [](Integer a) { return a == 1120 ? Cardinal(112) : Cardinal(0); };
  ReferencesEleve.Lieu = lieu;
  ReferencesEleve.Pays = [](Integer a) { return a == 2240 ? Cardinal(224) : Cardinal(0); };
  ReferencesEleve.Modalite = [](Integer a) { return a == 3360 ? Cardinal(336) : Cardinal(0); };
  // The way back, used for writing: 112 gives 1120. One function serves the three kinds because
  // their numbers differ; any other number, 0 included, gives address 0.
  auto adresse = [](Cardinal n) { return n == 112 || n == 224 || n == 336 ? Integer(n * 10) : 0; };
  ReferencesEleve.AdresseLieu = adresse;
  ReferencesEleve.AdressePays = adresse;
  ReferencesEleve.AdresseModalite = adresse;
}

// Fixture of the conversions: it needs the reference callbacks, the counter and the open version,
// but no table.
class EleveDispositionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesEleve);
    InstallerReferences();
    // From zero, an identifier found in the counter afterwards can only come from a record that
    // was read.
    CompteurIdentifiantsEleves = 0;
    versionAvant = VersionBaseOuverte;
  }
  void TearDown() override {
    VersionBaseOuverte = versionAvant;
  }
  // Reads a whole fixture as a base of version ma.mi.re would. The version stays open after the
  // return, until the next call or TearDown. The record gets address 99 and is read as a creation.
  TFicheEleve Lire(const std::string& nom, Integer ma, Integer mi, Integer re) {
    VersionBaseOuverte = TypeVersionBase{"", ma, mi, re, 0};
    const std::size_t rang = ChoisirDisposition(DispositionsEleve(), VersionBaseOuverte);
    const std::vector<Byte> stocke = FixtureBytes(__FILE__, nom);
    // The file holds exactly one record, so its size tells whether the version led to the intended
    // layout. These checks are EXPECT because a fatal assertion needs a function returning void.
    EXPECT_EQ(Integer(stocke.size()), DispositionsEleve()[rang].Taille) << nom;
    TFicheEleve f{};
    EXPECT_TRUE(LireEleveStocke(rang, stocke.data(), f, 99, GM_Creation));
    return f;
  }
  TypeVersionBase versionAvant;
  testsupport::HookGuard hooks_;
};

// Every layout read from the fixtures, then written back in layout E and
// compared with the record the generator expects.
TEST_F(EleveDispositionsTest, ChaqueDispositionSeLitEtSeReecritEnDispositionE) {
  // A false flag means that the layout has no such field, which must then read as empty or 0
  // instead of keeping stray bytes.
  struct Cas {
    const char* fixture;
    const char* attendu;
    Integer ma, mi, re;
    bool complet;      // layout B and later: addresses, phones, curriculum
    bool modalite;     // layout C and later
    bool identifiant;  // layout D and later
  };
  // 5.0.9 and 6.1.0 read the same fixture and must give the same record. For layout E the expected
  // output is the input itself.
  const Cas cas[] = {
      {"ele_A.bin", "ele_A_en_E.bin", 4, 0, 0, false, false, false},
      {"ele_B.bin", "ele_B_en_E.bin", 4, 0, 5, true, false, false},
      {"ele_C.bin", "ele_C_en_E.bin", 4, 0, 7, true, true, false},
      {"ele_D.bin", "ele_D_en_E.bin", 5, 0, 8, true, true, true},
      {"ele_E.bin", "ele_E.bin", 5, 0, 9, true, true, true},
      {"ele_E.bin", "ele_E.bin", 6, 1, 0, true, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fixture);
    const TFicheEleve f = Lire(c.fixture, c.ma, c.mi, c.re);
    // The address comes from the caller of the reading, not from the stored bytes.
    EXPECT_EQ(f.Adresse, 99);
    EXPECT_EQ(f.Identifiant, 4242u);
    // An accented letter is a single byte in the record. The hexadecimal escape ends at the first
    // character that is not a hexadecimal digit, here "v".
    EXPECT_EQ(T(f.Nom, 25), "Lef\xE8vre");
    EXPECT_EQ(T(f.Prenom, 25), "Zo\xE9 Anne");
    EXPECT_EQ(T(f.NumeroNational, 16), "123456789AB");
    EXPECT_EQ(T(f.EMail, 60), "zoe@exemple.fr");
    EXPECT_EQ(T(f.Proprietaire, 3), "ADM");
    EXPECT_DOUBLE_EQ(f.DateNaissance, 38000.0);
    // The record keeps numbers, not addresses: the stored 1120 has become 112 through the
    // callbacks, and 2240 has become 224.
    EXPECT_EQ(f.LieuNaissance, 112u);
    EXPECT_EQ(f.Pays, 224u);
    EXPECT_EQ(f.Sexe, 1);
    EXPECT_EQ(f.Redoublant, 1);
    EXPECT_EQ(f.MotDePasse[0], 13);
    EXPECT_EQ(f.MotDePasse[13], 13);
    EXPECT_EQ(T(f.Adresse2, 60), c.complet ? "B\xE2t. C" : "");
    EXPECT_EQ(T(f.Cursus, 60), c.complet ? "Bac S" : "");
    EXPECT_EQ(f.Ville, c.complet ? 112u : 0u);
    EXPECT_EQ(f.ModaliteAdmission, c.modalite ? 336u : 0u);
    EXPECT_EQ(T(f.IdentifiantExterne, 80), c.identifiant ? "INE-0001" : "");
    // Only the layout E fixture reads as unpublished; the records of the four older layouts must
    // come out published.
    EXPECT_EQ(f.Publie, std::string(c.fixture) == "ele_E.bin" ? 0 : 1);
    EXPECT_EQ(f.Marque, 0);
    // Lire starts from a zeroed record, so this 1 was set by the reading.
    EXPECT_EQ(f.Visible, 1);
    // The first case raises the counter from 0 to 4242; the later ones read the same identifier
    // and must leave it there.
    EXPECT_EQ(CompteurIdentifiantsEleves, 4242u);
    // Filled with 0xAA, so that a byte the writing forgets differs from the expected file, unless
    // that byte is 0xAA there too.
    std::vector<Byte> ecrit(TailleStockeeEleve, 0xAA);
    ASSERT_TRUE(EcrireEleveStocke(f, ecrit.data()));
    EXPECT_EQ(ecrit, FixtureBytes(__FILE__, c.attendu));
  }
}

TEST_F(EleveDispositionsTest, UneReferencePerdueSeLitCommeAucune) {
  std::vector<Byte> s = FixtureBytes(__FILE__, "ele_E.bin");
  // Offsets 368 and 372 of layout E hold the addresses of the birth place and of the country. No
  // callback knows 5555, while 0 is the stored form of "none".
  PutLEInt32(s.data() + 368, 5555);  // a place that no longer exists
  PutLEInt32(s.data() + 372, 0);
  TFicheEleve f{};
  f.LieuNaissance = 77;  // a value left in the buffer must not survive
  // The last rank is the current layout, the one EcrireEleveStocke writes.
  ASSERT_TRUE(LireEleveStocke(DispositionsEleve().size() - 1, s.data(), f, 1, GM_Creation));
  EXPECT_EQ(f.LieuNaissance, 0u);
  EXPECT_EQ(f.Pays, 0u);
  std::vector<Byte> ecrit(TailleStockeeEleve);
  ASSERT_TRUE(EcrireEleveStocke(f, ecrit.data()));
  // The lost address is not carried along: 5555 was read as number 0, and number 0 is written as
  // address 0.
  EXPECT_EQ(GetLEInt32(ecrit.data() + 368), 0);
}

// Marque and Visible belong to the working session. A creation resets them to 0 and 1, as the
// layout test shows; a modification must leave the opposite values set here.
TEST_F(EleveDispositionsTest, MarqueEtVisibleRestentLocauxHorsChargement) {
  const std::vector<Byte> s = FixtureBytes(__FILE__, "ele_E.bin");
  TFicheEleve f{};
  f.Marque = 1;
  f.Visible = 0;
  ASSERT_TRUE(LireEleveStocke(DispositionsEleve().size() - 1, s.data(), f, 1, GM_Modification));
  EXPECT_EQ(f.Marque, 1);
  EXPECT_EQ(f.Visible, 0);
  // A deletion converts nothing (the table kit's conversions).
  const TProceduresNetXi p = UniteEleves.Conversions(
      [](const Byte* stocke, TFicheEleve& fiche, Integer n, TypeGenreModif g) {
        return LireEleveStocke(0, stocke, fiche, n, g);
      },
      nullptr);
  TFicheEleve g{};
  // A value unlike the stored 4242, to show that the deletion leaves the record alone.
  g.Identifiant = 5;
  // The conversion takes a pointer to modifiable bytes, hence the cast on a constant vector.
  EXPECT_TRUE(p.NetXiToXi(const_cast<Byte*>(s.data()), &g, 1, GM_Suppression));
  EXPECT_EQ(g.Identifiant, 5u);
}

// Reading raises the counter to the highest identifier met and no further: 4242 is below 9000, so
// 9000 stays. Lowering it would let new students receive identifiers already given.
TEST_F(EleveDispositionsTest, LeCompteurNeBaissePas) {
  CompteurIdentifiantsEleves = 9000;
  Lire("ele_E.bin", 6, 0, 0);
  EXPECT_EQ(CompteurIdentifiantsEleves, 9000u);
}

// --- the table in memory -----------------------------------------------------------------

class FenetreEssai : public TFenetreAttenteDonnees {
 public:
  // The window writes in a journal it does not own, which must outlive it; here it is a member of
  // the test.
  explicit FenetreEssai(std::vector<std::string>& journal) : journal_(journal) {}
  // Each call adds one line, so that the comparison covers the order of the calls as well as their
  // values.
  void SetValeurMax(Integer m) override { journal_.push_back("max " + std::to_string(m)); }
  void SetValeur(Integer v) override { journal_.push_back("valeur " + std::to_string(v)); }
  void Afficher() override { journal_.push_back("afficher"); }
  void Masquer() override { journal_.push_back("masquer"); }

 private:
  std::vector<std::string>& journal_;
};

// Fixture of the table tests, with an empty students table and a connected supervisor, who has the
// right to create and change.
class SupEleveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The globals go to the guard before anything below replaces them. Two of the new hooks
    // capture this test object, so they must not stay in place after it.
    hooks_.Keep(ReferencesEleve);
    hooks_.Keep(SignalerModificationHook);
    hooks_.Keep(TexteDeCleHook);
    hooks_.Keep(CreerFenetreAttenteHook);
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    InstallerReferences();
    CompteurIdentifiantsEleves = 0;
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    SignalerModificationHook = [this] { ++marques; };
    // Returns the key itself between angle brackets, so that a test checks which text is asked for
    // without depending on a translation.
    TexteDeCleHook = [](const std::string& cle, Integer) { return "<" + cle + ">"; };
    CreerFenetreAttenteHook = [this](const std::string& titre) {
      // The title is logged at the creation of the window, hence before any of its own calls.
      journal.push_back("titre " + titre);
      return std::make_unique<FenetreEssai>(journal);
    };
  }
  void TearDown() override {
    LibererTableEleves();
    LibererTableRelationsRessourceEleve();
    LibererTablesUtilisateurs();
  }
  // Relies on CreerEleve leaving the new record current, which is how its number is found. A date
  // of 0 means no date.
  Cardinal Creer(const std::string& nom, const std::string& prenom, double date = 0) {
    EXPECT_TRUE(CreerEleve(nom, prenom, date)) << nom;
    return XiNumeroCourant(Eleves());
  }
  // Number of modifications signalled since SetUp, creations possibly included; tests compare it
  // with a value taken beforehand.
  int marques = 0;
  std::vector<std::string> journal;
  testsupport::HookGuard hooks_;
};

TEST_F(SupEleveTest, UnDoublonNomPrenomDateEstRefuseSansConsommerDIdentifiant) {
  Creer("Durand", "Paul", 40000);
  EXPECT_EQ(Eleves()->Identifiant, 1u);
  EXPECT_EQ(ProprietaireEleve(), "SPR");
  EXPECT_EQ(PublicationEleve(), 1);
  EXPECT_FALSE(CreerEleve("DURAND", "paul", 40000));  // the index ignores case
  // The refused creation has not advanced the counter, so the next student gets 2 and no
  // identifier is skipped.
  EXPECT_EQ(CompteurIdentifiantsEleves, 1u);
  // One day later is another key: the name and first name may repeat if the date differs.
  Creer("Durand", "Paul", 40001);
  EXPECT_EQ(Eleves()->Identifiant, 2u);
  // Neither the creations nor the refusal may leave a treatment on the stack.
  EXPECT_EQ(PileTraitements.Nombre, 0u);
  EXPECT_TRUE(AllerEleveParNomPrenomDate("Durand", "Paul", 40000));
  EXPECT_EQ(Eleves()->Identifiant, 1u);
  EXPECT_EQ(NombreElevesNomPrenom("Durand", "Paul"), 2);
  EXPECT_EQ(NombreElevesNomDate("Durand", 40001), 1);
  // Names compared byte for byte, though the indexes walked ignore case; a
  // date not set matches no date.
  Creer("DURAND", "Paul", 40001.0 + 1);
  Creer("Durand", "", 0);
  // The table now holds Durand Paul twice (40000 and 40001), DURAND Paul (40002) and Durand
  // without first name or date. The exact spelling "Durand", "Paul" therefore still counts 2.
  EXPECT_EQ(NombreElevesNomPrenom("Durand", "Paul"), 2);
  EXPECT_EQ(NombreElevesNomPrenom("DURAND", "Paul"), 1);
  EXPECT_EQ(NombreElevesNomPrenom("Durand", ""), 1);
  EXPECT_EQ(NombreElevesNomDate("DURAND", 40002), 1);
  EXPECT_EQ(NombreElevesNomDate("Durand", 40002), 0);
  // One Durand does have date 0, yet the answer is 0: "not set" is not a date to search for.
  EXPECT_EQ(NombreElevesNomDate("Durand", 0), 0);
}

TEST_F(SupEleveTest, SansDroitRienNEstEcritNiEmpile) {
  const Cardinal e = Creer("Durand", "Paul");
  ASSERT_EQ(ConnexionUtilisateur("INV", ""), 0);  // the guest: consultation
  EXPECT_FALSE(CreerEleve("Martin", "Luc", 0));
  // Makes Durand current again after the refused creation, so that the following refusals concern
  // an existing student.
  XiLire(Eleves(), e);
  EXPECT_FALSE(ModifierNomEleve("Autre"));
  // The refusal must leave the old name in the buffer as well, since the accessors read it there.
  EXPECT_EQ(NomEleve(), "Durand");
  EXPECT_FALSE(SupprimerEleveCourant(false));
  EXPECT_EQ(XiNombreFiches(Eleves()), 1u);
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(SupEleveTest, LesModificateursCoupentEtSignalent) {
  Creer("Durand", "Paul");
  // Taken after the creation, so that only the three changes below are counted.
  const int avant = marques;
  EXPECT_TRUE(ModifierNomEleve(std::string(40, 'x')));
  // The field holds 25 characters, and the longer name is accepted and cut rather than refused.
  // The postal code below is cut the same way to 5.
  EXPECT_EQ(NomEleve(), std::string(25, 'x'));
  EXPECT_TRUE(ModifierCodePostalEleve("7500123"));
  EXPECT_EQ(CodePostalEleve(), "75001");
  EXPECT_TRUE(ModifierPrenomEleve("  Jean Pierre"));
  // Leading blanks are skipped and the blank that ends the first word is kept.
  EXPECT_EQ(PremierPrenomEleve(), "Jean ");
  EXPECT_EQ(marques, avant + 3);
}

// A name longer than its field is cut without the blanks the cut leaves at
// its end (no double blank where it joins the first name), at its creation,
// its changes and its lookups alike; a name that fits is kept as it is.
TEST_F(SupEleveTest, UnNomCoupeNeGardePasLeBlancDeLaCoupe) {
  // 24 letters, one less than the field: with " Yz" behind them the cut at 25 falls just after the
  // blank, which must go. With "y Z" the 25th character is a letter and stays. "Jean " fits, so
  // its final blank is kept.
  const std::string long24 = "Abcdefghijklmnopqrstuvwx";
  struct Cas {
    std::string texte, stocke;
  } cas[] = {{long24 + " Yz", long24},
             {long24 + "    ", long24},
             {"Abcdefghijklmnopqrstuv    Yz", "Abcdefghijklmnopqrstuv"},
             {long24 + "y Z", long24 + "y"},
             {"Jean ", "Jean "},
             {"", ""}};
  for (const Cas& c : cas) EXPECT_EQ(NomEleveCoupe(c.texte), c.stocke) << "[" << c.texte << "]";

  // The first name is cut at 25 too, right after "X", which leaves no blank to remove.
  const Cardinal e = Creer(long24 + " Yz", "Jean-Baptiste Alexandre X Y", 40000);
  EXPECT_EQ(NomEleve(), long24);
  EXPECT_EQ(PrenomEleve(), "Jean-Baptiste Alexandre X");
  EXPECT_EQ(NomPrenomEleve(e), long24 + " Jean-Baptiste Alexandre X");
  // The lookups receive the uncut text and must cut it as the creation did, otherwise a student
  // could not be found under the name typed to create him.
  EXPECT_TRUE(AllerEleveParNomPrenomDate(long24 + " Yz", "Jean-Baptiste Alexandre X Y", 40000));
  EXPECT_EQ(XiNumeroCourant(Eleves()), e);
  EXPECT_TRUE(AllerEleveParNomPrenom(long24 + " Yz", "Jean-Baptiste Alexandre X"));
  EXPECT_TRUE(AllerEleveParNomDate(long24 + "   ", 40000));
  // "Martin-Dupont de la Tour" has 24 characters and the 25th is a blank, so 24 remain.
  EXPECT_TRUE(ModifierNomEleve("Martin-Dupont de la Tour Auvergne"));
  EXPECT_EQ(NomEleve(), "Martin-Dupont de la Tour");
  EXPECT_TRUE(ModifierNomJFEleve("Martin-Dupont de la Tour Auvergne"));
  EXPECT_EQ(NomJFEleve(), "Martin-Dupont de la Tour");
  EXPECT_TRUE(ModifierPrenomEleve("Anne-Marie Louise Sophie E"));
  EXPECT_EQ(PrenomEleve(), "Anne-Marie Louise Sophie");
}

TEST_F(SupEleveTest, UneReferenceInconnueEstRefuseeEtZeroToujoursAccepte) {
  Creer("Durand", "Paul");
  // The callbacks know the place 112 only; a number without a place is refused before it gets into
  // the record.
  EXPECT_FALSE(ModifierLieuNaissanceEleve(5));
  EXPECT_TRUE(ModifierLieuNaissanceEleve(112));
  EXPECT_EQ(Eleves()->LieuNaissance, 112u);
  EXPECT_TRUE(RetirerLieuNaissanceEleve());
  EXPECT_EQ(Eleves()->LieuNaissance, 0u);
  ReferencesEleve = {};  // the places table does not exist
  EXPECT_FALSE(ModifierVilleEleve(112));
  // Removing a reference needs no lookup, so it works even with no callback set.
  EXPECT_TRUE(ModifierVilleEleve(0));
}

TEST_F(SupEleveTest, IdentifiantExterne) {
  const Cardinal a = Creer("Durand", "Paul");
  const Cardinal b = Creer("Martin", "Luc");
  XiLire(Eleves(), a);
  EXPECT_TRUE(ModifierIdentifiantEleve("X1"));
  EXPECT_FALSE(ModifierIdentifiantEleve("X1"));  // already his own
  // Looking for another holder of the identifier must not move the current record.
  EXPECT_EQ(XiNumeroCourant(Eleves()), a);
  XiLire(Eleves(), b);
  EXPECT_FALSE(ModifierIdentifiantEleve("x1"));  // another's, in other case
  EXPECT_TRUE(ModifierIdentifiantEleve(""));
  // Unlike "X1" given twice, an empty identifier is accepted when it is already empty; it is
  // exempt from the search for a holder.
  EXPECT_TRUE(ModifierIdentifiantEleve(""));
  EXPECT_TRUE(AllerEleveParIdentifiantExterne("X1"));
  EXPECT_EQ(XiNumeroCourant(Eleves()), a);
}

TEST_F(SupEleveTest, PublicationInchangeeNEcritRien) {
  Creer("Durand", "Paul");
  const int avant = marques;
  // A new student is already published, so there is nothing to change: the answer is false and no
  // modification is signalled.
  EXPECT_FALSE(ModifierPublicationEleve(true));
  EXPECT_EQ(marques, avant);
  EXPECT_TRUE(ModifierPublicationEleve(false));
  EXPECT_EQ(PublicationEleve(), 0);
}

TEST_F(SupEleveTest, UnRenommageRefuseLaisseLeTamponCommeLaFiche) {
  Creer("Durand", "Paul", 40000);
  Creer("Martin", "Paul", 40000);
  EXPECT_FALSE(ModifierNomEleve("Durand"));  // the unique (name, first name, date)
  // The new name was put in the buffer before the index refused it. Were it left there, the next
  // write of this record would carry it.
  EXPECT_EQ(NomEleve(), "Martin");
}

TEST_F(SupEleveTest, MajeurApres6575JoursStricts) {
  Creer("Durand", "Paul", 30000);
  // The limit is strict: exactly 6575 days after the birth date is not enough, one more day is.
  EXPECT_EQ(TexteMajeurEleve(30000 + 6575), "");
  EXPECT_EQ(TexteMajeurEleve(30000 + 6576), "<SupAffEleveMajeur>");
  // Dates are counted in days from 30/12/1899, so 30000 is 18/02/1982.
  EXPECT_EQ(TexteDateEleve(), "18/02/1982");
  EXPECT_EQ(TexteSexeEleve(true), "<SupAffEleveMasculin>");
  EXPECT_EQ(TexteRedoublantEleve(true), "");
  EXPECT_EQ(TexteRedoublantEleve(false), "<SupConst/Faux>");
  Creer("Martin", "Luc", 0);
  // Without a birth date no age is computed, however late the reference day; otherwise 99999 days
  // from 0 would pass the limit.
  EXPECT_EQ(TexteMajeurEleve(99999), "");
  EXPECT_EQ(TexteDateEleve(), "");
  EXPECT_FALSE(MotDePasseEleveDefini());
}

TEST_F(SupEleveTest, NombreElevesSelonLeFiltre) {
  const Cardinal a = Creer("A", "a");
  const Cardinal b = Creer("B", "b");
  const Cardinal c = Creer("C", "c");
  EXPECT_EQ(NombreEleves(1), 3);
  // Filter 2 counts students both visible and marked, and new ones are both. Unmarking B below
  // lowers this count to 2 but leaves filter 1, visible only, at 3.
  EXPECT_EQ(NombreEleves(2), 3);
  XiLire(Eleves(), b);
  MarquerEleve(false);
  EXPECT_EQ(NombreEleves(2), 2);
  EXPECT_EQ(NombreEleves(1), 3);
  for (Cardinal n : {a, b, c}) {
    XiLire(Eleves(), n);
    // Visible is changed in the buffer of the current record, then written by XiModifier; without
    // that write the next reading would lose it.
    Eleves()->Visible = 0;
    XiModifier(Eleves());
  }
  // Filter 0 ignores visibility and still counts everyone.
  EXPECT_EQ(NombreEleves(0), 3);
  EXPECT_EQ(NombreEleves(1), 0);
  EXPECT_EQ(NombreEleves(2), 0);
  EXPECT_EQ(NombreEleves(7), 0);
  XiLire(Eleves(), c);
  Eleves()->Visible = 1;
  XiModifier(Eleves());
  EXPECT_EQ(NombreEleves(1), 1);
}

TEST_F(SupEleveTest, OperationSurUnTableauAvecFenetreDAttente) {
  TEnsembleNumeros t;
  for (const char* n : {"A", "B", "C"}) TableIndInsererTrie(Creer(n, "x"), t);
  const Cardinal courant = XiNumeroCourant(Eleves());
  EXPECT_TRUE(ModifierSexeElevesDuTableau(t, 1));
  EXPECT_EQ(t.NombreElements, 0u);  // the caller's set is emptied
  // The operation walks through the three records but must return to the one that was current.
  EXPECT_EQ(XiNumeroCourant(Eleves()), courant);
  // The maximum is set before the window is shown, the value advances by one per student, and the
  // window is hidden at the end.
  const std::vector<std::string> attendu = {"titre <SupConstTraitement_en_cours_...7>", "max 3", "afficher",
                                            "valeur 1", "valeur 2", "valeur 3", "masquer"};
  EXPECT_EQ(journal, attendu);
  Integer femmes = 0;
  // Returning false continues the walk. Each student must have received 1, hence a sum of 3.
  PourChaqueEleve(0, [&] {
    femmes += Eleves()->Sexe;
    return false;
  });
  EXPECT_EQ(femmes, 3);
  journal.clear();
  TableIndInsererTrie(courant, t);
  EXPECT_TRUE(ModifierPublicationElevesDuTableau(t, false));
  EXPECT_TRUE(journal.empty());  // one record: no window
  // The previous call emptied the set, so this one has nothing to do and still succeeds.
  EXPECT_TRUE(ModifierSexeElevesDuTableau(t, 0));  // empty set
}

TEST_F(SupEleveTest, SuppressionDUnTableau) {
  TEnsembleNumeros t;
  const Cardinal a = Creer("A", "x");
  const Cardinal b = Creer("B", "x");
  Creer("C", "x");
  TableIndInsererTrie(a, t);
  TableIndInsererTrie(b, t);
  EXPECT_TRUE(SupprimerElevesDuTableau(t));
  EXPECT_EQ(XiNombreFiches(Eleves()), 1u);
  // Unlike the changes on a set, the deletion leaves in it the numbers of the records deleted.
  ASSERT_EQ(t.NombreElements, 2u);
  EXPECT_EQ(t.Elements[0], a);
  EXPECT_EQ(t.Elements[1], b);
  SupprimerTousLesEleves(false);
  EXPECT_EQ(XiNombreFiches(Eleves()), 0u);
}

TEST_F(SupEleveTest, LesTextesParNumeroGardentLaPosition) {
  const Cardinal a = Creer("Durand", "Paul");
  const Cardinal b = Creer("Martin", "");
  EXPECT_EQ(NomPrenomEleve(a), "Durand Paul");
  // With an empty first name the joining blank is left out as well.
  EXPECT_EQ(NomPrenomEleve(b), "Martin");
  // An unknown number gives an empty text, and this failed search must not move the current record
  // either.
  EXPECT_EQ(NomPrenomEleve(Cardinal(77)), "");
  EXPECT_EQ(XiNumeroCourant(Eleves()), b);
  EXPECT_TRUE(ExisteEleve(a));
  EXPECT_FALSE(ExisteEleve(77));
  EXPECT_EQ(XiNumeroCourant(Eleves()), b);
}

}  // namespace
