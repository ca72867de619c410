/*
 * Runs the hour labels of a day's places against a small in-memory setting: default labels are
 * built, then edited, and read back as start texts (first argument 0) and end texts (first
 * argument 1). Edits pass through two routes: RecalculerLibellesHeures shifts the later labels,
 * while the Modifier functions check the rights, save under a treatment code and signal the
 * change. The lunch window, kept in the same preferences block, follows the second route too. Most
 * cases call LibellesHeuresParDefaut first, since SetUp leaves both label lists empty. A last case
 * compares grid positions and needs none of this.
 */
#include "viewmodel/common/LibellesHeures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/resources/CodesCommandes.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "support/HookGuard.h"

namespace {

// A day of 20 places, 2 an hour; the separator "h"; the administrator
// connected in modification mode; the saves and signals counted, with the
// treatment code under way when the parameters are written.
class LibellesHeures : public ::testing::Test {
 protected:
  // The preferences block and the work mode are globals that the cases overwrite, so both are
  // handed to the guard before anything is changed.
  void SetUp() override {
    gardes.Keep(BlocPreferencesBase);
    gardes.Keep(ModeTravail);
    // Only the separator key gets a real text. The expected labels such as "08h00" therefore do
    // not depend on a language.
    gardes.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
      return cle == "SupConstH" ? std::string("h") : cle;
    });
    gardes.Replace(ConnecteEstAdministrateurHook, [this] { return administrateur; });
    // The code is read at the moment of the save, not after it, because the treatment is already
    // off the stack once the Modifier function returns.
    gardes.Replace(ServicesSites.EcrireParametresFichier, [this] {
      codesEcrits.push_back(CodeTraitementEnCours());
      return true;
    });
    gardes.Replace(SignalerModificationHook, [this] { ++signalements; });
    // 20 places over 10 hours make 2 places an hour, so a place lasts 30 minutes.
    BlocPreferencesBase.PlacesParJour = 20;
    BlocPreferencesBase.HeuresParJour = 10;
    BlocPreferencesBase.LibellesDebut.clear();
    BlocPreferencesBase.LibellesFin.clear();
    // Mode 1 lets the labels be changed; the rights case sets 2 to see them refused.
    ModeTravail = 1;
  }

  std::vector<std::string> Debuts(Integer n) {
    std::vector<std::string> t;
    for (Integer i = 0; i < n; ++i) t.push_back(TexteLibelleHeure(0, i));
    return t;
  }
  std::vector<std::string> Fins(Integer n) {
    std::vector<std::string> t;
    for (Integer i = 0; i < n; ++i) t.push_back(TexteLibelleHeure(1, i));
    return t;
  }

  // The replacements above capture this fixture, so they must not stay installed after it is
  // destroyed.
  testsupport::HookGuard gardes;
  bool administrateur = true;
  std::vector<Cardinal> codesEcrits;
  Integer signalements = 0;
};

using Textes = std::vector<std::string>;

// Place i, counted from 0, starts at 8h plus i times 30 minutes and ends 30 minutes later. Place
// 19 starts at 17h30 and so ends at 18h00.
TEST_F(LibellesHeures, TwoPlacesAnHourFromEightOClock) {
  LibellesHeuresParDefaut();
  EXPECT_EQ(Debuts(4), (Textes{"08h00", "08h30", "09h00", "09h30"}));
  EXPECT_EQ(Fins(4), (Textes{"08h30", "09h00", "09h30", "10h00"}));
  EXPECT_EQ(TexteLibelleHeure(1, 19), "18h00");
  for (Integer i = 0; i < 4; ++i) {
    // By default a label shows when it falls on a full hour: starts at even places (place 2,
    // 09h00), ends at odd ones (place 1, also 09h00).
    EXPECT_EQ(EntreeLibelleHeure(0, i)->Ecran, i % 2 == 0) << i;
    EXPECT_EQ(EntreeLibelleHeure(0, i)->Impression, i % 2 == 0) << i;
    EXPECT_EQ(EntreeLibelleHeure(1, i)->Ecran, i % 2 == 1) << i;
  }
  EXPECT_TRUE(codesEcrits.empty());  // a rebuild records and saves nothing
}

