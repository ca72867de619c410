#include <gtest/gtest.h>

#include <functional>

#include "data/courses/SupPartition.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRessource.h"
#include "exchange/import/ImportDeTest.h"

namespace importlienspartiestest {

using importdetest::BaseDImport;

const std::vector<importdetest::TControle> ColonnesLiens = {
    &VerifierImportCodeRessource, &VerifierImportNomRessource, &VerifierImportIdentDiplomeLien,
    &VerifierImportNomPartition1, &VerifierImportCodePartie1,  &VerifierImportNomPartie1,
    &VerifierImportIdentPartie1,  &VerifierImportNomPartition2, &VerifierImportCodePartie2,
    &VerifierImportNomPartie2,    &VerifierImportIdentPartie2};

Cardinal Partie(const std::string& nom) {
  Cardinal trouvee = 0;
  for (TGenreRessource genre : {GenrePartieTD, GenrePartieOption})
    PourChaqueRessourceDeGenre(genre, [&] {
      if (NomRessourceCourante() != nom) return false;
      trouvee = UniteRessources.Courant();
      return true;
    });
  return trouvee;
}

bool Lie(const std::string& a, const std::string& b) { return ExisteLienPartie(Partie(a), Partie(b)); }

// The class "Term" with the TD parts "G1" ("IDG1") and "G2" of its partition
// "Groupes" and the option parts "Latin" and "Grec" ("IDGR"); "G1" and
// "Latin" linked.
void CreerClasse() {
  ASSERT_TRUE(CreerRessource(GenreClasse, "", "Term", 0, false, 0, ""));
  const Cardinal term = UniteRessources.Courant();
  ASSERT_NE(TrouverOuCreerPartitionImport("Groupes", term, true), 0u);
  const Cardinal groupes = NumeroPartitionParClasseEtNom(term, "Groupes");
  const Cardinal options = TrouverOuCreerPartitionImport("", term, true);
  ASSERT_TRUE(CreerRessource(GenrePartieTD, "", "G1", 0, false, groupes, ""));
  ASSERT_TRUE(ModifierIdentifiantExterne("IDG1"));
  ASSERT_TRUE(CreerRessource(GenrePartieTD, "", "G2", 0, false, groupes, ""));
  ASSERT_TRUE(CreerRessource(GenrePartieOption, "", "Latin", 0, false, options, ""));
  ASSERT_TRUE(CreerRessource(GenrePartieOption, "", "Grec", 0, false, options, ""));
  ASSERT_TRUE(ModifierIdentifiantExterne("IDGR"));
  ASSERT_TRUE(CreerLienPartieEntreRessources(Partie("G1"), Partie("Latin"), false));
}

TEST_F(BaseDImport, PartLinksByMode) {
  struct Cas {
    std::uint8_t mode;
    const char* lignes;
    Integer liens, classes, partitions, tds, options, ignorees;
    std::function<void()> verifier;
  } cas[] = {
      {0, ";Term;;Groupes;;G2;;;;Grec;", 1, 0, 0, 0, 0, 0,
       [] {
         EXPECT_TRUE(Lie("G2", "Grec"));
         EXPECT_TRUE(Lie("G1", "Latin"));
       }},
      // Mode 1: the links of the class named are removed once, before its
      // first line.
      {1, ";Term;;Groupes;;G2;;;;Grec;\r\n;Term;;Groupes;;G1;;;;Grec;", 2, 0, 0, 0, 0, 0,
       [] {
         EXPECT_TRUE(Lie("G2", "Grec"));
         EXPECT_TRUE(Lie("G1", "Grec"));
         EXPECT_FALSE(Lie("G1", "Latin"));
       }},
      {2, ";Term;;Groupes;;G2;;;;Grec;", 1, 0, 0, 0, 0, 0,
       [] {
         EXPECT_TRUE(Lie("G2", "Grec"));
         EXPECT_FALSE(Lie("G1", "Latin"));
       }},
      // Both parts by identifier, without the class.
      {0, ";;;;;;IDG1;;;;IDGR", 1, 0, 0, 0, 0, 0, [] { EXPECT_TRUE(Lie("G1", "Grec")); }},
      // A new class, a TD part in a new partition and an option part.
      {0, ";T2;;Demi;;A;;;;B;", 1, 1, 1, 1, 1, 0, [] { EXPECT_TRUE(Lie("A", "B")); }},
      // A part identifier naming another part ignores the line.
      {0, ";;;;;Autre;IDG1;;;Grec;", 0, 0, 0, 0, 0, 1, [] {}},
      {0, ";Term;;;;;;;;Grec;", 0, 0, 0, 0, 0, 1, [] {}},
      // A link already there, or given twice, is counted once at most.
      {0, ";Term;;Groupes;;G1;;;;Latin;", 0, 0, 0, 0, 0, 0, [] { EXPECT_TRUE(Lie("G1", "Latin")); }},
      {0, ";Term;;Groupes;;G2;;;;Grec;\r\n;Term;;Groupes;;G2;;;;Grec;", 1, 0, 0, 0, 0, 0,
       [] { EXPECT_TRUE(Lie("G2", "Grec")); }},
      // Mode 1 removes it first: it is created again.
      {1, ";Term;;Groupes;;G1;;;;Latin;", 1, 0, 0, 0, 0, 0, [] { EXPECT_TRUE(Lie("G1", "Latin")); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lignes);
    coursdetest::FermerBaseDeCours();
    coursdetest::OuvrirBaseDeCours();
    CreerClasse();
    TImportLiensParties import;
    Importer(import, ColonnesLiens, std::string(c.lignes) + "\r\n", c.mode);
    EXPECT_EQ(CompteursImport.Crees, c.liens);
    EXPECT_EQ(CompteursImport.ClassesCreees, c.classes);
    EXPECT_EQ(CompteursImport.PartitionsCreees, c.partitions);
    EXPECT_EQ(CompteursImport.PartiesTDCreees, c.tds);
    EXPECT_EQ(CompteursImport.PartiesOptionCreees, c.options);
    EXPECT_EQ(NbLignesIgnorees, c.ignorees);
    c.verifier();
  }
}

// In mode 2 the check pass (the preview) leaves the stored links alone.
TEST_F(BaseDImport, PartLinksPreviewInMode2ChangesNothing) {
  CreerClasse();
  TImportLiensParties import;
  Importer(import, ColonnesLiens, ";Term;;Groupes;;G2;;;;Grec;\r\n", 2, true);
  EXPECT_TRUE(Lie("G1", "Latin"));
  EXPECT_FALSE(Lie("G2", "Grec"));
}

}  // namespace importlienspartiestest
