// A small base for the print-mailing tests: the resources table (teachers,
// classes) and the students table, with e-mail addresses, the supervisor
// connected, and the hooks the data layer needs kept as they were.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/resources/AffichageHooks.h"
#include "data/resources/SuperviseurDeTest.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupStatuts.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace basemail {

// Made with the tables, freed with them (a member of a fixture).
class BaseMailEssai {
 public:
  // The hooks are kept before the supervisor is connected and the tables are made, so what those
  // calls find or change comes after the saving.
  BaseMailEssai() {
    hooks.Keep(ServicesRelations);
    hooks.Keep(ServicesNomsRessources);
    hooks.Keep(ReferencesRessource);
    hooks.Keep(ServicesAppartenances);
    hooks.Keep(ServicesAffichage);
    hooks.Keep(TexteDeCleHook);
    EXPECT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    // Back to zero for each base: `Ressource` and `Eleve` increment before they assign, so the
    // first record of each table gets identifier 1, whatever earlier tests added.
    CompteurIdentifiantsRessources = 0;
    CompteurIdentifiantsEleves = 0;
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableLibellesClasse();
    CreerTableLibellesSalle();
    CreerTableCivilites();
    CreerTableStatuts();
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
  }
  // Frees the tables in the reverse order of their creation. `ModeTravail` is global and a test
  // may switch it to consultation, so it is put back for the next one. The member `hooks` is
  // destroyed after this body, hence the tables are freed with the hooks still in place.
  ~BaseMailEssai() {
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableStatuts();
    LibererTableCivilites();
    LibererTableLibellesSalle();
    LibererTableLibellesClasse();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
    ModeTravail = ModeModification;
  }
  // Fills the shared current record, adds it, and returns its record number, not its
  // `Identifiant`. The tables must exist, so a `BaseMailEssai` has to be alive although the method
  // is static.
  static Cardinal Ressource(TGenreRessource genre, const std::string& nom, const std::string& prenom = "",
                            const std::string& email = "") {
    InitialiserRessource(genre, 0);
    // The code is the first three bytes of the name: "Dupont" gives "Dup", "6A" stays whole, and
    // "Prof0" and "Prof1" share "Pro".
    EcrireChaineCourte(Ressources()->Code, 16, nom.substr(0, 3));
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    EcrireChaineCourte(Ressources()->Prenom, 30, prenom);
    EcrireChaineCourte(Ressources()->EMail, 50, email);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    // A failed addition marks the test as failed without stopping it; the number below is returned
    // all the same.
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  // Works as `Ressource` does, on the students' current record and with a counter of their own.
  static Cardinal Eleve(const std::string& nom, const std::string& prenom, const std::string& email) {
    InitialiserEleve();
    EcrireChaineCourte(Eleves()->Nom, 25, nom);
    EcrireChaineCourte(Eleves()->Prenom, 25, prenom);
    EcrireChaineCourte(Eleves()->EMail, 60, email);
    Eleves()->Identifiant = ++CompteurIdentifiantsEleves;
    EXPECT_TRUE(UniteEleves.Ajouter()) << nom;
    return XiNumeroCourant(Eleves());
  }

  testsupport::HookGuard hooks;
};

}  // namespace basemail
