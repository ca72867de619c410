// What the services prints share: the value columns cut into page groups
// (the last group completed by blank columns), the row table repeating the
// same services rows per group with the totals row and the filler rows on
// the last page, the run marks of a detail run cut by a page, a page of no
// row refused, the label cells merged by level and the level colours.
#include "print/lists/services/ImpressionServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/framework/EtatListe.h"

namespace impressionservices_test {

std::vector<TLigneServiceSource> Sources(const std::vector<Integer>& niveaux) {
  std::vector<TLigneServiceSource> v;
  for (Integer n : niveaux) {
    TLigneServiceSource s;
    s.Niveau = n;
    s.Libelles = {std::to_string(v.size() + 1)};
    v.push_back(s);
  }
  return v;
}

// Per printed row: the services row's label ("T" totals, "-" filler) and
// its group.
std::string Dump(const TTableLignes<TLigneServiceImprimee>& t) {
  std::string s;
  for (Cardinal i = 1; i <= t.Nombre(); ++i) {
    const TLigneServiceImprimee& l = t[i];
    s += l.Vide ? "-" : l.Niveau == NiveauTotauxServices ? "T" : l.Source->Libelles[0];
    s += "/" + std::to_string(l.Groupe) + (l.FinDePage ? "| " : " ");
  }
  return s;
}

TColonnesServices AvecValeurs(Integer n, Integer taille) {
  TColonnesServices c;
  c.Libelles = {"ColFamilleSP", "ColProfesseurSP", "ColMatiereSP", "ColDiplomeSP"};
  c.Fixes = {{"ColDureeEnseigneeSP"}};
  for (Integer i = 1; i <= n; ++i) c.Valeurs.push_back({"V" + std::to_string(i)});
  DecouperGroupesServices(c, taille);
  return c;
}

TEST(ImpressionServices, GroupsOfValueColumnsAndBlankColumns) {
  struct Cas {
    Integer Valeurs, Taille;
    std::vector<Integer> Groupes;
    std::vector<Integer> ColonnesParPage;  // band columns of pages 1, 2, 3
  };
  // 9 values by 5: 1-5, then 6-9 and a blank column; 7 by 4 (diplomas):
  // 4, then 3 and a blank; 3 by 5: one group, no blank; none: one empty
  // group.
  const Cas cas[] = {{9, 5, {5, 4}, {10, 10, 10}},
                     {7, 4, {4, 3}, {9, 9, 9}},
                     {3, 5, {3}, {8, 8, 8}},
                     {0, 5, {0}, {5, 5, 5}}};
  TEtatListe etat;
  TTableLignes<TLigneServiceImprimee> lignes;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Valeurs);
    const TColonnesServices c = AvecValeurs(k.Valeurs, k.Taille);
    EXPECT_EQ(c.Groupes, k.Groupes);
    TDessinServices dessin(c, lignes);
    for (Integer page = 1; page <= 3; ++page) {
      TQRVCLBande bande(&etat, nullptr);
      dessin.DefinirColonnes(bande, page, {20, 20, 20, 20}, {10}, 10);
      EXPECT_EQ(bande.RecupereNombreColonnes(), k.ColonnesParPage[std::size_t(page - 1)]) << page;
    }
  }
  const TColonnesServices c = AvecValeurs(9, 5);
  EXPECT_EQ(c.GroupeDePage(1), 1);
  EXPECT_EQ(c.GroupeDePage(2), 2);
  EXPECT_EQ(c.GroupeDePage(3), 1);
  EXPECT_EQ(c.Valeurs[5].Groupe, 2);
  EXPECT_EQ(c.Valeurs[5].Position, 1);
}

// The sub-family columns of one family count their run in each group, and
// restart after a new family or a new group.
TEST(ImpressionServices, RunOfAFamilysColumns) {
  TColonnesServices c;
  for (Cardinal f : {1u, 1u, 1u, 2u, 2u, 2u, 0u}) c.Valeurs.push_back({"X", f, 1});
  DecouperGroupesServices(c, 5);
  std::vector<Integer> suites;
  for (const TColonneValeurServices& v : c.Valeurs) suites.push_back(v.Suite);
  EXPECT_EQ(suites, (std::vector<Integer>{0, 1, 2, 0, 1, 0, 0}));
}

TEST(ImpressionServices, PagesRepeatTheRowsPerGroup) {
  TLigneServiceSource totaux;
  totaux.Niveau = NiveauTotauxServices;
  struct Cas {
    const char* Nom;
    Integer Lignes;
    Cardinal R;
    Integer Groupes;
    bool Totaux, Completer;
    const char* Attendu;
  };
  const Cas cas[] = {
      // Two groups: rows 1-3 for each group, then 4-5 and the totals.
      {"deux groupes", 5, 3, 2, true, true, "1/1 2/1 3/1| 1/2 2/2 3/2| 4/1 5/1| T/1| 4/2 5/2| T/2| "},
      // N a multiple of R: the last page holds only the totals row.
      {"totaux seuls", 6, 3, 1, true, true, "1/1 2/1 3/1| 4/1 5/1 6/1| T/1| -/1 -/1 "},
      // Without a totals row a full last page adds nothing.
      {"sans totaux", 6, 3, 2, false, true, "1/1 2/1 3/1| 1/2 2/2 3/2| 4/1 5/1 6/1| 4/2 5/2 6/2| "},
      {"rangees completees", 4, 3, 1, false, true, "1/1 2/1 3/1| 4/1| -/1 -/1 "},
      {"sans remplissage", 4, 3, 1, false, false, "1/1 2/1 3/1| 4/1| "},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    const std::vector<TLigneServiceSource> s = Sources(std::vector<Integer>(std::size_t(k.Lignes), 3));
    TTableLignes<TLigneServiceImprimee> t;
    ASSERT_TRUE(PaginerServices(s, k.R, k.Groupes, k.Totaux ? &totaux : nullptr, k.Completer, t));
    EXPECT_EQ(Dump(t), k.Attendu);
    EXPECT_EQ(t.Nombre() % k.R == 0, k.Completer || k.Lignes % Integer(k.R) == 0);
  }
}

