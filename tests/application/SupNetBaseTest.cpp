// The program's base classes: the control file carries the preferences
// block, its formatter reads ".SMP" whatever the case, the sessions say when
// a base may be changed.
#include <gtest/gtest.h>

#include "application/SupNetBase.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "framework/Formatter.h"
#include "netlib/Droits.h"
#include "netlib/NetFormatter.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "support/TextesDesCles.h"

namespace {

// Each test works on base 0, which the replaced hook supplies as a TSupNetBaseUtilisateur. The
// parameters, the work mode and the interrupted-read flag are globals shared by the whole test
// program, so SetUp prepares them and TearDown puts them back.
class SupNetBase : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both hooks are handed to the guard before either is replaced, here or later in a test body.
    hooks_.Keep(FabriqueNetBaseHook);
    hooks_.Keep(CreerToutesLesTablesHook);
    InscrireFormatterBase();
    NouveauxParametresBase(45000);
    InitialiserParametresEtablissement();
    FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); };
    LectureInterrompue = false;
  }
  void TearDown() override {
    LibererNetBases();
    // The session test ends with mode 2, which would otherwise carry over into the next test.
    ModeTravail = 1;
    LectureInterrompue = false;
    InitialiserParametresEtablissement();
  }
  testsupport::TempDir dir;
  testsupport::HookGuard hooks_;
};

// The product's version record, as the base's own version and in the
// library database file's header: the name at offsets 4 (its length) and 5,
// the four numbers at 260.
TEST_F(SupNetBase, LaVersionDuProduitPorteSonNomEtSesQuatreNombres) {
  const TypeVersionBase v = VersionProduit();
  EXPECT_EQ(v.Nom, "ZENDROVALIQUE");
  EXPECT_EQ((std::vector<Integer>{v.Majeur, v.Mineur, v.Release, v.Build}), (std::vector<Integer>{6, 0, 7, 2}));
  EXPECT_EQ(TSupNetBaseUtilisateur().Version().Nom, "ZENDROVALIQUE");
  Byte entete[TailleEnteteNetDatabase];
  TNetDatabaseFormatter::EncoderEntete(v, entete);
  // The thirteen letters fill offsets 5 to 17, so offset 18 is the first byte after the name. The
  // buffer is not initialised here, so the zero expected there has to come from the encoder.
  EXPECT_EQ(entete[4], 13);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(entete + 5), 13), "ZENDROVALIQUE");
  EXPECT_EQ(entete[18], 0);
  // Each number takes four bytes, lowest byte first: 6, 0, 7 and 2 fill offsets 260 to 275.
  EXPECT_EQ(testsupport::Hex(std::vector<Byte>(entete + 260, entete + 276)),
            "06 00 00 00 00 00 00 00 07 00 00 00 02 00 00 00");
}

TEST_F(SupNetBase, LeFichierDeControlePorteLeBlocDesPreferences) {
  TNetBase* base = NetBaseNumero(0);
  ASSERT_EQ(base->SetNomFichier(dir.File("Plan.smp")), nullptr);  // the extension's case does not matter
  ParametresEtablissement.NomEtablissement = "Collège Voltaire";
  ASSERT_EQ(base->Ecrire(), nullptr);
  const std::vector<Byte> fichier = testsupport::ReadFileBytes(dir.File("Plan.smp"));
  ASSERT_GE(fichier.size(), 64u);
  EXPECT_EQ(fichier[0], 6);  // never FF FF: the table formatter must not take it
  EXPECT_EQ(base->VersionCourante().Majeur, 6);

  // With the name emptied in memory, only the file can bring it back. The counting hook is set
  // after the write, so the single creation expected below belongs to the read.
  ParametresEtablissement.NomEtablissement.clear();
  Integer creations = 0;
  CreerToutesLesTablesHook = [&] { ++creations; };
  ASSERT_EQ(base->Lire(), nullptr);
  EXPECT_EQ(ParametresEtablissement.NomEtablissement, "Collège Voltaire");
  EXPECT_EQ(creations, 1);

  // While a connection reads the base, the block is not read again.
  ParametresEtablissement.NomEtablissement = "Autre";
  // The file still holds "Collège Voltaire", so "Autre" surviving shows the block was skipped; the
  // count staying at 1 shows the tables were not created again either.
  ConnexionEnCours = true;
  ASSERT_EQ(base->Lire(), nullptr);
  ConnexionEnCours = false;
  EXPECT_EQ(ParametresEtablissement.NomEtablissement, "Autre");
  EXPECT_EQ(creations, 1);
}

