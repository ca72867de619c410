// The starting point of the course tests: every table of a base created
// through the opening order (the course rows filled), the default records
// made, the supervisor connected, and subjects 1 to 9 (each at the address
// of its slot). Resources are made directly in the resource table.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/courses/InstallationCours.h"
#include "data/courses/SupAffDomaine.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupFractionnementCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/SuperviseurDeTest.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupRessource.h"
#include "support/HookGuard.h"

namespace coursdetest {

constexpr Integer TailleMatiere = 228;
constexpr Cardinal NombreMatieres = 9;

// Subjects 1 to 9 of the real subjects table: 1 the nameless subject, the
// others "M2" to "M9"; subject n is at address n x 228 (as if read from a
// file).
inline void CreerMatieres() {
  for (Cardinal n = 2; n <= NombreMatieres; ++n)
    ASSERT_TRUE(CreerMatiere("M" + std::to_string(n), "Matiere " + std::to_string(n))) << n;
  for (Cardinal n = 1; n <= NombreMatieres; ++n) {
    ASSERT_TRUE(XiLire(TableMatieres(), n)) << n;
    TableMatieres()->Adresse = Integer(n) * TailleMatiere;
    XiModifier(TableMatieres());
  }
  XiLire(TableMatieres(), 0);
}

// A new base: the supervisor connected, every table created through the
// opening order, the default records and subjects 1 to 9; and its end.
inline void OuvrirBaseDeCours() {
  ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  InstallerDonneesCours();
  CreerToutesLesTables();
  CreerStructuresParDefaut();
  CreerMatieres();
}
inline void FermerBaseDeCours() {
  LibererToutesLesTables();
  ReinitialiserTablesOuverture();
  for (Integer& n : NumerosTables) n = 0;
}

class BaseDeCours : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesMatieres);
    hooks_.Keep(ServicesCours);
    hooks_.Keep(ServicesApports);
    hooks_.Keep(ServicesAffDomaine);
    OuvrirBaseDeCours();
  }
  void TearDown() override { FermerBaseDeCours(); }

  // Fields of a course's record written straight into it, without a change
  // signal (no stamp).
  template <class Changer>
  static void EcrireCours(Cardinal cours, Changer changer) {
    ASSERT_TRUE(LireCours(cours));
    changer(*TableCours());
    ASSERT_TRUE(XiModifier(TableCours()));
  }
  // A course's state and place written straight into its record.
  static void FixerEtat(Cardinal cours, Byte etat, Cardinal place = 0) {
    ASSERT_TRUE(LireCours(cours));
    TableCours()->Etat = etat;
    TableCours()->Place = EtatPlace(etat) ? place : PlaceIndefinie();
    ASSERT_TRUE(ModifierCoursCourant());
  }
  // A simple course of 10 sessions over weeks 1-10, split for weeks 1-4:
  // the parent, the remainder (weeks 5-10) and the placed part (1-4).
  struct TFamille {
    Cardinal Pere, Reste, Place;
  };
  TFamille Famille() {
    const Cardinal c = Cours(Semaines(1, 10));
    TResultatFractionnement r;
    EXPECT_TRUE(FractionnerCours(Semaines(1, 4), 4, Semaines(1, 52), r));
    return {c, r.CoursReste, r.CoursPlace};
  }

  // A resource added directly (no cascade of a real creation).
  Cardinal Ressource(TGenreRessource genre, const std::string& nom, Integer occurrences = 1, Integer partition = 0) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Partition = partition;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    if (genre == GenreSalle) Ressources()->DefinirOccurrences(occurrences);
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  // A simple course of subject 1 over the weeks (fixed sessions).
  Cardinal Cours(const TypeDomaineHebdomadaire& semaines, Cardinal duree = 2) {
    EXPECT_TRUE(CreerCours(1, duree, 0, false, semaines, semaines));
    return CoursCourant();
  }
  // A course of a kind (its kind written after the creation).
  Cardinal CoursDeGenre(TypeGenreCours genre, const TypeDomaineHebdomadaire& semaines) {
    const Cardinal c = Cours(semaines);
    TableCours()->Genre = genre;
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
  static TypeDomaineHebdomadaire Semaines(Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }
  static TypeCours Fiche(Cardinal cours) {
    TypeCours c{};
    EXPECT_TRUE(XiCopierFiche(TableCours(), cours, &c)) << cours;
    return c;
  }
  static Cardinal NombreLiens() { return XiNombreFiches(TableRelationsCours()); }

  // The hooks and service tables the tests fill, put back after each test.
  testsupport::HookGuard hooks_;
};

}  // namespace coursdetest
