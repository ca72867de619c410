#include "placement/SupValPlaces.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <span>
#include <vector>

#include "framework/Arithmetique.h"
#include "placement/Sature16_p.h"
#include "placement/Semaines64_p.h"
#include "placement/SommeSemaines_p.h"
#include "placement/SupDiagno.h"

namespace {

TypeDomaineHebdomadaire SemVal(Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }
TypeDomaineHebdomadaire SemVal(std::initializer_list<Integer> semaines) {
  TypeDomaineHebdomadaire d;
  for (Integer w : semaines) d.Inclure(w);
  return d;
}
std::string T(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::EnsembleEnTexte(d, 52); }

TEST(ValPlaces, EmptyOrWhollyRefusedWeeksChangeNothing) {
  TValPlaces t(4, 2), c(4, 1);
  t.Semaines = c.Semaines = SemVal(1, 52);
  c.Initialiser(3);
  t.RefuserSemaines(1, SemVal(1, 52), 0, 0, false, CD_Occupation);
  c.RefuserSemaines(1, SemVal(1, 52), 0, 0, false, CD_Occupation);
  for (Integer place : {0, 1}) {
    const TypeDomaineHebdomadaire w = place == 0 ? TypeDomaineHebdomadaire() : SemVal(3, 4);
    t.AjouterValeurSemaines(place, w, -32767, 0, 0, false, CD_Occupation);
    EXPECT_TRUE(t.ConsommerCapacite(place, w, 5).EstVide());
    EXPECT_TRUE(c.ConsommerCapacite(place, w, 5).EstVide());
    c.AjouterValeurSemaines(place, w, 7, 0, 0, false, CD_Occupation);
  }
  EXPECT_EQ(t.Entree(0).Valeur(3), 0);
  EXPECT_EQ(t.Entree(1).Valeur(3), 0);
  EXPECT_EQ(c.Compteurs(0).Compteurs[2], 3);
  EXPECT_EQ(c.Compteurs(1).Compteurs[2], 3);
  EXPECT_TRUE(t.SemainesRefuseesDePlace(0).EstVide());
}

TEST(ValPlaces, CountersAreUsedUpAndExhaustedWeeksRefused) {
  struct Cas { Byte compteur; Integer quantite; Byte reste; bool epuise; };
  const Cas cas[] = {{3, 1, 2, false}, {3, 3, 0, true}, {3, 5, 0, true}, {200, 100, 100, false}, {0, 0, 0, true}};
  for (const Cas& c : cas) {
    TValPlaces t(1, 1);
    t.Semaines = SemVal(1, 52);
    t.Initialiser(c.compteur);
    const TypeDomaineHebdomadaire x = t.ConsommerCapacite(0, SemVal(5, 5), c.quantite);
    EXPECT_EQ(t.Compteurs(0).Compteurs[4], c.reste) << int(c.compteur) << " - " << c.quantite;
    EXPECT_EQ(x, c.epuise ? SemVal(5, 5) : TypeDomaineHebdomadaire()) << int(c.compteur) << " - " << c.quantite;
    EXPECT_EQ(t.SemainesRefuseesDePlace(0), x);
  }
}

TEST(ValPlaces, WeekValuesSaturateAndVeto) {
  struct Cas { SmallInt depart, ajout, valeur; bool refusee; };
  const Cas cas[] = {
      {-32760, -10, MinimumFini16, true},
      {-32760, MoinsInfini16, MoinsInfini16, true},
      {PlusInfini16, -1000, PlusInfini16, false},
      {PlusInfini16, MoinsInfini16, MoinsInfini16, true},  // a veto lands on an infinite value
      {100, 32700, PlusInfini16, false},
      {-5, 3, -2, false},
  };
  for (const Cas& c : cas) {
    TValPlaces t(1, 2);
    t.Semaines = SemVal(1, 52);
    t.Entree(0).Valeurs[1] = c.depart;
    t.AjouterValeurSemaines(0, SemVal(2, 2), c.ajout, 0, 0, false, CD_Occupation);
    EXPECT_EQ(t.Entree(0).Valeur(2), c.valeur) << c.depart << " + " << c.ajout;
    EXPECT_EQ(t.SemainesRefuseesDePlace(0).Contient(2), c.refusee) << c.depart << " + " << c.ajout;
  }
}

// The loops' inline saturated addition answers and leaves what the
// framework's does, over week values and addends of every kind.
TEST(ValPlaces, TheInlineSaturatedAdditionIsTheFrameworks) {
  const SmallInt valeurs[] = {-32768, -32767, -32766, -20000, -501, -1, 0, 1, 500, 20000, 32766, 32767};
  for (SmallInt x : valeurs)
    for (SmallInt n : valeurs) {
      SmallInt a = x, b = x;
      const bool ra = placement::AjouterSature16(a, n), rb = TMethodesMathematique::AjouterSature16(b, n);
      EXPECT_EQ(ra, rb) << x << " + " << n;
      EXPECT_EQ(a, b) << x << " + " << n;
    }
}

// The addition to the weeks of a mask answers and leaves what the addition
// week by week does, over masks that take the last weeks (49 to 52) or not,
// and touches nothing past week 52.
TEST(ValPlaces, TheMaskAdditionIsTheWeekByWeekOne) {
  const SmallInt valeurs[] = {-32768, -32767, -32766, -20000, -501, -1, 0, 1, 500, 20000, 32766, 32767};
  const std::uint64_t masques[] = {
      ((std::uint64_t(1) << 53) - 1) & ~std::uint64_t(1),  // the whole year
      ((std::uint64_t(1) << 53) - 1) & ~((std::uint64_t(1) << 41) - 1),  // 41 to 52
      (std::uint64_t(0xF) << 49) | (std::uint64_t(0xF) << 1),  // 1 to 4 and 49 to 52
      (std::uint64_t(0x5) << 49) | (std::uint64_t(0x7) << 20),  // 20 to 22, 49 and 51
      ((std::uint64_t(1) << 49) - 1) & ~std::uint64_t(1),  // 1 to 48
      std::uint64_t(0xF) << 49,  // the last four alone
  };
  for (std::uint64_t m : masques)
    for (SmallInt n : valeurs)
      for (std::size_t decalage = 0; decalage < std::size(valeurs); ++decalage) {
        struct {
          SmallInt Valeurs[52];
          SmallInt Apres[4];
        } a{}, b{};
        for (std::size_t w = 0; w < 52; ++w) a.Valeurs[w] = b.Valeurs[w] = valeurs[(w + decalage) % std::size(valeurs)];
        for (SmallInt& x : a.Apres) x = 1234;
        for (SmallInt& x : b.Apres) x = 1234;
        const std::uint64_t ra = placement::AjouterSature16(a.Valeurs, m, n);
        std::uint64_t rb = 0;
        for (int w = 1; w <= 52; ++w)
          if (((m >> w) & 1) && placement::AjouterSature16(b.Valeurs[w - 1], n)) rb |= std::uint64_t(1) << w;
        EXPECT_EQ(ra, rb) << m << " + " << n;
        for (std::size_t w = 0; w < 52; ++w) EXPECT_EQ(a.Valeurs[w], b.Valeurs[w]) << m << " + " << n << " week " << w + 1;
        for (SmallInt x : a.Apres) EXPECT_EQ(x, 1234);
      }
}

// A value added n times at once leaves what n calls in a row leave: week
// values from the lowest to plus infinity, values of every sign, counts
// that saturate, and the weeks refused (and recorded) on the way.
TEST(ValPlaces, AValueAddedNTimesAtOnceIsNCallsInARow) {
  const SmallInt depart[] = {-32768, -32767, -20000, -501, 0, 1, 32000, 32766, 32767};
  const SmallInt valeurs[] = {500, 0, 1, 32766, -300, -32767, 32767};
  for (SmallInt v : valeurs)
    for (Integer fois : {0, 1, 2, 7, 65, 200}) {
      SCOPED_TRACE(testing::Message() << "value " << v << " times " << fois);
      TValPlaces un(1, 2), tous(1, 2);
      TDiagnostics d1(1), d2(1);
      un.Semaines = tous.Semaines = SemVal(1, 52);
      un.Diagnostics = &d1;
      tous.Diagnostics = &d2;
      for (std::size_t k = 0; k < std::size(depart); ++k)
        un.Entree(0).Valeurs[k] = tous.Entree(0).Valeurs[k] = depart[k];
      un.RefuserSemaines(0, SemVal({12}), 0, 0, false, CD_Occupation);
      tous.RefuserSemaines(0, SemVal({12}), 0, 0, false, CD_Occupation);
      const TypeDomaineHebdomadaire w = SemVal(1, 12);
      for (Integer k = 0; k < fois; ++k) un.AjouterValeurSemaines(0, w, v, 4, 5, true, CD_Occupation);
      tous.AjouterValeurSemaines(0, w, v, fois, 4, 5, true, CD_Occupation);
      for (Integer s = 1; s <= 52; ++s) EXPECT_EQ(tous.Entree(0).Valeur(s), un.Entree(0).Valeur(s)) << s;
      EXPECT_EQ(T(tous.SemainesRefuseesDePlace(0)), T(un.SemainesRefuseesDePlace(0)));
      EXPECT_EQ(T(d2.SemainesCausesToutes(0, ~Cardinal(0), SemVal(1, 52))),
                T(d1.SemainesCausesToutes(0, ~Cardinal(0), SemVal(1, 52))));
    }
}

TEST(ValPlaces, InitialiserKeepsTheChoiceOfATwoLayerTable) {
  TValPlaces t(3, 2), c(3, 1);
  t.Semaines = c.Semaines = SemVal(1, 52);
  t.RefuserSemaines(2, SemVal(1, 3), 0, 0, false, CD_Occupation);
  t.Entree(2).Retenues = SemVal(9, 9);
  t.Entree(2).Somme = 44;
  t.Entree(2).Suffisante = true;
  c.RefuserSemaines(2, SemVal(1, 3), 0, 0, false, CD_Occupation);
  t.Initialiser(5);
  c.Initialiser(5);
  EXPECT_TRUE(t.SemainesRefuseesDePlace(2).EstVide());
  EXPECT_EQ(t.Entree(2).Valeur(52), 5);
  EXPECT_EQ(t.Entree(2).Retenues, SemVal(9, 9));
  EXPECT_EQ(t.Entree(2).Somme, 44);
  EXPECT_TRUE(t.Entree(2).Suffisante);
  EXPECT_TRUE(c.SemainesRefuseesDePlace(2).EstVide());
  EXPECT_EQ(c.Compteurs(2).Compteurs[51], 5);
  t.Initialiser(0);
  EXPECT_EQ(t.Entree(2).Somme, 0);
  EXPECT_TRUE(t.Entree(2).Retenues.EstVide());
}

TEST(ValPlaces, CopyAndReplicateAndCumulate) {
  TValPlaces t(3, 2);
  t.Semaines = SemVal(1, 10);
  t.RefuserSemaines(0, SemVal(4, 4), 0, 0, false, CD_Occupation);
  t.Entree(0).Valeurs[0] = 17;
  t.RepliquerPremierePlace();
  EXPECT_EQ(t.Entree(2).Valeur(1), 17);
  EXPECT_EQ(t.SemainesRefuseesDePlace(2), SemVal(4, 4));
  auto copie = TValPlaces::CreerCopie(t);
  EXPECT_EQ(copie->Semaines, SemVal(1, 10));
  EXPECT_EQ(copie->Entree(1).Valeur(1), 17);
  TValPlaces compteurs(3, 1);
  compteurs.RefuserSemaines(1, SemVal(7, 8), 0, 0, false, CD_Occupation);
  t.CumulerRefus(compteurs);
  EXPECT_EQ(T(t.SemainesRefuseesDePlace(1)), "[4,7..8]");
  EXPECT_EQ(T(copie->SemainesRefuseesDePlace(1)), "[4]");
}

struct Constante : TEvalRess {
  SmallInt v;
  std::vector<Integer> places;
  explicit Constante(SmallInt valeur) : v(valeur) {}
  SmallInt Valeur(Integer place, Integer, Integer) override {
    places.push_back(place);
    return v;
  }
};

TEST(ValPlaces, ResourceEvaluationSkipsWhollyRefusedPlacesAndTheDayEnd) {
  TValPlaces t(5, 2);
  t.Semaines = SemVal(1, 52);
  t.RefuserSemaines(1, SemVal(1, 52), 0, 0, false, CD_Occupation);
  t.RefuserSemaines(2, SemVal(2, 2), 0, 0, false, CD_Occupation);
  Constante e(-32767);
  t.EvaluerRessource(e, SemVal(1, 2), 2);
  EXPECT_EQ(e.places, (std::vector<Integer>{0, 0, 2, 3, 3}));  // places 0..3, weeks not refused
  EXPECT_EQ(T(t.SemainesRefuseesDePlace(0)), "[1..2]");
  EXPECT_TRUE(t.SemainesRefuseesDePlace(4).EstVide());
}

// An evaluator whose value depends on the place and the week's class (its
// first week): equal values across classes, infinite ones and values that
// saturate or sink a week.
struct ParClasse final : TEvalRess {
  SmallInt Valeur(Integer place, Integer semaine, Integer) override {
    if (semaine >= 45) return place % 2 == 0 ? SmallInt(-32767) : SmallInt(32767);
    if (semaine >= 27) return SmallInt(place % 3 == 0 ? -20000 : 5);
    return SmallInt(place % 3 == 0 ? 30000 : 5);
  }
};

// Over classes of weeks, a place's values and refusals are those of one
// saturated addition per class (classes that take the same value at a
// place are added together; classes sharing weeks go one after the other).
TEST(ValPlaces, ResourceEvaluationOverClassesIsOneAdditionPerClass) {
  using placement::Masque;
  auto masque = [](Integer a, Integer b) {
    Masque m = 0;
    for (Integer w = a; w <= b; ++w) m |= Masque(1) << w;
    return m;
  };
  const std::vector<std::vector<Masque>> cas{
      {masque(1, 9), masque(10, 26), masque(27, 40), masque(41, 44), masque(45, 52)},
      {masque(1, 26), masque(27, 52)},
      {masque(1, 30), masque(20, 52)},  // sharing weeks 20 to 30
  };
  for (const std::vector<Masque>& classes : cas) {
    TValPlaces t(6, 2), attendue(6, 2);
    for (TValPlaces* u : {&t, &attendue}) {
      u->Semaines = SemVal(1, 52);
      u->RefuserSemaines(4, SemVal(1, 52), 0, 0, false, CD_Occupation);
      u->RefuserSemaines(1, SemVal(5, 30), 0, 0, false, CD_Occupation);
      for (Integer p = 0; p < 6; ++p) {
        u->Entree(p).Valeurs[2] = 32000;
        u->Entree(p).Valeurs[30] = -32000;
        u->Entree(p).Valeurs[50] = -32767;
      }
    }
    ParClasse e;
    t.EvaluerRessource(e, std::span<const std::uint64_t>(classes), 1);
    for (Integer p = 0; p < 6; ++p) {
      TEntreeValPlace& x = attendue.Entree(p);
      const Masque refusees = placement::EnMasque(x.Refusees);
      if ((refusees & placement::MasqueAnnee) == placement::MasqueAnnee) continue;
      Masque v = 0;
      for (Masque c : classes)
        if (Masque r = c & ~refusees & placement::MasqueAnnee)
          v |= placement::AjouterSature16(x.Valeurs, r, e.Valeur(p, placement::PremiereSemaine(c), 1));
      placement::Unir(x.Refusees, v);
    }
    for (Integer p = 0; p < 6; ++p) {
      EXPECT_EQ(t.Entree(p).Refusees, attendue.Entree(p).Refusees) << p;
      for (Integer w = 1; w <= 52; ++w) EXPECT_EQ(t.Entree(p).Valeur(w), attendue.Entree(p).Valeur(w)) << p << " " << w;
    }
  }
}

// Choice of weeks: preferred weeks first, then highest values; ties fill
// holes, then extend runs, then take the earliest weeks.
TEST(ValPlaces, ChoisirSemaines) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<Integer, SmallInt>> valeurs;
    TypeDomaineHebdomadaire disponibles, preferees;
    Integer nombre;
    const char* choisies;
    Integer somme, gardees;
  };
  const Cas cas[] = {
      {"equal values: the earliest", {}, SemVal(1, 10), {}, 4, "[1..4]", 0, 0},
      {"highest values first", {{7, 5}, {9, 5}, {2, 1}}, SemVal(1, 10), {}, 3, "[2,7,9]", 11, 0},
      {"a hole is filled first", {{1, 5}, {3, 5}}, SemVal(1, 10), {}, 3, "[1..3]", 10, 0},
      {"then a run is extended", {{5, 5}, {6, 5}}, SemVal(1, 10), {}, 3, "[4..6]", 10, 0},
      {"all preferred kept, then the rest", {{8, 4}}, SemVal(1, 10), SemVal({2, 3}), 3, "[2..3,8]", 4, 2},
      {"more preferred than needed: among them", {{6, 3}}, SemVal(1, 10), SemVal({2, 4, 6}), 2, "[2,6]", 3, 2},
  };
  for (const Cas& c : cas) {
    TValPlaces t(1, 2);
    for (auto [w, v] : c.valeurs) t.Entree(0).Valeurs[w - 1] = v;
    Integer gardees = -1, somme = -1;
    TypeDomaineHebdomadaire choisies;
    TValPlaces::ChoisirSemaines(t.Entree(0), c.disponibles, c.preferees, c.nombre, gardees, somme, choisies);
    EXPECT_EQ(T(choisies), c.choisies) << c.nom;
    EXPECT_EQ(somme, c.somme) << c.nom;
    EXPECT_EQ(gardees, c.gardees) << c.nom;
  }
}

