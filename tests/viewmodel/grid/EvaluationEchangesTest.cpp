#include "viewmodel/grid/EvaluationEchanges.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "data/courses/CoursDispositions.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCoursTemporaires.h"
#include "data/resources/SupJoursFeries.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "placement/FixturePlacement.h"

namespace {

using Dom = TypeDomaineHebdomadaire;

// What a save would write of the course and link tables: each record's
// number and stored bytes (a working copy writes none and shows as such).
std::vector<std::vector<Byte>> Instantane() {
  std::vector<std::vector<Byte>> lignes;
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  for (bool ok = XiPremier(TableCours(), 0); ok; ok = XiSuivant(TableCours(), 0)) {
    std::vector<Byte> l(4 + TailleStockeeCours, 0);
    const Cardinal n = XiNumeroCourant(TableCours());
    std::memcpy(l.data(), &n, 4);
    if (!EcrireCoursStocke(*TableCours(), l.data() + 4)) l[4] = 0xEE;
    lignes.push_back(l);
  }
  for (bool ok = XiPremier(TableRelationsCours(), 0); ok; ok = XiSuivant(TableRelationsCours(), 0)) {
    std::vector<Byte> l(4 + TailleStockeeRelationCours, 0);
    const Cardinal n = XiNumeroCourant(TableRelationsCours());
    std::memcpy(l.data(), &n, 4);
    if (!EcrireRelationCoursStockee(*TableRelationsCours(), l.data() + 4)) l[4] = 0xEE;
    lignes.push_back(l);
  }
  return lignes;
}

Integer NombreTemporaires() {
  Integer n = 0;
  PourChaqueCours([&] {
    if (TableCours()->Transitoire) ++n;
    return false;
  });
  return n;
}

// A teacher with three placed courses over weeks 1 to 10 (Monday 9h, 12h,
// Tuesday 10h), and a class on the first.
class Echanges : public placementtest::BasePlacement {
 protected:
  void SetUp() override {
    BasePlacement::SetUp();
    hooks_.Keep(ServicesEvaluationEchanges);
    prof = Ressource(GenreProfesseur, "P1");
    classe = Ressource(GenreClasse, "C1");
    c0 = CoursDe({prof, classe}, 2, 2);
    k1 = CoursDe({prof}, 2, 8);
    k2 = CoursDe({prof}, 2, 24);
    ASSERT_TRUE(XiLire(Ressources(), prof));
  }
  Cardinal prof = 0, classe = 0, c0 = 0, k1 = 0, k2 = 0;
};

TEST_F(Echanges, ThePlacedCoursesOfTheResource) {
  std::set<Cardinal> cours;
  CoursPlacesDeRessource(cours, c0);
  EXPECT_EQ(cours, (std::set<Cardinal>{k1, k2}));
  FixerEtat(k2, EC_NonPlace);
  cours.clear();
  CoursPlacesDeRessource(cours, 0);
  EXPECT_EQ(cours, (std::set<Cardinal>{c0, k1}));
}

TEST_F(Echanges, TheSearchLeavesTheCourseTableAsItWas) {
  const auto avant = Instantane();
  std::set<Cardinal> candidats, toleres;
  EvaluerEchanges(c0, 0, candidats, toleres, false);
  EXPECT_EQ(Instantane(), avant);
  EXPECT_EQ(NombreTemporaires(), 0);
  // The teacher's other courses could swap with the first one.
  EXPECT_EQ(candidats, (std::set<Cardinal>{k1, k2}));
  EXPECT_EQ(XiNumeroCourant(Ressources()), prof);
  // The courses that could take an empty place.
  candidats.clear();
  EvaluerEchanges(0, 44, candidats, toleres, false);
  EXPECT_EQ(Instantane(), avant);
  EXPECT_FALSE(candidats.empty());
}

// An evaluation that throws at its n-th call, for every n the search makes:
// the records it changed are written back and its copy deleted.
TEST_F(Echanges, TheSearchLeavesTheCourseTableAsItWasWhenAnEvaluationThrows) {
  const auto avant = Instantane();
  const auto moteur = ServicesEvaluationEchanges.EvaluerCoursCourant;
  for (Integer echec = 1; echec <= 6; ++echec) {
    Integer appels = 0;
    ServicesEvaluationEchanges.EvaluerCoursCourant = [&](const Dom& semaines) {
      if (++appels == echec) throw std::runtime_error("injected");
      moteur(semaines);
    };
    std::set<Cardinal> candidats, toleres;
    EXPECT_THROW(EvaluerEchanges(c0, 0, candidats, toleres, false), std::runtime_error) << echec;
    EXPECT_EQ(Instantane(), avant) << "failing at evaluation " << echec;
    EXPECT_EQ(NombreTemporaires(), 0) << echec;
  }
}

// A record the search cannot write back (deleted meanwhile) is told to the
// user with its number; the others are written back all the same.
TEST_F(Echanges, ARecordThatCannotBeWrittenBackIsReported) {
  std::vector<std::string> messages;
  hooks_.Replace(AfficherMessageHook, [&](Integer, const std::string& texte, const std::string&, Integer boutons) {
    messages.push_back(texte);
    EXPECT_EQ(boutons, MB_Ok);
    return ID_OK;
  });
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle + " %s"; });
  const auto moteur = ServicesEvaluationEchanges.EvaluerCoursCourant;
  // The second course is deleted while the first candidate is valued.
  Integer appels = 0;
  ServicesEvaluationEchanges.EvaluerCoursCourant = [&](const Dom& semaines) {
    if (++appels == 2) {
      TGardeCours garde;
      ASSERT_TRUE(XiLire(TableCours(), k2));
      ASSERT_TRUE(XiSupprimer(TableCours()));
    }
    moteur(semaines);
  };
  std::set<Cardinal> candidats, toleres;
  EvaluerEchanges(c0, 0, candidats, toleres, false);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "EvaluationEchangesRestaurationImpossible " + std::to_string(k2));
  EXPECT_EQ(NombreTemporaires(), 0);
  // The message box is not asked for a search that puts everything back.
  messages.clear();
  ServicesEvaluationEchanges.EvaluerCoursCourant = moteur;
  EvaluerEchanges(c0, 0, candidats, toleres, false);
  EXPECT_TRUE(messages.empty());
}

