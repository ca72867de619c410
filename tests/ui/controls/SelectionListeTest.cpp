/*
 * Checks the decisions behind moving and selecting in a list, as plain functions that need no
 * form. They cover the step to the next cell after an entry, the row a selecting key leads to, the
 * range taken by a Shift click, and the buffer that gathers typed letters for a search. Rows,
 * selections and clock times are all passed in, so each case is fully fixed by its table or its
 * arguments.
 */
#include "ui/controls/SelectionListe.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/qt/Messages.h"

namespace {

// Inserts the rows in sorted order whatever the order of the list. The caller releases the table
// with TableIndLiberer.
TypeTableIndices Ensemble(std::initializer_list<Cardinal> lignes) {
  TypeTableIndices t{};
  for (Cardinal l : lignes) TableIndAjouterTrie(t, l);
  return t;
}

}  // namespace

TEST(SelectionListe, DefaultStepsByKeyAndMode) {
  struct Cas {
    Integer mode;
    TypeToucheDeValidation touche;
    // X is the step in columns and Y the step in rows. In creation mode Enter is the one listed
    // key that moves on; in modification mode Enter goes down a row and Tab goes across.
    TListCoord pas;
  } cas[] = {
      {ModeListeCreation, tvRetour, {1, 0}},
      {ModeListeCreation, tvTabulationAvant, {0, 0}},  // the same column again
      {ModeListeCreation, tvFlecheBas, {0, 0}},
      {ModeListeCreation, tvAucune, {0, 0}},
      {ModeListeModification, tvAucune, {0, 0}},
      {ModeListeModification, tvRetour, {0, 1}},
      {ModeListeModification, tvFlecheBas, {0, 1}},
      {ModeListeModification, tvPageBas, {0, 1}},
      {ModeListeModification, tvTabulationAvant, {1, 0}},
      {ModeListeModification, tvFin, {1, 0}},
      {ModeListeModification, tvFlecheDroite, {1, 0}},
      {ModeListeModification, tvTabulationArriere, {-1, 0}},
      {ModeListeModification, tvDebut, {-1, 0}},
      {ModeListeModification, tvFlecheGauche, {-1, 0}},
      {ModeListeModification, tvFlecheHaut, {0, -1}},
      {ModeListeModification, tvPageHaut, {0, -1}},
  };
  for (const Cas& c : cas) {
    TListCoord p = DecalageSuivantParDefaut(c.mode, c.touche);
    EXPECT_EQ(p.X, c.pas.X) << "mode " << c.mode << " key " << int(c.touche);
    EXPECT_EQ(p.Y, c.pas.Y) << "mode " << c.mode << " key " << int(c.touche);
  }
}

TEST(SelectionListe, RowsASelectingKeyGoesTo) {
  // Data rows are grid rows 1 to 20, 5 of them shown.
  const TLignesListe l{1, 20, 5};
  struct Cas {
    const char* nom;
    Word touche;
    Integer reference;
    // vide means that nothing is selected yet. Down then takes the reference row itself, where it
    // would otherwise go one further.
    bool vide;
    // False when the key leads nowhere new; ligne is then left unchecked. A page is the 5 visible
    // rows: from 4 to 9, while 18 + 5 = 23 is held at 20.
    bool bouge;
    Integer ligne;
  } cas[] = {
      {"Down with an empty selection selects the current row", VK_DOWN, 4, true, true, 4},
      {"Down goes one row down", VK_DOWN, 4, false, true, 5},
      {"Down on the last row stays", VK_DOWN, 20, false, false, 20},
      {"Up on the first data row stays", VK_UP, 1, false, false, 1},
      {"Up goes one row up", VK_UP, 7, false, true, 6},
      {"PageDown by the visible rows", VK_NEXT, 4, false, true, 9},
      {"PageDown stops at the last row", VK_NEXT, 18, false, true, 20},
      {"PageUp stops at the first data row", VK_PRIOR, 3, false, true, 1},
      {"Home", VK_HOME, 9, false, true, 1},
      {"End", VK_END, 9, false, true, 20},
      {"End on the last row with nothing selected selects it", VK_END, 20, true, true, 20},
  };
  for (const Cas& c : cas) {
    Integer ligne = -1;
    EXPECT_EQ(LigneApresTouche(c.touche, c.reference, c.vide, l, ligne), c.bouge) << c.nom;
    if (c.bouge) {
      EXPECT_EQ(ligne, c.ligne) << c.nom;
    }
  }
  Integer ligne = -1;
  EXPECT_FALSE(LigneApresTouche(VK_LEFT, 4, false, l, ligne));
}

