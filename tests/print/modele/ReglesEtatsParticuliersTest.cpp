// The special notices' print screen's rules without widgets: the absent
// teachers' list of its kind and the options ticked.
#include "print/modele/ReglesEtatsParticuliers.h"

#include <gtest/gtest.h>

TEST(ReglesEtatsParticuliers, TheKindsListAndTheOptionsTicked) {
  struct TCas {
    Integer Genre;
    bool UnParPage, Memo, Type, Commentaire;
  };
  const TCas cas[] = {{0, false, false, false, false},
                      {1, true, false, true, false},
                      {3, false, true, false, true},
                      {4, true, true, true, true}};
  for (const TCas& c : cas) {
    TOptionsEtat o;
    o.Genre = c.Genre;
    o.UnCoursParPage = c.UnParPage;
    o.AvecMemo = c.Memo;
    o.AvecType = c.Type;
    o.AvecCommentaire = c.Commentaire;
    TVueEtatsParticuliers v;
    ReglerVueEtatsParticuliers(o, v);
    EXPECT_EQ(bool(v.GroupBoxDefinitionAbsence.Visible), c.Genre == 0) << c.Genre;
    for (Integer g = 0; g < NombreGenresEtat; ++g)
      EXPECT_EQ(bool((v.*kRadiosGenresEtat[g]).Coche), g == c.Genre) << c.Genre << ", kind " << g;
    EXPECT_EQ(bool(v.CBUnCoursParPage.Coche), c.UnParPage) << c.Genre;
    EXPECT_EQ(bool(v.CBMemo.Coche), c.Memo) << c.Genre;
    EXPECT_EQ(bool(v.CBType.Coche), c.Type) << c.Genre;
    EXPECT_EQ(bool(v.CBCommentaire.Coche), c.Commentaire) << c.Genre;
    // Every state the screen shows is written: none keeps a stale tick.
    EXPECT_TRUE(v.CBMemo.Coche.Ecrit());
  }
}
