// The page rules of the print settings: the stored subtree (saved twice,
// read back, checked with xmllint), the margin limits, the custom size
// bounds, the paper and bin tables and the report's naming operations.
#include "print/options/ReglesImprimante.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "database/SauvegardeurXML.h"
#include "framework/Traduction.h"
#include "print/options/RapportListe.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

// The shell's exit status decides: a command it cannot find gives a non-zero status, so the tool
// counts as absent. Both output streams are discarded to keep the test log readable.
bool OutilPresent(const std::string& commande) { return std::system((commande + " > /dev/null 2>&1").c_str()) == 0; }

// Returns what the command writes to standard output, read in pieces of up to 255 characters.
// Trailing newlines are cut so that a count printed by xmllint compares equal to a bare "1". If
// the pipe cannot be opened the result is empty, which fails the comparisons below.
std::string Lancer(const std::string& commande) {
  std::string sortie;
  FILE* f = popen(commande.c_str(), "r");
  if (!f) return sortie;
  char tampon[256];
  while (fgets(tampon, sizeof tampon, f)) sortie += tampon;
  pclose(f);
  while (!sortie.empty() && sortie.back() == '\n') sortie.pop_back();
  return sortie;
}

TEST(ReglesImprimanteTest, SavingTwiceLeavesOneSubtreeThatReadsBack) {
  TProprietes arbre;
  TChoixImprimante choix;
  choix.Selection = false;
  choix.Extraction = true;
  choix.Cible = 3;
  TOptionsRapportListe options;
  options.TexteEntete = "Premier";
  EcrireOptionsImprimante(arbre, choix, options);
  // Only the header text changes between the two saves. Reading back "Second" shows that the value
  // was replaced, and the count of 1 shows that no sibling subtree was added.
  options.TexteEntete = "Second";
  EcrireOptionsImprimante(arbre, choix, options);
  ASSERT_EQ(arbre.Nombre(), 1);

  TChoixImprimante lu;
  TOptionsRapportListe optionsLues;
  LireOptionsImprimante(arbre, lu, optionsLues);
  EXPECT_FALSE(lu.Selection);
  EXPECT_TRUE(lu.Extraction);
  EXPECT_FALSE(lu.Tout);
  EXPECT_EQ(lu.Cible, 3);
  EXPECT_EQ(optionsLues.TexteEntete, "Second");

  // The checks on the tree in memory have already run here, so a machine without xmllint loses
  // only the checks on the file.
  if (!OutilPresent("xmllint --version")) GTEST_SKIP() << "xmllint absent";
  testsupport::TempDir dir;
  TXMLDocument doc;
  doc.SetEncoding("UTF-8");
  TSauvegardeurXML::Ecrire(&arbre, doc.CreerElementRacine("Impression"));
  doc.SaveToFile(dir.File("options.xml"));
  // The quotes keep the path a single shell word inside the commands below.
  const std::string fichier = "'" + dir.File("options.xml") + "'";
  // The double slash searches at every depth, so a second copy nested anywhere in the file would
  // give 2.
  EXPECT_EQ(Lancer("xmllint --xpath \"count(//Proprietes[@nom='OptionsTQSSkinImprimante'])\" " + fichier), "1");
  EXPECT_EQ(Lancer("xmllint --xpath \"count(//Proprietes[@nom='OptionsReport'])\" " + fichier), "1");
  EXPECT_EQ(Lancer("xmllint --xpath \"string(//Proprietes[@nom='OptionsReport']/String[@nom='TexteEntete'])\" " +
                   fichier),
            "Second");
  // An integer is read from its "val" attribute, whereas the string above is read from the text of
  // its element.
  EXPECT_EQ(Lancer("xmllint --xpath \"string(//Integer[@nom='CibleImpression']/@val)\" " + fichier), "3");
}

TEST(ReglesImprimanteTest, MissingPathsRaiseAfterKeepingWhatWasRead) {
  TProprietes arbre;
  TypeValeurProp v;
  BooleenEnValeurProp(false, v);
  arbre.AjouterValeur("OptionsTQSSkinImprimante.Ressource.Selection", v);
  BooleenEnValeurProp(true, v);
  arbre.AjouterValeur("OptionsTQSSkinImprimante.Ressource.Extraction", v);
  TChoixImprimante choix;
  TOptionsRapportListe options;
  // Only two paths are stored, so the read throws at a later one. The choice is filled in place as
  // the read advances, which is why the two values already read are still there after the
  // exception.
  EXPECT_THROW(LireOptionsImprimante(arbre, choix, options), EExceptionProprieteInexistante);
  EXPECT_FALSE(choix.Selection);
  EXPECT_TRUE(choix.Extraction);
}