// The search's two sets, and its courses on the course card.
TEST_F(Echanges, TheSearchFillsItsSetsAndTheCard) {
  std::unique_ptr<DonneesFicheCours> fiche = AllouerDonneesFicheCours();
  DonneesFicheCours*& courante = FicheCoursCourante();
  DonneesFicheCours* avant = courante;
  courante = fiche.get();
  ASSERT_TRUE(XiLire(Ressources(), classe));
  const auto tables = Instantane();
  const std::set<Cardinal> trouves = RechercherPermutationsCours(c0, prof, false);
  EXPECT_EQ(trouves, (std::set<Cardinal>{k1, k2}));
  EXPECT_EQ(CoursEchangesSansContrainte, trouves);
  EXPECT_TRUE(CoursEchangesToleres.empty());
  EXPECT_EQ(fiche->Cours, (std::vector<Cardinal>{k1, k2}));
  EXPECT_EQ(XiNumeroCourant(Ressources()), classe);
  EXPECT_EQ(Instantane(), tables);
  ViderEchangesTrouves();
  EXPECT_TRUE(CoursEchangesSansContrainte.empty());
  const std::set<Cardinal> pourPlace = RechercherCoursPourPlaceRessources(44, {prof, classe}, false);
  EXPECT_FALSE(pourPlace.empty());
  EXPECT_EQ(Instantane(), tables);
  courante = avant;
  ViderEchangesTrouves();
}