// Ties between places with the same weeks and sums.
TEST(ValPlaces, ChoisirMeilleurePlaceTieBreaks) {
  struct Cas {
    const char* nom;
    std::vector<Cardinal> courantes;
    TGeometrieChoix geometrie;
    Integer meilleure;
  };
  // Places 0..7, 4 a day; places 1 and 5 (slot 1) and 6 (slot 2) are open.
  const Cas cas[] = {
      {"the smaller distance (slot), then the first", {}, {4, false, 0}, 1},
      {"a current place wins", {6}, {4, false, 0}, 6},
      {"the later of two current places", {1, 5}, {4, false, 0}, 5},
      {"distance from the half-day place", {}, {4, true, 3}, 6},
  };
  for (const Cas& c : cas) {
    TValPlaces t(8, 2);
    t.Semaines = SemVal(1, 52);
    for (Integer p = 0; p < 8; ++p)
      if (p != 1 && p != 5 && p != 6) t.RefuserSemaines(p, SemVal(1, 52), 0, 0, false, CD_Occupation);
    const auto x = t.ChoisirMeilleurePlace(SemVal(1, 4), 4, {}, 1, c.courantes, c.geometrie);
    EXPECT_EQ(x.MeilleurePlace, c.meilleure) << c.nom;
    EXPECT_EQ(x.PlacesSuffisantes, 3) << c.nom;
    EXPECT_EQ(x.MeilleureSomme, 0) << c.nom;
  }
}

