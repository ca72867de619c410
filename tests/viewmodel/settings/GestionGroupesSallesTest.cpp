// The room group management data: the empty slots of the rooms still
// needed, the candidate rooms (total, partial, refused), saving the
// membership and the extraction flags put back when the run ends.
#include "viewmodel/settings/GestionGroupesSalles.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupExtractionCours.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"

namespace {

class GestionGroupesSalles : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    InstallerExtractionCours();
    placesGrilles_ = PlacesSemaineGrilles;
    DimensionnerGrillesDisponibilite(Integer(PlaceIndefinie()));
    groupe = Ressource(GenreSalle, "Labos", 3);
    r1 = Ressource(GenreSalle, "L1");
    r2 = Ressource(GenreSalle, "L2");
    for (Cardinal r : {groupe, r1, r2}) ASSERT_TRUE(CreerRelation(r, r));
    ASSERT_TRUE(CreerRelation(groupe, r1));
    ASSERT_TRUE(CreerRelation(groupe, r2));
  }
  void TearDown() override {
    ModeTravail = ModeModification;
    TerminerGestionGroupe();
    DimensionnerGrillesDisponibilite(placesGrilles_);
    BaseDeCours::TearDown();
  }
  void Demarrer() {
    ASSERT_TRUE(XiLire(Ressources(), groupe));
    InitialiserGestionGroupe();
  }
  // A course of two places placed at `place` in week 1, with the resource.
  Cardinal Place(Cardinal ressource, Cardinal place) {
    const Cardinal c = Cours(Semaines(1, 1), 2);
    TableCours()->Etat = EC_Place;
    TableCours()->Place = place;
    EXPECT_TRUE(ModifierCoursCourant());
    EXPECT_TRUE(AjouterRessourceAuCours(c, ressource, Semaines(1, 1)));
    return c;
  }
  static void Compte(TDisponibilite& d, Integer semaine, Integer place, Cardinal n) {
    d.Grilles[std::size_t(semaine)][std::size_t(place)] = n;
  }
  static Integer Evaluer(Cardinal salle) {
    EXPECT_TRUE(XiLire(Ressources(), salle));
    return EvaluerSalle(0, 0);
  }
  static bool Extrait(Cardinal cours) { return Fiche(cours).Extrait != 0; }
  Cardinal groupe = 0, r1 = 0, r2 = 0;
  Integer placesGrilles_ = 0;
};

TEST_F(GestionGroupesSalles, DeuxEmplacementsVidesAvantLesSallesLiees) {
  Demarrer();
  EXPECT_EQ(GroupeCourant, groupe);
  EXPECT_EQ(NombreSallesGroupe, 3);
  EXPECT_EQ(NombreSallesLiees, 2);
  EXPECT_EQ(NombreSallesManquantes, 0);
  EXPECT_EQ(SallesGroupe[0], r1);
  // The courses need four rooms at one place of week 5.
  Compte(*BesoinsGroupe, 5, 3, 4);
  CalculerBesoinsGroupe();
  EXPECT_EQ(NombreSallesManquantes, 2);
  EXPECT_EQ((std::vector<Cardinal>(SallesGroupe.begin(), SallesGroupe.begin() + 5)),
            (std::vector<Cardinal>{0, 0, r1, r2, 0}));
  // A count to subtract in grid 0 brings the need down again.
  Compte(*BesoinsGroupe, 0, 3, 3);
  CalculerBesoinsGroupe();
  EXPECT_EQ(NombreSallesManquantes, 0);
  EXPECT_EQ(SallesGroupe[0], r1);
  EXPECT_EQ(SallesGroupe[1], r2);
}

