// The student parts frame: the list with a selection, the comment without.
#include "viewmodel/main/VuePartiesEleves.h"

#include <gtest/gtest.h>

namespace vuepartieseleves_test {

TEST(VuePartiesEleves, TheListWithStudentsTheCommentWithout) {
  for (Cardinal eleves : {0u, 1u, 5u}) {
    SCOPED_TRACE(eleves);
    TVuePartiesEleves v;
    ReglerVuePartiesEleves(eleves, v);
    for (const TEtatControle* e : {&v.PanelDiplomeEleve, &v.PanelListePartie, &v.ListePartie})
      EXPECT_EQ(e->Visible, eleves != 0);
    EXPECT_EQ(v.LabelCommentaire.Visible, eleves == 0);
  }
}

}  // namespace vuepartieseleves_test
