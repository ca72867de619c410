// The base preferences block: the current layout written and read back
// byte for byte, older layouts, refusals.
#include "data/resources/SupParametresPreferences.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/resources/Sites.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupStatuts.h"
#include "framework/MessagesSkin.h"
#include "framework/Traduction.h"
#include "platform/ByteOrder.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

const TDateTime LundiPreferences = EncodeDate(2026, 9, 7);

// Blocks written by tools/generer_preferences_base.py.
std::vector<Byte> Octets(TMemoryStream& flux) {
  const Byte* p = flux.Memory();
  return std::vector<Byte>(p, p + flux.GetSize());
}

bool Lire(const std::vector<Byte>& octets) {
  TMemoryStream flux;
  if (!octets.empty()) flux.WriteBuffer(octets.data(), Integer(octets.size()));
  flux.SetPosition(0);
  return LirePreferencesBase(flux);
}

class SupParametresPreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(TexteDeCleHook);
    hooks_.Keep(MontrerMessageSkinHook);
    hooks_.Keep(ServicesPreferencesBase);
    hooks_.Keep(ServicesSites);
    NouveauxParametresBase(LundiPreferences);
    InitialiserParametresEtablissement();
    BlocPreferencesBase = {};
    LectureInterrompue = false;
    RaisonLectureInterrompue = 0;
    messages.clear();
    TexteDeCleHook = [](const std::string& cle, Integer) {
      return cle == "SupPrefeBlocIncomplet" ? std::string("incomplet (%s)") : cle;
    };
    MontrerMessageSkinHook = [this](const TMessageSkin& m) {
      messages.push_back(m.Texte);
      return QSBOK;
    };
  }
  void TearDown() override {
    BlocPreferencesBase = {};
    LectureInterrompue = false;
    RaisonLectureInterrompue = 0;
    VersionBaseOuverte = {};
    MaxT1SemaineAnciennesBases = MaxT1CycleAnciennesBases = 0;
    CompteurIdentifiantsEleves = CompteurIdentifiantsSites = CompteurIdentifiantsTrajets = 0;
    CompteurIdentifiantsRessources = 0;
    LibererSitesInstance();
    LibererTableJoursFeries();
    LibererParametresBase();
    InitialiserParametresEtablissement();
  }

  // A base whose every setting differs from the defaults; P = 4 places a day.
  void Remplir() {
    TBlocPreferencesBase& b = BlocPreferencesBase;
    b.PlacesParJour = 4;
    b.HeuresParJour = 2;
    b.DemiPension = {true, 1, 2, 1, 9};
    b.RecalculEffectifs = false;
    b.ValeurAffichageAncienne = 3;
    b.Verification = {LundiPreferences + 1, LundiPreferences + 2, 5, 7};
    b.LibellesDebut = {{"08h00", true, false}, {"08h30", false, true}, {"09h00", true, true}, {"09h30", false, false}};
    b.LibellesFin = {{"08h30", true, true}, {"09h00", false, false}, {"09h30", true, false}, {"10h00", true, true}};
    for (Integer i = 0; i < NombreCompteursBase; ++i) b.Compteurs[size_t(i)] = Cardinal(100 + i);
    CompteurIdentifiantsEleves = 7007;
    CompteurIdentifiantsSites = 1515;
    CompteurIdentifiantsTrajets = 1616;
    CompteurIdentifiantsRessources = 1717;
    TParametresBase& p = *ParametresBase();
    p.ModifierJoursOuvres(0x3E);
    p.ModifierPremiereDate(LundiPreferences - 7);
    p.ModifierDomaineVerrouillage(TypeDomaineHebdomadaire::Intervalle(1, 3));
    p.ModifierClotureAutomatique(true);
    p.ModifierSauvegardeActive(true);
    p.ModifierRepertoireSauvegarde("/sauve/");
    p.ModifierFrequenceSauvegarde(3);
    p.ModifierDateProchaineSauvegarde(LundiPreferences + 0.5);
    p.ModifierLienSelonAutresClasses(true);
    p.RepertoireWeb = {"/web/", "accueil.htm"};
    p.ModifierOptionFichierRacineHtml(true);
    p.SauvegardeServeur = {false, 6, "/serveur", LundiPreferences + 1.25};
    p.ArchivageServeur = {false, 0.25, 9, "/archives", LundiPreferences + 2.25};
    p.ModifierParametresExportAutoVelbrik({"/export", true, 2, 0.75, 5, false});
    p.ModifierActivationModulesEtCursus(true);
    p.ModifierActivationCFA(true);
    TParametresEtablissement& e = ParametresEtablissement;
    e.NomEtablissement = "Lycée du Parc";
    e.ApportProfesseurAnnuel = false;
    e.ApportProfesseurParDefaut = 1234;
    e.NombreMoisProfesseurParDefaut = 10;
    e.T3MinHSProfesseur = 1;
    e.CycleT1Professeur = 2;
    e.SeuilHSSProfesseur = 3;
    e.MaxHSSProfesseur = 4;
    e.SeuilHSAProfesseur = 5;
    e.MaxHSAProfesseur = 6;
    e.PlaceDemiJournee = 2;
    e.EspacementMinimumClasse = 1;
    e.EspacementMinimumProfesseur = 2;
    e.RegroupementAutourDP = true;
    e.GestionParEleves = true;
    e.GestionEffectif = true;
    e.ConserverTrace = true;
    e.JoursConservationJournal = 9;
    // Sites on, pauses 1 and 3 at places 2 and 4, pause 2 off at 3, maxima 5 and 6.
    Byte sites[TailleParametresSites] = {1, 0, 0, 0, 1};
    PutLEInt32(sites + 8, 2);
    PutLEInt32(sites + 16, 3);
    sites[20] = 1;
    PutLEInt32(sites + 24, 4);
    PutLEInt32(sites + 28, 5);
    PutLEInt32(sites + 32, 6);
    SitesInstance()->LireParametres(sites);
  }

  std::vector<std::string> messages;
  testsupport::HookGuard hooks_;
};

