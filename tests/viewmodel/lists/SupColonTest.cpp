/*
 * Checks the column catalogue behind the list displays, a table with one record per column of each
 * list: its place, options, titles and widths. Access goes through a current record:
 * TrouverColonne makes a column current, then CleColonne, the title functions and TableColonnes
 * read it, and XiModifier writes a change back. A test therefore finds a column before it reads or
 * changes one. The fixture frees the table at the end, so a test that needs it builds it first
 * with InitialiserCatalogueColonnes. The tests that call InstallerCatalogueColonnes reach the same
 * table through the skinned lists' interface.
 */
#include "viewmodel/lists/SupColon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/resources/AffichageHooks.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"
#include "platform/WinTypes.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/TablesColonnes.h"

namespace {

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    // Titles are the keys in angle brackets, so that cutting shows.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; });
  }
  void TearDown() override {
    // Drops a backup that a test may have left, before the table it belongs to is freed.
    RestaurerCatalogueColonnes(false);
    LibererTableColonnes();
    ModeTravail = ModeModification;
  }
  // The keys of a list in position order, from position 0.
  static std::vector<std::string> ClesParPosition(Byte liste) {
    std::vector<std::string> cles;
    // When no column sits at position 0, the walk may still begin on the record where the search
    // stopped, provided it belongs to this list; otherwise the result is empty.
    if (!TrouverColonneAPosition(liste, 0) && !(XiStatut > 0 && TableColonnes->Liste == liste)) return cles;
    do {
      cles.push_back(CleColonne() + "@" + std::to_string(TableColonnes->Position));
    } while (XiSuivant(TableColonnes, IndexColonnesPosition) && TableColonnes->Liste == liste);
    return cles;
  }
  // Leaves the column current, and some callers go on to read its other fields through
  // TableColonnes.
  static Byte Options(Byte liste, const char* cle) {
    EXPECT_TRUE(TrouverColonne(liste, cle)) << int(liste) << " " << cle;
    return TableColonnes->Options;
  }
  testsupport::HookGuard hooks_;
};

// With no table, lookups answer false and a change is ignored; none of them may create the table
// on the way.
TEST_F(Catalogue, BeforeAnyCatalogueNothingIsFoundOrShown) {
  LibererTableColonnes();
  EXPECT_FALSE(EstColonneAffichee(14, "ColCoursDuree"));
  EXPECT_FALSE(TrouverColonne(14, "ColCoursDuree"));
  EXPECT_FALSE(TrouverColonneAPosition(14, 1));
  ModifierOptionColonne(14, "ColCoursDuree", true, 2);  // does nothing
  EXPECT_EQ(TableColonnes, nullptr);
}