TEST(ReglesImprimanteTest, NoChoiceGivesAllAndTargetZeroGivesThePrinter) {
  TProprietes arbre;
  TypeValeurProp v;
  BooleenEnValeurProp(false, v);
  for (const char* c : {"Selection", "Extraction", "Tout"})
    arbre.AjouterValeur(std::string("OptionsTQSSkinImprimante.Ressource.") + c, v);
  EntierEnValeurProp(0, v);
  arbre.AjouterValeur("OptionsTQSSkinImprimante.CibleImpression", v);
  TChoixImprimante choix;
  TOptionsRapportListe options;
  // No "OptionsReport" values are stored, yet this read must return normally. The three false
  // flags become "Tout", and the stored target 0 becomes 1.
  LireOptionsImprimante(arbre, choix, options);
  EXPECT_TRUE(choix.Tout);
  EXPECT_EQ(choix.Cible, 1);
}

TEST(ReglesImprimanteTest, MarginLimits) {
  // A4 portrait: the bound is 210 / 15 = 14 cm.
  const struct {
    // Each row holds the margin asked for, the opposite margin, the printer's minimum and the
    // expected result. In the last row 14 - 13.8 leaves 0.2, less than the minimum of 0.5, so 0.5
    // is returned.
    Extended marge, opposee, minimum, attendu;
  } cas[] = {
      {13, 2, 0, 12},      // beyond the bound less the opposite margin
      {0.1, 2, 0.42, 0.42}, // below the printer's minimum
      {3, 2, 0, 3},         // within
      {14, 0, 0, 14},       // exactly the bound
      {13, 13.8, 0.5, 0.5}, // the minimum wins over the bound
  };
  for (const auto& c : cas)
    EXPECT_NEAR(LimiterMarge(c.marge, c.opposee, c.minimum, 210, 297), c.attendu, 1e-9) << c.marge;
  // A bound taken from the width would be 297 / 15 = 19.8 and would let 13 through unchanged. The
  // smaller side gives 14, and 14 - 2 = 12.
  EXPECT_NEAR(LimiterMarge(13, 2, 0, 297, 210), 12, 1e-9);  // landscape: the same smaller side
}

TEST(ReglesImprimanteTest, CustomSizeBounds) {
  // Fixes 96 dpi for the whole test, so the results do not depend on the machine's screen. It has
  // to stay alive until the last call.
  TPorteeConvertisseurUnitesImp portee(TConvertisseurUnitesImp({96, 96}, {96, 96}));
  Integer px = 0;
  EXPECT_EQ(BornerTailleRendu(2000, false, true, px), 1600);
  EXPECT_EQ(px, 1600);
  EXPECT_EQ(BornerTailleRendu(10, false, false, px), 300);
  // With the second argument true, sizes are in millimetres: 1600 px at 96 dpi is 423.3 mm, hence
  // 423, and 300 px is 79.4 mm, hence the 79 below.
  EXPECT_EQ(BornerTailleRendu(1000, true, true, px), 423);
  EXPECT_EQ(px, 1598);  // 423 mm back to pixels, rounded down
  EXPECT_EQ(BornerTailleRendu(50, true, false, px), 79);
  EXPECT_EQ(BornerTailleRendu(200, true, true, px), 200);
}

