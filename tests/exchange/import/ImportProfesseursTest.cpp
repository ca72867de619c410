#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/courses/SupMatiere.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRessource.h"
#include "exchange/import/ImportDeTest.h"
#include "netlib/BaseUtilisateurs.h"
#include "platform/CodePages.h"
#include "support/TestSupport.h"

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
       [] { EXPECT_EQ(TexteCivilite(Cardinal(Professeur("DUPONT", "Jean").Civilite())), "Mme"); }},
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
         EXPECT_EQ(TexteCivilite(Cardinal(Ressources()->Civilite())), "Madam");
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

// A teachers file as its users wrote it, in UTF-8 (with or without its
// byte-order mark) or Windows-1252: the names are stored as they read; a
// line with a character the base cannot hold is left out, its line and
// reason in the report, and nothing of it is stored.
TEST_F(BaseDImport, TeachersOfAFileInItsOwnEncoding) {
  hooks_.Replace(TexteDeCleHook, testsupport::TexteFrancais);
  const std::string ansi = "MU;M\xFCller;Anna\r\nNU;N\xFA\xF1" "ez;Jos\xE9\r\nLE;Lef\xE8vre;\xC9mile\r\n";
  const std::string utf8 = AnsiToUtf8(ansi) + "WA;Wa\xC5\x82\xC4\x99sa;Lech\r\n";
  const struct {
    const char* nom;
    std::string texte;
    Integer ignorees;
  } cas[] = {
      {"UTF-8", utf8, 1},
      {"UTF-8 with its byte-order mark", "\xEF\xBB\xBF" + utf8, 1},
      {"Windows-1252", ansi, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    coursdetest::FermerBaseDeCours();
    coursdetest::OuvrirBaseDeCours();
    TImportProfesseurs import;
    const std::string rapport = Importer(import, ColonnesProfesseurs, c.texte);
    EXPECT_EQ(CompteursImport.Crees, 3);
    EXPECT_EQ(NbLignesIgnorees, c.ignorees);
    EXPECT_EQ(lignesIgnoreesVerification_, c.ignorees);
    for (const auto& [code, nom, prenom] : std::vector<std::array<std::string, 3>>{
             {"MU", "M\xFCller", "Anna"}, {"NU", "N\xFA\xF1" "ez", "Jos\xE9"}, {"LE", "Lef\xE8vre", "\xC9mile"}})
      EXPECT_TRUE(AllerRessource(GenreProfesseur, code, nom, prenom)) << nom;
    EXPECT_FALSE(AllerRessource(GenreProfesseur, "WA", "Wa??sa", "Lech"));
    if (c.ignorees == 0) continue;
    EXPECT_TRUE(EntreeErreur(4, 2).LigneIgnoree);
    EXPECT_NE(rapport.find("ligne 4 du fichier : elle contient un caract\xE8re que la base ne peut pas enregistrer"),
              std::string::npos)
        << rapport;
  }
}

// A file whose teachers share surnames with the stored ones and with each
// other: each line goes to the record the matching rules give it (the
// e-mail says which line last wrote a record), or makes a homonym, or is
// ignored; a record made by a line is the one a later line finds.
TEST_F(BaseDImport, TeachersOfSharedSurnamesEachToItsRecord) {
  ASSERT_TRUE(CreerRessource(GenreProfesseur, "M1", "MARTIN", 0, false, 0, "Luc"));
  ASSERT_TRUE(ModifierIdentifiantExterne("IDM1"));
  ASSERT_TRUE(CreerRessource(GenreProfesseur, "M2", "MARTIN", 0, false, 0, "Anne"));
  ASSERT_TRUE(CreerRessource(GenreProfesseur, "", "Martin", 0, false, 0, "Paul"));
  ASSERT_TRUE(CreerRessource(GenreProfesseur, "M4", "MARTIN", 0, false, 0, ""));
  ASSERT_TRUE(CreerRessource(GenreProfesseur, "D1", "DURAND", 0, false, 0, "Luc"));
  const std::string lignes =
      "M1;MARTIN;Luc;;l1@x.fr\r\n"        // the same person
      "M9;martin;luc;;l2@x.fr\r\n"        // name and first name of another code: a homonym
      "M2;MARTIN;;;l3@x.fr\r\n"           // a code and name whose teacher has a first name: a homonym
      "M4;MARTIN;;;l4@x.fr\r\n"           // the teacher without a first name
      ";MARTIN;Paul;;l5@x.fr\r\n"         // letter case aside, the teacher without a code
      ";MARTIN;Zoé;;l6@x.fr\r\n"          // a new first name: a new teacher
      ";MARTIN;Zoé;;l7@x.fr\r\n"          // the teacher the line before made
      "D1;DURAND;Marc;;l8@x.fr\r\n"       // code and name of another: a homonym
      "X;NOUVEAU;Jean;;l9@x.fr\r\n"       // a new name
      "X;nouveau;JEAN;;l10@x.fr\r\n"      // the same, in other letters
      ";MARTIN;Luc;IDM1;l11@x.fr\r\n"     // by identifier, one difference (no code)
      "ZZ;;Pierre;IDM1;l12@x.fr\r\n"      // by identifier alone, two differences: ignored
      "M2;MARTIN;Anne;IDNEW;l13@x.fr\r\n" // unknown identifier, the person by name: takes it
      "M1;MARTIN;Luc;IDAUTRE;l14@x.fr\r\n"  // the person already has another identifier: ignored
      ";;;IDINCONNU;l15@x.fr\r\n";       // an unknown identifier without a name: ignored
  TImportProfesseurs import;
  Importer(import,
           {&VerifierImportCodeRessource, &VerifierImportNomRessource, &VerifierImportPrenomProfesseur,
            &VerifierImportIdentRessource, &VerifierImportEMailProfesseur},
           lignes);
  EXPECT_EQ(CompteursImport.Crees, 5);
  EXPECT_EQ(CompteursImport.NbHomonymesCrees, 3);
  EXPECT_EQ(CompteursImport.Modifies, 7);
  EXPECT_EQ(NbLignesIgnorees, 3);
  std::map<Cardinal, std::string> professeurs;
  PourChaqueRessourceDeGenre(GenreProfesseur, [&] {
    const TFicheRessource& f = *Ressources();
    if (f.Nom[0] != 0)
      professeurs[UniteRessources.Courant()] = LireChaineCourte(f.Code, 16) + "|" + LireChaineCourte(f.Nom, 30) + "|" +
                                               LireChaineCourte(f.Prenom, 30) + "|" +
                                               LireChaineCourte(f.IdentifiantExterne, 80) + "|" +
                                               LireChaineCourte(f.EMail, 50);
    return false;
  });
  std::vector<std::string> dansLOrdre;
  for (const auto& [numero, texte] : professeurs) dansLOrdre.push_back(texte);
  EXPECT_EQ(dansLOrdre, (std::vector<std::string>{
                            "M1|MARTIN|Luc|IDM1|l11@x.fr",
                            "M2|MARTIN|Anne|IDNEW|l13@x.fr",
                            "|MARTIN|Paul||l5@x.fr",
                            "M4|MARTIN|||l4@x.fr",
                            "D1|DURAND|Luc||",
                            "M9|martin|luc||l2@x.fr",
                            "M2|MARTIN|||l3@x.fr",
                            "|MARTIN|Zoé||l7@x.fr",
                            "D1|DURAND|Marc||l8@x.fr",
                            "X|nouveau|JEAN||l10@x.fr",
                        }));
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
