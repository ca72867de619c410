// Verification of a base, of its tables and of their records.
#include "netlib/NetVerification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "netlib/BaseDeTest.h"
#include "support/TestSupport.h"

using namespace nettest;

namespace {

// A rule of the data code: notes the value of each record it checks and
// refuses one value.
class TRegleValeur : public TCustomVerifiable {
 public:
  // The list is borrowed: it must live as long as the rule can still be run.
  TRegleValeur(std::vector<Integer>* vus, Integer refusee) : vus_(vus), refusee_(refusee) {}
  TResultat* Verifier(TOptionsVerification*) override {
    // The rule looks at the record currently loaded in Table, so the verification must load each
    // record before calling it. The value is noted before the test, so a refused record appears in
    // the list too.
    vus_->push_back(Table->Valeur);
    return Table->Valeur == refusee_ ? new TErreur("valeur refusée") : nullptr;
  }

 private:
  std::vector<Integer>* vus_;
  Integer refusee_;
};

// A verifier whose own check finds `defauts` faults, one corrected at a
// time, each correction asking to check again.
class TVerificateurCorrigeant : public TVerificationArticle {
 public:
  Integer Defauts = 0;
  Integer Appels = 0;
  // Stays at -1 as long as ApresVerification has not run, which differs from 0, a verification
  // that needed no correction.
  Integer Corrections = -1;

 protected:
  TResultat* VerifierPropre(TOptionsVerificationArticle*) override {
    ++Appels;
    return Defauts > 0 ? new TErreur("défaut") : nullptr;
  }
  // Each correction removes one fault, so the retries come to an end: the check finds nothing once
  // Defauts reaches 0.
  void Corriger(TOptionsVerificationArticle*) override { --Defauts; }
  void ApresVerification(TOptionsVerificationArticle* o, TErreur*) override { Corrections = o->NombreCorrections; }
};

TEST(TVerificationArticleTest, OwnCheckRetriedWhileCorrectingThenRulesInOrder) {
  struct Cas {
    const char* nom;
    Integer defauts;
    bool arretSurErreur;
    bool avecRegles;
    Integer appels, corrections;
    std::size_t reglesVues;
    Integer fils;
  };
  // With two faults, the check fails at 2 and at 1 and passes at 0: three calls, two corrections.
  // Both rules then see 20 and the first refuses it. That refusal is the clean record's only
  // child, so the two corrected faults add just one. With the stop option, the single fault is
  // corrected but not checked again, and no rule runs.
  const Cas cas[] = {
      {"no rules: nothing", 1, false, false, 0, -1, 0, 0},
      {"two faults corrected, rules run", 2, false, true, 3, 2, 2, 2},
      {"clean record", 0, false, true, 1, 0, 2, 1},
      {"stop on the first finding", 1, true, true, 1, 1, 0, 1},
  };
  CreerTable();
  Ajouter(20, "X");
  for (const Cas& c : cas) {
    TVerificateurCorrigeant v;
    v.Defauts = c.defauts;
    // An option must be both enabled on the verifier and asked for in the call. Every case asks
    // for the stop below, but it takes effect only where it is enabled here. Correction works in
    // the other cases without this line.
    if (c.arretSurErreur) v.DefinirOptions(OV_Globale, {OV_AvecCorrection, OV_ArretSurErreur});
    std::vector<Integer> vus;
    if (c.avecRegles) {
      EXPECT_TRUE(v.AjouterRegle(new TRegleValeur(&vus, 20)));
      EXPECT_TRUE(v.AjouterRegle(new TRegleValeur(&vus, 99)));
    }
    TOptionsVerificationArticle o(OV_Globale, {OV_AvecCorrection, OV_ArretSurErreur});
    std::unique_ptr<TErreur> e(Garder(v.VerifierArticle(&o)));
    EXPECT_EQ(v.Appels, c.appels) << c.nom;
    EXPECT_EQ(v.Corrections, c.corrections) << c.nom;
    EXPECT_EQ(vus.size(), c.reglesVues) << c.nom;
    EXPECT_EQ(e ? e->NombreFils() : 0, c.fils) << c.nom;
    if (e) { EXPECT_EQ(e->Message(), "TVerificationArticle") << c.nom; }
  }
  // AjouterRegle accepts any TObject, so it has to find out by itself whether the object is a
  // rule, and answers false otherwise.
  TObject pasUneRegle;
  TVerificationArticle v;
  EXPECT_FALSE(v.AjouterRegle(&pasUneRegle));
  XiLiberer(Table);
  Table = nullptr;
}

class NetVerificationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreerTable();
    FabriqueNetBaseHook = [] { return new TBaseTest(); };
    base = static_cast<TBaseTest*>(NetBaseNumero(0));
    ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
    base->ChangerVersion(VersionTest());
    for (Integer v : {10, 20, 30}) Ajouter(v, "R");
    ASSERT_EQ(base->Ecrire(), nullptr);
    base->Controle()->SetEcritureDirecte(false);
    xi = base->Xi();
    // Both origins are enabled because complete and incremental runs are each filtered by their
    // own set: an option not enabled for the origin makes the run check nothing.
    for (Byte origine : {OV_Globale, OV_Partielle}) xi->Verifiable()->DefinirOptions(origine, {OV_AvecCorrection});
    // The refused value is that of the middle record, so a run that stopped at the first error
    // would miss 30.
    ASSERT_TRUE(xi->AjouterVerificateur(new TRegleValeur(&vus, 20)));
  }
  // Searches on index 2 with the value placed in the record buffer. On success the record is the
  // current one, which the notifications need: they are given only a table number.
  bool AllerA(Integer valeur) {
    Table->Valeur = valeur;
    XiChercher(Table, 2);
    return XiStatut == XiStatutLu;
  }

  EnvironnementBase env;
  testsupport::TempDir dir;
  TBaseTest* base = nullptr;
  TNetXi* xi = nullptr;
  std::vector<Integer> vus;
};

