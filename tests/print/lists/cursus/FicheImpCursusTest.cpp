// The curricula and modules prints: the page test of their lines, the
// titles, the wrapping of the concerned block, the contribution trees read
// afresh for each item, and both screens written to PDF through the print
// registry over the curricula base of the screens' tests: a module printed
// after another shows the same durations as printed alone, never "XXh00".
#include "print/lists/cursus/FicheImpCursus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "containers/EnsembleNumeros.h"
#include "grid/NotationGrille.h"
#include "platform/qt/AfmMetrics.h"
#include "print/framework/InstallationImpression.h"
#include "support/TestSupport.h"
#include "tests/print/lists/OuvertureImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/BaseCursusEssai.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/curricula/ListesCursus.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"

namespace ficheimpcursus_test {

// Pages of five lines are followed through one table. Tenir answers whether the block to come
// starts a page, and pads the current page first when the block does not fit.
TEST(LignesCursus, LinesThatFitThePage) {
  TTableLignes<TLigneCursus> lignes;
  TPagesCursus pages(lignes, 5);
  EXPECT_TRUE(pages.Tenir(3));  // the first line of a page
  for (int i = 0; i < 3; ++i) pages.Ajouter(LigneCursusMatiere);
  // Three lines used plus two make exactly five, so the block still fits and no page is started.
  EXPECT_FALSE(pages.Tenir(2));
  // Three more do not fit: blank lines fill the page.
  EXPECT_TRUE(pages.Tenir(3));
  // Three used plus three would make six, so two blank lines were added: 3 + 2 = 5.
  EXPECT_EQ(lignes.Nombre(), 5u);
  EXPECT_EQ(lignes[4].Genre, LigneCursusVide);
  pages.Ajouter(LigneCursusTitre);
  pages.FinirPage();
  EXPECT_EQ(lignes.Nombre(), 10u);
  // Finishing a page that is already full adds nothing; otherwise a blank page would be printed.
  pages.FinirPage();
  EXPECT_EQ(lignes.Nombre(), 10u);
}

// The separator stands only between parts that have text, and blanks around a part are trimmed.
TEST(LignesCursus, TitlesLeaveEmptyPartsOut) {
  EXPECT_EQ(TitreElementCursus({"C1", "Bac Pro", "Tertiaire"}), "C1 - Bac Pro - Tertiaire");
  EXPECT_EQ(TitreElementCursus({"", " Bac Pro ", ""}), "Bac Pro");
  EXPECT_EQ(TitreElementCursus({"C1", "", "Tertiaire"}), "C1 - Tertiaire");
  EXPECT_EQ(TitreElementCursus({"", "", ""}), "");
}

TEST(LignesCursus, WrappedAtTheWidth) {
  std::string texte = "Classes :";
  for (int i = 0; i < 40; ++i) texte += " Classe" + std::to_string(i) + " ;";
  const std::vector<std::string> lignes = CouperTexte(texte, 60, "Arial", 8);
  // At least three lines are needed for the checks below to cover more than one cut.
  ASSERT_GT(lignes.size(), 2u);
  TFont f;
  f.SetName("Arial");
  f.SetSize(8);
  // Measures with the same font name and size as those given to CouperTexte; another font would
  // make the width check meaningless.
  const TAfmTextMeasurer mesure(f);
  std::string ensemble;
  for (const std::string& l : lignes) {
    // The width is given in millimetres: 60 / 25.4 inches times the pixels per inch, cut to a
    // whole pixel.
    EXPECT_LE(mesure.TextWidth(l), Integer(60 / 25.4 * f.PixelsPerInch())) << l;
    ensemble += (ensemble.empty() ? "" : " ") + l;
  }
  // Joining the lines with one blank must give back the source text, which shows that no word is
  // lost, repeated or split at a cut.
  EXPECT_EQ(ensemble, texte);
}

// The modules list of the screens: the selection it answers.
class ListeModulesFactice : public IAffichageListe {
 public:
  // There is no control behind this list, so code under test may only ask it for its selection.
  TQSSkinListe* Liste() const override { return nullptr; }
  // The table is emptied first so that no earlier selection lingers, and the sorted insertion
  // makes the order of elements irrelevant.
  void LireSelection(TypeTableIndices& selection) override {
    TableIndVider(selection);
    for (Cardinal e : elements) TableIndInsererTrie(e, selection);
  }
  std::vector<Cardinal> elements;
};

// Runs the real print screens without a display. Imprimer opens a screen through the registry,
// applies the choices and returns the text of the PDF, while liste_ supplies the selection and
// messages_ keeps what the user would have been shown.
class ImpressionCursus : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    BaseCursus::SetUp();
    // Messages are recorded and answered with Ok instead of waiting for a user; the last one
    // explains a failed print.
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    // These globals are saved before the lines below change them. The module list will point at
    // liste_, a member of the fixture, and must not keep that address after the test.
    hooks_.Keep(HauteurPoliceAjustee);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    hooks_.Keep(InfosListes[TypeListeModules].Liste);
    hooks_.Keep(InfosListes[TypeListeCursus].Liste);
    InfosListes[TypeListeModules].Liste = &liste_;
    InfosListes[TypeListeCursus].Liste = nullptr;
    // The column catalogue is global and is built only if no earlier test has done so.
    if (!TableColonnes) InitialiserCatalogueColonnes(false);
    // The tables are filled from the base as it is now. A test that adds a curriculum must fill
    // the table again.
    RemplirTableListeCursus(ListeCursus);
    RemplirTableListeCursus(ListeModules);
    InstallerImpression();
    InstallerImpressionListes();
  }
  // Undoes SetUp backwards for the prints, lists before framework, and leaves the base for last.
  void TearDown() override {
    DesinstallerImpressionListes();
    DesinstallerImpression();
    LibererTableListeCursus(ListeCursus);
    LibererTableListeCursus(ListeModules);
    BaseCursus::TearDown();
  }
  // The cast is unchecked: it holds only while the definition set up by InstallerImpression is in
  // place, between SetUp and TearDown.
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  // The PDF's text; `choix` 1 the selection, 3 all.
  std::string Imprimer(const std::string& chemin, const std::string& nom, Integer choix, bool concernes) {
    const std::string pdf = dir_.File(nom);
    const auto r = ouvertureimpression::ImprimerCheminEnPDF(Registre(), chemin, pdf, [&](TFicheImpressionListe& f) {
      (choix == 1 ? f.QRVCLImprimante1->RbSelection : f.QRVCLImprimante1->RbTout)->SetChecked(true);
      // Besides checking the button, the screen's own handler is run with the same choice, as a
      // click would do.
      f.QRVCLImprimante1->CliquerRessource(choix);
      // Only screens derived from TFicheImpCursusBase have this option; another one is printed
      // unchanged.
      if (auto* c = dynamic_cast<TFicheImpCursusBase*>(&f)) c->AvecConcernes = concernes;
    });
    EXPECT_TRUE(r.Montree) << (messages_.empty() ? "" : messages_.back());
    // ASSERT macros cannot be used in a function that returns a value, so the failure is added by
    // hand and an empty text returned.
    if (!std::filesystem::exists(pdf)) {
      ADD_FAILURE() << "no file " << (messages_.empty() ? "" : messages_.back());
      return {};
    }
    if (outilspdf::Present("qpdf")) {
      EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0) << pdf;
    }
    // Unlike qpdf, pdftotext is not looked for here: the calling tests skip themselves when it is
    // missing.
    return outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  }
  // The lines from the one holding `debut` to the end, without blanks.
  static std::vector<std::string> Bloc(const std::string& texte, const std::string& debut) {
    std::vector<std::string> v;
    const std::size_t p = texte.find(debut);
    if (p == std::string::npos) return v;
    // When the match is on the first line, rfind gives npos, and npos + 1 wraps to 0, the start of
    // the text.
    std::size_t d = texte.rfind('\n', p) + 1;
    while (d < texte.size()) {
      std::size_t f = texte.find('\n', d);
      // The last line may lack a line break; it then runs to the end of the text.
      if (f == std::string::npos) f = texte.size();
      std::string l = texte.substr(d, f - d);
      // Removes the indentation and the form feed that opens a page, so that blocks from different
      // pages compare equal. On a line of blanks alone npos erases everything, and the line is
      // dropped.
      l.erase(0, l.find_first_not_of(" \f"));
      if (!l.empty()) v.push_back(l);
      d = f + 1;
    }
    return v;
  }
  ListeModulesFactice liste_;
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
};

