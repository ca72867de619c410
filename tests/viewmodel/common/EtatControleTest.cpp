// A control's state as the rules see it: read as its values, and written
// once a field is assigned, even to the value it had, or a caption given.
#include "viewmodel/common/EtatControle.h"

#include <gtest/gtest.h>

TEST(EtatControle, WrittenOnceAssigned) {
  TEtatControle e;
  EXPECT_FALSE(e.Ecrit());
  EXPECT_TRUE(e.Visible);
  e.Visible = true;
  EXPECT_TRUE(e.Ecrit());
  TEtatControle f;
  f.Legende = "x";
  EXPECT_TRUE(f.Ecrit());
  TEtatControle g;
  g.Coche = g.Actif && !g.Coche;
  EXPECT_TRUE(g.Coche);
}
