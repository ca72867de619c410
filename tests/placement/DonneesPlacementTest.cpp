#include "placement/DonneesPlacement.h"

#include <gtest/gtest.h>

#include "data/courses/CommandesCours.h"
#include "data/resources/PlacementHooks.h"
#include "data/resources/SupParametresPreferences.h"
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

// The lunch break the engine keeps follows the base's parameters when the
// base opens and when the settings change them.
TEST(DonneesPlacement, TheLunchBreakReadFromTheBase) {
  const TBlocPreferencesBase bloc = BlocPreferencesBase;
  InstallerPlacement();
  BlocPreferencesBase.DemiPension.Active = true;
  BlocPreferencesBase.DemiPension.PremierePlace = 8;
  BlocPreferencesBase.DemiPension.DernierePlace = 12;
  BlocPreferencesBase.DemiPension.DureeService = 2;
  BlocPreferencesBase.DemiPension.GenresRessources = 4;
  CreerDonneesPlacement(140);
  EXPECT_TRUE(ParametresPauseDejeuner.EnVigueur);
  EXPECT_EQ(ParametresPauseDejeuner.Debut, 8);
  BlocPreferencesBase.DemiPension.DernierePlace = 14;
  BlocPreferencesBase.DemiPension.Active = false;
  ServicesPlacement.AppliquerPauseDejeuner();
  EXPECT_FALSE(ParametresPauseDejeuner.EnVigueur);
  EXPECT_EQ(ParametresPauseDejeuner.Fin, 14);
  EXPECT_EQ(ParametresPauseDejeuner.Longueur, 2);
  EXPECT_EQ(ParametresPauseDejeuner.Genres, 4);
  LibererDonneesPlacement();
  BlocPreferencesBase = bloc;
  ServicesPlacement = {};
  ServicesCommandesCours = {};
  CoursDeplacableHook = nullptr;
}
