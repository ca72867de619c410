// The ".PSI" table: the default pass over a new table, what survives it,
// the stored records (560 bytes, read by tools/lire_psi.py) and the table
// saved with a base and read back.
#include "web/TablePublication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "netlib/BaseDeTest.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace table_publication_test {

// A base whose one declared table is the publication table, so that the tests can write it to disk
// and read it back through the ordinary base and file path.
class TBasePublication : public TNetBase {
 public:
  TBasePublication()
      : TNetBase(CreerFormatterBinaire, [](TNetBase* b, TClasseFormatter c) -> TNetControleBase* {
          return new nettest::TControleTest(b, c);
        }) {}
  ~TBasePublication() override { OublierTables(); }
  void DeclarerTables(const TypeVersionBase&) override {
    // SetUp has normally created the table already; it is created here only when there is no
    // current record to point at.
    if (!ParametresPublication()) CreerTablePublicationSurInternet();
    DeclarerTablePublicationSurInternet();
  }
  TypeVersionBase Version() const override { return {"Test", 6, 0, 0, 0}; }
};

// Per identifier: parent, name, index, type, value, default, published, set by the user.
using TEntrees =
    std::map<Cardinal, std::tuple<Cardinal, std::string, Integer, Byte, std::string, std::string, Byte, Byte>>;

// Takes a snapshot of the whole table for comparison. The map is keyed by identifier, so two
// records sharing one would collapse into a single entry: a size of 973 also proves 973 distinct
// identifiers.
TEntrees Entrees() {
  TEntrees e;
  UniteParametresPublication.PourChaque([&] {
    const TFicheParametrePublication* f = ParametresPublication();
    e[f->Identifiant] = {f->Parent, LireChaineCourte(f->Nom, 30), f->Indice, f->Type,
                         LireChaineCourte(f->Valeur, 255), LireChaineCourte(f->Defaut, 255), f->Publie,
                         f->ParUtilisateur};
    // Answering false lets the walk go on to the next record.
    return false;
  });
  return e;
}

class TablePublication : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ConnecteEstAdministrateurHook);
    ConnecteEstAdministrateurHook = [] { return false; };
    // The default pass copies this name into entry 2, where the first test looks for it.
    hooks_.Replace(ParametresEtablissement.NomEtablissement, std::string("Lycée Test"));
    CreerTablePublicationSurInternet();
  }
  void TearDown() override {
    LibererTablePublicationSurInternet();
    // The number is global state that outlives the fixture, so it is cleared for the next test.
    NumerosTables[NT_PSI] = 0;
  }
  // Walks down from the root, identifier 0, each node found becoming the parent of the next
  // search. A step that is not found also gives 0, so the following step is then searched from the
  // root; only the last step decides whether the result is 0.
  Cardinal Chemin(std::initializer_list<std::pair<const char*, Integer>> noeuds) {
    Cardinal id = 0;
    for (const auto& [nom, indice] : noeuds) id = ChercherNoeud(id, nom, indice);
    return id;
  }
  nettest::EnvironnementBase env_;
  testsupport::HookGuard hooks_;
  testsupport::TempDir dir_;
};

TEST_F(TablePublication, DefaultPassTwiceKeepsTheSameEntries) {
  CreerParametresParDefaut();
  const TEntrees premiere = Entrees();
  ASSERT_EQ(premiere.size(), 973u);
  EXPECT_EQ(premiere.begin()->first, 1u);
  EXPECT_EQ(premiere.rbegin()->first, 973u);
  // The table is already full here, so this pass must add nothing, drop nothing and renumber
  // nothing: the comparison covers every field under its identifier.
  CreerParametresParDefaut();
  EXPECT_EQ(Entrees(), premiere);

  const auto& [parent, nom, indice, type, valeur, defaut, publie, utilisateur] = premiere.at(2);
  EXPECT_EQ(nom, "NomEtablissement");
  EXPECT_EQ(valeur, "Lycée Test");
  EXPECT_EQ(std::get<4>(premiere.at(Chemin({{"PageAccueil", 0}, {"Entete.CouleurFond", 0}}))), "#990000");
  EXPECT_EQ(std::get<4>(premiere.at(Chemin({{"PlanningGeneral", 0}, {"PeriodeConsultation", 0}}))),
            std::string(52, '1'));
  EXPECT_EQ(std::get<4>(premiere.at(Chemin({{"Espace", 0}, {"Onglet", 2}, {"MotDePasse", 0}}))), "");
  const Cardinal moins = Chemin({{"TraductionGenerale", 0}, {"Commande", 2}, {"Actif", 1}, {"Libelle", 1}});
  EXPECT_EQ(std::get<4>(premiere.at(moins)), "SupHttp.CommandeZoom.Actif.LibelleMoins");
  // The same path exists under index 2 of Affichage and not under index 0, so the children a node
  // receives depend on its index.
  EXPECT_NE(Chemin({{"Ressource", 3}, {"Affichage", 2}, {"Genre", 3}, {"Autre", 0}}), 0u);
  EXPECT_EQ(Chemin({{"Ressource", 3}, {"Affichage", 0}, {"Genre", 3}, {"Autre", 0}}), 0u);
  // 153 is 0x99, held in the lowest byte, and it comes out as the first pair of digits: the low
  // byte of a colour is its red.
  EXPECT_EQ(CouleurEnHtml(153), "#990000");
  EXPECT_EQ(NomEspacePublication("Espace", 1), "EspaceEtudiants");
  EXPECT_EQ(NomEspacePublication("Ressource", 3), "Salles");
}

