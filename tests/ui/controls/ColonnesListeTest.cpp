/*
 * Exercises the column model on its own, with no list control on screen. Columns keep a number,
 * counted from 1 as they are added, and the model holds several views of them: a full order with
 * the hidden columns, a displayed order without them, and an editing order. The orders come back
 * as lists of numbers, which the helpers spell out as letters so that an expectation reads "BCAD".
 * One test replays small scripts of operations; the others call the model directly.
 */
#include "ui/controls/ColonnesListe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Columns named by one letter each, numbered in that order.
TColonnesListe Colonnes(const std::string& noms) {
  TColonnesListe c;
  for (char n : noms) c.Ajouter(TypeColonne::Nommee(std::string(1, n), 10));
  return c;
}

std::string Noms(const TColonnesListe& c, const std::vector<Integer>& ordre) {
  // A number out of range would add nothing here, since its name is empty; the result would simply
  // be shorter than expected.
  std::string s;
  for (Integer n : ordre) s += c.NomColonne(n);
  return s;
}

// An order of operations, one letter and an argument each:
// "h" hide, "s" show, "m" move to a full position, "n" not displayable, "d" displayable.
struct TPas {
  char Operation;
  char Colonne;
  // Read by "m" only: a place counted from 1 in the full order, hidden columns included.
  Integer Argument = 0;
};

}  // namespace

TEST(ColonnesListe, OrdersTable) {
  // With B hidden, moving A to 3 takes A out of ABCD and puts it back third, giving BCAD in full
  // and CAD on screen.
  struct Cas {
    const char* nom;
    std::vector<TPas> pas;
    const char* complet;
    const char* affiche;
  } cas[] = {
      {"hidden and shown again comes back at its place", {{'h', 'B'}, {'s', 'B'}}, "ABCD", "ABCD"},
      {"shown again after others moved", {{'h', 'B'}, {'m', 'D', 1}, {'s', 'B'}}, "DABC", "DABC"},
      {"moved towards the end", {{'m', 'A', 3}}, "BCAD", "BCAD"},
      {"moved with a hidden column", {{'h', 'B'}, {'m', 'A', 3}}, "BCAD", "CAD"},
      {"moved towards the start", {{'m', 'D', 1}}, "DABC", "DABC"},
      {"moved past hidden columns only", {{'h', 'B'}, {'h', 'C'}, {'m', 'A', 3}}, "BCAD", "AD"},
      {"moved beyond the count goes last", {{'m', 'A', 9}}, "BCDA", "BCDA"},
      {"position 0 does nothing", {{'m', 'A', 0}}, "ABCD", "ABCD"},
      {"a hidden column moves in the full order only", {{'h', 'A'}, {'m', 'A', 4}}, "BCDA", "BCD"},
      {"not displayable hides", {{'n', 'C'}}, "ABCD", "ABD"},
      {"displayable again does not show", {{'n', 'C'}, {'d', 'C'}}, "ABCD", "ABD"},
      {"an undisplayable column is never shown", {{'n', 'C'}, {'s', 'C'}}, "ABCD", "ABD"},
      {"showing first when nothing shown precedes", {{'h', 'A'}, {'h', 'B'}, {'s', 'B'}}, "ABCD", "BCD"},
  };
  for (const Cas& c : cas) {
    // A new list for each case, so no script inherits hidden or moved columns.
    TColonnesListe l = Colonnes("ABCD");
    for (const TPas& p : c.pas) {
      Integer n = l.NumeroColonne(std::string(1, p.Colonne));
      switch (p.Operation) {
        case 'h': l.SetAffichee(n, false); break;
        case 's': l.SetAffichee(n, true); break;
        case 'm': l.Deplacer(n, p.Argument); break;
        case 'n': l.SetAffichable(n, false); break;
        case 'd': l.SetAffichable(n, true); break;
      }
    }
    EXPECT_EQ(Noms(l, l.OrdreComplet()), c.complet) << c.nom;
    EXPECT_EQ(Noms(l, l.OrdreAffichage()), c.affiche) << c.nom;
  }
}

