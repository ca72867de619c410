// The row model of the curricula and modules lists over the curricula base
// (BaseCursusEssai.h), each case run for both lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/viewmodel/BaseCursusEssai.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "data/resources/SupVisibilite.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "viewmodel/curricula/ListesCursus.h"

namespace listescursustest {

// Every TEST_P body runs twice, once with GetParam() at ListeCursus and once at ListeModules. The
// helpers below pick the matching functions, so a test names the list only where the expected
// figures or keys differ.
class ListesCursusModele : public cursusessai::BaseCursus, public ::testing::WithParamInterface<TListeCursus> {
 protected:
  void SetUp() override {
    cursusessai::BaseCursus::SetUp();
    // The lambda reads reponse_ when the message is shown, so a test can change the answer between
    // two calls. Titles are dropped; only the texts are kept, in order.
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages_.push_back(texte);
      return reponse_;
    });
    // The counts test assigns this hook directly, so it is registered with hooks_ before any test
    // body runs.
    hooks_.Keep(FiltrageVisibiliteHook);
  }
  // The row tables and sort columns are kept per list outside the fixture, so both lists are reset
  // whatever the parameter. Otherwise the duration sort chosen by one test would carry over into
  // the next one.
  void TearDown() override {
    LibererTableListeCursus(ListeCursus);
    LibererTableListeModules();
    ModifierColonneTriDeListe(ListeCursus, TriCursusNom);
    ModifierColonneTriDeListe(ListeModules, TriCursusNom);
    cursusessai::BaseCursus::TearDown();
  }
  static void LibererTableListeModules() { LibererTableListeCursus(ListeModules); }

  TListeCursus Liste() const { return GetParam(); }
  bool Cursus_() const { return Liste() == ListeCursus; }
  TUniteTable<TFicheCursus>& Unite() const { return Cursus_() ? UniteCursus : UniteModules; }
  // CreerCursus only reports success. The new number is read from the current curriculum record,
  // so nothing may move that record between the two calls.
  Cardinal Nouveau(const std::string& nom, const std::string& code = "") {
    if (!Cursus_()) return cursusessai::NouveauModuleEssai(nom, code);
    EXPECT_TRUE(CreerCursus(nom, code)) << nom;
    return XiNumeroCourant(Cursus());
  }
  // Gives the element a contribution of 250 for subject 7. The duplication test looks for the same
  // subject and value in the copy.
  void ApportEssaiListe(Cardinal e) {
    cursusessai::ApportEssai(Cursus_() ? GenreApportCursus : GenreApportModule, e, 7, base_.Cours, 250);
  }
  std::string Nom(Cardinal e) const { return Cursus_() ? NomCursus(e) : NomModule(e); }
  // Refills the table before reading, so the names come back in the list's current sort order.
  // Rows are numbered from 1.
  std::vector<std::string> NomsAffiches() {
    RemplirTableListeCursus(Liste());
    std::vector<std::string> noms;
    for (Integer r = 1; r <= NombreLignesListeCursus(Liste(), ModeLignesAffichees); ++r)
      noms.push_back(Nom(ElementDeLigneCursus(Liste(), r)));
    return noms;
  }
  // The elements of the list's fixture: a used one and an unused one.
  Cardinal Utilise() const { return Cursus_() ? base_.C1 : base_.M1; }
  // For modules, each call creates another record. Call it once per test, keep the number, and do
  // so before taking any count.
  Cardinal Libre() const { return Cursus_() ? base_.C3 : Cardinal(cursusessai::NouveauModuleEssai("Libre")); }

  std::vector<std::string> messages_;
  Integer reponse_ = ID_Oui;
};