TEST_F(TablePublication, UserValueSurvivesAndStrayEntriesGo) {
  CreerParametresParDefaut();
  const Cardinal hauteur = Chemin({{"PageAccueil", 0}, {"EnteteHauteurFixe", 0}});
  // Moves to the record first, because the change of value applies to the current one.
  ASSERT_TRUE(AllerParametrePublication(hauteur));
  ASSERT_TRUE(ModifierValeurParametrePublication("200"));
  // An entry of the wrong type, one the tree does not hold (its child too),
  // and an identifier above the old 20,000 marks.
  const Cardinal ferie = Chemin({{"TraductionGenerale", 0}, {"Ferie", 0}});
  ASSERT_TRUE(AllerParametrePublication(ferie));
  // Only the record buffer changes here; Modifier then stores it.
  ParametresPublication()->Type = TppChaine;
  ASSERT_TRUE(UniteParametresPublication.Modifier());
  for (Cardinal id : {25000u, 25001u}) {
    // Empties the buffer so that no field of the record handled before leaks into the new one.
    UniteParametresPublication.ViderTampon();
    ParametresPublication()->Identifiant = id;
    // 25000 hangs from the root and 25001 from 25000, so the child has a parent in the table
    // although neither belongs to the tree.
    ParametresPublication()->Parent = id == 25000u ? 0 : 25000u;
    EcrireChaineCourte(ParametresPublication()->Nom, 30, id == 25000u ? "Ancien" : "Feuille");
    ASSERT_TRUE(UniteParametresPublication.Ajouter());
  }
  EXPECT_EQ(NombreParametresPublication(), 975);

  // A pass that drops a mistyped entry does not put it back at once: 975 less 3 leaves 972, and
  // the next pass brings the count to 973.
  CreerParametresParDefaut();
  EXPECT_EQ(NombreParametresPublication(), 972);  // the stray two and the mistyped one gone
  EXPECT_EQ(ChercherNoeud(0, "Ancien", 0), 0u);
  ASSERT_TRUE(AllerParametrePublication(hauteur));
  // The user's value stays apart from the default, which still reads 150, and the flag records who
  // set it.
  EXPECT_EQ(LireChaineCourte(ParametresPublication()->Valeur, 255), "200");
  EXPECT_EQ(LireChaineCourte(ParametresPublication()->Defaut, 255), "150");
  EXPECT_EQ(ParametresPublication()->ParUtilisateur, 1);
  CreerParametresParDefaut();
  EXPECT_EQ(NombreParametresPublication(), 973);  // the mistyped one made again
  EXPECT_NE(ChercherNoeud(Chemin({{"TraductionGenerale", 0}}), "Ferie", 0), 0u);
}