TEST(ValPlaces, ChoisirMeilleurePlaceByWeeksThenSums) {
  TValPlaces t(4, 2);
  t.Semaines = SemVal(1, 52);
  t.RefuserSemaines(0, SemVal(3, 4), 0, 0, false, CD_Occupation);  // 2 weeks of 4
  t.RefuserSemaines(1, SemVal(4, 4), 0, 0, false, CD_Occupation);  // 3 weeks
  t.Entree(2).Valeurs[0] = -3;                                // 4 weeks, sum -3
  t.Entree(3).Valeurs[1] = -1;                                // 4 weeks, sum -1
  auto x = t.ChoisirMeilleurePlace(SemVal(1, 4), 4, {}, 1, {}, {4, false, 0});
  EXPECT_EQ(x.MeilleurePlace, 3);
  EXPECT_EQ(x.MeilleureSomme, -1);
  EXPECT_EQ(x.SecondeSomme, -3);
  EXPECT_EQ(x.PlacesSuffisantes, 2);
  EXPECT_EQ(T(x.MeilleuresSemaines), "[1..4]");
  EXPECT_TRUE(t.PlaceSuffisante(2));
  EXPECT_FALSE(t.PlaceSuffisante(1));
  EXPECT_EQ(t.SommeDePlace(2), -3);

  // Nobody offers 4 weeks: the place offering most, both sums minus infinity.
  t.RefuserSemaines(2, SemVal(1, 1), 0, 0, false, CD_Occupation);
  t.RefuserSemaines(3, SemVal(1, 2), 0, 0, false, CD_Occupation);
  x = t.ChoisirMeilleurePlace(SemVal(1, 4), 4, {}, 1, {}, {4, false, 0});
  EXPECT_EQ(x.MeilleurePlace, 1);
  EXPECT_EQ(x.MeilleureSomme, MoinsInfini);
  EXPECT_EQ(x.SecondeSomme, MoinsInfini);
  EXPECT_EQ(x.PlacesSuffisantes, 0);

  // More weeks than needed: the chosen weeks are the best ones.
  TValPlaces u(1, 2);
  u.Semaines = SemVal(1, 52);
  u.Entree(0).Valeurs[4] = 9;
  x = u.ChoisirMeilleurePlace(SemVal(1, 6), 2, {}, 1, {}, {4, false, 0});
  EXPECT_EQ(T(x.MeilleuresSemaines), "[4..5]");
  EXPECT_EQ(x.MeilleureSomme, 9);
  EXPECT_EQ(u.SemainesRetenuesDePlace(0), SemVal(4, 5));
}

