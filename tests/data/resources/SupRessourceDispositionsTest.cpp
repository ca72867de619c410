// Every stored layout of the resource table: a teacher record written by an
// independent generator (tools/generer_dispositions_ressources.py) from the
// layouts' offset tables is read with the layout its base version chooses,
// then loaded through a library base and saved again in 560-byte slots,
// which an independent reader (tools/lire_ressources.py) decodes.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "data/resources/SupRessource.h"
#include "netlib/BaseDeTest.h"
#include "netlib/BaseUtilisateurs.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

namespace fs = std::filesystem;
// The expectations and the reader script are found from this source's own path, as the compiler
// was given it.
const fs::path Ici = fs::path(__FILE__).parent_path();

// An empty piece between two separators is kept, but one after a final separator is not: "a;;b"
// gives three pieces and "a;" gives one. An empty line gives none.
std::vector<std::string> Decouper(const std::string& ligne, char sep) {
  std::vector<std::string> r;
  std::stringstream ss(ligne);
  std::string morceau;
  while (std::getline(ss, morceau, sep)) r.push_back(morceau);
  return r;
}

// Reads "key=value" pieces from index depuis on. The cut is at the first '=', so a value may
// itself contain one. A piece without '=' is ignored, and a repeated key keeps its last value.
std::map<std::string, std::string> Champs(const std::vector<std::string>& morceaux, std::size_t depuis) {
  std::map<std::string, std::string> m;
  for (std::size_t i = depuis; i < morceaux.size(); ++i) {
    const auto eg = morceaux[i].find('=');
    if (eg != std::string::npos) m[morceaux[i].substr(0, eg)] = morceaux[i].substr(eg + 1);
  }
  return m;
}

// One line of the expectations: the fixture's name, the base version that must choose its layout,
// the record size in bytes, and the values expected once it is read.
struct Cas {
  std::string Fichier;
  TypeVersionBase Version;
  Integer Taille;
  std::map<std::string, std::string> Attendu;
};

// A line reads "file;a.b.c.d;size;key=value;...". Lines with fewer than four pieces, blank ones
// included, are skipped. In the others the version needs its four numbers, and std::stoi throws if
// one of them or the size is not numeric. The order of the lines is kept, since the tests match it
// to the order of the layouts.
std::vector<Cas> LireCas() {
  std::vector<Cas> cas;
  std::ifstream f(Ici / "data" / "res_dispositions.txt");
  std::string ligne;
  while (std::getline(f, ligne)) {
    const auto m = Decouper(ligne, ';');
    if (m.size() < 4) continue;
    const auto v = Decouper(m[1], '.');
    cas.push_back({m[0], TypeVersionBase{"", std::stoi(v[0]), std::stoi(v[1]), std::stoi(v[2]), std::stoi(v[3])},
                   std::stoi(m[2]), Champs(m, 3)});
  }
  return cas;
}

// Two lowercase digits for each octet, high half first: 0x3A gives "3a". This is the form in which
// the expectations hold the week domain.
std::string Hex(const TypeDomaineHebdomadaire& d) {
  static const char* chiffres = "0123456789abcdef";
  std::string s;
  for (Byte b : d.Octets) {
    s += chiffres[b >> 4];
    s += chiffres[b & 15];
  }
  return s;
}

// The stand-ins of the other tables that the generator's expectations use.
void RemplirReferences() {
  ReferencesRessource = {};
  auto& r = ReferencesRessource;
  // Civilite and AdresseCivilite undo each other for multiples of 100: address 200 reads as number
  // 2, which is written as 200.
  r.Civilite = [](Integer a) { return Cardinal(a / 100); };
  r.AdresseCivilite = [](Cardinal n) { return Integer(n) * 100; };
  // The status pair is deliberately not symmetrical. Address 200 reads as number 2, but number 2
  // is written as 2000, so an address worked out again on saving can be told from one merely
  // copied.
  r.Statut = [](Integer a) { return a == 200 ? Cardinal(2) : Cardinal(0); };
  r.AdresseStatut = [](Cardinal n) { return Integer(n) * 1000; };
  // Hands the ratio back as the status number, which lets a test read the scaled ratio in SlotB.
  r.StatutDeRapport = [](Integer rapport) { return Cardinal(rapport); };
  r.StatutParDefaut = [] { return Cardinal(9); };
  r.ValeursStatut = [](Cardinal, Integer t1, Integer& t2, Integer& semaine, Integer& cycle) {
    t2 = t1 / 2;
    semaine = 11;
    cycle = 22;
  };
}

class SupRessourceDispositionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ConnecteEstAdministrateurHook);
    hooks_.Keep(FabriqueNetBaseHook);
    RemplirReferences();
    versionAvant_ = VersionBaseOuverte;
  }
  void TearDown() override {
    VersionBaseOuverte = versionAvant_;
    LibererTableRessources();
  }
  TypeVersionBase versionAvant_;
  testsupport::HookGuard hooks_;
};

// Turns a record into text under the keys of the expectations file. A key used there must exist
// here too, or the reading test fails on it. SlotA, SlotB and SlotC appear as Civilite, Statut and
// Quota.
std::map<std::string, std::string> Valeurs(const TFicheRessource& f) {
  auto t = [](const Byte* c, Integer m) { return LireChaineCourte(c, m); };
  std::ostringstream date;
  date << f.Date;
  return {{"Nom", t(f.Nom, 30)},
          {"Prenom", t(f.Prenom, 30)},
          {"MotDePasse", t(f.MotDePasse, 30)},
          {"Code", t(f.Code, 16)},
          {"EMail", t(f.EMail, 50)},
          {"Proprietaire", t(f.Proprietaire, 3)},
          {"EffectifSaisi", std::to_string(f.EffectifSaisi)},
          {"EffectifCalcule", std::to_string(f.EffectifCalcule)},
          {"MaxJour", std::to_string(f.MaxJour)},
          {"MaxSemaine", std::to_string(f.MaxSemaine)},
          {"Quota", std::to_string(f.SlotC)},
          {"Civilite", std::to_string(f.SlotA)},
          {"Statut", std::to_string(f.SlotB)},
          {"T1", std::to_string(f.QuotaT1)},
          {"T3", std::to_string(f.QuotaT3)},
          {"Mois", std::to_string(f.NombreMois)},
          {"Mensuel", std::to_string(f.QuotaMensuel)},
          {"ModeHS", std::to_string(f.ModeHeuresSup)},
          {"T2", std::to_string(f.QuotaT2)},
          {"T1Semaine", std::to_string(f.MaxT1Semaine)},
          {"T1Cycle", std::to_string(f.MaxT1Cycle)},
          {"Semaines", Hex(f.SemainesModifiees)},
          {"Identifiant", std::to_string(f.Identifiant)},
          {"Publiee", std::to_string(f.Publiee)},
          {"NomJeuneFille", t(f.NomJeuneFille, 30)},
          {"Portable", t(f.Portable, 20)},
          {"Date", std::to_string(f.Date)}};
}

TEST_F(SupRessourceDispositionsTest, ChaqueDispositionSeLitSelonSaVersion) {
  const std::vector<Cas> cas = LireCas();
  // With as many cases as layouts, the index of a case is also the rank of the layout it must
  // choose. A new layout therefore needs its own fixture and its own line, at the same rank.
  ASSERT_EQ(cas.size(), DispositionsRessource().size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const Cas& c = cas[i];
    SCOPED_TRACE(c.Fichier);
    VersionBaseOuverte = c.Version;
    const std::size_t rang = ChoisirDisposition(DispositionsRessource(), VersionBaseOuverte);
    EXPECT_EQ(rang, i);  // one fixture per layout, in order
    const std::vector<Byte> stocke = FixtureBytes(__FILE__, c.Fichier);
    ASSERT_EQ(Integer(stocke.size()), c.Taille);
    ASSERT_EQ(DispositionsRessource()[rang].Taille, c.Taille);
    // Reset for each case, so that none depends on where the previous one left the counter.
    CompteurIdentifiantsRessources = 0;
    TFicheRessource f{};
    ASSERT_TRUE(LireRessourceStockee(rang, stocke.data(), f, 560));
    const auto lu = Valeurs(f);
    // Only the keys listed for the case are compared, so a line may leave out a value.
    for (const auto& [cle, valeur] : c.Attendu) {
      // The date is a floating-point number and std::to_string keeps six decimals, so it is
      // compared as a number rather than as text.
      if (cle == "Date") {
        EXPECT_DOUBLE_EQ(f.Date, std::stod(valeur));
        continue;
      }
      ASSERT_TRUE(lu.count(cle)) << cle;
      EXPECT_EQ(lu.at(cle), valeur) << cle;
    }
  }
}

