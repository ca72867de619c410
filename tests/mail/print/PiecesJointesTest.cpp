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

}  // namespace pieces_jointes_test