// A place's sum is the plain sum of its weeks' values, whatever weeks are
// taken (the last weeks of the year and values at the ends of 16 bits
// included), and is read on the last place of the table as on any other.
TEST(ValPlaces, APlacesSumIsThePlainSumOfItsWeeks) {
  const std::vector<TypeDomaineHebdomadaire> cas{SemVal(1, 52),  SemVal(49, 52), SemVal(45, 52), SemVal(41, 48),
                                                 SemVal(52, 52), SemVal(1, 1),   SemVal({3, 17, 44, 48, 49, 51})};
  for (const TypeDomaineHebdomadaire& semaines : cas) {
    TValPlaces t(3, 2);
    t.Semaines = SemVal(1, 52);
    Integer attendue = 0;
    for (Integer w = 1; w <= 52; ++w) {
      const SmallInt v = SmallInt(w % 3 == 0 ? 32766 : w % 3 == 1 ? -32766 : -7 * w);
      t.Entree(2).Valeurs[w - 1] = v;
      if (semaines.Contient(w)) attendue += v;
    }
    const Integer n = TMethodesDomaine::NombreSemaines(semaines);
    t.RefuserSemaines(0, SemVal(1, 52), 0, 0, false, CD_Occupation);
    t.RefuserSemaines(1, SemVal(1, 52), 0, 0, false, CD_Occupation);
    const auto x = t.ChoisirMeilleurePlace(semaines, n, {}, 1, {}, {3, false, 0});
    EXPECT_EQ(x.MeilleurePlace, 2) << T(semaines);
    EXPECT_EQ(x.MeilleureSomme, attendue) << T(semaines);
    EXPECT_EQ(t.SommeDePlace(2), attendue) << T(semaines);
  }
}

