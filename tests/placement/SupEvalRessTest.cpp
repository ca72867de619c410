#include "placement/SupEvalRess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"

namespace {

const Integer Poids[9] = {10, 30, -10, -10, 50, 0, 15, 50, -10};
TypeDomaineHebdomadaire SemEval(Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }
TypeDomaineHebdomadaire EnDomaineTest(std::uint64_t m) {
  TypeDomaineHebdomadaire d;
  for (Integer w = 1; w <= 52; ++w)
    if ((m >> w) & 1) d += SemEval(w, w);
  return d;
}

// Two evaluators hold the same counters at each of their first places.
void MemesPlaces(const TEvalOldRess& a, const TEvalOldRess& b, Integer places) {
  for (Integer p = 0; p < places; ++p) {
    const TEvalOldRess::TPlace &x = a.Place(p), &y = b.Place(p);
    ASSERT_TRUE(x.CoursAvant == y.CoursAvant && x.CoursApres == y.CoursApres) << p;
    for (Integer w = 0; w < 52; ++w)
      ASSERT_TRUE(x.Trou[w] == y.Trou[w] && x.LibresAvant[w] == y.LibresAvant[w] &&
                  x.LibresApres[w] == y.LibresApres[w])
          << p << " " << w + 1;
  }
}

// One day of 20 places cut at the half-day place 10; two days.
TEvalOldRess Evaluateur() { return TEvalOldRess(40, Poids, 20, {0, 10, 20}); }

TEST(EvalOldRess, SegmentsGiveTheFreePlacesOnEachSide) {
  TEvalOldRess e = Evaluateur();
  e.Initialiser(GenreProfesseur);
  EXPECT_EQ(e.Place(3).LibresAvant[0], 3);
  EXPECT_EQ(e.Place(3).LibresApres[0], 6);
  EXPECT_EQ(e.Place(12).LibresAvant[0], 2);   // the afternoon starts at 10
  EXPECT_EQ(e.Place(32).LibresApres[51], 7);  // the second day is a copy
}

TEST(EvalOldRess, ACourseUpdatesTheCountersOfItsDay) {
  TEvalOldRess e = Evaluateur();
  e.Initialiser(GenreProfesseur);
  e.AjouterCours(4, 2, SemEval(1, 2));  // places 4 and 5
  EXPECT_EQ(e.Place(2).LibresApres[0], 1);  // 3 is free before the course
  EXPECT_EQ(e.Place(2).LibresApres[2], 7);  // week 3 untouched
  EXPECT_EQ(e.Place(7).LibresAvant[1], 1);
  EXPECT_TRUE(e.Place(2).CoursApres.Contient(1));
  EXPECT_TRUE(e.Place(8).CoursAvant.Contient(2));
  EXPECT_FALSE(e.Place(24).CoursAvant.Contient(1));  // another day
  EXPECT_EQ(e.Place(1).Trou[0], 2);
  EXPECT_EQ(e.Place(9).Trou[0], 3);
}

TEST(EvalOldRess, ASlotBetweenTwoCoursesOfATeacherFillsTheGap) {
  TEvalOldRess e = Evaluateur();
  e.Initialiser(GenreProfesseur);
  e.AjouterCours(2, 2, SemEval(1, 1));
  e.AjouterCours(6, 2, SemEval(1, 1));
  // Between both courses: -d x weight 2 = +20 (weight 5 is 0).
  EXPECT_EQ(e.Valeur(4, 1, 2), 20);
  // A class weighs its gaps by weight 3.
  Integer poids[9] = {10, 30, -10, -25, 50, 0, 15, 50, -10};
  TEvalOldRess c(40, poids, 20, {0, 10, 20});
  c.Initialiser(GenreClasse);
  c.AjouterCours(2, 2, SemEval(1, 1));
  c.AjouterCours(6, 2, SemEval(1, 1));
  EXPECT_EQ(c.Valeur(4, 1, 2), 50);
}

TEST(EvalOldRess, FreeStretchesAreKeptWhole) {
  TEvalOldRess e = Evaluateur();
  e.Initialiser(GenreProfesseur);
  // An empty morning: starting at its first place breaks least.
  const SmallInt debut = e.Valeur(0, 1, 2), milieu = e.Valeur(4, 1, 2);
  EXPECT_GT(debut, milieu);
  // r = 0, e = 8, s = 10: ((0 + 64 - 100 - 0) - 100) x 30 / 100.
  EXPECT_EQ(debut, ((64 - 100) - 100) * 30 / 100);
  // The answer kept for an equal key is the same; another week computes.
  EXPECT_EQ(e.Valeur(0, 2, 2), debut);
  e.AjouterCours(0, 2, SemEval(3, 3));
  EXPECT_NE(e.Valeur(0, 3, 2), debut);
}

TEST(EvalOldRess, AnUnavailabilityShortensTheGapsBeside) {
  TEvalOldRess e = Evaluateur();
  e.Initialiser(GenreProfesseur);
  e.AjouterCours(8, 1, SemEval(1, 1));
  EXPECT_EQ(e.Place(2).Trou[0], 5);
  e.AjouterIndisponibilite(5, 6, SemEval(1, 1));
  EXPECT_EQ(e.Place(2).Trou[0], 3);  // 5 - 2
  EXPECT_EQ(e.Place(4).LibresApres[0], 0);
}

// The values an evaluator adds to a table are those of its registrations
// when asked again, after a new registration and for another duration
// (each compared with a fresh evaluator told the same).
TEST(EvalOldRess, ItsTableValuesFollowItsRegistrations) {
  const std::uint64_t classes[] = {(std::uint64_t(1) << 3) - 2, ((std::uint64_t(1) << 53) - 1) & ~std::uint64_t(7)};
  auto table = [&classes](TEvalOldRess& e, Integer duree) {
    auto t = std::make_unique<TValPlaces>(40, 2);
    t->Initialiser(0);
    e.EvaluerTable(*t, classes, duree);
    return t;
  };
  auto memes = [](const TValPlaces& a, const TValPlaces& b) {
    for (Integer p = 0; p < 40; ++p)
      for (Integer w = 1; w <= 52; ++w)
        if (a.Entree(p).Valeur(w) != b.Entree(p).Valeur(w)) return false;
    return true;
  };
  TEvalOldRess e = Evaluateur();
  e.Initialiser(GenreProfesseur);
  e.AjouterCours(4, 2, SemEval(1, 2));
  const auto premiere = table(e, 2);
  EXPECT_TRUE(memes(*premiere, *table(e, 2)));
  e.AjouterCours(8, 1, SemEval(1, 1));
  TEvalOldRess f = Evaluateur();
  f.Initialiser(GenreProfesseur);
  f.AjouterCours(4, 2, SemEval(1, 2));
  f.AjouterCours(8, 1, SemEval(1, 1));
  const auto deuxieme = table(e, 2);
  EXPECT_FALSE(memes(*premiere, *deuxieme));
  EXPECT_TRUE(memes(*deuxieme, *table(f, 2)));
  EXPECT_TRUE(memes(*table(e, 3), *table(f, 3)));
  e.Initialiser(GenreClasse);
  f.Initialiser(GenreClasse);
  EXPECT_TRUE(memes(*table(e, 2), *table(f, 2)));
}

// An initialisation puts every place back as a new evaluator has it,
// whatever the resource before registered (a few weeks, many weeks, across
// two days, in the last short day, before any initialisation): each field
// of each place in each week is compared.
TEST(EvalOldRess, AnInitialisationForgetsWhatTheRegistrationsWrote) {
  struct TEnregistrement {
    bool Cours;
    Integer A, B;
    TypeDomaineHebdomadaire Semaines;
  };
  auto semaines = [](std::initializer_list<Integer> liste) {
    TypeDomaineHebdomadaire d;
    for (Integer w : liste) d += SemEval(w, w);
    return d;
  };
  const std::vector<std::vector<TEnregistrement>> cas = {
      {{true, 4, 2, semaines({1, 7})}, {true, 9, 1, semaines({7})}},
      {{true, 2, 3, SemEval(1, 52)}, {false, 14, 16, SemEval(10, 30)}},
      {{false, 15, 26, semaines({2, 3, 4})}, {true, 42, 2, semaines({52})}},
      {{true, 41, 3, semaines({1, 20, 52})}, {false, 43, 44, semaines({20})}},
      {{true, 6, 1, semaines({2})}, {true, 12, 2, semaines({1, 2, 3, 4, 5, 6, 7, 8, 9})}},
      {},
  };
  auto dire = [](TEvalOldRess& e, const std::vector<TEnregistrement>& liste) {
    for (const TEnregistrement& r : liste)
      if (r.Cours)
        e.AjouterCours(r.A, r.B, r.Semaines);
      else
        e.AjouterIndisponibilite(r.A, r.B, r.Semaines);
  };
  TEvalOldRess garde(45, Poids, 20, {0, 10, 20});
  dire(garde, cas[1]);  // before any initialisation
  for (std::size_t i = 0; i < cas.size(); ++i) {
    garde.Initialiser(GenreClasse);
    TEvalOldRess neuf(45, Poids, 20, {0, 10, 20});
    neuf.Initialiser(GenreClasse);
    MemesPlaces(garde, neuf, 45);
    dire(garde, cas[i]);
    dire(neuf, cas[i]);
    SCOPED_TRACE(i);
    MemesPlaces(garde, neuf, 45);
    for (Integer p = 0; p < 45; ++p)
      for (Integer w : {1, 2, 7, 20, 52}) ASSERT_EQ(garde.Valeur(p, w, 2), neuf.Valeur(p, w, 2)) << p << " " << w;
  }
}

// Told a whole list at once, the evaluator makes again only the days whose
// registrations changed since the last list, and answers as a new one told
// them one by one: the places' counters, the values and the table's values
// (kept from one list to the next where the course reads no day made
// again). Multi-day unavailabilities, a course running into the next day,
// registrations beyond the grid and empty weeks included.
TEST(EvalOldRess, ATellingOfAListMakesAgainOnlyTheDaysThatChanged) {
  using A = TEvalOldRess::TAppel;
  constexpr std::uint64_t S1 = std::uint64_t(1) << 1, S7 = std::uint64_t(1) << 7, S20 = std::uint64_t(1) << 20,
                          S52 = std::uint64_t(1) << 52;
  const std::vector<std::vector<A>> listes = {
      {{true, 4, 5, S1 | S7}, {true, 9, 9, S7}, {true, 25, 26, S1}},
      {{true, 4, 5, S1 | S7}, {true, 9, 9, S7}, {true, 25, 26, S1}},     // the same
      {{true, 4, 5, S1 | S7}, {true, 9, 9, S7}, {true, 27, 27, S1}},     // the second day changes
      {{true, 4, 5, S1 | S7}, {true, 10, 10, S7}, {true, 27, 27, S1}},   // the first day changes
      {{false, 15, 26, S1 | S20}, {true, 10, 10, S7}, {true, 27, 27, S1}},  // over two days
      {{false, 15, 26, S1 | S20}, {true, 10, 10, S7}, {true, 44, 45, S52}},  // the third day
      {{true, 10, 10, S7}, {false, 15, 26, S1 | S20}, {true, 44, 45, S52}},  // another order on day one
      {{true, 18, 21, S1}, {true, 44, 45, S52}, {false, 50, 70, S7}},  // into the next day, beyond the grid
      {{true, 18, 21, S1}, {true, 44, 45, S52}, {true, 3, 3, 0}},      // empty weeks
      {},
      {{false, 0, 59, S1 | S7 | S20 | S52}},  // every day
      {{false, 0, 59, S1 | S7 | S20 | S52}, {true, 30, 31, S20}},
      {{false, 0, 59, S1 | S7 | S20 | S52}},  // fewer on a day: the first of those kept
      {{true, 4, 5, S1}, {true, 4, 5, S1}, {true, 30, 31, S20}},  // twice the same
      {{true, 4, 5, S1}, {true, 30, 31, S20}, {true, 4, 5, S1}},
      {{true, 4, 5, S1}, {true, 30, 31, S20}, {true, 4, 5, S1}, {true, 8, 8, S7}},  // one more on a day
      {{true, 4, 5, S1}, {true, 30, 31, S20}, {true, 4, 5, S1}, {true, 8, 8, S7}},
  };
  auto table = [](TEvalOldRess& e, Integer duree) {
    auto t = std::make_unique<TValPlaces>(60, 2);
    t->Initialiser(0);
    const std::uint64_t classes[] = {S1 | (S7 - 2 * S1), S20, S52, S7};
    (void)e.EvaluerTable(*t, classes, duree);
    std::vector<SmallInt> v;
    for (Integer p = 0; p < 60; ++p)
      for (Integer w : {1, 3, 7, 20, 52}) v.push_back(t->Entree(p).Valeur(w));
    return v;
  };
  const auto un_par_un = [](TEvalOldRess& e, Byte genre, const std::vector<A>& liste) {
    e.Initialiser(genre);
    for (const A& a : liste)
      if (a.Cours)
        e.AjouterCours(a.Premiere, a.Derniere - a.Premiere + 1, EnDomaineTest(a.Semaines));
      else
        e.AjouterIndisponibilite(a.Premiere, a.Derniere, EnDomaineTest(a.Semaines));
  };
  // `unParUn`: every fifth list is told one by one after an initialisation
  // (the next list is compared with those).
  for (Integer duree : {1, 3})
    for (bool unParUn : {false, true}) {
      SCOPED_TRACE(duree);
      SCOPED_TRACE(unParUn);
      TEvalOldRess garde(60, Poids, 20, {0, 10, 20});
      for (std::size_t i = 0; i < listes.size(); ++i) {
        SCOPED_TRACE(i);
        const Byte genre = i % 4 == 3 ? GenreProfesseur : GenreClasse;
        if (unParUn && i % 5 == 2)
          un_par_un(garde, genre, listes[i]);
        else
          garde.Dire(genre, listes[i]);
        TEvalOldRess neuf(60, Poids, 20, {0, 10, 20});
        un_par_un(neuf, genre, listes[i]);
        MemesPlaces(garde, neuf, 60);
        ASSERT_EQ(table(garde, duree), table(neuf, duree));
        for (Integer p = 0; p < 60; ++p)
          for (Integer w : {1, 2, 7, 20, 52}) ASSERT_EQ(garde.Valeur(p, w, duree), neuf.Valeur(p, w, duree)) << p;
      }
    }
}

// A week's counters come from that week's registrations alone: courses of
// one week write in it what the same courses over two weeks write there,
// and what the walks of all the weeks together write (a course whose weeks
// hold a bit beyond the year's, walked so), with unavailabilities between.
TEST(EvalOldRess, ACourseOfOneWeekWritesWhatItWritesWithOthers) {
  using A = TEvalOldRess::TAppel;
  constexpr std::uint64_t S0 = 1, S7 = std::uint64_t(1) << 7, S20 = std::uint64_t(1) << 20;
  const std::vector<A> liste = {{true, 5, 6, 0},   {true, 12, 12, 0}, {true, 2, 2, 0},  {false, 14, 16, S20},
                                {true, 9, 11, 0},  {true, 25, 25, 0}, {true, 38, 39, 0}, {true, 19, 21, 0},
                                {true, 30, 30, 0}, {true, 0, 0, 0},   {true, 33, 35, 0}, {false, 40, 43, S7},
                                {true, 45, 46, 0}, {true, 41, 41, 0}, {true, 58, 59, 0}, {true, 50, 52, 0}};
  auto dire = [&liste](std::uint64_t semaines) {
    TEvalOldRess e(60, Poids, 20, {0, 10, 20});
    std::vector<A> l = liste;
    for (A& a : l)
      if (a.Cours) a.Semaines = semaines;
    e.Dire(GenreClasse, l);
    return e;
  };
  const TEvalOldRess une = dire(S7), deux = dire(S7 | S20), ensemble = dire(S0 | S7 | S20);
  const auto memes = [](const TEvalOldRess& a, const TEvalOldRess& b, Integer w) {
    for (Integer p = 0; p < 60; ++p) {
      const TEvalOldRess::TPlace &x = a.Place(p), &y = b.Place(p);
      ASSERT_EQ(x.CoursAvant.Contient(w), y.CoursAvant.Contient(w)) << p << " " << w;
      ASSERT_EQ(x.CoursApres.Contient(w), y.CoursApres.Contient(w)) << p << " " << w;
      ASSERT_EQ(x.Trou[w - 1], y.Trou[w - 1]) << p << " " << w;
      ASSERT_EQ(x.LibresAvant[w - 1], y.LibresAvant[w - 1]) << p << " " << w;
      ASSERT_EQ(x.LibresApres[w - 1], y.LibresApres[w - 1]) << p << " " << w;
    }
  };
  memes(une, deux, 7);
  memes(une, ensemble, 7);
  memes(deux, ensemble, 20);
  // The walks wrote something: a gap at a place between two courses, and
  // the weeks' free counters differ beside the unavailabilities.
  EXPECT_TRUE(une.Place(7).CoursAvant.Contient(7) && une.Place(7).CoursApres.Contient(7));
  Integer differentes = 0;
  for (Integer p = 0; p < 60; ++p)
    differentes += deux.Place(p).LibresAvant[6] != deux.Place(p).LibresAvant[19] ||
                   deux.Place(p).LibresApres[6] != deux.Place(p).LibresApres[19] ||
                   deux.Place(p).Trou[6] != deux.Place(p).Trou[19];
  EXPECT_GT(differentes, 4);
}

// On a day longer than 255 places the distances stop at 255: the walks of
// one week write what the walks of all the weeks together write there.
TEST(EvalOldRess, DistancesStopAt255OnALongDay) {
  using A = TEvalOldRess::TAppel;
  constexpr std::uint64_t S0 = 1, S7 = std::uint64_t(1) << 7;
  auto dire = [](std::uint64_t semaines) {
    TEvalOldRess e(300, Poids, 300, {0, 300});
    const std::vector<A> l = {{true, 10, 10, semaines}, {true, 290, 291, semaines}, {true, 150, 150, semaines}};
    e.Dire(GenreClasse, l);
    return e;
  };
  const TEvalOldRess une = dire(S7), ensemble = dire(S0 | S7);
  for (Integer p = 0; p < 300; ++p) {
    const TEvalOldRess::TPlace &x = une.Place(p), &y = ensemble.Place(p);
    ASSERT_EQ(x.Trou[6], y.Trou[6]) << p;
    ASSERT_EQ(x.LibresAvant[6], y.LibresAvant[6]) << p;
    ASSERT_EQ(x.LibresApres[6], y.LibresApres[6]) << p;
    ASSERT_EQ(x.CoursAvant.Contient(7), y.CoursAvant.Contient(7)) << p;
    ASSERT_EQ(x.CoursApres.Contient(7), y.CoursApres.Contient(7)) << p;
  }
  EXPECT_EQ(une.Place(280).LibresApres[6], 9);
  EXPECT_EQ(une.Place(299).Trou[6], 7);
  EXPECT_EQ(une.Place(289).LibresAvant[6], 138);
}

}  // namespace

