// The attachments of a free mail: each file once, the view, and removal at
// the caret.
#include "mail/print/PiecesJointes.h"

#include <gtest/gtest.h>

namespace pieces_jointes_test {

TEST(PiecesJointes, OnceAndRemovedAtTheCaret) {
  TListePiecesJointes l;
  EXPECT_TRUE(l.Ajouter("/home/a/a.pdf"));
  EXPECT_TRUE(l.Ajouter("/home/a/b.doc"));
  EXPECT_FALSE(l.Ajouter("/HOME/A/B.DOC"));
  EXPECT_EQ(l.Texte(), "a.pdf; b.doc;");
  EXPECT_FALSE(l.SupprimerAuCurseur(0, 0));
  // Backspace just after the ";" that ends b.doc.
  EXPECT_TRUE(l.SupprimerAuCurseur(13, 0));
  EXPECT_EQ(l.Texte(), "a.pdf;");
  EXPECT_TRUE(l.Ajouter("/home/a/c.txt"));
  EXPECT_TRUE(l.Ajouter("/home/a/d.txt"));
  // A selection over the first two entries.
  EXPECT_TRUE(l.SupprimerAuCurseur(0, 8));
  EXPECT_EQ(l.Texte(), "d.txt;");
}

// The paths are the file system's names (UTF-8); the view shows them as
// text, one character a letter, so that the caret still designates them.
TEST(PiecesJointes, NamesShownAsText) {
  TListePiecesJointes l;
  EXPECT_TRUE(l.Ajouter("/home/a/ordre-\xC3\xA9t\xC3\xA9.txt"));
  EXPECT_TRUE(l.Ajouter("/home/a/b.doc"));
  EXPECT_EQ(l.Chemins()[0], "/home/a/ordre-\xC3\xA9t\xC3\xA9.txt");
  EXPECT_EQ(l.Texte(), "ordre-\xE9t\xE9.txt; b.doc;");
  // Backspace just after the ";" that ends b.doc.
  EXPECT_TRUE(l.SupprimerAuCurseur(21, 0));
  EXPECT_EQ(l.Texte(), "ordre-\xE9t\xE9.txt;");
}

// The windows' entry of the files: enabled while it holds one, written
// either way so that applying the view sets it.
TEST(PiecesJointes, EntryEnabledWhileItHoldsAFile) {
  TListePiecesJointes pieces;
  TEtatControle entree;
  ReglerEntreePiecesJointes(pieces, entree);
  EXPECT_TRUE(entree.Actif.Ecrit());
  EXPECT_FALSE(entree.Actif);
  pieces.Ajouter("/tmp/a.pdf");
  ReglerEntreePiecesJointes(pieces, entree);
  EXPECT_TRUE(entree.Actif);
}

}  // namespace pieces_jointes_test
