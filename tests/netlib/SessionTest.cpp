/*
 * Checks the modified mark of a work session, the naming of a user's settings file, and the
 * connection and disconnection of a base. The connection tests replace the base's reading and
 * settings methods with counters, so they observe which steps ConnecterBase takes without loading
 * real data. They share global state (the user code, the connection flag and the
 * interrupted-reading flag), which the fixture sets before each test.
 */
#include "netlib/Session.h"

#include <gtest/gtest.h>

#include <fstream>

#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "support/TextesDesCles.h"

namespace {

class SessionModifiable : public TNetSessionDeTravail {
 public:
  // The plain session refuses the mark, as the end of the first test shows, so publishing can only
  // be tested with this override.
  bool PeutEtreModifiee() override { return true; }
};

class Compteur : public TObjetAbonne {
 public:
  bool RecevoirEvenement(TObjetAbonnant*, TypeEventId evenement, TObject*) override {
    if (evenement == EvtSessionModifiee) ++n;
    return true;
  }
  int n = 0;
};

TEST(SessionTest, ModifiedTwicePublishesOnceAndOnlyWhenAllowed) {
  SessionModifiable s;
  Compteur c;
  s.Publieur()->Abonner(&c, {EvtSessionModifiee});
  s.MarquerModifiee();
  s.MarquerModifiee();
  EXPECT_TRUE(s.Modifiee());
  EXPECT_EQ(c.n, 1);
  s.MarquerNonModifiee();
  s.MarquerNonModifiee();
  // Only a change of state publishes: four calls make two changes, one to modified and one back,
  // hence 2.
  EXPECT_EQ(c.n, 2);
  // c is declared after s and so destroyed first; the subscription is ended while both still
  // exist.
  s.Publieur()->Desabonner(&c);

  TNetSessionDeTravail bibliotheque;
  bibliotheque.MarquerModifiee();
  EXPECT_FALSE(bibliotheque.Modifiee());
}

// Stored codes keep their settings file; only what cannot safely be part of
// a file name is refused.
TEST(SessionTest, SettingsFileNamesRefuseOnlyWhatCannotNameAFile) {
  EXPECT_EQ(NomFichierReglagesUtilisateur("/d/Lycee.SMP", "SPR"), "/d/Lycee.SPR");
  EXPECT_EQ(NomFichierReglagesUtilisateur("/d/Lycee.SMP", "J-P"), "/d/Lycee.J-P");
  // The literal is split because a hexadecimal escape takes every hex digit that follows, and the
  // 1 would become part of it.
  EXPECT_EQ(NomFichierReglagesUtilisateur("/d/Lycee.SMP", "\xC9" "1"), "/d/Lycee.\xC9" "1");
  EXPECT_EQ(NomFichierReglagesUtilisateur("/d/Lycee.SMP", "ABCD"), "/d/Lycee.ABCD");
  // An empty name is the refusal. Nothing, dots alone, either path separator and control
  // characters are refused, while four letters or a hyphen pass above.
  for (const char* code : {"", ".", "..", "../", "A/B", "A\\B", "A\tB", "\x7F"})
    EXPECT_EQ(NomFichierReglagesUtilisateur("/d/Lycee.SMP", code), "") << code;
}

// A base whose reading and settings are recorded instead of done.
class BaseEssai : public TNetBase {
 public:
  // Null stands for a reading without error, so the connection goes on to the settings.
  TErreur* Lire(const TSourceFichiers&) override {
    ++lectures;
    return nullptr;
  }
  Integer InitialiserReglages() override {
    ++defauts;
    return 0;
  }
  Integer LireReglages(IFormatter*) override {
    ++lus;
    return 0;
  }
  int lectures = 0, defauts = 0, lus = 0;
};

class ConnexionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LectureInterrompue = false;
    ConnexionEnCours = false;
    // With the base named Lycee.SMP, this code makes Lycee.SPR the settings file that the tests
    // leave absent or create.
    CodeUtilisateurConnecte = "SPR";
    Garder(base.SetNomFichier(dir.File("Lycee.SMP")));
  }
  void TearDown() override {
    CodeUtilisateurConnecte.clear();
    ConnexionEnCours = false;
  }
  testsupport::TempDir dir;
  BaseEssai base;
};

TEST_F(ConnexionTest, OutOfWriteThroughOrWithoutRoutineReadsNothing) {
  base.Controle()->SetEcritureDirecte(false);
  EXPECT_TRUE(ConnecterBase([](bool) {}, "", &base));
  base.Controle()->SetEcritureDirecte(true);
  EXPECT_TRUE(ConnecterBase(nullptr, "", &base));
  EXPECT_EQ(base.lectures, 0);
  // The connection counts as open even though nothing was read; DeconnecterBase is what closes it.
  EXPECT_TRUE(ConnexionEnCours);
  DeconnecterBase(nullptr, &base);
  EXPECT_FALSE(ConnexionEnCours);
}

TEST_F(ConnexionTest, MissingSettingsFileGivesTheDefaults) {
  base.Controle()->SetEcritureDirecte(true);
  bool appelee = false;
  EXPECT_TRUE(ConnecterBase([&](bool ecriture) { appelee = ecriture; }, "", &base));
  EXPECT_TRUE(appelee);
  EXPECT_EQ(base.lectures, 1);
  EXPECT_EQ(base.defauts, 1);
  EXPECT_EQ(base.lus, 0);
  // Connecting turns write-through off, so it must be turned on again before the second connection
  // or nothing would be read.
  EXPECT_FALSE(base.Controle()->EcritureDirecte());

  // The temporary stream closes at the end of this statement, so the file exists before the
  // connection. Its content is irrelevant because LireReglages only counts.
  std::ofstream(dir.File("Lycee.SPR")) << "x";
  base.Controle()->SetEcritureDirecte(true);
  EXPECT_TRUE(ConnecterBase([](bool) {}, "", &base));
  EXPECT_EQ(base.lus, 1);
}

TEST_F(ConnexionTest, InterruptedReadingShowsItsReasonOnce) {
  std::vector<std::string> messages;
  testsupport::HookGuard hook(AfficherMessageHook, [&](Integer, const std::string& texte, const std::string&, Integer) {
    messages.push_back(texte);
    return ID_OK;
  });
  LectureInterrompue = true;
  for (Byte raison : {Byte(3), Byte(6), Byte(1)}) {
    RaisonLectureInterrompue = raison;
    EXPECT_FALSE(ConnecterBase([](bool) {}, "", &base));
  }
  // Three refused connections leave two messages, so one of the three reasons is refused silently.
  EXPECT_EQ(messages, (std::vector<std::string>{"netconneCett", "netconneVo"}));
  LectureInterrompue = false;
}

}  // namespace
