// The students list frame's rules: filter entries, title, extraction
// caption, the presence column's criterion and the next cell of an entry.
#include "viewmodel/lists/ListeElevesRegles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/ColonnesEleves.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace {

// Four students and four resources are written into freshly created tables for each test. The
// record numbers kept here let a test name a row without knowing how the tables number it.
class ListeElevesReglesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    hooks_.Keep(ReglagesConserves);
    // The translation hook hands back the key itself, so a title reads as its key followed by the
    // computed part, as in "EcrListeEleveConstElevesDeLaClasse Seconde".
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    ReinitialiserListeEleves();
    CreerTableRessources();
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTableLiensPartie();
    Ressource(GenreClasse, "Terminale");
    // Created after Terminale but expected before it in the filter, which shows that the entries
    // follow the names and not the order of creation.
    seconde = Ressource(GenreClasse, "Seconde");
    Ressource(GenreGroupe, "Latin");
    Ressource(GenreProfesseur, "Durand");
    // Rows in name order: A (no first name), B, C (no first name), D.
    for (const char* nom : {"A", "B", "C", "D"}) {
      ASSERT_TRUE(CreerEleve(nom, nom[0] == 'A' || nom[0] == 'C' ? "" : "X", 0));
      // The number is that of the current record, so it has to be read straight after the
      // creation.
      eleves.push_back(XiNumeroCourant(Eleves()));
      MarquerEleve(true);
    }
  }
  // The tables are freed in the reverse order of their creation, links and relations before the
  // students and resources.
  void TearDown() override {
    ReinitialiserListeEleves();
    LibererTableLiensPartie();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableRessources();
    LibererTablesUtilisateurs();
  }
  // Returns the record number, which is distinct from the Identifiant drawn from the counter. A
  // failed insertion is reported with EXPECT because ASSERT cannot be used in a function that
  // returns a value.
  Cardinal Ressource(TGenreRessource genre, const std::string& nom) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  void Lignes() {
    ConstruireLignesEleves(true);
    for (Cardinal e : eleves) TableLignesEleves->EcrireTextes(e, 2, NomEleve(e), "");
  }

  testsupport::HookGuard hooks_;
  Cardinal seconde = 0;
  std::vector<Cardinal> eleves;
};

TEST_F(ListeElevesReglesTest, EntreesEtTitreDuFiltre) {
  // Five entries for two classes: three fixed ones come first, so entry 3 is the first class and
  // matches index 0 of RessourcesFiltreEleves.
  const std::vector<std::string> classes = EntreesFiltreEleves(0);
  ASSERT_EQ(classes.size(), 5u);
  EXPECT_EQ(classes[3], "Seconde");
  EXPECT_EQ(classes[4], "Terminale");
  ASSERT_EQ(RessourcesFiltreEleves.size(), 2u);
  EXPECT_EQ(RessourcesFiltreEleves[0], seconde);
  FixerFiltreEleves(3);
  EXPECT_EQ(TitreListeEleves(), "EcrListeEleveConstElevesDeLaClasse Seconde");
  FixerFiltreEleves(2);
  EXPECT_EQ(TitreListeEleves(), "EcrListeEleveElevesSansClasse");
  const std::vector<std::string> groupes = EntreesFiltreEleves(1);
  ASSERT_EQ(groupes.size(), 4u);
  EXPECT_EQ(groupes[1], "SupAffEleveTousLesGroupes");
  // Asking for the group entries also changes the stored kind of filter, so the titles that follow
  // speak of groups.
  EXPECT_EQ(ParametresEleves.GenreFiltreEleves, 1);
  FixerFiltreEleves(1);
  EXPECT_EQ(TitreListeEleves(), "EcrListeEleveTousLesGroupes");
  // An entry restored from the settings beyond the groups offered.
  FixerFiltreEleves(4);
  // The group entries run from 0 to 3, so entry 4 falls back to the general title and to no
  // filter.
  EXPECT_EQ(TitreListeEleves(), "EcrListeEleveConstEleves");
  EXPECT_EQ(FiltreEleves(), FiltreAucun);
}

TEST_F(ListeElevesReglesTest, LegendeDExtraction) {
  // The mark is changed on the current student, hence the read first. One of the four marks goes,
  // which gives "3 / 4".
  ASSERT_TRUE(XiLire(Eleves(), eleves[0]));
  MarquerEleve(false);
  Lignes();
  EXPECT_EQ(TexteExtractionEleves(), "3 / 4");
}

TEST_F(ListeElevesReglesTest, LaColonneDePresenceTrieParJours) {
  EXPECT_EQ(CritereColonneEleves(ColElevePresents, true), ColEleveNbJoursPresent);
  EXPECT_EQ(CritereColonneEleves(ColElevePresents, false), ColElevePresents);
  EXPECT_EQ(CritereColonneEleves(ColEleveNom, true), ColEleveNom);
}

TEST_F(ListeElevesReglesTest, CelluleSuivanteApresUneSaisie) {
  Lignes();
  ASSERT_EQ(TableLignesEleves->EleveALaPosition(1), eleves[0]);
  struct Cas {
    Byte colonne;
    Cardinal position;
    Integer decalage;
  };
  // Positions count from 1 and an offset may lead past the four rows: from row 3 no later first
  // name is empty, so 5 - 3 = 2, and from row 2 the surname gives 5 - 2 = 3.
  const Cas cas[] = {
      {ColElevePrenom, 1, 2},  // C, two rows below
      {ColElevePrenom, 3, 2},  // none below: past the last row
      {ColEleveClasse, 1, 1},  // nobody has a class
      {ColEleveFamille, 4, 1},
      {ColEleveProprietaire, 2, 1},
      {ColEleveEmail, 1, 4},
      {ColEleveNom, 2, 3},     // every row has a surname
  };
  for (const Cas& c : cas)
    EXPECT_EQ(DecalageLigneApresSaisie(c.colonne, c.position), c.decalage) << int(c.colonne) << " " << c.position;
}

}  // namespace