// The evaluator the evaluations share is kept while the places, the weights
// and the base's day stay the same, and answers after Initialiser as a new
// one would, whatever the resource before it registered; another day or
// other places make a new one.
TEST(EvalOldRess, TheKeptEvaluatorAnswersAsANewOne) {
  struct TGarde {
    THook<Integer()> places = PlacesParJourHook;
    Integer demiJournee = ParametresEtablissement.PlaceDemiJournee;
    ~TGarde() {
      PlacesParJourHook = places;
      ParametresEtablissement.PlaceDemiJournee = demiJournee;
    }
  } garde;
  PlacesParJourHook = [] { return 20; };
  ParametresEtablissement.PlaceDemiJournee = 10;
  TEvalRess& a = EvaluateurRessourceCommun(40, Poids);
  a.Initialiser(GenreProfesseur);
  a.AjouterCours(3, 2, SemEval(1, 52));
  a.AjouterCours(21, 3, SemEval(5, 30));
  a.AjouterIndisponibilite(25, 30, SemEval(1, 10));
  TEvalRess& b = EvaluateurRessourceCommun(40, Poids);
  EXPECT_EQ(&a, &b);
  auto memes = [](TEvalRess& kept, TEvalOldRess& neuf, Byte genre) {
    kept.Initialiser(genre);
    neuf.Initialiser(genre);
    kept.AjouterCours(12, 1, SemEval(5, 20));
    neuf.AjouterCours(12, 1, SemEval(5, 20));
    for (Integer p = 0; p < 40; ++p)
      for (Integer w : {1, 5, 20, 21, 52})
        for (Integer d = 1; d <= 3; ++d) ASSERT_EQ(kept.Valeur(p, w, d), neuf.Valeur(p, w, d)) << p << " " << w;
  };
  TEvalOldRess neuf(40, Poids, 20, {0, 10, 20});
  memes(b, neuf, GenreClasse);
  // The half-day place moved: the cut points differ, a new evaluator.
  ParametresEtablissement.PlaceDemiJournee = 8;
  TEvalRess& c = EvaluateurRessourceCommun(40, Poids);
  EXPECT_EQ(static_cast<TEvalOldRess&>(c).Coupures(), (std::vector<Integer>{0, 8, 20}));
  TEvalOldRess autre(40, Poids, 20, {0, 8, 20});
  memes(c, autre, GenreProfesseur);
  // Other places.
  TEvalRess& d = EvaluateurRessourceCommun(60, Poids);
  TEvalOldRess soixante(60, Poids, 20, {0, 8, 20});
  memes(d, soixante, GenreClasse);
}
