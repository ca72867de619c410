// The tables of curricula, modules, their relations, subject contributions
// and contribution periods, made empty for a test with the supervisor
// connected; subjects and course typologies come from a fake of the course
// data:
//   subjects 1 to 5, address 100 x number;
//   typologies 1 course (address 1000), 2 TD part (2000), 3 option part
//   (3000), 4 without structure (4000); the default typology is 1.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "data/resources/CreationRessources.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "support/HookGuard.h"

namespace cursustest {

// The fake course data.
inline void InstallerServicesCours() {
  // Emptied first, so that a service not set below keeps nothing from an earlier installation.
  ServicesApports = {};
  ServicesApports.MatiereExiste = [](Cardinal m) { return m >= 1 && m <= 5; };
  ServicesApports.MatiereDAdresse = [](Integer a) {
    // An address counts only if it is an exact multiple of 100 with a quotient from 1 to 5: 300
    // gives subject 3, while 250, 600 and 0 give 0, meaning none.
    return a % 100 == 0 && a / 100 >= 1 && a / 100 <= 5 ? Cardinal(a / 100) : Cardinal(0);
  };
  // No range check here: subject 9 would get address 900, which MatiereDAdresse does not turn back
  // into a subject.
  ServicesApports.AdresseMatiere = [](Cardinal m) { return Integer(m) * 100; };
  ServicesApports.TypologieExiste = [](Cardinal t) { return t >= 1 && t <= 4; };
  ServicesApports.TypologieDAdresse = [](Integer a) {
    return a % 1000 == 0 && a / 1000 >= 1 && a / 1000 <= 4 ? Cardinal(a / 1000) : Cardinal(0);
  };
  ServicesApports.AdresseTypologie = [](Cardinal t) { return Integer(t) * 1000; };
  ServicesApports.StructureTypologie = [](Cardinal t) {
    // The structure has the same value as the typology for 1 to 3; typology 4 and unknown numbers
    // have none.
    return t >= 1 && t <= 3 ? Byte(t) : Byte(StructureAucune);
  };
  ServicesApports.TypologieParDefaut = [] { return Cardinal(1); };
}

// Typology numbers, to be kept in step with the ranges tested in InstallerServicesCours.
constexpr Cardinal Cours = 1, TD = 2, Option = 3, SansStructure = 4;

// Fixture with helpers that add a record and return its number. They leave that record current in
// its table, so a test that relies on another current record must read it again.
class CursusApportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The globals are handed over before the lines below replace them; done later, the test's own
    // values would be the ones kept.
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesCursus);
    hooks_.Keep(ServicesApports);
    hooks_.Keep(CascadeRessource);
    hooks_.Keep(ElementsFamilles);
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    ReferencesRessource = {};
    ServicesCursus = {};
    InstallerServicesCours();
    // The resources carried by a class are the parts that Ressource noted in classeDe. The map is
    // read at each call, so parts added after SetUp count too: with parts 2 and 3 noted under
    // class 1, asking for class 1 gives 2 and 3.
    ReferencesRessource.RessourcesPortees = [this](Cardinal classe, TypeTableIndices& portees) {
      TableIndVider(portees);
      for (const auto& [partie, sa] : classeDe)
        if (sa == classe) TableIndInsererTrie(partie, portees);
    };
    CreerTableRessources();
    CreerTableCalendriers();
    CreerTableCursus();
    CreerTableModules();
    CreerTableRelationsCursusModule();
    CreerTableApportsMatiere();
    CreerTableRelationsApportPeriode();
  }
  // Frees the tables in the reverse order of their creation, relations before the records they
  // link, then undoes the supervisor's connection.
  void TearDown() override {
    LibererTableRelationsApportPeriode();
    LibererTableApportsMatiere();
    LibererTableRelationsCursusModule();
    LibererTableModules();
    LibererTableCursus();
    LibererTableCalendriers();
    LibererTableRessources();
    LibererTablesUtilisateurs();
    CodeUtilisateurConnecte.clear();
    ModeTravail = modeAvant;
  }

  Cardinal NouveauCursus(const std::string& libelle, const std::string& code = "") {
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value. After a
    // refused creation the number returned is therefore that of whatever record is current.
    EXPECT_TRUE(CreerCursus(libelle, code)) << libelle;
    return XiNumeroCourant(Cursus());
  }
  Cardinal NouveauModule(const std::string& libelle, const std::string& code = "") {
    EXPECT_TRUE(CreerModuleAvecCode(libelle, code)) << libelle;
    return XiNumeroCourant(Modules());
  }
  // A resource following a curriculum; a part belongs to `classe`.
  Cardinal Ressource(TGenreRessource genre, const std::string& nom, Cardinal cursus, Cardinal classe = 0) {
    // The record is prepared in the table's buffer, and Ajouter comes last, once the fields are
    // filled in. The number exists only after that, so classeDe is completed at the end.
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->DefinirCursus(Integer(cursus));
    if (classe != 0) Ressources()->Partition = 1;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    const Cardinal n = XiNumeroCourant(Ressources());
    if (classe != 0) classeDe[n] = classe;
    return n;
  }
  // Gives a record of a unit the address `adresse` (as a load would).
  static void DonnerAdresse(TUniteTableBase& unite, Cardinal numero, Integer adresse) {
    // Reads the record, overwrites its first Integer through the handle and writes it back; this
    // relies on the address being the first field of the unit's record. A failed ASSERT leaves
    // this helper only, not the calling test.
    ASSERT_TRUE(XiLire(unite.Handle(), numero));
    *static_cast<Integer*>(unite.Handle()) = adresse;
    XiModifier(unite.Handle());
    ASSERT_EQ(XiStatut, XiStatutRien);
  }
  Cardinal Apport(Byte genre, Cardinal element, Cardinal matiere, Cardinal typologie, Integer valeur = 1) {
    // The two calls order their arguments differently: value, subject, element, typology, kind
    // here, but kind, element, subject, typology in the search. Swapped numbers would still
    // compile.
    EXPECT_TRUE(AjouterApportPourMatiereEtElement(valeur, matiere, element, typologie, genre));
    return AllerApportMatiere(genre, element, matiere, typologie) ? XiNumeroCourant(ApportsMatiere()) : 0;
  }
  Integer ValeurApport(Byte genre, Cardinal element, Cardinal matiere, Cardinal typologie) {
    // -1 stands for no such contribution, so that it differs from a stored 0.
    return AllerApportMatiere(genre, element, matiere, typologie) ? ApportsMatiere()->Valeur : -1;
  }

  // Part number to class number.
  std::map<Cardinal, Cardinal> classeDe;
  // Initialised when the fixture is built, before SetUp connects the supervisor, so TearDown can
  // put back the earlier mode.
  Byte modeAvant = ModeTravail;
  testsupport::HookGuard hooks_;
};

}  // namespace cursustest