TEST_F(SupParametresPreferencesTest, CurrentLayoutRoundTripsByteForByte) {
  Remplir();
  TMemoryStream flux;
  EcrirePreferencesBase(flux);
  const std::vector<Byte> premier = Octets(flux);
  EXPECT_EQ(premier, FixtureBytes(__FILE__, "smp_6_0_7.bin"));

  // Offsets of the stored layout.
  const Byte* o = premier.data();
  EXPECT_EQ(GetLE16(o + 0), 6);
  EXPECT_EQ(GetLE16(o + 2), 0);
  EXPECT_EQ(GetLE16(o + 4), 7);
  EXPECT_EQ(GetLE16(o + 22), 2);
  EXPECT_EQ(GetLE16(o + 6), 4);
  EXPECT_EQ(GetLE16(o + 8), 5);  // the days of the grid: the working days
  EXPECT_EQ(GetLE16(o + 12), 0x3E);
  EXPECT_EQ(GetLE16(o + 28), 0);      // contributions per week
  EXPECT_EQ(GetLE16(o + 42), 1);      // recomputation off, stored inverted
  EXPECT_EQ(GetLE32(o + 64), 1234u);  // default contribution
  EXPECT_EQ(GetLE32(o + 88), 1u);     // T3 minimum
  EXPECT_EQ(GetLEDouble(o + 92), LundiPreferences - 7);
  EXPECT_EQ(o[100], 0x0E);            // weeks 1 to 3
  EXPECT_EQ(GetLE16(o + 123), 5);
  EXPECT_EQ(o[127], 5);               // "08h00"
  EXPECT_EQ(std::memcmp(o + 128, "08h00", 5), 0);
  const size_t L = 127 + 18 * 4;
  EXPECT_EQ(GetLE32(o + L + 4 * CompteurEleves), 7007u);
  EXPECT_EQ(GetLE32(o + L + 4 * CompteurRessources), 1717u);
  EXPECT_EQ(GetLE32(o + L + 4 * 11), 111u);
  EXPECT_EQ(o[L + 168], 9);  // half-board kinds
  const std::string web = "/web/accueil.htm", nom = "Lycée du Parc";
  const size_t total = L + 168 + 1 + (4 + web.size()) + 1 + 256 + (1 + 4 + 4 + 8 + 8) + (1 + 8 + 4 + 4 + 9 + 8) +
                       (1 + 1 + 4) + 36 + (1 + 4 + 7 + 4 + 8) + 1 + (4 + 7 + 1 + 1 + 8 + 4 + 1) + 1 + 1 + 8;
  EXPECT_EQ(premier.size(), total);
  EXPECT_EQ(premier[total - 8], 4);

  // Everything back to a new base's values, then read.
  TearDown();
  SetUp();
  ASSERT_TRUE(Lire(premier));
  EXPECT_FALSE(LectureInterrompue);
  EXPECT_EQ(VersionBaseOuverte.Build, 2);
  EXPECT_FALSE(BlocPreferencesBase.AncienFormat());
  EXPECT_EQ(ParametresEtablissement.NomEtablissement, nom);
  EXPECT_EQ(ParametresBase()->JoursOuvres().Jours(), 0x3E);
  EXPECT_EQ(NombreJoursOuvresGlobal, 5);
  EXPECT_EQ(BlocPreferencesBase.PlacesSemaine(), 4 * 5);
  EXPECT_EQ(ParametresBase()->RepertoireWeb.FichierRacine, "accueil.htm");
  EXPECT_TRUE(ParametresBase()->CFA());
  EXPECT_FALSE(ParametresBase()->EstModifie());
  EXPECT_EQ(CompteurIdentifiantsEleves, 7007u);
  EXPECT_EQ(BlocPreferencesBase.LibellesFin[3].Texte, "10h00");
  EXPECT_TRUE(SitesInstance()->AvecSites());
  TMemoryStream second;
  EcrirePreferencesBase(second);
  EXPECT_EQ(Octets(second), premier);
}

