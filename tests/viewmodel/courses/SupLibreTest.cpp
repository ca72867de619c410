// The free-room search without widgets: start places, free tests,
// ratings, room entries and place records, coverage, the tick of a room
// group's rooms, sort keys and the week texts, by tables.
#include "viewmodel/courses/SupLibre.h"

#include <gtest/gtest.h>

#include "data/resources/SupDisponibilites.h"

namespace sup_libre_test {

// Five days of four slots.
TParametresRecherche Semaine(Integer duree) { return {5, 4, duree}; }

std::vector<Cardinal> GrilleVide() { return std::vector<Cardinal>(20, 0); }

TypeDomaineHebdomadaire Semaines(std::initializer_list<Integer> s) {
  TypeDomaineHebdomadaire d;
  for (Integer x : s) d.Inclure(x);
  return d;
}

TEST(SupLibre, StartPlacesAreTheSlotsFromWhichTheDurationFitsInTheDay) {
  EXPECT_EQ(PlacesDeDepart(Semaine(1)).size(), 20u);
  EXPECT_EQ(PlacesDeDepart(Semaine(3)), (std::vector<Integer>{0, 1, 4, 5, 8, 9, 12, 13, 16, 17}));
  // A full day: slot 0 of each day only.
  EXPECT_EQ(PlacesDeDepart(Semaine(4)), (std::vector<Integer>{0, 4, 8, 12, 16}));
  EXPECT_TRUE(PlacesDeDepart(Semaine(5)).empty());
  EXPECT_TRUE(PlacesDeDepart(Semaine(0)).empty());
}

TEST(SupLibre, CapacityCriterionKeepsEveryRoomWhenNoneIsRequiredOrKnown) {
  const struct {
    Integer Requise, Capacite;
    bool Gardee;
  } cas[] = {{0, 10, true}, {0, 0, true}, {30, 0, true}, {30, 29, false}, {30, 30, true}, {30, 31, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Requise << " " << c.Capacite);
    EXPECT_EQ(CapaciteSuffisante(c.Requise, c.Capacite), c.Gardee);
  }
}

TEST(SupLibre, ARoomIsFreeOnlyWithoutOccupationOrUnavailabilityOverTheSlots) {
  std::vector<Cardinal> g = GrilleVide();
  g[2] = 7;                // a course
  g[5] = BitIndisponible;  // unavailable
  const struct {
    Integer Place, Duree;
    bool Libre;
  } cas[] = {{0, 2, true}, {1, 2, false}, {3, 1, true}, {4, 1, true}, {4, 2, false}, {6, 2, true}, {19, 1, true}, {19, 2, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Place);
    EXPECT_EQ(SalleLibreA(g, c.Place, c.Duree), c.Libre);
  }
  // A group of 3 with 2 taken at the busiest slot has one left; an
  // unavailable slot leaves none.
  std::vector<Cardinal> groupe = GrilleVide();
  groupe[0] = 1;
  groupe[1] = 2;
  groupe[3] = BitIndisponible;
  EXPECT_EQ(CapaciteRestanteGroupe(groupe, 3, 0, 2), 1);
  EXPECT_EQ(CapaciteRestanteGroupe(groupe, 3, 2, 1), 3);
  EXPECT_EQ(CapaciteRestanteGroupe(groupe, 3, 2, 2), 0);
}

TEST(SupLibre, RatingsAddTheDayAlreadyUsedAndTheNeighbouringSlotsTaken) {
  const struct {
    const char* Nom;
    std::vector<Integer> Occupees;
    Integer Place, Duree, Note;
  } cas[] = {
      {"empty day", {}, 5, 1, 100},
      {"another day used", {0}, 5, 1, 100},
      {"same day, not adjacent", {7}, 4, 1, 105},
      {"slot before", {4}, 5, 1, 115},
      {"slot after", {7}, 5, 2, 115},
      {"both sides", {4, 7}, 5, 2, 125},
      {"ends the day: no slot after", {4}, 6, 2, 105},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<Cardinal> g = GrilleVide();
    for (Integer o : c.Occupees) g[std::size_t(o)] = 3;
    EXPECT_EQ(NoterPlace(g, c.Place, Semaine(c.Duree), 1), c.Note);
  }
  EXPECT_EQ(NoterPlace(GrilleVide(), AucunePlace, Semaine(1), 1), 100);
  // Rating off: the base rating beside taken slots.
  std::vector<Cardinal> g = GrilleVide();
  g[4] = g[7] = 3;
  TParametresRecherche sansNote = Semaine(2);
  sansNote.Noter = false;
  EXPECT_EQ(NoterPlace(g, 5, sansNote, 1), 100);
}

TEST(SupLibre, ASharedRoomComparesItsOccupationWithTheFirstCandidateSlot) {
  std::vector<Cardinal> g = GrilleVide();
  g[4] = 2;
  g[5] = 2;
  g[6] = 1;
  // The busiest slot (4) is outside slot 5 alone and before it, but slot
  // 4 is no busier than slot 5; slot 6 is less busy.
  EXPECT_EQ(NoterPlace(g, 5, Semaine(1), 2), 105);
  // From slot 6: the slot before is busier.
  EXPECT_EQ(NoterPlace(g, 6, Semaine(1), 2), 115);
}

TEST(SupLibre, ARoomOfThreeOccurrencesGivesThreeEntriesAndAnotherWeekAddsToItsRecords) {
  TRechercheSallesLibres r;
  const TParametresRecherche p = Semaine(4);
  r.EvaluerPlacesSalle(11, 3, GrilleVide(), nullptr, 0, 0, true, Semaines({3}), p, nullptr);
  EXPECT_TRUE(r.Trouve());
  ASSERT_EQ(r.Entrees().size(), 3u);
  EXPECT_EQ(r.NombreTables(), 5);
  EXPECT_EQ(r.NombreSallesLibres(0), 3);
  EXPECT_EQ(r.NombreSallesLibres(1), 0);
  r.EvaluerPlacesSalle(11, 3, GrilleVide(), nullptr, 0, 0, true, Semaines({5}), p, nullptr);
  EXPECT_EQ(r.Entrees().size(), 3u);
  const std::vector<TEnregistrementPlace> e = r.Enregistrements(4);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[2].Entree, 2);
  EXPECT_EQ(e[0].Note, 200);
  EXPECT_EQ(e[0].SemainesLibres, Semaines({3, 5}));
  // Free only in weeks 3 and 5 of 1 to 6: incomplete in the week-by-week
  // mode, complete otherwise.
  bool complete = false;
  EXPECT_EQ(r.NombreSallesLibresCouverture(4, TypeDomaineHebdomadaire::Intervalle(1, 6), true, complete), 3);
  EXPECT_FALSE(complete);
  r.NombreSallesLibresCouverture(4, TypeDomaineHebdomadaire::Intervalle(1, 6), false, complete);
  EXPECT_TRUE(complete);
  r.NombreSallesLibresCouverture(4, Semaines({3, 5}), true, complete);
  EXPECT_TRUE(complete);
  // A changed criterion empties everything.
  r.Reinitialiser();
  EXPECT_FALSE(r.Trouve());
  EXPECT_TRUE(r.Entrees().empty());
  EXPECT_EQ(r.NombreTables(), 0);
  EXPECT_EQ(r.NombreSallesLibres(4), 0);
}

