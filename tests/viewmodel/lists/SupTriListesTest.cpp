/*
 * Checks the sort keys of the teacher, class, room, group, subject and student lists at two
 * levels. The first tests call the key functions alone with hand-made positions, so a wrong order
 * points to the arithmetic and not to the tables. The ReglagesTri tests follow the chosen
 * criteria, from the settings words and the print bytes to the current criterion, and through the
 * stream that stores them. The TriBase tests build records and relation lines in memory, fix a
 * screen criterion, run the sort and read the list back. The criteria and tables are globals, so
 * both fixtures put them back after each test.
 */
#include "viewmodel/lists/SupTriListes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "netlib/NetHooks.h"
#include "platform/ByteOrder.h"
#include "platform/Streams.h"
#include "support/HookGuard.h"
#include "viewmodel/LignesListees.h"

namespace {

// Min is -2147483647, one above the lowest 32-bit value, so the two bounds are symmetric around
// zero. An expected value of 0x80000000 would not match the clamp.
constexpr Integer Max = 0x7FFFFFFF;
constexpr Integer Min = Integer(0x80000001u);

// One call of CleAvecRangNom. With composer set the key is valeur x nombre + rangNom, as in 3 x 10
// + 4 = 34. Otherwise it is valeur alone. Both are clamped.
struct CasCle {
  Int64 valeur;
  Integer nombre, rangNom;
  bool composer;
  Integer attendu;
};

// Keys beyond 32 bits stay at their end of the list instead of wrapping.
TEST(SupTriListes, CompositeKeysAreClampedIntoTheSigned32BitRange) {
  // 42949 x 100000 is 4294900000, which 32 bits would read as -67296 and so sort first. The two
  // 21474 rows stand on the edge: 2147400000 + 83647 is Max itself, and one less must come through
  // unchanged.
  const CasCle cas[] = {
      {3, 10, 4, true, 34},
      {3, 10, 4, false, 3},
      {100000, 50000, 7, true, Max},       // 5e9 + 7 wraps in 32 bits
      {-100000, 50000, 7, true, Min},
      {42949, 100000, 0, true, Max},       // a negative key in 32 bits
      {21474, 100000, 83647, true, Max},   // exactly 2^31 - 1
      {21474, 100000, 83646, true, 2147483646},
      {Int64(1) << 40, 1, 0, false, Max},  // an uncomposed value too
  };
  for (const CasCle& c : cas)
    EXPECT_EQ(CleAvecRangNom(c.valeur, c.nombre, c.rangNom, c.composer), c.attendu)
        << c.valeur << " x " << c.nombre << " + " << c.rangNom;

  // Room keys use a fixed factor of 16384, so the name position has the low 14 bits, up to 16383,
  // and the value has what remains above them.
  struct CasSalle {
    Int64 valeur;
    Integer rangNom, attendu;
  };
  const CasSalle salles[] = {
      {0, 5, 5},
      {2, 5, 2 * 16384 + 5},
      {131071, 16383, 131071 * 16384 + 16383},  // the largest that fits
      {131072, 0, Max},                         // 2^31 wraps in 32 bits
      {200000, 5, Max},
      {-200000, 5, Min},
  };
  for (const CasSalle& c : salles) EXPECT_EQ(CleSalle(c.valeur, c.rangNom), c.attendu) << c.valeur;
  // 0x3FFFFFFF is 65535 x 16384 + 16383, so a room without a value sorts after those whose value
  // is at most 65535. Adding 0x40000001 gives 2^31, one too many, hence the clamp.
  EXPECT_EQ(CleSalleVide(3), 0x3FFFFFFF + 3);
  EXPECT_EQ(CleSalleVide(0x40000001), Max);
  // An empty value is moved up by the number of elements: position 4 of 10 becomes 14, beyond the
  // last filled position, while the empty ones keep their order among themselves.
  EXPECT_EQ(CleVideEnFin(4, false, 10), 4);
  EXPECT_EQ(CleVideEnFin(4, true, 10), 14);
  EXPECT_EQ(CleVideEnFin(Max - 1, true, 10), Max);
}

// A fixture of rows: the name of the row and its keys; sorted as the
// relations' index sorts them (keys, then name).
struct Ligne {
  std::string nom;
  TypeClesTri cles;
};
// Takes the rows by value, so sorting leaves the caller's vector as it was. The name is compared
// only when the keys are equal.
std::vector<std::string> Ordre(std::vector<Ligne> lignes) {
  std::sort(lignes.begin(), lignes.end(), [](const Ligne& a, const Ligne& b) {
    return std::tie(a.cles, a.nom) < std::tie(b.cles, b.nom);
  });
  std::vector<std::string> noms;
  for (const Ligne& l : lignes) noms.push_back(l.nom);
  return noms;
}

TEST(SupTriListes, TeachersWithoutCodeComeAfterTheOthersInNameOrder) {
  // Five teachers: name position, code position in the code index (the
  // empty codes sort first there), code empty.
  struct Prof {
    const char* nom;
    Integer rangNom, rangCode;
    bool sansCode;
  };
  // With n = 5 the empty codes move from 1 and 2 to 6 and 7, past the filled ones at 3, 4 and 5.
  // Without the shift Blanc and Durand would open the list.
  const Prof profs[] = {{"Arnaud", 1, 4, false}, {"Blanc", 2, 1, true}, {"Colin", 3, 3, false},
                        {"Durand", 4, 2, true},  {"Émery", 5, 5, false}};
  const Integer n = 5;
  std::vector<Ligne> lignes;
  for (const Prof& p : profs)
    lignes.push_back({p.nom, ClesLigneProfesseur(CleVideEnFin(p.rangCode, p.sansCode, n), p.rangNom)});
  EXPECT_EQ(Ordre(lignes), (std::vector<std::string>{"Colin", "Arnaud", "Émery", "Blanc", "Durand"}));

  // Same value: the name decides.
  EXPECT_LT(ClesLigneProfesseur(7, 1), ClesLigneProfesseur(7, 2));
}

// The parts carry the value of their class, not one of their own, which is what holds them next to
// it whatever the criterion.
TEST(SupTriListes, PartsComeRightUnderTheirClassTdByPartitionThenOptions) {
  const Integer n = 20;
  // Sorted on headcount (K, composed): 3A has 30 students, 3B 25.
  const Integer valeur3A = CleAvecRangNom(30, n, 1, true);
  // 3A gets 30 x 20 + 1 = 601 and 3B 25 x 20 + 2 = 502, so 3B and its part come first although its
  // name position is higher.
  const Integer valeur3B = CleAvecRangNom(25, n, 2, true);
  const Integer partitions = 2;
  // Inside a class the fourth value, the partition position, decides first, then the sixth: "demi
  // 2" with 14 precedes "demi 1" with 16, although its last value is the larger one. The options
  // have partition position 0 and smaller sixth values, yet must follow the TD parts because of
  // the third value.
  std::vector<Ligne> lignes = {
      {"3A", ClesLigneClasse({valeur3A, false, false, 0, partitions, 0, 1})},
      {"3B", ClesLigneClasse({valeur3B, false, false, 0, partitions, 0, 2})},
      {"3A latin", ClesLigneClasse({valeur3A, true, true, 0, partitions, 12, 9})},
      {"3A grec", ClesLigneClasse({valeur3A, true, true, 0, partitions, 10, 8})},
      {"3A groupe 2", ClesLigneClasse({valeur3A, true, false, 2, partitions, 15, 6})},
      {"3A demi 1", ClesLigneClasse({valeur3A, true, false, 1, partitions, 16, 5})},
      {"3A demi 2", ClesLigneClasse({valeur3A, true, false, 1, partitions, 14, 7})},
      {"3B demi", ClesLigneClasse({valeur3B, true, false, 1, partitions, 3, 10})},
  };
  EXPECT_EQ(Ordre(lignes), (std::vector<std::string>{"3B", "3B demi", "3A", "3A demi 2", "3A demi 1", "3A groupe 2",
                                                     "3A grec", "3A latin"}));
}

// A room in a group is sorted first on the key of the group, then on its own.
TEST(SupTriListes, RoomsOfAGroupComeRightAfterTheirGroupWhateverTheirOwnValue) {
  // Sorted on capacity (S); the group "Labos" holds two small rooms.
  const Integer labos = CleSalle(60, 4), labo1 = CleSalle(12, 5), labo2 = CleSalle(10, 6);
  // On their own values of 12 and 10 the two labs would come before room 101 with 30. Under the
  // group's 60 they fall between 101 and 102, and there 10 precedes 12.
  const Integer salle101 = CleSalle(30, 1), salle102 = CleSalle(80, 2), gymnase = CleSalleVide(3);
  std::vector<Ligne> lignes = {
      {"Labo 1", ClesLigneSalle(labo1, true, labos)}, {"101", ClesLigneSalle(salle101, false, 0)},
      {"Labos", ClesLigneSalle(labos, false, 0)},     {"Labo 2", ClesLigneSalle(labo2, true, labos)},
      {"102", ClesLigneSalle(salle102, false, 0)},    {"Gymnase", ClesLigneSalle(gymnase, false, 0)},
  };
  EXPECT_EQ(Ordre(lignes), (std::vector<std::string>{"101", "Labos", "Labo 2", "Labo 1", "102", "Gymnase"}));
}

// The student texts are compared as strings, so a missing value is replaced by "zzzz", which
// follows ordinary names: "zoé" is smaller at its second letter.
TEST(SupTriListes, StudentTextsPutEmptyValuesLast) {
  TypeTextesEtudiant sans;
  sans.Nom = "Martin";
  TypeTextesEtudiant anne = sans;
  anne.Prenom = "Anne";
  TypeTextesEtudiant zoe = sans;
  zoe.Prenom = "Zoé";
  EXPECT_EQ(TexteTriEtudiant(2, sans), "zzzz");
  std::vector<std::string> textes = {TexteTriEtudiant(2, sans), TexteTriEtudiant(2, zoe), TexteTriEtudiant(2, anne)};
  // The strings are taken by value because each comparison lowers its own copies. The cast to
  // unsigned char is needed since tolower is undefined for the negative values that accented bytes
  // can have as char.
  std::sort(textes.begin(), textes.end(), [](std::string a, std::string b) {
    for (char& c : a) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : b) c = char(std::tolower(static_cast<unsigned char>(c)));
    return a < b;
  });
  EXPECT_EQ(textes, (std::vector<std::string>{"Anne", "Zoé", "zzzz"}));

