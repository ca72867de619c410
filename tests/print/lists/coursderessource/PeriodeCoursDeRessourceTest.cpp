// The period header of the course lists without a display: the one-line
// texts, the lines each case takes, the strip's 53 columns holding 52
// weeks, the months ribbon over them and the days each highlighted week
// shows.
#include "print/lists/coursderessource/PeriodeCoursDeRessource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "print/modele/OptionsCoursDeRessource.h"
#include "support/HookGuard.h"

namespace periode_cours_de_ressource_test {

TypeDomaineHebdomadaire Intervalle(Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }

class PeriodeCoursDeRessourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  }
  testsupport::HookGuard hooks_;
  // Monday 31 August 2026.
  const TDateTime lundi = EncodeDate(2026, 8, 31);
};

TEST_F(PeriodeCoursDeRessourceTest, OneLineTexts) {
  EXPECT_EQ(TexteSemainesPeriode(Intervalle(3, 3), false, lundi), "SupConstSemaine 3");
  EXPECT_EQ(TexteSemainesPeriode(Intervalle(3, 5), false, lundi), "SupConstSemaine 3 - 5");
  EXPECT_EQ(TexteSemainesPeriode({}, false, lundi), "");
  TOptionsCumul o;
  o.Semaines = Intervalle(1, 4);
  o.DateDebut = lundi;
  o.DateFin = lundi + 25;
  const struct {
    bool Date, Numero;
    const char* Texte;
  } cas[] = {
      {false, false, ""},
      {false, true, " (SupConstSemaine 1 - 4)"},
      {true, false, "SupConstDu1 lundi 31 août 2026 SupConstAu vendredi 25 septembre 2026"},
      {true, true, "SupConstDu1 lundi 31 août 2026 SupConstAu vendredi 25 septembre 2026 (SupConstSemaine 1 - 4)"},
  };
  for (const auto& k : cas) {
    o.AvecDate = k.Date;
    o.AvecNumeroSemaine = k.Numero;
    EXPECT_EQ(TextePeriodeContinue(o, false, lundi), k.Texte) << k.Date << k.Numero;
  }
}

// The fixed lines of each report with its period: one line for an
// unbroken run, the strip's lines for broken weeks.
TEST_F(PeriodeCoursDeRessourceTest, LinesOfEachCase) {
  const struct {
    TypeDomaineHebdomadaire Semaines;
    bool Date, Numero;
    Cardinal Periode;
  } cas[] = {
      {Intervalle(1, 4), false, false, 0}, {Intervalle(1, 4), true, false, 1}, {Intervalle(2, 2), false, true, 1},
      {Intervalle(1, 2) + Intervalle(5, 6), false, false, 0},
      {Intervalle(1, 2) + Intervalle(5, 6), true, false, 3},
      {Intervalle(1, 2) + Intervalle(5, 6), false, true, 2},
      {Intervalle(1, 2) + Intervalle(5, 6), true, true, 4},
  };
  for (const auto& k : cas) {
    TOptionsCumul o;
    o.Semaines = k.Semaines;
    o.AvecDate = k.Date;
    o.AvecNumeroSemaine = k.Numero;
    EXPECT_EQ(LignesPeriode(o), k.Periode) << k.Date << k.Numero;
  }
}

TEST_F(PeriodeCoursDeRessourceTest, FiftyTwoWeeksOverFiftyThreeColumns) {
  const TGeometrieBandeau g = GeometrieBandeau(100, 2000);
  EXPECT_EQ(g.LargeurLibelle, 220);
  EXPECT_EQ(g.LargeurColonne, (2000 - 220) / 53);
  EXPECT_EQ(g.Colonne(1), 320);
  // The days ribbon leans right by one column: week 52's parallelogram
  // ends at the 53rd column's right edge, inside the rectangle.
  EXPECT_EQ(g.Colonne(52) + 2 * g.LargeurColonne, g.FinBandeau());
  EXPECT_LE(g.FinBandeau(), 2100);
}

TEST_F(PeriodeCoursDeRessourceTest, MonthsRibbon) {
  const Integer colonne = 30, gauche = 1000, droite = gauche + 53 * colonne;
  // From Monday 31 August 2026: a sliver of August, then September 2026 to
  // August 2027 (whose last two days fall after the strip).
  std::vector<TBoiteMois> m = BoitesMois(lundi, gauche, droite, colonne);
  ASSERT_EQ(m.size(), 13u);
  EXPECT_EQ(m.front().Mois, 8);
  EXPECT_EQ(m.front().Annee, 2026);
  EXPECT_EQ(m.front().Gauche, gauche);
  EXPECT_EQ(m.back().Mois, 8);
  EXPECT_EQ(m.back().Annee, 2027);
  for (std::size_t i = 1; i < m.size(); ++i) EXPECT_EQ(m[i].Gauche, m[i - 1].Droite) << i;
  // 364 days over 52 columns, to the rounding of a thousandth a day: the
  // last box ends after 31 August 2027, two days past the 52nd column.
  EXPECT_NEAR(m.back().Droite, gauche + 366 * colonne / 7.0, 1);
  // One day a column's seventh: September holds 30 days, over 30/7 columns.
  EXPECT_NEAR(m[1].Droite - m[1].Gauche, 30 * colonne / 7.0, 1);
  // Strip ending on 12 September 2027: more than half of September is
  // after it, the ribbon ends with August.
  m = BoitesMois(EncodeDate(2026, 9, 14), gauche, droite, colonne);
  EXPECT_EQ(m.back().Mois, 8);
  // Ending on 19 September: 11 days after it, September is drawn, cut.
  m = BoitesMois(EncodeDate(2026, 9, 21), gauche, droite, colonne);
  EXPECT_EQ(m.back().Mois, 9);
  EXPECT_EQ(m.back().Annee, 2027);
  EXPECT_LE(m.back().Droite, droite);
  EXPECT_EQ(TexteAnneesBandeau(lundi), "2026 - 2027");
}

// Each highlighted week shows its own first and last printed days: the
// weekdays of the first and last printed dates.
TEST_F(PeriodeCoursDeRessourceTest, EachWeekShowsItsOwnDays) {
  TOptionsOWK o;
  o.Semaines = Intervalle(1, 3);
  o.DateDebut = lundi + 1;       // Tuesday 1 September
  o.DateFin = lundi + 14 + 4;    // Friday 18 September
  EXPECT_EQ(TexteJoursSemaine(1, o, lundi), "01-04");
  EXPECT_EQ(TexteJoursSemaine(2, o, lundi), "08-11");
  EXPECT_EQ(TexteJoursSemaine(3, o, lundi), "15-18");
  // Without dates, the whole week.
  o.DateDebut = o.DateFin = 0;
  EXPECT_EQ(TexteJoursSemaine(2, o, lundi), "07-13");
}

}  // namespace periode_cours_de_ressource_test