TEST_F(Catalogue, KeysAreFoundCaseBlindOnTheirFirstThirtyCharacters) {
  InitialiserCatalogueColonnes(false);
  EXPECT_EQ(XiNombreFiches(TableColonnes), 428u);
  EXPECT_TRUE(TrouverColonne(14, "colcoursduree"));
  EXPECT_EQ(CleColonne(), "ColCoursDuree");
  EXPECT_TRUE(TrouverColonne(14, "ColCoursDureePlaceeSurPeriode"));  // 29 characters
  // A family column of 30 characters, asked for with more.
  const std::string cle30 = std::string(26, 'a') + "/xyz";
  // The table's own buffer serves to build the new record, so it is cleared first to keep the
  // previous column's fields out of it.
  std::memset(TableColonnes, 0, sizeof(TypeColonneListe));
  TableColonnes->Liste = 18;
  EcrireChaineCourte(TableColonnes->Cle, 30, cle30);
  ASSERT_TRUE(XiAjouter(TableColonnes));
  // 26 letters and "/xyz" fill the 30 characters exactly, so the longer key is cut to the same
  // text and matches. With 29 characters the key differs: a mere beginning is not a match.
  EXPECT_TRUE(TrouverColonne(18, cle30 + "-et-plus"));
  EXPECT_FALSE(TrouverColonne(18, cle30.substr(0, 29)));
  EXPECT_FALSE(TrouverColonne(14, "ColCoursDureePlacee"));
  // A key is looked up within its list: this one exists in list 1 but not in 14.
  EXPECT_FALSE(TrouverColonne(14, "ColMatiereCode"));
  EXPECT_TRUE(TrouverColonne(1, "ColMatiereCode"));
  EXPECT_EQ(TableColonnes->Impression, 1);

  // 0 is the answer both for the dummy, which holds the first place, and for a key the list lacks,
  // so it cannot tell the two apart. The last of the 26 course columns gets 25.
  EXPECT_EQ(NumeroColonneCours("ColCoursBidon"), 0);
  EXPECT_EQ(NumeroColonneCours("ColMatiereCode"), 0);
  EXPECT_EQ(NumeroColonneCours("ColCoursDerniereModif"), 25);
  EXPECT_EQ(NumeroColonneMatiere("ColMatiereLibelle"), 3);
  EXPECT_EQ(NumeroColonneServiceSalle("ColBidonSS"), 0);
  EXPECT_TRUE(ColonneDeLaListe(15, "ColCoursDuree"));
  EXPECT_FALSE(ColonneDeLaListe(24, "ColCoursDuree"));
  EXPECT_FALSE(ColonneDeLaListe(0, "ColCoursDuree"));

  // EstColonneBidon takes no argument and judges the current record, so each check needs its own
  // search.
  TrouverColonne(22, "ColBidonSS");
  EXPECT_TRUE(EstColonneBidon());
  TrouverColonne(22, "ColSalleSS");
  EXPECT_FALSE(EstColonneBidon());
}

TEST_F(Catalogue, PositionsFollowTheKeyTablesOrAreRenumberedAfterThePlacedOnes) {
  InitialiserCatalogueColonnes(false);
  std::vector<std::string> attendu;
  const auto table = TableCleColonnes(14);
  for (std::size_t i = 0; i < table.size(); ++i) attendu.push_back(std::string(table[i].Cle) + "@" + std::to_string(i));
  EXPECT_EQ(ClesParPosition(14), attendu);

  // Built with true, the columns have no places yet; renumbering a list with nothing placed gives
  // the key table's order.
  InitialiserCatalogueColonnes(true);
  RenumeroterColonnes(14);
  EXPECT_EQ(ClesParPosition(14), attendu);

  // Placed 1, 2 and 7: the others follow from 8 in record order.
  InitialiserCatalogueColonnes(true);
  // The highest place given is 7, so the 22 columns neither placed nor dummy take 8 to 29. The gap
  // from 3 to 6 is left open.
  const std::vector<std::pair<const char*, Cardinal>> places = {
      {"ColCoursMatiere", 1}, {"ColCoursProf", 2}, {"ColCoursDuree", 7}};
  for (const auto& [cle, position] : places) {
    TrouverColonne(14, cle);
    TableColonnes->Position = position;
    XiModifier(TableColonnes);
  }
  RenumeroterColonnes(14);
  const auto cles = ClesParPosition(14);
  ASSERT_EQ(cles.size(), 26u);
  EXPECT_EQ(cles[0], "ColCoursBidon@0");
  EXPECT_EQ(cles[1], "ColCoursMatiere@1");
  EXPECT_EQ(cles[3], "ColCoursDuree@7");
  EXPECT_EQ(cles[4], "ColCoursRegroupement@8");
  EXPECT_EQ(cles[5], "ColCoursDureePlaceeSurPeriode@9");
  EXPECT_EQ(cles[25], "ColCoursDerniereModif@29");
  // The other lists were left alone.
  EXPECT_TRUE(TrouverColonne(15, "ColCoursMatiere"));
  // Still 0, the place it had when the catalogue was built with true.
  EXPECT_EQ(TableColonnes->Position, 0u);
}