  TypeTextesEtudiant e;
  e.DateNaissance = 20010907;
  e.JoursPresence = 7;
  e.Visible = true;
  e.Nom = std::string(50, 'x');
  struct Cas {
    Byte critere;
    std::string attendu;
  };
  // The number of days is padded to three digits so that text order equals number order: "007"
  // precedes "010", whereas "7" would follow "10". Criteria 0 and 99 give the same text as an
  // empty value, while 10 and 15 leave theirs empty.
  const Cas cas[] = {
      {1, std::string(40, 'x')},  // cut to 40
      {3, "20010907"}, {5, "zzzz"}, {10, ""},  // the family's name, empty as it is
      {13, "007"},     {14, "zzzz"}, {15, ""}, {16, "zzzz"}, {0, "zzzz"}, {99, "zzzz"},
      {0x80 | 3, "20010907"},  // the high bit is not part of the number
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteTriEtudiant(c.critere, e), c.attendu) << int(c.critere);
  // A zero date counts as missing and goes last, but zero days is a real value and sorts first as
  // "000".
  e.DateNaissance = 0;
  e.JoursPresence = 0;
  EXPECT_EQ(TexteTriEtudiant(3, e), "zzzz");
  EXPECT_EQ(TexteTriEtudiant(13, e), "000");
}

