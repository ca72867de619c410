/*
 * Follows the sort cursors of a list as they are dropped on columns, double-clicked or moved off
 * hidden columns. TDecisionsTri turns each gesture into a request to sort or to invert, sent
 * through two callbacks. The Tris fixture records these as short strings, so a case compares both
 * the requests made and the columns the two cursors end on.
 */
#include "ui/controls/TrisListe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Columns A to E (numbers 1 to 5) and a record of the decisions: "T12"
// sort with criteria 1 and 2 changed, "I1" invert criterion 1.
struct Tris {
  // Declared before D because D is built from it, and members are constructed in order of
  // declaration.
  TColonnesListe Colonnes;
  TDecisionsTri D{Colonnes};
  std::vector<std::string> Evenements;

  explicit Tris(Integer nombreTris, Integer c1 = 0, Integer c2 = 0) {
    for (char n : std::string("ABCDE")) Colonnes.Ajouter(TypeColonne::Nommee(std::string(1, n), 50));
    auto texte = [](char quoi, TypeTrisChanges t) {
      std::string s(1, quoi);
      for (TypeTris c : {1, 2})
        if (t.Contains(c)) s += char('0' + c);
      return s;
    };
    // Both callbacks hold this, so a Tris must not be copied or moved once built.
    D.SurTrierColonnes = [this, texte](TypeTrisChanges t) { Evenements.push_back(texte('T', t)); };
    D.SurInverserTri = [this, texte](TypeTrisChanges t) { Evenements.push_back(texte('I', t)); };
    // The number of criteria is set before the columns, and 0 as a column means the cursor is left
    // without one.
    D.SetNombreTris(nombreTris);
    if (c1) D.SetColonne(1, c1);
    if (c2) D.SetColonne(2, c2);
    // Placing the cursors above may itself have produced requests, so the record is emptied
    // afterwards.
    Evenements.clear();
    D.TrisChanges = {};  // the set-up is no gesture
  }
};

}  // namespace

TEST(TrisListe, CursorGestures) {
  struct Cas {
    const char* nom;
    Integer nombreTris, c1, c2;
    // Deposer takes a cursor number and a column name; A to E are columns 1 to 5. Dropping cursor
    // 2 on A, from 1 and 4, exchanges the columns to 4 and 1 and reports both criteria.
    std::function<void(Tris&)> geste;
    std::vector<std::string> evenements;
    Integer apres1, apres2;
  } cas[] = {
      {"one criterion: another column sorts", 1, 1, 0, [](Tris& t) { t.D.Deposer(1, "C"); }, {"T1"}, 3, 0},
      {"one criterion: its own column inverts", 1, 3, 0, [](Tris& t) { t.D.Deposer(1, "C"); }, {"I1"}, 3, 0},
      {"one criterion: cursor 2 is ignored", 1, 3, 0, [](Tris& t) { t.D.Deposer(2, "D"); }, {}, 3, 4},
      {"two criteria, cursor 2 without a column: nothing", 2, 1, 0, [](Tris& t) { t.D.Deposer(1, "B"); }, {}, 2, 0},
      {"two criteria: cursor 2 on cursor 1's column swaps them", 2, 1, 4,
       [](Tris& t) { t.D.Deposer(2, "A"); }, {"T12"}, 4, 1},
      {"two criteria: cursor 1 on cursor 2's column swaps them", 2, 1, 4,
       [](Tris& t) { t.D.Deposer(1, "D"); }, {"T12"}, 4, 1},
      {"two criteria: another column sorts by it", 2, 1, 4, [](Tris& t) { t.D.Deposer(2, "E"); }, {"T2"}, 1, 5},
      {"two criteria: its own column inverts", 2, 1, 4, [](Tris& t) { t.D.Deposer(2, "D"); }, {"I2"}, 1, 4},
      {"an unknown name leaves the cursor", 2, 1, 4, [](Tris& t) { t.D.Deposer(2, "Z"); }, {}, 1, 4},
      {"a double click sorts again by that criterion alone", 2, 1, 4, [](Tris& t) { t.D.DoubleClic(2); }, {"T2"}, 1,
       4},
      {"a double click with incomplete criteria: nothing", 2, 1, 0, [](Tris& t) { t.D.DoubleClic(1); }, {}, 1, 0},
      {"a hidden column: the nearest shown before it", 2, 3, 5,
       [](Tris& t) {
         // Hiding a column does not move its cursor in this step; PlacerCurseurs does, from 3 to
         // 2.
         t.Colonnes.SetAffichee(3, false);
         t.D.PlacerCurseurs();
       },
       {"T1"}, 2, 5},
      {"a hidden first column: the nearest shown after it", 2, 1, 5,
       [](Tris& t) {
         t.Colonnes.SetAffichee(1, false);
         t.D.PlacerCurseurs();
       },
       {"T1"}, 2, 5},
      {"placing again never puts both on one column", 2, 2, 1,
       [](Tris& t) {
         // Column 1 is the nearest before the hidden 2, but cursor 2 holds it, so cursor 1 goes to
         // 3.
         t.Colonnes.SetAffichee(2, false);
         t.D.PlacerCurseurs();
       },
       {"T1"}, 3, 1},
      {"placing again with nothing hidden says nothing", 2, 2, 4, [](Tris& t) { t.D.PlacerCurseurs(); }, {}, 2, 4},
      {"no criteria: nothing is ever said", 0, 0, 0, [](Tris& t) { t.D.SetColonne(1, 2); }, {}, 2, 0},
  };
  for (const Cas& c : cas) {
    Tris t(c.nombreTris, c.c1, c.c2);
    c.geste(t);
    EXPECT_EQ(t.Evenements, c.evenements) << c.nom;
    EXPECT_EQ(t.D.Colonne(1), c.apres1) << c.nom;
    EXPECT_EQ(t.D.Colonne(2), c.apres2) << c.nom;
    EXPECT_FALSE(t.D.ActionTriUtilisateur) << c.nom;
  }
}

TEST(TrisListe, NumberOfCriteriaAndOutOfRangeColumns) {
  Tris t(0);
  EXPECT_TRUE(t.D.SetNombreTris(5));
  // The number is held between 0 and 2, and the setter returns whether it changed: 5 becomes 2, so
  // a second 2 gives false.
  EXPECT_EQ(t.D.NombreTris(), 2);
  EXPECT_FALSE(t.D.SetNombreTris(2));
  t.D.SetNombreTris(-1);
  EXPECT_EQ(t.D.NombreTris(), 0);
  t.D.SetColonne(1, 0);
  // With five columns, 0 and 6 are both outside and leave the cursor without a column.
  t.D.SetColonne(1, 6);
  EXPECT_EQ(t.D.Colonne(1), 0);
  // The changed criteria add up through one gesture and start again at the
  // next drop of a cursor that had a column.
  t.D.SetNombreTris(2);
  t.D.SetColonne(1, 1);
  t.D.SetColonne(2, 2);
  EXPECT_EQ(t.D.TrisChanges, (TypeTrisChanges{1, 2}));
  t.D.Deposer(1, "C");
  EXPECT_EQ(t.D.TrisChanges, TypeTrisChanges{1});
}