TEST_F(Catalogue, DefaultOptionsTitlesAndMandatoryColumns) {
  InitialiserCatalogueColonnes(false);
  struct Cas {
    Byte liste;
    const char* cle;
    Byte options;
  };
  // Seen as bits, being shown adds 2 and being mandatory takes 8 away: 13 is optional and hidden,
  // 15 optional and shown, 7 mandatory and shown.
  for (const Cas& c : std::vector<Cas>{
           {14, "ColCoursDuree", 7},         // mandatory and shown
           {15, "ColCoursDuree", 15},        // the printed twin keeps it optional
           {14, "ColCoursRegroupement", 13}, // neither
           {14, "ColCoursPeriode", 15},      // shown
           {2, "ColModuleCode", 15},         // modules start shown
           {2, "ColModuleLibelle", 7},
           {16, "ColFamilleSM", 7},
           {17, "ColDureeEnseigneeSM", 7},
           {16, "ColDureeEnseigneeSM", 15},
           {17, "ColDureeSurFeriesSM", 15},  // holidays not counted
           {4, "ColProfApport", 13},
       })
    EXPECT_EQ(Options(c.liste, c.cle), c.options) << int(c.liste) << " " << c.cle;

  // The missing closing bracket shows the cut.
  TrouverColonne(14, "ColCoursFractionnement");
  EXPECT_EQ(TitreCourtColonne(), "<SupCons");  // cut to 8
  EXPECT_EQ(TitreLongColonne(), "<SupColonMaxHebdoLong");  // cut to 21
  TrouverColonne(4, "ColProfT2ThRealise");
  EXPECT_EQ(TitreCourtColonne(), "T2 r");
  EXPECT_EQ(TitreLongColonne(), "T2 réal.");
  // The dummy column has no title.
  TrouverColonne(14, "ColCoursBidon");
  EXPECT_EQ(TitreLongColonne(), "");
}

// The teachers' and the courses' printed twins print fewer of the columns
// their screen lists show, and some wider: their first print holds each
// text whole. The screen lists keep the key tables' defaults.
TEST_F(Catalogue, TheFirstPrintOfTheTeachersAndTheCourses) {
  InitialiserCatalogueColonnes(false);
  struct Cas {
    Byte liste;
    const char* cle;
    bool affichee;
    Integer largeur;  // of the print
  };
  for (const Cas& c : std::vector<Cas>{
           {4, "ColProfFamille", true, 30},
           {5, "ColProfFamille", false, 30},
           {5, "ColProfApportAnnuel", false, 30},
           {4, "ColProfCode", true, 30},
           {5, "ColProfCode", true, 50},
           {5, "ColProfNom", true, 60},
           {5, "ColProfEcartAnnuel", true, 40},
           {14, "ColCoursPeriode", true, 40},
           {15, "ColCoursPeriode", false, 40},
           {15, "ColCoursEtat", false, 40},
           {15, "ColCoursMatiere", true, 110},
           {15, "ColCoursJourHeure", true, 80},
           {15, "ColCoursDuree", true, 45},
       }) {
    // ASSERT rather than EXPECT: after a failed search the lines below would read some other
    // column's record.
    ASSERT_TRUE(TrouverColonne(c.liste, c.cle)) << c.cle;
    EXPECT_EQ((TableColonnes->Options & OptionColonneAffichee) != 0, c.affichee) << int(c.liste) << " " << c.cle;
    EXPECT_EQ(TableColonnes->LargeurImpression, c.largeur) << int(c.liste) << " " << c.cle;
    // The initial width is asked for by list and key and must agree with the one stored in the
    // record.
    EXPECT_EQ(LargeurImpressionInitiale(c.liste, c.cle), c.largeur) << int(c.liste) << " " << c.cle;
  }
  EXPECT_EQ(LargeurImpressionInitiale(5, "ColCoursMatiere"), 0);  // not a teachers' column
}