// The criteria and the kept settings are globals that these tests overwrite. Restoring them keeps
// the test of the start values true whatever the order of the tests.
class ReglagesTri : public ::testing::Test {
 protected:
  void SetUp() override {
    conserves_ = ReglagesConserves;
    InitialiserTrisListes();
  }
  void TearDown() override {
    ReglagesConserves = conserves_;
    InitialiserTrisListes();
    // Needed for the test that installs the settings entry; the other tests come through here
    // without having installed it.
    DesinstallerReglagesTri();
  }
  static TypeVersionBase Version(Integer majeur, Integer mineur, Integer release) {
    TypeVersionBase v;
    v.Majeur = majeur;
    v.Mineur = mineur;
    v.Release = release;
    return v;
  }
  // Writing leaves the position at the end, so the stream is rewound before it is read. An empty
  // vector is skipped because its data() may be null.
  static void Remplir(TMemoryStream& flux, const std::vector<Byte>& octets) {
    if (!octets.empty()) flux.WriteBuffer(octets.data(), Integer(octets.size()));
    flux.SetPosition(0);
  }
  TReglagesConserves conserves_;
};

TEST(SupTriListes, ListsStartOnTheirNameOrLabel) {
  // Before any call: the program's start values.
  EXPECT_EQ(TrisListes[std::size_t(TypeListeTri::Professeurs)].Courant, 3);
  EXPECT_EQ(TrisListes[std::size_t(TypeListeTri::Salles)].Impression, 2);
  EXPECT_EQ(TrisListes[std::size_t(TypeListeTri::Matieres)].Courant, 3);
}