// The shift is the new text less the old one: 09h00 to 09h15 is 15 minutes. It reaches the end of
// place 2 (09h30 to 09h45) and runs to the last end (18h00 to 18h15). The end of place 1 stays at
// 09h00 although it was the same hour, because it comes before the edited label.
TEST_F(LibellesHeures, MovingAStartLabelShiftsItAndEveryLaterLabel) {
  LibellesHeuresParDefaut();
  RecalculerLibellesHeures(2, 0, true, "09h15", true);
  EXPECT_EQ(Debuts(4), (Textes{"08h00", "08h30", "09h15", "09h45"}));
  EXPECT_EQ(Fins(4), (Textes{"08h30", "09h00", "09h45", "10h15"}));
  EXPECT_EQ(TexteLibelleHeure(1, 19), "18h15");
}

// The end of place 2 goes from 09h30 to 10h00, so 30 minutes are added from the start of place 3
// onwards. The start of place 2 precedes its end and keeps 09h00.
TEST_F(LibellesHeures, MovingAnEndLabelLeavesTheStartOfItsPlace) {
  LibellesHeuresParDefaut();
  RecalculerLibellesHeures(2, 1, true, "10h00", true);
  EXPECT_EQ(Debuts(4), (Textes{"08h00", "08h30", "09h00", "10h00"}));
  EXPECT_EQ(Fins(4), (Textes{"08h30", "09h00", "10h00", "10h30"}));
}

TEST_F(LibellesHeures, AnEmptyOrHiddenEditOnlyStoresTheText) {
  LibellesHeuresParDefaut();
  // With the third argument false the text is stored without a shift: place 3 keeps 09h30 instead
  // of moving to 09h45.
  RecalculerLibellesHeures(2, 0, false, "09h15", true);
  EXPECT_EQ(Debuts(4), (Textes{"08h00", "08h30", "09h15", "09h30"}));
  RecalculerLibellesHeures(3, 0, true, "", true);
  EXPECT_EQ(TexteLibelleHeure(0, 3), "");
  // An invalid label later in the day is emptied by a shift.
  EntreeLibelleHeure(0, 5)->Texte = "midi";
  // Place 4 moves from 10h00 to 10h30, so place 6 goes from 11h00 to 11h30. "midi" cannot be read
  // as an hour, so it has nothing to add the 30 minutes to.
  RecalculerLibellesHeures(4, 0, true, "10h30", true);
  EXPECT_EQ(TexteLibelleHeure(0, 4), "10h30");
  EXPECT_EQ(TexteLibelleHeure(0, 5), "");
  EXPECT_EQ(TexteLibelleHeure(0, 6), "11h30");
}

TEST_F(LibellesHeures, FormatsAndReadsHours) {
  struct Cas {
    Integer h, m;
    char p;
    std::string texte;
  };
  // Minutes carry into the hours in both directions and the hours wrap at 24: 23h plus 75 minutes
  // is 24h15, written 00h15, and 47h becomes 23h. The last argument pads the hour only; the
  // minutes keep their zero.
  for (const Cas& c : std::vector<Cas>{{23, 75, '0', "00h15"},
                                       {0, -15, '0', "23h45"},
                                       {8, 5, '0', "08h05"},
                                       {8, 5, ' ', " 8h05"},
                                       {12, 0, '0', "12h00"},
                                       {47, 0, '0', "23h00"}})
    EXPECT_EQ(FormaterHeure(c.h, c.m, c.p), c.texte) << c.h << ":" << c.m;
  struct Lu {
    std::string texte;
    Integer h, m;
  };
  for (const Lu& l : std::vector<Lu>{{"10h45", 10, 45}, {"9", 9, 0}, {"8h", 8, 0}, {" 8h05", 8, 5}, {"ab", 0, 0}}) {
    // Starting from -1 shows that both values are written even for an unreadable text, which gives
    // 0 and 0.
    Integer h = -1, m = -1;
    LireHeure(l.texte, h, m);
    EXPECT_EQ(h, l.h) << l.texte;
    EXPECT_EQ(m, l.m) << l.texte;
  }
}

