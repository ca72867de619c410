// The subject-contribution table over the curricula base (BaseCursusEssai.h)
// with its two diplomas "6A" (a class of "Bac Pro") and "6B TD1" (a TD part
// of "CAP"): every grouping configuration at every expansion level, with and
// without the compatible-only option, dumped as text and compared with
// tests/viewmodel/curricula/data/apports/configurations.txt (to write it again, run
// the test with QUILLON_ECRIRE_ATTENDUS=1 and read the difference).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/viewmodel/BaseCursusEssai.h"
#include "containers/EnsembleNumeros.h"
#include "data/resources/SupCalendrier.h"
#include "viewmodel/curricula/TableApportsMatiere.h"

namespace tableapportstest {

// Taken from __FILE__, so the expected text is read from, and rewritten in, the source tree beside
// this test; a relative __FILE__ resolves against the working directory of the run.
std::filesystem::path FichierAttendu() {
  return std::filesystem::path(__FILE__).parent_path() / "data" / "apports" / "configurations.txt";
}

// The three criteria go to CritereApport1 to CritereApport3 in that order, and Modules goes to the
// user's option; Remplir copies them.
struct TConfiguration {
  Byte C1, C2, C3;
  bool Modules;
};
// The order counts twice: it fixes the order of the blocks in the expected file, and other tests
// pick entries 0 and 1 by index. A new configuration put at the end leaves both uses intact,
// though the file must still be written again.
constexpr TConfiguration Configurations[] = {{1, 2, 0, false}, {0, 1, 2, false}, {0, 2, 1, false},
                                             {3, 1, 2, true},  {0, 3, 1, true},  {0, 3, 2, true}};

// Writes to the shared user parameters, so a fill has to come after it to use these values. The
// two parent options are forced off to give every fill the same display settings.
void Preferences(bool modules, Integer niveau, bool compatibles) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  p->ModifierApportsAvecModules(modules);
  p->ModifierOptionAffichageApports(niveau);
  p->ModifierUnitesCompatiblesSeulement(compatibles);
  p->ModifierAfficherParenteParties(false);
  p->ModifierAfficherParenteClasses(false);
}

// The shown rows, one a line: level, diploma, subject, typology, module,
// duration and "!" for an incompatible row.
std::string LignesAffichees() {
  std::ostringstream texte;
  // Stops at the first row that is not visible, which relies on IndexApportsAffiches putting the
  // visible rows first. A hidden row sorted among them would cut the dump short, and the count
  // printed in the block's header would no longer match its lines.
  for (bool lu = XiPremier(TableAffApportMatiere, IndexApportsAffiches); lu && TableAffApportMatiere->Visible;
       lu = XiSuivant(TableAffApportMatiere, IndexApportsAffiches)) {
    const LigneApportMatiere& l = *TableAffApportMatiere;
    // The text functions take no row, so they must be called while the walk still stands on this
    // one. Each level indents by two spaces: a level 2 line starts with four. A group row without
    // a module leaves the module column empty, but a level 3 row fills it even when Module is 0,
    // to show the text for contributions outside modules.
    texte << std::string(2 * std::size_t(l.Niveau), ' ') << l.Niveau << " | " << TexteDiplomeLigneApport() << " | "
          << TexteMatiereLigneApport() << " | " << TexteTypeLigneApport() << " | "
          << (l.Module != 0 || l.Niveau == 3 ? TexteModuleLigneApport() : "") << " | " << TexteDureeLigneApport()
          << (l.Incompatible ? " !" : "") << "\n";
  }
  return texte.str();
}