TEST(ColonnesListe, NamesAndPositions) {
  TColonnesListe l = Colonnes("ABC");
  const std::string longNom = "Heures hebdomadaires de cours prévu";
  ASSERT_EQ(longNom.size(), 35u);
  EXPECT_EQ(l.Ajouter(TypeColonne::Nommee(longNom, 40)), 4);
  // The cut falls just after "cours", so the stored name ends with a space.
  EXPECT_EQ(l.NomColonne(4), longNom.substr(0, 30));
  EXPECT_EQ(l.NumeroColonne(longNom.substr(0, 30)), 4);  // found by its first 30 characters
  // The name looked for is cut to 30 characters as well, so whatever follows them does not count.
  EXPECT_EQ(l.NumeroColonne(longNom.substr(0, 30) + "autre chose"), 4);
  EXPECT_EQ(l.NumeroColonne(longNom.substr(0, 29)), -1);  // compared exactly
  EXPECT_EQ(l.NumeroColonne("Z"), -1);
  EXPECT_EQ(l.NomColonne(0), "");
  EXPECT_EQ(l.NomColonne(5), "");
  l.SetAffichee(1, false);
  EXPECT_EQ(l.NumeroAffichee(0), 2);  // position 0: the first shown
  EXPECT_EQ(l.NumeroAffichee(1), 2);
  // Three of the four columns are shown, so there is no fourth.
  EXPECT_EQ(l.NumeroAffichee(4), -1);
  EXPECT_EQ(l.NumeroOrdre(0), 1);
  EXPECT_EQ(l.PositionOrdre(3), 3);
  EXPECT_EQ(l.PositionOrdre(9), -1);
  // A hidden column has display position 0, whereas an unknown number gave -1 above.
  EXPECT_EQ(l.PositionAffichage(1), 0);
  EXPECT_EQ(l.PositionAffichage(3), 2);
}

TEST(ColonnesListe, ColumnsMovedOnScreenAndTheEditingOrder) {
  TColonnesListe l = Colonnes("ABCD");
  l.SetAffichee(2, false);  // A C D shown
  // These two arguments are display indexes counted from 0, unlike the positions of Deplacer.
  l.DeplacerAffichage(2, 0);  // D first
  EXPECT_EQ(Noms(l, l.OrdreAffichage()), "DAC");
  EXPECT_EQ(Noms(l, l.OrdreComplet()), "DABC");
  l.DeplacerAffichage(0, 2);  // D after C
  EXPECT_EQ(Noms(l, l.OrdreAffichage()), "ACD");
  EXPECT_EQ(Noms(l, l.OrdreComplet()), "ABCD");
  EXPECT_EQ(l.ColonneDuRang(1), 1);
  EXPECT_TRUE(l.SetOrdreEdition(4, 1));
  // From 4 1 2 3, column 1 goes to rank 4, leaving 4 2 3 1.
  EXPECT_TRUE(l.SetOrdreEdition(1, 99));  // the last rank
  EXPECT_FALSE(l.SetOrdreEdition(2, 0));
  EXPECT_EQ(l.ColonneDuRang(1), 4);
  EXPECT_EQ(l.ColonneDuRang(4), 1);
  EXPECT_EQ(l.ColonneDuRang(5), -1);
  // Editable only with an editing routine.
  l.SetEditable(1, true);
  EXPECT_FALSE(l.Colonne(1)->Editable);
  // The routine must be in place before SetEditable is called; setting it does not make the column
  // editable by itself.
  l.Colonne(1)->Edition = [](TOWKCustomList*, Integer, Integer, bool&, TypeToucheDeValidation&) {};
  l.SetEditable(1, true);
  EXPECT_TRUE(l.Colonne(1)->Editable);
}