// A label is stricter than what LireHeure accepts: the hour must fill two characters, with a space
// or a zero in front, so "8h05" fails where " 8h05" passes.
TEST_F(LibellesHeures, ValidLabelTexts) {
  struct Cas {
    std::string texte;
    bool valide;
  };
  for (const Cas& c : std::vector<Cas>{
           {" 8h05", true}, {"08h05", true}, {"8h05", false}, {"", false}, {"08:05", false}, {"0xh05", false}})
    EXPECT_EQ(LibelleHeureValide(TLibelleHeure{c.texte, true, true}), c.valide) << "'" << c.texte << "'";
}

TEST_F(LibellesHeures, DefaultVisibilitiesFollowTheNextStart) {
  LibellesHeuresParDefaut();
  // The ends and the first start are hidden first, so that the visible ones found below can only
  // come from VisibilitesParDefaut.
  for (Integer i = 0; i < 20; ++i) EntreeLibelleHeure(1, i)->Ecran = false;
  EntreeLibelleHeure(0, 0)->Ecran = false;
  VisibilitesParDefaut();
  EXPECT_TRUE(EntreeLibelleHeure(0, 0)->Ecran);
  EXPECT_TRUE(EntreeLibelleHeure(1, 19)->Ecran);
  EXPECT_TRUE(EntreeLibelleHeure(1, 1)->Ecran);  // place 2 starts an hour
  // Place 3 starts at 09h30, not on a full hour, so the end of place 2 stays hidden.
  EXPECT_FALSE(EntreeLibelleHeure(1, 2)->Ecran);
}

TEST_F(LibellesHeures, AChangeIsRecordedSavedAndSignalledOnce) {
  LibellesHeuresParDefaut();
  EXPECT_FALSE(ModifierLibelleHeure(0, 2, "09h00"));  // the text it already has
  // The comparison is made with the cut text: "09h00 " with its trailing space differs from
  // "09h00", so this counts as a change.
  EXPECT_TRUE(ModifierLibelleHeure(0, 2, "09h00 et plus"));  // cut to 6 characters
  EXPECT_EQ(TexteLibelleHeure(0, 2), "09h00 ");
  // The edit above already saved and signalled; clearing both leaves the counts below to a single
  // change.
  codesEcrits.clear();
  signalements = 0;
  ASSERT_TRUE(ModifierLibelleHeure(0, 2, "09h10"));
  EXPECT_EQ(codesEcrits, (std::vector<Cardinal>{CM_MODIFIER_HORAIRELIBELLEHEURE}));
  EXPECT_EQ(signalements, 1);
  // The treatment code was on the stack during the save and has been taken off again.
  EXPECT_EQ(PileTraitements.Nombre, 0u);
  ASSERT_TRUE(ModifierVisibleEcranLibelleHeure(0, 1, true));
  // Giving the value already held returns false and adds no code to the list checked below.
  EXPECT_FALSE(ModifierVisibleEcranLibelleHeure(0, 1, true));
  ASSERT_TRUE(ModifierVisibleImpressionLibelleHeure(1, 0, true));
  EXPECT_EQ(codesEcrits, (std::vector<Cardinal>{CM_MODIFIER_HORAIRELIBELLEHEURE, CM_MODIFIER_VISIBLEECRANLIBELLEHEURE,
                                                CM_MODIFIER_VISIBLEIMPRESSIONLIBELLEHEURE}));
  // Place 145 is far outside the 20 places of the day.
  EXPECT_FALSE(ModifierLibelleHeure(0, 145, "09h10"));
}

TEST_F(LibellesHeures, OnlyTheAdministratorOutsideConsultationChangesLabels) {
  LibellesHeuresParDefaut();
  ModeTravail = 2;
  EXPECT_FALSE(ModifierLibelleHeure(0, 2, "09h10"));
  // The mode is put back before the administrator is removed, so each refusal has one cause.
  ModeTravail = 1;
  administrateur = false;
  EXPECT_FALSE(ModifierLibelleHeure(0, 2, "09h10"));
  EXPECT_FALSE(ModifierVisibleEcranLibelleHeure(0, 1, true));
  EXPECT_EQ(TexteLibelleHeure(0, 2), "09h00");
  EXPECT_TRUE(codesEcrits.empty());
  EXPECT_EQ(signalements, 0);
}

