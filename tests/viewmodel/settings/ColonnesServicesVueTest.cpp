// The services display: the totals line of the teachers' services, the
// weighting button over their weighted column.
#include "viewmodel/settings/ColonnesServicesVue.h"

#include <gtest/gtest.h>

namespace colonnesservicesvuetest {

TEST(ColonnesServicesVue, TheTeachersAloneHaveTotalsAndAWeightingButton) {
  for (const Byte liste : {Byte(0), Byte(1), Byte(2), Byte(3)}) {
    SCOPED_TRACE(int(liste));
    TVueColonnesServices v;
    ReglerVueTotauxServices(liste, v);
    EXPECT_EQ(v.ListeTotaux.Visible, liste == 1);
    EXPECT_EQ(v.LabelTotaux.Visible, liste == 1);
    // Each rule writes its own controls only.
    EXPECT_FALSE(v.PanelBtnPopup2.Ecrit());
    for (const bool affichee : {false, true}) {
      TVueColonnesServices b;
      ReglerVueBoutonPondere(liste, affichee, b);
      EXPECT_EQ(b.PanelBtnPopup2.Visible, liste == 1 && affichee);
      EXPECT_FALSE(b.ListeTotaux.Ecrit());
    }
  }
}

}  // namespace colonnesservicesvuetest
