// The subjects' pick list over the curricula base: the curriculum box keeps
// the subjects the course's one class or part has contributions for.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/viewmodel/BaseCursusEssai.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupMatiere.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/courses/SupSelection.h"

namespace sup_selection_cursus_test {

class SelectionCursus : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    BaseCursus::SetUp();
    hooks_.Keep(ServicesSelection);
    ServicesSelection.FicheEnUsage = [this] { return &fiche_; };
    ReinitialiserEtatListes();
    InitialiserReglagesSelection();
  }
  void TearDown() override {
    TableSelection().Vider();
    ReinitialiserEtatListes();
    InitialiserReglagesSelection();
    BaseCursus::TearDown();
  }
  void Ajouter(Byte rubrique, Cardinal ressource) {
    auto e = std::make_unique<EntreeFicheCours>();
    e->Rubrique = rubrique;
    e->Ressource = ressource;
    fiche_.Entrees.push_back(std::move(e));
  }
  // The subjects of the visible rows, in row order.
  static std::vector<Cardinal> Matieres() {
    std::vector<Cardinal> m;
    for (const TypeLigneSelection& l : TableSelection().Lignes())
      if (l.Visible && !l.Rubrique) m.push_back(l.Element);
    std::sort(m.begin(), m.end());
    return m;
  }
  static std::vector<Cardinal> Remplir(bool cursusUniquement) {
    TypeReglagesSelection r = ReglagesSelection(GS_Matieres);
    r.AvecCursus = 1;
    r.CursusUniquement = cursusUniquement;
    // Every heading open.
    TDemandeSelection d;
    d.Genre = GS_Matieres;
    for (Integer b = 0; b <= 36; ++b) d.RubriquesOuvertes.push_back(b);
    RemplirSelection(d, r);
    return Matieres();
  }
  DonneesFicheCours fiche_;
};

TEST_F(SelectionCursus, TheBoxKeepsTheSubjectsOfTheOneClassesContributions) {
  Ajouter(RF_Classes, base_.Classe6A);
  // Without the box, every subject; with it, those of the contributions
  // that fit 6A: the course ones of its curriculum and modules (TD ones
  // belong to parts) and its own.
  EXPECT_EQ(Remplir(false), (std::vector<Cardinal>{2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Remplir(true), (std::vector<Cardinal>{2, 4}));
  // A class without a curriculum offers nothing under the box.
  fiche_.Entrees.clear();
  Ajouter(RF_Classes, base_.Classe6C);
  EXPECT_TRUE(Remplir(true).empty());
}

TEST_F(SelectionCursus, WithoutTheCurriculumContextTheBoxDoesNothing) {
  Ajouter(RF_Classes, base_.Classe6A);
  TypeReglagesSelection r = ReglagesSelection(GS_Matieres);
  r.AvecCursus = 0;
  r.CursusUniquement = 1;
  TDemandeSelection d;
  d.Genre = GS_Matieres;
  for (Integer b = 0; b <= 36; ++b) d.RubriquesOuvertes.push_back(b);
  RemplirSelection(d, r);
  EXPECT_EQ(Matieres().size(), 8u);
}

}  // namespace sup_selection_cursus_test