TEST_F(LibellesHeures, TheLunchWindowDefaultsAroundMidday) {
  // The values are, in order, active, first place, last place, service length and resource kinds.
  // Passing false discards them all for the defaults: with 2 places an hour from 08h00, place 8
  // begins at 12h00.
  BlocPreferencesBase.DemiPension = {true, 3, 19, 9, 1};
  NormaliserDemiPension(false);
  const TDemiPensionBase& d = BlocPreferencesBase.DemiPension;
  EXPECT_FALSE(d.Active);
  EXPECT_EQ(d.PremierePlace, 8);
  EXPECT_EQ(d.DernierePlace, 12);
  EXPECT_EQ(d.DureeService, 2);
  EXPECT_EQ(d.GenresRessources, 29);
  // Keeping what fits; a start of 0 and an end past the day are redone.
  BlocPreferencesBase.DemiPension = {true, 9, 13, 3, 1};
  NormaliserDemiPension(true);
  EXPECT_EQ(BlocPreferencesBase.DemiPension, (TDemiPensionBase{true, 9, 13, 3, 1}));
  BlocPreferencesBase.DemiPension = {true, 0, 25, 3, 1};
  // Both bounds are replaced by 8 and 12, while the service length 3 and the kinds 1 still fit and
  // are kept.
  NormaliserDemiPension(true);
  EXPECT_EQ(BlocPreferencesBase.DemiPension, (TDemiPensionBase{true, 8, 12, 3, 1}));
  // A one-place window gets a one-place service.
  BlocPreferencesBase.DemiPension = {true, 18, 19, 5, 1};
  // The window's length is its end less its start, 19 - 18 = 1, so a service of 5 places is
  // brought down to 1.
  NormaliserDemiPension(true);
  EXPECT_EQ(BlocPreferencesBase.DemiPension.DureeService, 1);
}

TEST_F(LibellesHeures, TheLunchWindowSettersRecordTheirCodes) {
  BlocPreferencesBase.DemiPension = {false, 8, 12, 2, 29};
  EXPECT_FALSE(ModifierDebutDemiPension(8));
  EXPECT_TRUE(ModifierDebutDemiPension(9));
  EXPECT_TRUE(ModifierFinDemiPension(13));
  EXPECT_TRUE(ModifierDureeServiceDemiPension(3));
  // The active flag follows the kinds: 0 is a change from 29 and leaves the window inactive, then
  // 4 turns it on.
  EXPECT_TRUE(ModifierGenresRessourcesDemiPension(0));
  EXPECT_FALSE(BlocPreferencesBase.DemiPension.Active);
  EXPECT_TRUE(ModifierGenresRessourcesDemiPension(4));
  EXPECT_TRUE(BlocPreferencesBase.DemiPension.Active);
  EXPECT_EQ(codesEcrits, (std::vector<Cardinal>{CM_MODIFIER_DEBUTDEMIPENSION, CM_MODIFIER_FINDEMIPENSION,
                                                CM_MODIFIER_DUREESERVICEDEMIPENSION,
                                                CM_MODIFIER_GENRESRESSOURCES_DEMIPENSION,
                                                CM_MODIFIER_GENRESRESSOURCES_DEMIPENSION}));
  // Five accepted changes give five signals; the first call, which repeated the start 8, gives
  // none.
  EXPECT_EQ(signalements, 5);
}

// After the copy, a difference in EtatTouches alone is enough to make the positions unequal.
TEST(PositionGrille, EqualOnlyWhenAllFourFieldsAre) {
  TPositionGrille a, b;
  EXPECT_TRUE(TPositionGrille::Egal(a, b));
  a.Affecter(3, 4, 3, 1);
  b.Copier(a);
  EXPECT_TRUE(TPositionGrille::Egal(a, b));
  b.EtatTouches = 2;
  EXPECT_FALSE(TPositionGrille::Egal(a, b));
  EXPECT_EQ(b.Reinitialiser().X, 0);
}

}  // namespace
