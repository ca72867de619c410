// The pick lists of resources for courses: the occurrences a shared room
// still offers to the card's course, and the captions by kind.
#include <gtest/gtest.h>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "screens/courses/DonneesFichesCours.h"
#include "screens/courses/EcrChoixRessourcesCours.h"
#include "screens/courses/InstallationEcransCours.h"
#include "screens/courses/SupDialoguesCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/HotesAffichage.h"
#include "viewmodel/SupSelection.h"

namespace ecrchoixressourcescourstest {

class ChoixRessourcesCours : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(ServicesOuverture);
    hooks_.Keep(ServicesEdite);
    hooks_.Keep(ServicesSelection);
    InstallerEcransCours();
    CreerDonneesFichesCours();
  }
  void TearDown() override {
    LibererDonneesFichesCours();
    DesinstallerEcransCours();
    ReinitialiserEtatListes();
    BaseDeCours::TearDown();
  }
};

TEST_F(ChoixRessourcesCours, UneSallePartageeOffreUnSurUn) {
  const Cardinal salle = Ressource(GenreSalle, "AMPHI", 4);
  const Cardinal simple = Ressource(GenreSalle, "S1");
  const Cardinal c = Cours(Semaines(1, 10));
  for (Integer i = 0; i < 3; ++i) ASSERT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(1, 10)));
  ASSERT_TRUE(LireCours(c));
  TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
  ASSERT_TRUE(ModifierCoursCourant());
  TEnsembleNumeros s;
  TableIndInsererTrie(c, s);
  SelectionnerCours(s, true);
  const Integer n = OccurrencesDisponibles(salle);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(TexteOccurrences(1, n), "1/1");
  Integer valeur = 1;
  EXPECT_FALSE(LireOccurrencesSaisies("2", n, valeur));
  // A room of one occurrence offers nothing to share.
  EXPECT_EQ(OccurrencesDisponibles(simple), 0);
  // The creation dialog's empty card: nothing used, all four.
  UsageListesFiche() = 1;
  EXPECT_EQ(OccurrencesDisponibles(salle), 4);
  UsageListesFiche() = 0;
}

// The occurrences other courses placed at the card course's places hold in
// its weeks are not offered; those elsewhere or in other weeks are, and a
// count free in some of the course's weeks is offered.
TEST_F(ChoixRessourcesCours, OtherCoursesAtTheSamePlacesHoldTheirOccurrences) {
  const Cardinal salle = Ressource(GenreSalle, "AMPHI", 4);
  const Cardinal c = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(1, 10)));
  FixerEtat(c, EC_Place, 10);
  ASSERT_TRUE(LireCours(c));
  TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
  ASSERT_TRUE(ModifierCoursCourant());
  struct Cas {
    Integer debut, fin;  // the other course's weeks
    Cardinal place;      // and its place (the card's course: 10 and 11)
    Integer attendu;
  };
  for (const Cas& cas : {Cas{1, 10, 11, 1}, Cas{5, 6, 9, 3}, Cas{1, 10, 40, 3}, Cas{11, 20, 11, 3}}) {
    SCOPED_TRACE(cas.place);
    const Cardinal autre = Cours(Semaines(cas.debut, cas.fin));
    for (Integer i = 0; i < 2; ++i) ASSERT_TRUE(AjouterRessourceAuCours(autre, salle, Semaines(cas.debut, cas.fin)));
    FixerEtat(autre, EC_Place, cas.place);
    TEnsembleNumeros s;
    TableIndInsererTrie(c, s);
    SelectionnerCours(s, true);
    EXPECT_EQ(OccurrencesDisponibles(salle), cas.attendu);
    FixerEtat(autre, EC_NonPlace);
  }
}

// The card's subject pick answers the subject at the position chosen in the
// subjects' list (one at a time), and nothing when the list is closed or
// nothing is chosen.
TEST_F(ChoixRessourcesCours, LaMatiereChoisieEstCelleDeLaPositionChoisie) {
  const Cardinal attendue = 4;
  const Cardinal position = XiPositionDeFiche(TableMatieres(), attendue, IndexMatieres::NomCode);
  ASSERT_NE(position, 0u);
  struct Cas {
    Integer resultat;
    std::vector<Cardinal> positions;
    Cardinal matiere;
  };
  for (const Cas& cas : {Cas{1, {position}, attendue}, Cas{2, {position}, 0}, Cas{1, {}, 0}}) {
    bool multiple = true;
    ServicesSelection.ChoisirMatieres = [&](bool m, std::vector<Cardinal>& positions, const TRect& place) {
      multiple = m;
      EXPECT_GT(place.Width(), 0);
      positions = cas.positions;
      return cas.resultat;
    };
    EXPECT_EQ(ServicesEdite.ChoisirMatiere(), cas.matiere) << cas.resultat;
    EXPECT_FALSE(multiple);
  }
}

TEST(ChoixRessourcesCoursTitres, ParGenre) {
  EXPECT_EQ(CleTitreChoixRessources(GenreProfesseur), "SupConstEnseignants1");
  EXPECT_EQ(CleTitreChoixRessources(GenreSalle), "SupConstSalles1");
  EXPECT_EQ(CleTitreChoixRessources(9), "");
}

}  // namespace ecrchoixressourcescourstest
