// The lunch-break page's bar drag and its controls' state.
#include "viewmodel/settings/BarresDemiPension.h"

#include <gtest/gtest.h>

namespace barresdemipensiontest {

TEST(BarresDemiPension, TheDraggedBarStaysInTheDayAndOnItsSide) {
  // Rows of 20 pixels, 10 places, a window of 200 pixels, no offset.
  const TGeometrieBarre g{20, 200, 0, 10};
  struct {
    Integer y, haut;
    bool preservee, demiJournee;
    Integer attendu;
  } const cas[] = {
      {5, 95, false, true, 5},      // 5 + 95 + 10 = 110: place 5
      {-500, 0, false, true, 0},    // above the grid: place 0
      {900, 0, false, true, 10},    // below it: the day's end
      {5, 135, true, true, 5},      // the half-day bar stops above the end bar (6)
      {5, 15, true, false, 5},      // the end bar stops below the half-day bar (4)
      {5, 155, true, false, 8},     // free below
  };
  for (const auto& c : cas)
    EXPECT_EQ(PlaceBarreGlissee(g, c.y, c.haut, c.preservee, c.demiJournee, 4, 6), c.attendu) << c.y << " " << c.haut;
  // The offset row taken at mouse-down.
  EXPECT_EQ(PlaceBarreGlissee(TGeometrieBarre{20, 200, 2, 10}, 5, 95, false, true, 0, 0), 3);
}

// The kinds of a kept break tick their boxes (none while it is off); the end
// bar and the service's length only with the break; nothing without the
// right but the ticks and the grouping's choice.
TEST(BarresDemiPension, TheStoredBreakTicksShowsAndEnables) {
  struct {
    TDonneesPauseDejeuner d;
    bool enseignants, diplomes;
  } const cas[] = {
      {{.Permis = true, .Active = true, .GenresRessources = 29}, true, true},
      {{.Permis = true, .Active = true, .GenresRessources = 1}, true, false},
      {{.Permis = true, .Active = true, .GenresRessources = 28}, false, true},
      {{.Permis = true, .Active = false, .GenresRessources = 29}, false, false},
      {{.Permis = false, .Active = true, .GenresRessources = 29, .AutourDemiJournee = true}, true, true},
      {{.Permis = false, .Active = false, .GenresRessources = 29, .AutourDemiJournee = true}, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.Permis << c.d.Active << int(c.d.GenresRessources));
    TVuePauseDejeuner v;
    ReglerVuePauseDejeuner(c.d, v);
    EXPECT_EQ(v.CheckBoxPauseEnseignants.Coche, c.enseignants);
    EXPECT_EQ(v.CheckBoxDemiPensionDiplome.Coche, c.diplomes);
    EXPECT_EQ(v.RadioButtonAutourDemiJournee.Coche, c.d.AutourDemiJournee);
    EXPECT_EQ(v.RadioButtonAuPlusTotJournee.Coche, !c.d.AutourDemiJournee);
    EXPECT_EQ(v.PanelBarreFinDemiPension.Visible, c.d.Active);
    EXPECT_EQ(v.ComboBoxDureeServiceDemiPension.Actif, c.d.Permis && c.d.Active);
    EXPECT_EQ(v.LabelDureeService.Actif, c.d.Permis && c.d.Active);
    for (const TEtatControle* e : {&v.CheckBoxPauseEnseignants, &v.CheckBoxDemiPensionDiplome,
                                   &v.PanelBarreDebutDemiPension, &v.PanelBarreFinDemiPension,
                                   &v.RadioButtonAutourDemiJournee, &v.RadioButtonAuPlusTotJournee})
      EXPECT_EQ(e->Actif, c.d.Permis);
  }
}

}  // namespace barresdemipensiontest
