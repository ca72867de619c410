// The distribution of a room group's courses over its rooms: the room a
// course had the week before wins, weeks stay on the group when no room is
// free, a room taken from a course gives it the group back for another pass,
// and the passes are bounded. Also a course's further use of a group.
#include <gtest/gtest.h>

#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupRelationsRessources.h"
#include "viewmodel/settings/GroupesDeSalles.h"

namespace {

class RepartitionSallesGroupe : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    groupe = Ressource(GenreSalle, "Labos", 2);
    r1 = Ressource(GenreSalle, "L1");
    r2 = Ressource(GenreSalle, "L2");
    ASSERT_TRUE(CreerRelation(groupe, r1));
    ASSERT_TRUE(CreerRelation(groupe, r2));
  }
  // A course placed at `place` for `duree` places over the weeks.
  Cardinal Place(const TypeDomaineHebdomadaire& semaines, Cardinal place, Cardinal duree = 2) {
    const Cardinal c = Cours(semaines, duree);
    TableCours()->Place = place;
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
  // The weeks of each link of the course with the resource.
  static std::vector<TypeDomaineHebdomadaire> Liens(Cardinal cours, Cardinal ressource) {
    std::vector<TypeDomaineHebdomadaire> semaines;
    ParcourirRelationsRessourceCours(ressource, cours, [&] {
      semaines.push_back(TableRelationsCours()->Semaines);
      return false;
    });
    return semaines;
  }
  static const TypeDomaineHebdomadaire& Annee() {
    static const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
    return annee;
  }
  // A parent of the place mode with a placed child holding the group over
  // weeks 1-4, an unplaced one, and its own link with L1 over week 1: the
  // parent's links with L1 after the distribution.
  std::vector<TypeDomaineHebdomadaire> LienDuPereApresRepartition(Byte mode) {
    const TFamille f = Famille();
    EXPECT_TRUE(LireCours(f.Pere));
    TableCours()->ModePlace = mode;
    EXPECT_TRUE(ModifierCoursCourant());
    FixerEtat(f.Place, EC_Place, 0);
    FixerEtat(f.Reste, EC_NonPlace);
    FixerEtat(f.Pere, EC_NonPlace);
    EXPECT_TRUE(AjouterRessourceAuCours(f.Place, groupe, Semaines(1, 4)));
    EXPECT_TRUE(AjouterRessourceAuCours(f.Pere, r1, Semaines(1, 1)));
    GenererSallesDuGroupe(groupe, {r1, r2, 0}, Annee(), 10);
    EXPECT_EQ(Liens(f.Place, r1), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 4)});
    return Liens(f.Pere, r1);
  }
  Cardinal groupe = 0, r1 = 0, r2 = 0;
};

TEST_F(RepartitionSallesGroupe, LaSalleDeLaSemainePrecedenteEstReprise) {
  const Cardinal a = Place(Semaines(1, 3), 0);
  ASSERT_TRUE(AjouterRessourceAuCours(a, r2, Semaines(1, 1)));
  ASSERT_TRUE(AjouterRessourceAuCours(a, groupe, Semaines(2, 3)));
  EXPECT_EQ(GenererSallesDuGroupe(groupe, {r1, r2, 0}, Annee(), 10), 1);
  EXPECT_TRUE(Liens(a, groupe).empty());
  EXPECT_TRUE(Liens(a, r1).empty());
  EXPECT_EQ(Liens(a, r2), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 3)});
}

TEST_F(RepartitionSallesGroupe, SansSalleLibreLesSemainesRestentAuGroupe) {
  const Cardinal x = Place(Semaines(1, 2), 0);
  const Cardinal y = Place(Semaines(1, 2), 0);
  ASSERT_TRUE(AjouterRessourceAuCours(x, r1, Semaines(1, 2)));
  ASSERT_TRUE(AjouterRessourceAuCours(y, r2, Semaines(1, 2)));
  const Cardinal b = Place(Semaines(1, 2), 0);
  ASSERT_TRUE(AjouterRessourceAuCours(b, groupe, Semaines(1, 2)));
  EXPECT_EQ(GenererSallesDuGroupe(groupe, {r1, r2, 0}, Annee(), 10), 1);
  EXPECT_EQ(Liens(b, groupe), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 2)});
  EXPECT_EQ(Liens(x, r1), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 2)});
  EXPECT_EQ(Liens(y, r2), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 2)});
}