// Zero padding makes text order agree with numeric order: unpadded, "10000" would sort before
// "900". Longer values are not cut, so 12345678 keeps its eight digits.
TEST(ListesCursusTexteTri, DurationsArePaddedToSevenDigits) {
  struct {
    Integer centiemes;
    const char* texte;
  } const cas[] = {{0, "0000000"}, {5, "0000005"}, {900, "0000900"}, {10000, "0010000"},
                   {1234567, "1234567"}, {12345678, "12345678"}};
  for (const auto& c : cas) EXPECT_EQ(TexteDureeTri(c.centiemes), c.texte) << c.centiemes;
  EXPECT_LT(TexteDureeTri(900), TexteDureeTri(10000));
}

// A copy's name is held to 30 characters. Attempt 0 adds the prefix only if the whole fits: 9 + 25
// = 34 does not, so the bare name comes back. Attempt n adds the suffix (n+1), cutting the name
// only when needed: 30 characters become 26 + 4, while 25 + 4 = 29 stays whole.
TEST(ListesCursusTexteTri, CopyNames) {
  const std::string p = "Copie de ";
  const std::string trente(30, 'x');
  const std::string vingtCinq(25, 'y');
  struct {
    std::string nom;
    Integer essai;
    std::string attendu;
  } const cas[] = {
      {"Anglais", 0, "Copie de Anglais"},
      {"Anglais", 1, "Copie de Anglais (2)"},
      {"Anglais", 9, "Copie de Anglais (10)"},
      {trente, 0, trente},
      {trente, 1, std::string(26, 'x') + " (2)"},
      {trente, 2, std::string(26, 'x') + " (3)"},
      {vingtCinq, 0, vingtCinq},
      {vingtCinq, 1, std::string(25, 'y') + " (2)"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(NomCopieCursus(p, c.nom, c.essai), c.attendu) << c.nom << " " << c.essai;
    EXPECT_LE(NomCopieCursus(p, c.nom, c.essai).size(), 30u);
  }
  EXPECT_EQ(ColonneTriDeCle("ColModuleCode"), TriCursusCode);
  EXPECT_EQ(ColonneTriDeCle("ColModuleDuree"), TriCursusDuree);
  EXPECT_EQ(ColonneTriDeCle("ColModuleFamille"), TriCursusFamille);
  EXPECT_EQ(ColonneTriDeCle("ColModuleLibelle"), TriCursusNom);
}

TEST_P(ListesCursusModele, RowsHoldTotalsAndSortByTheChosenColumn) {
  RemplirTableListeCursus(Liste());
  const Integer n = Integer(XiNombreFiches(Unite().Handle()));
  EXPECT_EQ(NombreLignesListeCursus(Liste(), ModeLignesToutes), n);
  EXPECT_EQ(NombreLignesListeCursus(Liste(), ModeLignesAffichees), n);
  // Bac Pro: 10h + 2h of its own, 3h + 1h30 + 0h54 of its modules.
  const Integer ligne = LigneDeElementCursus(Liste(), Utilise());
  // Row 0 means that the element is not displayed, so the test stops here rather than move to a
  // row that does not exist.
  ASSERT_GT(ligne, 0);
  // The duration texts below take no row number: they read the table's current record, which this
  // call sets.
  XiAllerA(TableDeListe(Liste()), IndexLignesCursusAffichage, Cardinal(ligne));
  EXPECT_EQ(TexteDureeLigneCursus(Liste(), true), Cursus_() ? "17h24" : "4h30");
  // The sort text counts hundredths of an hour: 17h24 is 17.4 h, hence 1740, and 4h30 is 4.5 h,
  // hence 450.
  EXPECT_EQ(TexteDureeLigneCursus(Liste(), false), Cursus_() ? "0001740" : "0000450");
  // By name, then by duration (the empty one first, the largest last).
  const std::vector<std::string> parNom = NomsAffiches();
  EXPECT_TRUE(std::is_sorted(parNom.begin(), parNom.end()));
  ModifierColonneTriDeListe(Liste(), TriCursusDuree);
  // Choosing the column does not reorder the rows already in the table; this call does, without a
  // refill.
  TrierTableListeCursus(Liste());
  std::vector<Integer> durees;
  for (Integer r = 1; r <= n; ++r) {
    XiAllerA(TableDeListe(Liste()), IndexLignesCursusAffichage, Cardinal(r));
    durees.push_back(TableDeListe(Liste())->DureeCentiemes);
  }
  EXPECT_TRUE(std::is_sorted(durees.begin(), durees.end()));
}

// The three modes narrow step by step: all the records, those the visibility reduction lets
// through, then those that are also in the extraction.
TEST_P(ListesCursusModele, CountsFollowTheExtractionAndTheReduction) {
  const Cardinal utilise = Utilise();
  const Cardinal libre = Libre();
  RemplirTableListeCursus(Liste());
  const Integer n = NombreLignesListeCursus(Liste(), ModeLignesToutes);
  // Taken out of the extraction: out of mode 2 only, through the extraction's hook.
  InstallerListesCursus();
  if (Cursus_())
    ExtraireCursus(2, {libre});
  else
    ExtraireModules(2, {libre});
  EXPECT_EQ(NombreLignesListeCursus(Liste(), ModeLignesAffichables), n);
  EXPECT_EQ(NombreLignesListeCursus(Liste(), ModeLignesAffichees), n - 1);
  EXPECT_EQ(LigneDeElementCursus(Liste(), libre), 0);
  // The reduction on, a subject hidden: the element holding it leaves both counts.
  FiltrageVisibiliteHook = [] { return true; };
  // Subject 4 alone is hidden, the others from 2 to 9 being created visible. It belongs to M1, so
  // the modules list loses one row and the curricula list loses C1 and C2.
  for (Cardinal m = 2; m <= 9; ++m) CreerVisibiliteMatiere(m, m == 4 ? 0 : 1);
  RemplirTableListeCursus(Liste());
  EXPECT_EQ(NombreLignesListeCursus(Liste(), ModeLignesToutes), n);
  EXPECT_EQ(NombreLignesListeCursus(Liste(), ModeLignesAffichables), n - (Cursus_() ? 2 : 1));  // M1 in C1 and C2
  // The extraction outlives the refill. The free element is not among the hidden ones, so the two
  // losses add up: 1 + 2 for curricula, 1 + 1 for modules.
  EXPECT_EQ(NombreLignesListeCursus(Liste(), ModeLignesAffichees), n - 1 - (Cursus_() ? 2 : 1));
  EXPECT_EQ(LigneDeElementCursus(Liste(), utilise), 0);
}

TEST_P(ListesCursusModele, DeletionAsksAndKeepsTheUsedOnes) {
  const Cardinal utilise = Utilise();
  const Cardinal libre = Libre();
  const std::string cle = Cursus_() ? "SupAffCursus" : "SupAffModule";
  auto supprimer = [&](std::vector<Cardinal> v) {
    const TEnsembleNumeros e(v);
    return Cursus_() ? SupprimerCursusSelection(e) : SupprimerModulesSelection(e);
  };
  // Only used ones: refused with the information message.
  EXPECT_FALSE(supprimer({utilise}));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], cle + "SuppressionImpossible");
  // A mix, answered no: nothing goes.
  messages_.clear();
  reponse_ = ID_Non;
  EXPECT_FALSE(supprimer({utilise, libre}));
  ASSERT_EQ(messages_.size(), 1u);
  // rfind from position 0 tests a prefix: the message must start with this text, and whatever
  // follows the last key is left unchecked.
  EXPECT_EQ(messages_[0].rfind(cle + (Cursus_() ? "CertainsCursussOccupes" : "CertainsModulesOccupes") +
                                   " SupConstVoulez-vous_supprimer3 " + cle,
                               0),
            0u)
      << messages_[0];
  // SurNumero serves as an existence test here: the routine returns true, so the result is false
  // only when no record has that number.
  EXPECT_TRUE(Unite().SurNumero(libre, false, [] { return true; }));
  // Answered yes: the unused one goes, the used one stays.
  messages_.clear();
  reponse_ = ID_Oui;
  // The result is true as soon as something was deleted, even though part of the selection was
  // kept.
  EXPECT_TRUE(supprimer({utilise, libre}));
  EXPECT_FALSE(Unite().SurNumero(libre, false, [] { return true; }));
  EXPECT_TRUE(Unite().SurNumero(utilise, false, [] { return true; }));
}

