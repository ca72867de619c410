// The hours page's label edits on its own copy of the labels, and what its
// boxes tick and let the user change.
#include "viewmodel/settings/PageHoraires.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/Traduction.h"
#include "support/HookGuard.h"
#include "viewmodel/common/LibellesHeures.h"

namespace pagehorairestest {

class PageHoraires : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
      return cle == "SupConstH" ? std::string("h") : cle;
    });
  }
  testsupport::HookGuard hooks_;
};

TEST_F(PageHoraires, ResetFromTheGridGeometry) {
  const TLibellesPage l = ReinitialiserLibellesPage(2, 20);
  ASSERT_EQ(l[0].size(), 20u);
  EXPECT_EQ(l[0][0], "08h00");
  EXPECT_EQ(l[1][0], "08h30");
  EXPECT_EQ(l[0][19], "17h30");
  EXPECT_EQ(l[1][19], "18h00");
  // 20 hours a day: the first hour is 4.
  EXPECT_EQ(ReinitialiserLibellesPage(6, 120)[0][0], "04h00");
  EXPECT_EQ(ReinitialiserLibellesPage(6, 120)[1][0], "04h10");
}

TEST_F(PageHoraires, EditsWithAndWithoutCarryingOver) {
  const TLibellesPage depart = ReinitialiserLibellesPage(2, 20);
  // 8:00 -> 8:15 carried over: every later start label, no end label.
  TLibellesPage l = depart;
  AppliquerLibellePage(l, 0, LigneLibellesDebut, "08h15", true);
  EXPECT_EQ(l[0][0], "08h15");
  EXPECT_EQ(l[0][1], "08h45");
  EXPECT_EQ(l[0][19], "17h45");
  EXPECT_EQ(l[1], depart[1]);
  // Without carrying over only that label changes.
  l = depart;
  AppliquerLibellePage(l, 0, LigneLibellesDebut, "08h15", false);
  EXPECT_EQ(l[0][0], "08h15");
  EXPECT_EQ(l[0][1], "08h30");
  // The same time with a blank fill: rewritten with blanks below 10 o'clock.
  l = depart;
  AppliquerLibellePage(l, 0, LigneLibellesDebut, " 8h00", true);
  EXPECT_EQ(l[0][0], " 8h00");
  EXPECT_EQ(l[0][3], " 9h30");
  EXPECT_EQ(l[0][4], "10h00");
  // Past midnight: 23:30 moved by an hour is 00:30 (the edit's fill "0").
  TLibellesPage nuit{{{"08h30", "23h30"}, {"09h30", "00h30"}}};
  AppliquerLibellePage(nuit, 0, LigneLibellesDebut, "09h30", true);
  EXPECT_EQ(nuit[0][0], "09h30");
  EXPECT_EQ(nuit[0][1], "00h30");
  // An end label moves the later end labels only; an invalid start empties.
  l = depart;
  l[0][5] = "??";
  AppliquerLibellePage(l, 4, LigneLibellesFin, "10h40", true);
  EXPECT_EQ(l[1][4], "10h40");
  EXPECT_EQ(l[1][5], "");
  EXPECT_EQ(l[1][6], "11h40");
  EXPECT_EQ(l[0][6], depart[0][6]);
  // The same time and fill: nothing changes.
  l = depart;
  AppliquerLibellePage(l, 2, LigneLibellesDebut, "09h00", true);
  EXPECT_EQ(l, depart);
}

// A row's boxes as stored; only the later places' start boxes are the
// user's, with the right; the end screen box on the last row alone.
TEST(VuePageHoraires, EachRowsBoxesAndTheRight) {
  struct {
    TDonneesRangeeHoraires d;
    bool debutActif, finVisible;
  } const cas[] = {
      {{.Permis = true, .Premiere = true, .EcranDebut = true, .ImpressionFin = true}, false, false},
      {{.Permis = true, .ImpressionDebut = true, .EcranFin = true}, true, false},
      {{.Permis = true, .Derniere = true, .EcranDebut = true, .EcranFin = true}, true, true},
      {{.Permis = false, .Derniere = true, .ImpressionDebut = true}, false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.Permis << c.d.Premiere << c.d.Derniere);
    TVueRangeeHoraires v;
    ReglerVueRangeeHoraires(c.d, v);
    EXPECT_EQ(v.EcranDebut.Coche, c.d.EcranDebut);
    EXPECT_EQ(v.ImpressionDebut.Coche, c.d.ImpressionDebut);
    EXPECT_EQ(v.EcranFin.Coche, c.d.EcranFin);
    EXPECT_EQ(v.ImpressionFin.Coche, c.d.ImpressionFin);
    EXPECT_EQ(v.EcranDebut.Actif, c.debutActif);
    EXPECT_EQ(v.ImpressionDebut.Actif, c.debutActif);
    EXPECT_FALSE(v.EcranFin.Actif);
    EXPECT_FALSE(v.ImpressionFin.Actif);
    EXPECT_EQ(v.EcranFin.Visible, c.finVisible);
    EXPECT_TRUE(v.ImpressionFin.Visible);
  }
  for (bool permis : {false, true}) {
    TVueHoraires v;
    ReglerVueHoraires(permis, v);
    for (const TEtatControle* e : {&v.EditNomEtablissement, &v.CheckRepartir, &v.BtnReinitaliserLibellesHoraires})
      EXPECT_EQ(e->Actif, permis);
    EXPECT_FALSE(v.CheckRepartir.Coche);
  }
}

}  // namespace pagehorairestest