// A base with the resource table alone, whose own version is 6.0.0. The tests move it to an old
// version to load a file, then back to 6.0.0 to save it.
class TBaseDispositions : public TNetBase {
 public:
  TBaseDispositions()
      : TNetBase(CreerFormatterBinaire, [](TNetBase* b, TClasseFormatter c) -> TNetControleBase* {
          return new nettest::TControleTest(b, c);
        }) {}
  ~TBaseDispositions() override { OublierTables(); }
  void DeclarerTables(const TypeVersionBase&) override {
    // A table already created is used again. This keeps the loaded record through the version
    // change, and it is also why the tests create a new table for each case.
    if (!Ressources()) CreerTableRessources();
    DeclarerTableRessources();
  }
  TypeVersionBase Version() const override { return {"Test", 6, 0, 0, 0}; }
};

// True only if the interpreter starts and exits with 0. A shell that cannot find it returns
// another code.
bool PythonPresent() { return std::system("python3 -c pass > /dev/null 2>&1") == 0; }

// Each case writes an old file, loads it under its version, moves the base to 6.0.0 and saves. The
// saved files are then decoded together and compared with the same expectations as the direct
// reading.
TEST_F(SupRessourceDispositionsTest, ChaqueDispositionSeChargeEtSeReecritEnDispositionCourante) {
  if (!PythonPresent()) GTEST_SKIP() << "python3 absent";
  nettest::EnvironnementBase env;
  testsupport::TempDir dir;
  ConnecteEstAdministrateurHook = [] { return false; };
  // Nobody connected, whatever an earlier test left: reading the table as
  // an administrator would add the nameless model resources.
  CodeUtilisateurConnecte.clear();
  FabriqueNetBaseHook = [] { return new TBaseDispositions(); };
  auto* base = static_cast<TBaseDispositions*>(NetBaseNumero(0));
  ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  const std::string lecteur = (Ici / "tools" / "lire_ressources.py").string();
  const std::vector<Cas> cas = LireCas();
  std::string fichiers;
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const Cas& c = cas[i];
    SCOPED_TRACE(c.Fichier);
    // A new table for each case, made before the version change that declares it. Without it the
    // previous record would still be there and the count of one below would prove nothing.
    CreerTableRessources();
    CompteurIdentifiantsRessources = 0;
    base->ChangerVersion(c.Version);
    const std::vector<Byte> slot = FixtureBytes(__FILE__, c.Fichier);
    {
      std::ofstream f(dir.File("PLAN.RES"), std::ios::binary | std::ios::trunc);
      // The header takes one slot of the old layout, so its length varies with the case.
      const std::vector<Byte> entete(slot.size(), 0xFF);
      f.write(reinterpret_cast<const char*>(entete.data()), std::streamsize(entete.size()));
      f.write(reinterpret_cast<const char*>(slot.data()), std::streamsize(slot.size()));
    }
    TCustomNetTable* table = base->Table(NumerosTables[NT_RES]);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Fichier()->Lire(nullptr, true), nullptr);
    ASSERT_EQ(XiNombreFiches(Ressources()), 1u);
    // Changes the layout used for writing while the record stays in memory, so Ecrire converts it.
    base->ChangerVersion({"Test", 6, 0, 0, 0});
    ASSERT_EQ(base->Ecrire(), nullptr);
    // The next case overwrites PLAN.RES, so each result is copied under a name of its own.
    const std::string copie = dir.File("res_" + std::to_string(i) + ".RES");
    fs::copy_file(dir.File("PLAN.RES"), copie);
    fichiers += " '" + copie + "'";
  }

  // One run of the independent reader over every re-saved file.
  const std::string sortie = dir.File("lu.txt");
  // Errors go to the same file as the output, so when the reader fails its last line can serve as
  // the failure message.
  const int code = std::system(("python3 '" + lecteur + "'" + fichiers + " > '" + sortie + "' 2>&1").c_str());
  std::ifstream lu(sortie);
  std::vector<std::string> lignes;
  for (std::string ligne; std::getline(lu, ligne);) lignes.push_back(ligne);
  ASSERT_EQ(code, 0) << (lignes.empty() ? std::string() : lignes.back());
  // The reader prints three lines for each file: the size is the second and the fields are the
  // third. For i = 2 these are lignes[7] and lignes[8].
  ASSERT_EQ(lignes.size(), 3 * cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const Cas& c = cas[i];
    SCOPED_TRACE(c.Fichier);
    // 1120 is two slots of 560 bytes, the header and the single record, whatever the old size was.
    EXPECT_EQ(lignes[3 * i + 1], "taille 1120");
    const auto ecrit = Champs(Decouper(lignes[3 * i + 2], ';'), 1);
    // Unlike the reading test, this list is fixed. Each case must supply all these keys, since
    // Attendu.at throws on a missing one. Civilite, Statut and Date are checked apart.
    for (const char* cle : {"Nom", "Prenom", "MotDePasse", "Code", "EMail", "Proprietaire", "EffectifSaisi",
                            "EffectifCalcule", "MaxJour", "MaxSemaine", "Quota", "T1", "T3", "Mois", "Mensuel",
                            "ModeHS", "T2", "T1Semaine", "T1Cycle", "Semaines", "Identifiant", "Publiee",
                            "NomJeuneFille", "Portable"}) {
      ASSERT_TRUE(ecrit.count(cle)) << cle;
      EXPECT_EQ(ecrit.at(cle), c.Attendu.at(cle)) << cle;
    }
    EXPECT_EQ(ecrit.at("AdresseCivilite"), std::to_string(std::stoi(c.Attendu.at("Civilite")) * 100));
    EXPECT_EQ(ecrit.at("AdresseStatut"), std::to_string(std::stoi(c.Attendu.at("Statut")) * 1000));
    EXPECT_DOUBLE_EQ(std::stod(ecrit.at("Date")), std::stod(c.Attendu.at("Date")));
  }
  NumerosTables[NT_RES] = 0;
}

