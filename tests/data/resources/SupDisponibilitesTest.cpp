// Availability cells, grids and the availability computed from
// unavailability records.
#include "data/resources/SupDisponibilites.h"

#include <gtest/gtest.h>

namespace {

// A cell packs four flags above a 26-bit value: bit 30 unavailable, bit 29 the same in all weeks,
// bit 28 wish, bit 27 the same in all weeks. Unavailable in all weeks with value 7 is 0x40000000 +
// 0x20000000 + 7 = 0x60000007.
TEST(SupDisponibilites, CodageDesCellules) {
  struct Cas {
    bool indispo, toutes, souhait, souhaitToutes;
    Cardinal valeur, cellule;
  };
  const Cas cas[] = {
      {false, false, false, false, 0, 0},
      {false, false, false, false, 12345, 12345},
      {true, false, false, false, 7, 0x40000007},
      {true, true, false, false, 7, 0x60000007},
      {false, false, true, false, 0, 0x10000000},
      {false, false, true, true, 0, 0x18000000},
      {true, true, true, true, 0x3FFFFFF, 0x7BFFFFFF},
      {false, true, false, true, 5, 5},             // all-weeks flags need their main flag
      {false, false, false, false, 0x4000001, 1},   // cut to the low 26 bits
      {true, false, false, false, 0xFFFFFFFF, 0x43FFFFFF},
  };
  for (const Cas& c : cas) {
    const Cardinal cellule = CoderCelluleDisponibilite(c.indispo, c.toutes, c.souhait, c.souhaitToutes, c.valeur);
    EXPECT_EQ(cellule, c.cellule) << std::hex << c.valeur;
    EXPECT_EQ(cellule & 0x84000000u, 0u);  // bits 26 and 31 stay clear
    Cardinal v;
    bool i, t, s, st;
    const bool bit27 = DecoderCelluleDisponibilite(cellule, v, i, t, s, st);
    // What comes back is the input after the coder's two rules: the value is cut to 26 bits, and
    // an all-weeks flag is dropped without its main flag.
    EXPECT_EQ(v, c.valeur & 0x3FFFFFF);
    EXPECT_EQ(i, c.indispo);
    EXPECT_EQ(t, c.indispo && c.toutes);
    EXPECT_EQ(s, c.souhait);
    EXPECT_EQ(st, c.souhait && c.souhaitToutes);
    EXPECT_EQ(bit27, st);
  }
  // A stray all-weeks bit without its main flag is not read as set.
  Cardinal v;
  bool i, t, s, st;
  // 0x28000000 has bits 29 and 27 set but neither 30 nor 28, a cell that the coder never produces
  // in the cases above.
  DecoderCelluleDisponibilite(0x28000000, v, i, t, s, st);
  EXPECT_FALSE(t);
  EXPECT_FALSE(st);
}

TEST(SupDisponibilites, FusionEtCumulDesGrilles) {
  const Cardinal toutes = CoderCelluleDisponibilite(true, true, false, false, 4);
  const Cardinal partielle = CoderCelluleDisponibilite(true, false, false, false, 0);
  const Cardinal souhait = CoderCelluleDisponibilite(false, false, true, true, 9);
  TGrilleDisponibilite source{toutes, toutes, souhait, 0};
  TGrilleDisponibilite cible{partielle, toutes, 0, 0};
  // Copied before the first merge, which changes cible in place.
  TGrilleDisponibilite forcee = cible;
  // Without forcing, an all-weeks flag survives only if both grids have it: place 0 stays partial
  // and the wish at place 2 loses its flag. With forcing, the source's flag is enough. In both
  // cases the values 4 and 9 are not carried over.
  FusionnerGrillesDisponibilite(source, cible, false);
  EXPECT_EQ(cible, (TGrilleDisponibilite{partielle, CoderCelluleDisponibilite(true, true, false, false, 0),
                                         CoderCelluleDisponibilite(false, false, true, false, 0), 0}));
  FusionnerGrillesDisponibilite(source, forcee, true);
  EXPECT_EQ(forcee[0], CoderCelluleDisponibilite(true, true, false, false, 0));
  EXPECT_EQ(forcee[2], CoderCelluleDisponibilite(false, false, true, true, 0));

  TGrilleDisponibilite a{5, 5, 0, 6, 7};
  TGrilleDisponibilite b{0, 5, 8, 9, 0};
  b[1] |= 0x40000000;
  // Place by place: an empty value takes the other one (0 and 5 give 5), equal values stay and
  // keep the target's flag, a 0 in the source changes nothing, and two different values (6 and 9)
  // give 0x3FFFFFF, all value bits set.
  CumulerGrilleDisponibilite(a, b, 4);  // the fifth place is left out
  EXPECT_EQ(b, (TGrilleDisponibilite{5, 0x40000005, 8, 0x3FFFFFF, 0}));
  TGrilleDisponibilite g{0x40000005, 0x10000007};
  // Only the value bits are cleared; the flags stay.
  EffacerValeursGrille(g);
  EXPECT_EQ(g, (TGrilleDisponibilite{0x40000000, 0x10000000}));
}

TEST(SupDisponibilites, EnsemblesDePlaces) {
  // The size comes first, since the set is allocated from it. It is shared state, put back to 0 at
  // the end so that other tests do not inherit it.
  DimensionnerGrillesDisponibilite(64);
  TEnsemblePlaces e = AllouerEnsemblePlaces();
  EXPECT_EQ(e.size(), 3u);  // places div 32 + 1
  InclurePlace(e, 33);
  EXPECT_TRUE(ContientPlace(e, 33));
  EXPECT_FALSE(ContientPlace(e, 32));
  // A negative place is answered with false.
  EXPECT_FALSE(ContientPlace(e, -1));
  ViderEnsemblePlaces(e);
  EXPECT_FALSE(ContientPlace(e, 33));
  DimensionnerGrillesDisponibilite(0);
}

TEST(SupDisponibilites, IndisponibilitesMarqueesParSemaine) {
  DimensionnerGrillesDisponibilite(10);
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 4);
  TRectangleIndisponibilite partout{1, 2, 3, TypeDomaineHebdomadaire::Intervalle(1, 52)};
  // Holds in week 2 only, and its end, 20, lies beyond the ten places 0 to 9. So place 9 is marked
  // in grid 2 and not in grid 1.
  TRectangleIndisponibilite parfois{0, 5, 20, TypeDomaineHebdomadaire::Intervalle(2, 2)};
  bool appelee = false;
  // Weeks 1 to 4 are asked for, so grid 5 stays empty although the first rectangle runs to week
  // 52. Grid 0 sums the weeks up: place 2, taken in all of them, keeps both unavailable bits,
  // while place 6, taken in week 2 alone, becomes a wish.
  CalculerDisponibiliteRessource({partout, parfois}, true, true, semaines, [&appelee] { appelee = true; });
  const TDisponibilite& d = *DisponibiliteCalculee();
  EXPECT_TRUE(appelee);
  EXPECT_EQ(d.Grilles[1][2], BitIndisponible | BitIndispoToutesSemaines);
  EXPECT_EQ(d.Grilles[5][2], 0u);  // outside the week set
  EXPECT_EQ(d.Grilles[2][9], BitIndisponible);  // only some weeks; clipped at the last place
  EXPECT_EQ(d.Grilles[1][9], 0u);
  EXPECT_EQ(d.Grilles[0][2], BitIndisponible | BitIndispoToutesSemaines);  // a multiple room's summary
  EXPECT_EQ(d.Grilles[0][6], BitSouhait);
  // d refers to the computed result and must not be used after this.
  LibererDisponibiliteCalculee();
  DimensionnerGrillesDisponibilite(0);
}

}  // namespace