TEST_F(GestionGroupesSalles, SallesCandidates) {
  const Cardinal libre = Ressource(GenreSalle, "Libre");
  const Cardinal pointe = Ressource(GenreSalle, "Pointe");
  const Cardinal pleine = Ressource(GenreSalle, "Pleine");
  const Cardinal ailleurs = Ressource(GenreSalle, "Ailleurs");
  const Cardinal autreGroupe = Ressource(GenreSalle, "Amphis", 2);
  const Cardinal partagee = Ressource(GenreSalle, "Partagee");
  for (Cardinal r : {libre, pointe, pleine, ailleurs, autreGroupe, partagee}) ASSERT_TRUE(CreerRelation(r, r));
  ASSERT_TRUE(CreerRelation(autreGroupe, partagee));
  ASSERT_TRUE(XiLire(Ressources(), ailleurs));
  Ressources()->DefinirSite(7);  // another site
  ASSERT_TRUE(UniteRessources.Modifier());
  Place(pointe, 0);
  Place(pleine, 4);
  Demarrer();
  // The group uses two rooms at place 0 (its peak), none at place 4.
  Compte(*OccupationGroupe, 1, 0, 2);
  Compte(*OccupationGroupe, 1, 1, 2);
  CalculerBesoinsGroupe();
  EXPECT_EQ(OccupationMax, 2);
  EXPECT_EQ(Evaluer(libre), 1);
  EXPECT_EQ(Evaluer(pointe), 2);  // a course at the peak: partial
  EXPECT_EQ(Evaluer(ailleurs), 0);
  EXPECT_EQ(Evaluer(autreGroupe), 0);
  EXPECT_EQ(Evaluer(partagee), 0);
  EXPECT_EQ(Evaluer(r1), 0);  // already in the group
  std::vector<Cardinal> totales, partielles;
  ASSERT_TRUE(XiLire(Ressources(), groupe));
  ListerSallesCandidates(false, totales, partielles);
  EXPECT_EQ(partielles, std::vector<Cardinal>{XiPositionDeFiche(Ressources(), pointe, 1)});
  EXPECT_EQ(totales.size(), 2u);  // "Libre" and "Pleine"
  EXPECT_EQ(XiNumeroCourant(Ressources()), groupe);
  // Where the group uses all its rooms, a room holding a course is refused.
  Compte(*OccupationGroupe, 1, 4, 3);
  CalculerBesoinsGroupe();
  EXPECT_EQ(Evaluer(pleine), 0);
  EXPECT_EQ(Evaluer(pointe), 1);  // below the new peak
  // A removed room of the group may come back.
  SallesRetirees = {r2};
  EXPECT_EQ(Evaluer(r2), 0);  // still in the slots
}

TEST_F(GestionGroupesSalles, EnregistrerLesSalles) {
  const Cardinal nouvelle = Ressource(GenreSalle, "L3");
  ASSERT_TRUE(CreerRelation(nouvelle, nouvelle));
  Demarrer();
  SallesRetirees = {r2};
  SallesGroupe[1] = 0;
  SallesGroupe[2] = nouvelle;
  NombreSallesAjoutees = 1;
  EnregistrerSallesGroupe();
  EXPECT_EQ(GroupeDeSalle(r2), 0u);
  EXPECT_EQ(GroupeDeSalle(r1), groupe);
  EXPECT_EQ(GroupeDeSalle(nouvelle), groupe);
  EXPECT_EQ(XiNumeroCourant(Ressources()), groupe);
}

TEST_F(GestionGroupesSalles, ExtractionDesCoursRestauree) {
  const Cardinal avant = Place(r1, 6);
  const Cardinal autre = Place(r1, 8);
  const Cardinal duGroupe = Place(groupe, 0);
  for (Cardinal c : {avant, autre, duGroupe}) {
    ASSERT_TRUE(LireCours(c));
    ChangerExtractionCours(c == avant, false);
  }
  ASSERT_TRUE(Extrait(avant));
  ASSERT_FALSE(Extrait(autre));
  ASSERT_FALSE(Extrait(duGroupe));
  Demarrer();
  MarquerCoursDuGroupe();
  EXPECT_FALSE(AucunCoursDuGroupe);
  EXPECT_FALSE(Extrait(avant));
  EXPECT_FALSE(Extrait(autre));
  EXPECT_TRUE(Extrait(duGroupe));
  TerminerGestionGroupe();
  EXPECT_FALSE(RestaurationPendante);
  EXPECT_TRUE(Extrait(avant));
  EXPECT_FALSE(Extrait(autre));
  EXPECT_FALSE(Extrait(duGroupe));
  EXPECT_EQ(XiNumeroCourant(Ressources()), groupe);
}

