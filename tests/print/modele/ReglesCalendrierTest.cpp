// The calendars' print screen's rules without widgets: the groups of each
// mode and the choices ticked from the options.
#include "print/modele/ReglesCalendrier.h"

#include <gtest/gtest.h>

// Every case gets its own options and its own view, so a tick or a visibility found at the end
// can't come from an earlier case.
TEST(ReglesCalendrier, EachModesGroupsAndTheOptionsTicked) {
  struct TCas {
    bool General, UnParPage, PeriodeVide, NumeroSemaine, Legende;
    // One bit per period, numbered from 1: 62 is 0b111110 and ticks all five, 0b00001010 ticks
    // periods 1 and 3.
    Byte Periodes;
  };
  const TCas cas[] = {{true, false, false, true, true, 62},
                      {true, true, true, false, false, 0},
                      {false, false, true, true, false, 0b00001010},
                      // Bit 0 names no period; bits above 5 neither.
                      {false, true, false, false, true, 0b11000001}};
  for (const TCas& c : cas) {
    TOptionsCalendrier o;
    o.General = c.General;
    o.UnCalendrierParPage = c.UnParPage;
    o.AvecPeriodeVide = c.PeriodeVide;
    o.AvecNumeroSemaine = c.NumeroSemaine;
    o.AvecLegendePeriode = c.Legende;
    o.Periodes = c.Periodes;
    TVueCalendrier v;
    ReglerVueCalendrier(o, v);
    const std::string nom = c.General ? "general" : "detailed";
    EXPECT_EQ(bool(v.GroupBoxDisposition.Visible), c.General) << nom;
    EXPECT_EQ(bool(v.GroupBoxContenu.Visible), c.General) << nom;
    EXPECT_EQ(bool(v.GroupBoxContenuDetaille.Visible), !c.General) << nom;
    EXPECT_EQ(bool(v.GroupBoxPeriodeAImprimer.Visible), !c.General) << nom;
    EXPECT_EQ(bool(v.GroupBoxMoisAImprimer.Visible), !c.General) << nom;
    EXPECT_EQ(bool(v.RadioButtonCalendrierGeneral.Coche), c.General) << nom;
    EXPECT_EQ(bool(v.RadioButtonCalendrierDetaille.Coche), !c.General) << nom;
    EXPECT_EQ(bool(v.CheckBoxUnCalendrierParPage.Coche), c.UnParPage) << nom;
    EXPECT_EQ(bool(v.CheckBoxAvecPeriodeVide.Coche), c.PeriodeVide) << nom;
    EXPECT_EQ(bool(v.CheckBoxNumeroSemaine.Coche), c.NumeroSemaine) << nom;
    EXPECT_EQ(bool(v.CheckBoxLegendePeriode.Coche), c.Legende) << nom;
    // Periods count from 1 but kCasesPeriodes from 0, hence the n - 1 below.
    for (Integer n = 1; n <= 5; ++n) {
      const TEtatControle& e = v.*kCasesPeriodes[n - 1];
      // Comparing the tick alone would not tell a box the rule unticked from one it skipped.
      EXPECT_TRUE(e.Coche.Ecrit());
      // For 0b11000001 the shifts by 1 to 5 leave bit 0 clear each time, so no box is ticked.
      EXPECT_EQ(bool(e.Coche), ((c.Periodes >> n) & 1) != 0) << nom << ", period " << n;
    }
  }
}
