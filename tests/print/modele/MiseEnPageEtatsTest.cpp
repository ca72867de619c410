// The special reports' page layout: blocks that fit a page or move whole,
// each page's table closed by the comment block, and a comment block too
// long for the page, which must not keep padding for ever.
#include "print/modele/MiseEnPageEtats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace miseenpageetats_test {

using Rangee = std::array<std::string, NombreCellulesEtat>;

std::vector<Byte> Genres(const TTableLignes<TLigneEtat>& l) {
  std::vector<Byte> g;
  for (Cardinal n = 1; n <= l.Nombre(); ++n) g.push_back(l[n].Genre);
  return g;
}

TEST(MiseEnPageEtats, BlocksThatFitAPage) {
  TTableLignes<TLigneEtat> lignes;
  TMiseEnPageEtat m(5, {}, "", lignes);
  struct Cas {
    Cardinal ecrites, bloc;
    bool tient;
  };
  // Pages of 5 rows: a block ending on row 5 does not fit; one of a page or
  // more always "fits" (it is never moved).
  for (const Cas& c : {Cas{0, 3, true}, Cas{1, 3, true}, Cas{2, 3, false}, Cas{2, 2, true}, Cas{3, 5, true},
                       Cas{4, 1, false}, Cas{5, 2, false}, Cas{6, 3, true}}) {
    lignes.Vider();
    m.AjouterLignesVides(c.ecrites);
    EXPECT_EQ(m.BlocTientDansPage(c.bloc), c.tient) << c.ecrites << " + " << c.bloc;
  }
}

// One course per page: a field block that would end on the page's last row
// moves whole to the next page.
TEST(MiseEnPageEtats, AFieldEndingOnTheLastRowMovesWhole) {
  TTableLignes<TLigneEtat> lignes;
  TMiseEnPageEtat m(5, {}, "", lignes);
  m.AjouterChamp("Mati\xE8re :", {"Histoire"});  // rows 1 and the blank 2
  ASSERT_EQ(lignes.Nombre(), 2u);
  m.AjouterChamp("Salles :", {"B12", "B14", "C01"});  // would take rows 3 to 5
  EXPECT_EQ(Genres(lignes), (std::vector<Byte>{2, 0, 0, 0, 0, 2, 2, 2, 0}));
  EXPECT_EQ(lignes[6].Libelle, "Salles :");
  EXPECT_EQ(lignes[8].Texte, "C01");
}

// A table over three pages with a comment: each page ends with a blank row
// and the comment lines, the first headed, the table closed just above.
TEST(MiseEnPageEtats, EachPageEndsWithTheComment) {
  TTableLignes<TLigneEtat> lignes;
  TMiseEnPageEtat m(10, {"Salle chang\xE9" "e", "Pr\xE9venir les \xE9l\xE8ves"}, "Commentaire :", lignes);
  ASSERT_EQ(m.NombreLignesCommentaire(), 3u);
  for (int i = 0; i < 9; ++i) m.AjouterBloc({Rangee{"Dupont"}});
  m.TerminerTableau();
  ASSERT_EQ(lignes.Nombre() % 10, 0u);
  ASSERT_EQ(lignes.Nombre() / 10, 3u);
  for (Cardinal page = 0; page < 3; ++page) {
    const Cardinal fin = (page + 1) * 10;
    SCOPED_TRACE(page);
    EXPECT_EQ(lignes[fin - 1].Genre, LigneEtatCommentaire);
    EXPECT_EQ(lignes[fin - 1].Cellules[0], "Commentaire :");
    EXPECT_EQ(lignes[fin].Texte, "Pr\xE9venir les \xE9l\xE8ves");
    EXPECT_EQ(lignes[fin - 2].Genre, LigneEtatVide);
    EXPECT_TRUE(lignes[fin - 3].FinTableau);
    for (Cardinal n = fin - 9; n < fin - 3; ++n) EXPECT_FALSE(lignes[n].FinTableau) << n;
  }
}

// Without a comment the table is closed on the page's last row; a comment
// block as long as the page gets no padding, and the layout ends; no row a
// page lays nothing out.
TEST(MiseEnPageEtats, LongCommentsAndSmallPagesEnd) {
  TTableLignes<TLigneEtat> lignes;
  TMiseEnPageEtat sans(4, {}, "", lignes);
  sans.AjouterBloc({Rangee{"A"}});
  sans.TerminerTableau();
  EXPECT_EQ(lignes.Nombre(), 4u);
  EXPECT_TRUE(lignes[4].FinTableau);
  lignes.Vider();
  const std::vector<std::string> dix(10, "ligne");
  TMiseEnPageEtat petite(5, dix, "Commentaire :", lignes);  // 11 rows of comment, 5 a page
  petite.AjouterBloc({Rangee{"A"}, Rangee{"B"}});
  petite.TerminerTableau();
  // The block's two rows and its blank row, no padding, then the comment.
  EXPECT_TRUE(lignes[3].FinTableau);
  EXPECT_EQ(lignes.Nombre(), 3u + 1u + 10u);
  lignes.Vider();
  TMiseEnPageEtat vide(5, {"x"}, "", lignes);
  vide.TerminerTableau();  // nothing written: nothing to end
  EXPECT_EQ(lignes.Nombre(), 0u);
  TMiseEnPageEtat aucune(0, {"x"}, "", lignes);
  EXPECT_FALSE(aucune.Possible());
  aucune.AjouterBloc({Rangee{"A"}});
  aucune.AjouterChamp("L", {"x"});
  aucune.TerminerTableau();
  EXPECT_EQ(lignes.Nombre(), 0u);
}

}  // namespace miseenpageetats_test