TEST(ReglesImprimanteTest, PaperNamesAndCodes) {
  // The hook returns the key in angle brackets. An unknown code thus shows which key was looked
  // up, and a paper name without brackets did not come through this lookup.
  testsupport::HookGuard h(TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; });
  const struct {
    Word code;
    const char* nom;
  } cas[] = {{1, "Letter"}, {9, "A4"}, {11, "A5"}, {8, "A3"}, {38, "6 3/4 Envelope"}, {57, "SuperASuperAA4"},
             {66, "A2"}, {68, "A3 Extra Transverse"}, {0, "<VclQrImprimanteFormatInconnu>"},
             {69, "<VclQrImprimanteFormatInconnu>"}, {256, "<VclQrImprimanteFormatInconnu>"}};
  for (const auto& c : cas) EXPECT_EQ(NomFormatPapier(c.code), c.nom) << c.code;
  EXPECT_EQ(FormatDepuisCodePapier(9), 9);
  EXPECT_EQ(FormatDepuisCodePapier(68), 68);
  // 0 and 69 lie just outside the codes 1 and 68 tested above; they give the default paper instead
  // of being passed through as numbers.
  EXPECT_EQ(FormatDepuisCodePapier(0), QRPaperDefault);
  EXPECT_EQ(FormatDepuisCodePapier(69), QRPaperDefault);
}

TEST(ReglesImprimanteTest, PaperSourcesGiveBins) {
  // The sources have gaps, so a bin cannot be had by counting. 12 falls between 11 and 14 and
  // gives Auto, as do 0 and 257.
  const struct {
    Word source;
    TQRBin bac;
  } cas[] = {{1, TQRBin::First},        {2, TQRBin::Lower},         {3, TQRBin::Middle},
             {4, TQRBin::Manual},       {5, TQRBin::Envelope},      {6, TQRBin::EnvManual},
             {7, TQRBin::Auto},         {8, TQRBin::Tractor},       {9, TQRBin::SmallFormat},
             {10, TQRBin::LargeFormat}, {11, TQRBin::LargeCapacity}, {14, TQRBin::Cassette},
             {15, TQRBin::Last},        {256, TQRBin::User},        {12, TQRBin::Auto},
             {0, TQRBin::Auto},         {257, TQRBin::Auto}};
  for (const auto& c : cas) EXPECT_EQ(BacDepuisSource(c.source), c.bac) << c.source;
}

TEST(ReglesImprimanteTest, ReportPageFollowsPaperAndOrientation) {
  TPageRapport page;
  EXPECT_EQ(page.Width(), 210);
  EXPECT_EQ(page.Length(), 297);
  // Setting the field is enough: the width read next is already the landscape one.
  page.Orientation = 1;
  EXPECT_EQ(page.Width(), 297);
  // The new paper keeps the landscape orientation, so the 148 x 210 sheet reads as 210 wide and
  // 148 long.
  page.SetPaperSize(QRPaperA5);
  EXPECT_EQ(page.Width(), 210);
  EXPECT_EQ(page.Length(), 148);
  // A custom size comes back as given, without a swap, although landscape was set earlier.
  page.SetCustom(300, 200);
  EXPECT_EQ(page.Width(), 300);
  EXPECT_EQ(page.Length(), 200);
}

TEST(ReglesImprimanteTest, DocumentTitleAndPdfNameComplement) {
  TQRVCLReport r;
  r.PrefixeTitre = "Quillon";
  r.DefinirTitreDocument("Liste");
  EXPECT_EQ(r.TitreDocument, "Quillon - Liste");
  r.ModeRapport = 3;  // the report mode is not the output
  r.DefinirTitreDocument("Liste");
  EXPECT_EQ(r.TitreDocument, "Quillon - Liste");
  r.ModeSortie = SortiePDF;
  r.DefinirTitreDocument("Liste");
  EXPECT_EQ(r.TitreDocument, "Liste");
  // Accented letters lose their accent, punctuation is dropped without a replacement, and spaces
  // stay. The three parts "<3a>", "/b" and "\c" therefore run together as "3abc".
  r.DefinirComplementNomPDF("Élève: \"Dupré\" <3a>/b\\c|d?e*f,g~h");
  EXPECT_EQ(r.ComplementNomPDF, "Eleve Dupre 3abcdefgh");
  // The tab and the two control characters vanish instead of becoming spaces. The space after \x7F
  // belongs to the input and also ends the hex escape, which would otherwise take in the B.
  r.DefinirComplementNomPDF("6e\tA\x01\x7F B");
  EXPECT_EQ(r.ComplementNomPDF, "6eA B");
  // The result is cut at 255 characters.
  r.DefinirComplementNomPDF(std::string(300, 'x'));
  EXPECT_EQ(r.ComplementNomPDF.size(), 255u);
}

}  // namespace