TEST_P(ListesCursusModele, DuplicationNamesCopiesAndCopiesTheContents) {
  const Cardinal source = Nouveau("Anglais", "ANG");
  ApportEssaiListe(source);
  auto dupliquer = [&](Cardinal e) {
    const TEnsembleNumeros s(std::vector<Cardinal>{e});
    return Cursus_() ? DupliquerCursusSelection(s) : DupliquerModulesSelection(s);
  };
  const std::vector<Cardinal> premiere = dupliquer(source);
  // The first copy already holds the plain prefixed name, so the same source now moves on to
  // attempt 1 and gets the suffix (2).
  const std::vector<Cardinal> seconde = dupliquer(source);
  ASSERT_EQ(premiere.size(), 1u);
  ASSERT_EQ(seconde.size(), 1u);
  EXPECT_EQ(Nom(premiere[0]), "SupConstCopieDe Anglais");
  EXPECT_EQ(Nom(seconde[0]), "SupConstCopieDe Anglais (2)");
  // The copy keeps the code and the contributions.
  EXPECT_EQ(Cursus_() ? CodeCursus(premiere[0]) : CodeModule(premiere[0]), "ANG");
  // This call also moves to the contribution found, and the next line reads its value from that
  // current record. Keep the two in this order.
  EXPECT_TRUE(AllerApportMatiere(Cursus_() ? GenreApportCursus : GenreApportModule, premiere[0], 7, base_.Cours));
  EXPECT_EQ(ApportsMatiere()->Valeur, 250);
  // A full name: the suffix replaces its last characters.
  const Cardinal long_ = Nouveau(std::string(30, 'z'));
  const std::vector<Cardinal> copie = dupliquer(long_);
  ASSERT_EQ(copie.size(), 1u);
  EXPECT_EQ(Nom(copie[0]), std::string(26, 'z') + " (2)");
  EXPECT_TRUE(messages_.empty());
}

