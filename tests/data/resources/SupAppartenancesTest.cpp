/*
 * Checks the memberships of students in classes and parts, and the links between parts that follow
 * from them. Adding a student to a second part can create a link, stored as one record in each
 * direction, and removing the last common student relaxes or deletes it. The fixture opens a user
 * session, fills the resource and student tables, and stands in for the timetable and the groups
 * through hooks that read its fields when called. Many calls work on the current record of a
 * table, so tests read or position a record first and check afterwards that it was kept.
 */
#include "data/resources/SupAppartenances.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"
#include "platform/ByteOrder.h"
#include "support/HookGuard.h"

namespace {

// Two classes: C1 (links follow students) with TD parts P1, P2 and option
// part O1; C2 with TD part Q1. A teacher, a room and a group G holding C2.
class SupAppartenancesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ServicesRelations);
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    InstallerModeTravail();
    ChargerBaseUtilisateurs(nullptr, nullptr);
    // A fatal assertion, since the tests below rely on an open session.
    ASSERT_EQ(ConnexionUtilisateur("SPR", ""), 0);
    CreerTableRessources();
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTableLiensPartie();
    c1 = Ressource(GenreClasse, "C1", 0);
    // The class is still the current record just after its creation, so this must come before the
    // next resource is added.
    Ressources()->DefinirLiensSelonEleves(1);
    XiModifier(Ressources());
    p1 = Ressource(GenrePartieTD, "P1", 1);
    p2 = Ressource(GenrePartieTD, "P2", 1);
    o1 = Ressource(GenrePartieOption, "O1", 1);
    c2 = Ressource(GenreClasse, "C2", 0);
    q1 = Ressource(GenrePartieTD, "Q1", 2);
    prof = Ressource(GenreProfesseur, "Prof", 0);
    salle = Ressource(GenreSalle, "Salle", 0);
    groupe = Ressource(GenreGroupe, "G", 0);
    classeDe = {{p1, c1}, {p2, c1}, {o1, c1}, {q1, c2}};
    ServicesAppartenances = {};
    // A resource without an entry in the map carries itself; the parts answer with their class.
    ServicesAppartenances.RessourceDeRattachement = [this](Cardinal r) {
      const auto i = classeDe.find(r);
      return i == classeDe.end() ? r : i->second;
    };
    // C2 is in the group from the start; a test puts a second resource there by setting
    // groupeAussi.
    ServicesAppartenances.GroupesDeRessource = [this](Cardinal r, TypeTableIndices& g) {
      if (r == c2 || r == groupeAussi) TableIndInsererTrie(groupe, g);
    };
    ServicesAppartenances.RecalculerEffectifGroupe = [this](Cardinal g) { groupesRecalcules.push_back(g); };
    // Read at each call, so a test can switch links between classes on halfway.
    ServicesAppartenances.LienSelonAutresClasses = [this] { return autresClasses; };
    for (const char* n : {"Alice", "Bruno", "Chloe"}) {
      ASSERT_TRUE(CreerEleve(n, "", 0));
      eleves.push_back(XiNumeroCourant(Eleves()));
    }
  }
  void TearDown() override {
    LibererTableLiensPartie();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableRessources();
    LibererTablesUtilisateurs();
  }
  // Adds a resource and answers its record number. The partition ties parts to a class: 1 for the
  // parts of C1, 2 for Q1. The new record stays current, which SetUp uses for C1.
  Cardinal Ressource(TGenreRessource genre, const std::string& nom, Integer partition) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Partition = partition;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  // Reads the count stored in the resource, into a local copy. NombreElevesDeRessource counts the
  // memberships instead, so comparing both shows whether the stored count followed.
  Integer Effectif(Cardinal r) {
    TFicheRessource f{};
    XiCopierFiche(Ressources(), r, &f);
    return f.EffectifCalcule;
  }
  // False covers both a missing link and an optional one; tests that must tell them apart also
  // call ExisteLienPartie.
  bool Obligatoire(Cardinal a, Cardinal b) {
    bool o = false;
    return LienPartieObligatoire(a, b, o) && o;
  }
  Cardinal c1 = 0, p1 = 0, p2 = 0, o1 = 0, c2 = 0, q1 = 0, prof = 0, salle = 0, groupe = 0, groupeAussi = 0;
  std::map<Cardinal, Cardinal> classeDe;
  std::vector<Cardinal> eleves;
  std::vector<Cardinal> groupesRecalcules;
  bool autresClasses = false;
  testsupport::HookGuard hooks_;
};

