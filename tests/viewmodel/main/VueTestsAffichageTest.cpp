// The display test window: the selection modes and the panel of each phase.
#include "viewmodel/main/VueTestsAffichage.h"

#include <gtest/gtest.h>

namespace vuetestsaffichage_test {

TEST(VueTestsAffichage, TheModesAndThePanels) {
  for (bool ouverture : {false, true}) {
    TVueTestsAffichage v;
    ReglerModesTestsAffichage(ouverture, v);
    for (const TEtatControle* e : {&v.CheckBoxSansSel, &v.CheckBoxMonoSelection, &v.CheckBoxMultiSelection})
      EXPECT_EQ(e->Actif, !ouverture);
    // The panels are the other rule's.
    EXPECT_FALSE(v.PanelTrace.Ecrit());
  }
  for (bool lance : {false, true}) {
    TVueTestsAffichage v;
    ReglerDeroulementTestsAffichage(lance, v);
    EXPECT_EQ(v.PanelChoixFichiers.Visible, !lance);
    EXPECT_EQ(v.PanelTrace.Visible, lance);
    EXPECT_FALSE(v.CheckBoxSansSel.Ecrit());
  }
}

}  // namespace vuetestsaffichage_test