TEST(SupLibre, PlacesOutsideTheTablesOrRefusedAreNotRecorded) {
  TRechercheSallesLibres r;
  EXPECT_FALSE(r.EnregistrerPlaceLibre(1, 1, true, 0, NombreMaxPlaces, 1, 100, Semaines({1})));
  EXPECT_FALSE(r.Trouve());
  r.EvaluerPlacesSalle(1, 1, GrilleVide(), nullptr, 0, 0, true, Semaines({1}), Semaine(1),
                       [](Integer place) { return place == 9; });
  EXPECT_EQ(r.NombreTables(), 1);
  EXPECT_TRUE(r.TableExiste(9));
}

TEST(SupLibre, ChoosingAPlaceWhereTheDurationDoesNotFitChoosesNone) {
  TRechercheSallesLibres r;
  r.Choisir(4, Semaine(4));
  EXPECT_EQ(r.PlaceChoisie(), 4);
  r.Choisir(5, Semaine(4));
  EXPECT_EQ(r.PlaceChoisie(), AucunePlace);
  r.Choisir(7, Semaine(1));
  EXPECT_EQ(r.PlaceChoisie(), 7);
}

TEST(SupLibre, TickingTheLastFreeOccurrenceOfAGroupGreysItsOtherRooms) {
  TRechercheSallesLibres r;
  // Three rooms of group 50 with one occurrence left at place 0; room 3
  // may not be changed by the user.
  std::vector<Cardinal> groupe = GrilleVide();
  groupe[0] = 1;
  const TParametresRecherche p = Semaine(1);
  auto seulement0 = [](Integer place) { return place == 0; };
  r.EvaluerPlacesSalle(1, 1, GrilleVide(), &groupe, 2, 50, true, Semaines({2}), p, seulement0);
  r.EvaluerPlacesSalle(2, 1, GrilleVide(), &groupe, 2, 50, true, Semaines({2}), p, seulement0);
  r.EvaluerPlacesSalle(3, 1, GrilleVide(), &groupe, 2, 50, false, Semaines({2}), p, seulement0);
  r.Choisir(0, p);
  EXPECT_FALSE(r.Cocher(2));  // not the user's to change
  ASSERT_TRUE(r.Cocher(0));
  EXPECT_EQ(r.NombreCochees(), 1);
  EXPECT_FALSE(r.Entrees()[1].Accessible);
  EXPECT_FALSE(r.Cocher(1));
  EXPECT_EQ(r.SemainesCochees(), Semaines({2}));
  ASSERT_TRUE(r.Cocher(0));  // unticked: selectable again
  EXPECT_TRUE(r.Entrees()[1].Accessible);
  EXPECT_FALSE(r.Entrees()[2].Accessible);
  EXPECT_TRUE(r.SemainesCochees().EstVide());
}