TEST(ValPlaces, RefusalsAndSinkingValuesAreRecordedWithDiagnostics) {
  TDiagnostics d(2);
  TValPlaces t(2, 2);
  t.Semaines = SemVal(1, 52);
  t.RefuserSemaines(0, SemVal(1, 2), 0, 0, false, CD_IndispoCours);  // diagnostics off
  t.Diagnostics = &d;
  t.RefuserSemaines(1, SemVal(3, 3), 0, 0, false, CD_JourFerie);
  t.Entree(1).Valeurs[4] = -32760;
  t.AjouterValeurSemaines(1, SemVal(4, 5), -10, 0, 0, false, CD_VoeuCours);
  EXPECT_TRUE(d.Cours().Entree(0).Causes[CD_IndispoCours].EstVide());
  EXPECT_EQ(d.Cours().Entree(1).Causes[CD_JourFerie], SemVal(3, 3));
  EXPECT_EQ(d.Cours().Entree(1).Causes[CD_VoeuCours], SemVal(5, 5));  // only the week that sank
}

// The mask forms of the capacity's use and of the refusal (at a place or
// over a range) are the set forms: the same weeks exhausted and refused, the
// same counters and values, and the refusal recorded with its cause.
TEST(ValPlaces, MaskFormsOfUseAndRefusalAreTheSetForms) {
  std::mt19937_64 alea(7);
  for (Integer couches : {1, 2}) {
    TDiagnostics dd(4), dm(4);
    TValPlaces d(4, couches), m(4, couches);
    d.Semaines = m.Semaines = SemVal(1, 52);
    d.Initialiser(3);
    m.Initialiser(3);
    d.Diagnostics = &dd;
    m.Diagnostics = &dm;
    for (int k = 0; k < 200; ++k) {
      const Integer place = Integer(alea() % 4), quantite = Integer(alea() % 3);
      const placement::Masque w = alea() & placement::SeptOctets & (alea() | alea());
      if (k % 5 == 0) {
        d.RefuserSemaines(place, placement::EnDomaine(w), 0, 0, false, CD_Occupation);
        m.RefuserSemaines(place, w, 0, 0, false, CD_Occupation);
      } else if (k % 7 == 0) {  // a range of places (empty when place > 2)
        for (Integer p = place; p <= 2; ++p) d.RefuserSemaines(p, placement::EnDomaine(w), 0, 0, false, CD_Occupation);
        m.RefuserSemaines(place, 2, w, 0, 0, false, CD_Occupation);
      } else {
        EXPECT_EQ(placement::EnMasque(d.ConsommerCapacite(place, placement::EnDomaine(w), quantite)),
                  m.ConsommerCapacite(place, w, quantite));
      }
    }
    for (Integer p = 0; p < 4; ++p) {
      EXPECT_EQ(d.SemainesRefuseesDePlace(p), m.SemainesRefuseesDePlace(p)) << couches << " " << p;
      const TValPlaces &cd = d, &cm = m;
      if (couches == 1)
        EXPECT_EQ(std::memcmp(&cd.Compteurs(p), &cm.Compteurs(p), sizeof(TEntreeCompteurs)), 0) << p;
      else
        EXPECT_EQ(std::memcmp(&cd.Entree(p), &cm.Entree(p), sizeof(TEntreeValPlace)), 0) << p;
      EXPECT_EQ(dd.Cours().Entree(p).Causes[CD_Occupation], dm.Cours().Entree(p).Causes[CD_Occupation]);
      EXPECT_FALSE(dm.Cours().Entree(p).Causes[CD_Occupation].EstVide());
    }
  }
}