TEST_F(ImpressionCursus, TreesOfAModuleAndACurriculum) {
  const std::vector<TLigneApports> m1 = ApportsDuModule(base_.M1);
  ASSERT_EQ(m1.size(), 4u);
  EXPECT_EQ(m1[0].Niveau, 1);
  // Durations are in hundredths of an hour, so 300 is 3h00.
  EXPECT_EQ(m1[0].Centiemes, 300);
  EXPECT_EQ(m1[1].Niveau, 2);
  EXPECT_EQ(m1[1].Type, "Cours");
  EXPECT_EQ(m1[2].Centiemes, 150);
  const std::vector<TLigneApports> modules = ApportsModulesDuCursus(base_.C1);
  ASSERT_FALSE(modules.empty());
  EXPECT_EQ(modules[0].Niveau, 1);
  // The sum of the 300 and 150 read from the module itself above.
  EXPECT_EQ(modules[0].Centiemes, 450);  // Atelier: 3h and 1h30
  const std::vector<TLigneApports> hors = ApportsHorsModuleDuCursus(base_.C1);
  ASSERT_EQ(hors.size(), 4u);
  EXPECT_EQ(hors[0].Centiemes, 1000);
  // A curriculum with nothing outside its modules gives no line at all, not a line of zero.
  EXPECT_TRUE(ApportsHorsModuleDuCursus(base_.C3).empty());
  // 90 hundredths of an hour are 90 x 60 / 100 = 54 minutes.
  EXPECT_EQ(TexteDureeCentiemes(90), "0h54");
}

