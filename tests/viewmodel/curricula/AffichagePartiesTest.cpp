// The partitions frame: the message or the parts by the class chosen, the
// creation buttons and lines by the class, the session and the right.
#include "viewmodel/curricula/AffichageParties.h"

#include <gtest/gtest.h>

namespace affichagepartiestest {

TEST(AffichageParties, TheClassTheSessionAndTheRight) {
  struct {
    TDonneesAffichageParties d;
    bool creer;
  } const cas[] = {
      {{.ClasseChoisie = true, .Modifiable = true, .DroitCreer = true}, true},
      {{.ClasseChoisie = false, .Modifiable = true, .DroitCreer = true}, false},
      {{.ClasseChoisie = true, .Modifiable = false, .DroitCreer = true}, false},
      {{.ClasseChoisie = true, .Modifiable = true, .DroitCreer = false}, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.ClasseChoisie << c.d.Modifiable << c.d.DroitCreer);
    TVueAffichageParties v;
    EtatAffichageParties(c.d, v);
    EXPECT_EQ(v.PanelParties.Visible, c.d.ClasseChoisie);
    EXPECT_EQ(v.TitreGeneralPartitions.Visible, c.d.ClasseChoisie);
    EXPECT_EQ(v.LabelMessageAucuneSelection.Visible, !c.d.ClasseChoisie);
    EXPECT_EQ(v.BtnCreerTD.Actif, c.creer);
    EXPECT_EQ(v.BtnCreerOption.Actif, c.creer);
  }
}

// A list's creation line needs its own list possible (the TD's: a partition
// chosen) on top of the session and the right.
TEST(AffichageParties, TheCreationLines) {
  const TDonneesAffichageParties tout{.ClasseChoisie = true, .Modifiable = true, .DroitCreer = true};
  EXPECT_TRUE(CreationPartiePossible(tout, true));
  EXPECT_FALSE(CreationPartiePossible(tout, false));
  EXPECT_FALSE(CreationPartiePossible({.ClasseChoisie = true, .Modifiable = false, .DroitCreer = true}, true));
  EXPECT_FALSE(CreationPartiePossible({.ClasseChoisie = true, .Modifiable = true, .DroitCreer = false}, true));
}

}  // namespace affichagepartiestest
