/*
 * Tests what happens when a course is dropped on a place: the refusal messages, the checks made
 * before the placement test, and the confirmation question. TesterDepot looks at the current
 * course card, the user's right and the consultation mode, and calls the placement service only
 * when none of them refuses. A refusal code is turned into a text, a title and an alert flag by a
 * table, while a test result feeds the question. Text lookup and the services are replaced by
 * hooks, so expected texts are made of keys and the service's answer is chosen by the test.
 */
#include "viewmodel/grid/RefusPlacement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/courses/FicheCours.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "tests/support/HookGuard.h"
#include "tests/viewmodel/BaseGrilleEssai.h"

namespace {

using Dom = TypeDomaineHebdomadaire;

TEST(RefusPlacement, EachCodeItsTextTitleAndKind) {
  // Each key stands for its own text, so the expected strings show which keys are joined and in
  // what order, whatever the language.
  testsupport::HookGuard cles(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  struct Cas {
    Byte code;
    const char* cle;
    std::string texte;  // the drop's
    std::string titre;
    bool alerte;
  };
  // The key and the drop's text are listed apart because they can differ: the rooms refusal adds a
  // second key on a new line. An empty title means that the message names none.
  const Cas cas[] = {
      {CP_CoursVerrouilleOuProtege, "SupGrillPresenceCoursVerrOuProtege", "SupGrillPresenceCoursVerrOuProtege", "",
       false},
      {CP_SallesInsuffisantes, "SupGrillPasAssezSallesLibresPourGroupe",
       "SupGrillPasAssezSallesLibresPourGroupe\r\nSupGrillACettePlaceHorairePourPlacerCours",
       "SupConstPlacementImpossible", false},
      {CP_HorsSemainesDemandees, "SupGrillPeriodeCoursNonCompriseDansFiltreTravail",
       "SupGrillPeriodeCoursNonCompriseDansFiltreTravail", "SupConstPlacementImpossible", true},
      {CP_SemainesVerrouillees, "SupGrillPeriodeCoursVerrouilleNonModifiable",
       "SupGrillPeriodeCoursVerrouilleNonModifiable", "", true},
      {CP_FicheProtegee, "SupGrillAccesProtegeAuCoursInterditChangerDePlace",
       "SupGrillAccesProtegeAuCoursInterditChangerDePlace", "SupConstPlacementImpossible", false},
      {CP_ModificationRefusee, "SupRessourceSuppressionImpossibleDroitUtilisateur",
       "SupRessourceSuppressionImpossibleDroitUtilisateur", "SupConstPlacementImpossible", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cle);
    // An ASSERT, since the entry is dereferenced further down.
    ASSERT_NE(RefusPlacement(c.code), nullptr);
    EXPECT_STREQ(CleRefusPlacement(c.code), c.cle);
    const TMessageRefus m = MessageRefusDepot(c.code);
    EXPECT_EQ(m.Texte, c.texte);
    EXPECT_EQ(m.CleTitre, c.titre);
    EXPECT_EQ(m.Alerte, c.alerte);
    EXPECT_EQ(RefusPlacement(c.code)->Alerte, c.alerte);
  }
  // Nothing refused, and a code the table does not hold.
  EXPECT_EQ(RefusPlacement(CP_Possible), nullptr);
  EXPECT_STREQ(CleRefusPlacement(CP_Possible), "");
  EXPECT_STREQ(CleRefusPlacement(99), "");
  // An unknown code has no entry and an empty key, yet the drop still gets a message: the one for
  // locked weeks, shown as an alert.
  EXPECT_EQ(MessageRefusDepot(99).Texte, "SupGrillPeriodeCoursVerrouilleNonModifiable");
  EXPECT_TRUE(MessageRefusDepot(99).Alerte);
}

// The drop's checks over the grid's test base, with a course card of its own.
class TestDepot : public ::testing::Test {
 protected:
  void SetUp() override {
    grilleessai::OuvrirBase(base);
    fiche = AllouerDonneesFicheCours();
    // Makes the fixture's card the current one, so that what a test writes into it is what
    // TesterDepot finds.
    hooks_.Replace(FicheCoursCourante(), fiche.get());
    // Stands in for the placement test: it counts its calls and answers with the code in reponse.
    // Its weeks are week 2 alone, unlike the 1 to 10 asked, so the result shows whose weeks came
    // back.
    hooks_.Replace(ServicesDeplacement.TesterPlacement, [this](Cardinal, Cardinal, Cardinal, const Dom&, const Dom&,
                                                 bool evaluer) {
      ++tests;
      EXPECT_TRUE(evaluer);
      TResultatTestPlacement r;
      r.Code = reponse;
      r.Semaines = Dom::Intervalle(2, 2);
      return r;
    });
  }
  void TearDown() override {
    // The mode is switched off while the base is still open, so a test that stops early does not
    // leave it on.
    grilleessai::ModeConsultationEssai(false);
    grilleessai::FermerBase();
  }
  grilleessai::TBaseGrille base;
  std::unique_ptr<DonneesFicheCours> fiche;
  // Declared after the card, hence destroyed before it, while the card it installed still exists.
  testsupport::HookGuard hooks_;
  Integer tests = 0, reponse = CP_Possible;
};

TEST_F(TestDepot, TheCardTheRightAndTheModeAreCheckedBeforeThePlacementTest) {
  const Dom demandees = Dom::Intervalle(1, 10);
  struct Cas {
    const char* nom;
    // Number of courses on the card, and how many of them are protected.
    Integer cours, proteges;
    bool consultation, connu;
    Integer code;
    bool teste;
  };
  // The card refuses only when it holds courses and all are protected: 1 of 2 passes, 2 of 2 does
  // not, and an empty card with 0 of 0 passes. The row with both a protected card and consultation
  // mode fixes which refusal wins.
  const Cas cas[] = {
      {"an empty card, the test answers", 0, 0, false, true, CP_Possible, true},
      {"some courses of the card protected", 2, 1, false, true, CP_Possible, true},
      {"every course of the card protected", 2, 2, false, true, CP_FicheProtegee, false},
      {"a protected card comes before the mode", 1, 1, true, true, CP_FicheProtegee, false},
      {"consultation mode", 1, 0, true, true, CP_ModificationRefusee, false},
      {"a user without the right to modify courses", 1, 0, false, false, CP_ModificationRefusee, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The same course is repeated, as only the number of courses matters here.
    fiche->Cours.assign(std::size_t(c.cours), base.CoursA);
    fiche->CoursProteges = c.proteges;
    grilleessai::ModeConsultationEssai(c.consultation);
    const std::string connecte = CodeUtilisateurConnecte;
    if (!c.connu) CodeUtilisateurConnecte = "ZZQ";  // a user the base does not know: no right
    tests = 0;
    const TResultatTestPlacement t = TesterDepot(base.CoursA, 14, 2, demandees);
    // The user code is global, so it is restored straight after the call, before the checks.
    CodeUtilisateurConnecte = connecte;
    EXPECT_EQ(t.Code, c.code);
    EXPECT_EQ(tests, c.teste ? 1 : 0);
    // A refusal before the test keeps the weeks asked; the test gives its own.
    EXPECT_EQ(t.Semaines, c.teste ? Dom::Intervalle(2, 2) : demandees);
  }
  grilleessai::ModeConsultationEssai(false);
  // The test's refusals come back as they are.
  fiche->Cours.clear();
  fiche->CoursProteges = 0;
  for (Integer code = CP_CoursVerrouilleOuProtege; code <= CP_SemainesVerrouillees; ++code) {
    reponse = code;
    EXPECT_EQ(TesterDepot(base.CoursA, 14, 2, demandees).Code, code);
  }
}

TEST(QuestionDepot, WarningActionAndWeeksAsked) {
  testsupport::HookGuard cles(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  // Fixed to no holiday, so that holidays have no part in the expected texts.
  testsupport::HookGuard ferie(ServicesDeplacement.JourFerieDansSemaines,
                               [](Cardinal, const Dom&) { return false; });
  TCoursDeplacement simple;
  simple.Existe = true;
  simple.Genre = 2;
  simple.Etat = 2;
  simple.Place = 10;
  // Two weeks is the measure for a partial drop: a result with weeks 1 to 2 covers the course, one
  // with week 2 alone does not.
  simple.NombreSemaines = 2;
  TCoursDeplacement verrouille = simple;
  verrouille.Etat = 1;
  TCoursDeplacement fils = simple;
  fils.Genre = 1;
  TResultatTestPlacement deux, une, deposition;
  deux.Semaines = Dom::Intervalle(1, 2);
  une.Semaines = Dom::Intervalle(2, 2);
  deposition.Semaines = Dom::Intervalle(1, 2);
  deposition.Deposition = true;
  TSemainesDePlace rien, tolerees;
  tolerees.Tolerees = true;
  struct Cas {
    const char* nom;
    TActionDepot action;
    const TCoursDeplacement* cours;
    Cardinal place;
    const TResultatTestPlacement* test;
    const TSemainesDePlace* etat;
    std::string texte;
    bool partiel;
  };
  // With one week out of two, the question names the count and Partiel is true. The split warning
  // comes on top only for a move to another place, 10 to 14, of a course that is not a child. The
  // question ends on "tolere" instead of "possible" when the place's state is flagged as
  // tolerated.
  const Cas cas[] = {
      {"a move on every week", AD_Deplacement, &simple, 14, &deux, &rien, " SupGrillConfirmer SupGrillCeDeplacement ?",
       false},
      {"a placement", AD_Placement, &simple, 14, &deux, &rien, " SupGrillConfirmer SupGrillCePlacement ?", false},
      {"a creation", AD_CreationEtPlacement, &simple, 14, &deux, &rien,
       " SupGrillConfirmer SupGrillCreationCoursEtPlacement ?", false},
      {"a locked course", AD_Deplacement, &verrouille, 14, &deux, &rien,
       "SupConstAttention,_ce_cours_est_verrouillé_!9\r\n SupGrillConfirmer SupGrillCeDeplacement ?", false},
      {"courses taken off", AD_Placement, &simple, 14, &deposition, &rien,
       " SupGrillAttention SupGrillPlacement SupGrillProvoquerDepositionnement\r\n\r\n SupGrillConfirmer "
       "SupGrillCePlacement ?",
       false},
      {"a split", AD_Deplacement, &simple, 14, &une, &rien,
       " SupGrillAttention SupGrillDeplacement SupGrillProvoquerFractionnement\r\n\r\n SupGrillConfirmer "
       "SupGrillCeDeplacement SupGrillSurLes 1 SupConstSemaines SupGrillSurPossible ?",
       true},
      {"fewer weeks at its own place: no split", AD_Deplacement, &simple, 10, &une, &tolerees,
       " SupGrillConfirmer SupGrillCeDeplacement SupGrillSurLes 1 SupConstSemaines SupGrillSurTolere ?", true},
      {"a child on fewer weeks: no split", AD_Deplacement, &fils, 14, &une, &rien,
       " SupGrillConfirmer SupGrillCeDeplacement SupGrillSurLes 1 SupConstSemaines SupGrillSurPossible ?", true},
  };
  for (const Cas& c : cas) {
    const TQuestionDepot q = QuestionDepot(c.action, *c.cours, c.place, *c.test, *c.etat);
    EXPECT_EQ(q.Texte, c.texte) << c.nom;
    EXPECT_EQ(q.Partiel, c.partiel) << c.nom;
  }
}

}  // namespace