TEST(SupLibre, SortKeysOrderThePlaceRecords) {
  TRechercheSallesLibres r;
  const TParametresRecherche p = Semaine(1);
  std::vector<Cardinal> occupee = GrilleVide();
  occupee[1] = 4;  // room 20 rated 110 at place 0
  r.EvaluerPlacesSalle(10, 1, GrilleVide(), nullptr, 0, 0, true, Semaines({1}), p, nullptr);
  r.EvaluerPlacesSalle(20, 1, occupee, nullptr, 0, 0, true, Semaines({1}), p, nullptr);
  r.EvaluerPlacesSalle(30, 1, GrilleVide(), nullptr, 0, 0, true, Semaines({1}), p, nullptr);
  auto infos = [](Cardinal salle) {
    TInfosSalle i;
    i.Position = 100 - salle;  // 30 first in the index
    i.Capacite = salle == 20 ? 50 : Integer(salle);
    return i;
  };
  auto ordre = [&](Integer cle) {
    r.TrierPlace(0, cle, infos);
    std::vector<Cardinal> salles;
    for (const TEnregistrementPlace& e : r.Enregistrements(0)) salles.push_back(r.Entrees()[std::size_t(e.Entree)].Salle);
    return salles;
  };
  EXPECT_EQ(ordre(2), (std::vector<Cardinal>{30, 20, 10}));
  EXPECT_EQ(ordre(4), (std::vector<Cardinal>{20, 30, 10}));
  EXPECT_EQ(ordre(5), (std::vector<Cardinal>{20, 10, 30}));
  r.Choisir(0, p);
  EXPECT_EQ(ordre(1), (std::vector<Cardinal>{30, 20, 10}));
  ASSERT_TRUE(r.Cocher(2));  // room 10
  EXPECT_EQ(ordre(1), (std::vector<Cardinal>{10, 30, 20}));
}

TEST(SupLibre, WeekTextsCountTheRoomsCoveringEachWeek) {
  std::string t;
  AjouterSemainesTexte(t, Semaines({1, 2}), Semaines({2, 3}));
  EXPECT_EQ(t.size(), 52u);
  EXPECT_EQ(t.substr(0, 4), "110 ");
  for (int i = 0; i < 9; ++i) AjouterSemainesTexte(t, Semaines({1}), {});
  EXPECT_EQ(t[0], '+');
  AjouterSemainesTexte(t, Semaines({1}), {});
  EXPECT_EQ(t[0], '+');
  EXPECT_EQ(t[1], '1');
  // The ticked rooms add to the course rooms' text within the requested weeks.
  TRechercheSallesLibres r;
  r.EvaluerPlacesSalle(1, 1, GrilleVide(), nullptr, 0, 0, true, Semaines({2, 4}), Semaine(1), nullptr);
  r.Choisir(0, Semaine(1));
  ASSERT_TRUE(r.Cocher(0));
  const std::string cumul = r.TexteCumul("", Semaines({2, 3}));
  EXPECT_EQ(cumul.substr(0, 5), " 10  ");
}

}  // namespace sup_libre_test
