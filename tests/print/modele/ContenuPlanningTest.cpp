// A day planning's grid over the grid tests' base (Monday to Friday, 20
// places a day, weeks 2 and 3): lines as columns, the days chained along
// the lines or not, and the course rendering of each line's kind.
#include "print/modele/ContenuPlanning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "BaseGrilleEssai.h"

namespace contenu_planning_test {

using Cours4 = std::array<Cardinal, 4>;  // column, start, duration, course

class ContenuPlanningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grilleessai::OuvrirBase(base_);
    // Wednesday 11h00 for an hour.
    mercredi_ = grilleessai::AjouterCoursEssai(base_.Professeur, 2 * 20 + 6, 2, base_.Semaines);
  }
  void TearDown() override { grilleessai::FermerBase(); }
  static void Heures(TOptionsImprimablePlanning& o) {
    o.RenduGrille.HeureDebut = 0;
    o.RenduGrille.HeureFin = 19;
    o.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
  }
  static std::vector<Cours4> Cours(TCoursDansGrillePlanning& g, const TOptionsImprimablePlanning& o) {
    g.Initialiser(o, false);
    g.CalculerDisposition(o);
    std::vector<Cours4> r;
    g.AllerAuDebut();
    while (g.CoursSuivant())
      r.push_back({Cardinal(g.Courant()->Colonne), g.Courant()->Debut, g.Courant()->Duree, g.Courant()->Cours});
    return r;
  }
  static bool Contient(const std::vector<Cours4>& t, const Cours4& c) {
    return std::find(t.begin(), t.end(), c) != t.end();
  }
  static bool AvecCours(const std::vector<Cours4>& t, Cardinal cours) {
    return std::any_of(t.begin(), t.end(), [&](const Cours4& c) { return c[3] == cours; });
  }
  grilleessai::TBaseGrille base_;
  Cardinal mercredi_ = 0;
};

}  // namespace contenu_planning_test

using contenu_planning_test::ContenuPlanningTest;
using contenu_planning_test::Cours4;

// Monday and Wednesday chained along the line: the Tuesday and Thursday
// courses are left out, Wednesday's starts two days of places further;
// one grid per day puts every course at its slot.
TEST_F(ContenuPlanningTest, ChainedDaysCarryTheDayInThePosition) {
  TOptionsImprimablePlanning o(PlanningEnseignants);
  Heures(o);
  o.JoursPlanning = (1 << 1) | (1 << 3);
  const TLignesPlanning lignes{{base_.Professeur}};
  TCoursDansGrillePlanning enchaines(lignes, true, base_.Semaines);
  const auto a = Cours(enchaines, o);
  EXPECT_TRUE(Contient(a, {1, 2, 3, base_.CoursA}));
  EXPECT_TRUE(Contient(a, {1, 2 * 20 + 6, 2, mercredi_}));
  EXPECT_FALSE(AvecCours(a, base_.Verrouille));      // Tuesday
  EXPECT_FALSE(AvecCours(a, base_.VerrouilleVert));  // Thursday
  EXPECT_TRUE(enchaines.Coords().AvecJours());

  o.SansEnchainementDesJours = true;
  o.RenduGrille.JoursUtiles = {2};  // the source shows one day per grid
  TCoursDansGrillePlanning parJour(lignes, false, base_.Semaines);
  const auto b = Cours(parJour, o);
  EXPECT_EQ(b, (std::vector<Cours4>{{1, 6, 2, mercredi_}}));
  EXPECT_FALSE(parJour.Coords().AvecJours());
  // The hours shown cut the course.
  o.RenduGrille.HeureDebut = 7;
  TCoursDansGrillePlanning coupe(lignes, false, base_.Semaines);
  EXPECT_EQ(Cours(coupe, o), (std::vector<Cours4>{{1, 7, 1, mercredi_}}));
  o.RenduGrille.HeureDebut = 8;
  TCoursDansGrillePlanning hors(lignes, false, base_.Semaines);
  EXPECT_TRUE(Cours(hors, o).empty());
}

// The lines are the columns: as many as the grid holds, up to the lines
// per grid; a grid kind above one grid per day has none and no course.
TEST_F(ContenuPlanningTest, ColumnsAreTheLines) {
  const TLignesPlanning lignes{{base_.Professeur}, {base_.Salle}, {base_.Classe1, base_.Classe2}};
  struct Cas {
    Byte grille;
    Integer parGrille;
    std::vector<Integer> colonnes;
  } const cas[] = {
      {0, 5, {1, 2, 3}}, {1, 5, {1, 2, 3}}, {0, 2, {1, 2}}, {0, 0, {1}}, {2, 5, {}}, {3, 5, {}},
  };
  for (const Cas& c : cas) {
    TOptionsImprimablePlanning o(PlanningGeneral);
    Heures(o);
    o.GrilleAImprimer = c.grille;
    o.NbLignesParGrille = c.parGrille;
    TCoursDansGrillePlanning g(lignes, c.grille == 0, base_.Semaines);
    std::vector<Integer> colonnes;
    g.Coords().ColonnesUtiles(o, colonnes);
    EXPECT_EQ(colonnes, c.colonnes) << int(c.grille) << " " << c.parGrille;
    const auto cours = Cours(g, o);
    EXPECT_EQ(cours.empty(), c.grille >= 2) << int(c.grille);
  }
}

