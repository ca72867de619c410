// A small base of curricula and modules for the curricula screens' tests,
// built in memory through the data layer (the supervisor connected):
//   subjects 2 to 9 "Matiere n" (codes "Mn"); typologies Aucun, Cours,
//   TD, TP, Option;
//   curriculum "Bac Pro" (C1): Matiere 2 Cours 10h, Matiere 3 TD 2h, and
//   modules "Atelier" (M1: Matiere 4 Cours 3h, Matiere 5 TD 1h30) and
//   "Projet" (M2: Matiere 6 Aucun 0h54);
//   curriculum "CAP" (C2): Matiere 2 TD 4h and the module "Atelier";
//   curriculum "Vide" (C3): nothing;
//   the class "6A" follows C1 and has its own contribution Matiere 2 Cours
//   12h (an old base's); the class "6B" carries the TD part "6B TD1",
//   which follows C2; the class "6C" follows nothing.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"
#include "RessourcesEssai.h"

namespace cursusessai {

struct TBaseCursus {
  Cardinal Aucun = 0, Cours = 0, TD = 0, TP = 0, Option = 0;
  Cardinal C1 = 0, C2 = 0, C3 = 0, M1 = 0, M2 = 0;
  Cardinal Classe6A = 0, Classe6B = 0, Classe6C = 0, TD1 = 0;
};

inline Cardinal TypologieNommee(const std::string& nom) {
  for (Cardinal t = 1; t <= XiNombreFiches(TableTypologies()); ++t)
    if (LireTypologie(t) && LibelleTypologieCourante() == nom) return t;
  ADD_FAILURE() << nom;
  return 0;
}

inline Cardinal NouveauCursusEssai(const std::string& nom) {
  EXPECT_TRUE(CreerCursus(nom, "")) << nom;
  return XiNumeroCourant(Cursus());
}
inline Cardinal NouveauModuleEssai(const std::string& nom, const std::string& code = "") {
  EXPECT_TRUE(CreerModuleAvecCode(nom, code)) << nom;
  return XiNumeroCourant(Modules());
}
inline void ApportEssai(Byte genre, Cardinal element, Cardinal matiere, Cardinal typologie, Integer centiemes) {
  EXPECT_TRUE(AjouterApportPourMatiereEtElement(centiemes, matiere, element, typologie, genre))
      << Integer(genre) << " " << element << " " << matiere;
}
// A class's own contribution, as an old base holds it (written straight in).
inline void ApportClasseEssai(Cardinal classe, Cardinal matiere, Cardinal typologie, Integer centiemes) {
  UniteApportsMatiere.ViderTampon();
  ApportsMatiere()->Valeur = centiemes;
  ApportsMatiere()->Matiere = matiere;
  ApportsMatiere()->GenreElement = GenreApportClasse;
  ApportsMatiere()->Element = classe;
  ApportsMatiere()->Typologie = typologie;
  EXPECT_TRUE(XiAjouter(ApportsMatiere()));
}
inline void SuivreCursus(Cardinal ressource, Cardinal cursus) {
  ASSERT_TRUE(XiLire(Ressources(), ressource));
  Ressources()->DefinirCursus(Integer(cursus));
  ASSERT_TRUE(XiModifier(Ressources()));
}

inline void OuvrirBaseCursus(TBaseCursus& b) {
  coursdetest::OuvrirBaseDeCours();
  ParametresBase()->ModifierActivationModulesEtCursus(true);
  b.Aucun = TypologieNommee("Aucun");
  b.Cours = TypologieNommee("Cours");
  b.TD = TypologieNommee("TD");
  b.TP = TypologieNommee("TP");
  b.Option = TypologieNommee("Option");
  b.C1 = NouveauCursusEssai("Bac Pro");
  b.C2 = NouveauCursusEssai("CAP");
  b.C3 = NouveauCursusEssai("Vide");
  b.M1 = NouveauModuleEssai("Atelier");
  b.M2 = NouveauModuleEssai("Projet");
  ApportEssai(GenreApportCursus, b.C1, 2, b.Cours, 1000);
  ApportEssai(GenreApportCursus, b.C1, 3, b.TD, 200);
  ApportEssai(GenreApportModule, b.M1, 4, b.Cours, 300);
  ApportEssai(GenreApportModule, b.M1, 5, b.TD, 150);
  ApportEssai(GenreApportModule, b.M2, 6, b.Aucun, 90);
  ApportEssai(GenreApportCursus, b.C2, 2, b.TD, 400);
  EXPECT_TRUE(CreerRelationCursusModule(b.C1, b.M1));
  EXPECT_TRUE(CreerRelationCursusModule(b.C1, b.M2));
  EXPECT_TRUE(CreerRelationCursusModule(b.C2, b.M1));
  b.Classe6A = testsupport::CreerRessourceEssai(GenreClasse, "6A");
  b.Classe6B = testsupport::CreerRessourceEssai(GenreClasse, "6B");
  b.Classe6C = testsupport::CreerRessourceEssai(GenreClasse, "6C");
  b.TD1 = testsupport::CreerRessourceEssai(GenrePartieTD, "6B TD1", 0, 0, b.Classe6B);
  SuivreCursus(b.Classe6A, b.C1);
  SuivreCursus(b.TD1, b.C2);
  ApportClasseEssai(b.Classe6A, 2, b.Cours, 1200);
}

inline void FermerBaseCursus() {
  coursdetest::FermerBaseDeCours();
  NouveauxParametresUtilisateur();
}

class BaseCursus : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesMatieres);
    hooks_.Keep(ServicesCours);
    hooks_.Keep(ServicesApports);
    hooks_.Keep(ServicesCursus);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    OuvrirBaseCursus(base_);
  }
  void TearDown() override { FermerBaseCursus(); }

  TBaseCursus base_;
  testsupport::HookGuard hooks_;
};

}  // namespace cursusessai
