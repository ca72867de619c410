// The availability grid's logic: cell places and weeks, the painted
// colours, the brush rules, the 12-pixel hatching and the writing of a
// planning stroke day by day.
#include "viewmodel/lists/GrilleDisponibilites.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/resources/SupDisponibilites.h"
#include "framework/Traduction.h"
#include "platform/Colors.h"
#include "support/HookGuard.h"

namespace {

TEST(GrilleDisponibilitesTest, PlaceEtSemaineDUneCellule) {
  TGeometrieGrilleDisponibilites g;
  g.PlacesParJour = 10;
  g.RangPremierJour = 1;
  g.SemainesTravail = TypeDomaineHebdomadaire::Intervalle(3, 10);
  // Arguments are the column, then the row: column 2 is the third day, so 2 * 10 + 4 = 24.
  // RangPremierJour plays no part here; adding it would give 34.
  EXPECT_EQ(PlaceDeLaCellule(g, 2, 4), 24);  // weekly grid: days as columns
  EXPECT_EQ(SemaineDeLaCellule(g, 2, 4), 1);
  g.Genre = GenreGrillePlanning;
  g.Orientation = SemainesEnColonnes;
  // In a planning the day comes from RangPremierJour and the row gives the place within it: 1 * 10
  // + 4 = 14.
  EXPECT_EQ(PlaceDeLaCellule(g, 2, 4), 14);
  EXPECT_EQ(SemaineDeLaCellule(g, 2, 4), 5);  // the third working week
  g.Orientation = SemainesEnLignes;
  // With the axes swapped the column gives the place, 1 * 10 + 2 = 12, and the row the week: row 4
  // is the fifth of weeks 3 to 10, so 7.
  EXPECT_EQ(PlaceDeLaCellule(g, 2, 4), 12);
  EXPECT_EQ(SemaineDeLaCellule(g, 2, 4), 7);
  // Weeks 3 to 10 make eight rows, so row 20 has no week and 0 is returned in place of a week
  // number.
  EXPECT_EQ(SemaineDeLaCellule(g, 0, 20), 0);  // beyond the working weeks
}

TEST(GrilleDisponibilitesTest, CouleursDUneCellule) {
  struct Cas {
    bool indispo, indispoToutes, voeu, voeuToutes;
    TColor fond, hachure1, hachure2;
  };
  // A state true of all fills the background, one true of some only hatches: red on the first
  // hatching, green on the second. In the last case the unavailability is total but the wish
  // partial, and red moves from the background to the hatching so that both show.
  const Cas cas[] = {
      {false, false, false, false, clGray, clGray, clGray},
      {true, true, false, false, clRed, clGray, clGray},
      {true, false, false, false, clGray, clRed, clGray},  // two teachers, one unavailable
      {false, false, true, true, clGreen, clGray, clGray},
      {false, false, true, false, clGray, clGray, clGreen},
      {true, true, true, false, clGray, clRed, clGreen},
  };
  for (const Cas& c : cas) {
    const TCouleursCellule r =
        CouleursCelluleDisponibilite(CoderCelluleDisponibilite(c.indispo, c.indispoToutes, c.voeu, c.voeuToutes, 3));
    EXPECT_EQ(r.Fond, c.fond);
    EXPECT_EQ(r.Hachure1, c.hachure1);
    EXPECT_EQ(r.Hachure2, c.hachure2);
  }
}

TEST(GrilleDisponibilitesTest, LePinceau) {
  const Cardinal voeu = CoderCelluleDisponibilite(false, false, true, true, 4);
  const Cardinal indispo = CoderCelluleDisponibilite(true, true, false, false, 4);
  // An unavailability over a wish removes the wish, the count stays.
  EXPECT_EQ(AppliquerPinceau(voeu, PinceauIndispo, true), indispo);
  // A wish over an unavailability of every week changes nothing.
  EXPECT_EQ(AppliquerPinceau(indispo, PinceauVoeu, true), indispo);
  // Clearing the only flag leaves the bare count, 4, so the count is coded in the low bits and the
  // flags above it.
  EXPECT_EQ(AppliquerPinceau(indispo, PinceauIndispo, false), 4u);
  // A press on a cell holding the brush starts a clearing stroke.
  EXPECT_TRUE(CelluleAvecPinceau(indispo, PinceauIndispo));
  EXPECT_FALSE(CelluleAvecPinceau(indispo, PinceauVoeu));
}

TEST(GrilleDisponibilitesTest, HachuresDeDouzePixels) {
  // The shift is what remains of the next multiple of 12 once whole cells are taken out: 12 - 2 *
  // 5 = 2, 24 - 20 = 4, 36 - 25 = 11. It keeps the hatching continuous from one cell to the next.
  EXPECT_EQ(DecalageHachure(5), 2);
  EXPECT_EQ(DecalageHachure(12), 0);
  EXPECT_EQ(DecalageHachure(20), 4);
  EXPECT_EQ(DecalageHachure(25), 11);
  EXPECT_EQ(DebutHachure(1, 1, 2, 4, PhaseHachure1), 9);
  EXPECT_EQ(DebutHachure(2, 1, 2, 4, PhaseHachure2), 3);
  const std::vector<TSegment> s = SegmentsHachure(TRect{10, 20, 34, 32}, 3);  // 24 x 12
  // Lines u + v = 3, 4, 15, 16, 27, 28 inside 0..23 x 0..11.
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(s[0], (TSegment{10, 23, 13, 20}));
  EXPECT_EQ(s[1], (TSegment{10, 24, 14, 20}));
  EXPECT_EQ(s[2], (TSegment{14, 31, 25, 20}));
  EXPECT_EQ(s[5], (TSegment{27, 31, 33, 25}));
  for (const TSegment& t : s) EXPECT_EQ(t.X2 - t.X1, t.Y1 - t.Y2);  // lower left to upper right
  EXPECT_TRUE(SegmentsHachure(TRect{0, 0, 0, 5}, 0).empty());
}

// Monday 16:00 to Wednesday 9:00 on a day of ten hourly places from 8:00.
TEST(GrilleDisponibilitesTest, UnTraitSurTroisJoursFaitTroisAppels) {
  struct Appel {
    Integer jour, premiere, derniere;
    bool peindre;
  };
  std::vector<Appel> appels;
  testsupport::HookGuard gardes;
  // The services are global, so they are kept before MarquerJour is replaced below.
  gardes.Keep(ServicesGrilleDisponibilites);
  ServicesGrilleDisponibilites.MarquerJour = [&](const std::vector<Cardinal>& r, const TypeDomaineHebdomadaire&,
                                                 Integer jour, Integer premiere, Integer derniere, Byte,
                                                 bool peindre) {
    appels.push_back({jour, premiere, derniere, peindre});
    // Two resources written on each of three days must add up to 6, and the one refusal on day 1
    // must survive the sum.
    return TComptesDisponibilites{Integer(r.size()), 0, jour == 1 ? 1 : 0};
  };
  // Places count on from the first planning day, ten to a day: 8 is day 0 place 8, and 21 is day 2
  // place 1, both ends included.
  const TComptesDisponibilites c = EnregistrerTraitPlanning(
      {7, 9}, TypeDomaineHebdomadaire::Intervalle(1, 52), 8, 21, 10, 0, PinceauIndispo, true);
  ASSERT_EQ(appels.size(), 3u);
  EXPECT_EQ(appels[0].jour, 0);
  EXPECT_EQ(appels[0].premiere, 8);
  EXPECT_EQ(appels[0].derniere, 9);
  EXPECT_EQ(appels[1].jour, 1);
  EXPECT_EQ(appels[1].premiere, 0);
  EXPECT_EQ(appels[1].derniere, 9);
  EXPECT_EQ(appels[2].jour, 2);
  EXPECT_EQ(appels[2].premiere, 0);
  EXPECT_EQ(appels[2].derniere, 1);
  EXPECT_EQ(c.Ecrites, 6);
  EXPECT_EQ(c.Protegees, 1);
  // One day alone, from a later first planning day.
  EXPECT_EQ(DecouperTraitPlanning(12, 15, 10, 1), (std::vector<TAppelJour>{{2, 2, 5}}));
}

TEST(GrilleDisponibilitesTest, MessageApresUnTrait) {
  testsupport::HookGuard gardes;
  gardes.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  EXPECT_EQ(MessageEnregistrementDisponibilites({3, 0, 0}, 3, true), "");
  EXPECT_EQ(MessageEnregistrementDisponibilites({0, 1, 0}, 1, true),
            "SupConstCette_salle_ne_peut_pas_être_moins_dispo9");
  // One protected resource takes the singular key; the three of the next case take their number
  // and the plural key.
  EXPECT_EQ(MessageEnregistrementDisponibilites({0, 1, 1}, 2, false),
            "EcrAffDonneeGrilleOWKAlerteCompatibiliteGroupeSalle\r\nEcrAffDonneeGrilleOWKAlerteModifsNomPrisesEnCompte"
            "\r\nEcrAffDonneeGrilleOWKDePlusUne EcrAffDonneeGrilleOWKRessourceProtegeeNonTraitee");
  EXPECT_EQ(MessageEnregistrementDisponibilites({0, 0, 3}, 3, true),
            "SupConstVous_navez_pas_de_droit_daccés_sur8 3 EcrAffDonneeGrilleOWKRessourcesProtegeesNonTraitees");
}

TEST(GrilleDisponibilitesTest, LaGrilleSelonLaSelectionLeMessageSansElle) {
  for (const bool selection : {true, false}) {
    SCOPED_TRACE(selection);
    TVueGrilleDisponibilites v;
    ReglerVueGrilleDisponibilites(selection, v);
    EXPECT_EQ(v.TitreGrilleOWK.Visible, selection);
    EXPECT_EQ(v.PanelAffichageDonneeGrilleOWK.Visible, selection);
    EXPECT_EQ(v.LabelMessageAucuneSelection.Visible, !selection);
    for (const TEtatControle* e : {&v.TitreGrilleOWK, &v.PanelAffichageDonneeGrilleOWK, &v.LabelMessageAucuneSelection})
      EXPECT_TRUE(e->Visible.Ecrit());
  }
}

}  // namespace
