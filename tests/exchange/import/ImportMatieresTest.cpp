#include <gtest/gtest.h>

#include <functional>

#include "data/courses/SupMatiere.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupFamilles.h"
#include "exchange/import/ImportDeTest.h"

namespace importmatierestest {

using importdetest::BaseDImport;

const std::vector<importdetest::TControle> ColonnesMatieres = {
    &VerifierImportCodeMatiere, &VerifierImportLibelleMatiere, &VerifierImportIdentMatiere,
    &VerifierImportLibelleLongMatiere, &VerifierImportFamilleMatiere};

Cardinal MatiereDeCode(const std::string& code) {
  Cardinal trouvee = 0;
  ParcourirMatieres([&] {
    if (CodeMatiereCourante() != code) return false;
    trouvee = MatiereCourante();
    return true;
  });
  return trouvee;
}

std::string LibelleDe(const std::string& code) {
  const Cardinal m = MatiereDeCode(code);
  return m && LireMatiere(m) ? LibelleMatiereCourante() : "<none>";
}

// The sub-family of the subject in the family of that name, "" when none.
std::string SousFamilleDe(const std::string& code, const std::string& famille) {
  TGardePosition garde(UniteFamilles);
  if (!AllerFamille(famille, GF_Matiere)) return "<no family>";
  const Cardinal sf = SousFamilleDElement(UniteFamilles.Courant(), MatiereDeCode(code));
  if (sf == 0) return "";
  TGardePosition gardeSf(UniteSousFamilles);
  XiLire(SousFamilles(), sf);
  return NomSousFamille();
}

void DonnerIdentifiant(const std::string& code, const std::string& identifiant) {
  ASSERT_TRUE(LireMatiere(MatiereDeCode(code)));
  ASSERT_TRUE(ModifierIdentifiantMatiereCourante(identifiant));
}

// One line of a subjects file on the fixture's subjects "M2" ("Matiere 2")
// to "M9", "M3" holding the identifier "ID3". A line ignored gives the
// report its reason (the translation key under the fixture's texts).
TEST_F(BaseDImport, SubjectsLineByLine) {
  struct Cas {
    const char* ligne;
    Integer crees, modifies, ignorees, familles, sousFamilles;
    std::function<void()> verifier;
    const char* motif = "";
  } cas[] = {
      {"M2;Matiere 2;;;", 0, 0, 0, 0, 0, [] { EXPECT_EQ(CompterMatieres(0), 8); }},
      // An identifier that no subject has creates nothing.
      {";;ID9;;", 0, 0, 1, 0, 0, [] { EXPECT_EQ(CompterMatieres(0), 8); }, "EcrImportMotifIdentifiantInconnuSansNom"},
      // A name differing only in case is the same name; with a new code it is
      // another subject.
      {"X;matiere 2;;;", 1, 0, 0, 0, 0, [] { EXPECT_EQ(LibelleDe("X"), "matiere 2"); }},
      {"M2;MATIERE 2;;;", 0, 1, 0, 0, 0, [] { EXPECT_EQ(LibelleDe("M2"), "MATIERE 2"); }},
      // The identifier designates "M3": another name and code ignore the line,
      // another name with the same code renames it.
      {"Z;Autre;ID3;;", 0, 0, 1, 0, 0, [] { EXPECT_EQ(LibelleDe("M3"), "Matiere 3"); },
       "EcrImportMotifIdentifiantAutreElement"},
      {"M3;Autre;ID3;;", 0, 1, 0, 0, 0, [] { EXPECT_EQ(LibelleDe("M3"), "Autre"); }},
      {";;ID3;Long nom;", 0, 1, 0, 0, 0,
       [] {
         LireMatiere(MatiereDeCode("M3"));
         EXPECT_EQ(LibelleLongMatiereCourante(), "Long nom");
       }},
      // A line giving "M3" another identifier than its own is ignored.
      {"M3;Matiere 3;ID4;;", 0, 0, 1, 0, 0,
       [] {
         LireMatiere(MatiereDeCode("M3"));
         EXPECT_EQ(IdentifiantTexteMatiereCourante(), "ID3");
       },
       "EcrImportMotifIdentifiantDejaAttribue"},
      {"M4;Matiere 4;;;<Sciences>Physique", 0, 1, 0, 1, 1,
       [] { EXPECT_EQ(SousFamilleDe("M4", "Sciences"), "Physique"); }},
      {"M5;Matiere 5;;;Chimie", 0, 1, 0, 1, 1,
       [] { EXPECT_EQ(SousFamilleDe("M5", "EcrImportFamilleNonDesigne"), "Chimie"); }},
      {"M6;Matiere 6;;;<Seule>", 0, 0, 0, 1, 0, [] { EXPECT_EQ(SousFamilleDe("M6", "Seule"), ""); }},
      {"N1;Nouvelle;ID8;Nouvelle matiere;<Sciences>Physique", 1, 0, 0, 1, 1,
       [] {
         ASSERT_TRUE(TrouverMatiereParIdentifiantTexte("ID8"));
         EXPECT_EQ(CodeMatiereCourante(), "N1");
         EXPECT_EQ(LibelleLongMatiereCourante(), "Nouvelle matiere");
         EXPECT_EQ(SousFamilleDe("N1", "Sciences"), "Physique");
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    coursdetest::FermerBaseDeCours();
    coursdetest::OuvrirBaseDeCours();
    DonnerIdentifiant("M3", "ID3");
    TImportMatieres import;
    Importer(import, ColonnesMatieres, std::string(c.ligne) + "\r\n");
    EXPECT_EQ(CompteursImport.Crees, c.crees);
    EXPECT_EQ(CompteursImport.Modifies, c.modifies);
    EXPECT_EQ(NbLignesIgnorees, c.ignorees);
    EXPECT_EQ(CompteursImport.FamillesCreees, c.familles);
    EXPECT_EQ(CompteursImport.SousFamillesCreees, c.sousFamilles);
    ASSERT_EQ(LignesIgnoreesImport.size(), std::size_t(c.ignorees));
    if (c.ignorees) {
      EXPECT_EQ(LignesIgnoreesImport[0].Ligne, 1);
      EXPECT_EQ(LignesIgnoreesImport[0].Motif, c.motif);
    }
    c.verifier();
  }
}

// The check pass logs the line it will ignore, with the reason.
TEST_F(BaseDImport, SubjectsCheckPassReportsTheIgnoredLine) {
  TImportMatieres import;
  Importer(import, ColonnesMatieres, "M2;Matiere 2;;;\r\nX;;;Long;\r\n");
  EXPECT_EQ(lignesIgnoreesVerification_, 1);
  EXPECT_EQ(Message(2, 4), "SupImportErreurLigneIgnoree\r\nEcrImportErreurLigneIgnoreeMatiereOuIdentVide");
  EXPECT_EQ(Message(1, 2), "");
  EXPECT_EQ(CompterMatieres(0), 8);
}

// A second import of the same file creates nothing and modifies nothing.
TEST_F(BaseDImport, SubjectsImportedTwice) {
  const std::string fichier = "A1;Algebre;;;<Maths>Pures\r\nA2;Analyse;IDA2;;\r\n";
  TImportMatieres import;
  Importer(import, ColonnesMatieres, fichier);
  EXPECT_EQ(CompteursImport.Crees, 2);
  Importer(import, ColonnesMatieres, fichier);
  EXPECT_EQ(CompteursImport.Crees, 0);
  EXPECT_EQ(CompteursImport.Modifies, 0);
  EXPECT_EQ(CompteursImport.FamillesCreees, 0);
  EXPECT_EQ(CompterMatieres(0), 10);
}

// The report: the created line, the modified line, then the other things
// created; singular and plural texts by count.
TEST_F(BaseDImport, SubjectsReport) {
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) -> std::string {
    if (cle == "EcrImportFormatMessageFinMatieresS") return "%d matière créée";
    if (cle == "EcrImportFormatMessageFinMatieresP") return "%d matières créées";
    if (cle == "EcrImportFormatMessageFinMatieresModS") return "%d matière modifiée";
    if (cle == "EcrImportLigneIgnoreeNumero_D") return "ligne %d :";
    return cle;
  });
  TImportMatieres import;
  EXPECT_EQ(Importer(import, ColonnesMatieres, "A1;Algebre;;;\r\n"),
            " - 1 matière créée\r\n - EcrImportAucuneMatiereMAJ\r\n");
  EXPECT_EQ(Importer(import, ColonnesMatieres, "A2;Analyse;;;<Maths>Pures\r\nM2;Matiere 2;;;<Maths>Pures\r\n;;\r\n"),
            " - 1 matière créée\r\n - 1 matière modifiée\r\n\r\nEcrImportSuiteMessageFin\r\n"
            " - 1 EcrImportFamillesS\r\n - 1 EcrImportSousFamillesS\r\n\r\n1 EcrImportLigneIgnoreeS\r\n"
            " - ligne 3 : EcrImportErreurLigneIgnoreeMatiereOuIdentVide");
  EXPECT_EQ(Importer(import, ColonnesMatieres, "B1;Biologie;;;\r\nB2;Botanique;;;\r\n"),
            " - 2 matières créées\r\n - EcrImportAucuneMatiereMAJ\r\n");
}

// The lines left out are named in the report, by their line in the source,
// each with its reason, the first ten of them; the others are counted.
TEST_F(BaseDImport, SubjectsReportNamesTheLinesLeftOut) {
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) -> std::string {
    if (cle == "EcrImportLigneIgnoreeNumero_D") return "ligne %d :";
    if (cle == "EcrImportAutresLignesIgnorees_D") return "et %d autres";
    return cle;
  });
  DonnerIdentifiant("M3", "ID3");
  TImportMatieres import;
  const std::string rapport = Importer(import, ColonnesMatieres, "A1;Algebre;;;\r\n;;\r\nZ;Autre;ID3;;\r\n");
  EXPECT_EQ(rapport.substr(rapport.find("\r\n\r\n2 ")),
            "\r\n\r\n2 EcrImportLignesIgnoreesP\r\n"
            " - ligne 2 : EcrImportErreurLigneIgnoreeMatiereOuIdentVide\r\n"
            " - ligne 3 : EcrImportMotifIdentifiantAutreElement")
      << rapport;
  std::string lignes;
  for (int i = 0; i < 13; ++i) lignes += ";;\r\n";
  const std::string long_ = Importer(import, ColonnesMatieres, lignes);
  EXPECT_NE(long_.find("13 EcrImportLignesIgnoreesP\r\n - ligne 1 : "), std::string::npos) << long_;
  EXPECT_NE(long_.find(" - ligne 10 : "), std::string::npos) << long_;
  EXPECT_EQ(long_.find(" - ligne 11 : "), std::string::npos) << long_;
  EXPECT_EQ(long_.substr(long_.rfind("\r\n")), "\r\n - et 3 autres");
}