TEST_F(Catalogue, TheEditorsSettingsFollowTheApprenticeCentreAndTheWorkingMode) {
  struct Cas {
    bool cfa;
    bool consultation;
  };
  for (const Cas& c : std::vector<Cas>{{false, false}, {true, false}, {true, true}}) {
    // The setting and the mode are put in place before AppliquerParametresColonnes, which turns
    // them into options.
    ParametresBase()->ModifierActivationCFA(c.cfa);
    ModeTravail = c.consultation ? ModeConsultation : ModeModification;
    // Rebuilt on each pass, so options cleared for one case do not carry over to the next.
    InitialiserCatalogueColonnes(false);
    AppliquerParametresColonnes();
    SCOPED_TRACE(std::to_string(c.cfa) + std::to_string(c.consultation));
    EXPECT_EQ(Options(0, "ColMatiereBidon") & 3, 0);
    EXPECT_EQ(Options(16, "ColBidonSM"), 15);  // services dummies untouched
    EXPECT_EQ(Options(4, "ColProfApport"), 0);
    EXPECT_EQ(Options(5, "ColProfHSA"), 0);
    // The T1 columns follow the centre alone: full options with it, none without.
    EXPECT_EQ(Options(4, "ColProfT1Periode"), c.cfa ? 15 : 0);
    EXPECT_EQ(Options(4, "ColProfT1"), c.cfa ? 15 : 0);
    EXPECT_EQ(Options(15, "ColCoursEtat") & 3, 0);
    EXPECT_EQ(Options(14, "ColCoursEff") & 1, 1);
    EXPECT_EQ(Options(15, "ColCoursEffCalcule") & 3, 3);
    EXPECT_EQ(Options(14, "ColCoursPond") & 1, c.consultation ? 0 : 1);
    // Needs the centre and a mode that allows changes, so of the three cases just the second one
    // sets the bit; the plain weighting column above depends on the mode alone.
    EXPECT_EQ(Options(14, "ColCoursPondT2") & 1, c.cfa && !c.consultation ? 1 : 0);
  }
  // TearDown puts the working mode back but not this shared setting.
  ParametresBase()->ModifierActivationCFA(false);
}

TEST_F(Catalogue, OptionsChangeOnlyOnExistingColumns) {
  InitialiserCatalogueColonnes(false);
  ModifierOptionColonne(14, "ColCoursSite", true, OptionColonneAffichee);
  EXPECT_TRUE(EstColonneAffichee(14, "ColCoursSite"));
  // A change to the screen list does not reach its printed twin.
  EXPECT_FALSE(EstColonneAffichee(15, "ColCoursSite"));
  // Even with each option bit asked for, an unknown key adds no column.
  ModifierOptionColonne(14, "ColCoursInconnue", true, 0xFF);
  EXPECT_FALSE(TrouverColonne(14, "ColCoursInconnue"));
  AfficherColonneCursus(true);
  EXPECT_TRUE(EstColonneAffichee(8, "ColClasseCursus"));
  AfficherColonneCursus(false);
  EXPECT_FALSE(EstColonneAffichee(8, "ColClasseCursus"));
}

TEST_F(Catalogue, KeyPrefixAndSuffix) {
  struct Cas {
    const char* cle;
    const char* prefixe;
    const char* suffixe;
  };
  // The key splits at its first slash, so "a/b/c" gives "a" and "b/c"; without a slash it is all
  // suffix. Each part is cut to 13 characters, as the long family name shows.
  for (const Cas& c : std::vector<Cas>{{"Maths/Duree", "Maths", "Duree"},
                                       {"ColCoursDuree", "", "ColCoursDuree"},
                                       {"/x", "", "x"},
                                       {"a/b/c", "a", "b/c"},
                                       {"FamilleTresLongueDeNom/SuffixeTresLong", "FamilleTresLo", "SuffixeTresLo"}}) {
    EXPECT_EQ(PrefixeCleColonne(c.cle), c.prefixe) << c.cle;
    EXPECT_EQ(SuffixeCleColonne(c.cle), c.suffixe) << c.cle;
  }
}

