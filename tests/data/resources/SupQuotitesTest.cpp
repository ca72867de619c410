/*
 * Tests the weekly service quotas of teachers: the stored record layouts, the initial spread of a
 * yearly service over the weeks, later changes, deletion, and reading back through a library base.
 * SupQuotitesTest builds the resource, status and quota tables in memory, and its helpers make a
 * teacher, read his weeks and build the expected ones. SupQuotitesBase drops the quota and
 * resource tables again so that a TBaseQuotites can make and own its own, then works on files in a
 * temporary folder. The tables, parameters and working mode are globals, so what a test changes is
 * put back in TearDown.
 */
#include "data/resources/SupQuotites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "data/resources/PileTraitements.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupStatuts.h"
#include "data/resources/SuperviseurDeTest.h"
#include "netlib/BaseDeTest.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

using testsupport::FixtureBytes;
using testsupport::WriteFileBytes;

namespace {

// Smallest library base holding quotas. Resources are created and declared ahead of quotas because
// a quota refers to its teacher. A table that already exists is kept and just declared again, so a
// fixture that wants tables made by the base has to free its own first.
class TBaseQuotites : public TNetBase {
 public:
  TBaseQuotites()
      : TNetBase(CreerFormatterBinaire, [](TNetBase* b, TClasseFormatter c) -> TNetControleBase* {
          return new nettest::TControleTest(b, c);
        }) {}
  ~TBaseQuotites() override { OublierTables(); }
  void DeclarerTables(const TypeVersionBase&) override {
    if (!Ressources()) CreerTableRessources();
    if (!Quotites()) CreerTableQuotites();
    DeclarerTableRessources();
    DeclarerTableQuotites();
  }
  TypeVersionBase Version() const override { return {"Test", 6, 0, 0, 0}; }
};

class SupQuotitesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(FabriqueNetBaseHook);
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    ReferencesRessource = {};
    // The parameters and the CFA switch are copied before a test changes them, since TearDown
    // writes both back into globals shared with the rest of the process.
    parametres = ParametresEtablissement;
    cfa = ParametresBase()->CFA();
    CreerTableRessources();
    CreerTableStatuts();
    CreerStatutsParDefaut();
    CreerTableQuotites();
  }
  void TearDown() override {
    // The mode goes back first: a test may stop on a failed assertion while still in consultation,
    // where deletions are refused.
    ModeTravail = modeAvant;
    ParametresBase()->ModifierActivationCFA(cfa);
    ParametresEtablissement = parametres;
    LibererTableQuotites();
    LibererTableStatuts();
    LibererTableRessources();
    VersionBaseOuverte = {};
  }
  // Adds a teacher through the shared resource buffer and returns his record number, leaving him
  // current. The counter gives each teacher a distinct identifier. The address stands for the one
  // a loaded base would give, and matters when a stored quota has to find him. EXPECT is used
  // because ASSERT cannot appear in a function that returns a value.
  static Cardinal Professeur(const char* nom, Integer service, Integer adresse = 0) {
    InitialiserRessource(GenreProfesseur, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    Ressources()->DefinirQuotiteService(service);
    Ressources()->Adresse = adresse;
    EXPECT_TRUE(UniteRessources.Ajouter());
    return XiNumeroCourant(Ressources());
  }
  // Moves the quota table to this teacher's record and copies its weeks, so the caller can go on
  // reading Quotites() for the same teacher afterwards.
  static std::vector<Integer> Valeurs(Cardinal professeur) {
    EXPECT_TRUE(AllerQuotite(professeur));
    return std::vector<Integer>(Quotites()->Valeurs, Quotites()->Valeurs + NombreSemainesQuotite);
  }
  // Weeks are numbered from 1 and stored from index 0: Repartition(3500, 1, 41) fills indices 0 to
  // 40 and leaves 41 to 51 at zero.
  static std::vector<Integer> Repartition(Integer valeur, Integer premiere, Integer derniere) {
    std::vector<Integer> v(NombreSemainesQuotite, 0);
    for (Integer w = premiere; w <= derniere; ++w) v[w - 1] = valeur;
    return v;
  }
  TParametresEtablissement parametres;
  bool cfa = false;
  Byte modeAvant = ModeTravail;
  testsupport::HookGuard hooks_;
};