TEST_P(ListesCursusModele, DuplicationWithoutTheRightEndsAtOnce) {
  const Cardinal source = Utilise();
  const Integer avant = Integer(XiNombreFiches(Unite().Handle()));
  const std::string connecte = CodeUtilisateurConnecte;
  CodeUtilisateurConnecte.clear();  // nobody connected: consultation rights only
  // Checks the precondition: if the right were still there, the empty result expected below would
  // prove nothing about the refusal.
  ASSERT_FALSE(DroitCreerCursus());
  const TEnsembleNumeros s(std::vector<Cardinal>{source});
  const std::vector<Cardinal> copies = Cursus_() ? DupliquerCursusSelection(s) : DupliquerModulesSelection(s);
  // Put back before the checks, because the ASSERT on the message count leaves the test at once
  // when it fails.
  CodeUtilisateurConnecte = connecte;
  EXPECT_TRUE(copies.empty());
  EXPECT_EQ(Integer(XiNombreFiches(Unite().Handle())), avant);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "EcrCursusDuplicationSansDroit");
}

// The generator names the two runs Cursus and Modules in the test report. GoogleTest requires
// these suffixes to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(DeuxListes, ListesCursusModele, ::testing::Values(ListeCursus, ListeModules),
                         [](const ::testing::TestParamInfo<TListeCursus>& i) {
                           return std::string(i.param == ListeCursus ? "Cursus" : "Modules");
                         });

}  // namespace listescursustest