TEST_F(Catalogue, ABackupIsRestoredOrDropped) {
  InitialiserCatalogueColonnes(false);
  SauvegarderCatalogueColonnes();
  ModifierOptionColonne(14, "ColCoursSite", true, OptionColonneAffichee);
  // False throws the backup away and keeps the changes.
  RestaurerCatalogueColonnes(false);
  EXPECT_TRUE(EstColonneAffichee(14, "ColCoursSite"));  // kept as changed

  // The first backup is gone, so another is taken, now with the column shown; this is the state
  // that comes back below.
  SauvegarderCatalogueColonnes();
  ModifierOptionColonne(14, "ColCoursSite", false, OptionColonneAffichee);
  TrouverColonne(14, "ColCoursMemo");
  // Record numbers must survive a restore, or a number noted beforehand would point at another
  // column.
  const Cardinal numero = XiNumeroCourant(TableColonnes);
  RestaurerCatalogueColonnes(true);
  EXPECT_TRUE(EstColonneAffichee(14, "ColCoursSite"));
  EXPECT_EQ(XiNombreFiches(TableColonnes), 428u);
  TrouverColonne(14, "ColCoursMemo");
  EXPECT_EQ(XiNumeroCourant(TableColonnes), numero);
  RestaurerCatalogueColonnes(true);  // no backup left: nothing happens
  EXPECT_EQ(XiNombreFiches(TableColonnes), 428u);
}

TEST_F(Catalogue, TheCallersPlaceIsKeptAcrossAWalk) {
  InitialiserCatalogueColonnes(false);
  TrouverColonne(4, "ColProfNom");
  // Saves the current column on a stack; the renumbering and the search that follow both move away
  // from it.
  SauverPointeurColonne();
  RenumeroterToutesColonnes();
  TrouverColonne(0, "ColMatiereCode");
  RestaurerPointeurColonne();
  EXPECT_EQ(CleColonne(), "ColProfNom");
  RestaurerPointeurColonne();  // empty stack: stays
  EXPECT_EQ(CleColonne(), "ColProfNom");
}

// The skinned lists walk a kind's entries from its dummy by their places,
// whatever their keys: the teachers' "ColProfApportAnnuel", whose key sorts
// before the dummy's, is met, and a column given another place is met there.
TEST_F(Catalogue, TheWalkOfAKindFollowsThePlaces) {
  InitialiserCatalogueColonnes(false);
  InstallerCatalogueColonnes();
  // Starts on the dummy and steps on until an entry of another kind appears, so the dummy itself
  // is not in the result.
  auto parcourir = [] {
    std::vector<std::pair<std::string, Integer>> vues;
    TEntreeColonne entree;
    EXPECT_TRUE(CatalogueColonnes->TrouverColonne(4, "ColProfBidon", entree));
    while (CatalogueColonnes->Suivante(entree) && entree.Genre == 4) vues.emplace_back(entree.Cle, entree.Position);
    return vues;
  };
  auto cles = [](const std::vector<std::pair<std::string, Integer>>& vues) {
    std::vector<std::string> c;
    for (const auto& v : vues) c.push_back(v.first);
    return c;
  };
  const auto avant = parcourir();
  // One less than the key table, for the dummy.
  EXPECT_EQ(avant.size(), TableCleColonnes(4).size() - 1);
  EXPECT_TRUE(std::is_sorted(avant.begin(), avant.end(), [](const auto& a, const auto& b) { return a.second < b.second; }));
  const std::vector<std::string> c = cles(avant);
  ASSERT_NE(std::find(c.begin(), c.end(), "ColProfApportAnnuel"), c.end());
  EXPECT_EQ(c.front(), "ColProfCivilite");
  TEntreeColonne civilite;
  ASSERT_TRUE(CatalogueColonnes->TrouverColonne(4, "ColProfCivilite", civilite));
  // One past the last place moves the first column to the end. The entry is a copy, so nothing
  // changes until Modifier writes it back.
  civilite.Position = avant.back().second + 1;
  CatalogueColonnes->Modifier(civilite);
  const std::vector<std::string> apres = cles(parcourir());
  ASSERT_EQ(apres.size(), c.size());
  EXPECT_EQ(apres.back(), "ColProfCivilite");
  // The other columns keep their order: the new walk without its last equals the old one without
  // its first.
  EXPECT_EQ(std::vector<std::string>(apres.begin(), apres.end() - 1), std::vector<std::string>(c.begin() + 1, c.end()));
  DesinstallerCatalogueColonnes();
}