TEST_F(Echanges, TemporaryCoursesAndTheirPurge) {
  const Cardinal liens = NombreLiens();
  const Cardinal t = CreerCoursTemporaire(1, 3, Semaines(2, 4), prof);
  ASSERT_NE(t, 0u);
  const TypeCours c = Fiche(t);
  EXPECT_EQ(c.Transitoire, 1);
  EXPECT_EQ(c.Duree, 3u);
  EXPECT_EQ(c.Semaines, Semaines(2, 4));
  EXPECT_EQ(c.NombreSeances, 3u);
  EXPECT_EQ(NombreLiens(), liens + 1);
  const Cardinal d = DupliquerCoursTemporaire(c0, Semaines(1, 5));
  ASSERT_NE(d, 0u);
  EXPECT_EQ(Fiche(d).CoursCopie, c0);
  EXPECT_EQ(Fiche(d).Semaines, Semaines(1, 5));
  EXPECT_EQ(NombreLiens(), liens + 3);
  SupprimerCoursTemporaire(c0);  // not a temporary course: kept
  EXPECT_TRUE(ExisteCours(c0));
  // A course and a link deleted below the last ones: the purge passes the
  // free numbers.
  const Cardinal e = CreerCoursTemporaire(1, 1, Semaines(1, 1), prof);
  const Cardinal x = CreerCoursTemporaire(1, 1, Semaines(1, 1), prof);
  ASSERT_LT(e, x);
  SupprimerCoursTemporaire(e);
  EXPECT_EQ(PurgerCoursTemporaires(), 7);
  EXPECT_FALSE(ExisteCours(x));
  EXPECT_FALSE(ExisteCours(t));
  EXPECT_FALSE(ExisteCours(d));
  EXPECT_EQ(NombreLiens(), liens);
  EXPECT_EQ(NombreTemporaires(), 0);
}

TEST_F(Echanges, AGroupsTemporaryCourseIsLinkedToItsMembers) {
  const Cardinal groupe = Ressource(GenreGroupe, "G");
  ASSERT_TRUE(CreerRelation(groupe, classe));
  const Cardinal liens = NombreLiens();
  const Cardinal t = CreerCoursTemporaire(1, 1, Semaines(1, 2), groupe);
  ASSERT_NE(t, 0u);
  EXPECT_EQ(NombreLiens(), liens + 2);
  SupprimerCoursTemporaire(t);
  EXPECT_EQ(NombreLiens(), liens);
}

// Working days Tuesday to Saturday: grid day 1 is the Wednesday, whose
// calendar offset from the Monday of the week is 2.
TEST_F(Echanges, HolidaysOfAGridDayGoThroughTheWorkingDays) {
  ASSERT_TRUE(ParametresBase()->ModifierJoursOuvres(0b1111100));
  const TDateTime debut = ParametresBase()->PremiereDate();
  ASSERT_TRUE(AjouterUnJourFerie(debut + 7 + 2));  // Wednesday of week 2
  Dom feriees;
  std::array<Byte, 52> jours{};
  SemainesJourFerie(1, Semaines(1, 10), feriees, &jours);
  EXPECT_EQ(feriees, Semaines(2, 2));
  EXPECT_EQ(jours[1], 1 << 1);
  SemainesJourFerie(2, Semaines(1, 10), feriees, nullptr);
  EXPECT_TRUE(feriees.EstVide());
  SemainesJourFerie(NombreJoursOuvresGlobal, Semaines(3, 10), feriees, nullptr);
  EXPECT_TRUE(feriees.EstVide());

  // A course on grid day 1 stands on the holiday, one on grid day 2 not.
  struct Cas {
    Integer place;
    bool surFerie;
  };
  for (const Cas& c : {Cas{20 + 3, true}, Cas{40 + 3, false}, Cas{3, false}}) {
    FixerEtat(k1, EC_Place, Cardinal(c.place));
    FixerEtat(c0, EC_NonPlace);
    FixerEtat(k2, EC_NonPlace);
    Integer recu = 0;
    const bool r = CoursPlaceSurJourFerie(
        [&](Integer v) {
          recu = v;
          return true;
        },
        7, Semaines(1, 52), false);
    EXPECT_EQ(r, c.surFerie) << c.place;
    EXPECT_EQ(recu, c.surFerie ? 7 : 0) << c.place;
  }
}

}  // namespace
