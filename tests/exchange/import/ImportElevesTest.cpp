#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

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

// A file whose students share surnames with the stored ones and with each
// other: each line goes to the record the matching rules give it (the
// e-mail says which line last wrote a record), or makes a homonym, or is
// ignored. The homonym rules compare names byte for byte, the exact match
// ignores letter case.
TEST_F(BaseDImport, StudentsOfSharedSurnamesEachToItsRecord) {
  ASSERT_TRUE(CreerEleve("MARTIN", "Luc", EncodeDate(2005, 2, 1)));
  ASSERT_TRUE(ModifierIdentifiantEleve("IDE1"));
  ASSERT_TRUE(CreerEleve("MARTIN", "Anne", EncodeDate(2006, 4, 3)));
  ASSERT_TRUE(CreerEleve("Martin", "Paul", 0));
  ASSERT_TRUE(CreerEleve("DURAND", "Luc", EncodeDate(2005, 2, 1)));
  const std::string lignes =
      "MARTIN;Luc;01/02/2005;;s1@x.fr\r\n"      // the same person
      "martin;luc;01/02/2005;;s2@x.fr\r\n"      // the same, in other letters: renamed
      "MARTIN;Marc;01/02/2005;;s3@x.fr\r\n"     // the name and date now stored as "martin": a new student
      "DURAND;Paul;01/02/2005;;s4@x.fr\r\n"     // name and date of another: a homonym
      "Martin;Paul;12/12/2004;;s5@x.fr\r\n"     // name and first name of another: a homonym
      "MARTIN;Paul;;;s6@x.fr\r\n"               // letter case aside, the student without a date
      "MARTIN;;;IDE1;s7@x.fr\r\n"               // by identifier, three differences: ignored
      ";luc;01/02/2005;IDE1;s8@x.fr\r\n"        // by identifier alone, no difference
      ";;;IDX;s9@x.fr\r\n"                      // an unknown identifier without a name: ignored
      "NOUVEAU;Jean;;IDN;s10@x.fr\r\n"          // a new name, with its identifier
      "nouveau;jean;;;s11@x.fr\r\n"             // the same, in other letters
      "MARTIN;Anne;03/04/2006;IDA;s12@x.fr\r\n" // unknown identifier, the person by name: takes it
      "MARTIN;Anne;03/04/2006;IDB;s13@x.fr\r\n";// the person already has another identifier: ignored
  TImportEleves import;
  Importer(import,
           {&VerifierImportNomEtudiant, &VerifierImportPrenomEtudiant, &VerifierImportDateNaissanceEtudiant,
            &VerifierImportIdentEtudiant, &VerifierImportEMailEtudiant},
           lignes);
  EXPECT_EQ(CompteursImport.Crees, 4);
  EXPECT_EQ(CompteursImport.NbHomonymesCrees, 2);
  EXPECT_EQ(CompteursImport.Modifies, 6);
  EXPECT_EQ(NbLignesIgnorees, 3);
  std::map<Cardinal, std::string> eleves;
  PourChaqueEleve(0, [&] {
    const TFicheEleve& f = *Eleves();
    eleves[UniteEleves.Courant()] = NomEleve() + "|" + PrenomEleve() + "|" +
                                    (f.DateNaissance != 0 ? FormatDateTime("dd/mm/yyyy", f.DateNaissance) : "") +
                                    "|" + IdentifiantEleve() + "|" + EmailEleve();
    return false;
  });
  std::vector<std::string> dansLOrdre;
  for (const auto& [numero, texte] : eleves) dansLOrdre.push_back(texte);
  EXPECT_EQ(dansLOrdre, (std::vector<std::string>{
                            "martin|luc|01/02/2005|IDE1|s8@x.fr",
                            "MARTIN|Anne|03/04/2006|IDA|s12@x.fr",
                            "MARTIN|Paul|||s6@x.fr",
                            "DURAND|Luc|01/02/2005||",
                            "MARTIN|Marc|01/02/2005||s3@x.fr",
                            "DURAND|Paul|01/02/2005||s4@x.fr",
                            "Martin|Paul|12/12/2004||s5@x.fr",
                            "nouveau|jean||IDN|s11@x.fr",
                        }));
}

// A name found through the students' index exactly when the walk finds
// it; past the names the index holds equal but the import does not ("\xE1"
// "bc" before "\xC1" "bc").
TEST_F(BaseDImport, StudentNamesFoundByIndexAsByWalk) {
  int n = 0;
  for (const char* nom : {"abc", "ABC", "Abc", "abd", "\xE1" "bc", "\xC1" "bc", "ab", "abc"})
    ASSERT_TRUE(CreerEleve(nom, "P" + std::to_string(++n), 0)) << nom;
  for (const char* nom : {"abc", "ABC", "abd", "\xC1" "BC", "\xC1" "bc", "\xE1" "bc", "\xE1" "BC", "ab", "a", "zzz"})
    EXPECT_EQ(ExisteEleveDeMemeNom(nom), CompterElevesDeMemeNomParcours(nom) > 0) << nom;
  EXPECT_EQ(CompterElevesDeMemeNomParcours("abc"), 4);
  EXPECT_TRUE(ExisteEleveDeMemeNom("\xC1" "BC"));
}

}  // namespace importelevestest
