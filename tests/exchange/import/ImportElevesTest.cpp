#include <gtest/gtest.h>

#include <functional>

#include "data/courses/SupPartition.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "exchange/import/ImportDeTest.h"
#include "platform/SysUtils.h"

namespace importelevestest {

using importdetest::BaseDImport;

const std::vector<importdetest::TControle> ColonnesEleves = {
    &VerifierImportNomEtudiant,  &VerifierImportPrenomEtudiant,         &VerifierImportDateNaissanceEtudiant,
    &VerifierImportIdentEtudiant, &VerifierImportNumeroNationalEtudiant, &VerifierImportDiplomeEtudiant,
    &VerifierImportSexeEtudiant};

Cardinal Eleve(const std::string& nom, const std::string& prenom) {
  Cardinal trouve = 0;
  PourChaqueEleve(0, [&] {
    if (NomEleve() != nom || PrenomEleve() != prenom) return false;
    trouve = UniteEleves.Courant();
    return true;
  });
  return trouve;
}

TFicheEleve FicheEleve(Cardinal eleve) {
  TFicheEleve f{};
  EXPECT_TRUE(XiCopierFiche(Eleves(), eleve, &f));
  return f;
}

// The lines of a students file on a base holding MARTIN Luc (born on
// 1 February 2005, identifier "IDE1", national number "NN1") and BERNARD
// Anne (national number "NN2"), neither extracted.
TEST_F(BaseDImport, StudentsLineByLine) {
  struct Cas {
    const char* lignes;
    Integer crees, modifies, homonymes, ignorees, refuses;
    const char* extraits;  // the students extracted after the pass
    std::function<void()> verifier;
  } cas[] = {
      // One difference (no date in the line) updates; nothing to write.
      {"MARTIN;Luc;;IDE1;;;", 0, 0, 0, 0, 0, "MARTIN Luc;", [] {}},
      // Two differences: the identifier points to another person.
      {"MARTIN;;;IDE1;;;", 0, 0, 0, 1, 0, "", [] {}},
      {"MARTIN;Paul;01/02/2005;;;;", 1, 0, 1, 0, 0, "MARTIN Paul;", [] { EXPECT_NE(Eleve("MARTIN", "Paul"), 0u); }},
      {"martin;Luc;01/02/2005;;;;F", 0, 1, 0, 0, 0, "martin Luc;",
       [] {
         // The name found ignoring case takes the line's letter case.
         const TFicheEleve f = FicheEleve(Eleve("martin", "Luc"));
         EXPECT_EQ(f.Sexe, 1);
       }},
      // Without a sex column a stored sex stays.
      {"MARTIN;Luc;01/02/2005;;;;", 0, 0, 0, 0, 0, "MARTIN Luc;", [] {}},
      // A national number another student holds is refused, and the line
      // changes nothing else: no modification counted.
      {"MARTIN;Luc;01/02/2005;;NN2;;", 0, 0, 0, 0, 1, "MARTIN Luc;",
       [] { EXPECT_EQ(LireChaineCourte(FicheEleve(Eleve("MARTIN", "Luc")).NumeroNational, 16), "NN1"); }},
      {"X1;A;;;NN9;;\r\nX2;B;;;NN9;;", 2, 0, 0, 0, 1, "X1 A;X2 B;",
       [] {
         EXPECT_EQ(LireChaineCourte(FicheEleve(Eleve("X1", "A")).NumeroNational, 16), "NN9");
         EXPECT_EQ(LireChaineCourte(FicheEleve(Eleve("X2", "B")).NumeroNational, 16), "");
       }},
      // A TD part of an unknown class: the class, the partition and the part
      // are created, the student joins the part.
      {"DUVAL;Eve;;;;<T1><Groupes>G1;", 1, 0, 0, 0, 0, "DUVAL Eve;",
       [] {
         EXPECT_EQ(CompteursImport.ClassesCreees, 1);
         EXPECT_EQ(CompteursImport.PartitionsCreees, 1);
         EXPECT_EQ(CompteursImport.PartiesTDCreees, 1);
         Cardinal partie = 0;
         PourChaqueRessourceDeGenre(GenrePartieTD, [&] {
           if (NomRessourceCourante() == "G1") partie = UniteRessources.Courant();
           return partie != 0;
         });
         ASSERT_NE(partie, 0u);
         EXPECT_TRUE(AllerRelationEleveRessource(Eleve("DUVAL", "Eve"), GenrePartieTD, partie));
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lignes);
    coursdetest::FermerBaseDeCours();
    coursdetest::OuvrirBaseDeCours();
    ASSERT_TRUE(CreerEleve("MARTIN", "Luc", EncodeDate(2005, 2, 1)));
    ASSERT_TRUE(ModifierIdentifiantEleve("IDE1"));
    ASSERT_TRUE(ModifierNumeroNationalEleve("NN1"));
    ASSERT_TRUE(CreerEleve("BERNARD", "Anne", EncodeDate(2006, 4, 3)));
    ASSERT_TRUE(ModifierNumeroNationalEleve("NN2"));
    PourChaqueEleve(0, [] {
      MarquerEleve(false);
      return false;
    });
    TImportEleves import;
    Importer(import, ColonnesEleves, std::string(c.lignes) + "\r\n");
    EXPECT_EQ(CompteursImport.Crees, c.crees);
    EXPECT_EQ(CompteursImport.Modifies, c.modifies);
    EXPECT_EQ(CompteursImport.NbHomonymesCrees, c.homonymes);
    EXPECT_EQ(NbLignesIgnorees, c.ignorees);
    EXPECT_EQ(CompteursImport.NbNumerosNationauxIgnores, c.refuses);
    // Every student the pass created or updated is extracted.
    std::string extraits;
    PourChaqueEleve(0, [&] {
      if (Eleves()->Marque) extraits += NomEleve() + " " + PrenomEleve() + ";";
      return false;
    });
    EXPECT_EQ(extraits, c.extraits);
    c.verifier();
  }
}

// The name count through the students' index equals the walk's.
TEST_F(BaseDImport, StudentNamesCountedByIndexAsByWalk) {
  int n = 0;
  for (const char* nom : {"abc", "ABC", "Abc", "abd", "\xE1" "bc", "ab", "abc"})
    ASSERT_TRUE(CreerEleve(nom, "P" + std::to_string(++n), 0)) << nom;
  for (const char* nom : {"abc", "ABC", "abd", "\xC1" "BC", "\xE1" "bc", "ab", "a", "zzz"})
    EXPECT_EQ(CompterElevesDeMemeNom(nom), CompterElevesDeMemeNomParcours(nom)) << nom;
  EXPECT_EQ(CompterElevesDeMemeNom("abc"), 4);
}

}  // namespace importelevestest
