// The list preview's buttons at a zoom and a page.
#include "print/modele/ReglesApercuListe.h"

#include <gtest/gtest.h>

namespace reglesaperculistetest {

// The rows sit on both sides of each limit. Zooming out stops at 20 and is possible again at 21;
// zooming in stops at 240 and is possible at 239. First and previous go off together on page 1,
// next and last together on the last page.
TEST(ReglesApercuListe, TheButtonsAtTheEndsOfTheZoomAndThePages) {
  struct {
    Integer zoom, page, pages;
    bool moins, plus, avant, apres;
  } const cas[] = {
      {100, 1, 3, true, true, false, true},  {20, 2, 3, false, true, true, true},
      {21, 3, 3, true, true, true, false},   {240, 1, 1, true, false, false, false},
      {239, 2, 5, true, true, true, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.zoom << " " << c.page << "/" << c.pages);
    TVueApercuListe v;
    ReglerVueApercuListe(c.zoom, c.page, c.pages, v);
    EXPECT_EQ(v.ZoomMoinsBouton.Actif, c.moins);
    EXPECT_EQ(v.ZoomPlusBouton.Actif, c.plus);
    EXPECT_EQ(v.FirstPage.Actif, c.avant);
    EXPECT_EQ(v.PreviousPage.Actif, c.avant);
    EXPECT_EQ(v.NextPage.Actif, c.apres);
    EXPECT_EQ(v.LastPage.Actif, c.apres);
    // The print button is the preparation's.
    EXPECT_FALSE(v.Print.Ecrit());
  }
}

TEST(ReglesApercuListe, NoPageYetLeavesTheNextAndLastButtons) {
  TVueApercuListe v;
  // With 0 pages the rule does not write the next and last buttons at all, so they keep the state
  // they had. The first button is still settled by the page number.
  ReglerVueApercuListe(100, 1, 0, v);
  EXPECT_FALSE(v.NextPage.Ecrit());
  EXPECT_FALSE(v.LastPage.Ecrit());
  EXPECT_FALSE(v.FirstPage.Actif);
}

// The print button has its own rule, apart from zoom and page: it is active exactly when no
// preparation is running.
TEST(ReglesApercuListe, ThePrintButtonWaitsForThePages) {
  for (bool preparation : {false, true}) {
    TVueApercuListe v;
    ReglerImpressionApercu(preparation, v);
    EXPECT_EQ(v.Print.Actif, !preparation);
  }
}

}  // namespace reglesaperculistetest