TEST_F(ReglagesTri, ScreenCriteriaAreTheSettingsWordsAndPrintOnesTheirOwn) {
  // The second argument picks the source: 0 the screen settings, 1 the print criterion, and
  // another value leaves the current one in place.
  EXPECT_EQ(ChoisirCritere(TypeListeTri::Professeurs, 2), 3);  // start value kept
  // Teachers use word 2 of the settings and groups word 7. 0x102 keeps only its low byte, 2.
  ReglagesConserves.CriteresTri[2] = 0x102;  // the low byte counts
  EXPECT_EQ(ChoisirCritere(TypeListeTri::Professeurs, 0), 2);
  FixerCritereEcran(TypeListeTri::Groupes, 5);
  EXPECT_EQ(ReglagesConserves.CriteresTri[7], 5);
  EXPECT_EQ(ChoisirCritere(TypeListeTri::Groupes, 0), 5);
  TrisListes[std::size_t(TypeListeTri::Groupes)].Impression = 8;
  EXPECT_EQ(ChoisirCritere(TypeListeTri::Groupes, 1), 8);
  // The preceding call made 8 current, and that is what stays. Reading the screen setting again
  // would give 5.
  EXPECT_EQ(ChoisirCritere(TypeListeTri::Groupes, 7), 8);  // other: the current one

  // Without a flag the 5 and 6 passed in are ignored; with both flags they become the current
  // pair.
  EXPECT_FALSE(ChoisirCriteresEtudiants(0, 5, 6));
  EXPECT_EQ(TriEtudiants.Courant, (std::array<Byte, 2>{1, 2}));
  EXPECT_TRUE(ChoisirCriteresEtudiants(TriEtudiantsTexte1 | TriEtudiantsTexte2, 5, 6));
  EXPECT_EQ(TriEtudiants.Courant, (std::array<Byte, 2>{5, 6}));
}