TEST_F(TablePublication, StoredRecordsAndTheBaseReadBack) {
  hooks_.Keep(FabriqueNetBaseHook);
  // Set before base 0 is asked for, so that the base obtained is a TBasePublication.
  FabriqueNetBaseHook = [] { return new TBasePublication(); };
  TNetBase* base = NetBaseNumero(0);
  ASSERT_EQ(base->SetNomFichier(dir_.File("PLAN.SMP")), nullptr);
  base->ChangerVersion({"Test", 6, 0, 0, 0});
  CreerParametresParDefaut();
  const TEntrees avant = Entrees();
  ASSERT_EQ(base->Ecrire(), nullptr);
  const std::vector<Byte> octets = testsupport::ReadFileBytes(dir_.File("PLAN.PSI"));
  // The file must hold whole records; a partial one would leave a remainder.
  ASSERT_EQ(octets.size() % TailleStockeeParametrePublication, 0u);

  // Python's struct reads the records as the layout says; the first ones
  // match the golden dump.
  if (std::system("command -v python3 >/dev/null 2>&1") == 0) {
    // The script is found from the path of this source file, which must therefore still be valid
    // when the test runs.
    const std::string source = __FILE__;
    const std::string dossier = source.substr(0, source.rfind('/'));
    const std::string sortie = dir_.File("psi.txt");
    // The output is compared byte by byte, so its encoding is fixed rather than left to the
    // locale; the quotes keep a path with spaces in one argument.
    const std::string commande = "PYTHONIOENCODING=utf-8 python3 '" + dossier + "/tools/lire_psi.py' '" +
                                 dir_.File("PLAN.PSI") + "' 6 > '" + sortie + "'";
    ASSERT_EQ(std::system(commande.c_str()), 0);
    EXPECT_EQ(testsupport::ReadFileBytes(sortie), testsupport::FixtureBytes(__FILE__, "psi_debut.txt"));
  }

  // Starts again from a new table, so that whatever the snapshot finds below came from the file.
  LibererTablePublicationSurInternet();
  CreerTablePublicationSurInternet();
  ASSERT_EQ(base->Table(NumerosTables[NT_PSI])->Fichier()->Lire(nullptr, true), nullptr);
  EXPECT_EQ(Entrees(), avant);
}

TEST_F(TablePublication, InstalledInTheBaseOpeningOrder) {
  hooks_.Keep(TablePublicationHooks);
  InstallerTablePublication();
  // SetUp made a table directly; it is freed so that the one found afterwards can only come from
  // the Creer hook.
  LibererTablePublicationSurInternet();
  TablePublicationHooks.Creer();
  EXPECT_TRUE(UniteParametresPublication.Existe());
  TablePublicationHooks.CreerParDefaut();
  EXPECT_EQ(NombreParametresPublication(), 973);
  DesinstallerTablePublication();
}

// A damaged record holding the highest identifier of all (a node's, whose
// children then hang from nothing): the default pass still makes the whole
// tree, every entry under an identifier of its own.
TEST_F(TablePublication, AnIdentifierAtTheTopOfTheRangeStillLeavesRoomForNewEntries) {
  hooks_.Keep(FabriqueNetBaseHook);
  FabriqueNetBaseHook = [] { return new TBasePublication(); };
  TNetBase* base = NetBaseNumero(0);
  ASSERT_EQ(base->SetNomFichier(dir_.File("PLAN.SMP")), nullptr);
  base->ChangerVersion({"Test", 6, 0, 0, 0});
  CreerParametresParDefaut();
  ASSERT_EQ(base->Ecrire(), nullptr);
  std::vector<Byte> octets = testsupport::ReadFileBytes(dir_.File("PLAN.PSI"));
  // A stored name starts with its length, and 0x0B is 11, the number of letters in PageAccueil.
  // Searching with that byte avoids matching a longer name that contains this one.
  const std::string nom = "\x0BPageAccueil";
  const auto trouve = std::search(octets.begin(), octets.end(), nom.begin(), nom.end());
  ASSERT_NE(trouve, octets.end());
  // The identifier is the four little-endian bytes that start 8 bytes before the length byte. The
  // children's records are left alone and still name the old identifier as their parent.
  PutLE32(&*trouve - 8, 0xFFFFFFFFu);
  testsupport::WriteFileBytes(dir_.File("PLAN.PSI"), octets);

  LibererTablePublicationSurInternet();
  CreerTablePublicationSurInternet();
  ASSERT_EQ(base->Table(NumerosTables[NT_PSI])->Fichier()->Lire(nullptr, true), nullptr);
  // Proves that the patch reached the node's identifier and nothing that would hide the node.
  ASSERT_EQ(ChercherNoeud(0, "PageAccueil", 0), 0xFFFFFFFFu);
  CreerParametresParDefaut();
  const TEntrees entrees = Entrees();
  EXPECT_EQ(entrees.size(), 973u);
  // One more than 0xFFFFFFFF wraps to 0, which stands for the root and for "not found", so no
  // entry may be stored under it.
  EXPECT_EQ(entrees.count(0), 0u);
  EXPECT_EQ(std::get<4>(entrees.at(Chemin({{"PageAccueil", 0}, {"Entete.CouleurFond", 0}}))), "#990000");
  // The node keeps its extreme identifier, and its children are made again beneath it.
  EXPECT_EQ(std::get<0>(entrees.at(Chemin({{"PageAccueil", 0}, {"Entete.CouleurFond", 0}}))), 0xFFFFFFFFu);
  CreerParametresParDefaut();
  EXPECT_EQ(Entrees(), entrees);
}

}  // namespace table_publication_test
