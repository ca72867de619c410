/*
 * Runs the in-place duration entry, in hundredths of an hour or in minutes, from opening to
 * result. The entry call blocks in its own loop, so a test first queues the typing, then starts
 * the entry and reads the duration and return value once it is over. BancDuree supplies the shown
 * form and collects message texts through a replaced hook, so the number of messages tells a
 * refused value from a cancelled one.
 */
#include "ui/controls/SaisieDuree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "support/HookGuard.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"

namespace {

// A shown form; the messages the entries show are kept, not shown.
struct BancDuree {
  TForm* Fiche = NewForm<TForm>();
  std::vector<std::string> Messages;
  testsupport::HookGuard Hooks;
  BancDuree() {
    Fiche->SetBorderStyle(bsNone);
    Fiche->SetBounds(0, 0, 200, 100);
    Fiche->Show();
    // The lambda holds this to reach Messages, so the fixture must stay where it was built while
    // the hook is in place.
    Hooks.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                 TypeGenreMessage genre, TypeBoutonsMessage, TControl*, Integer,
                                                 Integer, Integer, bool) {
      EXPECT_EQ(genre, GMS_Information);
      Messages.push_back(texte);
      return Integer(1);
    });
  }
  ~BancDuree() { Fiche->Free(); }
};

void Taper(TControl* c, const std::string& t) {
  // The cast keeps a byte above 127 from being sign-extended into a negative character code.
  for (char ch : t) c->Perform(WM_CHAR, static_cast<unsigned char>(ch));
}

}  // namespace

TEST(SaisieDuree, BoundsGiveLengths) {
  TChampsSaisieDuree c;
  c.DefinirBornes(100, 1000, true);
  EXPECT_EQ(c.MaxLength(), 5);  // "10,00"
  EXPECT_EQ(c.TexteDuree(150), "1,50");
  c.DefinirBornes(-90, 600, false);
  EXPECT_EQ(c.TexteDuree(90), "1h30");
  EXPECT_EQ(c.MaxLength(), 2 + 3 + 1);  // "10h00", and room for a sign
  // A maximum above 30000000 is brought down to that limit.
  c.DefinirBornes(0, 99999999, true);
  EXPECT_EQ(c.Maximum(), 30000000);
}

TEST(SaisieDuree, EntriesTable) {
  struct Cas {
    const char* nom;
    bool enCentiemes;
    // Bounds, start value and result share the unit chosen by enCentiemes: "5,5" gives 550 in
    // hundredths, "1h45" gives 60 + 45 = 105 in minutes. A row that fails expects duree to equal
    // initiale.
    Integer minimum, maximum, initiale;
    const char* tape;
    Word fin;
    bool reussi;
    Integer duree;
    bool message;
  } cas[] = {
      {"twelve hours out of range", true, 100, 1000, 150, "12", VK_RETURN, false, 150, true},
      {"five hours and a half", true, 100, 1000, 150, "5,5", VK_RETURN, true, 550, false},
      {"Tab validates too", true, 100, 1000, 150, "3", VK_TAB, true, 300, false},
      {"Escape cancels", true, 100, 1000, 150, "3", VK_ESCAPE, false, 150, false},
      // The caret jumps past the separator after one digit: "42" is 4,20.
      {"equal bounds are not checked", true, 0, 0, 0, "42", VK_RETURN, true, 420, false},
      {"minutes", false, 0, 600, 0, "1h45", VK_RETURN, true, 105, false},
      {"minutes beyond the maximum", false, 0, 600, 0, "12", VK_RETURN, false, 0, true},
  };
  for (const Cas& c : cas) {
    BancDuree b;
    // Capturing by reference holds because the queued call runs inside SaisieDureeEnPlace, while c
    // and b still exist.
    Application->QueueCall([&] {
      TChampsSaisieDuree* f = ChampsSaisieDuree();
      ASSERT_NE(f, nullptr);
      EXPECT_TRUE(SaisieEnPlaceEnCours());
      Taper(f, c.tape);
      f->Perform(WM_KEYDOWN, KeyWParam(c.fin, {}));
    });
    Integer duree = c.initiale;
    EXPECT_EQ(SaisieDureeEnPlace(b.Fiche, {10, 10, 80, 30}, true, c.enCentiemes, 0, c.minimum, c.maximum, duree),
              c.reussi)
        << c.nom;
    EXPECT_EQ(duree, c.duree) << c.nom;
    EXPECT_EQ(b.Messages.size(), c.message ? 1u : 0u) << c.nom;
    EXPECT_EQ(ChampsSaisieDuree(), nullptr);
  }
}

TEST(SaisieDuree, TheRangeMessage) {
  BancDuree b;
  Application->QueueCall([] {
    Taper(ChampsSaisieDuree(), "12");
    ChampsSaisieDuree()->Perform(WM_KEYDOWN, KeyWParam(VK_RETURN, {}));
    ChampsSaisieDuree()->Perform(CM_EXIT);  // a second exit shows nothing more
  });
  Integer duree = 150;
  EXPECT_FALSE(SaisieDureeEnPlace(b.Fiche, {10, 10, 80, 30}, true, true, 1, 100, 1000, duree));
  ASSERT_EQ(b.Messages.size(), 1u);
  // The keys' texts around the bounds as the field shows them (the tests run
  // without the language module: the texts are empty here).
  EXPECT_EQ(b.Messages[0], TraduireCle("SaisieDureeL") + "  1,00 " + TraduireCle("SaisieDureee") + " 10,00.");
  // Masked, so that other flags set beside the error do not matter.
  EXPECT_EQ(DrapeauxSaisie & DS_Erreur, DS_Erreur);
}

TEST(SaisieDuree, LeavingWithoutAKeyCancels) {
  BancDuree b;
  // The typed 3 would give 300, inside 100 to 1000, so a duration still at 150 shows a cancel and
  // not a refusal for range.
  for (Cardinal message : {Cardinal(WM_KILLFOCUS), Cardinal(CM_EXIT)}) {
    Application->QueueCall([message] {
      Taper(ChampsSaisieDuree(), "3");
      ChampsSaisieDuree()->Perform(message);
    });
    Integer duree = 150;
    EXPECT_FALSE(SaisieDureeEnPlace(b.Fiche, {10, 10, 80, 30}, true, true, 0, 100, 1000, duree));
    EXPECT_EQ(duree, 150);
  }
  // A second duration entry asked for while one runs is refused.
  bool refusee = false;
  Application->QueueCall([&] {
    Integer autre = 0;
    refusee = !SaisieDureeEnPlace(b.Fiche, {0, 0, 50, 20}, true, true, 0, 0, 0, autre);
    // Ends the outer entry by accepting it. Nothing was typed there, so its starting value of 250
    // comes back with true.
    InterrompreSaisieEnPlace(false);
  });
  Integer duree = 250;
  EXPECT_TRUE(SaisieDureeEnPlace(b.Fiche, {10, 10, 80, 30}, true, true, 0, 100, 1000, duree));
  EXPECT_TRUE(refusee);
  EXPECT_EQ(duree, 250);
}
