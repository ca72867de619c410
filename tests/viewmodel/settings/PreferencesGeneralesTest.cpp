// The backup and journal pages: ticks from the settings, what the
// administrator may change, the backup's folder and frequency with the
// switch.
#include "viewmodel/settings/PreferencesGenerales.h"

#include <gtest/gtest.h>

namespace preferencesgeneralestest {

TEST(PreferencesGenerales, TheSwitchesOpenWhatTheyRule) {
  struct {
    bool modifiable, active, ouvert;
  } const cas[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.modifiable << c.active);
    TVueSauvegarde s;
    EtatSauvegarde(c.modifiable, c.active, s);
    EXPECT_EQ(s.CheckBoxActiverSauvegarde.Coche, c.active);
    EXPECT_EQ(s.CheckBoxActiverSauvegarde.Actif, c.modifiable);
    for (const TEtatControle* e : {&s.EditPathRepertoire, &s.BtnModifier, &s.ComboBoxFrequenceSauvegarde})
      EXPECT_EQ(e->Actif, c.ouvert);
    EXPECT_FALSE(s.LabelProchaineSauvegarde.Visible);
    // The journal's duration follows the rights alone.
    TVueJournal j;
    EtatJournal(c.modifiable, c.active, j);
    EXPECT_EQ(j.CheckBoxConserverTrace.Coche, c.active);
    EXPECT_EQ(j.CheckBoxConserverTrace.Actif, c.modifiable);
    EXPECT_EQ(j.ComboBoxNbJours.Actif, c.modifiable);
  }
}

}  // namespace preferencesgeneralestest