TEST_F(RepartitionSallesGroupe, UneSallePriseRendLeGroupeEtLesPassesSontBornees) {
  // x holds the only candidate room from place 1; a, from place 0, takes it.
  const Cardinal x = Place(Semaines(1, 1), 1);
  ASSERT_TRUE(AjouterRessourceAuCours(x, r1, Semaines(1, 1)));
  const Cardinal a = Place(Semaines(1, 1), 0);
  ASSERT_TRUE(AjouterRessourceAuCours(a, groupe, Semaines(1, 1)));
  // One pass at most: x is left on the group although a pass was asked again.
  EXPECT_EQ(GenererSallesDuGroupe(groupe, {r1, 0}, Annee(), 1), 1);
  EXPECT_EQ(Liens(a, r1), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 1)});
  EXPECT_TRUE(Liens(x, r1).empty());
  EXPECT_EQ(Liens(x, groupe), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 1)});
  // Without the cap the second pass finds no room for x and changes
  // nothing: the distribution stops there.
  EXPECT_EQ(GenererSallesDuGroupe(groupe, {r1, 0}, Annee(), 50), 1);
  EXPECT_EQ(Liens(x, groupe), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 1)});
}

// A course takes a room only from courses that start after it on its day,
// so two courses never take a room from each other in turn; what needs more
// passes is a chain through courses left out of the extraction, which a
// pass does not handle until they lose their room. a (week 2 in L1, so L1
// wins week 1) takes L1 from b; b, handled in the second pass, takes L2
// from c; c, in the third, finds L1 free. The cap ends the chain early,
// leaving c on the group.
TEST_F(RepartitionSallesGroupe, UneChaineDeSallesPrisesSArreteAuPlafond) {
  struct Cas {
    Integer plafond, passes;
    bool cEnL1;
  };
  for (const Cas& k : {Cas{2, 2, false}, Cas{10, 3, true}}) {
    SCOPED_TRACE(k.plafond);
    TearDown();
    SetUp();
    const auto horsExtraction = [](Cardinal c) {
      ASSERT_TRUE(LireCours(c));
      TableCours()->Extrait = 0;
      ASSERT_TRUE(ModifierCoursCourant());
    };
    const Cardinal c = Place(Semaines(1, 1), 2);
    ASSERT_TRUE(AjouterRessourceAuCours(c, r2, Semaines(1, 1)));
    horsExtraction(c);
    const Cardinal b = Place(Semaines(1, 1), 1);
    ASSERT_TRUE(AjouterRessourceAuCours(b, r1, Semaines(1, 1)));
    horsExtraction(b);
    const Cardinal a = Place(Semaines(1, 2), 0);
    ASSERT_TRUE(AjouterRessourceAuCours(a, r1, Semaines(2, 2)));
    ASSERT_TRUE(AjouterRessourceAuCours(a, groupe, Semaines(1, 1)));
    EXPECT_EQ(GenererSallesDuGroupe(groupe, {r1, r2, 0}, Annee(), k.plafond), k.passes);
    EXPECT_EQ(Liens(a, r1), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 2)});
    EXPECT_EQ(Liens(b, r2), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 1)});
    EXPECT_TRUE(Liens(b, r1).empty());
    EXPECT_TRUE(Liens(c, r2).empty());
    EXPECT_EQ(Liens(c, r1).empty(), !k.cEnL1);
    EXPECT_EQ(Liens(c, groupe).empty(), k.cEnL1);
  }
}

