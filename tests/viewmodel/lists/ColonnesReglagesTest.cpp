// The column layout kept in the per-user settings: the block written and
// checked by an independent decoder (tools/lire_colonnes.py), read back, the
// older record layouts and the fix-ups of older settings, and the blocks a
// damaged file may hold.
#include "viewmodel/lists/ColonnesReglages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/ByteOrder.h"
#include "platform/Streams.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "viewmodel/lists/SupColon.h"

namespace {

// The version given when no fix-up for older settings is wanted. One test also pairs it with
// 92-byte records, since the layout is chosen by the record size and not by the version.
const TypeVersionBase Actuelle{"", 6, 0, 7, 2};

// The version is reduced to the three numbers the fix-ups depend on; the fourth is left at 0.
TypeVersionBase VersionReglages(Integer majeur, Integer mineur, Integer release) { return {"", majeur, mineur, release, 0}; }

// A stored record; `largeurs`: the seven widths (108 bytes) or the widths of
// the classes 3 to 6, 2, 1 and 0 (92 and 96 bytes).
struct FicheStockee {
  Byte liste;
  std::string cle;
  Byte options = 15;
  Cardinal position = 0;
  Cardinal famille = 0;
  // The number of widths must suit the record size passed to Bloc, seven for 108 bytes and four
  // for 92 or 96, because it also decides where the print width is written.
  std::vector<Integer> largeurs = {1, 2, 3, 4, 5, 6, 7};
  Integer impression = 0;
  std::string court;
  Byte longueurCourt = 255;  // 255: the title's own length
};

// This shortcut keeps the seven default widths, so it serves for blocks of 108-byte records.
FicheStockee Fiche(Byte liste, const std::string& cle, Byte options, Cardinal position, Cardinal famille = 0) {
  FicheStockee f;
  f.liste = liste;
  f.cle = cle;
  f.options = options;
  f.position = position;
  f.famille = famille;
  return f;
}

// A stored text is a length byte followed by its characters. The length is given apart from the
// text so that a test can write a false one; the characters copied are always those of the text,
// which must fit the field.
void Texte(Byte* champ, const std::string& texte, Byte longueur) {
  champ[0] = longueur;
  std::memcpy(champ + 1, texte.data(), texte.size());
}

// Builds a block by hand, without the code under test: a header of two little-endian numbers, the
// record count and the record size, then the records. A negative nombre writes the true count;
// another value writes a count that need not match the records present.
std::vector<Byte> Bloc(Cardinal taille, const std::vector<FicheStockee>& fiches, Int64 nombre = -1) {
  std::vector<Byte> b(8 + taille * fiches.size(), 0);
  PutLE32(b.data(), nombre < 0 ? Cardinal(fiches.size()) : Cardinal(nombre));
  PutLE32(b.data() + 4, taille);
  Byte* r = b.data() + 8;
  for (const FicheStockee& f : fiches) {
    r[0] = f.liste & 1;
    r[1] = f.liste;
    Texte(r + 2, f.cle, Byte(f.cle.size()));
    r[33] = f.options;
    const Byte court = f.longueurCourt == 255 ? Byte(f.court.size()) : f.longueurCourt;
    Texte(r + 34, f.court, court);
    // The records of 92 bytes have a shorter title field, so what follows starts at 64 instead of
    // 68. With position and family (8 bytes), the widths and the print width (4 bytes), the sizes
    // come out as 64 + 8 + 16 + 4 = 92, 68 + 8 + 16 + 4 = 96 and 68 + 8 + 28 + 4 = 108.
    const Cardinal suite = taille == 92 ? 64 : 68;
    PutLE32(r + suite, f.position);
    PutLE32(r + suite + 4, f.famille);
    for (std::size_t i = 0; i < f.largeurs.size(); ++i) PutLEInt32(r + suite + 8 + 4 * i, f.largeurs[i]);
    PutLEInt32(r + suite + 8 + 4 * f.largeurs.size(), f.impression);
    r += taille;
  }
  return b;
}

// The fixture starts each test from the default catalogue and gives access to its records: Charger
// reads a block of bytes over it, Fiches copies the whole of it, Colonne copies one column and
// Modifier changes one. The catalogue is the global TableColonnes, so a test that wants the
// defaults again has to rebuild it.
class Disposition : public ::testing::Test {
 protected:
  void SetUp() override {
    // The catalogue's titles take the form "<key>", so a title coming from a stored record cannot
    // be mistaken for one of them.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; });
    // The apprentice centre option belongs to the shared base parameters and is turned on by one
    // test; it is set before the catalogue is built and cleared again in TearDown.
    ParametresBase()->ModifierActivationCFA(false);
    InitialiserCatalogueColonnes(false);
  }
  void TearDown() override {
    LibererTableColonnes();
    LibererTableFamilles();
    ParametresBase()->ModifierActivationCFA(false);
  }
  static bool Charger(const std::vector<Byte>& octets, const TypeVersionBase& version, Int64* position = nullptr) {
    TMemoryStream flux;
    flux.Bytes() = octets;
    const bool lu = ChargerColonnes(flux, 0, version);
    // The position is reported for a refused block too, so that a test can check how much of the
    // stream was taken.
    if (position) *position = flux.GetPosition();
    return lu;
  }
  // The catalogue's records, in record order.
  static std::vector<TypeColonneListe> Fiches() {
    // Record numbers start at 1 and the vector at 0, hence the shift.
    std::vector<TypeColonneListe> fiches(XiNombreFiches(TableColonnes));
    for (Cardinal n = 1; n <= fiches.size(); ++n) XiCopierFiche(TableColonnes, n, &fiches[n - 1]);
    return fiches;
  }
  static TypeColonneListe Colonne(Byte liste, const char* cle) {
    // The copy returned does not follow later changes. The search also leaves the column current,
    // and the tests use this to call TitreCourtColonne just after.
    EXPECT_TRUE(TrouverColonne(liste, cle)) << int(liste) << " " << cle;
    return *TableColonnes;
  }
  // The change is passed as a plain function pointer, so the lambda cannot capture anything. Tests
  // that need a local value find the column and store it themselves.
  static void Modifier(Byte liste, const char* cle, void (*changer)(TypeColonneListe&)) {
    ASSERT_TRUE(TrouverColonne(liste, cle)) << cle;
    changer(*TableColonnes);
    XiModifier(TableColonnes);
  }
  testsupport::HookGuard hooks_;
};

// A family's record number leaves as the family's identifier.
Cardinal IdentifiantFamilleDe(Cardinal numero) {
  // Gives 0 both for no family and for a number without a record.
  TFicheFamille fiche{};
  return numero && XiCopierFiche(Familles(), numero, &fiche) ? Cardinal(fiche.Adresse) : 0;
}

// The decoder needs python3; where it is missing, the test leaves out that comparison and still
// does the round trip.
bool PythonPresent() { return std::system("python3 -c pass > /dev/null 2>&1") == 0; }

std::string Hex(const Byte* champ, Integer maximum) {
  static const char chiffres[] = "0123456789ABCDEF";
  std::string texte;
  // The length byte is capped at the field's size, so a wrong length cannot run past it. A length
  // of 2 followed by "Pr" gives "5072".
  for (Integer i = 1; i <= std::min<Integer>(champ[0], maximum); ++i) {
    texte += chiffres[champ[i] >> 4];
    texte += chiffres[champ[i] & 15];
  }
  return texte;
}

TEST_F(Disposition, ABlockWrittenIsReadByTheDecoderAndBackEqual) {
  CreerTableFamilles();
  ASSERT_TRUE(CreerFamille(0, "Lettres"));
  ASSERT_TRUE(CreerFamille(0, "Sciences"));
  const Cardinal sciences = UniteFamilles.Courant();
  // The identifier is made very different from the record number, so writing one in place of the
  // other would show.
  Familles()->Adresse = 4242;
  XiModifier(Familles());
  Modifier(4, "ColProfPrenom", [](TypeColonneListe& c) {
    c.Options &= Byte(~OptionColonneAffichee);
    c.Largeurs[3] = 321;
    c.LargeurImpression = 44;
  });
  Modifier(4, "ColProfEmail", [](TypeColonneListe& c) { c.Position = 70; });
  // Modifier cannot be used here, because the family's number is a local value.
  ASSERT_TRUE(TrouverColonne(14, "ColCoursDuree"));
  TableColonnes->Famille = sciences;
  XiModifier(TableColonnes);
  TMemoryStream flux;
  ASSERT_TRUE(SauverColonnes(flux));
  const std::vector<TypeColonneListe> avant = Fiches();
  // Every column of the catalogue leaves, changed or not: 8 bytes of header and 108 for each
  // record.
  ASSERT_EQ(flux.GetSize(), Int64(8 + 108 * avant.size()));

  // What the writer put, record by record in position order, as the decoder
  // prints it.
  std::ostringstream attendu;
  // The records leave in the order of the position index, not in that of their numbers, so the
  // expected text walks the same index.
  for (bool lu = XiPremier(TableColonnes, IndexColonnesPosition); lu;
       lu = XiSuivant(TableColonnes, IndexColonnesPosition)) {
    const TypeColonneListe& c = *TableColonnes;
    attendu << int(c.Liste) << '\t' << CleColonne() << '\t' << int(c.Options) << '\t' << c.Position << '\t'
            << IdentifiantFamilleDe(c.Famille) << '\t';
    for (Integer i = 0; i < 7; ++i) attendu << (i ? "," : "") << c.Largeurs[i];
    attendu << '\t' << c.LargeurImpression << '\t' << int(c.Impression) << '\t' << Hex(c.TitreCourt, 8) << '\t'
            << Hex(c.TitreLong, 21) << '\n';
  }
  if (PythonPresent()) {
    testsupport::TempDir dir;
    testsupport::WriteFileBytes(dir.File("c.bin"), flux.Bytes());
    const std::string script =
        (std::filesystem::path(__FILE__).parent_path() / "tools" / "lire_colonnes.py").string();
    // The error output goes to the same file as the result, so that a failing script leaves its
    // explanation in the assertion's message.
    const std::string cmd = "python3 '" + script + "' '" + dir.File("c.bin") + "' > '" + dir.File("out.txt") + "' 2>&1";
    const int code = std::system(cmd.c_str());
    const std::vector<Byte> sortie = testsupport::ReadFileBytes(dir.File("out.txt"));
    const std::string texte(sortie.begin(), sortie.end());
    ASSERT_EQ(code, 0) << texte;
    EXPECT_EQ(texte, attendu.str());
  }

  // Read back over the defaults: the same records.
  InitialiserCatalogueColonnes(false);
  // The writing left the stream at its end; the rebuilt catalogue would otherwise have nothing to
  // read.
  flux.SetPosition(0);
  ASSERT_TRUE(ChargerColonnes(flux, 0, Actuelle));
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  const std::vector<TypeColonneListe> apres = Fiches();
  ASSERT_EQ(apres.size(), avant.size());
  // Whole records are compared byte for byte, which also proves that the family came back as a
  // record number after travelling as an identifier.
  for (std::size_t i = 0; i < avant.size(); ++i)
    EXPECT_EQ(std::memcmp(&avant[i], &apres[i], sizeof(TypeColonneListe)), 0) << i;
}

TEST_F(Disposition, ShownColumnsOfOneListLeaveWithIncreasingPositions) {
  const Cardinal nom = Colonne(4, "ColProfNom").Position;
  Modifier(4, "ColProfPrenom", [](TypeColonneListe& c) { c.Position = 0; });
  ASSERT_TRUE(TrouverColonne(4, "ColProfPrenom"));
  // Two shown columns of the same list now share one position, a tie that the writer has to break.
  TableColonnes->Position = nom;
  XiModifier(TableColonnes);
  TMemoryStream flux;
  ASSERT_TRUE(SauverColonnes(flux));
  // The tie is broken in the stream alone: saving must not move anything in the catalogue in use.
  EXPECT_EQ(Colonne(4, "ColProfPrenom").Position, nom);  // the catalogue is not changed
  flux.SetPosition(0);
  InitialiserCatalogueColonnes(false);
  ASSERT_TRUE(ChargerColonnes(flux, 0, Actuelle));
  const Cardinal a = Colonne(4, "ColProfNom").Position, b = Colonne(4, "ColProfPrenom").Position;
  // Which of the two comes first is left open; what counts is that they end up next to each other
  // instead of on the same position.
  EXPECT_EQ(std::max(a, b), std::min(a, b) + 1);
}

// Records of 92 and 96 bytes: the four widths spread over the seven classes,
// the short title cut to its field, a column missing from the catalogue
// added back.
TEST_F(Disposition, OlderRecordLayoutsAreConverted) {
  struct Cas {
    Cardinal taille;
    TypeVersionBase version;
    std::string titre;
  };
  // The third case gives 92-byte records with the current version: the title is still cut to 5
  // characters, so the cut depends on the record size.
  for (const Cas& cas : {Cas{96, VersionReglages(4, 0, 50), "ABCDEFGH"}, Cas{92, VersionReglages(4, 0, 50), "ABCDE"},
                         Cas{92, Actuelle, "ABCDE"}}) {
    SCOPED_TRACE(cas.taille);
    InitialiserCatalogueColonnes(false);
    ASSERT_TRUE(TrouverColonne(4, "ColProfEmail"));
    // With this column gone from the catalogue, the load has to add it back from the stored
    // record, which is the case where the stored title is used.
    ASSERT_TRUE(XiSupprimer(TableColonnes));
    FicheStockee prenom{4, "ColProfPrenom", 13, 9, 0, {111, 22, 11, 5}, 77, "Pr"};
    // The title claims 200 characters and has ten. It must be cut to its field, "ABCDEFGH" in a
    // 96-byte record and "ABCDE" in a 92-byte one.
    FicheStockee email{4, "ColProfEmail", 13, 12, 0, {1, 2, 3, 4}, 5, "ABCDEFGHIJ", 200};
    Int64 position = 0;
    const std::vector<Byte> octets = Bloc(cas.taille, {prenom, email});
    ASSERT_TRUE(Charger(octets, cas.version, &position));
    EXPECT_EQ(position, Int64(octets.size()));
    const TypeColonneListe p = Colonne(4, "ColProfPrenom");
    // The first stored width, 111, serves the four classes 3 to 6, and the next three go to
    // classes 2, 1 and 0: {111, 22, 11, 5} becomes {5, 11, 22, 111, 111, 111, 111}.
    EXPECT_EQ(std::vector<Integer>(p.Largeurs, p.Largeurs + 7), (std::vector<Integer>{5, 11, 22, 111, 111, 111, 111}));
    EXPECT_EQ(p.LargeurImpression, 77);
    EXPECT_EQ(p.Position, 9u);
    EXPECT_FALSE(p.Options & OptionColonneAffichee);
    EXPECT_EQ(TitreCourtColonne().size() > 0, true);
    EXPECT_NE(TitreCourtColonne(), "Pr");  // titles are the catalogue's
    const TypeColonneListe e = Colonne(4, "ColProfEmail");
    // Colonne has just made the e-mail column current, so this reads its title and no longer that
    // of the first name.
    EXPECT_EQ(TitreCourtColonne(), cas.titre);
    EXPECT_LE(e.TitreLong[0], 21);
    EXPECT_EQ(e.Position, 12u);
  }
}

// N = 0 and the fix-ups by the version of the settings.
TEST_F(Disposition, OlderSettingsGetTheirFixUps) {
  // The default positions are taken before any load; each case below is measured against them.
  const Cardinal code = Colonne(4, "ColProfCode").Position, nom = Colonne(4, "ColProfNom").Position;
  const Cardinal prenom = Colonne(4, "ColProfPrenom").Position;
  const Cardinal t1 = Colonne(4, "ColProfT1").Position, periode = Colonne(4, "ColProfT1Periode").Position;
  // If the two positions were equal by default, moving one onto the other could not be seen.
  ASSERT_NE(t1, periode);
  struct Cas {
    TypeVersionBase version;
    bool codeAvantNom, periodeReportee;
    Int64 lus;
  };
  // The cases stand on both sides of each limit. Version 3.0.10 takes nothing from the stream, and
  // 3.0.20 the 8-byte header. The code column is moved for the 3.0 versions and not from 3.1.5 on;
  // the period column is moved up to 3.1.11 and left alone from 3.1.12.
  for (const Cas& cas : {Cas{VersionReglages(3, 0, 10), true, true, 0}, Cas{VersionReglages(3, 0, 20), true, true, 8},
                         Cas{VersionReglages(3, 1, 5), false, true, 8}, Cas{VersionReglages(3, 1, 11), false, true, 8},
                         Cas{VersionReglages(3, 1, 12), false, false, 8}, Cas{Actuelle, false, false, 8}}) {
    SCOPED_TRACE(std::to_string(cas.version.Majeur) + "." + std::to_string(cas.version.Mineur) + "." +
                 std::to_string(cas.version.Release));
    InitialiserCatalogueColonnes(false);
    // A position of 0 means that the column has no place yet; the load must give it one.
    Modifier(4, "ColProfEmail", [](TypeColonneListe& c) { c.Position = 0; });
    Int64 position = -1;
    ASSERT_TRUE(Charger(Bloc(96, {}), cas.version, &position));
    EXPECT_EQ(position, cas.lus);
    // The code column takes the place of the surname, which moves one further along with the first
    // name, so the three remain in sequence.
    EXPECT_EQ(Colonne(4, "ColProfCode").Position, cas.codeAvantNom ? nom : code);
    EXPECT_EQ(Colonne(4, "ColProfNom").Position, cas.codeAvantNom ? nom + 1 : nom);
    EXPECT_EQ(Colonne(4, "ColProfPrenom").Position, cas.codeAvantNom ? prenom + 1 : prenom);
    EXPECT_EQ(Colonne(4, "ColProfT1Periode").Position, cas.periodeReportee ? Colonne(4, "ColProfT1").Position : periode);
    EXPECT_GT(Colonne(4, "ColProfEmail").Position, 0u);  // renumbered after the placed ones
  }
}

TEST_F(Disposition, OlderSettingsShowTheApprenticeCentreCounters) {
  ParametresBase()->ModifierActivationCFA(true);
  // The limit lies between the two versions: 3.5.9 has the hidden counter shown again, while 3.6.0
  // keeps it hidden as the user left it.
  for (const auto& [version, montre] : {std::pair{VersionReglages(3, 5, 9), true}, std::pair{VersionReglages(3, 6, 0), false}}) {
    InitialiserCatalogueColonnes(false);
    Modifier(4, "ColProfT2Th", [](TypeColonneListe& c) { c.Options &= Byte(~OptionColonneAffichee); });
    // The block has no record, so a change in the column can only come from the fix-up.
    ASSERT_TRUE(Charger(Bloc(96, {}), version));
    EXPECT_EQ(bool(Colonne(4, "ColProfT2Th").Options & OptionColonneAffichee), montre);
  }
}

TEST_F(Disposition, StoredRecordsOverTheCatalogue) {
  CreerTableFamilles();
  ASSERT_TRUE(CreerFamille(0, "Sciences"));
  const Cardinal sciences = UniteFamilles.Courant();
  Familles()->Adresse = 4242;
  XiModifier(Familles());
  const Cardinal identifiant = IdentifiantFamilleDe(sciences);
  // An identifier of 0 would mean no family, and the last check of this test would then prove
  // nothing.
  ASSERT_GT(identifiant, 0u);
  // Family 7 serves as a marker in both columns: it must survive the unknown identifier 999999 and
  // be replaced by the known one.
  Modifier(14, "ColCoursDuree", [](TypeColonneListe& c) { c.Famille = 7; });
  Modifier(14, "ColCoursMatiere", [](TypeColonneListe& c) { c.Famille = 7; });
  const Cardinal nom = Colonne(4, "ColProfNom").Position;
  ASSERT_TRUE(Charger(Bloc(108, {Fiche(4, "ColProfNom", 5, 0),                 // mandatory, stored hidden
                                 Fiche(14, "ColCoursDuree", 15, 3, 999999),   // no such family
                                 Fiche(14, "ColCoursMatiere", 15, 4, identifiant)}),
                      Actuelle));
  // A mandatory column is shown whatever the stored options say.
  EXPECT_TRUE(Colonne(4, "ColProfNom").Options & OptionColonneAffichee);
  EXPECT_EQ(Colonne(4, "ColProfNom").Position, nom);  // a stored 0 keeps the catalogue's
  EXPECT_EQ(Colonne(14, "ColCoursDuree").Famille, 7u);
  EXPECT_EQ(Colonne(14, "ColCoursMatiere").Famille, sciences);
}

// Records of a services list, of an unknown list number or of a key no
// longer in its list change nothing.
TEST_F(Disposition, RecordsOutsideTheCatalogueAreDropped) {
  const std::vector<TypeColonneListe> avant = Fiches();
  std::vector<Byte> octets = Bloc(108, {Fiche(18, "ColProfesseurSP", 15, 40),
                                        Fiche(40, "ColProfNom", 15, 40),
                                        Fiche(4, "ColProfAncienne", 15, 40),
                                        Fiche(4, std::string(40, 'X').substr(0, 30), 15, 40)});
  // The fourth record starts at 8 + 3 * 108 = 332 and its key two bytes later. A length of 255 for
  // a field of 30 characters must not make the reading run into the fields behind it.
  octets[8 + 3 * 108 + 2] = 255;  // a key length above its field
  Int64 position = 0;
  ASSERT_TRUE(Charger(octets, Actuelle, &position));
  // Dropped records are still consumed, so that whatever follows the block is read at its place.
  EXPECT_EQ(position, Int64(octets.size()));
  const std::vector<TypeColonneListe> apres = Fiches();
  ASSERT_EQ(apres.size(), avant.size());
  for (std::size_t i = 0; i < avant.size(); ++i)
    EXPECT_EQ(std::memcmp(&avant[i], &apres[i], sizeof(TypeColonneListe)), 0) << i;
}

// A damaged block is refused before any record is applied; the settings
// reader then builds the catalogue with its defaults.
TEST_F(Disposition, ADamagedBlockIsRefusedAndTheDefaultsApply) {
  const FicheStockee prenom = Fiche(4, "ColProfPrenom", 13, 9);
  std::vector<Byte> tronque = Bloc(108, {prenom});
  // Five bytes do not even hold the header of 8.
  tronque.resize(5);
  std::vector<Byte> taille = Bloc(108, {prenom});
  // A size of 100 is none of the three known layouts, so the records cannot be cut out of the
  // block.
  PutLE32(taille.data() + 4, 100);
  // Both counts announce more records than the one present. The second also tests the arithmetic:
  // 0x40000000 * 108 is a multiple of 2^32, so a product kept in 32 bits would be 0 and seem to
  // fit.
  for (const std::vector<Byte>& octets : {Bloc(108, {prenom}, 1000), Bloc(108, {prenom}, 0x40000000), taille, tronque}) {
    InitialiserCatalogueColonnes(false);
    const TypeColonneListe avant = Colonne(4, "ColProfPrenom");
    EXPECT_FALSE(Charger(octets, Actuelle));
    const TypeColonneListe apres = Colonne(4, "ColProfPrenom");
    EXPECT_EQ(std::memcmp(&avant, &apres, sizeof avant), 0);
  }
  // Settings written while the block was an empty placeholder (a length of
  // 0): refused, and only those 4 bytes are taken.
  {
    // A block without records has a known record size after its count of 0. Here the 0 is followed
    // by the next item of the settings, which must remain in the stream for its own reader.
    TMemoryStream ancien;
    ancien.Bytes() = {0, 0, 0, 0, 0x78, 0x56, 0x34, 0x12};
    EXPECT_FALSE(ChargerColonnes(ancien, 0, Actuelle));
    EXPECT_EQ(ancien.GetPosition(), 4);
  }
  // Through the settings entry.
  InstallerColonnesReglages();
  Modifier(4, "ColProfPrenom", [](TypeColonneListe& c) { c.Position = 60; });
  TMemoryStream flux;
  flux.Bytes() = Bloc(108, {prenom}, 1000);
  const TBlocEmbarque& bloc = BlocsReglagesUtilisateur.CatalogueColonnes;
  // The refusal does not restore anything by itself: the caller has to call Defauts next, and that
  // is what removes the position 60 set above.
  EXPECT_FALSE(bloc.Lire(flux, Actuelle));
  bloc.Defauts();
  EXPECT_NE(Colonne(4, "ColProfPrenom").Position, 60u);
  // The entries installed above are global, so they are taken out again before the next test.
  DesinstallerColonnesReglages();
}

}  // namespace
