#include "data/resources/SupStatuts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;

namespace {

// Layouts written by tools/generer_statuts.py: the older ones take the
// weekly amount, weeks and maxima from the defaults, the current one every
// field; an empty stored week set reads as weeks 1 to 41.
TEST(SupStatutsDispositions, ChaqueDispositionSeLit) {
  struct Cas {
    const char* fixture;
    std::size_t rang;
    bool courant;
  };
  MaxT1SemaineAnciennesBases = 1111;
  MaxT1CycleAnciennesBases = 2222;
  for (const Cas& c : {Cas{"stp_48.bin", 0, false}, Cas{"stp_68.bin", 1, false}, Cas{"stp_72.bin", 2, true},
                       Cas{"stp_72_vide.bin", 2, true}}) {
    SCOPED_TRACE(c.fixture);
    const std::vector<Byte> s = FixtureBytes(__FILE__, c.fixture);
    ASSERT_EQ(Integer(s.size()), DispositionsStatut()[c.rang].Taille);
    TFicheStatut f{};
    f.T2Forfait = 77;  // nothing of a former buffer survives
    ASSERT_TRUE(LireStatutStocke(c.rang, s.data(), f, 42));
    EXPECT_EQ(f.Adresse, 42);
    EXPECT_EQ(LireChaineCourte(f.Nom, 30), "Vacataire \xE9t\xE9");
    EXPECT_EQ(f.Quotite, 120000);
    EXPECT_EQ(f.T1, 80000);
    EXPECT_EQ(f.T3, 10000);
    EXPECT_EQ(f.Defaut, 1);
    EXPECT_EQ(f.T2Forfait, c.courant ? 5000 : 0);
    EXPECT_EQ(f.QuotiteHebdo, c.courant ? 3000 : 3500);
    EXPECT_EQ(f.MaxT1Semaine, c.courant ? 2400 : 1111);
    EXPECT_EQ(f.MaxT1Cycle, c.courant ? 9600 : 2222);
    TypeDomaineHebdomadaire attendu = SemainesStatutParDefaut();
    if (std::string(c.fixture) == "stp_72.bin") attendu = TypeDomaineHebdomadaire{}.Inclure(2).Inclure(3).Inclure(10).Inclure(52);
    EXPECT_TRUE(f.Semaines == attendu);
    if (std::string(c.fixture) == "stp_72.bin") {
      std::vector<Byte> ecrit(TailleStockeeStatut, 0xAA);
      EcrireStatutStocke(f, ecrit.data());
      std::vector<Byte> attenduOctets = s;
      attenduOctets[31] = 0;  // the unused byte is written as zero
      EXPECT_EQ(ecrit, attenduOctets);
    }
  }
  MaxT1SemaineAnciennesBases = 0;
  MaxT1CycleAnciennesBases = 0;
}

// Amounts whose T2 (service amount - T1 - T3 - flat T2) leaves 32 bits
// refuse the record: the ratio looked up while a base opens would overflow.
TEST(SupStatutsDispositions, DesMontantsHorsLimitesRefusentLaFiche) {
  struct Cas {
    const char* fixture;
    std::size_t rang;
    std::size_t decalage;  // of the field set to the value
    std::uint32_t valeur;
    bool lu;
  };
  const Cas cas[] = {
      {"stp_72.bin", 2, 32, 0x80000000u, false},  // service amount -2^31, T1 80000
      {"stp_72.bin", 2, 36, 0x80000000u, false},  // T1 -2^31
      {"stp_72.bin", 2, 40, 0x80000000u, false},  // flat T2 -2^31
      {"stp_72.bin", 2, 32, 0x7FFFFFFFu, true},   // T2 = 2^31 - 1 - 95000 still fits
      {"stp_48.bin", 0, 32, 0x80000000u, false},
      {"stp_68.bin", 1, 40, 0x80000000u, false},  // T3 of the older layouts
      {"stp_72.bin", 2, 44, 0x7FFFFFFFu, true},   // T3 2^31 - 1: T2 about -2^31, still 32 bits
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.fixture) + " @" + std::to_string(c.decalage));
    std::vector<Byte> s = FixtureBytes(__FILE__, c.fixture);
    PutLE32(s.data() + c.decalage, c.valeur);
    TFicheStatut f{};
    EXPECT_EQ(LireStatutStocke(c.rang, s.data(), f, 1), c.lu);
  }
}

class SupStatutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    ReferencesRessource = {};
    CreerTableStatuts();
    CreerStatutsParDefaut();
  }
  void TearDown() override {
    ModeTravail = modeAvant;
    LibererTableStatuts();
  }
  static Cardinal Numero(const std::string& nom) {
    Cardinal trouve = 0;
    PourChaqueStatut([&] {
      if (NomStatutCourant() == nom) trouve = XiNumeroCourant(Statuts());
      return trouve != 0;
    });
    return trouve;
  }
  Byte modeAvant = ModeTravail;
  testsupport::HookGuard hooks_;
};