TEST_F(SupAppartenancesTest, UnEleveDeDeuxPartiesTDDeLaClasseLesLieObligatoirement) {
  const Cardinal a = eleves[0];
  ASSERT_TRUE(AjouterEleveARessource(a, c1));
  ASSERT_TRUE(AjouterEleveARessource(a, p1));
  EXPECT_FALSE(ExisteLienPartie(c1, p1));  // a class and its part are never linked
  ASSERT_TRUE(AjouterEleveARessource(a, p2));
  EXPECT_TRUE(Obligatoire(p1, p2));
  EXPECT_TRUE(Obligatoire(p2, p1));
  // One link takes two records, P1 to P2 and P2 to P1.
  EXPECT_EQ(XiNombreFiches(LiensPartie()), 2u);
  EXPECT_EQ(Effectif(p2), 1);
  EXPECT_EQ(NombreElevesDeRessource(c1), 1);
  // An option part is not examined: no link.
  ASSERT_TRUE(AjouterEleveARessource(a, o1));
  EXPECT_FALSE(ExisteLienPartie(o1, p1));
  EXPECT_FALSE(ExisteLienPartie(o1, p2));
  // The three counts below are those of the current student, so the student is read first.
  XiLire(Eleves(), a);
  EXPECT_EQ(NombreClassesDeLEleveCourant(), 1);
  EXPECT_EQ(NombreTDDeLEleveCourant(), 2);
  EXPECT_EQ(NombreOptionsDeLEleveCourant(), 1);
  // The stack of treatments must be back to empty once the additions are done.
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(SupAppartenancesTest, UneAppartenanceEnDoubleOuAUneRessourceNonClasseEstRefusee) {
  EXPECT_TRUE(AjouterRelationRessourceEleve(c1, eleves[0]));
  EXPECT_FALSE(AjouterRelationRessourceEleve(c1, eleves[0]));
  EXPECT_FALSE(AjouterRelationRessourceEleve(prof, eleves[0]));
  // 999 is the number of no student in the fixture.
  EXPECT_FALSE(AjouterRelationRessourceEleve(c1, 999));
  EXPECT_EQ(XiNombreFiches(RelationsRessourceEleve()), 1u);
}

TEST_F(SupAppartenancesTest, QuitterLaClasseRetireDAbordSesParties) {
  const Cardinal a = eleves[0];
  for (Cardinal r : {c1, p1, o1, q1}) ASSERT_TRUE(AjouterEleveARessource(a, r));
  // Makes the membership current, because the deletion below takes no resource or student and acts
  // on the current one.
  ASSERT_TRUE(AllerRelationRessourceEleve(GenreClasse, c1, a));
  EXPECT_TRUE(SupprimerRelationRessourceEleve(false, 0));
  EXPECT_FALSE(EleveEstDansClasse(a, c1));
  EXPECT_FALSE(EleveEstDansPartie(a, p1));
  EXPECT_FALSE(EleveEstDansPartie(a, o1));
  EXPECT_TRUE(EleveEstDansPartie(a, q1));  // another class's part stays
  EXPECT_EQ(Effectif(c1), 0);
  EXPECT_EQ(Effectif(p1), 0);
  EXPECT_EQ(Effectif(q1), 1);
}

TEST_F(SupAppartenancesTest, LeDernierEleveCommunQuiPartRelacheOuSupprimeLeLien) {
  // Mode 0 keeps the link and makes it optional in both directions; mode 1 deletes it. Both passes
  // share the same tables, so each must end by emptying them.
  for (Integer mode : {0, 1}) {
    SCOPED_TRACE(mode);
    const Cardinal a = eleves[0];
    ASSERT_TRUE(AjouterEleveARessource(a, p1));
    ASSERT_TRUE(AjouterEleveARessource(a, p2));
    ASSERT_TRUE(Obligatoire(p1, p2));
    ASSERT_TRUE(AllerRelationRessourceEleve(GenrePartieTD, p2, a));
    EXPECT_TRUE(SupprimerRelationRessourceEleve(false, mode));
    if (mode == 0) {
      EXPECT_TRUE(ExisteLienPartie(p1, p2));
      EXPECT_FALSE(Obligatoire(p1, p2));
      EXPECT_FALSE(Obligatoire(p2, p1));
    } else {
      EXPECT_FALSE(ExisteLienPartie(p1, p2));
    }
    // In mode 0 the relaxed link is still there and must go; in mode 1 there is none left, so the
    // answer is not checked.
    SupprimerLienPartie(p1, p2, true);
    SupprimerRelationRessourceEleveDe(GenrePartieTD, p1, a, false);
    // Fatal checks: a record left by the first pass would falsify the second.
    ASSERT_EQ(XiNombreFiches(RelationsRessourceEleve()), 0u);
    ASSERT_EQ(XiNombreFiches(LiensPartie()), 0u);
  }
}

TEST_F(SupAppartenancesTest, UnLienQuiGardeUnAutreEleveCommunResteObligatoire) {
  for (Cardinal e : {eleves[0], eleves[1]}) {
    ASSERT_TRUE(AjouterEleveARessource(e, p1));
    ASSERT_TRUE(AjouterEleveARessource(e, p2));
  }
  // The second student is still in both parts, so the link keeps its reason to be obligatory.
  ASSERT_TRUE(SupprimerRelationRessourceEleveDe(GenrePartieTD, p2, eleves[0], false));
  EXPECT_TRUE(Obligatoire(p1, p2));
}

TEST_F(SupAppartenancesTest, LiensEntreClassesSelonLeParametreDeLaBase) {
  const Cardinal a = eleves[0];
  ASSERT_TRUE(AjouterEleveARessource(a, p1));
  ASSERT_TRUE(AjouterEleveARessource(a, q1));
  EXPECT_FALSE(ExisteLienPartie(p1, q1));
  // The link is decided when the student is added, so the membership is removed and made again
  // after the setting changes.
  ASSERT_TRUE(SupprimerRelationRessourceEleveDe(GenrePartieTD, q1, a, false));
  autresClasses = true;
  ASSERT_TRUE(AjouterEleveARessource(a, q1));
  EXPECT_TRUE(Obligatoire(p1, q1));
  // Without a common student left, a link between classes is deleted.
  ASSERT_TRUE(SupprimerRelationRessourceEleveDe(GenrePartieTD, q1, a, false));
  EXPECT_FALSE(ExisteLienPartie(p1, q1));
}

// The codes seen here: 4 for a part with itself or a missing resource, 2 for resources that
// already share a class or a group, 1 for a kind that takes no link, on either side, and 0 when
// the link is possible. Code 3, a clash of timetables, has its own test.
TEST_F(SupAppartenancesTest, CodesDeCompatibilite) {
  struct Cas {
    const char* nom;
    Cardinal a, b;
    Integer code;
  };
  const Cas cas[] = {
      {"a part to itself", p1, p1, 4},   {"a missing resource", p1, 999, 4}, {"a class to its part", c1, p1, 2},
      {"a part to its class", p1, c1, 2}, {"from a room", salle, p1, 1},     {"from a teacher", prof, p1, 1},
      {"from a group", groupe, p1, 1},   {"a part to a room", p1, salle, 1}, {"two parts of a class", p1, p2, 0},
      {"a class and another's part", c1, q1, 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(CompatibiliteLienPartie(c.a, c.b), c.code) << c.nom;
  groupeAussi = p1;  // P1 and C2 now share the group G
  EXPECT_EQ(CompatibiliteLienPartie(p1, c2), 2);
  // Creation refuses any pair with code 2, even when an obligatory link is asked for.
  EXPECT_FALSE(CreerLienPartieEntreRessources(p1, c2, true));
  EXPECT_FALSE(CreerLienPartieEntreRessources(c1, p1, true));
  EXPECT_EQ(PileTraitements.Nombre, 0u);
}

TEST_F(SupAppartenancesTest, UnLienAvecUneOptionNEstJamaisObligatoire) {
  // The request for an obligatory link is accepted, but the link is stored as optional because one
  // side is an option part.
  ASSERT_TRUE(CreerLienPartieEntreRessources(p1, o1, true));
  EXPECT_TRUE(ExisteLienPartie(o1, p1));
  EXPECT_FALSE(Obligatoire(p1, o1));
  ASSERT_TRUE(CreerLienPartieEntreRessources(p1, p2, false));
  EXPECT_FALSE(Obligatoire(p1, p2));
  // The parts are given in the other order, yet the existing link is found and changed; no third
  // link appears, as the 4 records for two links show.
  ASSERT_TRUE(CreerLienPartieEntreRessources(p2, p1, true));  // existing: made obligatory
  EXPECT_TRUE(Obligatoire(p1, p2));
  EXPECT_EQ(XiNombreFiches(LiensPartie()), 4u);
  EXPECT_FALSE(SupprimerLienPartie(p1, p2, false));  // obligatory: kept without the all flag
  RendreLiensFacultatifs();
  EXPECT_FALSE(Obligatoire(p1, p2));
  // This works without the all flag because the links have just been made optional. Both links of
  // P1 go, the one with O1 included.
  EXPECT_TRUE(SupprimerLiensPartiesDeRessource(p1, false));
  EXPECT_EQ(XiNombreFiches(LiensPartie()), 0u);
}

TEST_F(SupAppartenancesTest, SansGestionParElevesLesLiensEntreClassesDisparaissent) {
  ParametresEtablissement.GestionParEleves = true;
  // One link between classes and one inside C1: switching the management off deletes the first and
  // leaves the second obligatory.
  ASSERT_TRUE(CreerLienPartieEntreRessources(p1, q1, true));
  ASSERT_TRUE(CreerLienPartieEntreRessources(p1, p2, true));
  EXPECT_TRUE(ModifierGestionParEleves(false));
  EXPECT_FALSE(ExisteLienPartie(p1, q1));
  EXPECT_TRUE(Obligatoire(p1, p2));
  EXPECT_EQ(XiNombreFiches(LiensPartie()), 2u);
}

// Without services of their own, the memberships ask the relations for the
// carrying class and the groups, and answer the relations' questions.
TEST_F(SupAppartenancesTest, LesServicesParDefautPassentParLesRelations) {
  // Cleared hooks make the memberships fall back on the relations, which therefore need their
  // table and an answer for the class of a partition.
  ServicesAppartenances.RessourceDeRattachement = nullptr;
  ServicesAppartenances.GroupesDeRessource = nullptr;
  const TServicesRelations avant = ServicesRelations;
  CreerTableRelationsRessources();
  // Follows the partitions given in SetUp: 1 leads to C1, 2 to C2.
  ServicesRelations.ClasseDePartition = [this](Integer p) { return p == 1 ? c1 : p == 2 ? c2 : Cardinal(0); };
  ASSERT_TRUE(CreerRelation(groupe, c2));
  ASSERT_TRUE(CreerRelation(groupe, p1));
  EXPECT_EQ(CompatibiliteLienPartie(c1, p1), 2);  // its own class
  EXPECT_EQ(CompatibiliteLienPartie(p1, c2), 2);  // a common group
  EXPECT_EQ(CompatibiliteLienPartie(p2, q1), 0);
  ServicesRelations.ClasseDePartition = nullptr;  // classes unknown: a part carries itself
  // The same kind of pair as C1 and P1 above, but without a known class nothing ties P2 to C1, so
  // the code falls from 2 to 0.
  EXPECT_EQ(CompatibiliteLienPartie(c1, p2), 0);
  ASSERT_TRUE(CreerLienPartieEntreRessources(p2, q1, false));
  // Checked before the call below, as calling an empty std::function throws.
  ASSERT_TRUE(ServicesRelations.ExisteLienPartie);
  EXPECT_TRUE(ServicesRelations.ExisteLienPartie(q1, p2));
  ASSERT_TRUE(AjouterEleveARessource(eleves[0], q1));
  // The relations' question has no argument and concerns the current resource.
  XiLire(Ressources(), q1);
  EXPECT_EQ(ServicesRelations.NombreElevesRessourceCourante(), 1);
  LibererTableRelationsRessources();
  ServicesRelations = avant;
}

TEST_F(SupAppartenancesTest, ConflitHoraire) {
  // P1 has one course, placed at places 3 and 4 in weeks 5 and 6; Q1 is
  // occupied at place 4 of week 6; O1 at place 2 only.
  TCoursDeRessource cours;
  cours.Cours = 7;
  cours.Semaines = TypeDomaineHebdomadaire::Intervalle(5, 6);
  cours.Place = true;
  cours.PremierePlace = 3;
  cours.Duree = 2;
  // The routine's answer is passed back, so the walk reports whether a course stopped it. The
  // course is captured by reference: changing it later in the test changes what is walked.
  ServicesAppartenances.ParcourirCoursDeRessource = [&](Cardinal r, const auto& routine) {
    return r == p1 && routine(cours);
  };
  ServicesAppartenances.OccupationRessource = [&](Cardinal r, const TypeDomaineHebdomadaire&) {
    return std::function<bool(Integer, Integer)>(
        [this, r](Integer semaine, Integer place) { return (r == q1 && semaine == 6 && place == 4) || (r == o1 && place == 2); });
  };
  // The course covers places 3 and 4 in weeks 5 and 6, so it meets Q1 at place 4 of week 6. O1's
  // place 2 lies before it.
  EXPECT_FALSE(PasDeConflitHoraire(p1, q1));
  EXPECT_TRUE(PasDeConflitHoraire(p1, o1));
  // The check walks the courses of its first argument against the occupation of the second. Q1 has
  // no course here, so the swapped call finds no conflict.
  EXPECT_TRUE(PasDeConflitHoraire(q1, p1));
  EXPECT_EQ(CompatibiliteLienPartie(p1, q1), 3);
  EXPECT_TRUE(PartieIncompatiblePourLien(p1, q1));
  // A part with itself has code 4, yet it does not count as incompatible here.
  EXPECT_FALSE(PartieIncompatiblePourLien(p1, p1));
  // A course that is not placed has no places to compare, so the question goes to
  // CoursOccupeRessource. That hook names O1 alone, which reverses both earlier answers.
  cours.Place = false;
  ServicesAppartenances.CoursOccupeRessource = [&](Cardinal c, Cardinal r, const TypeDomaineHebdomadaire&) {
    return c == 7 && r == o1;
  };
  EXPECT_TRUE(PasDeConflitHoraire(p1, q1));
  EXPECT_FALSE(PasDeConflitHoraire(p1, o1));
}

TEST_F(SupAppartenancesTest, UnLienImpossibleRefuseLAjoutDeLEleve) {
  // Q1's course, placed at place 1 of week 2, meets P1's occupation.
  TCoursDeRessource cours;
  cours.Cours = 3;
  cours.Semaines = TypeDomaineHebdomadaire::Intervalle(2, 2);
  cours.Place = true;
  cours.PremierePlace = 1;
  cours.Duree = 1;
  ServicesAppartenances.ParcourirCoursDeRessource = [&](Cardinal r, const auto& routine) {
    return r == q1 && routine(cours);
  };
  ServicesAppartenances.OccupationRessource = [this](Cardinal r, const TypeDomaineHebdomadaire&) {
    // P1 is occupied at every place of every week, so any placed course of the other side meets
    // it.
    return std::function<bool(Integer, Integer)>([this, r](Integer, Integer) { return r == p1; });
  };
  const Cardinal a = eleves[0];
  ASSERT_TRUE(AjouterEleveARessource(a, q1));
  // The clash does not matter while classes are not linked to each other, since no link has to be
  // made.
  EXPECT_TRUE(AjouterEleveARessource(a, p1));  // other classes are not linked
  ASSERT_TRUE(SupprimerRelationRessourceEleveDe(GenrePartieTD, p1, a, false));
  autresClasses = true;
  TEnsembleNumeros lier;
  // The answer is false because the link is impossible, but the part concerned is still listed.
  EXPECT_FALSE(PartiesALierPourEleve(a, p1, lier));
  ASSERT_EQ(lier.NombreElements, 1u);
  EXPECT_EQ(lier.Elements[0], q1);
  EXPECT_FALSE(AjouterEleveARessource(a, p1));
  // The refused addition must leave neither a membership nor a link behind.
  EXPECT_FALSE(EleveEstDansPartie(a, p1));
  EXPECT_FALSE(ExisteLienPartie(p1, q1));
}

TEST_F(SupAppartenancesTest, OccupationParUnCoursAvecLesParents) {
  // Course 9 occupies P1 only; it is linked to P1 in weeks 1-10 and to C1 in
  // weeks 20-30.
  ServicesAppartenances.CoursOccupeRessource = [this](Cardinal c, Cardinal r, const TypeDomaineHebdomadaire&) {
    // The hook is also a check: the resource asked about must be the current record during the
    // call.
    EXPECT_EQ(XiNumeroCourant(Ressources()), r);  // made current for the test
    return c == 9 && r == p1;
  };
  ServicesAppartenances.SemainesLienCours = [this](Cardinal r, Cardinal c, TypeDomaineHebdomadaire& s) {
    // False means that the course is not linked to the resource, and the weeks are then left
    // alone.
    if (c != 9 || (r != p1 && r != c1)) return false;
    s = r == p1 ? TypeDomaineHebdomadaire::Intervalle(1, 10) : TypeDomaineHebdomadaire::Intervalle(20, 30);
    return true;
  };
  const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Intervalle(1, 52);
  XiLire(Ressources(), prof);
  // C1 is not occupied itself; the second flag extends the question to its parts, and P1 is
  // occupied.
  EXPECT_FALSE(RessourceOccupeePourCours(false, false, c1, toutes, 9));
  EXPECT_TRUE(RessourceOccupeePourCours(false, true, c1, toutes, 9));   // through its part
  EXPECT_TRUE(RessourceOccupeePourCours(false, false, p1, toutes, 9));
  EXPECT_FALSE(RessourceOccupeePourCours(false, true, q1, toutes, 9));  // another class
  // The calls made other resources current, but the one read before them must be back.
  EXPECT_EQ(XiNumeroCourant(Ressources()), prof);
  const TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire::Intervalle(5, 25);
  // Weeks 5-25 are cut with P1's own 1-10, giving 5-10, and with its class's 20-30, giving 20-25;
  // the two are added.
  EXPECT_EQ(SemainesDuCoursPourRessource(p1, 9, s),
            TypeDomaineHebdomadaire::Intervalle(5, 10) + TypeDomaineHebdomadaire::Intervalle(20, 25));
  // Seen from the class the result is the same, this time with 5-10 coming from its part.
  EXPECT_EQ(SemainesDuCoursPourRessource(c1, 9, s),
            TypeDomaineHebdomadaire::Intervalle(5, 10) + TypeDomaineHebdomadaire::Intervalle(20, 25));
  // P2 has no link of its own and gets the class's weeks, but not those of its sister part P1.
  EXPECT_TRUE(SemainesDuCoursPourRessource(p2, 9, s) == TypeDomaineHebdomadaire::Intervalle(20, 25));
  EXPECT_TRUE(SemainesDuCoursPourRessource(groupe, 9, s).EstVide());
}

// An unavailability counts when it is strict (1, not 0) and shares both a place and a week with a
// placed course. Parts are tried with their class's unavailabilities.
TEST_F(SupAppartenancesTest, LesCoursDuGroupeHorsDesIndisponibilitesDeLaComposante) {
  // G has a placed course at places 3 and 4 in weeks 5 to 8, and a course
  // that is not placed; C1 (carrying P1) and C2 have unavailabilities.
  CreerTableIndisponibilites();
  std::vector<TCoursDeRessource> cours(2);
  cours[0].Cours = 1;
  cours[0].Semaines = TypeDomaineHebdomadaire::Intervalle(5, 8);
  cours[0].Place = true;
  cours[0].PremierePlace = 3;
  cours[0].Duree = 2;
  cours[1].Cours = 2;
  cours[1].Semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
  ServicesAppartenances.ParcourirCoursDeRessource = [&](Cardinal r, const auto& routine) {
    if (r != groupe) return false;
    for (const TCoursDeRessource& c : cours) {
      // Stops at the first course for which the routine answers true, and passes that answer on.
      if (routine(c)) return true;
    }
    return false;
  };
  const auto s = [](Integer a, Integer b) { return TypeDomaineHebdomadaire::Intervalle(a, b); };
  // The course ends at place 4 and in week 8, exactly where this unavailability starts, so a
  // single shared place and week is enough.
  AjouterIndisponibilite(c1, 1, 4, 6, s(8, 10));   // meets place 4 in week 8
  AjouterIndisponibilite(c2, 1, 0, 2, s(1, 52));   // before the course
  AjouterIndisponibilite(c2, 1, 3, 9, s(9, 52));   // after its weeks
  AjouterIndisponibilite(prof, 0, 3, 4, s(1, 52)); // a wish only
  AjouterIndisponibilite(salle, 1, 0, 9, s(1, 4)); // other weeks
  // O1 is made current so that the loop can check that each call puts it back.
  XiLire(Ressources(), o1);
  struct Cas {
    Cardinal donnee;
    bool compatible;
  };
  // P1 and O1 have no unavailability of their own and fail through C1; Q1 passes like its class
  // C2.
  for (const Cas& c : {Cas{c1, false}, Cas{p1, false}, Cas{o1, false}, Cas{c2, true}, Cas{q1, true},
                       Cas{prof, true}, Cas{salle, true}}) {
    SCOPED_TRACE(c.donnee);
    EXPECT_EQ(CoursDeRessourceCompatibles(groupe, c.donnee), c.compatible);
    EXPECT_EQ(XiNumeroCourant(Ressources()), o1);
  }
  EXPECT_TRUE(CoursDeRessourceCompatibles(prof, c1));  // no course
  // The one placed course of the group is no longer placed, so nothing can meet C1's
  // unavailability any more.
  cours[0].Place = false;
  EXPECT_TRUE(CoursDeRessourceCompatibles(groupe, c1));
  LibererTableIndisponibilites();
}

TEST_F(SupAppartenancesTest, ParcoursDesElevesDUneRessource) {
  for (Cardinal e : eleves) ASSERT_TRUE(AjouterEleveARessource(e, c1));
  std::vector<Cardinal> vus;
  // The routine answers false to go on, and the walk then answers false after visiting all three
  // students, each made current in turn.
  EXPECT_FALSE(PourChaqueEleveDeClasse(c1, [&] {
    vus.push_back(XiNumeroCourant(Eleves()));
    return false;
  }));
  EXPECT_EQ(vus, eleves);
  // A room has no students, so the routine must not run; its true answer would also show in the
  // result.
  EXPECT_FALSE(PourChaqueEleveDeRessource(GenreSalle, salle, [&] {
    ADD_FAILURE() << "nothing is visited for a room";
    return true;
  }));
  XiLire(Ressources(), c1);
  // Counts for the current class, hence the reading of C1 just before.
  EXPECT_EQ(NombreElevesDeLaClasseCourante(), 3);
  EXPECT_EQ(Effectif(c1), 3);
}

TEST_F(SupAppartenancesTest, SupprimerUnEleveSupprimeDAbordSesAppartenances) {
  const Cardinal a = eleves[0];
  for (Cardinal r : {c1, p1, p2}) ASSERT_TRUE(AjouterEleveARessource(a, r));
  ASSERT_TRUE(AjouterEleveARessource(eleves[1], c1));
  XiLire(Eleves(), a);
  EXPECT_TRUE(SupprimerEleveCourant(false));
  EXPECT_FALSE(ExisteEleve(a));
  // The three memberships of the deleted student are gone; the one left is the second student's in
  // C1.
  EXPECT_EQ(XiNombreFiches(RelationsRessourceEleve()), 1u);
  EXPECT_EQ(Effectif(c1), 1);
  EXPECT_FALSE(Obligatoire(p1, p2));  // left without common students
}

// The management switched off: every student leaves every TD and option
// part, of every class; the classes keep their students, the parts' counts
// fall to 0 and a link made by the students is relaxed.
TEST_F(SupAppartenancesTest, DetacherLesElevesDesParties) {
  for (Cardinal r : {c1, p1, p2, o1}) ASSERT_TRUE(AjouterEleveARessource(eleves[0], r));
  for (Cardinal r : {c2, q1}) ASSERT_TRUE(AjouterEleveARessource(eleves[1], r));
  ASSERT_TRUE(AjouterEleveARessource(eleves[2], c1));
  ASSERT_TRUE(Obligatoire(p1, p2));
  EXPECT_TRUE(DetacherElevesDesParties(true));
  for (Cardinal p : {p1, p2, o1, q1}) {
    EXPECT_EQ(Effectif(p), 0) << p;
    for (Cardinal e : eleves) EXPECT_FALSE(EleveEstDansPartie(e, p)) << p << " " << e;
  }
  EXPECT_TRUE(EleveEstDansClasse(eleves[0], c1));
  EXPECT_TRUE(EleveEstDansClasse(eleves[1], c2));
  EXPECT_TRUE(EleveEstDansClasse(eleves[2], c1));
  EXPECT_EQ(Effectif(c1), 2);
  // The three memberships left are those in classes: two in C1 and one in C2.
  EXPECT_EQ(XiNombreFiches(RelationsRessourceEleve()), 3u);
  EXPECT_FALSE(Obligatoire(p1, p2));
}

TEST_F(SupAppartenancesTest, RetirerDesClassesParTableau) {
  TEnsembleNumeros t;
  ASSERT_TRUE(AjouterEleveARessource(eleves[0], c1));
  ASSERT_TRUE(AjouterEleveARessource(eleves[0], c2));
  TableIndInsererTrie(eleves[0], t);
  TableIndInsererTrie(eleves[1], t);
  // Class 0 removes the students from their classes. The table is both input and output:
  // afterwards it holds the students that were really changed.
  EXPECT_TRUE(ModifierClasseElevesDuTableau(t, 0));
  ASSERT_EQ(t.NombreElements, 1u);  // only the student that had classes
  EXPECT_EQ(t.Elements[0], eleves[0]);
  EXPECT_EQ(XiNombreFiches(RelationsRessourceEleve()), 0u);
  TableIndInsererTrie(eleves[1], t);
  EXPECT_TRUE(ModifierClasseElevesDuTableau(t, c2));
  // Both students join C2, so both stay in the table.
  EXPECT_EQ(t.NombreElements, 2u);
  EXPECT_EQ(NombreElevesDeRessource(c2), 2);
}

// A resource's count takes its own memberships alone, between neighbours
// with members or none, first and last of the index included, and keeps
// the current membership.
TEST_F(SupAppartenancesTest, LeNombreDElevesNeCompteQueLesAppartenancesDeLaRessource) {
  const std::vector<std::pair<Cardinal, std::vector<int>>> appartenances = {
      {c1, {0, 1, 2}}, {p1, {0}}, {o1, {1}}, {c2, {2, 0}}};
  for (const auto& [ressource, qui] : appartenances)
    for (int i : qui) ASSERT_TRUE(AjouterRelationRessourceEleve(ressource, eleves[std::size_t(i)]));
  const Cardinal courante = XiNumeroCourant(RelationsRessourceEleve());
  // P2, Q1, the teacher and the group have no members: the count must answer 0 there instead of
  // running on into a neighbour's memberships.
  const std::vector<std::pair<Cardinal, Integer>> attendus = {{c1, 3}, {p1, 1}, {p2, 0}, {o1, 1},
                                                              {c2, 2}, {q1, 0}, {prof, 0}, {groupe, 0}};
  for (const auto& [ressource, nombre] : attendus) EXPECT_EQ(NombreElevesDeRessource(ressource), nombre) << ressource;
  // Counting walks the memberships, but the current one must be the same before and after.
  EXPECT_EQ(XiNumeroCourant(RelationsRessourceEleve()), courante);
  EXPECT_EQ(Effectif(c1), 3);
}

// Stored memberships and links read back through the addresses of the
// resources and students they name.
TEST_F(SupAppartenancesTest, ConversionsDesFichiers) {
  // Gives a record an address: it is made current, the first Integer of its data is overwritten,
  // and the record is stored again. This relies on the address being the first field.
  auto adresse = [](void* table, Cardinal n, Integer a) {
    XiLire(table, n);
    *static_cast<Integer*>(table) = a;
    XiModifier(table);
  };
  // The addresses differ from the record numbers, so a conversion that wrote the number itself
  // would be noticed.
  adresse(Ressources(), p1, 560 * p1);
  adresse(Ressources(), q1, 560 * q1);
  adresse(Eleves(), eleves[0], 536);
  Byte s[12] = {};
  TFicheRelationRessourceEleve r{};
  r.Genre = GenrePartieTD;
  r.Ressource = p1;
  r.Eleve = eleves[0];
  ASSERT_TRUE(EcrireRelationRessourceEleveStockee(r, s));
  // The stored form has 12 bytes: the kind in byte 0, then in little-endian order the resource's
  // address at 4 and the student's at 8.
  EXPECT_EQ(s[0], GenrePartieTD);
  EXPECT_EQ(GetLEInt32(s + 4), Integer(560 * p1));
  EXPECT_EQ(GetLEInt32(s + 8), 536);
  TFicheRelationRessourceEleve lu{};
  ASSERT_TRUE(LireRelationRessourceEleveStockee(s, lu, 12));
  EXPECT_EQ(lu.Ressource, p1);
  EXPECT_EQ(lu.Eleve, eleves[0]);
  // The address of the record read is the one passed by the caller; it is not among the stored
  // bytes.
  EXPECT_EQ(lu.Adresse, 12);
  s[0] = GenrePartieOption;  // the stored kind disagrees with the part's
  EXPECT_FALSE(LireRelationRessourceEleveStockee(s, lu, 12));
  s[0] = GenreSalle;
  EXPECT_FALSE(LireRelationRessourceEleveStockee(s, lu, 12));
  // The valid kind is put back before the student is spoiled, so each refusal has one cause.
  s[0] = GenrePartieTD;
  PutLEInt32(s + 8, 999);  // no student has it
  EXPECT_FALSE(LireRelationRessourceEleveStockee(s, lu, 12));
  PutLEInt32(s + 8, 536);
  PutLEInt32(s + 4, 7);  // no resource has it: refused, not kept from before
  EXPECT_FALSE(LireRelationRessourceEleveStockee(s, lu, 12));

  TFicheLienPartie l{};
  l.RessourceA = p1;
  l.RessourceB = q1;
  l.Obligatoire = 1;
  Byte t[12] = {};
  ASSERT_TRUE(EcrireLienPartieStocke(l, t));
  // The link is stored in the same way: addresses of the two resources at 0 and 4, the obligatory
  // flag in byte 8.
  EXPECT_EQ(GetLEInt32(t), Integer(560 * p1));
  EXPECT_EQ(GetLEInt32(t + 4), Integer(560 * q1));
  EXPECT_EQ(t[8], 1);
  TFicheLienPartie ll{};
  ASSERT_TRUE(LireLienPartieStocke(t, ll, 24));
  EXPECT_EQ(ll.RessourceA, p1);
  EXPECT_EQ(ll.RessourceB, q1);
  EXPECT_EQ(ll.Obligatoire, 1);
  // Spoils the second resource alone; one address that cannot be found is enough to refuse the
  // link.
  PutLEInt32(t + 4, 3);
  EXPECT_FALSE(LireLienPartieStocke(t, ll, 24));
}

}  // namespace
