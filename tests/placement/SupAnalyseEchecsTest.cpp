// The failure analysis's reasons found at one resource of the course, each
// on the smallest base that shows it: a failed course of two places over
// weeks 1 to 10 and the placed courses that leave its resource no room.
#include <gtest/gtest.h>

#include <utility>

#include "data/resources/SupRelationsMatieres.h"
#include "placement/FixturePlacement.h"

namespace {

class AnalyseEchecsRessource;

struct TCasRaisonRessource {
  const char* Nom;
  Byte Raison;
  // Makes the case's base: the failed course and the resource that blocks it.
  std::pair<Cardinal, Cardinal> (*Preparer)(AnalyseEchecsRessource&);
};

class AnalyseEchecsRessource : public placementtest::BasePlacement,
                               public ::testing::WithParamInterface<TCasRaisonRessource> {
 public:
  Cardinal Prof() { return Ressource(GenreProfesseur, "P1"); }
  Cardinal Classe() { return Ressource(GenreClasse, "6A"); }
  // A course of the resource and subject placed at the place (-1: the
  // failed course, unplaced).
  Cardinal CoursPlace(Cardinal ressource, Cardinal duree, Integer place, Cardinal matiere = 1) {
    const Cardinal c = CoursDe({ressource}, duree, place, place >= 0 ? EC_Place : EC_EnEchec);
    EXPECT_TRUE(LireCours(c));
    TableCours()->Matiere = matiere;
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
  Cardinal Echec(Cardinal ressource, Cardinal matiere = 1) { return CoursPlace(ressource, 2, -1, matiere); }
  static void MaximaRessource(Cardinal ressource, Integer jour, Integer semaine) {
    ASSERT_TRUE(XiLire(Ressources(), ressource));
    Ressources()->MaxJour = jour;
    Ressources()->MaxSemaine = semaine;
    ASSERT_TRUE(UniteRessources.Modifier());
  }
  static void MaximaMatiere(Cardinal matiere, Integer jour, Integer semaine) {
    ASSERT_TRUE(XiLire(TableMatieres(), matiere));
    TableMatieres()->MaxHeuresJour = jour;
    TableMatieres()->MaxHeuresSemaine = semaine;
    XiModifier(TableMatieres());
  }
};

const TCasRaisonRessource CasRaisonsRessource[] = {
    // Every place of the teacher's week is taken.
    {"NotEnoughPlaces", RE_PasAssezDePlaces,
     [](AnalyseEchecsRessource& t) {
       const Cardinal prof = t.Prof();
       for (Integer jour = 0; jour < 5; ++jour) t.CoursPlace(prof, 20, jour * 20);
       return std::make_pair(t.Echec(prof), prof);
     }},
    // 4 places a week, 3 taken.
    {"WeeklyMaximum", RE_MaximumHebdomadaire,
     [](AnalyseEchecsRessource& t) {
       const Cardinal prof = t.Prof();
       t.MaximaRessource(prof, 0, 4);
       t.CoursPlace(prof, 3, 0);
       return std::make_pair(t.Echec(prof), prof);
     }},
    // 1 place a day, 5 over the week: 4 taken.
    {"DailyMaximum", RE_MaximumJournalier,
     [](AnalyseEchecsRessource& t) {
       const Cardinal prof = t.Prof();
       t.MaximaRessource(prof, 1, 0);
       t.CoursPlace(prof, 4, 0);
       return std::make_pair(t.Echec(prof), prof);
     }},
    // The class's subject at most 3 places a week: 2 taken.
    {"SubjectWeeklyMaximum", RE_MatiereParSemaine,
     [](AnalyseEchecsRessource& t) {
       const Cardinal classe = t.Classe();
       t.MaximaMatiere(2, 0, 3);
       t.CoursPlace(classe, 2, 0, 2);
       return std::make_pair(t.Echec(classe, 2), classe);
     }},
    // The class's subject at most 1 place a day, 5 over the week: 4 taken.
    {"SubjectDailyMaximum", RE_MatiereParJour,
     [](AnalyseEchecsRessource& t) {
       const Cardinal classe = t.Classe();
       t.MaximaMatiere(2, 1, 0);
       t.CoursPlace(classe, 4, 0, 2);
       return std::make_pair(t.Echec(classe, 2), classe);
     }},
    // A related subject on every day of the class's week.
    {"RelatedSubjectEveryDay", RE_MatiereNombreJours,
     [](AnalyseEchecsRessource& t) {
       const Cardinal classe = t.Classe();
       EXPECT_TRUE(CreerRelationMatieres(2, 3));
       for (Integer jour = 0; jour < 5; ++jour) t.CoursPlace(classe, 1, jour * 20, 3);
       return std::make_pair(t.Echec(classe, 2), classe);
     }},
};

TEST_P(AnalyseEchecsRessource, TheReasonAndTheBlockingResourceAreStored) {
  const auto [cours, ressource] = GetParam().Preparer(*this);
  ASSERT_TRUE(LireCours(cours));
  EXPECT_TRUE(EchecSansSolution());
  const TypeCours f = Fiche(cours);
  EXPECT_EQ(f.OctetSolveur, GetParam().Raison);
  EXPECT_EQ(f.RessourceBloquante, ressource);
}

INSTANTIATE_TEST_SUITE_P(Raisons, AnalyseEchecsRessource, ::testing::ValuesIn(CasRaisonsRessource),
                         [](const ::testing::TestParamInfo<TCasRaisonRessource>& i) { return i.param.Nom; });

}  // namespace
