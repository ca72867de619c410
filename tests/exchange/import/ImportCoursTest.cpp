#include <gtest/gtest.h>

#include <functional>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRessource.h"
#include "exchange/import/ImportDeTest.h"

namespace importcourstest {

using importdetest::BaseDImport;

const std::vector<importdetest::TControle> ColonnesCours = {
    &VerifierImportCodeMatiere,     &VerifierImportLibelleMatiere,       &VerifierImportDureeCours,
    &VerifierImportNombreSeancesCours, &VerifierImportDomaineCours,      &VerifierImportPeriodeCalendrierCours,
    &VerifierImportNomEnseignantCours, &VerifierImportSalleCours,        &VerifierImportTypologieCours,
    &VerifierImportMemoCours};

// The courses of the base, in creation order.
std::vector<TypeCours> TousLesCours() {
  std::vector<TypeCours> cours;
  PourChaqueCours([&] {
    cours.push_back(*TableCours());
    return false;
  }, 0);
  return cours;
}

TEST_F(BaseDImport, CoursesLineByLine) {
  struct Cas {
    const char* ligne;
    Integer crees, ignorees, professeurs, salles, typologies;
    std::function<void(const TypeCours&)> verifier;
  } cas[] = {
      // A week list without a number of sessions: as many sessions as weeks,
      // not floating.
      {"M2;Matiere 2;1;;1..4;;DUPONT;;;", 1, 0, 1, 0, 0,
       [](const TypeCours& c) {
         EXPECT_EQ(c.NombreSeances, 4u);
         EXPECT_EQ(c.SeancesMobiles, 0);
         EXPECT_EQ(c.SemainesPotentielles, TypeDomaineHebdomadaire::Intervalle(1, 4));
       }},
      // Fewer sessions than weeks: floating; more: floating and counted as
      // they are.
      {"M2;Matiere 2;1;2;1..4;;DUPONT;;;", 1, 0, 1, 0, 0,
       [](const TypeCours& c) {
         EXPECT_EQ(c.SeancesMobiles, 1);
         EXPECT_EQ(c.ModePlace, MP_Fixe);
       }},
      {"M2;Matiere 2;1;6;1..4;;;S101;;", 1, 0, 0, 1, 0,
       [](const TypeCours& c) {
         EXPECT_EQ(c.SeancesMobiles, 1);
         EXPECT_EQ(c.NombreSeances, 6u);
         EXPECT_EQ(c.ModePlace, MP_VariableCumulable);
       }},
      // An unknown calendar period gives the modifiable weeks.
      {"M2;Matiere 2;1;;;<Inconnu>P1;DUPONT;;;", 1, 0, 1, 0, 0,
       [](const TypeCours& c) { EXPECT_EQ(c.SemainesPotentielles, ParametresTraitement()->DomaineModifiable(true)); }},
      // The default typology's shown name, whatever its case, is the
      // typology "Cours".
      {"M2;Matiere 2;1;;1;;DUPONT;;normal;", 1, 0, 1, 0, 0,
       [](const TypeCours& c) {
         ASSERT_TRUE(ChercherTypologieCours());
         EXPECT_EQ(c.Typologie, UniteTypologies.Courant());
       }},
      {"M2;Matiere 2;1;;1;;DUPONT;;Atelier;a\xA7" "b", 1, 0, 1, 0, 1,
       [](const TypeCours& c) { EXPECT_NE(c.Memo, 0u); }},
      // No resource by name: the line is ignored.
      {"M2;Matiere 2;1;;1;;;;;", 0, 1, 0, 0, 0, [](const TypeCours&) {}},
  };
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
    return cle == "SupAffTypologieCoursParDefaut" ? std::string("Normal") : cle;
  });
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    coursdetest::FermerBaseDeCours();
    coursdetest::OuvrirBaseDeCours();
    const bool sansPonderationNormale = PonderationNormale() == 0;
    const std::size_t avant = TousLesCours().size();
    TImportCours import;
    Importer(import, ColonnesCours, std::string(c.ligne) + "\r\n");
    EXPECT_EQ(CompteursImport.Crees, c.crees);
    EXPECT_EQ(NbLignesIgnorees, c.ignorees);
    EXPECT_EQ(CompteursImport.ProfesseursCrees, c.professeurs);
    EXPECT_EQ(CompteursImport.SallesCreees, c.salles);
    EXPECT_EQ(CompteursImport.TypologiesCreees, c.typologies);
    const std::vector<TypeCours> cours = TousLesCours();
    ASSERT_EQ(cours.size(), avant + std::size_t(c.crees));
    if (c.crees == 0) continue;
    // Both weightings of 1 (36000): the weighting created once when missing.
    EXPECT_EQ(CompteursImport.PonderationsCreees, sansPonderationNormale ? 1 : 0);
    EXPECT_EQ(ValeurPonderation(cours.back().Ponderation), 36000u);
    EXPECT_EQ(cours.back().Ponderation, cours.back().PonderationT2);
    c.verifier(cours.back());
  }
}

// Each line adds a course: the same file twice makes every course twice,
// and the report of a course import always says nothing was modified.
TEST_F(BaseDImport, CoursesImportedTwice) {
  TImportCours import;
  const std::string fichier = "M2;Matiere 2;1;;1..2;;DUPONT;;;\r\nM3;Matiere 3;1;;3;;DUPONT;S1;;\r\n";
  const std::size_t avant = TousLesCours().size();
  Importer(import, ColonnesCours, fichier);
  EXPECT_EQ(CompteursImport.ProfesseursCrees, 1);
  const std::string rapport = Importer(import, ColonnesCours, fichier);
  EXPECT_EQ(CompteursImport.ProfesseursCrees, 0);
  EXPECT_EQ(TousLesCours().size(), avant + 4);
  EXPECT_NE(rapport.find(" - EcrImportAucuneDonneeMAJ\r\n"), std::string::npos);
  // Every course has the teacher of its line, the one created by the first
  // import.
  Integer avecProfesseur = 0;
  PourChaqueCours([&] {
    TEnsembleNumeros professeurs;
    ListerProfesseursCours(TypeDomaineHebdomadaire::Intervalle(1, 52), &professeurs);
    if (professeurs.NombreElements == 1) ++avecProfesseur;
    return false;
  }, 0);
  EXPECT_EQ(avecProfesseur, Integer(avant + 4));
}

}  // namespace importcourstest
