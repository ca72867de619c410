/*
 * Checks how a component (a class or a part of one) joins or leaves a group, and what follows for
 * the group's courses and its computed headcount. A verification first gives the reason for a
 * refusal, or 0; an accepted change then writes the relation, updates the headcount and passes the
 * component to each course of the group, protected courses going through a separate call. The
 * courses are simulated by callbacks that log what they are asked to do. The tests also require
 * that the current resource, the saved course and the running command code are put back after a
 * change.
 */
#include "data/resources/CompositionGroupes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/resources/CodesCommandes.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "support/HookGuard.h"

namespace {

// Resources, relations and unavailabilities use real tables, while courses exist only as numbers
// in coursDe_ and protege_. Calls on courses are logged in faits_, signals are counted in
// signaux_, and coursEmpiles_ must return to 0 if each saved course is restored.
class CompositionGroupesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesCompositionGroupes);
    hooks_.Keep(SignalerModificationHook);
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesAppartenances);
    // Runs before the tables are created as well as in TearDown, so a test starts with empty
    // services whatever ran earlier.
    Reinitialiser();
    CompteurIdentifiantsRessources = 0;
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableIndisponibilites();
    groupe = Creer(GenreGroupe, "G");
    autreGroupe = Creer(GenreGroupe, "H");
    prof = Creer(GenreProfesseur, "Dupont");
    classeA = Creer(GenreClasse, "A", 0, 25);
    tdA = Creer(GenrePartieTD, "A1", 1, 12);
    classeB = Creer(GenreClasse, "B", 0, 20);
    tdB = Creer(GenrePartieTD, "B1", 2, 10);
    classeC = Creer(GenreClasse, "C", 0, 18);
    optionC = Creer(GenrePartieOption, "C-latin", 3, 6);
    classeConflit = Creer(GenreClasse, "Conflit");
    classeIndispo = Creer(GenreClasse, "Indispo");
    // Links each partition to its class: part A1 has partition 1, hence class A.
    partitions_ = {{1, classeA}, {2, classeB}, {3, classeC}};
    ServicesRelations.ClasseDePartition = [this](Integer p) {
      const auto i = partitions_.find(p);
      // An unknown partition gives 0, that is, no class.
      return i == partitions_.end() ? Cardinal(0) : i->second;
    };
    // Attaches each part to its class. The membership checks need these links to see that A1
    // belongs to A.
    ASSERT_TRUE(CreerRelation(classeA, tdA));
    ASSERT_TRUE(CreerRelation(classeB, tdB));
    ASSERT_TRUE(CreerRelation(classeC, optionC));

    // The courses, as the course data would give them.
    ServicesCompositionGroupes.ParcourirCoursDeRessource = [this](Cardinal r,
                                                                  const std::function<bool(Cardinal)>& routine) {
      // A routine returning true ends the walk, and the walk then returns true; a resource without
      // courses returns false.
      for (Cardinal c : coursDe_[r]) {
        if (routine(c)) return true;
      }
      return false;
    };
    ServicesCompositionGroupes.EmpilerCoursCourant = [this] { ++coursEmpiles_; };
    ServicesCompositionGroupes.DepilerCoursCourant = [this] { --coursEmpiles_; };
    ServicesCompositionGroupes.AccesAuCoursProtege = [this](Cardinal c) { return protege_.contains(c); };
    ServicesCompositionGroupes.AjouterRessourceAuCours = [this](Cardinal c, Cardinal r) {
      // The command code is noted at the moment of the call, which proves that the course changes
      // happen while the command is still running.
      faits_.push_back({"ajout", c, r, CodeTraitementEnCours()});
    };
    ServicesCompositionGroupes.RetirerRessourceDuCours = [this](Cardinal c, Cardinal r) {
      faits_.push_back({"retrait", c, r, CodeTraitementEnCours()});
    };
    // The group's number is not logged; the sign at the end of the label tells an addition from a
    // removal.
    ServicesCompositionGroupes.TraiterCoursProtegeDuGroupe = [this](Cardinal c, Cardinal, Cardinal r, bool ajout) {
      faits_.push_back({ajout ? "protege+" : "protege-", c, r, CodeTraitementEnCours()});
    };
    SignalerModificationHook = [this] { ++signaux_; };
  }
  void TearDown() override {
    LibererTableIndisponibilites();
    LibererTableRelationsRessources();
    LibererTableRessources();
    Reinitialiser();
  }
  static void Reinitialiser() {
    ReferencesRessource = {};
    ServicesRelations = {};
    ServicesAppartenances = {};
    ServicesCompositionGroupes = {};
    SignalerModificationHook = nullptr;
    ParametresEtablissement = TParametresEtablissement{};
  }

  // Adds a resource and returns its number. The entered headcount and the partition are written
  // before the insertion; the computed headcount is left to the code under test.
  static Cardinal Creer(TGenreRessource genre, const std::string& nom, Integer partition = 0, Integer effectif = 0) {
    InitialiserRessource(genre, effectif);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Partition = partition;
    Ressources()->EffectifSaisi = effectif;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  // Reads through a local copy, so the current resource stays put and can still be checked
  // afterwards.
  static Integer EffectifCalcule(Cardinal r) {
    TFicheRessource f{};
    XiCopierFiche(Ressources(), r, &f);
    return f.EffectifCalcule;
  }

  // One logged call on a course; the defaulted comparison lets a test compare the whole log, order
  // included.
  struct Fait {
    std::string quoi;
    Cardinal cours, ressource, code;
    bool operator==(const Fait&) const = default;
  };

  Cardinal groupe = 0, autreGroupe = 0, prof = 0, classeA = 0, tdA = 0, classeB = 0, tdB = 0, classeC = 0,
           optionC = 0, classeConflit = 0, classeIndispo = 0;
  std::map<Integer, Cardinal> partitions_;
  std::map<Cardinal, std::vector<Cardinal>> coursDe_;
  std::set<Cardinal> protege_;
  std::vector<Fait> faits_;
  int coursEmpiles_ = 0;
  int signaux_ = 0;
  testsupport::HookGuard hooks_;
};

