// The timetable written as a list: its columns by options and kind, their
// widths, its fixed lines (one more for a named copy of a diploma's
// mailing), and PDF files over continuous and broken weeks whose text shows
// each resource's title with "n/m" counted within the resource and the
// period.
#include "print/lists/coursderessource/ImpressionCoursDeRessourceOWK.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../framework/OutilsPDF.h"
#include "data/courses/CoursDeTest.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "print/framework/EtatListe.h"
#include "print/lists/coursderessource/PeriodeCoursDeRessource.h"
#include "print/options/OptionsRapport.h"
#include "support/TestSupport.h"

namespace impression_owk_test {

using C = std::vector<Cardinal>;

// One options object serves the whole test, so each expectation builds on the settings left by the
// steps before it.
TEST(ImpressionCoursDeRessourceOWKColonnes, ColumnsByOptionsAndKind) {
  TOptionsOWK o;
  TRenduCoursZV& r = o.RenduCours;
  for (TypeRenduInfoCours* i : {&r.Matiere, &r.Enseignant, &r.Diplome, &r.Salle, &r.Site, &r.Ponderation,
                                &r.Typologie, &r.Memo})
    i->Actif = true;
  // With TriCours still at its default the list has column 1 and lacks column 5. Setting it to 1
  // swaps the two, so both lists hold nine columns.
  EXPECT_EQ(ColonnesOWK(o, TGenreImpCours::Diplomes), (C{0, 1, 2, 3, 4, 6, 7, 8, 9}));
  // Headings by dates: no dates column, the subject has its own.
  o.TriCours = 1;
  EXPECT_EQ(ColonnesOWK(o, TGenreImpCours::Diplomes), (C{0, 2, 3, 4, 5, 6, 7, 8, 9}));
  // TriCours stays 1 from here on, which is why column 1 is missing from the remaining lists too.
  // Columns 0 and 2 depend on none of these eight options.
  for (TypeRenduInfoCours* i : {&r.Matiere, &r.Enseignant, &r.Diplome, &r.Salle, &r.Site, &r.Ponderation,
                                &r.Typologie, &r.Memo})
    i->Actif = false;
  EXPECT_EQ(ColonnesOWK(o, TGenreImpCours::Enseignants), (C{0, 2}));
  // A teacher's list shows the groups in the persons' column.
  r.Diplome.Actif = true;
  EXPECT_EQ(ColonnesOWK(o, TGenreImpCours::Enseignants), (C{0, 2, 6}));
  // The options are those of the previous line; only the kind differs, and Diplome adds no column
  // 6 for students.
  EXPECT_EQ(ColonnesOWK(o, TGenreImpCours::Etudiants), (C{0, 2}));
  // Column 0 keeps its 5 mm; the others share the rest.
  const C c{0, 1, 2, 9};
  // In tenths of a millimetre, 1900 less the 50 of column 0 leaves 1850. The base widths of
  // columns 1, 2 and 9 must add up to 500, giving a scale of 3.7.
  EXPECT_NEAR(EchelleColonnesOWK(190, c), (1900.0 - 50) / 500, 1e-12);
  // With column 0 alone there is no width to share the rest, so the scale must be 1 and not the
  // result of a division by zero.
  EXPECT_EQ(EchelleColonnesOWK(190, {0}), 1.0);
}

TEST(ImpressionCoursDeRessourceOWKColonnes, FixedLines) {
  TOptionsOWK o;
  o.Semaines = TypeDomaineHebdomadaire::Intervalle(1, 4);
  EXPECT_EQ(LignesFixesOWK(o), 3u);
  o.AvecDate = true;
  EXPECT_EQ(LignesFixesOWK(o), 4u);
  // Weeks 5 to 7 are now missing, so the period is broken: it takes three lines instead of the
  // single one of a continuous run, 3 + 3 = 6. The week numbers then add a seventh.
  o.Semaines = o.Semaines + TypeDomaineHebdomadaire::Intervalle(8, 9);
  EXPECT_EQ(LignesFixesOWK(o), 6u);
  o.AvecNumeroSemaine = true;
  EXPECT_EQ(LignesFixesOWK(o), 7u);
}

// Each test creates a printable, sets its options and hands it to Pdf, which prints both teachers
// through the shared etat and returns the text of the file for the test to search.
class ImpressionCoursDeRessourceOWKTest : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // Translated texts come out as their keys, so the tests look for keys such as SupConstSemaine
    // in the PDF.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    ParametresUtilisateur()->ModifierCompterJoursFeries(true);
    martin = Professeur("Martin");
    bernard = Professeur("Bernard");
    // Martin: enough courses for two pages; Bernard: one.
    for (Integer s = 1; s <= 52; ++s)
      for (Cardinal m : {2, 3}) Placer(Semaines(s, s), martin, m);
    // Bernard's single course covers exactly the broken weeks printed by the second half of the
    // test, while Martin has 52 x 2 = 104 one-week courses.
    Placer(Semaines(1, 3) + Semaines(6, 7), bernard, 2);
    etat.TitrePage = "Cours";
    etat.TexteDate = [] { return std::string("01/09/2026 08:00:00"); };
  }
  Cardinal Professeur(const std::string& nom) {
    const Cardinal p = Ressource(GenreProfesseur, nom);
    EXPECT_TRUE(CreerRelation(p, p));
    return p;
  }
  // Relies on CreerCours leaving the new course current: its number must be read before anything
  // else changes the current course.
  void Placer(const TypeDomaineHebdomadaire& s, Cardinal ressource, Cardinal matiere) {
    EXPECT_TRUE(CreerCours(matiere, 2, 0, false, s, s));
    const Cardinal c = CoursCourant();
    FixerEtat(c, EC_Place, 0);
    EXPECT_TRUE(AjouterRessourceAuCours(c, ressource, s));
  }
  std::string Pdf(TImpressionCoursDeRessourceOWK& p, const std::string& nom) {
    // Both callbacks hold a reference to p, while etat outlives it. They must be set again for
    // each printable before it prints.
    etat.OnDefinirColonne = [&p](TObject*, TQRVCLBande*& bande) { p.DefinirColonnes(bande); };
    etat.OnLire = [&p](TObject*, Cardinal n) { return p.AllerALigne(n); };
    etat.ModeSortie = SortiePDF;
    etat.NomFichierPDF = dir.File(nom);
    p.OptionsOWK().RenduCours.Memo.Actif = true;
    p.DefinirRessources({martin, bernard});
    EXPECT_TRUE(p.Imprimer(2));
    const std::string fichier = dir.File(nom + ".pdf");
    // The file is already printed here, so Imprimer is checked even without the tools. The empty
    // text tells the caller that there is nothing to search.
    if (!outilspdf::Present("qpdf") || !outilspdf::Present("pdftotext")) return {};
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + fichier + "'").Code, 0);
    // The page pictures are a by-product whose exit code is not checked.
    if (outilspdf::Present("pdftoppm"))
      outilspdf::Lancer("pdftoppm -r 60 -png '" + fichier + "' '" + dir.File(nom) + "'");
    return outilspdf::Lancer("pdftotext -layout '" + fichier + "' -").Sortie;
  }
  Cardinal martin = 0, bernard = 0;
  TEtatListe etat;
  testsupport::TempDir dir;
};