TEST_F(SupParametresPreferencesTest, TruncatedBlockIsRefusedAndNothingApplied) {
  Remplir();
  TMemoryStream flux;
  EcrirePreferencesBase(flux);
  const std::vector<Byte> complet = Octets(flux);
  // The trailing sized block is never read back: cuts inside it are fine.
  const size_t lus = complet.size() - 8;
  for (size_t taille : {size_t(1), size_t(40), size_t(63), size_t(64), size_t(95), size_t(130), size_t(300),
                        lus - 40, lus - 1}) {
    SCOPED_TRACE(taille);
    TearDown();
    SetUp();
    ParametresEtablissement.NomEtablissement = "AVANT";
    EXPECT_FALSE(Lire(std::vector<Byte>(complet.begin(), complet.begin() + std::ptrdiff_t(taille))));
    EXPECT_TRUE(LectureInterrompue);
    EXPECT_EQ(RaisonLectureInterrompue, 6);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("incomplet ("), std::string::npos);  // names the missing part
    EXPECT_GT(messages[0].size(), std::string("incomplet ()").size());
    EXPECT_EQ(ParametresEtablissement.NomEtablissement, "AVANT");
    EXPECT_EQ(ParametresBase()->PremiereDate(), LundiPreferences);
  }
  TearDown();
  SetUp();
  EXPECT_TRUE(Lire(std::vector<Byte>(complet.begin(), complet.begin() + std::ptrdiff_t(lus))));
}

TEST_F(SupParametresPreferencesTest, EmptyAndDamagedBlocks) {
  EXPECT_FALSE(Lire({}));
  EXPECT_EQ(RaisonLectureInterrompue, 6);
  ASSERT_EQ(messages.size(), 1u);

  TMemoryStream flux;
  EcrirePreferencesBase(flux);
  const std::vector<Byte> bon = Octets(flux);
  struct Cas {
    Integer offset, valeur;
    Byte raison;
  };
  const Cas cas[] = {
      {0, 1, 4},     // version 1
      {4, 8, 3},     // 6.0.8: a newer program's base
      {0, 7, 3},     // 7.0.7
      {6, 0, 6},     // no places in a day
      {6, 146, 6},   // more places than the labels hold
      {10, 0, 6},    // no hours in a day
      // The grid has 7 days of 10 hours of 2 places; only a grid the
      // time-grid dialog can make is read.
      {8, 0, 6},     // no day
      {8, 8, 6},     // eight days
      {12, 0, 6},    // no working day
      {12, 0x80, 6}, // Sunday alone, which is never worked
      {10, 1, 6},    // one hour (20 places an hour)
      {10, 25, 6},   // 25 hours
      {6, 30, 6},    // 3 places an hour
      {6, 21, 6},    // places that are not a whole number of hours
      {6, 80, 6},    // 8 places an hour
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.offset) + " = " + std::to_string(c.valeur));
    LectureInterrompue = false;
    std::vector<Byte> octets = bon;
    PutLE16(octets.data() + c.offset, Word(c.valeur));
    EXPECT_FALSE(Lire(octets));
    EXPECT_TRUE(LectureInterrompue);
    EXPECT_EQ(RaisonLectureInterrompue, c.raison);
  }
  // A text length beyond the block is refused before anything is made for it.
  std::vector<Byte> octets = bon;
  const size_t web = 127 + 18 * 20 + 168 + 1;
  PutLE32(octets.data() + web, 0x7FFFFFF0u);
  LectureInterrompue = false;
  EXPECT_FALSE(Lire(octets));
  EXPECT_EQ(RaisonLectureInterrompue, 6);
}