// Masks by place united into the refused weeks from a first place on; the
// places outside the table are left out, and nothing is recorded.
TEST(ValPlaces, RefusalsByPlaceFromAFirstPlaceAreUnited) {
  TDiagnostics d(4);
  TValPlaces t(4, 2);
  t.Semaines = SemVal(1, 52);
  t.Diagnostics = &d;
  t.RefuserSemaines(1, SemVal(1, 1), 0, 0, false, CD_Occupation);
  const std::uint64_t masques[] = {placement::EnMasque(SemVal(2, 3)), 0, placement::EnMasque(SemVal(52, 52))};
  t.CumulerRefus(1, masques);
  t.CumulerRefus(3, masques);  // places 3 to 5: only 3 is the table's
  t.CumulerRefus(-2, masques);  // places -2 to 0: only 0
  EXPECT_EQ(t.SemainesRefuseesDePlace(0), SemVal(52, 52));
  EXPECT_EQ(t.SemainesRefuseesDePlace(1), SemVal(1, 3));
  EXPECT_TRUE(t.SemainesRefuseesDePlace(2).EstVide());
  EXPECT_EQ(t.SemainesRefuseesDePlace(3), SemVal({2, 3, 52}));
  EXPECT_EQ(d.Cours().Entree(1).Causes[CD_Occupation], SemVal(1, 1));
}

}  // namespace