class TableApportsMatiere : public cursusessai::BaseCursus {
 protected:
  // The criteria are globals that outlive the fixture, so they return to subject, typology,
  // diploma for the next test. The table is released before the base class's own TearDown.
  void TearDown() override {
    LibererTableAffApportMatiere();
    CritereApport1 = CritereMatiere;
    CritereApport2 = CritereType;
    CritereApport3 = CritereDiplome;
    cursusessai::BaseCursus::TearDown();
  }
  TEnsembleNumeros Diplomes() const { return TEnsembleNumeros(std::vector<Cardinal>{base_.Classe6A, base_.TD1}); }
  // The fill receives only the diplomas; the criteria and options reach it through globals, so
  // they must all be set before the last line.
  void Remplir(const TConfiguration& c, Integer niveau, bool compatibles) {
    CritereApport1 = c.C1;
    CritereApport2 = c.C2;
    CritereApport3 = c.C3;
    Preferences(c.Modules, niveau, compatibles);
    RemplirTableAffApportMatiere(Diplomes());
  }
};

// Six configurations, four levels and two filter settings give 48 blocks in one text, compared as
// a whole.
TEST_F(TableApportsMatiere, EveryConfigurationLevelAndFilterGivesTheExpectedRows) {
  std::ostringstream dump;
  for (const TConfiguration& c : Configurations)
    for (Integer niveau = 0; niveau <= 3; ++niveau)
      for (bool compatibles : {false, true}) {
        Remplir(c, niveau, compatibles);
        // The third criterion is printed only with modules: {1, 2, 0, false} gives "== 12 level
        // 0", {3, 1, 2, true} gives "== 312 level 0".
        dump << "== " << Integer(c.C1) << Integer(c.C2) << (c.Modules ? std::to_string(c.C3) : "")
             << " level " << niveau << (compatibles ? " compatible only" : "") << " ("
             << NombreLignesApportsVisibles() << " shown)\n"
             << LignesAffichees();
      }
  // Any value of the variable, even an empty one, rewrites the file. It is then read back below,
  // so such a run compares the dump with itself and only the difference in the file tells whether
  // the rows are right. The stream is a temporary, closed at the end of its statement, before the
  // file is opened again.
  if (std::getenv("QUILLON_ECRIRE_ATTENDUS")) {
    std::filesystem::create_directories(FichierAttendu().parent_path());
    std::ofstream(FichierAttendu(), std::ios::binary) << dump.str();
  }
  // Binary on both sides, so line ends are compared byte for byte: the file must keep plain "\n"
  // on every platform.
  std::ifstream fichier(FichierAttendu(), std::ios::binary);
  ASSERT_TRUE(fichier) << FichierAttendu();
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  const std::string attendu((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
  EXPECT_EQ(dump.str(), attendu);
}

TEST_F(TableApportsMatiere, GroupTotalsAndIncompatibilityFollowTheirContributions) {
  // Subject then typology, without modules, everything shown.
  Remplir(Configurations[0], 3, false);
  // Looks a group up by its first key, every other field of the search record being zero. It
  // returns a copy, so a later search that moves the current row does not change a result already
  // taken.
  auto groupe = [](Integer cle1) {
    LigneApportMatiere cle{};
    cle.Cle1 = cle1;
    *TableAffApportMatiere = cle;
    XiChercher(TableAffApportMatiere, IndexApportsCles);
    EXPECT_EQ(XiStatut, XiStatutLu);
    return *TableAffApportMatiere;
  };
  // A group's key is the subject's position in the name and code index, not its record number, so
  // it has to be looked up before searching.
  const Integer matiere2 = Integer(XiPositionDeFiche(TableMatieres(), 2, IndexMatieres::NomCode));
  const Integer matiere3 = Integer(XiPositionDeFiche(TableMatieres(), 3, IndexMatieres::NomCode));
  // Subject 2: 6A's own 12h (hiding Bac Pro's 10h) and CAP's 4h through 6B TD1.
  EXPECT_EQ(groupe(matiere2).DureeMinutes, 16 * 60);
  EXPECT_EQ(groupe(matiere2).Incompatible, 0);
  // Subject 3: Bac Pro's TD 2h through the class 6A only: incompatible.
  EXPECT_EQ(groupe(matiere3).DureeMinutes, 120);
  EXPECT_EQ(groupe(matiere3).Incompatible, 1);

  // Compatible only: the incompatible group disappears and leaves the totals.
  Remplir(Configurations[0], 3, true);
  EXPECT_EQ(groupe(matiere2).DureeMinutes, 16 * 60);
  // The search still finds the row: the filter clears Visible and leaves the group in the table.
  EXPECT_EQ(groupe(matiere3).Visible, 0);
}

TEST_F(TableApportsMatiere, EdgeCasesOfTheDiplomaList) {
  Preferences(true, 3, false);
  // No diploma: an empty table.
  RemplirTableAffApportMatiere(TEnsembleNumeros());
  EXPECT_EQ(XiNombreFiches(TableAffApportMatiere), 0u);
  // A class without curriculum and without contributions of its own: nothing.
  const TEnsembleNumeros seul(std::vector<Cardinal>{base_.Classe6C});
  RemplirTableAffApportMatiere(seul);
  EXPECT_EQ(XiNombreFiches(TableAffApportMatiere), 0u);
  // A module whose record is gone contributes nothing.
  ASSERT_TRUE(XiLire(Modules(), base_.M2));
  // The module is not deleted: its label is emptied in place and the record written back, which is
  // enough for the fill to leave its subject 6 out.
  Modules()->Libelle[0] = 0;
  ASSERT_TRUE(XiModifier(Modules()));
  const TEnsembleNumeros classe(std::vector<Cardinal>{base_.Classe6A});
  CritereApport1 = CritereModule;
  CritereApport2 = CritereMatiere;
  CritereApport3 = CritereType;
  RemplirTableAffApportMatiere(classe);
  bool matiere6 = false;
  // Walks the key index without looking at Visible, so a hidden row for subject 6 would be caught
  // too.
  for (bool lu = XiPremier(TableAffApportMatiere, IndexApportsCles); lu;
       lu = XiSuivant(TableAffApportMatiere, IndexApportsCles))
    matiere6 = matiere6 || TableAffApportMatiere->Matiere == 6;
  EXPECT_FALSE(matiere6);
  // Contributions outside modules form the last group, named by the key.
  ASSERT_TRUE(XiDernier(TableAffApportMatiere, IndexApportsCles));
  // The key for "outside modules" must sort after those of the real modules, or the last row would
  // belong to another group.
  EXPECT_EQ(TableAffApportMatiere->Cle1, CleHorsModule);
  EXPECT_EQ(TexteModuleLigneApport(), "EcrAffApportMatiereHorsModule");
}

TEST_F(TableApportsMatiere, TheFilterChangesOnlyTheVisibilityAndKeepsTheCurrentRow) {
  Remplir(Configurations[1], 3, false);
  ASSERT_TRUE(XiAllerA(TableAffApportMatiere, IndexApportsAffiches, 3));
  // The record number is kept rather than the position, since hiding rows can shift positions in
  // the displayed index.
  const Cardinal courant = XiNumeroCourant(TableAffApportMatiere);
  const Integer avant = NombreLignesApportsVisibles();
  ParametresUtilisateur()->MarquerModifie(false);
  ParametresUtilisateur()->ModifierUnitesCompatiblesSeulement(true);
  // Cleared again after the option is set, so the check of EstModifie below answers for
  // AppliquerFiltreCompatibles alone.
  ParametresUtilisateur()->MarquerModifie(false);
  AppliquerFiltreCompatibles();
  EXPECT_LT(NombreLignesApportsVisibles(), avant);
  EXPECT_EQ(XiNumeroCourant(TableAffApportMatiere), courant);
  EXPECT_FALSE(ParametresUtilisateur()->EstModifie());
  ParametresUtilisateur()->ModifierUnitesCompatiblesSeulement(false);
  AppliquerFiltreCompatibles();
  // The count comes back without a new fill, which shows that the filter hid the rows and did not
  // remove them.
  EXPECT_EQ(NombreLignesApportsVisibles(), avant);
}

TEST_F(TableApportsMatiere, PartsShowAMergedTickAndPeriod) {
  // The class 6B with two TD parts following CAP; CAP's TD contribution.
  const Cardinal td2 = testsupport::CreerRessourceEssai(GenrePartieTD, "6B TD2", 0, 0, base_.Classe6B);
  cursusessai::SuivreCursus(td2, base_.C2);
  cursusessai::SuivreCursus(base_.Classe6B, base_.C2);
  ASSERT_TRUE(AllerApportMatiere(GenreApportCursus, base_.C2, 2, base_.TD));
  const Cardinal apport = XiNumeroCourant(ApportsMatiere());
  ASSERT_TRUE(CreerCalendrier("Annuel", 0));
  const Cardinal calendrier = XiNumeroCourant(Calendriers());
  const TEnsembleNumeros classe(std::vector<Cardinal>{base_.Classe6B});
  // This call serves for its criteria and options; the table itself is filled again below for the
  // class 6B alone.
  Remplir(Configurations[1], 3, false);
  // On success the contribution's row is left current, which the text functions called next depend
  // on.
  auto ligneApport = [&] {
    for (bool lu = XiPremier(TableAffApportMatiere, IndexApportsCles); lu;
         lu = XiSuivant(TableAffApportMatiere, IndexApportsCles))
      if (TableAffApportMatiere->Apport == apport && TableAffApportMatiere->Diplome == base_.Classe6B) return true;
    return false;
  };
  // A period of 0 means that no period relation is created for that part.
  struct TCas {
    bool coche1, coche2;
    Integer periode1, periode2;
    const char* coche;
    const char* periode;
  };
  // Parts that agree show their common value, parts that differ show the grey tick or "XXX". In
  // the last case one part has period 2 and the other none, which counts as a difference.
  const TCas cas[] = {
      {false, false, 0, 0, " ", " "},
      {true, true, 1, 1, "COCHE_VERTE", "SupConstPériode_14"},
      {true, false, 1, 2, "COCHE_GRISE", "XXX"},
      {false, true, 2, 0, "COCHE_GRISE", "XXX"},
  };
  for (const TCas& c : cas) {
    // Without this the period 2 given to td2 by the third case would still stand in the fourth,
    // where td2 must have none.
    SupprimerRelationsApportPeriodeDApport(apport);
    ASSERT_TRUE(CreerRelationApportPeriodeCoche(base_.TD1, apport, c.coche1));
    ASSERT_TRUE(CreerRelationApportPeriodeCoche(td2, apport, c.coche2));
    if (c.periode1) {
      ASSERT_TRUE(CreerRelationApportPeriode(base_.TD1, apport, calendrier, c.periode1));
    }
    if (c.periode2) {
      ASSERT_TRUE(CreerRelationApportPeriode(td2, apport, calendrier, c.periode2));
    }
    RemplirTableAffApportMatiere(classe);
    ASSERT_TRUE(ligneApport());
    EXPECT_EQ(TexteCochePartiesLigneApport(), c.coche) << c.coche << " " << c.periode;
    EXPECT_EQ(TextePeriodePartiesLigneApport(), c.periode) << c.coche << " " << c.periode;
  }
  // A diploma without parts of the kind: nothing to merge.
  const TEnsembleNumeros classe6A(std::vector<Cardinal>{base_.Classe6A});
  RemplirTableAffApportMatiere(classe6A);
  ASSERT_TRUE(XiPremier(TableAffApportMatiere, IndexApportsCles));
  // Proves that the loop met a TD row; otherwise the check inside it could pass by not running.
  // The empty text expected there differs from the single space shown for parts that are all
  // unticked.
  bool vu = false;
  for (bool lu = true; lu; lu = XiSuivant(TableAffApportMatiere, IndexApportsCles))
    if (TableAffApportMatiere->Niveau == 3 && TableAffApportMatiere->Type == base_.TD) {
      vu = true;
      EXPECT_EQ(TexteCochePartiesLigneApport(), "");
    }
  EXPECT_TRUE(vu);
}

}  // namespace tableapportstest
