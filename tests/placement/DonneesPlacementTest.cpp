/*
 * Checks the life of the placement engine's work data: its creation for a number of places, its
 * release, the lunch break copied from the base's preferences, and its temporary replacement
 * during a provisional valuation. Each test installs the engine, then creates the data, and
 * finally frees it. Since the tables, services and hooks are global, each test also empties what
 * it installed, so that the next one starts without an engine.
 */
#include "placement/DonneesPlacement.h"

#include <gtest/gtest.h>

#include "data/courses/CommandesCours.h"
#include "data/resources/PlacementHooks.h"
#include "data/resources/SupParametresPreferences.h"
#include "placement/SupCalcu.h"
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
  // The whole block is copied because the test changes five of its fields; it is put back at the
  // end.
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
  // Editing the preferences does not reach the engine by itself; this call copies them again. The
  // end moves from 12 to 14, and the other values are kept even though the break is now inactive.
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

// A provisional valuation works on fresh tables of the same size and puts
// the main ones back, with the course whose valuation they hold; nothing
// without a base.
TEST(DonneesPlacement, AProvisionalValuationLeavesTheMainOneAsItWas) {
  const Cardinal evalue = EtatCalcul.DernierCoursEvalue;
  { TValorisationProvisoire sansBase; }
  EXPECT_EQ(ValPlacesPrincipale(), nullptr);
  InstallerPlacement();
  CreerDonneesPlacement(140);
  TValPlaces* table = ValPlacesPrincipale();
  TDiagnostics* diagnostics = DiagnosticsPrincipaux();
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 3);
  // Marks place 5 in the main table, so that the provisional one can be told apart by its empty
  // entry.
  table->RefuserSemaines(5, semaines, 0, 0, false, 1);
  EtatCalcul.DernierCoursEvalue = 7;
  {
    TValorisationProvisoire provisoire;
    // Stops the test here if the table was not replaced, since the refusal of place 6 below would
    // then go into the main one.
    ASSERT_NE(ValPlacesPrincipale(), table);
    EXPECT_NE(DiagnosticsPrincipaux(), diagnostics);
    EXPECT_EQ(ValPlacesPrincipale()->Places(), 140);
    EXPECT_EQ(ValPlacesPrincipale()->Couches(), 2);
    EXPECT_EQ(DiagnosticsPrincipaux()->Places(), 140);
    EXPECT_TRUE(ValPlacesPrincipale()->Entree(5).Refusees.EstVide());
    ValPlacesPrincipale()->RefuserSemaines(6, semaines, 0, 0, false, 1);
    // Overwrites the 7 set before the block; the end of the scope must bring it back.
    EtatCalcul.DernierCoursEvalue = 9;
  }
  EXPECT_EQ(ValPlacesPrincipale(), table);
  EXPECT_EQ(DiagnosticsPrincipaux(), diagnostics);
  EXPECT_EQ(table->Entree(5).Refusees, semaines);
  // Place 6 was refused only in the provisional table, so nothing of it may show here.
  EXPECT_TRUE(table->Entree(6).Refusees.EstVide());
  EXPECT_EQ(EtatCalcul.DernierCoursEvalue, 7u);
  LibererDonneesPlacement();
  EtatCalcul.DernierCoursEvalue = evalue;
  ServicesPlacement = {};
  ServicesCommandesCours = {};
  CoursDeplacableHook = nullptr;
}