// When several reasons apply, the first in the order of the checks wins: a teacher with a missing
// group gives 5, for the group, and not 1, for the kind.
TEST_F(CompositionGroupesTest, LesRaisonsDeRefusDansLeurOrdre) {
  ASSERT_TRUE(CreerRelation(groupe, classeA));
  ASSERT_TRUE(CreerRelation(groupe, tdB));
  // A placed course of the "conflict" class meets the group's occupation.
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 3);
  ServicesAppartenances.ParcourirCoursDeRessource = [&](Cardinal r,
                                                        const std::function<bool(const TCoursDeRessource&)>& routine) {
    TCoursDeRessource c;
    c.Semaines = semaines;
    c.Place = true;
    c.Duree = 2;
    // The class's course starts at place 5 and lasts 2, so it covers places 5 and 6.
    if (r == classeConflit) c.Cours = 50, c.PremierePlace = 5;
    else if (r == groupe) c.Cours = 60, c.PremierePlace = 10;
    else return false;
    return routine(c);
  };
  ServicesAppartenances.OccupationRessource = [&](Cardinal r, const TypeDomaineHebdomadaire&) {
    // The group is busy only in week 2 at place 6, so the conflict appears on the second place of
    // the course; testing its first place alone would miss it. Other resources are free
    // everywhere.
    return std::function<bool(Integer, Integer)>(
        [r, g = groupe](Integer semaine, Integer place) { return r == g && semaine == 2 && place == 6; });
  };
  // The "unavailable" class cannot take the group's course at place 10.
  ASSERT_TRUE(AjouterIndisponibilite(classeIndispo, 1, 9, 10, TypeDomaineHebdomadaire::Intervalle(1, 52)));

  struct Cas {
    Cardinal composante, groupe;
    Integer raison;
    const char* quoi;
  };
  // Membership works in both directions: A1 is refused because its class A is in the group, and B
  // because its part B1 is. Classes C and C-latin have no link with the group and give 0.
  const std::vector<Cas> cas = {
      {999, groupe, 5, "missing component"},
      {groupe, groupe, 5, "the group itself"},
      {classeC, 999, 5, "missing group"},
      {prof, 999, 5, "missing group before the kind"},
      {prof, groupe, 1, "a teacher"},
      {autreGroupe, groupe, 1, "a group"},
      {classeC, classeB, 1, "not a group"},
      {classeA, groupe, 2, "a member"},
      {tdA, groupe, 2, "a part of a member class"},
      {classeB, groupe, 2, "a class whose part is a member"},
      {classeConflit, groupe, 3, "a time conflict"},
      {classeIndispo, groupe, 4, "unavailable where the group has a course"},
      {classeC, groupe, 0, "free class"},
      {optionC, groupe, 0, "free option part"},
  };
  SauverPointeurRessource();
  // A teacher who is not being added as current resource serves as a marker: each verification
  // reads other records and must come back to him.
  XiLire(Ressources(), prof);
  for (const Cas& c : cas) {
    EXPECT_EQ(VerifierAjoutComposante(c.composante, c.groupe), c.raison) << c.quoi;
    EXPECT_EQ(XiNumeroCourant(Ressources()), prof) << c.quoi;
  }
  RestaurerPointeurRessource();
}