// A name found through the subjects' index exactly when the walk finds it;
// past the names the index holds equal but the import does not.
TEST_F(BaseDImport, SubjectNamesFoundByIndexAsByWalk) {
  int code = 0;
  for (const char* nom : {"abc", "ABC", "Abc", "abd", "\xE1" "bc", "\xC1" "bc", "ab", "abc"})
    ASSERT_TRUE(CreerMatiere("C" + std::to_string(++code), nom)) << nom;
  for (const char* nom :
       {"abc", "ABC", "abd", "\xC1" "BC", "\xC1" "bc", "\xE1" "bc", "\xE1" "BC", "ab", "a", "Matiere 2", "zzz"}) {
    EXPECT_EQ(ExisteMatiereDeMemeNom(nom), CompterMatieresDeMemeNomParcours(nom) > 0) << nom;
  }
  EXPECT_EQ(CompterMatieresDeMemeNomParcours("abc"), 4);
  EXPECT_TRUE(ExisteMatiereDeMemeNom("\xC1" "BC"));
}

}  // namespace importmatierestest

namespace importmatierestest {

const std::vector<importdetest::TControle> ColonnesModules = {
    &VerifierImportCodeCursus,  &VerifierImportNomCursus,      &VerifierImportCodeModule,
    &VerifierImportNomModule,   &VerifierImportCodeMatiere,    &VerifierImportLibelleMatiere,
    &VerifierImportIdentMatiere, &VerifierImportTypeModule,    &VerifierImportDureeModule};

// The contribution of a subject to a curriculum (element kind 0) or a
// module (2), 0 when none.
Integer Apport(Byte genre, const std::string& element, const std::string& matiere, const std::string& typologie) {
  Cardinal numero = 0;
  if (genre == GenreApportModule) {
    TGardePosition garde(UniteModules);
    if (AllerModuleParLibelleCode("", element)) numero = UniteModules.Courant();
  } else {
    TGardePosition garde(UniteCursus);
    if (AllerCursusParLibelleCode("", element)) numero = UniteCursus.Courant();
  }
  TGardePosition garde(UniteTypologies);
  if (!UniteTypologies.Chercher(IndexTypologies::Nom, [&] { EcrireChaineCourte(TableTypologies()->Nom, 13, typologie); }))
    return 0;
  const Cardinal t = UniteTypologies.Courant();
  TGardeMatiere gardeMatiere;
  if (numero == 0 || !TrouverMatiereParCodeEtLibelle(matiere == "Matiere 2" ? "M2" : "", matiere)) return 0;
  if (!AllerApportMatiere(genre, numero, MatiereCourante(), t)) return 0;
  return ApportsMatiere()->Valeur;
}

// The eight cases of a modules line, on a base without module nor
// curriculum.
TEST_F(BaseDImport, ModulesByCase) {
  struct Cas {
    const char* ligne;
    int casLigne;
    Integer modules, cursus, cursusMAJ, modulesMAJ, ignorees, typologies, matieres;
    Integer apportModule, apportCursus;  // of "Matiere 2" as "Cours"
  } cas[] = {
      {";Bac;;Mod1;M2;Matiere 2;;Cours;2", 0, 1, 1, 1, 1, 0, 0, 0, 200, 0},
      {";Bac;;Mod1;;;;;", 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
      {";Bac;;;M2;Matiere 2;;Cours;1h30", 2, 0, 1, 1, 0, 0, 0, 0, 0, 150},
      {";;;Mod1;M2;Matiere 2;;Cours;2", 3, 1, 0, 0, 1, 0, 0, 0, 200, 0},
      {";Bac;;;;;;;", 4, 0, 1, 0, 0, 0, 0, 0, 0, 0},
      {";;;Mod1;;;;;", 5, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {";;;;M2;Matiere 2;;Cours;2", 6, 0, 0, 0, 0, 1, 0, 0, 0, 0},
      {";;;;;;;;", 7, 0, 0, 0, 0, 1, 0, 0, 0, 0},
      // A subject without its typology is no subject of the line.
      {";;;Mod1;M2;Matiere 2;;;2", 5, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      // A typology of category 0 adds nothing; a new one is created.
      {";;;Mod1;M2;Matiere 2;;Aucun;2", 3, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {";;;Mod1;M2;Matiere 2;;Atelier;2", 3, 1, 0, 0, 1, 0, 1, 0, 0, 0},
      {";;;Mod1;;Nouvelle;;Cours;2", 3, 1, 0, 0, 1, 0, 0, 1, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    coursdetest::FermerBaseDeCours();
    coursdetest::OuvrirBaseDeCours();
    TImportModules import;
    Importer(import, ColonnesModules, std::string(c.ligne) + "\r\n");
    EXPECT_EQ(TImportModules::CasLigne(), c.casLigne);
    EXPECT_EQ(CompteursImport.Crees, c.modules);
    EXPECT_EQ(CompteursImport.NbCursusCrees, c.cursus);
    EXPECT_EQ(Integer(CompteursImport.CursusMisAJour.size()), c.cursusMAJ);
    EXPECT_EQ(Integer(CompteursImport.ModulesMisAJour.size()), c.modulesMAJ);
    EXPECT_EQ(NbLignesIgnorees, c.ignorees);
    EXPECT_EQ(CompteursImport.TypologiesCreees, c.typologies);
    EXPECT_EQ(CompteursImport.MatieresCreees, c.matieres);
    EXPECT_EQ(Apport(GenreApportModule, "Mod1", "Matiere 2", "Cours"), c.apportModule);
    EXPECT_EQ(Apport(GenreApportCursus, "Bac", "Matiere 2", "Cours"), c.apportCursus);
  }
}

}  // namespace importmatierestest