// Every layout reads the teacher and the 52 values; a teacher that cannot
// be found refuses the record (in every layout), so no quota record is
// ever without its teacher.
TEST_F(SupQuotitesTest, ChaqueDispositionSeLitEtUnProfesseurAbsentEstRefuse) {
  // 1120 has to match the teacher reference held in the fixtures; reading turns that stored
  // address into the record number prof.
  const Cardinal prof = Professeur("Durand", 0, 1120);
  const std::vector<Byte> courant = FixtureBytes(__FILE__, "app_212.bin");
  for (const char* nom : {"app_216.bin", "app_420.bin", "app_212.bin"}) {
    SCOPED_TRACE(nom);
    std::vector<Byte> s = FixtureBytes(__FILE__, nom);
    ASSERT_TRUE(std::any_of(DispositionsQuotite().begin(), DispositionsQuotite().end(),
                            [&](const TDispositionStockee& d) { return d.Taille == Integer(s.size()); }));
    TFicheQuotite f{};
    ASSERT_TRUE(LireQuotiteStockee(s.data(), f, 8));
    EXPECT_EQ(f.Adresse, 8);
    EXPECT_EQ(f.Professeur, prof);
    // Each week has its own value, 107 for week 1 up to 5207 for week 52, so a shifted or swapped
    // week cannot go unnoticed.
    for (Integer w = 1; w <= 52; ++w) EXPECT_EQ(f.Valeurs[w - 1], 100 * w + 7);
    // The buffer is filled beforehand so that a byte the writer leaves untouched shows up as a
    // difference from the current layout, which is the expected output whichever layout was read.
    std::vector<Byte> ecrit(TailleStockeeQuotite, 0xAA);
    ASSERT_TRUE(EcrireQuotiteStockee(f, ecrit.data()));
    EXPECT_EQ(ecrit, courant);

    // The first four bytes hold the teacher's address. No resource has 4242, so the lookup fails,
    // and the record cleared on the next line must still have teacher 0.
    PutLE<Integer>(s.data(), 4242);
    f = TFicheQuotite{};
    EXPECT_FALSE(LireQuotiteStockee(s.data(), f, 8));
    EXPECT_EQ(f.Professeur, 0u);
  }
  TFicheQuotite orpheline{};
  orpheline.Professeur = 999;
  std::vector<Byte> ecrit(TailleStockeeQuotite);
  EXPECT_FALSE(EcrireQuotiteStockee(orpheline, ecrit.data()));
}