TEST(ImpressionServices, NoRowOnAPageIsRefused) {
  const std::vector<TLigneServiceSource> s = Sources({0, 1, 2, 3});
  TTableLignes<TLigneServiceImprimee> t;
  t.Ajouter();
  EXPECT_FALSE(PaginerServices(s, 0, 2, nullptr, true, t));
  EXPECT_EQ(t.Nombre(), 0u);
}

// A detail run cut by a page: the first row of the next page says it
// continues (its labels written again), the rank restarts from the top of
// the page, and a first-sub-level row ends the run.
TEST(ImpressionServices, RunMarksAcrossAPageBreak) {
  const std::vector<TLigneServiceSource> s = Sources({0, 1, 2, 3, 3, 3, 2, 3});
  TTableLignes<TLigneServiceImprimee> t;
  ASSERT_TRUE(PaginerServices(s, 5, 1, nullptr, false, t));
  std::vector<std::tuple<Integer, bool, bool>> marques;
  for (Cardinal i = 1; i <= t.Nombre(); ++i) marques.emplace_back(t[i].RangDansGroupe, t[i].SuiteGroupe, t[i].RepriseEnPage);
  EXPECT_EQ(marques, (std::vector<std::tuple<Integer, bool, bool>>{{0, false, false},
                                                                  {0, false, false},
                                                                  {0, false, false},
                                                                  {1, false, false},
                                                                  {2, false, false},
                                                                  {1, true, true},
                                                                  {0, false, false},
                                                                  {1, false, false}}));
}

TEST(ImpressionServices, LabelCellsByLevel) {
  using C = TDessinServices::TCelluleLibelle;
  struct Cas {
    Integer Niveau, Nombre;
    std::vector<C> Cellules;
  };
  const Cas cas[] = {
      {0, 4, {C::Normale, C::Rien, C::Rien, C::Rien}},
      {1, 4, {C::Ouverte, C::Normale, C::Rien, C::Rien}},
      {2, 4, {C::Ouverte, C::Ouverte, C::Normale, C::Rien}},
      {3, 4, {C::Ouverte, C::Ouverte, C::Ouverte, C::Normale}},
      {NiveauTotauxServices, 4, {C::Normale, C::Rien, C::Rien, C::Rien}},
      // Without the subject column (three label columns).
      {1, 3, {C::Ouverte, C::Normale, C::Rien}},
      {2, 3, {C::Ouverte, C::Ouverte, C::Normale}},
      {3, 3, {C::Ouverte, C::Ouverte, C::Normale}},
      // The rooms' five label columns: the teacher and the diploma each in
      // a cell of their own on a detail row.
      {2, 5, {C::Ouverte, C::Ouverte, C::Normale, C::Rien, C::Rien}},
      {3, 5, {C::Ouverte, C::Ouverte, C::Ouverte, C::Normale, C::Normale}},
  };
  for (const Cas& k : cas) {
    std::vector<C> v;
    for (Integer p = 1; p <= k.Nombre; ++p) v.push_back(TDessinServices::CelluleLibelleDeNiveau(k.Niveau, p, k.Nombre));
    EXPECT_EQ(v, k.Cellules) << k.Niveau << " " << k.Nombre;
  }
}

TEST(ImpressionServices, LevelColours) {
  using S = TDessinServices::TStyle;
  constexpr TColor gris = 0x808080;
  // Left of the row's level: white and grey; from it on the scheme's colour.
  EXPECT_EQ(TDessinServices::StyleNiveau(1, 0), (S{clWhite, gris, true}));
  EXPECT_EQ(TDessinServices::StyleNiveau(2, 1), (S{clWhite, gris, true}));
  EXPECT_EQ(TDessinServices::StyleNiveau(3, 2), (S{clWhite, gris, false}));
  EXPECT_EQ(TDessinServices::StyleNiveau(3, 4), (S{clWhite, clBlack, false}));
  EXPECT_EQ(TDessinServices::StyleNiveau(0, 4).Texte, clWhite);
  EXPECT_EQ(TDessinServices::StyleNiveau(NiveauTotauxServices, 0).Texte, clWhite);
  EXPECT_NE(TDessinServices::StyleNiveau(1, 4).Fond, TDessinServices::StyleNiveau(2, 4).Fond);
  EXPECT_NE(TDessinServices::StyleNiveau(0, 4).Fond, TDessinServices::StyleNiveau(NiveauTotauxServices, 4).Fond);
}

}  // namespace impressionservices_test
