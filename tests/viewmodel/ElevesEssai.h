// A base for the students' screens: every table made through the opening
// order (coursdetest::BaseDeCours), classes with their partitions and parts
// created as the program creates them, students and their memberships.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"

namespace eleves_essai {

// Helpers that create one record each and answer its number, to be chained from the top down: a
// class, its partition, a part of it, then a student enrolled in one of them. A failed creation is
// reported with the name but does not stop the test.
class BaseEleves : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // Texts come back as their keys, so tests compare keys and do not depend on a language.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  }
  static Cardinal Classe(const std::string& nom) {
    EXPECT_TRUE(CreerRessource(GenreClasse, "", nom, 0, false, 0, "")) << nom;
    return UniteRessources.Courant();
  }
  static Cardinal Partition(Cardinal classe, const std::string& nom) {
    EXPECT_TRUE(CreerPartition(nom, classe)) << nom;
    // Looked up by class and name, so names should differ within a class.
    return NumeroPartitionParClasseEtNom(classe, nom);
  }
  static Cardinal Partie(Cardinal partition, const std::string& nom) {
    EXPECT_TRUE(CreerRessource(GenrePartieTD, "", nom, 0, false, Integer(partition), "")) << nom;
    return UniteRessources.Courant();
  }
  static Cardinal Option(Cardinal classe, const std::string& nom) {
    // Takes the class, unlike Partie, and finds the class's options partition itself.
    EXPECT_TRUE(CreerRessource(GenrePartieOption, "", nom, 0, false, Integer(NumeroPartitionOptions(classe)), ""))
        << nom;
    return UniteRessources.Courant();
  }
  static Cardinal Eleve(const std::string& nom, const std::string& prenom = "") {
    EXPECT_TRUE(CreerEleve(nom, prenom, 0)) << nom;
    return XiNumeroCourant(Eleves());
  }
  static void Inscrire(Cardinal eleve, Cardinal ressource) {
    // A refusal leaves this helper only, not the test.
    ASSERT_TRUE(AjouterEleveARessource(eleve, ressource)) << eleve << " " << ressource;
  }
};

}  // namespace eleves_essai