// Bases before 2.0.91 store a teacher's T2/T1 ratio in hundredths, scaled
// by 100 as it is read. Built from the valid 2.0.87 record: every value
// whose scaled ratio an integer holds reads (0 stands for 4887); a larger
// one refuses the record with a clear message, and nothing overflows.
TEST_F(SupRessourceDispositionsTest, UnRapportQuiNePeutEtreMisALEchelleRefuseLEnregistrement) {
  VersionBaseOuverte = {"", 2, 0, 86, 0};
  const std::size_t rang = ChoisirDisposition(DispositionsRessource(), VersionBaseOuverte);
  const std::vector<Byte> valide = FixtureBytes(__FILE__, "res_v_2.0.87.bin");
  // Confirms that offset 76 holds the ratio before the cases overwrite it. If the fixture's layout
  // moved, the test would stop here instead of damaging another field.
  ASSERT_EQ(GetLEInt32(valide.data() + 76), 50);
  // The limits follow from the factor of 100: 21474836 gives 2147483600, which is below
  // 2147483647, while 21474837 would give 2147483700. The negative side behaves alike, as
  // -2147483700 is below -2147483648. Statut is not used where Lu is false.
  struct Cas {
    Integer Stocke;
    bool Lu;
    Integer Statut;  // the stand-in answers the ratio it was given
  } cas[] = {{50, true, 5000},
             {0, true, 4887},
             {21474836, true, 2147483600},
             {-21474836, true, -2147483600},
             {21474837, false, 0},
             {-21474837, false, 0},
             {INT_MAX, false, 0},
             {INT_MIN, false, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Stocke);
    std::vector<Byte> stocke = valide;
    PutLEInt32(stocke.data() + 76, c.Stocke);
    TFicheRessource f{};
    if (c.Lu) {
      ASSERT_TRUE(LireRessourceStockee(rang, stocke.data(), f, 1));
      // Holds the scaled ratio, because StatutDeRapport returns its argument unchanged.
      EXPECT_EQ(f.SlotB, c.Statut);
      continue;
    }
    // A refusal must be an EReadError. A normal return is recorded as a failure, and an exception
    // of another type leaves the test and fails it.
    try {
      LireRessourceStockee(rang, stocke.data(), f, 1);
      ADD_FAILURE() << "read";
    } catch (const EReadError& e) {
      EXPECT_NE(std::string(e.Message).find("rapport T2/T1"), std::string::npos) << e.Message;
      // The message must quote the value as stored, before scaling, which is the one to look for
      // in the file.
      EXPECT_NE(std::string(e.Message).find(std::to_string(c.Stocke)), std::string::npos) << e.Message;
    }
  }
}