TEST_F(Catalogue, TheSkinnedListsReadItThroughTheirInterface) {
  // Kept before the installation, which fills in some of these services.
  hooks_.Keep(ServicesAffichage);
  InitialiserCatalogueColonnes(false);
  InstallerCatalogueColonnes();
  ASSERT_NE(CatalogueColonnes, nullptr);
  TEntreeColonne entree;
  ASSERT_TRUE(CatalogueColonnes->TrouverColonne(8, "ColClasseBidon", entree));
  std::vector<std::string> cles;
  while (CatalogueColonnes->Suivante(entree) && entree.Genre == 8) cles.push_back(entree.Cle);
  EXPECT_EQ(cles.size(), 21u);
  ASSERT_TRUE(CatalogueColonnes->TrouverColonne(8, "ColClasseCode", entree));
  entree.Largeurs[3] = 123;
  entree.Options = 1;
  CatalogueColonnes->Modifier(entree);
  EXPECT_EQ(Options(8, "ColClasseCode"), 1);
  // Relies on the Options call just above having made this column current.
  EXPECT_EQ(TableColonnes->Largeurs[3], 123);
  // A column's place in its list (its key case-blind), 0 for a key the
  // list lacks; the caller's entry stays current.
  const auto table = TableCleColonnes(14);
  ASSERT_GT(table.size(), 3u);
  TrouverColonne(4, "ColProfNom");
  EXPECT_EQ(ServicesAffichage.PositionColonne(14, table[3].Cle), 3);
  EXPECT_EQ(ServicesAffichage.PositionColonne(14, LowerCase(table[2].Cle)), 2);
  // This key belongs to the teachers' list, so list 14 answers 0.
  EXPECT_EQ(ServicesAffichage.PositionColonne(14, "ColProfNom"), 0);
  // 300 does not fit in a Byte and would wrap to 44 if narrowed; the expected answer is 0.
  EXPECT_EQ(ServicesAffichage.PositionColonne(300, "ColProfNom"), 0);
  EXPECT_EQ(CleColonne(), "ColProfNom");
  // A base opened or made takes the defaults again.
  ServicesAffichage.ReinitialiserColonnes(0);
  EXPECT_NE(Options(8, "ColClasseCode"), 1);
  EXPECT_NE(TableColonnes->Largeurs[3], 123);
  // Uninstalling also frees the table, so both pointers end up null.
  DesinstallerCatalogueColonnes();
  EXPECT_EQ(CatalogueColonnes, nullptr);
  EXPECT_EQ(TableColonnes, nullptr);
}

TEST_F(Catalogue, AFamilyColumnFindsItsFamily) {
  CreerTableFamilles();
  // Two families share one name and differ by kind, 0 and 2, so the name in the key alone cannot
  // choose between them.
  ASSERT_TRUE(CreerFamille(0, "Sciences"));
  ASSERT_TRUE(CreerFamille(2, "Sciences"));
  InitialiserCatalogueColonnes(false);
  std::memset(TableColonnes, 0, sizeof(TypeColonneListe));
  TableColonnes->Liste = 18;
  // The part before the slash names the family.
  EcrireChaineCourte(TableColonnes->Cle, 30, "Sciences/Duree");
  TableColonnes->Options = 13;
  ASSERT_TRUE(XiAjouter(TableColonnes));
  EXPECT_TRUE(TrouverFamilleColonne());
  EXPECT_EQ(Familles()->Genre, 0);
  {
    // Kind 0 was found above; with this answer the same column must lead to kind 2. The guard ends
    // with the block, so the service is replaced for these lines alone.
    testsupport::HookGuard parDiplome(ServicesColonnes.ColonnesParFamilleDeDiplome, [] { return true; });
    TrouverColonne(18, "Sciences/Duree");
    EXPECT_TRUE(TrouverFamilleColonne());
    EXPECT_EQ(Familles()->Genre, 2);
  }
  // A plain column has no slash in its key, hence no family.
  TrouverColonne(18, "ColFamilleSP");
  EXPECT_FALSE(TrouverFamilleColonne());
  // This test created the family table itself, and TearDown does not free it.
  LibererTableFamilles();
}

}  // namespace
