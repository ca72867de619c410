// The cumulated course list's printable: its columns by options, order and
// run, their widths, its fixed lines, the resources in name order without
// repeats, and PDF files over continuous and broken weeks checked by qpdf
// and pdftotext (pictures of the pages left for review).
#include "print/lists/coursderessource/ImpressionCoursDeRessourceCumul.h"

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

namespace impression_cumul_test {

using C = std::vector<Cardinal>;

// Each row is checked by exact vector equality, so a column that is right but out of place fails
// too. For teachers with Tri 1, column 1 follows 2 and 3; with Tri 0, columns 6 and 5 move ahead
// of them.
TEST(ImpressionCoursDeRessourceCumulColonnes, ColumnsByOptionsOrderAndRun) {
  const struct {
    Byte Tri;
    TGenreImpCours Genre;
    Integer Presentation;
    bool Salle, Ponderation, Total, Apport, Cursus;
    C Colonnes;
  } cas[] = {
      // Cumulated order, every option, teachers: all twelve.
      {1, TGenreImpCours::Enseignants, 1, true, true, true, true, false, {0, 2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11}},
      // A mail run: no resource column.
      {1, TGenreImpCours::Enseignants, 2, true, true, true, true, false, {2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11}},
      // Chronological order: lessons first, no contribution.
      {0, TGenreImpCours::Enseignants, 1, true, true, true, true, false, {0, 6, 5, 7, 8, 9, 2, 3, 1, 4}},
      {0, TGenreImpCours::Enseignants, 1, false, false, false, false, false, {0, 6, 5, 7, 2, 3, 1}},
      // The total only for teachers; the curriculum only for diplomas.
      {1, TGenreImpCours::Diplomes, 1, false, false, true, true, true, {0, 2, 3, 1, 5, 6, 7, 10, 11}},
      {1, TGenreImpCours::Etudiants, 1, false, false, true, true, true, {0, 2, 3, 1, 5, 6, 7}},
      {1, TGenreImpCours::Enseignants, 1, false, false, false, false, true, {0, 2, 3, 1, 5, 6, 7}},
      // Contribution and gap only in cumulated order 1.
      {2, TGenreImpCours::Enseignants, 1, false, false, false, true, false, {0, 2, 3, 1, 5, 6, 7}},
  };
  // EXPECT_EQ lets the remaining rows run after a mismatch. The message prints Tri and Genre side
  // by side without a separator, and several rows share the same pair, so the printed vectors are
  // what tell them apart.
  for (const auto& k : cas) {
    TOptionsCumul o;
    o.TriListe = k.Tri;
    o.AvecColSalle = k.Salle;
    o.AvecColPonderation = k.Ponderation;
    o.AvecColTotalOcc = k.Total;
    o.AvecColApport = k.Apport;
    o.AvecColCursus = k.Cursus;
    EXPECT_EQ(ColonnesCumul(o, k.Genre, k.Presentation), k.Colonnes) << int(k.Tri) << int(k.Genre);
  }
  // The widths fill the printable width; no column, scale 1.
  const C tout{0, 2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11};
  // Each base width times the scale is divided by 10, so for a printable width of 190 the scaled
  // widths must add up to 1900 before the division. The comparison allows for rounding in the
  // floating-point sum.
  Extended somme = 0;
  for (Cardinal id : tout) somme += LargeurBaseColonneCumul(id) * EchelleColonnesCumul(190, tout) / 10;
  EXPECT_NEAR(somme, 190, 1e-9);
  EXPECT_EQ(EchelleColonnesCumul(190, {}), 1.0);
}

// The same options object is carried through the steps, so each count builds on the settings made
// before it.
TEST(ImpressionCoursDeRessourceCumulColonnes, FixedLinesAndLevelColours) {
  TOptionsCumul o;
  o.Semaines = TypeDomaineHebdomadaire::Intervalle(1, 4);
  EXPECT_EQ(LignesFixesCumul(o), 2u);
  o.AvecNumeroSemaine = true;
  EXPECT_EQ(LignesFixesCumul(o), 3u);
  // Adding weeks 8 to 9 to weeks 1 to 4 leaves a gap at 5 to 7. That gap and the date together
  // take the count from 3 to 6.
  o.Semaines = o.Semaines + TypeDomaineHebdomadaire::Intervalle(8, 9);
  o.AvecDate = true;
  EXPECT_EQ(LignesFixesCumul(o), 2u + 1 + 2 + 1);
  // At or above the threshold: white and gray; below: the scheme, white
  // text on the resource level only.
  EXPECT_EQ(CouleurFondNiveauCumul(3, 3), clWhite);
  EXPECT_EQ(CouleurTexteNiveauCumul(3, 3), clGray);
  EXPECT_EQ(CouleurTexteNiveauCumul(0, 1), clWhite);
  EXPECT_EQ(CouleurTexteNiveauCumul(2, 5), clBlack);
}

// The two teachers' lessons cover weeks 1 to 3 and 6 to 7 between them. Martin is created first,
// so creation order differs from the name order expected in the list.
class ImpressionCoursDeRessourceCumulTest : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // Every text lookup returns its own key, which is why the tests search the PDF for names such
    // as SupConstDu1 instead of translated words.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    ParametresUtilisateur()->ModifierCompterJoursFeries(true);
    ParametresUtilisateur()->ModifierCompterCoursNonPlaces(true);
    martin = Professeur("Martin");
    bernard = Professeur("Bernard");
    Placer(Semaines(1, 3), martin);
    Placer(Semaines(1, 2) + Semaines(6, 7), bernard);
    etat.TitrePage = "Cours";
    etat.TexteDate = [] { return std::string("01/09/2026 08:00:00"); };
  }
  // ASSERT macros need a void function, so a failed relation is recorded here and the resource
  // number is still returned.
  Cardinal Professeur(const std::string& nom) {
    const Cardinal p = Ressource(GenreProfesseur, nom);
    EXPECT_TRUE(CreerRelation(p, p));
    return p;
  }
  void Placer(const TypeDomaineHebdomadaire& s, Cardinal ressource) {
    EXPECT_TRUE(CreerCours(2, 2, 0, false, s, s));
    // CreerCours reports only success, so the lesson's number is read from CoursCourant straight
    // after creation, before another lesson can become current.
    const Cardinal c = CoursCourant();
    FixerEtat(c, EC_Place, 0);
    EXPECT_TRUE(AjouterRessourceAuCours(c, ressource, s));
  }
  // The list of both teachers written as <name>.pdf; its text.
  std::string Pdf(TImpressionCoursDeRessourceCumul& p, const std::string& nom) {
    // The callbacks hold p by reference and are valid only while that printable lives. Each call
    // replaces them before printing, so none left from an earlier printable is used.
    etat.OnDefinirColonne = [&p](TObject*, TQRVCLBande*& bande) { p.DefinirColonnes(bande); };
    etat.OnLire = [&p](TObject*, Cardinal n) { return p.AllerALigne(n); };
    etat.ModeSortie = SortiePDF;
    etat.NomFichierPDF = dir.File(nom);
    // Martin is given twice and ahead of Bernard, so one call exercises both the sorting and the
    // removal of repeats.
    p.DefinirRessources({martin, bernard, martin});
    EXPECT_EQ(p.Ressources, (C{bernard, martin}));
    EXPECT_TRUE(p.Imprimer(2));
    const std::string fichier = dir.File(nom + ".pdf");
    // Without the tools the result is empty, which callers take as no text to check. The resource
    // order and the success of the print have already been checked by then.
    if (!outilspdf::Present("qpdf") || !outilspdf::Present("pdftotext")) return {};
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + fichier + "'").Code, 0);
    // The exit code is ignored here, so failing to draw the pictures does not fail the test.
    if (outilspdf::Present("pdftoppm"))
      outilspdf::Lancer("pdftoppm -r 60 -png '" + fichier + "' '" + dir.File(nom) + "'");
    return outilspdf::Lancer("pdftotext -layout '" + fichier + "' -").Sortie;
  }
  Cardinal martin = 0, bernard = 0;
  TEtatListe etat;
  testsupport::TempDir dir;
};