TEST(SelectionListe, ShiftClickRanges) {
  struct Cas {
    const char* nom;
    std::initializer_list<Cardinal> selection;
    Integer ligne;
    bool plage;
    // Both ends are included. With 3 and 8 selected, a click on 5 gives 5 to 8: the highest
    // selected row is preferred unless the click lies beyond it.
    Integer de, a;
  } cas[] = {
      {"an empty selection selects nothing", {}, 5, false, 0, 0},
      {"an already selected row changes nothing", {3, 5}, 5, false, 0, 0},
      {"after the highest: from the lowest", {3, 5}, 9, true, 3, 9},
      {"between: up to the highest", {3, 8}, 5, true, 5, 8},
      {"before the lowest: up to the highest", {4, 6}, 1, true, 1, 6},
  };
  for (const Cas& c : cas) {
    TypeTableIndices s = Ensemble(c.selection);
    Integer de = 0, a = 0;
    EXPECT_EQ(PlageShiftClic(s, c.ligne, de, a), c.plage) << c.nom;
    if (c.plage) {
      EXPECT_EQ(de, c.de) << c.nom;
      EXPECT_EQ(a, c.a) << c.nom;
    }
    // Reached on failure too, since the checks above are EXPECTs.
    TableIndLiberer(s);
  }
}

TEST(SelectionListe, TypeAheadTiming) {
  TRechercheFrappe r;
  // Times are in milliseconds and the gap is counted from the previous key, not from the first
  // one.
  r.Vider(10'000);
  EXPECT_EQ(r.Frapper('d', 10'100), "d");
  EXPECT_EQ(r.Frapper('u', 10'900), "du");  // within a second: searched together
  EXPECT_EQ(r.Frapper('p', 12'900), "p");   // after two seconds: alone
  EXPECT_EQ(r.Frapper('\b', 13'000), "");
  EXPECT_EQ(r.Frapper('\b', 13'100), "");  // nothing left to remove
  // All 25 keys come within 24 ms, so the buffer is held by its length limit and not by the delay.
  for (int i = 0; i < 25; ++i) r.Frapper('a', 13'200 + Cardinal(i));
  EXPECT_EQ(r.Tampon(), std::string(20, 'a'));  // at most 20 characters
  // Exactly one second later still continues; the clock wraps like the original's.
  r.Vider(0xFFFF'FC00u);
  r.Frapper('x', 0xFFFF'FC00u);
  EXPECT_EQ(r.Frapper('y', 0xFFFF'FC00u + 1000u), "xy");
  // The last key came at 0xFFFFFFE8. Unsigned subtraction gives 0x100 - 0xFFFFFFE8 = 0x118, or 280
  // ms, so the wrap does not look like a long pause.
  EXPECT_EQ(r.Frapper('z', 0x0000'0100u), "xyz");  // 0x118 ms after, across the wrap
}

TEST(SelectionListe, KeysThatFeedTheSearch) {
  // Bytes above 7F may arrive as negative char values, so the function has to classify them
  // whatever their sign. The int cast prints the number in a failure.
  for (char c : std::string("aZ09 \b\xE9\xC9\x9C")) EXPECT_TRUE(TRechercheFrappe::Alimente(c)) << int(c);
  for (char c : std::string("-.,\r\x1B\xD7\xF7")) EXPECT_FALSE(TRechercheFrappe::Alimente(c)) << int(c);
}
