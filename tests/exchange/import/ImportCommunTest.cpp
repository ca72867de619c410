/*
 * Checks the text side of the import: how the end report is assembled from a list of values and
 * the shared counters, and how single cell values are split into their parts. Both tests run
 * tables of cases without a base or a source file. The report is built from global counters, so
 * each case starts from blank ones, and the values found at the start are put back at the end.
 */
#include "exchange/import/ImportCommun.h"

#include <gtest/gtest.h>

#include "exchange/import/ControlesImport.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace importcommuntest {

// The report's lines from the counters, in the order the report reads:
// created (with the homonyms), curricula created, modified, curricula
// updated, parts updated, other creations, then the refused national
// numbers and the ignored lines.
TEST(RapportImport, LinesFromTheCounters) {
  testsupport::HookGuard hooks;
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) -> std::string {
    // The count lands in this %d, so 3 gives "EcrImportFormatMessageFinProfesseursP 3"; other keys
    // come back unchanged and can be read directly in the expected reports.
    if (cle.find("Format") != std::string::npos) return cle + " %d";
    return cle;
  });
  const TCompteursImport avant = CompteursImport;
  const std::int32_t ignoreesAvant = NbLignesIgnorees;
  struct Cas {
    std::function<void(TCompteursImport&)> compteurs;
    // The first value is the number created and the fourth the number modified: {3, 5, 6, 1, ...}
    // reports 3 and 1. A seventh value adds the part on other creations, left out when it is 0.
    std::vector<Integer> valeurs;
    std::string rapport;
  } cas[] = {
      {[](TCompteursImport& c) { c.NbHomonymesCrees = 2; }, {3, 5, 6, 1, 51, 52},
       " - EcrImportFormatMessageFinProfesseursP 3 (EcrFicheCoursDont 2 EcrImportProfesseursHomonymes)\r\n"
       " - EcrImportFormatMessageFinProfesseursModS 1\r\n"},
      {[](TCompteursImport& c) { c.NbPartiesMisesAJour = 1; }, {0, 11, 12, 0, 53, 54, 2, 25, 26},
       " - EcrImportAucuneClasse\r\n - EcrImportAucuneClasseMAJ\r\n - 1 EcrImportPartieMAJ\r\n\r\n"
       "EcrImportSuiteMessageFin\r\n - 2 EcrImportTDsP"},
      {[](TCompteursImport& c) {
         c.NbCursusCrees = 1;
         // The report gives the number of entries, here 2, not their values.
         c.CursusMisAJour = {4, 7};
       },
       {1, 37, 38, 0, 64, 65},
       " - EcrImportFormatMessageFinCursusS 1\r\n - 1 EcrImportCursus1Cree\r\n - EcrImportAucunModuleMAJ\r\n"
       " - 2 EcrImportCursusMAJ\r\n"},
      {[](TCompteursImport& c) { c.NbNumerosNationauxIgnores = 1; }, {0, 39, 40, 0, 49, 50},
       " - EcrImportAucunEleve\r\n - EcrImportAucunEleveMAJ\r\n\r\n\r\nEcrImportNumNationalIgnore11 EcrImportElevesS"
       "EcrImportNumNationalIgnore4"},
      {[](TCompteursImport&) {}, {0, 15, 16, 0, 57, 57, 0, 17, 18}, " - EcrImportAucunCours\r\n - EcrImportAucuneDonneeMAJ\r\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.rapport);
    CompteursImport = TCompteursImport{};
    NbLignesIgnorees = 0;
    c.compteurs(CompteursImport);
    // A non-fatal check, so a failing case still reaches the lines that restore the counters.
    EXPECT_EQ(ConstruireMessageFinImport(c.valeurs), c.rapport);
  }
  CompteursImport = avant;
  NbLignesIgnorees = ignoreesAvant;
}

// Family values, list elements and diploma designations.
TEST(RapportImport, LineValueSyntaxes) {
  struct CasFamille {
    const char* texte;
    const char* famille;
    // A family is recognised only when the text, blanks aside, opens with a chevron; "Sans >
    // chevron" stays whole.
    const char* sousFamille;
  } familles[] = {{" <Sciences> Physique ", "Sciences", "Physique"},
                  {"Chimie", "", "Chimie"},
                  {"<Seule>", "Seule", ""},
                  {"Sans > chevron", "", "Sans > chevron"}};
  for (const CasFamille& c : familles) {
    std::string f, s;
    SeparerFamilleSousFamille(c.texte, f, s);
    EXPECT_EQ(f, c.famille) << c.texte;
    EXPECT_EQ(s, c.sousFamille) << c.texte;
  }
  // Each extraction must shorten the list, or the loop below would not end. Semicolon, comma, plus
  // and ampersand all separate, and blanks around an element are dropped.
  std::string liste = " a ; b,c+ d&e";
  std::vector<std::string> elements;
  while (!liste.empty()) elements.push_back(ExtraireElementListe(liste));
  EXPECT_EQ(elements, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  struct CasDiplome {
    const char* texte;
    // 2 is expected for a class alone, 4 for a part without partition, 3 when the partition is
    // given too.
    Byte genre;
    const char *classe, *partition, *partie;
  } diplomes[] = {{"Term", 2, "Term", "", ""},
                  {"<Term>", 2, "Term", "", ""},
                  {"<Term> Latin", 4, "Term", "", "Latin"},
                  {" <Term> <Groupes> G1 ", 3, "Term", "Groupes", "G1"}};
  for (const CasDiplome& c : diplomes) {
    const TDesignationDiplome d = LireDesignationDiplome(c.texte);
    EXPECT_EQ(d.Genre, c.genre) << c.texte;
    EXPECT_EQ(d.Classe, c.classe) << c.texte;
    EXPECT_EQ(d.Partition, c.partition) << c.texte;
    EXPECT_EQ(d.Partie, c.partie) << c.texte;
  }
}

}  // namespace importcommuntest