// Every message of a result and of those under it.
std::string Messages(TResultat* r) {
  if (!r) return {};
  std::string texte = r->Message() + "\n";
  for (Integer i = 0; i < r->NombreFils(); ++i) texte += Messages(r->FilsNumero(i));
  return texte;
}

// The same damage in a ".RES" file of a 2.0.87 base: the file is refused
// with the message, naming the file; no record is kept from it.
TEST_F(SupRessourceDispositionsTest, UnFichierDAncienneDispositionAuRapportEndommageEstRefuse) {
  nettest::EnvironnementBase env;
  testsupport::TempDir dir;
  ConnecteEstAdministrateurHook = [] { return false; };
  CodeUtilisateurConnecte.clear();
  FabriqueNetBaseHook = [] { return new TBaseDispositions(); };
  auto* base = static_cast<TBaseDispositions*>(NetBaseNumero(0));
  ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  const std::vector<Byte> valide = FixtureBytes(__FILE__, "res_v_2.0.87.bin");
  // The sound ratio goes first and shows that the file loads as built, so the refusal that follows
  // can come only from the changed ratio. 30000000 times 100 is 3000000000, more than an integer
  // holds.
  for (const Integer rapport : {50, 30000000}) {
    SCOPED_TRACE(rapport);
    // Drops the record loaded with ratio 50, so that the count of zero expected for the damaged
    // file is its own.
    CreerTableRessources();
    base->ChangerVersion({"Test", 2, 0, 86, 0});
    std::vector<Byte> slot = valide;
    PutLEInt32(slot.data() + 76, rapport);
    {
      std::ofstream f(dir.File("PLAN.RES"), std::ios::binary | std::ios::trunc);
      const std::vector<Byte> entete(slot.size(), 0xFF);
      f.write(reinterpret_cast<const char*>(entete.data()), std::streamsize(entete.size()));
      f.write(reinterpret_cast<const char*>(slot.data()), std::streamsize(slot.size()));
    }
    TCustomNetTable* table = base->Table(NumerosTables[NT_RES]);
    ASSERT_NE(table, nullptr);
    // At file level the failure comes back as a TErreur rather than as an exception, and null
    // means success.
    TErreur* e = table->Fichier()->Lire(nullptr, true);
    if (rapport == 50) {
      EXPECT_EQ(e, nullptr) << Messages(e);
      EXPECT_EQ(XiNombreFiches(Ressources()), 1u);
    } else {
      ASSERT_NE(e, nullptr);
      // The file name and the cause may sit at different depths of the result, so the whole tree
      // is searched.
      const std::string texte = Messages(e);
      EXPECT_NE(texte.find(dir.File("PLAN.RES") + " : Erreur de lecture"), std::string::npos) << texte;
      EXPECT_NE(texte.find("rapport T2/T1 d'un enseignant (30000000 centièmes) est hors limites"),
                std::string::npos)
          << texte;
      EXPECT_EQ(XiNombreFiches(Ressources()), 0u);
    }
  }
  ConnecteEstAdministrateurHook = nullptr;
  // TearDown releases the table but leaves its number, so the number is cleared here.
  NumerosTables[NT_RES] = 0;
}

}  // namespace