TEST_F(ImpressionCoursDeRessourceCumulTest, PdfOverContinuousAndBrokenWeeks) {
  for (bool couleur : {true, false}) {
    TImpressionCoursDeRessourceCumul p(TGenreImpCours::Enseignants, etat);
    etat.Couleur = couleur;
    p.Options().Semaines = Semaines(1, 10);
    p.Options().AvecDate = p.Options().AvecNumeroSemaine = true;
    p.Options().DateDebut = PremiereDateBase();
    // Counted in sevens from the first date, 67 is 9 full weeks and 4 days, which falls in the
    // tenth week and matches the range 1 to 10.
    p.Options().DateFin = PremiereDateBase() + 67;
    p.OptionsCumul().NiveauCumul = 4;
    const std::string texte = Pdf(p, couleur ? "continu" : "continu-nb");
    // GTEST_SKIP would leave the whole test at this point; continuing still prints the second
    // colour mode and the broken weeks.
    if (texte.empty()) continue;
    EXPECT_NE(texte.find("SupConstDu1"), std::string::npos);
    EXPECT_NE(texte.find("(SupConstSemaine 1 - 10)"), std::string::npos);
    EXPECT_NE(texte.find("SupConstEnseignant1"), std::string::npos);
    EXPECT_NE(texte.find("SupConstCours1/SupConstSeance1"), std::string::npos);
    EXPECT_NE(texte.find("Bernard"), std::string::npos);
    EXPECT_NE(texte.find("Martin"), std::string::npos);
    // A missing name gives npos, the largest position, so this comparison alone would pass without
    // Martin. The two presence checks above are needed with it.
    EXPECT_LT(texte.find("Bernard"), texte.find("Martin"));
  }
  // etat is shared with the loop, so Couleur is still false from its last pass when this list is
  // set up.
  TImpressionCoursDeRessourceCumul p(TGenreImpCours::Enseignants, etat);
  p.Options().Semaines = Semaines(1, 3) + Semaines(6, 7);
  p.Options().AvecDate = p.Options().AvecNumeroSemaine = true;
  p.OptionsCumul().NiveauCumul = 4;
  const std::string texte = Pdf(p, "bandeau");
  if (texte.empty()) GTEST_SKIP() << "qpdf or pdftotext missing";
  // The strip's labels: the years, the weeks' label, the months.
  EXPECT_NE(texte.find(TexteAnneesBandeau(PremiereDateBase())), std::string::npos) << texte;
  EXPECT_NE(texte.find("EcrImpCalendrierNoSemaine"), std::string::npos);
  // The heading used for continuous weeks must be absent, which shows that the strip replaces it
  // when weeks 4 and 5 are missing.
  EXPECT_EQ(texte.find("SupConstDu1"), std::string::npos);
}

}  // namespace impression_cumul_test
