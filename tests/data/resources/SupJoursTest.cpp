// Day arithmetic and working days.
#include "data/resources/SupJours.h"

#include <gtest/gtest.h>

#include "data/resources/PileTraitements.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"

namespace {

const TDateTime LundiJours = EncodeDate(2026, 12, 14);  // a Monday

TEST(SupJours, NumerosDeJours) {
  EXPECT_EQ(JourDeDate(LundiJours), 1);
  EXPECT_EQ(JourDeDate(LundiJours + 6), 7);
  EXPECT_EQ(JourDeDate(LundiJours + 7.75), 1);  // the time of day does not count
  EXPECT_EQ(JourDeDate(0), 6);              // 30 December 1899, a Saturday
  struct {
    Integer jour, attendu;
  } cas[] = {{1, 1}, {2, 2}, {6, 6}, {7, 0}, {0, 1}, {8, 1}};
  for (auto c : cas) EXPECT_EQ(JourVersJourSemaine(c.jour), c.attendu) << c.jour;
  EXPECT_EQ(JourPrecedentNumero(1), 0);
}

TEST(SupJours, DatesDansLaSemaine) {
  const TDateTime dimanche = LundiJours + 6;
  EXPECT_EQ(DateDuJourDansSemaine(1, dimanche), LundiJours);
  EXPECT_EQ(DateDuJourDansSemaine(7, LundiJours), dimanche);
  EXPECT_EQ(DateDuJourDeSemaineNumero(3, 2, LundiJours), LundiJours + 9);
}

TEST(SupJours, NomsDesJours) {
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) {
    return cle == "SupConstMercredi" ? std::string("mercredi") : cle == "SupConstMer.4" ? "mer." : "";
  });
  EXPECT_EQ(NomDuJour(3, true, false, false), "mercredi");
  EXPECT_EQ(NomDuJour(3, true, true, false), "Mercredi");
  EXPECT_EQ(NomDuJour(3, false, false, true), "MER.");
  EXPECT_EQ(NomDuJour(0, true, true, true), "");
  EXPECT_EQ(NomDuJour(8, true, true, true), "");
}

TEST(SupJours, DecalageJoursSite) {
  Integer d = -1;
  EXPECT_EQ(DecalageJoursSite(3, 0, 5, d), 3);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(DecalageJoursSite(3, 5, 1, d), 7);  // min(5, 1 - 3 + 6)
  EXPECT_EQ(d, 4);
  EXPECT_EQ(DecalageJoursSite(3, 2, 1, d), 5);
  EXPECT_EQ(d, 2);
  EXPECT_EQ(DecalageJoursSite(3, -4, 1, d), 1);  // max(-4, 1 - 3)
  EXPECT_EQ(d, -2);
}

TEST(TJoursOuvres, LundiAVendredi) {
  TJoursOuvres j;
  EXPECT_EQ(j.Jours(), 126);
  ASSERT_TRUE(j.ModifierJoursOuvres(62));  // Monday to Friday
  EXPECT_TRUE(j.Modifie());
  EXPECT_EQ(j.NombreJoursOuvres(), 5);
  EXPECT_EQ(j.JourOuvreDeRang(4), 5);
  EXPECT_EQ(j.JourOuvreDeRang(5), 1);  // none
  EXPECT_EQ(j.RangJourOuvre(7, 1), 5);
  EXPECT_EQ(j.RangJourOuvre(1, 3), 0);
  {
    testsupport::HookGuard places(PlacesParJourHook, [] { return 10; });
    EXPECT_EQ(j.JourDePlace(25), 3);  // third day-column: Wednesday
    EXPECT_EQ(j.JourDePlace(0), 1);
  }
  EXPECT_FALSE(j.EstJourOuvre(6));
  EXPECT_FALSE(j.EstJourOuvre(8));
  EXPECT_TRUE(j.EstDateOuvree(LundiJours + 4));
  EXPECT_EQ(j.JoursNonOuvres(), 0x41);  // Saturday (6) and Sunday (0)
}

TEST(TJoursOuvres, LaPremiereColonneEstLePremierJourOuvre) {
  TJoursOuvres j;
  j.ModifierJoursOuvres(0x7C);  // Tuesday to Saturday
  testsupport::HookGuard places(PlacesParJourHook, [] { return 8; });
  EXPECT_EQ(j.JourDePlace(0), 2);
  EXPECT_EQ(j.JourDePlace(8 * 4), 6);
  PlacesParJourHook = [] { return 0; };  // counts as one place a day, no division by zero
  EXPECT_EQ(j.JourDePlace(3), 5);
}

