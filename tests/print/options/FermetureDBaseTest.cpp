// Closing a dBase table's file state: an open file closed and the state
// emptied; a state never opened, or closed already, closes nothing (above
// all not standard input, descriptor 0).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "print/options/FermetureDBase.h"

namespace fermeture_dbase_test {

bool Ouvert(int fichier) { return ::fcntl(fichier, F_GETFD) != -1; }

TEST(FermetureDBase, OpenFileClosedAndStateEmptiedTwiceHarmlessly) {
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  TEtatFichierDBase e;
  e.Fichier = tube[0];
  e.Enregistrement.assign(17, ' ');
  FermerFichierDBase(e);
  EXPECT_FALSE(Ouvert(tube[0]));
  EXPECT_EQ(e.Fichier, -1);
  EXPECT_TRUE(e.Enregistrement.empty());
  // Closed again: nothing to close, the state stays empty.
  FermerFichierDBase(e);
  EXPECT_EQ(e.Fichier, -1);
  EXPECT_TRUE(Ouvert(tube[1]));
  ::close(tube[1]);
  // Opened again as a fresh state.
  ASSERT_EQ(::pipe(tube), 0);
  e.Fichier = tube[1];
  FermerFichierDBase(e);
  EXPECT_FALSE(Ouvert(tube[1]));
  ::close(tube[0]);
}

TEST(FermetureDBase, StateNeverOpenedLeavesStandardInputOpen) {
  // Standard input may be closed where the tests run: give it a file then.
  const bool entreeFermee = !Ouvert(0);
  if (entreeFermee) {
    ASSERT_EQ(::open("/dev/null", O_RDONLY), 0);
  }
  TEtatFichierDBase e;
  EXPECT_EQ(e.Fichier, -1);
  FermerFichierDBase(e);
  FermerFichierDBase(e);
  EXPECT_TRUE(Ouvert(0));
  if (entreeFermee) ::close(0);
}

}  // namespace fermeture_dbase_test
