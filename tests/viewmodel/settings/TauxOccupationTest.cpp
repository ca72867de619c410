// The occupation values worked out by hand: the weekly rate with both
// denominators, the totals over the working weeks (a week unavailable, a
// week all excluded, a whole holiday week, a room of several occurrences,
// an empty domain), the cell texts and the days between two dates inside a
// set of weeks. Two places an hour throughout.
#include "viewmodel/settings/TauxOccupation.h"

#include <gtest/gtest.h>

#include "platform/SysUtils.h"

#include <map>
#include <string>
#include <vector>

namespace tauxoccupationtest {

constexpr Integer PlacesParHeure = 2;

TypeDomaineHebdomadaire Semaines(Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }

TEST(TauxOccupation, TauxDUneSemaine) {
  struct Cas {
    Integer minutes;
    TPlacesSemaine places;
    bool totale;
    Integer attendu;
    bool ecartee;
  };
  const std::vector<Cas> cas = {
      {300, {20, 0, 0, false}, true, 50, false},    // 10 places of 20
      {300, {20, 0, 10, false}, true, 50, false},   // the whole denominator ignores unavailability
      {300, {20, 0, 10, false}, false, 100, false},  // 10 places of the 10 available
      {300, {20, 4, 6, false}, false, 100, false},
      {45, {10, 0, 0, false}, true, 10, false},     // 45 minutes make 1 place, not 1.5
      {29, {10, 0, 0, false}, true, 0, false},      // and 29 none
      {300, {20, 20, 0, false}, true, 100, true},   // every place excluded
      {300, {20, 0, 20, false}, false, 0, true},    // unavailable everywhere
      {300, {20, 15, 5, false}, false, 0, true},
      {900, {20, 0, 0, false}, true, 150, false},   // over-occupied
      {0, {0, 0, 0, false}, true, 100, true},
  };
  for (const Cas& c : cas) {
    bool ecartee = false;
    EXPECT_EQ(TauxSemaine(c.minutes, c.places, PlacesParHeure, c.totale, ecartee), c.attendu) << c.minutes;
    EXPECT_EQ(ecartee, c.ecartee) << c.minutes;
  }
}

// Weeks 1 to 3 of the domain, each with its place counts.
struct Totaux {
  std::map<Integer, TPlacesSemaine> places;
  TAffichageOccupation a;
  TOptionsOccupation o;
  bool Calculer(const TypeDomaineHebdomadaire& domaine) {
    return CalculerTotalOccupation(a, domaine, o, PlacesParHeure,
                                   [&](Integer s) { return places.count(s) ? places[s] : TPlacesSemaine{20}; },
                                   nullptr);
  }
};

TEST(TauxOccupation, TotauxSurLeDomaine) {
  // Minutes: the sum over the domain's weeks only.
  Totaux t;
  t.a.Fixer(1, 300);
  t.a.Fixer(2, 120);
  t.a.Fixer(4, 600);
  ASSERT_TRUE(t.Calculer(Semaines(1, 3)));
  EXPECT_EQ(t.a.Total, 420);
  EXPECT_EQ(t.a.Valeur(1), 300);
  // An empty domain: no total, the values as they were.
  Totaux vide;
  vide.a.Fixer(1, 300);
  vide.o.Taux = true;
  ASSERT_TRUE(vide.Calculer(TypeDomaineHebdomadaire{}));
  EXPECT_EQ(vide.a.Total, 0);
  EXPECT_EQ(vide.a.Valeur(1), 300);
}

// Rates: 50 % in week 1 and a week 2 all excluded (100 %, left out) give
// 50 %; an unavailable week (available-places denominator) reads 0 and is
// left out; a whole holiday week keeps its minutes and is left out unless
// holidays are counted.
TEST(TauxOccupation, MoyenneDesTaux) {
  Totaux exclue;
  exclue.o.Taux = true;
  exclue.a.Fixer(1, 300);
  exclue.a.Fixer(2, 300);
  exclue.places[2] = {20, 20, 0, false};
  ASSERT_TRUE(exclue.Calculer(Semaines(1, 2)));
  EXPECT_EQ(exclue.a.Valeur(1), 50);
  EXPECT_EQ(exclue.a.Valeur(2), 100);
  EXPECT_EQ(exclue.a.Total, 50);

  Totaux indisponible;
  indisponible.o.Taux = true;
  indisponible.o.Totale = false;
  indisponible.a.Fixer(1, 300);
  indisponible.a.Fixer(2, 120);
  indisponible.places[2] = {20, 0, 20, false};
  ASSERT_TRUE(indisponible.Calculer(Semaines(1, 2)));
  EXPECT_EQ(indisponible.a.Valeur(2), 0);
  EXPECT_EQ(indisponible.a.Total, 50);
  bool sur = false;
  EXPECT_EQ(TexteValeurOccupation(&indisponible.a, 2, indisponible.places[2], indisponible.o, PlacesParHeure, sur), "I");

  for (bool feries : {false, true}) {
    Totaux ferie;
    ferie.o.Taux = true;
    ferie.o.JoursFeries = feries;
    ferie.a.Fixer(1, 300);
    ferie.a.Fixer(2, 60);
    ferie.places[2] = {20, 0, 0, true};
    ASSERT_TRUE(ferie.Calculer(Semaines(1, 2)));
    EXPECT_EQ(ferie.a.Valeur(2), feries ? 10 : 60) << feries;
    EXPECT_EQ(ferie.a.Total, feries ? 30 : 50) << feries;
    EXPECT_EQ(TexteValeurOccupation(&ferie.a, 2, ferie.places[2], ferie.o, PlacesParHeure, sur),
              feries ? " 10 %" : "F");
  }

  // Every week left out: 0.
  Totaux rien;
  rien.o.Taux = true;
  rien.o.Totale = false;
  rien.places[1] = {20, 0, 20, false};
  ASSERT_TRUE(rien.Calculer(Semaines(1, 1)));
  EXPECT_EQ(rien.a.Total, 0);
}

// A room of three occurrences: its weekly counts, the largest as total,
// whatever the display.
TEST(TauxOccupation, SalleAPlusieursOccurrences) {
  Totaux t;
  t.o.Taux = true;
  t.a.SalleMultiple = true;
  t.a.Occurrences = 3;
  t.a.Fixer(1, 2);
  t.a.Fixer(2, 3);
  t.a.Fixer(5, 4);
  ASSERT_TRUE(t.Calculer(Semaines(1, 3)));
  EXPECT_EQ(t.a.Total, 3);
  EXPECT_EQ(t.a.Valeur(2), 3);
  bool sur = false;
  EXPECT_EQ(TexteValeurOccupation(&t.a, 1, {20}, t.o, PlacesParHeure, sur), " 2");
  EXPECT_EQ(TexteTotalOccupation(&t.a, {60}, t.o, PlacesParHeure), " 3/ 3");
}

TEST(TauxOccupation, ArretDemande) {
  Totaux t;
  t.a.Fixer(1, 300);
  std::vector<Integer> vues;
  EXPECT_FALSE(CalculerTotalOccupation(t.a, Semaines(1, 3), t.o, PlacesParHeure,
                                       [](Integer) { return TPlacesSemaine{20}; },
                                       [&](Integer s) {
                                         vues.push_back(s);
                                         return s == 2;
                                       }));
  EXPECT_EQ(vues, (std::vector<Integer>{1, 2}));
}

TEST(TauxOccupation, TextesDesCellules) {
  TAffichageOccupation a;
  a.Fixer(1, 300);
  a.Fixer(2, 660);
  a.Total = 960;
  TOptionsOccupation o;
  const TPlacesSemaine vingt{20, 0, 4, false};
  struct Cas {
    bool totale, brute;
    Integer semaine;
    std::string attendu;
    bool sur;
  };
  const std::vector<Cas> cas = {
      {true, false, 1, "5h00 / 10h00", false}, {false, false, 1, "5h00 / 8h00", false},
      {true, true, 1, "5h00", false},          {true, false, 2, "11h00 / 10h00", true},
      {false, true, 2, "11h00", true},
  };
  for (const Cas& c : cas) {
    o.Totale = c.totale;
    o.DureeBrute = c.brute;
    bool sur = false;
    EXPECT_EQ(TexteValeurOccupation(&a, c.semaine, vingt, o, PlacesParHeure, sur), c.attendu) << c.semaine;
    EXPECT_EQ(sur, c.sur) << c.semaine;
  }
  bool sur = false;
  EXPECT_EQ(TexteValeurOccupation(nullptr, 1, vingt, o, PlacesParHeure, sur), "?");
  // Rates.
  o = {};
  o.Taux = true;
  a.Fixer(3, 150);
  EXPECT_EQ(TexteValeurOccupation(&a, 3, vingt, o, PlacesParHeure, sur), "150 %");
  EXPECT_TRUE(sur);
  a.Total = 75;
  EXPECT_EQ(TexteTotalOccupation(&a, {40}, o, PlacesParHeure), " 75 %");
  EXPECT_EQ(TexteTotalOccupation(nullptr, {40}, o, PlacesParHeure), "?");
  // The time over the domain's available places.
  o = {};
  a.Total = 960;
  EXPECT_EQ(TexteTotalOccupation(&a, {40, 0, 0, false}, o, PlacesParHeure), "16h00 / 20h00");
  // 2000 hours available: thousands in groups.
  EXPECT_EQ(TexteTotalOccupation(&a, {4000, 0, 0, false}, o, PlacesParHeure), "16h00 / 2 000h00");
}

TEST(TauxOccupation, LigneDesTotaux) {
  TOptionsOccupation o;
  EXPECT_EQ(TexteTotalSemaineOccupation(300, 20, false, o, PlacesParHeure), "5h00 / 10h00");
  EXPECT_EQ(TexteTotalSemaineOccupation(300, 0, false, o, PlacesParHeure), "-");
  EXPECT_EQ(TexteTotalSemaineOccupation(300, 20, true, o, PlacesParHeure), "F");
  o.JoursFeries = true;
  EXPECT_EQ(TexteTotalSemaineOccupation(300, 20, true, o, PlacesParHeure), "5h00 / 10h00");
  o.Taux = true;
  EXPECT_EQ(TexteTotalSemaineOccupation(300, 20, false, o, PlacesParHeure), " 50 %");
  o.Taux = false;
  o.DureeBrute = true;
  EXPECT_EQ(TexteTotalSemaineOccupation(300, 20, false, o, PlacesParHeure), "5h00");
}

// The first date is a Monday; B on it.
TEST(TauxOccupation, JoursEntreDeuxDates) {
  const TDateTime d0 = 46279;  // a Monday
  struct Cas {
    TypeDomaineHebdomadaire semaines;
    TDateTime a, b;
    Integer attendu;
  };
  TypeDomaineHebdomadaire sansLaPremiere = Semaines(2, 52);
  const std::vector<Cas> cas = {
      {Semaines(1, 52), d0 + 14, d0, 14},   {Semaines(1, 52), d0 + 10, d0, 10},
      {sansLaPremiere, d0 + 14, d0, 7},     {sansLaPremiere, d0 + 10, d0, 3},
      {Semaines(1, 52), d0 + 3, d0, 3},     {Semaines(1, 52), d0 + 10, d0 + 2, 8},
      {TypeDomaineHebdomadaire{}, d0 + 14, d0, 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(NombreJoursSemainesEntreDates(c.semaines, c.a, c.b, d0), c.attendu) << c.a - d0;
}

// Over 100 %: in a week that counts only; a holiday week or a week where
// the resource is unavailable everywhere does not make it over-occupied.
TEST(TauxOccupation, SurOccupation) {
  auto places = [](Integer s) {
    if (s == 2) return TPlacesSemaine{20, 0, 0, true};
    if (s == 3) return TPlacesSemaine{20, 0, 20, false};
    return TPlacesSemaine{20, 0, 4, false};
  };
  struct Cas {
    Integer semaine, valeur;
    bool taux, totale, feries;
    bool attendu;
  };
  const std::vector<Cas> cas = {
      {1, 600, false, true, false, false},  // 10 hours of 10
      {1, 601, false, true, false, true},
      {1, 500, false, false, false, true},  // 8 hours available
      {2, 900, false, true, false, false},  // holiday week not counted
      {2, 900, false, true, true, true},
      {3, 900, false, false, false, false},  // unavailable everywhere
      {1, 100, true, true, false, false},
      {1, 101, true, true, false, true},
      {4, 900, false, true, false, false},  // outside the domain
  };
  for (const Cas& c : cas) {
    TAffichageOccupation a;
    a.Fixer(c.semaine, c.valeur);
    TOptionsOccupation o;
    o.Taux = c.taux;
    o.Totale = c.totale;
    o.JoursFeries = c.feries;
    EXPECT_EQ(LigneSurOccupee(a, Semaines(1, 3), o, PlacesParHeure, places), c.attendu) << c.semaine << "," << c.valeur;
  }
  TAffichageOccupation salle;
  salle.SalleMultiple = true;
  salle.Fixer(1, 900);
  EXPECT_FALSE(LigneSurOccupee(salle, Semaines(1, 3), {}, PlacesParHeure, places));
}

// The band over a year of 52 weeks from Monday 1 September 2025, columns
// of 44 pixels: twelve months, September first, the last ending at the
// band's right edge.
TEST(TauxOccupation, BandeDesMois) {
  const TDateTime d0 = EncodeDate(2025, 9, 1);
  const TBandeMois b = BandeMois(Semaines(1, 52), d0, 44);
  EXPECT_EQ(b.Premiere, 0);
  ASSERT_EQ(b.Segments.size(), 12u);
  // k = MulDiv(52 x 45 - 1, 1000, 364) = 6426; September's 30 days.
  EXPECT_EQ(b.Segments[0], (TSegmentMois{0, 193, 9}));
  EXPECT_EQ(b.Segments[1].Debut, 193);
  EXPECT_EQ(b.Segments[11].Mois, 8);
  EXPECT_EQ(b.Segments[11].Fin, 52 * 45 - 1);
  // A domain without October: that month spans nothing.
  TypeDomaineHebdomadaire sansOctobre = Semaines(1, 52);
  for (Integer s = 6; s <= 9; ++s) sansOctobre = sansOctobre - Semaines(s, s);
  const TBandeMois t = BandeMois(sansOctobre, d0, 44);
  ASSERT_GE(t.Segments.size(), 2u);
  EXPECT_LT(t.Segments[1].Fin - t.Segments[1].Debut, 40);
  EXPECT_TRUE(BandeMois(TypeDomaineHebdomadaire{}, d0, 44).Segments.empty());
}

}  // namespace tauxoccupationtest
