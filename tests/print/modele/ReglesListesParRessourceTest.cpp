// The list prints' option boxes: ticked from their options, one list a page
// only with one list per resource.
#include "print/modele/ReglesListesParRessource.h"

#include <gtest/gtest.h>

namespace regleslistesparressourcetest {

TEST(ReglesListesParRessource, OneListAPageOnlyWithOneListPerResource) {
  for (bool parRessource : {false, true})
    for (bool parPage : {false, true}) {
      SCOPED_TRACE(testing::Message() << parRessource << parPage);
      TVueListesEleves v;
      ReglerVueListesEleves({.UneListeParRessource = parRessource, .UneListeParPage = parPage}, v);
      EXPECT_EQ(v.CheckBoxUneListeParRessource.Coche, parRessource);
      // Its tick kept while disabled, for the next time it is enabled.
      EXPECT_EQ(v.CheckBoxUneListeParPage.Coche, parPage);
      EXPECT_EQ(v.CheckBoxUneListeParPage.Actif, parRessource);
      EXPECT_TRUE(v.CheckBoxUneListeParRessource.Actif);
      TVueEquipePedagogique e;
      ReglerVueEquipePedagogique(parRessource, parPage, e);
      EXPECT_EQ(e.UneListeParRessource.Coche, parRessource);
      EXPECT_EQ(e.UneListeParPage.Coche, parPage);
      EXPECT_EQ(e.UneListeParPage.Actif, parRessource);
    }
}

TEST(ReglesListesParRessource, TheStudentsOptionalColumns) {
  TVueListesEleves v;
  ReglerVueListesEleves({.ColTD = false, .ColOption = true, .ColEmail = true}, v);
  EXPECT_FALSE(v.CheckBoxColTD.Coche);
  EXPECT_TRUE(v.CheckBoxColOption.Coche);
  EXPECT_TRUE(v.CheckBoxColEmail.Coche);
  // Every box written, so that applying the view ticks or unticks it.
  for (const TEtatControle* e : {&v.CheckBoxUneListeParRessource, &v.CheckBoxUneListeParPage, &v.CheckBoxColTD,
                                 &v.CheckBoxColOption, &v.CheckBoxColEmail})
    EXPECT_TRUE(e->Ecrit());
}

}  // namespace regleslistesparressourcetest
