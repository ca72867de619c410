// The memo with skinned scroll bars, on the control: the paste rules, the
// refused paste that changes nothing, Enter on the last allowed line, the
// silent refusals, and bars always shown greyed. The limit rules themselves
// are tested with TLimitesMemo (LimitesMemoTest.cpp).
#include "ui/skin/dialogs/QSSkinMemoScrollBars.h"

#include <gtest/gtest.h>

#include "platform/qt/Clipbrd.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "ui/skin/ServicesApplication.h"

namespace {

// The refusal messages are collected instead of shown, so a test can tell a silent refusal from an
// announced one. Keys and paste messages go to the inner memo, where the rules apply.
struct Memo : ::testing::Test {
  TForm fiche;
  TQSSkinMemoScrollBars* m = nullptr;
  std::vector<std::string> messages;
  testsupport::HookGuard hooks;
  void SetUp() override {
    hooks.Replace(MontrerMessageHook,
                  TMontrerMessageHook([this](const std::string&, const std::string& t) { messages.push_back(t); }));
    fiche.SetBounds(0, 0, 300, 200);
    m = new TQSSkinMemoScrollBars(&fiche);
    m->SetParent(&fiche);
    m->SetBounds(10, 10, 200, 100);
    fiche.Show();
  }
  void Touche(char c) {
    char k = c;
    // The cast keeps a byte above 127, such as part of an accented letter, from being
    // sign-extended into a huge WPARAM.
    m->Memo()->Perform(WM_CHAR, WPARAM(static_cast<unsigned char>(k)), 0);
  }
};

// The limit is checked on the line as it would be after the paste: 5 characters, less the 2
// selected, plus 8 pasted make 11, over the 10 allowed. The paste is refused whole, not cut to
// fit, and the selected text is not removed.
TEST_F(Memo, RefusedPasteLeavesTheTextAndSelection) {
  m->SetNombreMaxCaracteresParLigne(10);
  m->SetTexte("abcde");
  m->Memo()->SetSelStart(1);
  m->Memo()->SetSelLength(2);
  Clipboard()->SetAsText("12345678");
  m->Memo()->Perform(WM_PASTE, 0, 0);
  EXPECT_EQ(m->Texte(), "abcde");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne.");
}

TEST_F(Memo, PasteForbidden) {
  m->SetInterdireEvenementColler(true);
  m->SetTexte("abc");
  Clipboard()->SetAsText("XY");
  m->Memo()->Perform(WM_PASTE, 0, 0);
  // The menu's route does not pass through the WM_PASTE sent above, so it needs its own check.
  m->Memo()->Coller();  // the edit menu's "Coller"
  EXPECT_EQ(m->Texte(), "abc");
  m->SetInterdireEvenementColler(false);
  m->Memo()->SetSelStart(2);
  m->Memo()->Perform(WM_PASTE, 0, 0);
  EXPECT_EQ(m->Texte(), "abXYc");
  EXPECT_EQ(m->Memo()->SelStart(), 4);
}

// Positions count a line break as two characters, so "deux" starts at 4, "trois" at 10, and the
// text ends at 15. When no line can be added, Enter moves the caret instead: to the end of the
// text with a message on the last line, to the start of the next line without one elsewhere.
TEST_F(Memo, EnterOnTheLastAllowedLine) {
  m->SetNombreMaxLignes(3);
  m->SetTexte("un\r\ndeux\r\ntrois");
  m->Memo()->SetSelStart(10);  // in "trois"
  Touche('\r');
  EXPECT_EQ(m->Texte(), "un\r\ndeux\r\ntrois");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "3 lignes maximum.");
  EXPECT_EQ(m->Memo()->SelStart(), 15);
  m->Memo()->SetSelStart(1);  // in "un"
  Touche('\r');
  EXPECT_EQ(m->Memo()->SelStart(), 4);  // start of "deux"
  EXPECT_EQ(messages.size(), 1u);
}

// Joining the lines would make 5 + 10 = 15 characters, over the limit of 10. Backspace and Delete
// both refuse it, but only Delete says so; a character typed on a full line is also refused in
// silence.
TEST_F(Memo, FullLineAndRefusedJoinShowNothingButDeleteDoes) {
  m->SetNombreMaxCaracteresParLigne(10);
  m->SetTexte("0123456789");
  m->Memo()->SetSelStart(10);
  Touche('a');
  EXPECT_EQ(m->Texte(), "0123456789");
  m->SetTexte("abcde\r\n0123456789");
  m->Memo()->SetSelStart(7);  // start of the second line
  Touche('\b');
  EXPECT_EQ(m->Texte(), "abcde\r\n0123456789");
  EXPECT_TRUE(messages.empty());
  m->Memo()->SetSelStart(5);  // end of the first line
  Word suppr = VK_DELETE;
  m->Memo()->Perform(WM_KEYDOWN, WPARAM(suppr), 0);
  EXPECT_EQ(m->Texte(), "abcde\r\n0123456789");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "10 caractères maximum par ligne.");
}

TEST_F(Memo, BarsAlwaysVisibleAreGreyedForAShortText) {
  m->SetScrollBars(ssBoth);
  m->SetScrollBarsTjsVisible(true);
  m->SetTexte("court");
  EXPECT_TRUE(m->BarreVerticale()->Visible());
  EXPECT_TRUE(m->BarreHorizontale()->Visible());
  EXPECT_FALSE(m->BarreVerticale()->Enabled());
  EXPECT_FALSE(m->BarreHorizontale()->Enabled());
  // The memo leaves room for them.
  EXPECT_EQ(m->Memo()->Width(), 200 - m->BarreVerticale()->Width() - 2);
}

// Forty lines cannot fit in a control 100 pixels high, so the bar is both shown and usable without
// being forced visible.
TEST_F(Memo, TallTextShowsTheVerticalBar) {
  m->SetScrollBars(ssVertical);
  std::string t;
  for (int i = 0; i < 40; ++i) t += "ligne " + std::to_string(i) + "\r\n";
  m->SetTexte(t);
  EXPECT_TRUE(m->BarreVerticale()->Visible());
  EXPECT_TRUE(m->BarreVerticale()->Enabled());
  EXPECT_FALSE(m->BarreHorizontale()->Visible());
}

}  // namespace
