// Base parameters and establishment settings.
#include "data/resources/SupParametres.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupJoursFeries.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"

namespace {

// Checks the base parameters and the establishment settings through their modifiers: a change
// returns true, an equal value is refused, and what else follows depends on the setting. The
// fixture creates a new base starting on a Monday, then hooks the modification signal so that each
// mark adds the current treatment code to a list. Tests empty that list before the step they
// measure, because earlier setup calls may have filled it. Group recalculation, link deletion and
// the other outside effects are replaced by counters or fixed answers placed in the service hooks.
const TDateTime LundiParametres = EncodeDate(2026, 9, 7);

// Records the outermost treatment code each time the session is marked.
class SupParametresTest : public ::testing::Test {
 protected:
  // The recording hook goes in last, so anything signalled while the base and the settings are
  // created stays out of codes, and a test starts with an empty list.
  void SetUp() override {
    hooks_.Keep(SignalerModificationHook);
    hooks_.Keep(ServicesParametres);
    hooks_.Keep(PlacesParJourHook);
    NouveauxParametresBase(LundiParametres);
    InitialiserParametresEtablissement();
    SignalerModificationHook = [this] { codes.push_back(CodeTraitementEnCours()); };
  }
  void TearDown() override {
    LibererTableJoursFeries();
    LibererParametresBase();
  }
  std::vector<Cardinal> codes;
  testsupport::HookGuard hooks_;
};

// The default first date is the Monday of the week given, with the time of day dropped: Thursday
// noon, +3.5, gives +0. The last date is 52 * 7 = 364 days later.
TEST_F(SupParametresTest, PremiereDateParDefaut) {
  EXPECT_EQ(PremiereDateParDefaut(LundiParametres), LundiParametres);
  EXPECT_EQ(PremiereDateParDefaut(LundiParametres + 6), LundiParametres);  // a Sunday: six days earlier
  EXPECT_EQ(PremiereDateParDefaut(LundiParametres + 3.5), LundiParametres);
  EXPECT_EQ(ParametresBase()->DerniereDate(), LundiParametres + 364);
  EXPECT_EQ(JourDeDate(ParametresBase()->DerniereDate()), 1);  // 52 weeks on: a Monday again
  EXPECT_FALSE(ParametresBase()->EstModifie());
}

// Closing includes the week that holds the given date. Day 15 is in week index 15 div 7 = 2, so
// weeks 0 to 2 are locked. Day 3000 would give index 428, which is held to 52, the week of the
// last date (364 div 7).
TEST_F(SupParametresTest, CloturerLesSemainesEcoulees) {
  TParametresBase& p = *ParametresBase();
  p.CloturerSemainesEcoulees(LundiParametres - 1);  // before the first date
  EXPECT_TRUE(p.DomaineVerrouillage().EstVide());
  EXPECT_TRUE(codes.empty());
  p.CloturerSemainesEcoulees(LundiParametres + 15);  // week 3
  EXPECT_EQ(p.DomaineVerrouillage(), TypeDomaineHebdomadaire::Intervalle(0, 2));
  EXPECT_EQ(codes, std::vector<Cardinal>{CM_MODIFIER_DOMAINEVERROUILLAGE});
  p.CloturerSemainesEcoulees(LundiParametres + 3000);
  EXPECT_EQ(p.DomaineVerrouillage(), TypeDomaineHebdomadaire::Intervalle(0, 52));
}

TEST_F(SupParametresTest, ChangerLaPremiereDateVideLesSemainesVerrouilleesEtRogneLesJoursFeries) {
  TParametresBase& p = *ParametresBase();
  CreerTableJoursFeries();
  // Day 370 lies beyond the last date, +364, when it is added. It is still a holiday once the
  // first date has moved by 14 days, whereas day 10 now falls before the first date and is
  // dropped.
  AjouterJoursFeries(LundiParametres + 360, LundiParametres + 370);
  AjouterUnJourFerie(LundiParametres + 10);
  p.ModifierDomaineVerrouillage(TypeDomaineHebdomadaire::Intervalle(1, 4));
  p.MarquerModifie(false);
  codes.clear();
  ASSERT_TRUE(p.ModifierPremiereDate(LundiParametres + 14));
  EXPECT_TRUE(p.DomaineVerrouillage().EstVide());
  EXPECT_TRUE(p.EstModifie());
  EXPECT_FALSE(EstJourFerie(LundiParametres + 10));
  EXPECT_TRUE(EstJourFerie(LundiParametres + 370));
  EXPECT_TRUE(EstJourFerie(LundiParametres + 360));
  // Emptying the locked weeks has a code of its own when done directly, but here it happens inside
  // the change of first date, so that is the code expected for each mark.
  for (Cardinal c : codes) EXPECT_EQ(c, CM_MODIFIER_PREMIEREDATE);  // the outermost code
  codes.clear();
  EXPECT_FALSE(p.ModifierPremiereDate(LundiParametres + 14));
  EXPECT_TRUE(codes.empty());
}

// Switching between annual and weekly multiplies or divides the stored value by 52, and the
// division drops the remainder. A weekly 2 becomes 104 and returns as 2, but an annual 103 becomes
// 1, so going from annual to weekly and back can lose hours.
TEST_F(SupParametresTest, LApportAnnuelSuitLaBascule) {
  ModifierApportProfesseurParDefaut(2);
  ASSERT_TRUE(ModifierApportProfesseurAnnuel(false));
  EXPECT_EQ(ParametresEtablissement.ApportProfesseurParDefaut, 0);  // 2 div 52
  ModifierApportProfesseurParDefaut(2);
  ASSERT_TRUE(ModifierApportProfesseurAnnuel(true));
  EXPECT_EQ(ParametresEtablissement.ApportProfesseurParDefaut, 104);
  ASSERT_TRUE(ModifierApportProfesseurAnnuel(false));
  EXPECT_EQ(ParametresEtablissement.ApportProfesseurParDefaut, 2);
  ModifierApportProfesseurAnnuel(true);
  ModifierApportProfesseurParDefaut(103);
  ModifierApportProfesseurAnnuel(false);
  EXPECT_EQ(ParametresEtablissement.ApportProfesseurParDefaut, 1);
}

// Each value passed is the one a new base already holds. A refusal must leave no code, no modified
// flag and the treatment stack at its earlier depth.
TEST_F(SupParametresTest, UneValeurEgaleNEnregistreRien) {
  TParametresBase& p = *ParametresBase();
  const TParametresEtablissement& e = ParametresEtablissement;
  const Cardinal profondeur = PileTraitements.Nombre;
  EXPECT_FALSE(ModifierNomEtablissement(e.NomEtablissement));
  EXPECT_FALSE(ModifierT3MinHSProfesseur(18450));
  EXPECT_FALSE(ModifierJoursConservationJournal(5));
  EXPECT_FALSE(ModifierGestionParEleves(false));
  EXPECT_FALSE(p.ModifierClotureAutomatique(false));
  EXPECT_FALSE(p.ModifierJoursOuvres(JoursOuvresParDefaut));
  EXPECT_FALSE(p.ModifierParametresExportAutoVelbrik(BlocExportAutoVelbrik{}));
  EXPECT_FALSE(p.ModifierActivationCFA(false));
  EXPECT_TRUE(codes.empty());
  EXPECT_FALSE(p.EstModifie());
  EXPECT_EQ(PileTraitements.Nombre, profondeur);
}

TEST_F(SupParametresTest, ChaqueReglageEnregistreSonCode) {
  struct Cas {
    std::function<bool()> modifier;
    Cardinal code;
  };
  const Cas cas[] = {
      {[] { return ModifierNomEtablissement("LYCEE"); }, CM_MODIFIER_NOMETABLISSEMENTSPR},
      {[] { return ModifierCycleT1Professeur(4); }, CM_MODIFIER_CYCLET1PROFESSEUR},
      {[] { return ModifierSeuilHSSProfesseur(1); }, CM_MODIFIER_SEUILHSSPROFESSEUR},
      {[] { return ModifierMaxHSAProfesseur(1); }, CM_MODIFIER_MAXHSAPROFESSEUR},
      {[] { return ModifierPlaceDemiJournee(7); }, CM_MODIFIER_PLACEDEMIJOURNEE},
      {[] { return ModifierRegroupementAutourDP(true); }, CM_MODIFIER_REGROUPEMENTAUTOURDP},
      {[] { return ModifierFichierRacineHtml("accueil.html"); }, CM_MODIFIER_FICHIERRACINEHTML},
      {[] { return ModifierConserverTrace(true); }, CM_MODIFIER_CONSERVERTRACE},
      {[] { return ParametresBase()->ModifierLienSelonAutresClasses(true); }, CM_MODIFIER_LIENSELONAUTRESCLASSES},
      {[] { return ParametresBase()->ModifierActivationModulesEtCursus(true); },
       CM_MODIFIER_ACTIVATIONMODULESETCURSUS},
      {[] { return ParametresBase()->ModifierOptionFichierRacineHtml(true); }, 0x80010401u},
      {[] { return ParametresBase()->ModifierJoursOuvres(62); }, CM_MODIFIER_JOURSOUVRES},
  };
  // Comparing with a one-element list also catches a setting that signals twice. The working days
  // come last in the table: 62 is 0x3E, bits 1 to 5, hence the five days and the last rank of 4,
  // counted from zero, checked after the loop.
  for (const Cas& c : cas) {
    codes.clear();
    EXPECT_TRUE(c.modifier());
    EXPECT_EQ(codes, std::vector<Cardinal>{c.code}) << std::hex << c.code;
  }
  EXPECT_EQ(NombreJoursOuvresGlobal, 5);
  EXPECT_EQ(DernierRangJourOuvreGlobal, 4);
}

// Backup settings set the modified flag but send no signal, so EstModifie is the only trace of the
// change here.
TEST_F(SupParametresTest, LesSauvegardesMarquentSansCode) {
  TParametresBase& p = *ParametresBase();
  EXPECT_TRUE(p.ModifierSauvegardeActive(true));
  EXPECT_TRUE(p.ModifierRepertoireSauvegarde("/tmp/sauve"));
  EXPECT_TRUE(p.EstModifie());
  EXPECT_TRUE(codes.empty());
  p.MarquerModifie(false);
  EXPECT_FALSE(p.EstModifie());
}

// Each of the three changes recalculates the group sizes, while the links between classes are
// deleted only when management by pupils is switched off.
TEST_F(SupParametresTest, LaGestionParElevesRecalculeEtSupprimeLesLiens) {
  Integer recalculs = 0, suppressions = 0;
  ServicesParametres.RecalculerEffectifsGroupes = [&] { ++recalculs; };
  ServicesParametres.SupprimerLiensEntreClasses = [&] { ++suppressions; };
  EXPECT_TRUE(ModifierGestionParEleves(true));
  EXPECT_EQ(suppressions, 0);
  EXPECT_TRUE(ModifierGestionParEleves(false));
  EXPECT_EQ(suppressions, 1);
  EXPECT_TRUE(ModifierGestionEffectif(true));
  EXPECT_EQ(recalculs, 3);
}

// The services run only if a base is loaded at the moment of the change. Switching CFA off then
// rebuilds the families and the occupancy rates too, so the direction of the change does not
// matter.
TEST_F(SupParametresTest, LeCFARefaitLesFamillesQuandUneBaseEstChargee) {
  Integer familles = 0, taux = 0;
  bool chargee = false;
  ServicesParametres.BaseChargee = [&] { return chargee; };
  ServicesParametres.CreerFamillesParDefaut = [&] { ++familles; };
  ServicesParametres.RecalculerTauxOccupation = [&] { ++taux; };
  EXPECT_TRUE(ParametresBase()->ModifierActivationCFA(true));
  EXPECT_EQ(familles + taux, 0);
  chargee = true;
  EXPECT_TRUE(ParametresBase()->ModifierActivationCFA(false));
  EXPECT_EQ(familles, 1);
  EXPECT_EQ(taux, 1);
}

TEST_F(SupParametresTest, ParametresServeurEtDemiJournee) {
  TParametresBase& p = *ParametresBase();
  const TDateTime maintenant = LundiParametres + 9.0 / 24;  // 09:00
  // The backup folder sits beside the base file and ends with its name without the extension. The
  // next backup is four hours on, at 13:00.
  p.InitialiserParametresServeur("/bases/LYCEE.SMP", maintenant);
  // The test programs read a key as its own text.
  EXPECT_EQ(p.SauvegardeServeur.Repertoire, "/bases/EcrArchivageEtSauvegardeRepSauvegardeLYCEE");
  EXPECT_DOUBLE_EQ(p.SauvegardeServeur.ProchaineSauvegarde, maintenant + 4.0 / 24);
  EXPECT_DOUBLE_EQ(p.ArchivageServeur.ProchainArchivage, LundiParametres + 1 + 8.0 / 24);  // 08:00 is past
  PlacesParJourHook = [] { return 10; };
  EXPECT_EQ(PlaceDemiJourneeParDefaut(), 5);
  // Without hour labels the half-day falls at half the places, 10 div 2 = 5. With them the place
  // labelled noon wins: 8 + 4 = 12, so place 4.
  ServicesParametres.LibelleHeurePlace = [](Integer place) { return IntToStr(8 + place) + "h00"; };
  EXPECT_EQ(PlaceDemiJourneeParDefaut(), 4);  // "12h00"
}

}  // namespace