TEST_F(SupNetBase, LesOptionsDeLaBaseCommandentLaLectureDesParametres) {
  TNetBase* base = NetBaseNumero(0);
  ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  ParametresEtablissement.NomEtablissement = "Écrit";
  TMemoryStream flux;
  TBinaryFormatter f(&flux);
  ASSERT_EQ(base->Controle()->EcrireParametres(&f, 0x7FFFFFFF), nullptr);
  auto relire = [&] {
    // Writing and reading both move the stream's position, so every pass has to start again from
    // the beginning.
    flux.SetPosition(0);
    TErreur* e = base->Controle()->LireParametres(&f, 0x7FFFFFFF);
    EXPECT_EQ(e, nullptr);
    delete e;
  };
  // The stream holds "Écrit" and memory now holds "Gardé": the name found after a read tells
  // whether the block was applied. The case that skips it must come first, since the later reads
  // overwrite "Gardé".
  ParametresEtablissement.NomEtablissement = "Gardé";

  base->InclureOption(OB_SansParametres);
  relire();
  EXPECT_EQ(ParametresEtablissement.NomEtablissement, "Gardé");
  EXPECT_FALSE(base->Option(OB_SansCommandes));
  base->ExclureOption(OB_SansParametres);

  base->InclureOption(OB_SansCommandes);
  relire();
  EXPECT_EQ(ParametresEtablissement.NomEtablissement, "Écrit");
  EXPECT_TRUE(base->Option(OB_SansCommandes));  // on before, kept on
  // The same bytes are read with the option off beforehand, and it stays off: the read preserves
  // the option's state both ways.
  base->ExclureOption(OB_SansCommandes);
  relire();
  EXPECT_FALSE(base->Option(OB_SansCommandes));
}

TEST_F(SupNetBase, LesParametresNeSEcriventQueDansUneBaseVerrouillee) {
  TNetBase* base = NetBaseNumero(0);
  ASSERT_EQ(base->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  // No lock was taken on the base, so an error object comes back, which the test must delete.
  TErreur* erreur = base->Controle()->EcrireParametresFichier();
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "Impossible d'écrire les paramètres d'une base non verrouillée");
  delete erreur;
}

TEST_F(SupNetBase, LaSessionMonoposteRefuseLesChangementsAvantLaLectureEtEnConsultation) {
  TNetBase* base = NetBaseNumero(0);
  auto* session = dynamic_cast<TSupSessionDeTravailMonoposte*>(base->Session());
  ASSERT_NE(session, nullptr);
  TSupSessionDeTravail simple;
  struct Cas {
    Byte mode;
    bool ecritureDirecte, simple, monoposte;
  };
  // Mode 1 with direct writing is the one case that separates the two sessions: the plain one
  // accepts changes, the single-user one refuses. In mode 2 both refuse, whatever the
  // direct-writing flag.
  for (const Cas& c : {Cas{1, true, true, false}, Cas{1, false, true, true}, Cas{2, false, false, false},
                       Cas{2, true, false, false}}) {
    ModeTravail = c.mode;
    base->Controle()->SetEcritureDirecte(c.ecritureDirecte);
    EXPECT_EQ(simple.PeutEtreModifiee(), c.simple) << int(c.mode) << c.ecritureDirecte;
    EXPECT_EQ(session->PeutEtreModifiee(), c.monoposte) << int(c.mode) << c.ecritureDirecte;
  }
}

}  // namespace
