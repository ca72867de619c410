/*
 * Checks the functions that dialogs use for their buttons: which button a close stands for, the
 * numeric result of each button, the width and positions of the button row, and the margins
 * between content and client size. The arrays of widths and positions are indexed by button value,
 * so an entry matters only when its button is in the set.
 */
#include "ui/skin/dialogs/BoutonsDialogue.h"

#include <gtest/gtest.h>

TEST(BoutonsDialogue, CloseResultsPerButtonSet) {
  struct Cas {
    TQSBDBoutons boutons;
    TQSBDBouton fermeture;
    Integer resultat;
  } cas[] = {
      {{QSBYes, QSBNo, QSBCancel}, QSBCancel, 2},
      {{QSBOK, QSBCancel}, QSBCancel, 2},
      {{QSBYes, QSBNo}, QSBNo, 7},
      {{QSBYes, QSBYesToAll, QSBNo, QSBNoToAll}, QSBNoToAll, 9},
      {{QSBFermer}, QSBFermer, 1},
      {{}, QSBFermer, 1},
      {{QSBOK}, QSBFermer, 1},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ResultatFermeture(c.boutons), c.fermeture);
    EXPECT_EQ(ResultatMessage(ResultatFermeture(c.boutons)), c.resultat);
    // Never "no button": a caller testing 6, 7 and 2 cannot take the close for a choice it did not make.
    EXPECT_NE(ResultatFermeture(c.boutons), QSBAucun);
  }
  // One code per button value, in enum order from 0 to QSBDernier. A new button value needs its
  // code here, or the loop reads beyond the array.
  const Integer codes[] = {0, 6, 10, 7, 9, 2, 1, 4, 1, 0, 0};
  for (Integer v = 0; v <= QSBDernier; ++v) EXPECT_EQ(ResultatMessage(TQSBDBouton(v)), codes[v]) << v;
  EXPECT_EQ(LibelleBoutonDialogue(QSBAucun), "");
  EXPECT_EQ(LibelleBoutonDialogue(QSBNo), "&Non");
  EXPECT_EQ(LibelleBoutonDialogue(QSBRetry), "&Réessayer");
}

TEST(BoutonsDialogue, ButtonRowPackedFromTheRight) {
  std::array<Integer, 11> largeurs{};
  largeurs[QSBYes] = 75;
  largeurs[QSBNo] = 80;
  TQSBDBoutons ouiNon{QSBYes, QSBNo};
  EXPECT_EQ(LargeurPanneauBoutons(ouiNon, largeurs, true), 1 + 75 + 80);
  // Without skin each button takes 2 more pixels, hence 4 for two buttons.
  EXPECT_EQ(LargeurPanneauBoutons(ouiNon, largeurs, false), 1 + 75 + 80 + 4);
  EXPECT_EQ(LargeurPanneauBoutons({}, largeurs, true), 0);
  auto skin = PlacerBoutonsDialogue(ouiNon, largeurs, 156, true);
  // Placed from the right: 156 - 80 = 76 for No, then 76 - 75 = 1 for Yes.
  EXPECT_EQ(skin[QSBNo], 76);    // "&Non" at the right edge
  EXPECT_EQ(skin[QSBYes], 1);    // "&Oui" touching it on its left
  auto sans = PlacerBoutonsDialogue(ouiNon, largeurs, 160, false);
  EXPECT_EQ(sans[QSBNo], 80);
  EXPECT_EQ(sans[QSBYes], 80 - 2 - 75);
}

TEST(BoutonsDialogue, ContentSizeAgainstTheFormsClientSize) {
  // A 20-pixel band at top 0, a 30-pixel button row, no rounded content border.
  TMargesDialogue m = TMargesDialogue::De(true, 0, 20, true, true, 30, false, 2);
  // The band adds 20 + 4 and the button row 30 + 4, so a content of 100 needs 158.
  EXPECT_EQ(m.HauteurClienteForme(100), 100 + 24 + 34);
  EXPECT_EQ(m.HauteurContenu(158), 100);
  EXPECT_EQ(m.LargeurClienteForme(300), 300);
  TMargesDialogue arrondi = TMargesDialogue::De(false, 0, 20, true, false, 30, true, 2);
  // With neither band nor button row, their 20 and 30 do not count; the rounded border alone adds
  // 4, in height and in width.
  EXPECT_EQ(arrondi.HauteurClienteForme(100), 104);
  EXPECT_EQ(arrondi.LargeurContenu(304), 300);
}