// The sum of an entry's week values over a mask, in each form this
// processor runs, is the week-by-week sum of weeks 1 to 52 of the mask
// (week 0 and the bits above 52 left out): bounds of the values, each
// single week, the ends of each vector, and random masks.
TEST(ValPlaces, TheSumOfTheWeeksIsTheWeekByWeekOneInEveryForm) {
  std::vector<placement::FormeSomme> formes{placement::SommeDesSemaines, placement::SommeDuProcesseur()};
#if PLACEMENT_SATURE16_X86
  if (placement::VecteursDuProcesseur() == placement::VecteursSature16::Avx512bw)
    formes.push_back(placement::SommeDesSemainesAvx512bw);
#endif
  std::mt19937_64 alea(59);
  TEntreeValPlace e{};
  auto attendu = [&e](placement::Masque m) {
    Integer s = 0;
    for (Integer w = 1; w <= 52; ++w)
      if ((m >> w) & 1) s += e.Valeur(w);
    return s;
  };
  std::vector<placement::Masque> masques{0, ~placement::Masque(0), placement::MasqueAnnee, 1,
                                         placement::Masque(1) << 53, (placement::Masque(1) << 17) - 2};
  for (Integer w = 1; w <= 52; ++w) masques.push_back(placement::Masque(1) << w);
  for (Integer w : {16, 17, 32, 33, 48, 49}) masques.push_back(placement::MasqueAnnee & ~((placement::Masque(1) << w) - 1));
  for (int tour = 0; tour < 2000; ++tour) {
    for (SmallInt& v : e.Valeurs) {
      const std::uint64_t r = alea();
      v = r % 4 == 0 ? SmallInt(r % 2 ? 32767 : -32768) : SmallInt(std::int16_t(r >> 16));
    }
    std::vector<placement::Masque> ici = masques;
    for (int k = 0; k < 8; ++k) ici.push_back(alea() & (k % 2 ? alea() : ~placement::Masque(0)));
    for (placement::Masque m : ici)
      for (placement::FormeSomme f : formes) ASSERT_EQ(f(e, m), attendu(m)) << std::hex << m;
  }
}