TEST_F(SupStatutsTest, UneNouvelleBaseALesSixStatutsEtPEGParDefaut) {
  EXPECT_EQ(XiNombreFiches(Statuts()), 6u);
  ASSERT_TRUE(AllerStatutDeRapport(0));
  EXPECT_EQ(NomStatutCourant(), "PEG");
  EXPECT_NEAR(RapportT2T1Statut(), 0.48869, 1e-5);
  EXPECT_EQ(StatutParDefaut(), Numero("PEG"));
  EXPECT_EQ(ChercherStatutDeRapport(100), 0u);  // every status is at least 100 away
  EXPECT_EQ(ChercherStatutDeRapport(3534), Numero("PEPTP autre"));
  EXPECT_EQ(Numero("PEPTP \xE9lectricit\xE9"), 3u);
  // 10000 x ratio: T2 of 84000 at 0.4887.
  EXPECT_EQ(T2ProportionnelStatut(84000), 41050);
  CreerStatutsParDefaut();  // again: names already there are refused
  EXPECT_EQ(XiNombreFiches(Statuts()), 6u);
}

TEST_F(SupStatutsTest, UnStatutStandardNeSeSupprimePas) {
  EXPECT_FALSE(SupprimerStatut(Numero("PEG")));
  EXPECT_FALSE(SupprimerStatut(Numero("Educateur sportif")));
  EXPECT_EQ(XiNombreFiches(Statuts()), 6u);
}

// Deleting the default status gives its teachers the status nearest the
// ratio 4887 and makes that one the default, even when the nearest is the
// one being deleted.
TEST_F(SupStatutsTest, SupprimerLeStatutParDefautNommeUnAutreDefaut) {
  ASSERT_TRUE(CreerStatut("Exact", 148870, 100000, 0));  // ratio exactly 0.4887
  const Cardinal exact = XiNumeroCourant(Statuts());
  DefinirStatutParDefaut(exact);
  EXPECT_EQ(StatutParDefaut(), exact);
  EXPECT_EQ(ChercherStatutDeRapport(4887), exact);
  EXPECT_TRUE(StatutUtiliseNumero(exact));
  ASSERT_TRUE(SupprimerStatut(exact));
  EXPECT_EQ(XiNombreFiches(Statuts()), 6u);
  EXPECT_EQ(StatutParDefaut(), Numero("PEG"));
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(SupStatutsTest, LesSemainesDUnStatutNeSontJamaisVides) {
  ASSERT_TRUE(CreerStatut("Autre", 100000, 50000, 0));
  const Cardinal autre = XiNumeroCourant(Statuts());
  EXPECT_TRUE(Statuts()->Semaines == SemainesStatutParDefaut());
  EXPECT_EQ(Statuts()->QuotiteHebdo, 3500);
  EXPECT_FALSE(ModifierDomaineStatut(TypeDomaineHebdomadaire{}));
  ASSERT_TRUE(ModifierDomaineStatut(TypeDomaineHebdomadaire::Intervalle(1, 5)));
  const Cardinal peg = Numero("PEG");
  // Removing weeks 1 to 41 would empty PEG's set: PEG is left as it was;
  // "Autre" gets weeks 6 and 50.
  const TypeDomaineHebdomadaire ajout = TypeDomaineHebdomadaire{}.Inclure(6).Inclure(50);
  EXPECT_FALSE(ModifierDomaineStatuts(ajout - ajout, SemainesStatutParDefaut(), {peg}));
  EXPECT_TRUE(ModifierDomaineStatuts(ajout, TypeDomaineHebdomadaire::Intervalle(1, 5), {autre}));
  ASSERT_TRUE(XiLire(Statuts(), peg));
  EXPECT_TRUE(Statuts()->Semaines == SemainesStatutParDefaut());
  ASSERT_TRUE(XiLire(Statuts(), autre));
  EXPECT_TRUE(Statuts()->Semaines == ajout);
}

TEST_F(SupStatutsTest, LesReferencesDesRessourcesPassentParLaTable) {
  ASSERT_TRUE(ReferencesRessource.StatutDeRapport && ReferencesRessource.ValeursStatut);
  EXPECT_EQ(ReferencesRessource.StatutDeRapport(4887), Numero("PEG"));
  EXPECT_EQ(ReferencesRessource.StatutParDefaut(), Numero("PEG"));
  ASSERT_TRUE(XiLire(Statuts(), Numero("PETT")));
  ASSERT_TRUE(ModifierMaxT1SemaineStatut(2500));
  Integer t2 = -1, maxSemaine = -1, maxCycle = -1;
  XiLire(Statuts(), 1);
  ReferencesRessource.ValeursStatut(Numero("PETT"), 84000, t2, maxSemaine, maxCycle);
  EXPECT_EQ(t2, 41050);
  EXPECT_EQ(maxSemaine, 2500);
  EXPECT_EQ(maxCycle, 0);
  EXPECT_EQ(XiNumeroCourant(Statuts()), 1u);  // position kept
}

TEST_F(SupStatutsTest, LaConsultationRefuseLesChangements) {
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(CreerStatut("Autre", 1, 1, 0));
  ASSERT_TRUE(XiLire(Statuts(), 1));
  EXPECT_FALSE(ModifierT1Statut(5));
  EXPECT_FALSE(RenommerStatutCourant("X"));
  EXPECT_EQ(NomStatutCourant(), "PEG");
}

}  // namespace
