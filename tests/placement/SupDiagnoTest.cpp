/*
 * Checks that refused weeks, recorded per place under a cause, come back from the right sets. The
 * first test works on one `TDiagnostic`; the others go through `TDiagnostics`, which spreads each
 * `Ajouter` over a course list, a list per resource and combined lists. Reads then narrow those
 * sets by mode, by resource or by cause. For the resource tests, `Vider` comes first, since its
 * flag decides whether the link number separates the lists.
 */
#include "placement/SupDiagno.h"

#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"

namespace {

// Both ends are included: S(3, 3) is week 3 alone.
TypeDomaineHebdomadaire S(Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }

// Which leading set each cause feeds (0: none).
TEST(Diagnostic, CausesFeedTheirLeadingSets) {
  struct Cas { Byte cause; Integer ensemble; };
  // Causes 9 and 10 feed no leading set, so all three must stay empty, yet the weeks are still
  // kept under the cause itself.
  const Cas cas[] = {{1, 3}, {2, 3}, {5, 3}, {6, 3}, {7, 1}, {8, 3}, {9, 0}, {10, 0}, {11, 1}, {12, 1},
                     {13, 1}, {14, 3}, {15, 2}, {16, 1}, {17, 1}, {18, 3}, {19, 3}, {23, 3}};
  for (const Cas& c : cas) {
    TDiagnostic d(13);
    d.Ajouter(12, S(3, 4), c.cause);
    EXPECT_EQ(d.PremieresSemaines(12), c.ensemble == 1 ? S(3, 4) : TypeDomaineHebdomadaire()) << int(c.cause);
    EXPECT_EQ(d.DeuxiemesSemaines(12), c.ensemble == 2 ? S(3, 4) : TypeDomaineHebdomadaire()) << int(c.cause);
    EXPECT_EQ(d.TroisiemesSemaines(12), c.ensemble == 3 ? S(3, 4) : TypeDomaineHebdomadaire()) << int(c.cause);
    EXPECT_EQ(d.Entree(12).Causes[c.cause], S(3, 4)) << int(c.cause);
    // One shared week is enough to raise the cause's bit: 3-4 meets 4-9 in week 4, but misses 5-9.
    EXPECT_EQ(d.MasqueDesCauses(12, S(4, 9)), Cardinal(1) << c.cause) << int(c.cause);
    EXPECT_EQ(d.MasqueDesCauses(12, S(5, 9)), 0u) << int(c.cause);
  }
  TDiagnostic d(1);
  d.Ajouter(0, S(1, 5), CD_Partition);  // never recorded
  EXPECT_EQ(d.MasqueDesCauses(0, S(1, 52)), 0u);
  d.Ajouter(0, S(1, 2), CD_Occupation);
  d.Ajouter(0, S(5, 6), CD_JourFerie);
  // Each cause is cut to the weeks asked: 1-2 leaves week 2, and 5-6 leaves week 5.
  EXPECT_EQ(d.SemainesDesCauses(0, (1u << CD_Occupation) | (1u << CD_JourFerie), S(2, 5)),
            S(2, 2) + S(5, 5));
}

TEST(Diagnostics, ModeFilters) {
  TDiagnostics d(1);
  d.SemainesCours = S(1, 4);
  d.SemainesPotentielles = S(1, 8);
  d.Ajouter(0, S(3, 10), CD_Occupation, false, 0, 0);
  EXPECT_EQ(d.TroisiemesSemainesDePlace(0, 0), S(3, 10));
  // Mode 1 drops the course's weeks 1-4, mode 2 keeps only those, and mode 3 keeps the potential
  // weeks 1-8.
  EXPECT_EQ(d.TroisiemesSemainesDePlace(0, 1), S(5, 10));
  EXPECT_EQ(d.TroisiemesSemainesDePlace(0, 2), S(3, 4));
  EXPECT_EQ(d.TroisiemesSemainesDePlace(0, 3), S(3, 8));
  d.Ajouter(0, {}, CD_Occupation, true, 7, 9);  // an empty set records nothing, not even a list
  EXPECT_EQ(d.NombreListesRessources(), 0);
}

TEST(Diagnostics, FreeSomewhereLeavesOutTheWeeksTakenEverywhere) {
  TDiagnostics d(3);
  for (Integer p = 0; p < 3; ++p) d.Ajouter(p, S(1, 2), p == 1 ? CD_JourFerie : CD_Occupation, false, 0, 0);
  d.Ajouter(2, S(3, 3), CD_IndispoCours, false, 0, 0);  // a first-set cause does not take the week
  // Weeks 1-2 are taken at all three places, though not by the same cause everywhere, so they drop
  // out.
  EXPECT_EQ(d.SemainesLibresQuelquePart(S(1, 4), 0), S(3, 4));
  d.Ajouter(0, S(3, 4), CD_Occupation, false, 0, 0);
  d.Ajouter(1, S(3, 4), CD_Occupation, false, 0, 0);
  d.Ajouter(2, S(3, 4), CD_Occupation, false, 0, 0);
  EXPECT_TRUE(d.SemainesLibresQuelquePart(S(1, 4), 0).EstVide());
}

// `Ajouter` gets a resource's number but not its kind, so these tests create real resources.
class DiagnosticsRessources : public coursdetest::BaseDeCours {};

TEST_F(DiagnosticsRessources, ARoomIsKeptOutOfTheNonRoomList) {
  const Cardinal salle = Ressource(GenreSalle, "S1");
  const Cardinal prof = Ressource(GenreProfesseur, "P1");
  TDiagnostics d(20);
  d.Vider(false);
  d.Ajouter(12, S(3, 4), CD_Occupation, true, salle, 5);
  EXPECT_EQ(d.Ressources().TroisiemesSemaines(12), S(3, 4));
  EXPECT_EQ(d.Toutes().TroisiemesSemaines(12), S(3, 4));
  EXPECT_TRUE(d.HorsSalles().TroisiemesSemaines(12).EstVide());
  EXPECT_TRUE(d.Cours().TroisiemesSemaines(12).EstVide());
  EXPECT_EQ(d.TroisiemesSemainesDeRessource(12, salle, 5, 0), S(3, 4));
  // After `Vider(false)` the link is part of the key: link 6 finds nothing recorded under link 5.
  EXPECT_TRUE(d.TroisiemesSemainesDeRessource(12, salle, 6, 0).EstVide());
  d.Ajouter(12, S(5, 5), CD_Intercours, true, prof, 5);
  EXPECT_EQ(d.HorsSalles().TroisiemesSemaines(12), S(5, 5));
  EXPECT_EQ(d.CausesRessourcesDePlace(12, S(1, 52)), (1u << CD_Occupation) | (1u << CD_Intercours));
  EXPECT_EQ(d.NombreListesRessources(), 2);
}

TEST_F(DiagnosticsRessources, WithoutLinksOneListPerResource) {
  const Cardinal prof = Ressource(GenreProfesseur, "P1");
  TDiagnostics d(4);
  d.Vider(true);
  d.Ajouter(1, S(1, 1), CD_Occupation, true, prof, 3);
  d.Ajouter(1, S(2, 2), CD_Occupation, true, prof, 4);
  EXPECT_EQ(d.NombreListesRessources(), 1);
  // Link 99 was never recorded, but links are ignored here, so weeks 1 and 2 come back merged.
  EXPECT_EQ(d.TroisiemesSemainesDeRessource(1, prof, 99, 0), S(1, 2));
  d.Vider(false);
  EXPECT_EQ(d.NombreListesRessources(), 0);
  EXPECT_TRUE(d.Toutes().TroisiemesSemaines(1).EstVide());
}

}  // namespace
