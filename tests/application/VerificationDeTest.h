// The starting point of the verification tests: a new base of the
// program's version named "<temp>/Lycee.SMP" with every table (the opening
// order installed), its default records, subjects "M2" to "M4", the
// supervisor connected and administering the base (repairs allowed).
// Resources and courses are made through the data operations, then given
// the defects each test needs by writing their records directly.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "application/OuvertureBase.h"
#include "application/SupNetBase.h"
#include "application/SupTests.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "framework/Traduction.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace verificationdetest {

class BaseAVerifier : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(FabriqueNetBaseHook);
    hooks_.Keep(TexteDeCleHook);
    hooks_.Keep(AfficherMessageHook);
    hooks_.Keep(ConnecteEstAdministrateurHook);
    hooks_.Keep(ServicesMatieres);
    hooks_.Keep(ServicesVerification);
    InscrireFormatterBase();
    InstallerOuvertureBase();
    NetNombreTentatives = 2;
    NetPauseTentativeMs = 0;
    LectureInterrompue = false;
    NouveauxParametresBase(45000);
    InitialiserParametresEtablissement();
    FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); };
    AfficherMessageHook = [](Integer, const std::string&, const std::string&, Integer) { return ID_Non; };
    ConnecteEstAdministrateurHook = [] { return true; };
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    base = NetBaseNumero(0);
    ASSERT_EQ(base->SetNomFichier(dir.File("Lycee.SMP")), nullptr);
    base->ChangerVersion(VersionProduit());
    CreerTablesDeLaBase(base);
    CreerStructuresParDefaut();
    for (const char* nom : {"M2", "M3", "M4"}) ASSERT_TRUE(CreerMatiere(nom, nom)) << nom;
  }
  void TearDown() override {
    CodeUtilisateurConnecte.clear();
    LibererToutesLesTables();
    LibererNetBases();
    DesinstallerOuvertureBase();
    LectureInterrompue = false;
    InitialiserParametresEtablissement();
    for (Integer& n : NumerosTables) n = 0;
  }

  static TypeDomaineHebdomadaire Semaines(Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }
  static TypeDomaineHebdomadaire SemainesDe(std::initializer_list<Integer> liste) {
    TypeDomaineHebdomadaire d;
    for (Integer s : liste) d.Inclure(s);
    return d;
  }
  static Cardinal Ressource(TGenreRessource genre, const std::string& nom, Integer occurrences = 1) {
    EXPECT_TRUE(CreerRessource(genre, "", nom, 0, false, 0, "")) << nom;
    if (genre == GenreSalle) {
      Ressources()->DefinirOccurrences(occurrences);
      EXPECT_TRUE(UniteRessources.Modifier());
    }
    return XiNumeroCourant(Ressources());
  }
  // A simple course of subject 2, not placed, over the weeks (fixed sessions).
  static Cardinal Cours(const TypeDomaineHebdomadaire& semaines, Cardinal duree = 2) {
    EXPECT_TRUE(CreerCours(2, duree, 0, false, semaines, semaines));
    return CoursCourant();
  }
  // Writes a course record as the routine leaves it (no check, no stamp).
  template <class F>
  static void Abimer(Cardinal cours, F changer) {
    ASSERT_TRUE(LireCours(cours));
    changer(*TableCours());
    XiModifier(TableCours());
  }
  static TypeCours Fiche(Cardinal cours) { return CopieCours(cours); }
  static Cardinal Nombre(const TUniteTableBase& unite) { return unite.Existe() ? XiNombreFiches(unite.Handle()) : 0; }

  testsupport::TempDir dir;
  TNetBase* base = nullptr;
  testsupport::HookGuard hooks_;
};

}  // namespace verificationdetest
