// The global data module: the change signal and its mirror into the base
// file component, the unsaved-changes question, and the automatic closing's
// timer.
#include "display/main/EcrGlobale.h"

#include <gtest/gtest.h>

#include "application/Fichier.h"
#include "application/SupFichiers.h"
#include "application/SupNetBase.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "netlib/Droits.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "support/HookGuard.h"

namespace ecr_globale_test {

// The open base's session (one that may change outside consultation), a
// loaded base file, and the module; all put back afterwards.
class FicheGlobalesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks.Keep(ModeTravail);
    ModeTravail = 1;
    NetBaseNumero(NumeroNetBaseCourante)->SetClasseSession([] { return new TSupSessionDeTravail(); });
    fiche = std::make_unique<TFicheGlobales>();
    fiche->SurNomFichier = [this](TObject*) { ++titres; };
    FichierOWK().SetCharge(true);
    ParametresBase()->MarquerModifie(false);
    ParametresUtilisateur()->MarquerModifie(false);
  }
  void TearDown() override {
    fiche.reset();
    ReinitialiserFichiersBase();
    FichierOWK().SetCharge(false);
    LibererNetBases();
    ParametresBase()->MarquerModifie(false);
    ParametresUtilisateur()->MarquerModifie(false);
  }
  TNetSessionDeTravail* Session() { return NetBaseNumero(NumeroNetBaseCourante)->Session(); }

  testsupport::HookGuard hooks;
  std::unique_ptr<TFicheGlobales> fiche;
  Integer titres = 0;
};

TEST_F(FicheGlobalesTest, SignallingTwiceNotifiesOnceAndTheFileFollows) {
  fiche->SignalerModification();
  fiche->SignalerModification();
  EXPECT_TRUE(Session()->Modifiee());
  EXPECT_TRUE(FichierOWK().Modifie());
  EXPECT_EQ(titres, 1);
  EXPECT_TRUE(fiche->BaseModifiee());
  fiche->SignalerEnregistrement();
  EXPECT_FALSE(FichierOWK().Modifie());
  EXPECT_FALSE(fiche->BaseModifiee());
  EXPECT_EQ(titres, 2);
}

// A base made after the module (the program makes its base as it opens
// the first one): once loaded, its session's state shows in the file.
TEST_F(FicheGlobalesTest, ABaseMadeAfterTheModuleIsFollowedOnceLoaded) {
  FichierOWK().SetCharge(false);
  LibererNetBases();
  NetBaseNumero(NumeroNetBaseCourante)->SetClasseSession([] { return new TSupSessionDeTravail(); });
  Session()->MarquerModifiee();  // as a conversion leaves it
  FichierOWK().SetCharge(true);
  EXPECT_TRUE(FichierOWK().Modifie());
  EXPECT_TRUE(fiche->BaseModifiee());
  const Integer avant = titres;
  Session()->MarquerNonModifiee();
  EXPECT_FALSE(FichierOWK().Modifie());
  fiche->SignalerModification();
  EXPECT_TRUE(FichierOWK().Modifie());
  EXPECT_EQ(titres, avant + 2);
}

TEST_F(FicheGlobalesTest, InConsultationNothingChanges) {
  ModeTravail = 2;
  fiche->SignalerModification();
  EXPECT_FALSE(Session()->Modifiee());
  EXPECT_FALSE(FichierOWK().Modifie());
  EXPECT_EQ(titres, 0);
}

TEST_F(FicheGlobalesTest, WhatCountsAsUnsavedChanges) {
  // The base parameters' own flag, without a session event: still modified
  // after a save that had nothing to clear in the session.
  ParametresBase()->MarquerModifie(true);
  EXPECT_TRUE(fiche->BaseModifiee());
  fiche->SignalerEnregistrement();
  EXPECT_TRUE(fiche->BaseModifiee());
  // The session's event clears the parameters' and preferences' flags.
  fiche->SignalerModification();
  ParametresUtilisateur()->MarquerModifie(true);
  fiche->SignalerEnregistrement();
  EXPECT_FALSE(ParametresBase()->EstModifie());
  EXPECT_FALSE(fiche->BaseModifiee());
  // Without a loaded base nothing counts.
  ParametresBase()->MarquerModifie(true);
  FichierOWK().SetCharge(false);
  EXPECT_FALSE(fiche->BaseModifiee());
}

TEST_F(FicheGlobalesTest, TheClosingLocksTheElapsedWeeksAndWaitsForTheNextMonday) {
  const TDateTime debut = EncodeDate(2026, 8, 31);  // a Monday
  NouveauxParametresBase(debut);
  fiche->Maintenant = [] { return EncodeDate(2026, 9, 20) + 10.0 / 24; };  // week 3's Sunday
  fiche->ArmerClotureAutomatique();
  EXPECT_TRUE(fiche->TimerClotureAuto->Enabled());
  EXPECT_EQ(fiche->TimerClotureAuto->Interval(), Cardinal(15 * 3600000));
  const TypeDomaineHebdomadaire& verrouillees = ParametresBase()->DomaineVerrouillage();
  EXPECT_TRUE(verrouillees.Contient(1));
  EXPECT_TRUE(verrouillees.Contient(2));
  EXPECT_FALSE(verrouillees.Contient(3));
  fiche->ArreterClotureAutomatique();
  EXPECT_FALSE(fiche->TimerClotureAuto->Enabled());
  NouveauxParametresBase();
}

TEST_F(FicheGlobalesTest, ABackupDelayBeyondThePlatformTimerIsNotCutShort) {
  fiche->ArmerSauvegarde(Int64(0xFFFFFFFFLL) + 1000);
  EXPECT_TRUE(fiche->TimerSauvegarde->Enabled());
  EXPECT_EQ(fiche->TimerSauvegarde->Interval(), 0xFFFFFFFFu);
  EXPECT_EQ(fiche->MinuterieSauvegardeLongue().Restant(), 1000);
  fiche->ArreterSauvegarde();
  EXPECT_FALSE(fiche->TimerSauvegarde->Enabled());
}

}  // namespace ecr_globale_test
