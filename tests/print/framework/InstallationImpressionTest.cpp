#include "print/framework/InstallationImpression.h"

#include <gtest/gtest.h>

#include "grid/NotationGrille.h"
#include "platform/qt/Metafile.h"
#include "print/framework/ImpressionDessin.h"
#include "support/HookGuard.h"

// Once installed, the grid fits its texts by the prints' rule.
TEST(InstallationImpression, TheGridFitsTextsAsThePrintsDo) {
  testsupport::HookGuard garde;
  garde.Keep(HauteurPoliceAjustee);
  InstallerImpression();
  TMetafile page;
  page.SetSize(200, 200);
  TMetafileCanvas c(&page);
  c.Font()->SetName("Arial");
  c.Font()->SetHeight(-40);
  for (TRect r : {TRect(0, 0, 30, 30), TRect(0, 0, 5, 100), TRect(0, 0, 0, 10)})
    EXPECT_EQ(HauteurPoliceAjustee(&c, r, "88"), TDessinImp::HauteurPoliceAjustee(&c, r, "88"));
  EXPECT_EQ(HauteurPoliceAjustee(&c, {0, 0, 1, 100}, "88"), 1);  // never below 1
}