// Older writers stored 7 days whatever the working days: the grid takes the
// working days, and the block is written back with their count.
TEST_F(SupParametresPreferencesTest, TheGridHasTheWorkingDays) {
  Remplir();
  TMemoryStream flux;
  EcrirePreferencesBase(flux);
  std::vector<Byte> octets = Octets(flux);
  for (Integer stocke : {7, 1, 5}) {
    SCOPED_TRACE(stocke);
    TearDown();
    SetUp();
    PutLE16(octets.data() + 8, Word(stocke));
    ASSERT_TRUE(Lire(octets));
    EXPECT_EQ(BlocPreferencesBase.PlacesSemaine(), 4 * 5);
    TMemoryStream relu;
    EcrirePreferencesBase(relu);
    EXPECT_EQ(GetLE16(Octets(relu).data() + 8), 5);
  }
}

TEST_F(SupParametresPreferencesTest, MissingFilesRefused) {
  TMemoryStream flux;
  EcrirePreferencesBase(flux);
  ServicesPreferencesBase.FichiersPresents = [](const TypeVersionBase&) { return false; };
  EXPECT_FALSE(Lire(Octets(flux)));
  EXPECT_EQ(RaisonLectureInterrompue, 6);
}

// A 3.1.5 block: old working-day numbering, the two T1 maxima, the old
// counters and web-publication data.
TEST_F(SupParametresPreferencesTest, Version315) {
  // The sites' defaults follow the grid just read (2 places a day).
  ServicesSites.NombrePlacesParJour = [] { return BlocPreferencesBase.PlacesParJour; };
  ASSERT_TRUE(Lire(FixtureBytes(__FILE__, "smp_3_1_5.bin")));
  EXPECT_EQ(SitesInstance()->Parametres().PositionPause[2], 5);
  EXPECT_FALSE(SitesInstance()->AvecSites());
  const TParametresEtablissement& e = ParametresEtablissement;
  EXPECT_EQ(VersionBaseOuverte.Build, 9);
  EXPECT_TRUE(BlocPreferencesBase.AncienFormat());
  EXPECT_EQ(ParametresBase()->JoursOuvres().Jours(), 0x3E);
  EXPECT_EQ(e.PlaceDemiJournee, 1);
  EXPECT_EQ(e.ApportProfesseurParDefaut, 500);
  EXPECT_EQ(e.NombreMoisProfesseurParDefaut, 11);
  EXPECT_EQ(e.SeuilHSSProfesseur, 3600);
  EXPECT_EQ(e.MaxHSAProfesseur, 13100);
  EXPECT_EQ(e.CycleT1Professeur, 4);
  EXPECT_EQ(e.T3MinHSProfesseur, 18000);
  EXPECT_EQ(MaxT1SemaineAnciennesBases, 1111);
  EXPECT_EQ(MaxT1CycleAnciennesBases, 2222);
  EXPECT_TRUE(e.RegroupementAutourDP);
  EXPECT_FALSE(e.GestionParEleves);
  EXPECT_TRUE(e.GestionEffectif);  // on before 4.0.3
  EXPECT_FALSE(BlocPreferencesBase.RecalculEffectifs);
  EXPECT_EQ(e.NomEtablissement, "COLLEGE");
  EXPECT_EQ(ParametresBase()->DomaineVerrouillage(), TypeDomaineHebdomadaire::Intervalle(1, 2));
  EXPECT_EQ(BlocPreferencesBase.Verification.DerniereVerification, LundiPreferences + 3);
  EXPECT_EQ(BlocPreferencesBase.LibellesDebut[1].Texte, "09h00");  // a leading blank becomes "0"
  EXPECT_EQ(BlocPreferencesBase.DemiPension.GenresRessources, 17);
  // Counters: sources 0-3 to 0-3, 5-11 to 8-14, 12-15 to 17-20, 16 to 26, 17 to 25.
  const auto& c = BlocPreferencesBase.Compteurs;
  EXPECT_EQ(c[3], 1003u);
  EXPECT_EQ(c[4], 0u);
  EXPECT_EQ(c[8], 1005u);
  EXPECT_EQ(CompteurIdentifiantsRessources, 1012u);
  EXPECT_EQ(c[26], 1016u);
  EXPECT_EQ(c[25], 1017u);
  EXPECT_EQ(ParametresBase()->SauvegardeServeur.Intervalle, 1);
  EXPECT_EQ(ParametresBase()->SauvegardeServeur.Repertoire, "/srv");
  EXPECT_FALSE(ParametresBase()->ClotureAutomatique());
  EXPECT_EQ(ParametresEtablissement.JoursConservationJournal, 5);
  EXPECT_TRUE(ParametresBase()->ExportAuto().ConserverRegroupements);
  EXPECT_FALSE(ParametresBase()->CFA());
  // No automatic backup before 4.0.99: its defaults (every hour, in the
  // base's folder, an hour from now).
  EXPECT_TRUE(ParametresBase()->SauvegardeActive());
  EXPECT_EQ(ParametresBase()->FrequenceSauvegarde(), 0);
  EXPECT_EQ(ParametresBase()->RepertoireSauvegarde(), "");
  EXPECT_GT(ParametresBase()->DateProchaineSauvegarde(), Now());
  EXPECT_LE(ParametresBase()->DateProchaineSauvegarde(), Now() + 1.0 / 24);

  // The T1 maxima belong to old bases only: a current block clears them.
  TMemoryStream flux;
  EcrirePreferencesBase(flux);
  ASSERT_TRUE(Lire(Octets(flux)));
  EXPECT_EQ(MaxT1SemaineAnciennesBases, 0);
  EXPECT_EQ(MaxT1CycleAnciennesBases, 0);
}