TEST_F(ImpressionCoursDeRessourceOWKTest, PdfOverContinuousAndBrokenWeeks) {
  {
    TImpressionCoursDeRessourceOWK p(TGenreImpCours::Enseignants, etat);
    p.Options().Semaines = Semaines(1, 52);
    p.Options().AvecNumeroSemaine = true;
    const std::string texte = Pdf(p, "owk-continu");
    // The skip leaves the whole test, so the broken weeks below are not printed either.
    if (texte.empty()) GTEST_SKIP() << "qpdf or pdftotext missing";
    // Martin's two pages and Bernard's one, each counted in its resource.
    EXPECT_NE(texte.find("1/2"), std::string::npos) << texte;
    EXPECT_NE(texte.find("2/2"), std::string::npos);
    EXPECT_NE(texte.find("1/1"), std::string::npos);
    EXPECT_NE(texte.find("(SupConstSemaine 1 - 52)"), std::string::npos);
  }
  for (bool couleur : {true, false}) {
    TImpressionCoursDeRessourceOWK p(TGenreImpCours::Enseignants, etat);
    etat.Couleur = couleur;
    // Only five of Martin's weeks remain, that is ten courses.
    p.Options().Semaines = Semaines(1, 3) + Semaines(6, 7);
    p.Options().AvecDate = p.Options().AvecNumeroSemaine = true;
    p.Options().DateDebut = PremiereDateBase();
    // Six weeks and four days after the first date: the fifth day of week 7, the last week
    // printed.
    p.Options().DateFin = PremiereDateBase() + 7 * 6 + 4;
    const std::string texte = Pdf(p, couleur ? "owk-bandeau" : "owk-bandeau-nb");
    EXPECT_NE(texte.find("1/1"), std::string::npos) << texte;
    EXPECT_NE(texte.find(TexteAnneesBandeau(PremiereDateBase())), std::string::npos) << texte;
    EXPECT_NE(texte.find("EcrImpCalendrierNoSemaine"), std::string::npos);
  }
}

}  // namespace impression_owk_test
