// The program's base object: named after the open base file, its tables
// persistent, its peer the current one and local.
#include <gtest/gtest.h>

#include "application/BaseZV.h"
#include "application/SupNetBase.h"
#include "database/ReseauInterlocuteurs.h"
#include "database/ReseauObjets.h"
#include "netlib/Comportements.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace {

class BaseZV : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keep comes before the assignment, so that the guard holds the earlier factory and not the
    // one set here.
    hooks_.Keep(FabriqueNetBaseHook); FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); }; }
  void TearDown() override {
    // The current peer is reached through static calls, so it would outlast a test; both managers
    // are ended before the net bases are freed.
    TGestionnaireTypesInterlocuteur::Finaliser();
    TGestionnaireIdentificationReseau::Finaliser();
    LibererNetBases();
  }
  testsupport::TempDir dir;
  testsupport::HookGuard hooks_;
};

TEST_F(BaseZV, LaBaseDuProgrammeEstLInterlocuteurLocalCourant) {
  // No PLAN.SMP is written on the disk: giving net base 0 the path is enough for Nom() to answer
  // it in full.
  ASSERT_EQ(NetBaseNumero(0)->SetNomFichier(dir.File("PLAN.SMP")), nullptr);
  auto* base = new TBaseZV(TTypeInterlocuteurPersistanceZV::StaticClass(), nullptr);
  EXPECT_EQ(base->Nom(), dir.File("PLAN.SMP"));
  ASSERT_NE(base->Interlocuteur(), nullptr);
  EXPECT_EQ(TGestionnaireTypesInterlocuteur::InterlocuteurCourant(), base->Interlocuteur());
  EXPECT_EQ(base->Interlocuteur()->Comportement(), TComportementLocal::StaticClass());
  EXPECT_EQ(base->Interlocuteur()->Base(), base);
  ASSERT_EQ(base->TypesInterlocuteurs().NombreElements(), 1);

  TCustomTable* table = base->CreerTable(TArticle::StaticClass());
  // The cast gives null unless the table's real class is TTablePersistante or derives from it.
  EXPECT_NE(dynamic_cast<TTablePersistante*>(table), nullptr);
  delete base;
}

TEST_F(BaseZV, SansFichierOuvertLeNomEstVide) {
  // Net base 0 is given no file name here, and TearDown frees the bases after each test, so no
  // earlier path can show.
  auto* base = new TBaseZV(TTypeInterlocuteurPersistanceZV::StaticClass(), nullptr);
  EXPECT_EQ(base->Nom(), "");
  delete base;
}

}  // namespace
