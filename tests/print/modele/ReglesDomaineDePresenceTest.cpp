// The two-mode presence print screens' rules without widgets: each mode's
// radio button and groups, the week numbers' box.
#include "print/modele/ReglesDomaineDePresence.h"

#include <gtest/gtest.h>

TEST(ReglesDomaineDePresence, EachModesGroupsAndTicks) {
  for (bool calendrier : {false, true})
    for (bool numeros : {false, true}) {
      TVueDomaineDePresence v;
      ReglerVueDomaineDePresence(calendrier, numeros, v);
      EXPECT_EQ(bool(v.RBCalendrier.Coche), calendrier);
      EXPECT_EQ(bool(v.RBSemainePresence.Coche), !calendrier);
      EXPECT_EQ(bool(v.CheckBoxNumeroSemaine.Coche), numeros);
      // The weeks' colours and columns, or the calendar's contents and months.
      EXPECT_EQ(bool(v.GroupColorBox.Visible), !calendrier);
      EXPECT_EQ(bool(v.QSSkinListeParametrable.Visible), !calendrier);
      EXPECT_EQ(bool(v.GroupBoxContenuDetaille.Visible), calendrier);
      EXPECT_EQ(bool(v.GroupBoxMoisAImprimer.Visible), calendrier);
    }
}
