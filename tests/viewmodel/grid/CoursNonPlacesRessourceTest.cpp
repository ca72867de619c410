// A resource's unplaced courses, the rows of the grids' "Cours non placés":
// the walk keeps the courses not placed (failed, not placed, not placeable)
// and leaves the placed ones; a child comes with its parent, in the order
// of the course list; a row validated becomes the course selection,
// extracted when it was not, the course list's selections emptied.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/TypeCours.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/grid/DonneesGrilleLabel.h"
#include "viewmodel/lists/EtatListes.h"

namespace coursnonplacesressourcetest {

// Martin holds a placed course and an unplaced one, Bernard only the placed one, so Bernard starts
// each test without a row. The class has the same name as the function it tests.
class CoursNonPlacesRessource : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // The hooks are kept before any is replaced, here or in a test, so that the replacements do
    // not last beyond the fixture.
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(TexteDeCleHook);
    // Returns the key itself, so the captions expected below do not depend on a language.
    TexteDeCleHook = [](const std::string& cle, Integer) { return cle; };
    martin = Ressource(GenreProfesseur, "Martin");
    bernard = Ressource(GenreProfesseur, "Bernard");
    place = Cours(Semaines(2, 4));
    FixerEtat(place, EC_Place, 0);
    ASSERT_TRUE(AjouterRessourceAuCours(place, martin, Semaines(2, 4)));
    ASSERT_TRUE(AjouterRessourceAuCours(place, bernard, Semaines(2, 4)));
    libre = Cours(Semaines(2, 4));
    FixerEtat(libre, EC_NonPlace);
    ASSERT_TRUE(AjouterRessourceAuCours(libre, martin, Semaines(2, 4)));
  }
  // Rank in the course list's own index. It is read at the time of the comparison, because
  // creating or changing courses can move it.
  static Integer Position(Cardinal cours) {
    return Integer(XiPositionDeFiche(TableCours(), cours, IndexCours::Liste));
  }
  Cardinal martin = 0, bernard = 0, place = 0, libre = 0;
};

TEST_F(CoursNonPlacesRessource, TheUnplacedCoursesAreListed) {
  // The leading :: is required: inside the fixture the plain name means the class, not the
  // function.
  EXPECT_EQ(::CoursNonPlacesRessource(martin), std::vector<Cardinal>{libre});
  EXPECT_TRUE(::CoursNonPlacesRessource(bernard).empty());
  EXPECT_TRUE(::CoursNonPlacesRessource(0).empty());
  EXPECT_TRUE(RessourceAvecCoursNonPlaces(martin));
  EXPECT_FALSE(RessourceAvecCoursNonPlaces(bernard));
}

TEST_F(CoursNonPlacesRessource, FailedAndUnplaceableCoursesToo) {
  const Cardinal echec = Cours(Semaines(2, 4)), interdit = Cours(Semaines(2, 4));
  FixerEtat(echec, EC_EnEchec);
  FixerEtat(interdit, EC_NonPlacable);
  ASSERT_TRUE(AjouterRessourceAuCours(echec, bernard, Semaines(2, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(interdit, bernard, Semaines(2, 4)));
  std::vector<Cardinal> attendus{echec, interdit};
  // Sorted by rank in the list, not by number, since the order of creation need not be the order
  // of the rows.
  std::sort(attendus.begin(), attendus.end(), [](Cardinal a, Cardinal b) { return Position(a) < Position(b); });
  EXPECT_EQ(::CoursNonPlacesRessource(bernard), attendus);
}

TEST_F(CoursNonPlacesRessource, AChildComesWithItsParentInTheCourseListsOrder) {
  const TFamille f = Famille();
  FixerEtat(f.Reste, EC_NonPlace);
  FixerEtat(f.Place, EC_Place, 0);
  ASSERT_TRUE(AjouterRessourceAuCours(f.Reste, bernard, Semaines(5, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(f.Place, bernard, Semaines(1, 4)));
  const std::vector<Cardinal> lignes = ::CoursNonPlacesRessource(bernard);
  // Two rows: the unplaced child and its parent, which comes in although only the children were
  // given Bernard here.
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), f.Pere), lignes.end());
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), f.Reste), lignes.end());
  EXPECT_LT(Position(lignes[0]), Position(lignes[1]));
  // The placed child is not a row; the parent, once, however many of its
  // children are unplaced.
  FixerEtat(f.Place, EC_NonPlace);
  // Three and not four: two children and a single row for their parent.
  EXPECT_EQ(::CoursNonPlacesRessource(bernard).size(), 3u);
}

TEST_F(CoursNonPlacesRessource, TheCaptionNamesTheResource) {
  EXPECT_EQ(TitreCoursNonPlacesRessource(martin), "EcrCoursNonPlacesDe Martin");
  EXPECT_EQ(TitreCoursNonPlacesRessource(0), "EcrCoursNonPlacesDe ");
}

TEST_F(CoursNonPlacesRessource, ARowValidatedBecomesTheSelectionExtracted) {
  InstallerExtractionCours();
  ASSERT_TRUE(LireCours(libre));
  ChangerExtractionCours(false, true);
  // The course has to start outside the extraction, or finding it extracted at the end would prove
  // nothing.
  ASSERT_FALSE(Fiche(libre).Extrait);
  TypeInfosListe& liste = InfosListes[TypeListeCours];
  // Both selections get another course first, so that finding them empty afterwards shows they
  // were really cleared.
  TableIndInsererTrie(place, liste.Selection);
  TableIndInsererTrie(place, liste.SelectionAffichee);
  std::vector<std::vector<Cardinal>> selections;
  // Records what would be sent to the display. The flag must be false: the row replaces the
  // selection and is not added to it.
  ServicesHotesAffichage.SelectionnerCours = [&](const TypeTableIndices& s, bool ajouter,
                                                 const TypeDomaineHebdomadaire&) {
    EXPECT_FALSE(ajouter);
    selections.push_back(NumerosDe(s));
  };
  EXPECT_TRUE(ChoisirCoursNonPlace(libre));
  EXPECT_EQ(selections, (std::vector<std::vector<Cardinal>>{{libre}}));
  EXPECT_TRUE(Fiche(libre).Extrait);
  EXPECT_EQ(liste.Selection.NombreElements, 0u);
  EXPECT_EQ(liste.SelectionAffichee.NombreElements, 0u);
  EXPECT_FALSE(ChoisirCoursNonPlace(0));
  // Still one call: choosing course 0 is refused before any selection is sent.
  EXPECT_EQ(selections.size(), 1u);
  // The list states are global, so they are reset for the tests that follow.
  ReinitialiserEtatListes();
}

}  // namespace coursnonplacesressourcetest