TEST_F(ReglagesTri, PrintCriteriaRoundTripAsNineOneByteBlocks) {
  // Nine different values, so that two blocks swapped on writing or reading would show. The order
  // in the stream is subjects, teachers, groups, classes, the two for students, rooms, then the
  // two for TriCoursImpression.
  const Byte valeurs[9] = {4, 5, 6, 7, 8, 9, 10, 11, 12};
  TrisListes[std::size_t(TypeListeTri::Matieres)].Impression = valeurs[0];
  TrisListes[std::size_t(TypeListeTri::Professeurs)].Impression = valeurs[1];
  TrisListes[std::size_t(TypeListeTri::Groupes)].Impression = valeurs[2];
  TrisListes[std::size_t(TypeListeTri::Classes)].Impression = valeurs[3];
  TriEtudiants.Impression = {valeurs[4], valeurs[5]};
  TrisListes[std::size_t(TypeListeTri::Salles)].Impression = valeurs[6];
  TriCoursImpression = {valeurs[7], valeurs[8]};
  TMemoryStream flux;
  EcrireReglagesTri(flux);
  ASSERT_EQ(flux.GetSize(), 45);
  // Each block is a four-byte little-endian length, here 1, and one byte of value: 9 x 5 = 45
  // bytes.
  for (Integer i = 0; i < 9; ++i) {
    EXPECT_EQ(GetLE32(flux.Memory() + 5 * i), 1u);
    EXPECT_EQ(flux.Memory()[5 * i + 4], valeurs[i]);
  }
  const std::vector<Byte> octets(flux.Memory(), flux.Memory() + 45);
  // The defaults overwrite the values just written (teachers go from 5 back to 3), so what is
  // checked after the read can only come from the stream.
  ReglagesTriParDefaut();
  EXPECT_EQ(TrisListes[std::size_t(TypeListeTri::Professeurs)].Impression, 3);
  TMemoryStream lecture;
  Remplir(lecture, octets);
  ASSERT_TRUE(LireReglagesTri(lecture, Version(6, 0, 7)));
  EXPECT_EQ(lecture.GetPosition(), 45);
  EXPECT_EQ(TrisListes[std::size_t(TypeListeTri::Salles)].Impression, 10);
  EXPECT_EQ(TriEtudiants.Impression, (std::array<Byte, 2>{8, 9}));
  EXPECT_EQ(TriCoursImpression, (std::array<Byte, 2>{11, 12}));

  // Before 3.1.99 the appendix does not exist: nothing is read.
  lecture.SetPosition(0);
  EXPECT_FALSE(LireReglagesTri(lecture, Version(3, 1, 98)));
  EXPECT_EQ(lecture.GetPosition(), 0);
}

TEST_F(ReglagesTri, DamagedAppendixIsBoundedByTheBytesLeft) {
  // A longer block gives its first byte; the rest is skipped.
  std::vector<Byte> octets;
  // The length is written as given, without regard to the size of the content, which lets a block
  // announce more bytes than it has.
  auto bloc = [&](Cardinal longueur, std::vector<Byte> contenu) {
    Byte tete[4];
    PutLE32(tete, longueur);
    octets.insert(octets.end(), tete, tete + 4);
    octets.insert(octets.end(), contenu.begin(), contenu.end());
  };
  bloc(3, {9, 0xEE, 0xEE});  // subjects
  bloc(1, {7});              // teachers
  // As a signed 32-bit number this length is -16, so it has to be compared unsigned with the bytes
  // left, or it would pass for a small one.
  bloc(0xFFFFFFF0u, {1});    // groups: a length far beyond the end
  bloc(1, {6});              // never read
  TMemoryStream flux;
  Remplir(flux, octets);
  // A failed read does not undo the blocks before the bad one: subjects and teachers keep 9 and 7,
  // and classes, which come after it, are not touched.
  EXPECT_FALSE(LireReglagesTri(flux, Version(6, 0, 7)));
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());  // nothing after it trusted
  EXPECT_EQ(TrisListes[std::size_t(TypeListeTri::Matieres)].Impression, 9);
  EXPECT_EQ(TrisListes[std::size_t(TypeListeTri::Professeurs)].Impression, 7);
  EXPECT_EQ(TrisListes[std::size_t(TypeListeTri::Classes)].Impression, 2);  // its start value

  // A stream that ends early, through the settings' entry: the defaults.
  InstallerReglagesTri();
  TMemoryStream court;
  // One whole block of value 5, then two of the four bytes of the next length. The read fails
  // partway, so the defaults are called afterwards to bring subjects back to 3.
  Remplir(court, {1, 0, 0, 0, 5, 1, 0});
  EXPECT_FALSE(BlocsReglagesUtilisateur.TriListes.Lire(court, Version(6, 0, 7)));
  BlocsReglagesUtilisateur.TriListes.Defauts();
  EXPECT_EQ(TrisListes[std::size_t(TypeListeTri::Matieres)].Impression, 3);
}