// Apprentice-centre mode: 143500 over the 41 weeks of the teacher's status
// gives 3500 on each of them. Otherwise the service over 52 weeks, and a
// base in weekly mode is put in annual mode first.
TEST_F(SupQuotitesTest, LaQuotiteInitialeSuitLeModeDeLaBase) {
  ParametresEtablissement.ApportProfesseurAnnuel = true;
  ParametresBase()->ModifierActivationCFA(true);
  const Cardinal prof = Professeur("Durand", 143500);
  // The teacher is read, changed in the buffer and written back before CreerQuotite, which takes
  // the number of weeks from his stored status.
  ASSERT_TRUE(XiLire(Ressources(), prof));
  Ressources()->DefinirStatut(Integer(StatutParDefaut()));
  ASSERT_TRUE(XiModifier(Ressources()));
  ASSERT_TRUE(CreerQuotite(prof));
  EXPECT_EQ(Valeurs(prof), Repartition(3500, 1, 41));
  EXPECT_FALSE(CreerQuotite(prof));  // one record per teacher
  EXPECT_EQ(XiNombreFiches(Quotites()), 1u);

  ParametresBase()->ModifierActivationCFA(false);
  const Cardinal autre = Professeur("Martin", 52000);
  ASSERT_TRUE(CreerQuotite(autre));
  EXPECT_EQ(Valeurs(autre), Repartition(1000, 1, 52));

  ParametresEtablissement.ApportProfesseurAnnuel = false;
  // 100 a week becomes 100 x 52 = 5200 a year, and the initial quota divides it again into 100 for
  // each week.
  ParametresEtablissement.ApportProfesseurParDefaut = 100;
  InitialiserQuotite(0);
  EXPECT_TRUE(ParametresEtablissement.ApportProfesseurAnnuel);
  EXPECT_EQ(ParametresEtablissement.ApportProfesseurParDefaut, 5200);
  EXPECT_EQ(std::vector<Integer>(Quotites()->Valeurs, Quotites()->Valeurs + 52), Repartition(100, 1, 52));

  InitialiserRessource(GenreSalle, 0);
  ASSERT_TRUE(UniteRessources.Ajouter());
  EXPECT_FALSE(CreerQuotite(XiNumeroCourant(Ressources())));  // not a teacher
  EXPECT_FALSE(CreerQuotite(999));
  // The refused creations must close the treatments they open as well, so the stack is back to
  // empty.
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(SupQuotitesTest, ModificationsDesQuotitesDuProfesseurCourant) {
  ParametresEtablissement.ApportProfesseurAnnuel = true;
  const Cardinal prof = Professeur("Durand", 52000);
  ASSERT_TRUE(XiLire(Ressources(), prof));
  EXPECT_FALSE(ExisteQuotiteRessourceCourante());
  // Missing record made first, then the value on the weeks given.
  ASSERT_TRUE(ModifierQuotiteHebdomadaire(0, TypeDomaineHebdomadaire::Intervalle(11, 52)));
  EXPECT_TRUE(ExisteQuotiteRessourceCourante());
  EXPECT_EQ(Valeurs(prof), Repartition(1000, 1, 10));
  // Spread again over the weeks that have a value.
  ASSERT_TRUE(XiLire(Ressources(), prof));
  Ressources()->DefinirQuotiteService(26000);
  ASSERT_TRUE(XiModifier(Ressources()));
  // The share is still a 52nd of the service, 26000 / 52 = 500, even though ten weeks receive it;
  // the total is not concentrated into 2600 on each of them.
  ASSERT_TRUE(AffecterQuotitesDuProfesseur());
  EXPECT_EQ(Valeurs(prof), Repartition(500, 1, 10));
  ASSERT_TRUE(ModifierQuotiteHebdomadaire(0, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  ASSERT_TRUE(AffecterQuotitesDuProfesseur());  // no week has a value: all 52
  EXPECT_EQ(Valeurs(prof), Repartition(500, 1, 52));

  ModeTravail = ModeConsultation;
  EXPECT_FALSE(ModifierQuotiteHebdomadaire(7, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  SupprimerQuotite(prof);
  // The deletion tried in consultation is judged by its effect: the record can still be found.
  EXPECT_TRUE(AllerQuotite(prof));
  ModeTravail = modeAvant;
  EXPECT_TRUE(SupprimerQuotite(prof));
  EXPECT_FALSE(SupprimerQuotite(prof));
  EXPECT_EQ(XiNombreFiches(Quotites()), 0u);
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(SupQuotitesTest, UnEnregistrementPourChaqueProfesseurNomme) {
  Professeur("Durand", 0);
  Professeur("Martin", 0);
  CreerRessourcesParDefaut();  // the nameless teacher gets none
  CreerQuotitesPourTousLesProfesseurs();
  EXPECT_EQ(XiNombreFiches(Quotites()), 2u);
}

class SupQuotitesBase : public SupQuotitesTest {
 protected:
  void SetUp() override {
    SupQuotitesTest::SetUp();
    // These two tables are freed because DeclarerTables creates a table just when it is missing.
    // The factory hook must also be in place before NetBaseNumero(0) is asked for the base.
    LibererTableQuotites();
    LibererTableRessources();
    FabriqueNetBaseHook = [] { return new TBaseQuotites(); };
    base = static_cast<TBaseQuotites*>(NetBaseNumero(0));
    ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  }
  void TearDown() override {
    for (Integer slot : {NT_RES, NT_APP}) NumerosTables[slot] = 0;
    SupQuotitesTest::TearDown();
  }
  nettest::EnvironnementBase env;
  testsupport::TempDir dir;
  TBaseQuotites* base = nullptr;
};

// The library's saved copy of the tables, restored after a deletion, gives
// back the deleted record with its values (they live in the record).
TEST_F(SupQuotitesBase, UneTableRestaureeApresUneSuppressionRetrouveSesValeurs) {
  base->ChangerVersion({"Test", 6, 0, 0, 0});
  ParametresEtablissement.ApportProfesseurAnnuel = true;
  const Cardinal prof = Professeur("Durand", 52000);
  ASSERT_TRUE(CreerQuotite(prof));
  ASSERT_EQ(base->SauverTables(), nullptr);
  ASSERT_TRUE(SupprimerQuotite(prof));
  // Made after the save, so the restore has to remove Martin's record as well as bring back
  // Durand's; a count of 1 proves both.
  ASSERT_TRUE(CreerQuotite(Professeur("Martin", 104000)));
  ASSERT_EQ(base->RestaurerTables(false), nullptr);
  EXPECT_EQ(XiNombreFiches(Quotites()), 1u);
  EXPECT_EQ(Valeurs(prof), Repartition(1000, 1, 52));
  ASSERT_TRUE(SupprimerQuotite(prof));
  EXPECT_EQ(XiNombreFiches(Quotites()), 0u);
}

// A stored quota whose teacher is gone is refused (the question answered
// Yes): the table holds only the records that have their teacher, and the
// refused one is named among the records left out.
TEST_F(SupQuotitesBase, UneQuotiteSansSonProfesseurEstRefuseeALaLecture) {
  base->ChangerVersion({"Test", 3, 0, 0, 0});  // the 420-byte layout
  const Cardinal prof = Professeur("Durand", 0, 1120);
  // The file is three slots of 420 bytes: a filler slot, the orphan at 420 and the good record at
  // 840. Putting the orphan first shows that reading goes on after a refusal.
  std::vector<Byte> fichier(420, 0xFF);
  const std::vector<Byte> bonne = FixtureBytes(__FILE__, "app_420.bin");
  std::vector<Byte> orpheline = bonne;
  PutLE<Integer>(orpheline.data(), 4242);
  fichier.insert(fichier.end(), orpheline.begin(), orpheline.end());
  fichier.insert(fichier.end(), bonne.begin(), bonne.end());
  WriteFileBytes(dir.File("PLAN.APP"), fichier);
  auto* table = static_cast<TNetXi*>(base->Table(NumerosTables[NT_APP]));
  std::unique_ptr<TErreur> erreur(table->Fichier()->Lire(nullptr, true));
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(table->ArticlesEcartes().size(), 1u);
  ASSERT_EQ(XiNombreFiches(Quotites()), 1u);
  // Week 1 of the fixture holds 100 x 1 + 7 = 107, so the record kept is the good one.
  EXPECT_EQ(Valeurs(prof)[0], 107);
  EXPECT_EQ(Quotites()->Professeur, prof);
}

}  // namespace