TEST_F(GestionGroupesSalles, LesCoursDesSallesRetireesSontSoustraits) {
  Place(r1, 0);
  Demarrer();
  Compte(*OccupationGroupe, 1, 0, 2 | BitIndisponible);
  Compte(*OccupationGroupe, 1, 1, 1);
  SallesRetirees = {r1};
  SoustraireCoursSalles(*OccupationGroupe);
  EXPECT_EQ(OccupationGroupe->Grilles[1][0], 1 | BitIndisponible);  // the flags stay
  EXPECT_EQ(OccupationGroupe->Grilles[1][1], 0u);
  EXPECT_EQ(OccupationGroupe->Grilles[1][2], 0u);
}

// The frame's moves on a group of three places with two tied rooms whose
// courses need three rooms at once: one empty entry heads the rows and the
// distribution waits until a third room is added; removals and additions
// keep the counters; a full group takes no more; consultation moves nothing.
TEST_F(GestionGroupesSalles, AjoutsEtRetraitsDeSalles) {
  for (Integer i = 0; i < 3; ++i) Place(groupe, 10);
  const Cardinal r3 = Ressource(GenreSalle, "L3"), r4 = Ressource(GenreSalle, "L4");
  for (Cardinal r : {r3, r4}) ASSERT_TRUE(CreerRelation(r, r));
  Demarrer();
  MarquerCoursDuGroupe();
  EXPECT_FALSE(AucunCoursDuGroupe);
  EXPECT_EQ(NombreSallesManquantes, 1);
  EXPECT_EQ(NombreLignesGroupe(), 3);
  EXPECT_EQ(SalleDeLigneGroupe(1), 0u);
  EXPECT_EQ(SalleDeLigneGroupe(2), r1);
  EXPECT_FALSE(RepartitionPermise());
  EXPECT_FALSE(RetirerSalleGroupe(1));  // an empty entry
  // The third room fills the empty entry.
  EXPECT_EQ(AjouterSalleGroupe(r3), AS_Ajoutee);
  EXPECT_EQ(NombreSallesAjoutees, 1);
  EXPECT_EQ(NombreSallesManquantes, 0);
  EXPECT_EQ(NombreLignesGroupe(), 3);
  EXPECT_EQ(SalleDeLigneGroupe(1), r3);
  EXPECT_TRUE(RepartitionPermise());
  EXPECT_EQ(AjouterSalleGroupe(r4), AS_GroupeComplet);
  // A tied room removed: one room needed again, the entry in front.
  ASSERT_TRUE(RetirerSalleGroupe(2));
  EXPECT_EQ(SallesRetirees, std::vector<Cardinal>{r1});
  EXPECT_EQ(NombreSallesLiees, 1);
  EXPECT_EQ(NombreSallesManquantes, 1);
  EXPECT_EQ(NombreLignesGroupe(), 3);
  EXPECT_EQ(SalleDeLigneGroupe(1), 0u);
  EXPECT_FALSE(RepartitionPermise());
  // Added back, it counts as tied again, not as added.
  EXPECT_EQ(AjouterSalleGroupe(r1), AS_Ajoutee);
  EXPECT_TRUE(SallesRetirees.empty());
  EXPECT_EQ(NombreSallesLiees, 2);
  EXPECT_EQ(NombreSallesAjoutees, 1);
  EXPECT_EQ(NombreSallesManquantes, 0);
  // The added room removed only lowers the added count.
  for (Integer l = 1; l <= NombreLignesGroupe(); ++l)
    if (SalleDeLigneGroupe(l) == r3) {
      ASSERT_TRUE(RetirerSalleGroupe(l));
      break;
    }
  EXPECT_EQ(NombreSallesAjoutees, 0);
  EXPECT_TRUE(SallesRetirees.empty());
  // Saving ties the rooms; in consultation mode nothing moves.
  ASSERT_EQ(AjouterSalleGroupe(r3), AS_Ajoutee);
  EnregistrerModificationsGroupe();
  EXPECT_EQ(GroupeDeSalle(r3), groupe);
  EXPECT_EQ(NombreSallesLiees, 3);
  EXPECT_EQ(NombreSallesAjoutees, 0);
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(RetirerSalleGroupe(1));
  EXPECT_FALSE(RepartitionPermise());
  ModeTravail = ModeModification;
}

}  // namespace