// A small base in memory: resources and their relation lines.
class TriBase : public ::testing::Test {
 protected:
  // The hooks are kept before the lines below clear them. The identifier counter restarts at 0, so
  // the first resource of each test gets 1. The relations table is created after the resources and
  // freed before them.
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ServicesTriListes);
    ReferencesRessource = {};
    ServicesRelations = {};
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableRelationsRessources();
    InitialiserTrisListes();
  }
  void TearDown() override {
    LibererTableRelationsRessources();
    LibererTableRessources();
    InitialiserTrisListes();
  }
  // Fills the current record, adds it, then reads its number, which is known only once it is
  // added. The relation of the resource with itself gives it its own line in the list. For rooms,
  // effectif is the capacity.
  Cardinal Creer(TGenreRessource genre, const std::string& nom, const std::string& code, Integer effectif = 0) {
    InitialiserRessource(genre, effectif);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    EcrireChaineCourte(Ressources()->Code, 16, code);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    const Cardinal numero = XiNumeroCourant(Ressources());
    EXPECT_TRUE(CreerRelation(numero, numero)) << nom;
    return numero;
  }
  // The listed lines of a kind in the lists' order: the name of each
  // line's resource 2.
  static std::vector<std::string> Liste(Byte genre) { return testsupport::LignesListees(genre); }
  testsupport::HookGuard hooks_;
};

TEST_F(TriBase, TeachersWithoutCodeFollowTheOthersInNameOrder) {
  Creer(GenreProfesseur, "Arnaud", "ZZ");
  Creer(GenreProfesseur, "Blanc", "");
  Creer(GenreProfesseur, "Colin", "AB");
  Creer(GenreProfesseur, "Durand", "");
  const Cardinal courante = XiNumeroCourant(Ressources());
  // Criterion numbers belong to each list: the code is 2 for teachers but 1 for rooms, and the
  // name is 3 here but 2 for rooms and groups.
  FixerCritereEcran(TypeListeTri::Professeurs, 2);
  TrierListeProfesseurs(0);
  EXPECT_EQ(TrisListes[std::size_t(TypeListeTri::Professeurs)].Courant, 2);
  EXPECT_EQ(Liste(GenreProfesseur), (std::vector<std::string>{"Colin", "Arnaud", "Blanc", "Durand"}));
  EXPECT_EQ(XiNumeroCourant(Ressources()), courante);  // kept
  // Argument 2 keeps the current criterion, so sorting twice must not move anything.
  TrierListeProfesseurs(2);  // the current criterion again: same order
  EXPECT_EQ(Liste(GenreProfesseur), (std::vector<std::string>{"Colin", "Arnaud", "Blanc", "Durand"}));
  FixerCritereEcran(TypeListeTri::Professeurs, 3);
  TrierListeProfesseurs(0);
  EXPECT_EQ(Liste(GenreProfesseur), (std::vector<std::string>{"Arnaud", "Blanc", "Colin", "Durand"}));
}

TEST_F(TriBase, RoomsOfAGroupFollowTheirGroupWhateverTheCriterion) {
  const Cardinal labos = Creer(GenreSalle, "Labos", "LAB");
  const Cardinal labo1 = Creer(GenreSalle, "Labo 1", "L1");
  Creer(GenreSalle, "Amphi", "");
  const Cardinal labo2 = Creer(GenreSalle, "Labo 2", "AA");
  Creer(GenreSalle, "Salle 101", "S101");
  // Group first, member second. These lines come on top of each lab's relation with itself, yet
  // each lab must be listed once, under its group.
  ASSERT_TRUE(CreerRelation(labos, labo1));
  ASSERT_TRUE(CreerRelation(labos, labo2));
  FixerCritereEcran(TypeListeTri::Salles, 1);  // code
  TrierListeSalles(0);
  // "AA" would open the list if Labo 2 were sorted alone; it only puts it ahead of "L1" within the
  // group, which stands at "LAB". Amphi has no code and ends the list.
  EXPECT_EQ(Liste(GenreSalle),
            (std::vector<std::string>{"Labos", "Labo 2", "Labo 1", "Salle 101", "Amphi"}));
  FixerCritereEcran(TypeListeTri::Salles, 2);  // name
  TrierListeSalles(0);
  EXPECT_EQ(Liste(GenreSalle),
            (std::vector<std::string>{"Amphi", "Labos", "Labo 1", "Labo 2", "Salle 101"}));
}

