#include <gtest/gtest.h>

#include <functional>

#include "data/courses/SupPartition.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "exchange/import/ImportDeTest.h"
#include "netlib/BaseUtilisateurs.h"

namespace importressourcestest {

using importdetest::BaseDImport;

// A resource made through the data model, with an identifier; answers its
// record number.
Cardinal Creer(TGenreRessource genre, const std::string& code, const std::string& nom, const std::string& ident) {
  EXPECT_TRUE(CreerRessource(genre, code, nom, 0, false, 0, "")) << nom;
  if (!ident.empty()) {
    EXPECT_TRUE(ModifierIdentifiantExterne(ident));
  }
  return UniteRessources.Courant();
}

TFicheRessource Fiche(Cardinal numero) {
  TFicheRessource f{};
  EXPECT_TRUE(XiCopierFiche(Ressources(), numero, &f));
  return f;
}

Cardinal RessourceDeCode(TGenreRessource genre, const std::string& code) {
  Cardinal trouvee = 0;
  PourChaqueRessourceDeGenre(genre, [&] {
    if (CodeRessourceCourante() != code) return false;
    trouvee = UniteRessources.Courant();
    return true;
  });
  return trouvee;
}

const std::vector<importdetest::TControle> ColonnesGroupes = {&VerifierImportCodeRessource, &VerifierImportNomRessource,
                                                              &VerifierImportIdentRessource, &VerifierImportEffectif};

// One line of a groups file on a base holding the group "g1" "G1" with the
// identifier "IDG1".
TEST_F(BaseDImport, GroupsLineByLine) {
  struct Cas {
    const char* ligne;
    Integer crees, modifies, ignorees;
    std::function<void(Cardinal g1)> verifier;
  } cas[] = {
      {"g1;G1;;", 0, 0, 0, [](Cardinal g) { EXPECT_EQ(LireChaineCourte(Fiche(g).Nom, 30), "G1"); }},
      {"g1;g1;;", 0, 1, 0, [](Cardinal g) { EXPECT_EQ(LireChaineCourte(Fiche(g).Nom, 30), "g1"); }},
      {"x;G1;;", 1, 0, 0, [](Cardinal) { EXPECT_NE(RessourceDeCode(GenreGroupe, "x"), 0u); }},
      {";;IDG1;25", 0, 1, 0, [](Cardinal g) { EXPECT_EQ(Fiche(g).EffectifSaisi, 25); }},
      {"y;Autre;IDG1;", 0, 0, 1, [](Cardinal g) { EXPECT_EQ(LireChaineCourte(Fiche(g).Nom, 30), "G1"); }},
      {"g1;Autre;IDG1;", 0, 1, 0, [](Cardinal g) { EXPECT_EQ(LireChaineCourte(Fiche(g).Nom, 30), "Autre"); }},
      {";;IDX;", 0, 0, 1, [](Cardinal) { EXPECT_EQ(NombreRessourcesGenre(GenreGroupe), 2); }},  // with the model
      {"g1;G1;IDG2;", 0, 0, 1,
       [](Cardinal g) { EXPECT_EQ(LireChaineCourte(Fiche(g).IdentifiantExterne, 80), "IDG1"); }},
      {"n;Nouveau;IDN;12", 1, 0, 0,
       [](Cardinal) {
         const TFicheRessource f = Fiche(RessourceDeCode(GenreGroupe, "n"));
         EXPECT_EQ(LireChaineCourte(f.IdentifiantExterne, 80), "IDN");
         EXPECT_EQ(f.EffectifSaisi, 12);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    coursdetest::FermerBaseDeCours();
    coursdetest::OuvrirBaseDeCours();
    const Cardinal g1 = Creer(GenreGroupe, "g1", "G1", "IDG1");
    TImportGroupes import;
    Importer(import, ColonnesGroupes, std::string(c.ligne) + "\r\n");
    EXPECT_EQ(CompteursImport.Crees, c.crees);
    EXPECT_EQ(CompteursImport.Modifies, c.modifies);
    EXPECT_EQ(NbLignesIgnorees, c.ignorees);
    c.verifier(g1);
  }
}

const std::vector<importdetest::TControle> ColonnesSalles = {
    &VerifierImportCodeRessource, &VerifierImportNomRessource, &VerifierImportIdentRessource,
    &VerifierImportNombreOccurrencesSalle, &VerifierImportSiteSalle, &VerifierImportEffectif};

// One line of a rooms file on a base holding the room "S0" "Salle 0" of 2
// occurrences.
TEST_F(BaseDImport, RoomsLineByLine) {
  struct Cas {
    const char* ligne;
    Integer crees, modifies, sites;
    std::function<void(Cardinal s0)> verifier;
  } cas[] = {
      // A new room without a number of occurrences has one.
      {"S1;Salle 1;;;;", 1, 0, 0,
       [](Cardinal) { EXPECT_EQ(Fiche(RessourceDeCode(GenreSalle, "S1")).Occurrences(), 1); }},
      {"S1;Salle 1;;3;;", 1, 0, 0,
       [](Cardinal) { EXPECT_EQ(Fiche(RessourceDeCode(GenreSalle, "S1")).Occurrences(), 3); }},
      // An existing room keeps its number when the line gives none.
      {"S0;Salle 0;;;;", 0, 0, 0, [](Cardinal s) { EXPECT_EQ(Fiche(s).Occurrences(), 2); }},
      {"S0;Salle 0;;4;;40", 0, 1, 0,
       [](Cardinal s) {
         EXPECT_EQ(Fiche(s).Occurrences(), 4);
         EXPECT_EQ(Fiche(s).EffectifSaisi, 40);
       }},
      // An unknown site is created and given to the room.
      {"S0;Salle 0;;;Annexe;", 0, 1, 1,
       [](Cardinal s) {
         ASSERT_TRUE(AllerSiteNom("Annexe"));
         EXPECT_EQ(Cardinal(Fiche(s).Site()), UniteSites.Courant());
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    coursdetest::FermerBaseDeCours();
    coursdetest::OuvrirBaseDeCours();
    const Cardinal s0 = Creer(GenreSalle, "S0", "Salle 0", "");
    ASSERT_TRUE(ModifierNombreSalles(2));
    TImportSalles import;
    Importer(import, ColonnesSalles, std::string(c.ligne) + "\r\n");
    EXPECT_EQ(CompteursImport.Crees, c.crees);
    EXPECT_EQ(CompteursImport.Modifies, c.modifies);
    EXPECT_EQ(CompteursImport.SitesCrees, c.sites);
    EXPECT_EQ(NbLignesIgnorees, 0);
    c.verifier(s0);
    EXPECT_EQ(LireChaineCourte(Fiche(RessourceDeCode(GenreSalle, c.ligne[1] == '1' ? "S1" : "S0")).Proprietaire, 3),
              CodeUtilisateurConnecte);
  }
}

// A name found through the (kind, name) index exactly when the walk finds
// it; past the names the index holds equal but the import does not.
TEST_F(BaseDImport, ResourceNamesFoundByIndexAsByWalk) {
  int n = 0;
  for (const char* nom : {"abc", "ABC", "Abc", "abd", "\xE1" "bc", "\xC1" "bc", "ab"}) {
    Creer(GenreGroupe, "G" + std::to_string(++n), nom, "");
    Creer(GenreSalle, "S" + std::to_string(n), nom, "");
  }
  Creer(GenreProfesseur, "P1", "abc", "");
  for (Byte genre : {Byte(GenreProfesseur), Byte(GenreGroupe), Byte(GenreSalle), Byte(GenreClasse)})
    for (const char* nom : {"abc", "ABC", "abd", "\xC1" "BC", "\xC1" "bc", "\xE1" "bc", "\xE1" "BC", "ab", "a", "zzz"})
      EXPECT_EQ(ExisteRessourceDeMemeNom(genre, nom), CompterRessourcesDeMemeNomParcours(genre, nom) > 0)
          << int(genre) << " " << nom;
  EXPECT_EQ(CompterRessourcesDeMemeNomParcours(GenreGroupe, "abc"), 3);
  EXPECT_TRUE(ExisteRessourceDeMemeNom(GenreGroupe, "\xC1" "BC"));
}

}  // namespace importressourcestest

namespace importressourcestest {

const std::vector<importdetest::TControle> ColonnesDiplomes = {
    &VerifierImportNomDiplome, &VerifierImportCodeDiplome, &VerifierImportIdentRessource, &VerifierImportEffectif,
    &VerifierImportLibelleLongDiplome};

// The part of a class, of a partition name ("" for the options), and name.
Cardinal Partie(const std::string& classe, const std::string& partition, const std::string& nom) {
  TGardePosition garde(UniteRessources);
  if (!AllerRessource(GenreClasse, "", classe, "") && !AllerRessource(GenreClasse, "c1", classe, "")) return 0;
  const Cardinal p = NumeroPartitionParClasseEtNom(UniteRessources.Courant(), partition);
  if (p == 0) return 0;
  const Integer numero = NumeroDePartition(p);
  Cardinal trouvee = 0;
  for (TGenreRessource genre : {GenrePartieTD, GenrePartieOption})
    PourChaqueRessourceDeGenre(genre, [&] {
      if (Ressources()->Partition != numero || NomRessourceCourante() != nom) return false;
      trouvee = UniteRessources.Courant();
      return true;
    });
  return trouvee;
}

// One line of a diplomas file on a base holding the class "Term" with the
// TD partition "Groupes" and its part "G1", and the option part "Latin".
TEST_F(BaseDImport, DiplomasLineByLine) {
  struct Cas {
    const char* ligne;
    Integer classes, tds, options, partitions, modifiees, parties, ignorees;
    std::function<void()> verifier;
  } cas[] = {
      // A TD part of an unknown class: the class with the class code, the
      // partition and the part with the part code; the code's middle
      // element is not used.
      {"<T1><Groupes>G1;<c1><x>g1;;;", 1, 1, 0, 1, 0, 0, 0,
       [] {
         const Cardinal p = Partie("T1", "Groupes", "G1");
         ASSERT_NE(p, 0u);
         EXPECT_EQ(LireChaineCourte(Fiche(p).Code, 16), "g1");
         ASSERT_TRUE(AllerRessource(GenreClasse, "c1", "T1", ""));
       }},
      {"<T1>Grec;;;;", 1, 0, 1, 0, 0, 0, 0,  // a new class has its options partition
       [] { EXPECT_NE(Partie("T1", "", "Grec"), 0u); }},
      {"Seconde;S2;ID2;32;Seconde generale", 1, 0, 0, 0, 0, 0, 0,
       [] {
         ASSERT_TRUE(AllerRessourceIdentifiantExterne(GenreClasse, "ID2"));
         EXPECT_EQ(Ressources()->EffectifSaisi, 32);
         EXPECT_EQ(CodeRessourceCourante(), "S2");
       }},
      // An existing part is updated through the name match.
      {"<Term><Groupes>G1;;;;Groupe un", 0, 0, 0, 0, 0, 1, 0, [] {}},
      {"<Term><Groupes>G1;;;;", 0, 0, 0, 0, 0, 0, 0, [] {}},
      {"Term;;;28;", 0, 0, 0, 0, 1, 0, 0, [] {}},
      // The identifier of the part, with another partition in the name.
      {"<Term><Autres>G1;;IDG1;;", 0, 0, 0, 0, 0, 0, 1, [] {}},
      {";;IDG1;;Premier groupe", 0, 0, 0, 0, 0, 1, 0, [] {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    coursdetest::FermerBaseDeCours();
    coursdetest::OuvrirBaseDeCours();
    const Cardinal term = Creer(GenreClasse, "", "Term", "");
    ASSERT_NE(TrouverOuCreerPartitionImport("Groupes", term, true), 0u);
    ASSERT_TRUE(CreerRessource(GenrePartieTD, "", "G1", 0, false, NumeroPartitionParClasseEtNom(term, "Groupes"), ""));
    ASSERT_TRUE(ModifierIdentifiantExterne("IDG1"));
    ASSERT_NE(TrouverOuCreerPartitionImport("", term, true), 0u);
    ASSERT_TRUE(CreerRessource(GenrePartieOption, "", "Latin", 0, false, NumeroPartitionParClasseEtNom(term, ""), ""));
    TImportDiplomes import;
    Importer(import, ColonnesDiplomes, std::string(c.ligne) + "\r\n");
    EXPECT_EQ(CompteursImport.ClassesCreees, c.classes);
    EXPECT_EQ(CompteursImport.PartiesTDCreees, c.tds);
    EXPECT_EQ(CompteursImport.PartiesOptionCreees, c.options);
    EXPECT_EQ(CompteursImport.PartitionsCreees, c.partitions);
    EXPECT_EQ(CompteursImport.Modifies, c.modifiees);
    EXPECT_EQ(CompteursImport.NbPartiesMisesAJour, c.parties);
    EXPECT_EQ(NbLignesIgnorees, c.ignorees);
    c.verifier();
  }
}

}  // namespace importressourcestest