// "Projet" printed after "Atelier" reads as "Projet" printed alone.
TEST_F(ImpressionCursus, AModuleAfterAnotherAsAlone) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  const std::string tous = Imprimer("MODULESCURSUS.MODULES", "Tous.pdf", 3, true);
  liste_.elements = {base_.M2};
  const std::string seul = Imprimer("MODULESCURSUS.MODULES", "Seul.pdf", 1, true);
  EXPECT_NE(tous.find("Atelier"), std::string::npos) << tous;
  EXPECT_EQ(seul.find("Atelier"), std::string::npos) << seul;
  // Bloc runs to the end of the text, so the comparison also requires "Projet" to be the last
  // module of the full print.
  const std::vector<std::string> a = Bloc(tous, "Projet"), b = Bloc(seul, "Projet");
  // Two empty blocks would compare equal, so a missing title has to stop the test here.
  ASSERT_FALSE(b.empty()) << seul;
  EXPECT_EQ(a, b);
  EXPECT_NE(seul.find("0h54"), std::string::npos) << seul;
  EXPECT_EQ(tous.find("XXh00"), std::string::npos) << tous;
  // The concerned curricula of "Atelier".
  EXPECT_NE(tous.find("EcrImpModuleCursusConcernes"), std::string::npos) << tous;
}

TEST_F(ImpressionCursus, CurriculaWithModulesOutsideModuleAndDiplomas) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  const std::string texte = Imprimer("MODULESCURSUS.CURSUS", "Cursus.pdf", 3, true);
  for (const char* mot : {"Bac Pro", "CAP", "Vide", "Atelier", "Projet", "EcrImpCursusHorsModule",
                          "EcrImpCursusDiplomeConcerne", "6A"})
    EXPECT_NE(texte.find(mot), std::string::npos) << mot << "\n" << texte;
  EXPECT_EQ(texte.find("XXh00"), std::string::npos);
}

// A curriculum longer than a page: its rows go on under a continuation
// title and the column headings.
TEST_F(ImpressionCursus, ContinuationTitles) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  const Cardinal c = cursusessai::NouveauCursusEssai("Long");
  const Cardinal types[] = {base_.Aucun, base_.Cours, base_.TD, base_.TP, base_.Option};
  for (Integer m = 0; m < 5; ++m) {
    const Cardinal module = cursusessai::NouveauModuleEssai("Mod" + std::to_string(m));
    // Eight contributions of 100 hundredths make 8 hours a module. The five modules together give
    // 40 rows of subjects, enough to pass the end of a page.
    for (Cardinal s = 2; s <= 9; ++s) cursusessai::ApportEssai(GenreApportModule, module, s, types[m], 100);
    ASSERT_TRUE(CreerRelationCursusModule(c, module));
  }
  // The table filled in SetUp does not know the curriculum just created.
  RemplirTableListeCursus(ListeCursus);
  InfosListes[TypeListeCursus].Liste = &liste_;
  liste_.elements = {c};
  const std::string texte = Imprimer("MODULESCURSUS.CURSUS", "Long.pdf", 1, false);
  // pdftotext ends each page with a form feed, so the first one marks the end of page 1 and the
  // continuation title must come after it.
  const std::size_t saut = texte.find('\f');
  ASSERT_NE(saut, std::string::npos);
  const std::size_t suite = texte.find("Long (SupImpressionSuite)");
  ASSERT_NE(suite, std::string::npos) << texte;
  EXPECT_GT(suite, saut);
  // The search starts at the continuation title, so the headings of the first page cannot satisfy
  // it.
  EXPECT_NE(texte.find("SupConstModule", suite), std::string::npos);
  EXPECT_NE(texte.find("40h00"), std::string::npos) << texte;  // 5 modules of 8 hours
}

}  // namespace ficheimpcursus_test