TEST_F(NetVerificationTest, ACompleteRunChecksEveryRecordEachTime) {
  // The second turn must see all three records again: a complete run remembers nothing about
  // records already checked.
  for (int tour = 0; tour < 2; ++tour) {
    vus.clear();
    TOptionsVerification o(OV_Globale, {OV_AvecCorrection});
    std::unique_ptr<TErreur> e(Garder(xi->Verifier(&o)));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Message(), "Erreur Verification Articles : .RES");
    EXPECT_EQ(e->NombreFils(), 1);
    EXPECT_EQ(vus, (std::vector<Integer>{10, 20, 30}));
    // A complete run sets up no list of records to check. Only an incremental one does.
    EXPECT_EQ(xi->AVerifier(), nullptr);
  }
}

TEST_F(NetVerificationTest, AnIncrementalRunSeesOnlyTheRecordsSignalledSince) {
  TOptionsVerification o(OV_Partielle, {OV_AvecCorrection});
  Garder(xi->Verifier(&o));
  // The first incremental run has no list to go by, so it checks everything. It leaves an empty
  // list behind, which later notifications fill.
  EXPECT_EQ(vus, (std::vector<Integer>{10, 20, 30}));
  ASSERT_NE(xi->AVerifier(), nullptr);
  EXPECT_EQ(xi->AVerifier()->NombreElements(), 0);

  ASSERT_TRUE(AllerA(10));
  XiModifier(Table);
  Garder(NotifierModificationTable(GM_Modification, base->NumeroTable));
  ASSERT_TRUE(AllerA(30));
  Garder(NotifierModificationTable(GM_Modification, base->NumeroTable));
  Garder(NotifierModificationTable(GM_Suppression, base->NumeroTable));  // 30 leaves the list
  // Deleted after the notification, which needs the record to be still current in order to take it
  // off the list.
  XiSupprimer(Table);
  vus.clear();
  // No error this time, although the record 20 is still there: it was not signalled, so the rule
  // never sees it.
  EXPECT_EQ(xi->Verifier(&o), nullptr);
  EXPECT_EQ(vus, (std::vector<Integer>{10}));
  vus.clear();
  EXPECT_EQ(xi->Verifier(&o), nullptr);
  EXPECT_TRUE(vus.empty());
}

TEST_F(NetVerificationTest, OptionsNotEnabledForTheOriginOrAnInactiveTableCheckNothing) {
  // SetUp enables correction only. A run that asks just for traces has no option left, and ends
  // without calling the rule.
  TOptionsVerification traces(OV_Globale, {OV_AvecTrace});
  EXPECT_EQ(xi->Verifier(&traces), nullptr);
  xi->Verifiable()->SetVerificationActive(false);
  TOptionsVerification o(OV_Globale, {OV_AvecCorrection});
  EXPECT_EQ(xi->Verifier(&o), nullptr);
  EXPECT_TRUE(vus.empty());
}

class TBaseVerifiee : public TBaseTest {
 public:
  TErreur* TraiterApresVerifier(TOptionsVerificationBase* o) override {
    // Copied into the object during the call, so that the test can look at the marks once the run
    // is over.
    TableEnErreur = o->TablesEnErreur.GetBit(NumeroTable);
    Bits = o->TablesEnErreur.Taille();
    return nullptr;
  }
  bool TableEnErreur = false;
  Integer Bits = 0;
};

TEST(NetBaseVerificationTest, TheBaseMarksTheFailingTablesAndSwitchesItselfOff) {
  EnvironnementBase env;
  testsupport::TempDir dir;
  CreerTable();
  FabriqueNetBaseHook = [] { return new TBaseVerifiee(); };
  auto* base = static_cast<TBaseVerifiee*>(NetBaseNumero(0));
  IVerifiable* comme = SupportsAs<IVerifiable>(static_cast<TObject*>(base));
  ASSERT_EQ(comme, static_cast<IVerifiable*>(base));
  auto inscrite = [&] {
    // The list is fetched at each call, so the same test serves before and after the base is
    // released.
    const auto v = TSingletonVerifiables::Instance()->Verifiables();
    return std::find(v.begin(), v.end(), comme) != v.end();
  };
  EXPECT_TRUE(inscrite());
  ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  base->ChangerVersion(VersionTest());
  Ajouter(20, "R");
  ASSERT_EQ(base->Ecrire(), nullptr);  // the record gets its slot, by which it is verified
  std::vector<Integer> vus;
  base->Xi()->Verifiable()->DefinirOptions(OV_Globale, {OV_AvecCorrection});
  base->Xi()->AjouterVerificateur(new TRegleValeur(&vus, 20));
  comme->DefinirOptions(OV_Globale, {OV_AvecCorrection});

  TOptionsVerification o(OV_Globale, {OV_AvecCorrection});
  std::unique_ptr<TResultat> e(Garder(comme->Verifier(&o)));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Message(), "TNetBase.Verifier : Erreur de vérification");
  EXPECT_TRUE(base->TableEnErreur);
  // The marks are indexed by table number, and there is one more bit than there are tables.
  EXPECT_EQ(base->Bits, base->NombreTables() + 1);
  EXPECT_FALSE(comme->VerificationActive());
  EXPECT_EQ(comme->Verifier(&o), nullptr);  // switched off until switched on again

  // From here base and comme point to a released object. The check below only compares the address
  // and does not use it.
  LibererNetBases();
  EXPECT_FALSE(inscrite());
}

}  // namespace