TEST_F(CompositionGroupesTest, AjouterUneComposantePorteLaComposanteAuxCoursDuGroupe) {
  coursDe_[groupe] = {100, 101, 102};
  // Course 101 is protected, so it must be logged as "protege+" between the two ordinary
  // additions, in the order of the courses.
  protege_ = {101};
  XiLire(Ressources(), prof);
  ASSERT_TRUE(AjouterComposanteAuGroupe(classeA, groupe));
  EXPECT_TRUE(ExisteRelation(groupe, classeA));
  // The group had no member, so its headcount becomes the 25 of class A.
  EXPECT_EQ(EffectifCalcule(groupe), 25);
  const Cardinal code = CM_AJOUTER_COMPOSANTE_AU_GROUPE;
  EXPECT_EQ(faits_, (std::vector<Fait>{
                        {"ajout", 100, classeA, code}, {"protege+", 101, classeA, code}, {"ajout", 102, classeA, code}}));
  // At least one signal is required; the exact number is left open.
  EXPECT_GT(signaux_, 0);
  EXPECT_EQ(coursEmpiles_, 0);
  EXPECT_EQ(XiNumeroCourant(Ressources()), prof);

  // The same class twice, or a TD part of it: refused, nothing changes.
  faits_.clear();
  EXPECT_FALSE(AjouterComposanteAuGroupe(classeA, groupe));
  EXPECT_FALSE(AjouterComposanteAuGroupe(tdA, groupe));
  EXPECT_FALSE(AjouterComposanteAuGroupe(prof, groupe));
  // The group's number does not exist, so the call must fail before any course is touched.
  EXPECT_FALSE(AjouterComposanteAuGroupe(classeB, autreGroupe + 999));
  EXPECT_TRUE(faits_.empty());
  EXPECT_FALSE(ExisteRelation(groupe, tdA));
  EXPECT_EQ(coursEmpiles_, 0);
  // No command code may stay active after these calls, or later changes would be logged under the
  // wrong command.
  EXPECT_EQ(CodeTraitementEnCours(), 0u);
}

TEST_F(CompositionGroupesTest, LeNoeudDUnArbreAjouteSaRessourceSelonSonGenre) {
  // Nodes of these kinds add nothing, even though the resource given is a class that could join
  // the group.
  for (Integer genreNoeud : {0, 1, 2, 6}) EXPECT_FALSE(AjouterComposantesDeNoeud(genreNoeud, classeA, groupe));
  EXPECT_FALSE(ExisteRelation(groupe, classeA));
  // The result is false although the class was added: true would end the walk over the tree and
  // leave out the nodes that follow.
  EXPECT_FALSE(AjouterComposantesDeNoeud(3, classeA, groupe));  // the walk goes on
  EXPECT_TRUE(ExisteRelation(groupe, classeA));
  AjouterComposantesDeNoeud(5, optionC, groupe);
  EXPECT_TRUE(ExisteRelation(groupe, optionC));
}

