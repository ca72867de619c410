// The teaching-team frame's controls by the list's selection.
#include "viewmodel/lists/EquipePedagogiqueDonnees.h"

#include <gtest/gtest.h>

namespace equipe_pedagogique_donnees_test {

TEST(VueCadreEquipePedagogique, TheTeamForASelectionTheMessageWithout) {
  for (const bool selection : {true, false}) {
    SCOPED_TRACE(selection);
    TVueCadreEquipePedagogique v;
    ReglerVueCadreEquipePedagogique(selection, v);
    for (const TEtatControle* e : {&v.PanelTitreEquipePedagogique, &v.PanelOptions, &v.ListeEquipePedagogique}) {
      EXPECT_EQ(e->Visible, selection);
      // Checking the value alone is not enough: a Visible that kept its default would match one of
      // the two runs by chance. Ecrit must hold as well, so each control has to be set in both
      // cases.
      EXPECT_TRUE(e->Visible.Ecrit());
    }
    EXPECT_EQ(v.LabelMessageAucuneSelection.Visible, !selection);
    EXPECT_TRUE(v.LabelMessageAucuneSelection.Visible.Ecrit());
  }
}

}  // namespace equipe_pedagogique_donnees_test
