#include "placement/SupRemplacementRessource.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "FixturePlacement.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"

namespace {

using Dom = TypeDomaineHebdomadaire;

// A course of weeks 1 to 6 taught by A (weeks 1 to 4), B (weeks 5 and 6)
// and D (weeks 1 and 2); the teachers X and Y do not teach it.
class SupRemplacementRessource : public placementtest::BasePlacement {
 protected:
  void SetUp() override {
    BasePlacement::SetUp();
    if (HasFatalFailure()) return;
    hooks_.Keep(ServicesRemplacementRessource);
    hooks_.Keep(AfficherMessageHook);
    hooks_.Keep(TexteDeCleHook);
    evaluationParDefaut_ = ServicesRemplacementRessource.EvaluerPlacesCoursCourant;
    TexteDeCleHook = [](const std::string& cle, Integer) { return cle; };
    ServicesRemplacementRessource.EvaluerPlacesCoursCourant = [this] { evalues_.push_back(CoursCourant()); };
    a_ = Ressource(GenreProfesseur, "A");
    b_ = Ressource(GenreProfesseur, "B");
    d_ = Ressource(GenreProfesseur, "D");
    x_ = Ressource(GenreProfesseur, "X");
    y_ = Ressource(GenreProfesseur, "Y");
    cours_ = Cours(Semaines(1, 6));
    EXPECT_TRUE(AjouterRessourceAuCours(cours_, a_, Semaines(1, 4)));
    EXPECT_TRUE(AjouterRessourceAuCours(cours_, b_, Semaines(5, 6)));
    EXPECT_TRUE(AjouterRessourceAuCours(cours_, d_, Semaines(1, 2)));
    TableIndInitialiser(listees_);
    for (Cardinal r : {a_, b_, d_}) TableIndInsererTrie(r, listees_);
  }
  void TearDown() override {
    TableIndLiberer(listees_);
    BasePlacement::TearDown();
  }
  // The links of a course: resource -> weeks.
  static std::map<Cardinal, Dom> Liens(Cardinal cours) {
    std::map<Cardinal, Dom> m;
    UniteRelationsCours.PourChaque([&] {
      if (TableRelationsCours()->Cours == cours) m[TableRelationsCours()->Ressource] = TableRelationsCours()->Semaines;
      return false;
    });
    return m;
  }

