// The page arithmetic of a course-list builder: page numbers of rows,
// completing a page, keeping a block together, the pages each resource
// gets in the e-mail run, and a page too small for one row.
#include "print/modele/ConstructeurImpression.h"

#include <gtest/gtest.h>

#include <map>

namespace constructeur_impression_test {

struct TLigneEssai {
  Cardinal NumeroLigne = 0;
  Byte Genre = 0;  // 0 blank, 1 data
};

// Resource r gives Rangs[r] data rows and completes its page.
class TConstructeurEssai : public TConstructeurLignes<TLigneEssai> {
 public:
  TConstructeurEssai() : TConstructeurLignes(TGenreImpCours::Enseignants) {}
  std::map<Cardinal, Cardinal> Rangs;
  void Construire(TGenreConstruction genre, const std::vector<Cardinal>& ressources, Cardinal lignesParPage) override {
    LignesParPage = lignesParPage;
    Cardinal p = 0;
    for (Cardinal r : ressources) {
      for (Cardinal i = 0; i < Rangs[r]; ++i) Ajouter(TLigneEssai{0, 1});
      CompleterPage();
      if (genre == TGenreConstruction::Courriel) NoterPagesRessource(r, p);
      p = NumeroPage(NombreLignes());
    }
  }
  void AjouterDonnees(Cardinal n) {
    for (Cardinal i = 0; i < n; ++i) Ajouter(TLigneEssai{0, 1});
  }

 protected:
  TLigneEssai LigneVide() const override { return {}; }
};

TEST(ConstructeurImpressionTest, PageOfARow) {
  TConstructeurEssai b;
  b.LignesParPage = 10;
  const struct {
    Cardinal Ligne, Page;
  } cas[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}};
  for (const auto& c : cas) EXPECT_EQ(b.NumeroPage(c.Ligne), c.Page) << c.Ligne;
}

TEST(ConstructeurImpressionTest, CompletingAPage) {
  TConstructeurEssai b;
  b.Initialiser();
  b.LignesParPage = 4;
  b.CompleterPage();  // nothing built: nothing to complete
  EXPECT_EQ(b.NombreLignes(), 0u);
  b.AjouterDonnees(3);
  EXPECT_EQ(b.LigneDansPage(), 3u);
  b.CompleterPage();
  EXPECT_EQ(b.NombreLignes(), 4u);
  EXPECT_EQ(b[4].Genre, 0);
  EXPECT_EQ(b[4].NumeroLigne, 4u);
  b.CompleterPage();  // right after a completed page: nothing added
  EXPECT_EQ(b.NombreLignes(), 4u);
  ASSERT_TRUE(b.AllerALigne(2));
  EXPECT_EQ(b.LigneCourante().NumeroLigne, 2u);
  EXPECT_FALSE(b.AllerALigne(5));
}

TEST(ConstructeurImpressionTest, KeepingABlockTogether) {
  // (rows already on the page, block) -> padded, rows afterwards.
  const struct {
    Cardinal Deja, Bloc;
    bool Reponse;
    Cardinal Apres;
  } cas[] = {
      {2, 3, false, 2},  // fits the rest of the page
      {2, 4, true, 5},   // does not fit: the page is completed
      {2, 6, false, 2},  // longer than a page: never kept together
      {0, 5, true, 0},   // a block that begins a page
      {5, 5, true, 5},   // right after a completed page
  };
  for (const auto& c : cas) {
    TConstructeurEssai b;
    b.LignesParPage = 5;
    b.AjouterDonnees(c.Deja);
    EXPECT_EQ(b.GarderEnsemble(c.Bloc), c.Reponse) << c.Deja << " " << c.Bloc;
    EXPECT_EQ(b.NombreLignes(), c.Apres) << c.Deja << " " << c.Bloc;
  }
}

TEST(ConstructeurImpressionTest, PagesOfEachResourceInTheMailRun) {
  TConstructeurEssai b;
  b.Rangs = {{7, 3}, {8, 0}, {9, 7}};
  b.Initialiser();
  b.Construire(TGenreConstruction::Courriel, {7, 8, 9}, 5);
  EXPECT_EQ(b.NombreLignes(), 15u);
  // The resource without rows has no entry; the others in building order.
  EXPECT_EQ(b.PagesParRessource.Nombre(), 2);
  ASSERT_NE(b.PagesParRessource.Objet(7), nullptr);
  EXPECT_EQ(*b.PagesParRessource.Objet(7), (std::vector<Cardinal>{1}));
  ASSERT_NE(b.PagesParRessource.Objet(9), nullptr);
  EXPECT_EQ(*b.PagesParRessource.Objet(9), (std::vector<Cardinal>{2, 3}));
  EXPECT_FALSE(b.PagesParRessource.Contient(8));
  // A plain run records nothing; a new run starts empty.
  b.Initialiser();
  EXPECT_EQ(b.PagesParRessource.Nombre(), 0);
  b.Construire(TGenreConstruction::Simple, {7, 9}, 5);
  EXPECT_EQ(b.PagesParRessource.Nombre(), 0);
  b.Liberer();
  EXPECT_EQ(b.NombreLignes(), 0u);
}

// A page too small for one row: no division by zero, no endless padding.
TEST(ConstructeurImpressionTest, NoRowPerPage) {
  TConstructeurEssai b;
  b.Rangs = {{1, 2}};
  b.Initialiser();
  b.Construire(TGenreConstruction::Courriel, {1}, 0);
  EXPECT_EQ(b.NombreLignes(), 2u);
  EXPECT_EQ(b.LigneDansPage(), 0u);
  EXPECT_EQ(b.NumeroPage(2), 0u);
  EXPECT_FALSE(b.GarderEnsemble(1));
  EXPECT_EQ(b.PagesParRessource.Nombre(), 0);
}

}  // namespace constructeur_impression_test