// Each line shows its resources' courses; the course's resource is the
// line's own, whose kind chooses the general planning's rendering.
TEST_F(ContenuPlanningTest, LinesAndTheirRenderings) {
  TOptionsImprimablePlanning o(PlanningGeneral);
  Heures(o);
  o.JoursPlanning = 0x3E;
  o.RenduCoursDeGenre(1)->Salle.Actif = false;
  const TLignesPlanning lignes{{base_.Professeur}, {base_.Salle}, {base_.Classe1, base_.Classe2}};
  TCoursDansGrillePlanning g(lignes, true, base_.Semaines);
  const auto cours = Cours(g, o);
  for (Cardinal ligne : {1u, 2u, 3u}) EXPECT_TRUE(Contient(cours, {ligne, 2, 3, base_.CoursA})) << ligne;
  // A course of both classes comes once on their line.
  EXPECT_EQ(std::count_if(cours.begin(), cours.end(), [&](const Cours4& c) { return c[0] == 3; }), 1);
  EXPECT_FALSE(std::any_of(cours.begin(), cours.end(), [&](const Cours4& c) {
    return c[0] != 1 && c[3] == base_.CoursB;
  }));
  g.AllerAuDebut();
  std::vector<std::pair<Cardinal, const TRenduCoursZV*>> vus;
  while (g.CoursSuivant())
    if (g.NumeroCours() == base_.CoursA) vus.push_back({g.RessourceCours(), &g.RenduCours(o)});
  ASSERT_EQ(vus.size(), 3u);
  EXPECT_EQ(vus[0], std::make_pair(base_.Professeur, static_cast<const TRenduCoursZV*>(o.RenduCoursDeGenre(0))));
  EXPECT_EQ(vus[1], std::make_pair(base_.Salle, static_cast<const TRenduCoursZV*>(o.RenduCoursDeGenre(2))));
  EXPECT_EQ(vus[2], std::make_pair(base_.Classe1, static_cast<const TRenduCoursZV*>(o.RenduCoursDeGenre(1))));
  // The classes' line does not name the room.
  g.AllerAuDebut();
  while (g.CoursSuivant()) {
    if (g.NumeroCours() != base_.CoursA) continue;
    TypeInfosCours infos;
    g.TexteCours(o, infos);
    bool salle = false;
    for (const TypeInfoCours& i : infos) salle |= i.Texte == "S101";
    EXPECT_EQ(salle, g.ColonneCours() == 1) << g.ColonneCours();
  }
  // A teachers' planning has one rendering for every line.
  TOptionsImprimablePlanning e(PlanningEnseignants);
  Heures(e);
  TCoursDansGrillePlanning h(lignes, true, base_.Semaines);
  Cours(h, e);
  h.AllerAuDebut();
  while (h.CoursSuivant()) EXPECT_EQ(&h.RenduCours(e), &e.RenduCoursZV());
  // The trial iterator stops at the first course.
  TCoursDansGrillePlanning essai(lignes, true, base_.Semaines);
  essai.Initialiser(o, true);
  EXPECT_EQ(essai.Nombre(), 1);
}

// Lines cut into grids: a class with its TD parts A1 and A2, then a
// teacher T, in grids of 10 and of 2 lines, with and without the page
// break before each resource.
TEST(DecoupageLignesPlanning, ClassBlocksKeptTogether) {
  const std::vector<TLigneDecoupe> aat{{1, true, 0}, {2, false, 1}, {3, false, 1}, {4, false, 0}};
  // Parts of another class after the class: a block of its own each.
  const std::vector<TLigneDecoupe> autre{{1, true, 0}, {5, false, 9}, {2, false, 1}};
  struct Cas {
    const std::vector<TLigneDecoupe>* lignes;
    Integer parGrille;
    bool saut;
    std::vector<Integer> grilles;
  } const cas[] = {
      {&aat, 10, true, {3, 1}},        // {A, A1, A2}, {T}
      {&aat, 2, true, {2, 1, 1}},      // {A, A1}, {A2} (the block goes on), {T}
      {&aat, 1, true, {1, 1, 1, 1}},
      {&aat, 10, false, {4}},
      {&aat, 2, false, {2, 2}},
      {&aat, 3, false, {3, 1}},
      {&aat, 0, false, {1, 1, 1, 1}},  // a stored 0 still moves on
      {&autre, 10, true, {1, 1, 1}},
      {nullptr, 10, true, {}},
  };
  for (const Cas& c : cas) {
    const std::vector<TLigneDecoupe> vide;
    EXPECT_EQ(DecouperLignesEnGrilles(c.lignes ? *c.lignes : vide, c.parGrille, c.saut), c.grilles)
        << c.parGrille << " " << c.saut;
  }
}
