#include <gtest/gtest.h>

#include <functional>

#include "data/courses/SupMatiere.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRessource.h"
#include "exchange/import/ImportDeTest.h"
#include "netlib/BaseUtilisateurs.h"

namespace importprofesseurstest {

using importdetest::BaseDImport;

const std::vector<importdetest::TControle> ColonnesProfesseurs = {
    &VerifierImportCodeRessource, &VerifierImportNomRessource,      &VerifierImportPrenomProfesseur,
    &VerifierImportIdentRessource, &VerifierImportMatieresProfesseur, &VerifierImportCiviliteProfesseur,
    &VerifierImportMotDePasseProfesseur};

TFicheRessource Professeur(const std::string& nom, const std::string& prenom) {
  TFicheRessource f{};
  PourChaqueRessourceDeGenre(GenreProfesseur, [&] {
    if (NomRessourceCourante() != nom || PrenomRessourceCourante() != prenom) return false;
    f = *Ressources();
    return true;
  });
  return f;
}

// One line of a teachers file on a base holding "DUPONT" "Jean", code "JD",
// identifier "IDP1".
TEST_F(BaseDImport, TeachersLineByLine) {
  struct Cas {
    const char* ligne;
    Integer crees, modifies, homonymes, ignorees, matieres, civilites;
    std::function<void()> verifier;
  } cas[] = {
      {"JD;DUPONT;Jean;IDP1;;;", 0, 0, 0, 0, 0, 0, [] {}},
      // One difference (the first name left empty) updates; the empty first
      // name is not written.
      {"JD;DUPONT;;IDP1;;Mme;", 0, 1, 0, 0, 0, 1,
       [] { EXPECT_EQ(TexteCivilite(Cardinal(Professeur("DUPONT", "Jean").SlotA)), "Mme"); }},
      // The identifier alone with another code and first name: another person.
      {"XX;;Pierre;IDP1;;;", 0, 0, 0, 1, 0, 0, [] {}},
      // Same name and code, another first name: a homonym.
      {"JD;DUPONT;Paul;;;;", 1, 0, 1, 0, 0, 0, [] { EXPECT_NE(Professeur("DUPONT", "Paul").Genre, 0xFF); }},
      {"ZZ;DURAND;Marie;;;;", 1, 0, 0, 0, 0, 0, [] {}},
      // A known subject named without its code is linked, an unknown one
      // created; civilities longer than 5 characters are cut first.
      {"JD;DUPONT;Jean;;Matiere 2, Chimie;Madame;", 0, 1, 0, 0, 1, 1,
       [] {
         ASSERT_TRUE(AllerRessource(GenreProfesseur, "JD", "DUPONT", "Jean"));
         const Cardinal prof = UniteRessources.Courant();
         ASSERT_TRUE(TrouverMatiereParCodeEtLibelle("M2", "Matiere 2"));
         EXPECT_TRUE(ExisteRelationProfesseurMatiere(MatiereCourante(), prof));
         ASSERT_TRUE(TrouverMatiereParCodeEtLibelle("", "Chimie"));
         EXPECT_TRUE(ExisteRelationProfesseurMatiere(MatiereCourante(), prof));
         EXPECT_EQ(TexteCivilite(Cardinal(Ressources()->SlotA)), "Madam");
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    coursdetest::FermerBaseDeCours();
    coursdetest::OuvrirBaseDeCours();
    ASSERT_TRUE(CreerRessource(GenreProfesseur, "JD", "DUPONT", 0, false, 0, "Jean"));
    ASSERT_TRUE(ModifierIdentifiantExterne("IDP1"));
    TImportProfesseurs import;
    Importer(import, ColonnesProfesseurs, std::string(c.ligne) + "\r\n");
    EXPECT_EQ(CompteursImport.Crees, c.crees);
    EXPECT_EQ(CompteursImport.Modifies, c.modifies);
    EXPECT_EQ(CompteursImport.NbHomonymesCrees, c.homonymes);
    EXPECT_EQ(NbLignesIgnorees, c.ignorees);
    EXPECT_EQ(CompteursImport.MatieresCreees, c.matieres);
    EXPECT_EQ(CompteursImport.CivilitesCreees, c.civilites);
    c.verifier();
  }
}

// A password column: read by an administrator of the base into the
// teacher's record, never into the log; ignored for anyone else.
TEST_F(BaseDImport, TeachersPasswordOnlyFromAnAdministrator) {
  for (const bool administrateur : {false, true}) {
    SCOPED_TRACE(administrateur);
    coursdetest::FermerBaseDeCours();
    coursdetest::OuvrirBaseDeCours();
    testsupport::HookGuard base(NumeroBaseCourante, Cardinal(7));
    if (administrateur) {
      TypeProfilServeur profil{};
      profil.Numero = 7;
      profil.Nom.Set("Base de test");
      profil.Identification.Set("import-test");
      ASSERT_TRUE(AjouterProfilServeurLu(profil));
    }
    ASSERT_EQ(EstAdministrateurBaseCourante(), administrateur);
    TImportProfesseurs import;
    Importer(import, ColonnesProfesseurs, "JD;DUPONT;Jean;;;;s3cret\r\n");
    EXPECT_EQ(CompteursImport.Crees, 1);
    EXPECT_EQ(LireChaineCourte(Professeur("DUPONT", "Jean").MotDePasse, 30), administrateur ? "s3cret" : "");
    for (const TEntreeErreurImport& entree : EntreesErreurImport()) {
      EXPECT_EQ(entree.TexteCellule.find("s3cret"), std::string::npos);
      EXPECT_EQ(entree.Message.find("s3cret"), std::string::npos);
    }
    EXPECT_EQ(import.Rapport().find("s3cret"), std::string::npos);
    if (administrateur) {
      ChercherProfilServeurParNumero(7);
      XiSupprimer(ProfilsServeurs);
    }
  }
}

}  // namespace importprofesseurstest