TEST(TJoursOuvres, EnsembleVide) {
  TJoursOuvres j;
  j.ModifierJoursOuvres(0);
  EXPECT_EQ(j.PremierJourOuvre(), 1);
  EXPECT_EQ(j.DernierJourOuvre(), 1);
  EXPECT_EQ(j.NombreJoursOuvres(), 0);
  Integer p, q;
  EXPECT_FALSE(j.JourOuvreProche(1, 7, 1, p, q));
  EXPECT_FALSE(j.JourOuvreProcheDecale(3, true, 2, p, q));
}

TEST(TJoursOuvres, ModifierAvecLaMemeValeurNEnregistreRien) {
  TJoursOuvres j;
  const Cardinal avant = PileTraitements.Nombre;
  EXPECT_FALSE(j.ModifierJoursOuvres(126));
  EXPECT_FALSE(j.Modifie());
  EXPECT_EQ(PileTraitements.Nombre, avant);
}

TEST(TJoursOuvres, JourOuvreProche) {
  TJoursOuvres j;
  j.ModifierJoursOuvres(62);  // Monday to Friday
  Integer p = -1, q = -1;
  // From Saturday to the next Tuesday: Monday (rank 0 from Monday) .. Tuesday (1).
  EXPECT_TRUE(j.JourOuvreProche(6, 9, 8, p, q));
  EXPECT_EQ(q, 0);
  EXPECT_EQ(p, 1);
  EXPECT_FALSE(j.JourOuvreProche(6, 6, 1, p, q));  // a = c, not a working day
  EXPECT_FALSE(j.JourOuvreProcheDecale(0, true, 1, p, q));
  EXPECT_TRUE(j.JourOuvreProcheDecale(2, true, 1, p, q));  // Monday .. Tuesday
  EXPECT_EQ(q, 0);
  EXPECT_EQ(p, 1);
}

// Days 1 to 7 go round the week (7 is followed by 1, 1 is preceded by 7);
// the shifted search's days beyond 7 follow each other into the next week.
TEST(TJoursOuvres, JourOuvreProcheTourneDansLaSemaine) {
  struct Cas {
    Byte jours;
    Integer a, c, d;
    bool reponse;
    Integer q, p;
  };
  constexpr Byte LundiAVendredi = 62, MardiASamedi = 124;
  const Cas cas[] = {
      {LundiAVendredi, 2, 4, 1, true, 1, 3},   // inside the working days
      {LundiAVendredi, 6, 2, 1, true, 0, 1},   // Saturday, Sunday, then Monday
      {LundiAVendredi, 7, 6, 1, true, 0, 4},   // Sunday to Monday; Saturday back to Friday
      {LundiAVendredi, 6, 7, 1, false, 0, 0},  // the start reaches the limit, a rest day
      {LundiAVendredi, 7, 7, 1, false, 0, 0},  // start = limit, a rest day
      {LundiAVendredi, 3, 1, 1, false, 2, 0},  // the limit before the start
      {MardiASamedi, 2, 1, 1, true, 0, 4},     // Monday back to Sunday, then Saturday
      {MardiASamedi, 7, 3, 2, true, 0, 1},     // Sunday to Monday to Tuesday
      // Days beyond 7 (the next week's): Saturday 6 goes on to Monday 8.
      {LundiAVendredi, 6, 9, 8, true, 0, 1},
      {LundiAVendredi, 6, 9, 1, true, 5, 6},
  };
  for (const Cas& c : cas) {
    TJoursOuvres j;
    j.ModifierJoursOuvres(c.jours);
    Integer p = -1, q = -1;
    EXPECT_EQ(j.JourOuvreProche(c.a, c.c, c.d, p, q), c.reponse) << c.a << ".." << c.c << " from " << c.d;
    if (c.reponse) {
      EXPECT_EQ(q, c.q) << c.a << ".." << c.c << " from " << c.d;
      EXPECT_EQ(p, c.p) << c.a << ".." << c.c << " from " << c.d;
    }
  }
  // The shifted search backwards from Wednesday by three days: Sunday 7 to
  // Tuesday 9 of the next week, ranks from Wednesday 3.
  TJoursOuvres j;
  j.ModifierJoursOuvres(LundiAVendredi);
  Integer p = -1, q = -1;
  EXPECT_TRUE(j.JourOuvreProcheDecale(3, false, 3, p, q));
  EXPECT_EQ(q, 3);  // Monday 8: Wednesday, Thursday, Friday before it
  EXPECT_EQ(p, 4);  // Tuesday 9
}

TEST(SupJours, EnsemblesDeJours) {
  EXPECT_EQ(NombreJoursDansEnsemble(0xFF), 7);  // bits 0 and 7 are not days
  EXPECT_EQ(PremierJourDeEnsemble(0x10), 4);
  EXPECT_EQ(DernierJourDeEnsemble(0x12), 4);
  EXPECT_EQ(PremierJourDeEnsemble(0), 1);
}

}  // namespace
