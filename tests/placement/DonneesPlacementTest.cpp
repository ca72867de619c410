#include "placement/DonneesPlacement.h"

#include <gtest/gtest.h>

#include "data/courses/CommandesCours.h"
#include "data/resources/PlacementHooks.h"
#include "placement/SupContrain.h"

TEST(DonneesPlacement, MadeAndFreedWithTheBase) {
  InstallerPlacement();
  CreerDonneesPlacement(140);
  ASSERT_NE(ValPlacesPrincipale(), nullptr);
  EXPECT_EQ(ValPlacesPrincipale()->Places(), 140);
  EXPECT_EQ(ValPlacesPrincipale()->Couches(), 2);
  EXPECT_EQ(DiagnosticsPrincipaux()->Places(), 140);
  LibererDonneesPlacement();
  EXPECT_EQ(ValPlacesPrincipale(), nullptr);
  EXPECT_EQ(DiagnosticsPrincipaux(), nullptr);
  ServicesPlacement = {};
  ServicesCommandesCours = {};
  CoursDeplacableHook = nullptr;
}
