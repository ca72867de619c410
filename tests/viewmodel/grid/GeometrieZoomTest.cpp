#include "viewmodel/grid/GeometrieZoom.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/resources/SupJours.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"

namespace essais_geometrie_zoom {
using namespace geometrie_zoom;

namespace {

const TRect cellule{10, 20, 60, 32};

TEST(GeometrieZoom, LunchMarksOnTheWindowsFirstAndLastCellOfEveryDay) {
  struct Cas {
    Integer place;
    std::vector<TTrait> attendus;
  };
  const TTrait haut{{9, 21}, {59, 21}, clLime, 2}, bas{{9, 30}, {59, 30}, clLime, 2};
  const Cas cas[] = {{8, {haut}}, {11, {bas}}, {28, {haut}}, {31, {bas}}, {9, {}}, {12, {}}, {7, {}}, {0, {}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.place);
    EXPECT_EQ(TraitsDemiPension(c.place, cellule, 2, false, 20, 8, 12), c.attendus);
  }
  // Places across the columns: down the sides, one pixel in with 3D cells.
  EXPECT_EQ(TraitsDemiPension(8, cellule, 1, true, 20, 8, 12), (std::vector<TTrait>{{{11, 20}, {11, 32}, clLime, 1}}));
  EXPECT_EQ(TraitsDemiPension(8, cellule, 1, false, 20, 8, 12), (std::vector<TTrait>{{{10, 20}, {10, 32}, clLime, 1}}));
  EXPECT_EQ(TraitsDemiPension(11, cellule, 1, false, 20, 8, 12), (std::vector<TTrait>{{{58, 20}, {58, 32}, clLime, 1}}));
  // A window of one place marks both edges of its cell.
  EXPECT_EQ(TraitsDemiPension(5, cellule, 2, false, 20, 5, 6).size(), 2u);
}

TEST(GeometrieZoom, NoonMarks) {
  EXPECT_EQ(TraitsMidi(9, cellule, 2, 20, 10), (std::vector<TTrait>{{{10, 30}, {60, 30}, clFuchsia, 1}}));
  EXPECT_EQ(TraitsMidi(30, cellule, 2, 20, 10), (std::vector<TTrait>{{{10, 20}, {60, 20}, clFuchsia, 1}}));
  EXPECT_EQ(TraitsMidi(10, cellule, 1, 20, 10), (std::vector<TTrait>{{{10, 20}, {10, 32}, clFuchsia, 1}}));
  EXPECT_TRUE(TraitsMidi(11, cellule, 2, 20, 10).empty());
  // Noon at the end of the day, or at its start, draws nothing.
  for (Integer p = 0; p < 40; ++p) {
    EXPECT_TRUE(TraitsMidi(p, cellule, 2, 20, 20).empty()) << p;
    EXPECT_TRUE(TraitsMidi(p, cellule, 2, 20, 0).empty()) << p;
  }
}

TEST(GeometrieZoom, DayTitlesAreDatedForExactlyOneWeek) {
  testsupport::HookGuard cles(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  const TDateTime lundi = EncodeDate(2026, 9, 7);  // week 1
  const Byte lundiAMercredi = (1 << 1) | (1 << 2) | (1 << 3);
  const auto un = TypeDomaineHebdomadaire::Intervalle(2, 2);
  const auto deux = TypeDomaineHebdomadaire::Intervalle(2, 3);
  const std::vector<std::string> noms = TitresColonnesJours(lundiAMercredi, deux, lundi, false);
  ASSERT_EQ(noms.size(), 3u);
  EXPECT_EQ(noms[0], NomDuJour(1, false, false, false));
  EXPECT_EQ(TitresColonnesJours(lundiAMercredi, {}, lundi, true), noms);
  EXPECT_EQ(TitresColonnesJours(lundiAMercredi, un, lundi, false),
            (std::vector<std::string>{"14/09", "15/09", "16/09"}));
  const std::vector<std::string> zoom = TitresColonnesJours(lundiAMercredi, un, lundi, true);
  EXPECT_EQ(zoom[2], NomDuJour(3, false, false, false) + " " + FormatDateTime("dd mmm", lundi + 9));
  // Only the working days: Monday and Saturday.
  EXPECT_EQ(TitresColonnesJours((1 << 1) | (1 << 6), un, lundi, false), (std::vector<std::string>{"14/09", "19/09"}));
}

TEST(GeometrieZoom, RowTitlesEndWithTheLastEndLabel) {
  auto libelles = [](bool finVisible) {
    return [finVisible](Byte fin, Integer place) {
      if (fin) return TLibelleTitre{"F" + std::to_string(place), finVisible};
      return TLibelleTitre{"D" + std::to_string(place), place % 2 == 0};
    };
  };
  const std::vector<TTitreHoraire> t = TitresLignesHoraires(4, libelles(true));
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0], (TTitreHoraire{"D0", true, 0, 0}));
  EXPECT_EQ(t[1], TTitreHoraire{});
  EXPECT_EQ(t[2], (TTitreHoraire{"D2", true, 0, 2}));
  EXPECT_EQ(t[4], (TTitreHoraire{"F3", true, 1, 3}));
  EXPECT_EQ(TitresLignesHoraires(4, libelles(false))[4], TTitreHoraire{});
  EXPECT_EQ(TitresLignesHoraires(0, libelles(true)).size(), 1u);
}

TEST(GeometrieZoom, HolidayCopiesAlongADay) {
  // A day 100 high, a text 20 wide: 2 whole blocks of 40, and the rest (20) is not above w.
  EXPECT_EQ(BlocsFerieJour({0, 0, 50, 100}, 2, 20),
            (std::vector<TRect>{{0, 0, 20, 40}, {0, 40, 20, 80}}));
  // 110: the rest 30 exceeds w, one more block.
  EXPECT_EQ(BlocsFerieJour({0, 0, 50, 110}, 2, 20).size(), 3u);
  EXPECT_EQ(BlocsFerieJour({5, 3, 135, 15}, 1, 20),
            (std::vector<TRect>{{5, 3, 45, 15}, {45, 3, 85, 15}, {85, 3, 125, 15}}));
  EXPECT_TRUE(BlocsFerieJour({0, 0, 50, 100}, 2, 0).empty());
  EXPECT_EQ(OrigineTexteFerie({0, 40, 20, 80}, 20), (TPoint{0, 70}));
  EXPECT_EQ(OrigineTexteFerie({0, 0, 20, 10}, 20), (TPoint{0, 10}));
}

TEST(GeometrieZoom, PlanningHolidayLattice) {
  // 200 x 100 with w = 40: blocks 80 x 60; 2 columns + 1 (rest 40 is not above 40 -> no), rows 1 (+ rest 40 not above).
  TTreillisFeries t = TreillisFeriesPlanning({0, 0, 200, 100}, 40);
  EXPECT_EQ(t.Colonnes, 2);
  EXPECT_EQ(t.Lignes, 1);
  t = TreillisFeriesPlanning({0, 0, 210, 170}, 40);
  EXPECT_EQ(t.Colonnes, 3);  // rest 50 > 40
  EXPECT_EQ(t.Lignes, 3);    // 170 = 2 x 60 + 50
  ASSERT_EQ(t.Blocs.size(), 9u);
  EXPECT_EQ(t.Blocs[0], (TRect{0, 0, 80, 60}));
  EXPECT_EQ(t.Blocs[3], (TRect{40, 60, 120, 120}));  // second row shifted by w
  EXPECT_EQ(t.Blocs[6], (TRect{0, 120, 80, 180}));
}

TEST(GeometrieZoom, BlockSpansFirstStartToLastEnd) {
  EXPECT_EQ(EtendueBloc({{10, 2}}, 100).Place, 10u);
  EXPECT_EQ(EtendueBloc({{10, 2}}, 100).Duree, 2u);
  TPlaceDuree e = EtendueBloc({{10, 2}, {11, 3}}, 100);
  EXPECT_EQ(e.Place, 10u);
  EXPECT_EQ(e.Duree, 4u);
  e = EtendueBloc({{12, 2}, {10, 1}}, 100);  // the later in list order starts earlier
  EXPECT_EQ(e.Place, 10u);
  EXPECT_EQ(e.Duree, 4u);
  // An unplaced first course gives way to the next one's end.
  e = EtendueBloc({{100, 1}, {20, 2}}, 100);
  EXPECT_EQ(e.Place, 20u);
  EXPECT_EQ(e.Duree, 2u);
}

TEST(GeometrieZoom, StripOfFiveCoursesInFourCells) {
  // A vertical strip 10 wide from (1, 1): cells of side 11 (its Right), 4 of them in 45.
  const TRect bande{1, 1, 11, 45};
  TDispositionBoutons d = DisposerBoutons(bande, true, 5, 1);
  EXPECT_EQ(d.NombreCases, 4);
  EXPECT_TRUE(d.AvecFleches);
  EXPECT_TRUE(EstCaseFleche(d, 1));
  EXPECT_TRUE(EstCaseFleche(d, 4));
  EXPECT_FALSE(EstCaseFleche(d, 2));
  EXPECT_EQ(CoursDeCase(d, 2), 1);
  EXPECT_EQ(CoursDeCase(d, 3), 2);
  // Forward until the last course shows in the last course cell, then no further.
  std::vector<Integer> premiers;
  for (Integer i = 0; i < 5; ++i) {
    d.Premier = DefilerBoutons(d, 5, true);
    premiers.push_back(d.Premier);
  }
  EXPECT_EQ(premiers, (std::vector<Integer>{2, 3, 4, 4, 4}));
  EXPECT_EQ(CoursDeCase(d, 3), 5);
  EXPECT_EQ(DefilerBoutons({4, true, 1}, 5, false), 1);
  EXPECT_EQ(DefilerBoutons({4, true, 3}, 5, false), 2);
  // A first course too far is pulled back.
  EXPECT_EQ(DisposerBoutons(bande, true, 5, 9).Premier, 4);
  // Without arrows the strip starts at the first course.
  d = DisposerBoutons(bande, true, 3, 2);
  EXPECT_FALSE(d.AvecFleches);
  EXPECT_EQ(d.Premier, 1);
  EXPECT_EQ(CoursDeCase(d, 1), 1);
  // Cells and hit tests.
  EXPECT_EQ(CaseBande(bande, true, 2), (TRect{1, 12, 11, 23}));
  EXPECT_EQ(CaseBande({1, 1, 60, 9}, false, 3), (TRect{19, 1, 28, 9}));
  EXPECT_EQ(CaseDePoint(bande, true, DisposerBoutons(bande, true, 5, 1), 5, {5, 30}), 3);
  EXPECT_EQ(CaseDePoint(bande, true, DisposerBoutons(bande, true, 2, 1), 2, {5, 30}), 0);  // past the courses
  // No thickness: as many cells as can be.
  EXPECT_EQ(DisposerBoutons({0, 0, 0, 40}, true, 5, 1).NombreCases, std::numeric_limits<Integer>::max());
}

TEST(GeometrieZoom, StripThickness) {
  // Time down: min(15 % of 80, 25 % of 2 x 14) = min(12, 7) -> at least 8.
  EXPECT_EQ(EpaisseurBande(true, 80, 14, 2), 8);
  EXPECT_EQ(EpaisseurBande(true, 80, 30, 4), 12);
  EXPECT_EQ(EpaisseurBande(false, 30, 100, 4), 15);
  EXPECT_EQ(BandeDe({1, 1, 79, 55}, true, 12), (TRect{1, 1, 13, 55}));
  EXPECT_EQ(BandeDe({1, 1, 79, 55}, false, 12), (TRect{1, 1, 79, 13}));
}

TEST(GeometrieZoom, FontHeightsAndLines) {
  struct Cas {
    Integer h, p, attendu;
  };
  const Cas cas[] = {{14, 2, -7}, {14, 1, -7}, {20, 2, -11}, {10, 4, -11}, {8, 6, -14}, {1, 2, 1}, {2, 2, 0}};
  for (const Cas& c : cas) EXPECT_EQ(HauteurPoliceBloc(c.h, c.p), c.attendu) << c.h << " " << c.p;
  EXPECT_EQ(TaillePoliceBloc(5), 7);
  EXPECT_EQ(TaillePoliceBloc(12), 8);
  EXPECT_EQ(TaillePoliceBloc(7), 7);

  EXPECT_EQ(MargesCours(4, false).Retrait, 2);
  EXPECT_EQ(MargesCours(4, false).Marge, 2);
  EXPECT_EQ(MargesCours(4, true).Retrait, 3);
  EXPECT_EQ(MargesCours(4, true).Marge, 10);

  // 60 pixels of lines 12 high: 5 fit, 3 have content.
  TLignesCours l = LignesCours(60, 12, 3, false, 2);
  EXPECT_EQ(l.Nombre, 3);
  EXPECT_FALSE(l.LigneSupplementaire);
  EXPECT_EQ(l.Decalage, 12 + 2);
  l = LignesCours(60, 12, 3, true, 2);  // joined classes: one more line
  EXPECT_EQ(l.Nombre, 4);
  EXPECT_TRUE(l.LigneSupplementaire);
  l = LignesCours(30, 12, 3, true, 2);  // no room for it
  EXPECT_EQ(l.Nombre, 2);
  EXPECT_FALSE(l.LigneSupplementaire);
  EXPECT_EQ(l.Decalage, 3 + 2);

  EXPECT_FALSE(LigneDessinable({0, 0, 23, 10}));
  EXPECT_TRUE(LigneDessinable({0, 0, 24, 10}));
}

TEST(GeometrieZoom, OccurrenceNumbers) {
  const auto sem = [](std::initializer_list<Integer> s) {
    TypeDomaineHebdomadaire d;
    for (Integer w : s) d.Inclure(w);
    return d;
  };
  const TSeanceFamille seul{2, 2, sem({5}), 10};
  // A simple course alone in its week: no number, unless grouped.
  EXPECT_EQ(NumeroOrdreSeance(seul, false, sem({5}), {seul}), 0);
  EXPECT_EQ(NumeroOrdreSeance(seul, true, sem({5}), {seul}), 1);
  // Placed in weeks 3, 5, 7: the occurrence of week 5 is the second.
  const TSeanceFamille trois{2, 2, sem({3, 5, 7}), 10};
  EXPECT_EQ(NumeroOrdreSeance(trois, false, sem({5}), {trois}), 2);
  EXPECT_EQ(NumeroOrdreSeance(trois, false, sem({5, 7}), {trois}), 0);  // two weeks shown
  EXPECT_EQ(NumeroOrdreSeance(trois, false, sem({4}), {trois}), 0);     // none
  // Children of one parent: the brother earlier in week 5 counts, the later one not.
  const TSeanceFamille fils{1, 2, sem({5}), 10};
  const std::vector<TSeanceFamille> famille = {
      {0, 2, sem({1, 2, 3, 4, 5}), 0},  // the parent is not counted
      fils,
      {1, 2, sem({2, 5}), 8},
      {1, 2, sem({5}), 12},
      {1, 3, sem({1}), 0},  // not placed
  };
  EXPECT_EQ(NumeroOrdreSeance(fils, false, sem({5}), famille), 3);
  EXPECT_EQ(NumeroOrdreSeance({1, 3, sem({5}), 10}, false, sem({5}), famille), 0);
}

}  // namespace

}  // namespace essais_geometrie_zoom