// A 2.0.100 block: 7-byte hour labels, no counters, the fixed defaults.
TEST_F(SupParametresPreferencesTest, Version20100) {
  ASSERT_TRUE(Lire(FixtureBytes(__FILE__, "smp_2_0_100.bin")));
  EXPECT_EQ(ParametresBase()->JoursOuvres().Jours(), JoursOuvresParDefaut);
  EXPECT_EQ(ParametresEtablissement.ApportProfesseurParDefaut, 30);
  EXPECT_EQ(MaxT1SemaineAnciennesBases, 0);
  EXPECT_EQ(MaxT1CycleAnciennesBases, 77);
  EXPECT_EQ(ParametresEtablissement.NombreMoisProfesseurParDefaut, 12);  // word 32 from 2.0.104
  EXPECT_EQ(ParametresEtablissement.NomEtablissement, NomEtablissementParDefaut);
  // Labels below 3.0.0: both flags from the place's position.
  EXPECT_TRUE(BlocPreferencesBase.LibellesDebut[0].Ecran);
  EXPECT_TRUE(BlocPreferencesBase.LibellesDebut[1].Impression);  // 1 place an hour: each starts an hour
  EXPECT_FALSE(BlocPreferencesBase.LibellesFin[0].Ecran);        // not the day's last place
  EXPECT_TRUE(BlocPreferencesBase.LibellesFin[1].Ecran);         // the day's last place
  EXPECT_EQ(BlocPreferencesBase.DemiPension.GenresRessources, 29);
  EXPECT_EQ(ParametresBase()->RepertoireWeb.FichierRacine, "index.html");
}

TEST(ConvertirJoursOuvresAnciensTest, OldNumbering) {
  EXPECT_EQ(ConvertirJoursOuvresAnciens(0x3F), 0x7E);  // days 0..5: Monday to Saturday
  EXPECT_EQ(ConvertirJoursOuvresAnciens(0x01), 0x02);
  EXPECT_EQ(ConvertirJoursOuvresAnciens(0x80), 0x00);
}

}  // namespace