// The rooms list's code and capacity criteria: rooms without a code or a
// capacity come after the others, in name order; equal values in name order.
TEST_F(TriBase, RoomsWithoutCodeOrCapacityFollowTheOthersInNameOrder) {
  // The two rooms of capacity 35 are created with 102 first, so keeping creation order on a tie
  // would fail. A capacity of 0 counts as none.
  Creer(GenreSalle, "Salle 102", "S102", 35);
  Creer(GenreSalle, "Amphitheatre", "AMPHI", 150);
  Creer(GenreSalle, "Salle 101", "S101", 35);
  Creer(GenreSalle, "Preau", "", 0);
  Creer(GenreSalle, "Atelier", "", 0);
  struct Cas {
    Byte critere;
    std::vector<std::string> ordre;
  };
  const Cas cas[] = {
      {6, {"Salle 101", "Salle 102", "Amphitheatre", "Atelier", "Preau"}},  // capacity
      {1, {"Amphitheatre", "Salle 101", "Salle 102", "Atelier", "Preau"}},  // code
      {2, {"Amphitheatre", "Atelier", "Preau", "Salle 101", "Salle 102"}},  // name
  };
  for (const Cas& c : cas) {
    FixerCritereEcran(TypeListeTri::Salles, c.critere);
    TrierListeSalles(0);
    EXPECT_EQ(Liste(GenreSalle), c.ordre) << "criterion " << int(c.critere);
  }
}

TEST_F(TriBase, GroupsOnAnUnknownCriterionKeepTheirKeys) {
  Creer(GenreGroupe, "Chorale", "", 12);
  Creer(GenreGroupe, "Atelier", "", 30);
  FixerCritereEcran(TypeListeTri::Groupes, 4);  // entered headcount
  TrierListeGroupes(0);
  EXPECT_EQ(Liste(GenreGroupe), (std::vector<std::string>{"Chorale", "Atelier"}));
  // An unknown criterion leaves the keys of the previous sort. Falling back on the name would put
  // Atelier first, as the last sort of this test does.
  FixerCritereEcran(TypeListeTri::Groupes, 40);
  TrierListeGroupes(0);
  EXPECT_EQ(Liste(GenreGroupe), (std::vector<std::string>{"Chorale", "Atelier"}));
  FixerCritereEcran(TypeListeTri::Groupes, 2);
  TrierListeGroupes(0);
  EXPECT_EQ(Liste(GenreGroupe), (std::vector<std::string>{"Atelier", "Chorale"}));
}

TEST_F(TriBase, SubjectsWithoutCodeComeLast) {
  CreerTableMatieres();
  ASSERT_TRUE(CreerMatiere("MA", "Maths", true));
  ASSERT_TRUE(CreerMatiere("", "Anglais", true));
  ASSERT_TRUE(CreerMatiere("FR", "Français", true));
  // Subjects are not resources and have no relation lines, so their order is read from the index
  // itself, walked from a zeroed key until no record is left.
  auto ordre = [] {
    std::vector<std::string> noms;
    TFicheMatiere cle{};
    TypeParcoursXi parcours;
    XiDebutParcours(parcours, TableMatieres(), IndexMatieres::Transitoire, &cle);
    TFicheMatiere fiche{};
    while (XiParcoursSuivant(parcours, &fiche)) noms.push_back(LireChaineCourte(fiche.Nom, 30));
    return noms;
  };
  // On the code, FR precedes MA and the subject without a code ends the list, though its name,
  // Anglais, is first in the alphabet.
  FixerCritereEcran(TypeListeTri::Matieres, 2);
  TrierListeMatieres(0);
  EXPECT_EQ(ordre(), (std::vector<std::string>{"Français", "Maths", "Anglais"}));
  LibererTableMatieres();
}

}  // namespace
