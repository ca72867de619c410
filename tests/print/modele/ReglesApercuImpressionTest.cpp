// The grid preview's buttons at a zoom and a page, and its set-up button.
#include "print/modele/ReglesApercuImpression.h"

#include <gtest/gtest.h>

namespace reglesapercuimpressiontest {

TEST(ReglesApercuImpression, TheButtonsAtTheEndsOfTheZoomAndThePages) {
  struct {
    Integer zoom, page, pages;
    bool moins, plus, avant, apres;
  } const cas[] = {
      {100, 1, 3, true, true, false, true},  {40, 2, 3, true, true, true, true},
      {39, 3, 3, false, true, true, false},  {20, 2, 5, false, true, true, true},
      {220, 1, 1, true, true, false, false}, {221, 2, 2, true, false, true, false},
      {240, 1, 0, true, false, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.zoom << " " << c.page << "/" << c.pages);
    TVueApercuImpression v;
    ReglerVueApercuImpression(c.zoom, c.page, c.pages, v);
    EXPECT_EQ(v.BoutonZoomMoins.Actif, c.moins);
    EXPECT_EQ(v.BoutonZoomPlus.Actif, c.plus);
    EXPECT_EQ(v.BoutonPremierePage.Actif, c.avant);
    EXPECT_EQ(v.BoutonPagePrec.Actif, c.avant);
    // Unlike the list preview's, the next and last are disabled without a
    // page.
    EXPECT_TRUE(v.BoutonPageSuiv.Actif.Ecrit());
    EXPECT_EQ(v.BoutonPageSuiv.Actif, c.apres);
    EXPECT_EQ(v.BoutonDernierePage.Actif, c.apres);
    // The set-up button is the mode's.
    EXPECT_FALSE(v.BoutonOutilImpression.Ecrit());
  }
}

TEST(ReglesApercuImpression, TheSetUpButtonIsThePrintersAlone) {
  for (Integer mode : {1, 2, 3}) {
    SCOPED_TRACE(mode);
    TVueApercuImpression v;
    ReglerOutilImpressionApercu(mode, v);
    EXPECT_EQ(v.BoutonOutilImpression.Visible, mode == 1);
    EXPECT_TRUE(v.BoutonOutilImpression.Actif);
    EXPECT_FALSE(v.BoutonPageSuiv.Ecrit());
  }
}

}  // namespace reglesapercuimpressiontest