TEST_F(CompositionGroupesTest, RetirerLaSeuleComposanteDUnGroupeAvecCours) {
  ASSERT_TRUE(AjouterComposanteAuGroupe(classeA, groupe));
  // The course is given only after the component has joined, so the group now has a course and a
  // single component. Removing that component is refused, and the relation stays.
  coursDe_[groupe] = {100};
  EXPECT_FALSE(PeutSoustraireComposante(groupe));
  EXPECT_FALSE(SoustraireComposanteDuGroupe(classeA, groupe));
  EXPECT_TRUE(ExisteRelation(groupe, classeA));
  // Without courses it may go.
  coursDe_.clear();
  EXPECT_TRUE(PeutSoustraireComposante(groupe));
  EXPECT_TRUE(SoustraireComposanteDuGroupe(classeA, groupe));
  EXPECT_FALSE(ExisteRelation(groupe, classeA));
  EXPECT_EQ(EffectifCalcule(groupe), 0);
  EXPECT_FALSE(SoustraireComposanteDuGroupe(classeA, groupe));  // no longer a member
}

TEST_F(CompositionGroupesTest, RetirerUneComposanteLaRetireDesCoursDuGroupe) {
  ASSERT_TRUE(AjouterComposanteAuGroupe(classeA, groupe));
  ASSERT_TRUE(AjouterComposanteAuGroupe(classeC, groupe));
  coursDe_[groupe] = {100, 101};
  protege_ = {100};
  // The log and the counter are emptied after the two additions, so that only the effects of the
  // removal are compared.
  faits_.clear();
  signaux_ = 0;
  // A resource foreign to the operation is made current, to check below that the removal restores
  // it.
  XiLire(Ressources(), tdB);
  EXPECT_TRUE(PeutSoustraireComposante(groupe));
  // Neither a teacher outside the group nor a target that is not a group leads to a change, and no
  // course is touched.
  EXPECT_FALSE(SoustraireComposanteDuGroupe(prof, groupe));
  EXPECT_FALSE(SoustraireComposanteDuGroupe(classeA, classeC));
  EXPECT_TRUE(faits_.empty());
  ASSERT_TRUE(SoustraireComposanteDuGroupe(classeA, groupe));
  const Cardinal code = CM_SOUSTRAIRE_COMPOSANTE_DU_GROUPE;
  EXPECT_EQ(faits_, (std::vector<Fait>{{"protege-", 100, classeA, code}, {"retrait", 101, classeA, code}}));
  EXPECT_GT(signaux_, 0);
  // The headcount falls from 43 (25 + 18) to the 18 of class C.
  EXPECT_EQ(EffectifCalcule(groupe), 18);
  EXPECT_EQ(XiNumeroCourant(Ressources()), tdB);
  EXPECT_EQ(coursEmpiles_, 0);
}

TEST_F(CompositionGroupesTest, LEffectifDuGroupeNestReecritQueSIlChange) {
  ParametresEtablissement.GestionParEleves = false;
  ASSERT_TRUE(CreerRelation(groupe, classeA));
  ASSERT_TRUE(CreerRelation(groupe, tdB));
  XiLire(Ressources(), groupe);
  // Stores an outdated value on purpose, so that the first recomputation has something to correct.
  Ressources()->EffectifCalcule = 0;
  XiModifier(Ressources());
  signaux_ = 0;
  RecalculerEffectifGroupe();
  // 25 for class A plus 10 for part B1: the part counts with its own headcount, not with the 20 of
  // its class.
  EXPECT_EQ(EffectifCalcule(groupe), 35);
  // The current record in memory must hold the new value as well as the table, since callers go on
  // working with it.
  EXPECT_EQ(Ressources()->EffectifCalcule, 35);
  EXPECT_EQ(XiNumeroCourant(Ressources()), groupe);
  // One write gives one signal; the second call finds 35 already stored and adds none.
  EXPECT_EQ(signaux_, 1);
  RecalculerEffectifGroupe();  // unchanged: nothing written
  EXPECT_EQ(signaux_, 1);
  // Not a group: nothing.
  XiLire(Ressources(), classeA);
  RecalculerEffectifGroupe();
  EXPECT_EQ(signaux_, 1);
  EXPECT_EQ(EffectifCalcule(classeA), 0);
}

}  // namespace