TEST_F(RepartitionSallesGroupe, GroupeAjouteDeuxFoisAuCours) {
  const Cardinal c = Place(Semaines(1, 10), 0);
  ASSERT_TRUE(AjouterGroupeDeSallesACours(groupe, Semaines(1, 4)));
  ASSERT_TRUE(AjouterGroupeDeSallesACours(groupe, Semaines(1, 4)));
  EXPECT_EQ(Liens(c, groupe), (std::vector<TypeDomaineHebdomadaire>{Semaines(1, 4), Semaines(1, 4)}));
  EXPECT_EQ(NombreSallesDuGroupeDuCours(groupe), 2u);
  // A candidate list that is not a room group, or no group: nothing done.
  EXPECT_EQ(GenererSallesDuGroupe(r1, {r1, 0}, Annee(), 10), 0);
}

// A free place where the room is unavailable costs 10 instead of adding 1.
// The first room covers both weeks but scores below the second, which is
// taken from week 2: the second wins week 1, the first keeps week 2.
TEST_F(RepartitionSallesGroupe, UnePlaceIndisponibleCouteDix) {
  const Cardinal o = Place(Semaines(2, 2), 1);
  ASSERT_TRUE(AjouterRessourceAuCours(o, r2, Semaines(2, 2)));
  const Cardinal a = Place(Semaines(1, 2), 1);
  ASSERT_TRUE(AjouterRessourceAuCours(a, groupe, Semaines(1, 2)));
  ASSERT_TRUE(AjouterIndisponibilite(r1, 1, 1, 2, Semaines(1, 2)));
  GenererSallesDuGroupe(groupe, {r1, r2, 0}, Annee(), 10);
  EXPECT_EQ(Liens(a, r1), std::vector<TypeDomaineHebdomadaire>{Semaines(2, 2)});
  EXPECT_EQ(Liens(a, r2), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 1)});
}

TEST_F(RepartitionSallesGroupe, SansIndisponibiliteLaPremiereSalleCouvreTout) {
  const Cardinal o = Place(Semaines(2, 2), 1);
  ASSERT_TRUE(AjouterRessourceAuCours(o, r2, Semaines(2, 2)));
  const Cardinal a = Place(Semaines(1, 2), 1);
  ASSERT_TRUE(AjouterRessourceAuCours(a, groupe, Semaines(1, 2)));
  GenererSallesDuGroupe(groupe, {r1, r2, 0}, Annee(), 10);
  EXPECT_EQ(Liens(a, r1), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 2)});
  EXPECT_TRUE(Liens(a, r2).empty());
}

// The course before it on the day in the second room shares its teacher
// (100): that room wins week 1 over the first, which covers both weeks.
TEST_F(RepartitionSallesGroupe, LeCoursPrecedentPartageUneRessource) {
  const Cardinal prof = Ressource(GenreProfesseur, "Martin");
  const Cardinal x = Place(Semaines(1, 1), 0, 1);
  ASSERT_TRUE(AjouterRessourceAuCours(x, r2, Semaines(1, 1)));
  ASSERT_TRUE(AjouterRessourceAuCours(x, prof, Semaines(1, 1)));
  const Cardinal o = Place(Semaines(2, 2), 2);
  ASSERT_TRUE(AjouterRessourceAuCours(o, r2, Semaines(2, 2)));
  const Cardinal a = Place(Semaines(1, 2), 2);
  ASSERT_TRUE(AjouterRessourceAuCours(a, prof, Semaines(1, 2)));
  ASSERT_TRUE(AjouterRessourceAuCours(a, groupe, Semaines(1, 2)));
  GenererSallesDuGroupe(groupe, {r1, r2, 0}, Annee(), 10);
  EXPECT_EQ(Liens(a, r2), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 1)});
  EXPECT_EQ(Liens(a, r1), std::vector<TypeDomaineHebdomadaire>{Semaines(2, 2)});
}

