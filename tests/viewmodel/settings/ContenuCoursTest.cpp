// The content-order list of the course blocks over the default lines: the
// rows with and without sites, the fixed first line of classes, the arrows,
// the moves (past a hidden site line) and the shown flag.
#include "viewmodel/settings/ContenuCours.h"

#include <gtest/gtest.h>

#include <vector>

namespace contenucourstest {

// The default lines of teachers (0) and classes (2), all shown.
TTableLignesAffichage Table() {
  TTableLignesAffichage t;
  const std::vector<std::pair<Byte, std::vector<Byte>>> genres = {{0, {0, 2, 3, 7, 4, 5, 6}},
                                                                  {2, {2, 0, 1, 3, 7, 4, 5, 6}}};
  for (const auto& [genre, types] : genres)
    for (std::size_t i = 0; i < types.size(); ++i) t.Inserer({genre, types[i], true, Integer(i) + 1});
  return t;
}

std::vector<Byte> Types(const TTableLignesAffichage& t, Byte genre, bool sites) {
  std::vector<Byte> v;
  for (const TypeLigneAffichage& l : LignesContenuCours(t, genre, sites)) v.push_back(l.TypeLigne);
  return v;
}

TEST(ContenuCours, LignesAvecEtSansSites) {
  const TTableLignesAffichage t = Table();
  EXPECT_EQ(Types(t, 0, true), (std::vector<Byte>{0, 2, 3, 7, 4, 5, 6}));
  EXPECT_EQ(Types(t, 0, false), (std::vector<Byte>{0, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Types(t, 2, false), (std::vector<Byte>{2, 0, 1, 3, 4, 5, 6}));
  EXPECT_TRUE(Types(t, 5, true).empty());
}

TEST(ContenuCours, Fleches) {
  const TTableLignesAffichage t = Table();
  const auto classes = LignesContenuCours(t, 2, false);
  const auto profs = LignesContenuCours(t, 0, false);
  using F = TFlechesContenuCours;
  struct Cas {
    bool classes;
    std::vector<Integer> selection;
    F attendu;
  };
  const std::vector<Cas> cas = {
      {true, {0}, {false, false}},  // the fixed line
      {true, {1}, {false, true}},   // nothing goes above it
      {true, {2}, {true, true}},      {true, {6}, {true, false}},   {true, {1, 2}, {false, false}},
      {true, {}, {false, false}},     {true, {0, 2}, {false, false}}, {false, {0}, {false, true}},
      {false, {1}, {true, true}},     {false, {5}, {true, false}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FlechesContenuCours(c.classes ? classes : profs, c.selection), c.attendu)
        << c.classes << " " << c.selection.size();
}

TEST(ContenuCours, Deplacements) {
  // Teachers without sites: the room line up past nothing, then the
  // weighting line up past the hidden site line.
  TTableLignesAffichage t = Table();
  EXPECT_EQ(DeplacerLigneContenuCours(t, 0, false, 2, true), 1);
  EXPECT_EQ(Types(t, 0, false), (std::vector<Byte>{0, 3, 2, 4, 5, 6}));
  EXPECT_EQ(DeplacerLigneContenuCours(t, 0, false, 3, true), 2);
  EXPECT_EQ(Types(t, 0, false), (std::vector<Byte>{0, 3, 4, 2, 5, 6}));
  EXPECT_EQ(Types(t, 0, true), (std::vector<Byte>{0, 3, 4, 7, 2, 5, 6}));  // the site line stayed
  // The first teacher line may go down; nothing past either end.
  EXPECT_EQ(DeplacerLigneContenuCours(t, 0, false, 0, false), 1);
  EXPECT_EQ(DeplacerLigneContenuCours(t, 0, false, 0, true), -1);
  EXPECT_EQ(DeplacerLigneContenuCours(t, 0, false, 5, false), -1);
  // Classes: the fixed line does not move and nothing goes above it.
  EXPECT_EQ(DeplacerLigneContenuCours(t, 2, true, 0, false), -1);
  EXPECT_EQ(DeplacerLigneContenuCours(t, 2, true, 1, true), -1);
  EXPECT_EQ(DeplacerLigneContenuCours(t, 2, true, 2, true), 1);
  EXPECT_EQ(Types(t, 2, true), (std::vector<Byte>{2, 1, 0, 3, 7, 4, 5, 6}));
  // The orders stay 1 to 8 for each kind.
  for (Byte genre : {Byte(0), Byte(2)}) {
    Integer attendu = 1;
    for (const TypeLigneAffichage& l : LignesContenuCours(t, genre, true)) EXPECT_EQ(l.Ordre, attendu++);
  }
}

TEST(ContenuCours, AfficheeBasculeSansChangerLOrdre) {
  TTableLignesAffichage t = Table();
  ASSERT_TRUE(BasculerLigneContenuCours(t, 2, false, 3));
  const TypeLigneAffichage* l = t.Ligne(2, 3);
  ASSERT_NE(l, nullptr);
  EXPECT_FALSE(l->Affichee);
  EXPECT_EQ(l->Ordre, 4);
  ASSERT_TRUE(BasculerLigneContenuCours(t, 2, false, 3));
  EXPECT_TRUE(t.Ligne(2, 3)->Affichee);
  EXPECT_FALSE(BasculerLigneContenuCours(t, 2, false, 7));
  EXPECT_EQ(Types(t, 2, true), (std::vector<Byte>{2, 0, 1, 3, 7, 4, 5, 6}));
}

// The colour's mode ticks its one button (an unknown mode none); the site's
// button shows only with sites in use; the session box follows its
// preference.
TEST(ContenuCours, TheFramesBoxesFollowThePreferences) {
  struct {
    TDonneesContenuCours d;
    bool matiere, typologie, site;
  } const cas[] = {
      {{.NumeroOrdreSeance = true, .ModeCouleur = 0, .Sites = true}, true, false, false},
      {{.ModeCouleur = 1, .Sites = true}, false, true, false},
      {{.ModeCouleur = 2, .Sites = true}, false, false, true},
      {{.ModeCouleur = 2, .Sites = false}, false, false, true},
      {{.ModeCouleur = 7, .Sites = false}, false, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.d.ModeCouleur) << c.d.Sites);
    TVueContenuCours v;
    ReglerVueContenuCours(c.d, v);
    EXPECT_EQ(v.CheckBoxNumeroOrdreSession.Coche, c.d.NumeroOrdreSeance);
    EXPECT_EQ(v.RadioBtnCouleurMatiere.Coche, c.matiere);
    EXPECT_EQ(v.RadioBtnCouleurTypologie.Coche, c.typologie);
    EXPECT_EQ(v.RadioBtnCouleurSite.Coche, c.site);
    EXPECT_EQ(v.RadioBtnCouleurSite.Visible, c.d.Sites);
  }
}

}  // namespace contenucourstest