  Cardinal a_ = 0, b_ = 0, d_ = 0, x_ = 0, y_ = 0, cours_ = 0;
  TypeTableIndices listees_{};
  std::vector<Cardinal> evalues_;
  THook<void()> evaluationParDefaut_;
};

TEST_F(SupRemplacementRessource, TheTemporaryCourseIsATransientCopyDeletedWithTheReplacement) {
  const Cardinal cours = XiNombreFiches(TableCours());
  const Cardinal liens = NombreLiens();
  Cardinal temporaire = 0;
  {
    TRemplacementRessource r(cours_, listees_, a_);
    temporaire = r.CoursTemporaire();
    ASSERT_NE(temporaire, 0u);
    const TypeCours copie = Fiche(temporaire);
    EXPECT_EQ(copie.Transitoire, 1);
    EXPECT_EQ(copie.CoursCopie, cours_);
    EXPECT_EQ(copie.Semaines, Semaines(1, 6));
    EXPECT_EQ(Liens(temporaire), Liens(cours_));
    EXPECT_EQ(r.SemainesRemplacees(), Semaines(1, 4));
    EXPECT_FALSE(r.EnCours());
    // A new start makes a new copy and deletes the previous one.
    r.Commencer(b_);
    EXPECT_EQ(XiNombreFiches(TableCours()), cours + 1);
    EXPECT_EQ(r.SemainesRemplacees(), Semaines(5, 6));
  }
  EXPECT_EQ(XiNombreFiches(TableCours()), cours);
  EXPECT_EQ(NombreLiens(), liens);
  // A row whose resource is not one of the course's starts nothing.
  TRemplacementRessource r(cours_, listees_, x_);
  EXPECT_EQ(r.CoursTemporaire(), 0u);
}

// The block goes over the rows in turn; each move answers its case and
// leaves the temporary course's links as the table says.
TEST_F(SupRemplacementRessource, TheCasesOfAMoveOverTheRows) {
  TRemplacementRessource r(cours_, listees_, a_);
  const Cardinal t = r.CoursTemporaire();
  using M = std::map<Cardinal, Dom>;
  struct Pas {
    Cardinal Cible;
    Integer Cas;
    M Liens;
    bool TemporaireCourant;
  };
  const Dom a = Semaines(1, 4), b = Semaines(5, 6), d = Semaines(1, 2);
  const std::vector<Pas> pas = {
      {x_, 2, M{{x_, a}, {b_, b}, {d_, d}}, true},
      {x_, 1, M{{x_, a}, {b_, b}, {d_, d}}, true},
      {y_, 3, M{{y_, a}, {b_, b}, {d_, d}}, true},
      {b_, 5, M{{b_, a + b}, {d_, d}}, true},
      {x_, 7, M{{x_, a}, {b_, b}, {d_, d}}, true},
      {a_, 4, M{{x_, a}, {b_, b}, {d_, d}}, false},
      {b_, 6, M{{b_, a + b}, {d_, d}}, true},
      {a_, 8, M{{a_, a}, {b_, b}, {d_, d}}, false},
      {b_, 6, M{{b_, a + b}, {d_, d}}, true},
      {d_, 9, M{{b_, b}, {d_, a + d}}, true},
  };
  for (std::size_t i = 0; i < pas.size(); ++i) {
    const Pas& p = pas[i];
    evalues_.clear();
    EXPECT_EQ(r.Remplacer(p.Cible), p.Cas) << "step " << i;
    EXPECT_EQ(Liens(t), p.Liens) << "step " << i;
    EXPECT_EQ(r.Cible(), p.Cible) << "step " << i;
    EXPECT_EQ(r.EnCours(), p.Cible != a_) << "step " << i;
    if (p.Cas == 1) {
      EXPECT_TRUE(evalues_.empty()) << "step " << i;
    } else {
      ASSERT_EQ(evalues_.size(), 1u) << "step " << i;
      EXPECT_EQ(evalues_[0], p.TemporaireCourant ? t : cours_) << "step " << i;
    }
  }
  // The dragged course itself never changed.
  EXPECT_EQ(Liens(cours_), (M{{a_, a}, {b_, b}, {d_, d}}));
}

TEST_F(SupRemplacementRessource, DroppingOnARoomTheUserMayNotUseIsRefused) {
  const Cardinal salle = Ressource(GenreSalle, "Labo");
  XiLire(Ressources(), salle);
  Ressources()->SlotB = 1;  // protected room
  XiModifier(Ressources());
  const Cardinal salle1 = Ressource(GenreSalle, "Salle 1");
  EXPECT_TRUE(AjouterRessourceAuCours(cours_, salle1, Semaines(1, 6)));
  TEnsembleNumeros salles;
  TableIndInitialiser(salles);
  TableIndInsererTrie(salle1, salles);
  TRemplacementRessource r(cours_, salles, salle1);
  EXPECT_EQ(r.Remplacer(salle), 2);
  std::vector<std::string> messages;
  AfficherMessageHook = [&](Integer, const std::string& texte, const std::string& titre, Integer) {
    messages.push_back(texte + "|" + titre);
    return ID_OK;
  };
  bool remplace = false;
  ServicesRemplacementRessource.RemplacerRessourceDansFiche = [&](Cardinal, Cardinal) {
    remplace = true;
    return Integer(0);
  };
  const std::string code = CodeUtilisateurConnecte;
  CodeUtilisateurConnecte = "ZZZ";  // not an administrator, not the owner
  EXPECT_EQ(r.Valider(), 1);
  CodeUtilisateurConnecte = code;
  EXPECT_EQ(messages, (std::vector<std::string>{"SupRemplacementRessourceAccesSalleLimite|SupEditeModificationImpossible"}));
  EXPECT_FALSE(remplace);
  // A room open to all: the card's editing does it and answers its outcome.
  EXPECT_EQ(r.Remplacer(Ressource(GenreSalle, "Salle 2")), 3);
  EXPECT_EQ(r.Valider(), 0);
  EXPECT_TRUE(remplace);
}

}  // namespace

namespace {

// With a course card, the moves load the valued course into it, and the
// end of the replacement rebuilds it.
TEST_F(SupRemplacementRessource, TheCourseCardFollowsTheMoves) {
  std::unique_ptr<DonneesFicheCours> fiche = AllouerDonneesFicheCours();
  DonneesFicheCours* avant = FicheCoursCourante();
  FicheCoursCourante() = fiche.get();
  {
    TRemplacementRessource r(cours_, listees_, a_);
    r.Remplacer(x_);
    EXPECT_EQ(fiche->Cours, (std::vector<Cardinal>{r.CoursTemporaire()}));
    r.Remplacer(a_);
    EXPECT_EQ(fiche->Cours, (std::vector<Cardinal>{cours_}));
  }
  FicheCoursCourante() = avant;
}

// Without a grid's own valuation, the engine values the course made current.
TEST_F(SupRemplacementRessource, TheEngineValuesTheCourseMadeCurrent) {
  ServicesRemplacementRessource.EvaluerPlacesCoursCourant = evaluationParDefaut_;
  TRemplacementRessource r(cours_, listees_, a_);
  EXPECT_EQ(r.Remplacer(x_), 2);
  EXPECT_EQ(EtatCalcul.DernierCoursEvalue, r.CoursTemporaire());
  EXPECT_EQ(r.Remplacer(a_), 4);
  EXPECT_EQ(EtatCalcul.DernierCoursEvalue, cours_);
}

}  // namespace
