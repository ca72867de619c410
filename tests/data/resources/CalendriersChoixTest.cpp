// The calendars as the choosers list them: by name with the default
// calendar first, the user's calendar's position, the names shown, and a
// choice that makes a calendar current and the user's.
#include "data/resources/CalendriersChoix.h"

#include <gtest/gtest.h>

#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace calendrierschoix_test {

class CalendriersChoix : public ::testing::Test {
 protected:
  // The calendars are created out of alphabetical order, Semestres before Alternance, so a list
  // left in creation order would fail the position checks.
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    ReferencesRessource = {};
    // Each key stands for its own text, which is why the default calendar is expected under the
    // key SupConstDéfaut1.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // The user's calendar lives in utilisateur_: a test sets it directly and sees there what a
    // choice writes.
    hooks_.Replace(CalendrierUtilisateurHook, [this] { return utilisateur_; });
    hooks_.Replace(ModifierCalendrierUtilisateurHook, [this](Cardinal c) { utilisateur_ = c; });
    CreerTableRessources();
    CreerTableCalendriers();
    CreerCalendriersParDefaut();
    ASSERT_TRUE(CreerCalendrier("Semestres", 0));
    // The number must be read at once, while the calendar just created is still the current
    // record.
    semestres_ = XiNumeroCourant(Calendriers());
    ASSERT_TRUE(CreerCalendrier("Alternance", 0));
    alternance_ = XiNumeroCourant(Calendriers());
  }
  void TearDown() override {
    LibererTableCalendriers();
    LibererTableRessources();
  }
  testsupport::HookGuard hooks_;
  Cardinal utilisateur_ = 0, semestres_ = 0, alternance_ = 0;
};

TEST_F(CalendriersChoix, ListedByNameTheDefaultFirst) {
  struct Cas {
    Integer position;
    Cardinal numero;
    const char* nom;
  };
  const Cas cas[] = {
      {0, CalendrierParDefaut(), "SupConstDéfaut1"}, {1, alternance_, "Alternance"}, {2, semestres_, "Semestres"},
      {3, 0, ""}, {-1, 0, ""},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(CalendrierALaPosition(c.position), c.numero) << c.position;
    EXPECT_EQ(NomCalendrierAffiche(c.position), c.nom) << c.position;
    // Positions 3 and -1 lie outside the three calendars and give number 0, which has no position
    // to convert back to.
    if (c.numero != 0) {
      EXPECT_EQ(PositionCalendrier(c.numero), c.position);
    }
  }
  EXPECT_EQ(PositionCalendrier(0), -1);
  EXPECT_EQ(PositionCalendrier(99), -1);
  TFicheCalendrier f{};
  EXPECT_EQ(CalendrierALaPosition(2, &f), semestres_);
  EXPECT_EQ(LireChaineCourte(f.Nom, 30), "Semestres");
}

TEST_F(CalendriersChoix, TheUsersCalendarAndItsChoice) {
  // Without a valid calendar the answer falls back to position 0, the default one, where
  // PositionCalendrier gives -1.
  EXPECT_EQ(PositionCalendrierUtilisateur(), 0);  // none
  utilisateur_ = semestres_;
  EXPECT_EQ(PositionCalendrierUtilisateur(), 2);
  utilisateur_ = 77;  // gone
  EXPECT_EQ(PositionCalendrierUtilisateur(), 0);
  TFicheCalendrier f{};
  // Leaving no calendar current first means the current number read below can come only from the
  // choice.
  XiLire(Calendriers(), 0);
  EXPECT_EQ(ChoisirCalendrierUtilisateur(1, f), alternance_);
  EXPECT_EQ(utilisateur_, alternance_);
  EXPECT_EQ(XiNumeroCourant(Calendriers()), alternance_);
  // A position past the end returns 0 and leaves the user's earlier choice in place.
  EXPECT_EQ(ChoisirCalendrierUtilisateur(5, f), 0u);
  EXPECT_EQ(utilisateur_, alternance_);
}

}  // namespace calendrierschoix_test