// The two children of a family each get a room; the parent's shared data
// are taken again from them, and the cousin courses are brought up to date
// once at the end.
TEST_F(RepartitionSallesGroupe, UnPereEtSesDeuxFilsRepartis) {
  const TFamille f = Famille();  // the parent, its rest (weeks 5-10), its placed part (1-4)
  ASSERT_EQ(Fiche(f.Place).Genre, GC_Fils);
  ASSERT_EQ(Fiche(f.Reste).Genre, GC_Fils);
  FixerEtat(f.Place, EC_Place, 0);
  FixerEtat(f.Reste, EC_Place, 4);
  ASSERT_TRUE(AjouterRessourceAuCours(f.Place, groupe, Semaines(1, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(f.Reste, groupe, Semaines(5, 10)));
  FixerEtat(f.Pere, EC_NonPlace);
  hooks_.Keep(ServicesRepartitionSalles);
  Integer cousins = 0;
  ServicesRepartitionSalles.MettreAJourCoursCousins = [&] { ++cousins; };
  GenererSallesDuGroupe(groupe, {r1, r2, 0}, Annee(), 10);
  EXPECT_EQ(cousins, 1);
  for (Cardinal fils : {f.Place, f.Reste}) {
    EXPECT_TRUE(Liens(fils, groupe).empty()) << fils;
    EXPECT_TRUE(Liens(fils, r2).empty()) << fils;
  }
  EXPECT_EQ(Liens(f.Place, r1), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 4)});
  EXPECT_EQ(Liens(f.Reste, r1), std::vector<TypeDomaineHebdomadaire>{Semaines(5, 10)});
  const TypeCours pere = Fiche(f.Pere);
  EXPECT_EQ(pere.Genre, GC_Pere);
  EXPECT_EQ(pere.Etat, EC_Place);
  EXPECT_EQ(pere.Semaines, Semaines(1, 10));
  EXPECT_TRUE(Liens(f.Pere, groupe).empty());
}

// A course that loses its room in week 1 gives up its other room of the
// group, held only in week 2, too: it gets the group back for both weeks.
TEST_F(RepartitionSallesGroupe, LeCoursLibereRendSesAutresSallesDuGroupe) {
  const Cardinal x = Place(Semaines(1, 2), 1);
  ASSERT_TRUE(AjouterRessourceAuCours(x, r1, Semaines(1, 1)));
  ASSERT_TRUE(AjouterRessourceAuCours(x, r2, Semaines(2, 2)));
  const Cardinal a = Place(Semaines(1, 1), 0);
  ASSERT_TRUE(AjouterRessourceAuCours(a, groupe, Semaines(1, 1)));
  EXPECT_EQ(GenererSallesDuGroupe(groupe, {r1, 0}, Annee(), 1), 1);
  EXPECT_EQ(Liens(a, r1), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 1)});
  EXPECT_TRUE(Liens(x, r1).empty());
  EXPECT_TRUE(Liens(x, r2).empty());
  EXPECT_EQ(Liens(x, groupe), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 2)});
}

TEST_F(RepartitionSallesGroupe, OccupationHorsPlaces) {
  for (Cardinal place : {0u, 0u, 4u}) {
    const Cardinal c = Place(Semaines(1, 1), place);
    ASSERT_TRUE(AjouterRessourceAuCours(c, groupe, Semaines(1, 1)));
  }
  ASSERT_TRUE(XiLire(Ressources(), groupe));
  std::vector<bool> exclues(PlaceIndefinie(), false);
  EXPECT_EQ(OccupationMaxHorsPlaces(Annee(), exclues), 2u);
  exclues[0] = exclues[1] = true;
  EXPECT_EQ(OccupationMaxHorsPlaces(Annee(), exclues), 1u);
  EXPECT_EQ(OccupationMaxHorsPlaces(Semaines(2, 52), {}), 0u);
  EXPECT_EQ(XiNumeroCourant(Ressources()), groupe);
}

// A parent whose place mode counts its sessions as they are (count mode 2)
// takes, on its link with a member room, the weeks every placed child of it
// holds that room (an unplaced child left aside); another parent keeps its
// link as it was.
TEST_F(RepartitionSallesGroupe, UnPereASeancesCumulablesPrendLaSalleDeSesFils) {
  EXPECT_EQ(LienDuPereApresRepartition(MP_VariableCumulable), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 4)});
}

TEST_F(RepartitionSallesGroupe, UnAutrePereGardeSonLien) {
  EXPECT_EQ(LienDuPereApresRepartition(MP_Fixe), std::vector<TypeDomaineHebdomadaire>{Semaines(1, 1)});
}

}  // namespace
