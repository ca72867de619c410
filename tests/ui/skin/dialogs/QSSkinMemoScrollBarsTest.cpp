// The memo with skinned scroll bars: the line and column rules (pure), and
// on the control the paste rules, the refused paste that changes nothing,
// Enter on the last allowed line, and bars always shown greyed.
#include "ui/skin/dialogs/QSSkinMemoScrollBars.h"

#include <gtest/gtest.h>

#include "platform/qt/Clipbrd.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "ui/skin/ServicesApplication.h"

namespace {

TEST(MemoLimites, KeyRules) {
  TLimitesMemo l{3, 10};
  const std::vector<std::string> lignes = {"abcde", "0123456789", "xyz"};
  EXPECT_TRUE(RefuserCaractere(l, lignes, 1));    // a full line takes no more
  EXPECT_FALSE(RefuserCaractere(l, lignes, 0));
  EXPECT_TRUE(RefuserRetourArriere(l, lignes, 1, true));   // 10 + 5 > 10
  EXPECT_FALSE(RefuserRetourArriere(l, lignes, 1, false));  // not at the start
  EXPECT_FALSE(RefuserRetourArriere(l, lignes, 0, true));
  EXPECT_FALSE(RefuserRetourArriere(l, {"ab", "cd"}, 1, true));
  EXPECT_TRUE(RefuserSuppression(l, lignes, 0, true));      // 5 + 10 > 10
  EXPECT_FALSE(RefuserSuppression(l, lignes, 0, false));
  EXPECT_FALSE(RefuserSuppression(l, lignes, 2, true));     // last allowed line
  EXPECT_EQ(DecisionEntree(l, 2, 3), TEntreeMemo::FinDeLigneAvecMessage);
  EXPECT_EQ(DecisionEntree(l, 0, 3), TEntreeMemo::DebutLigneSuivante);
  EXPECT_EQ(DecisionEntree(l, 0, 2), TEntreeMemo::Laisser);
  EXPECT_EQ(DecisionEntree(TLimitesMemo{}, 9, 10), TEntreeMemo::Laisser);
}

TEST(MemoLimites, RepairRemovesOnlyTheFinalBreak) {
  const TLimitesMemo l{3, 0};
  const struct {
    const char* avant;
    const char* apres;
    bool change;
  } cas[] = {
      {"a\r\nb\r\nc\r\n", "a\r\nb\r\nc", true},   // the final break goes, whatever the caret
      {"a\r\nb\r\nc\r\nd", "a\r\nb\r\nc", true},  // a fourth line goes
      {"a\r\nb\r\nc", "a\r\nb\r\nc", false},
      {"a\r\nb", "a\r\nb", false},
      {"a\r\nb\r\ncd\r\n", "a\r\nb\r\ncd", true},
  };
  for (const auto& c : cas) {
    std::string t = c.avant;
    EXPECT_EQ(ReparerTexteMemo(l, t), c.change) << c.avant;
    EXPECT_EQ(t, c.apres) << c.avant;
  }
}

TEST(MemoLimites, Paste) {
  const TLimitesMemo l{0, 10};
  std::string t = "abcde";
  Integer caret = -1;
  // 8 characters on a line of 5 with a limit of 10: refused, nothing changes.
  EXPECT_FALSE(CollerDansMemo(l, t, 2, 2, "12345678", caret));
  EXPECT_EQ(t, "abcde");
  // Two characters before the last of three: inserted there.
  t = "abc";
  EXPECT_TRUE(CollerDansMemo(TLimitesMemo{}, t, 2, 0, "XY", caret));
  EXPECT_EQ(t, "abXYc");
  EXPECT_EQ(caret, 4);
  // The selection is replaced.
  t = "abcdef";
  EXPECT_TRUE(CollerDansMemo(l, t, 1, 3, "Z", caret));
  EXPECT_EQ(t, "aZef");
}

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
    m->Memo()->Perform(WM_CHAR, WPARAM(static_cast<unsigned char>(k)), 0);
  }
};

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
  m->Memo()->Coller();  // the edit menu's "Coller"
  EXPECT_EQ(m->Texte(), "abc");
  m->SetInterdireEvenementColler(false);
  m->Memo()->SetSelStart(2);
  m->Memo()->Perform(WM_PASTE, 0, 0);
  EXPECT_EQ(m->Texte(), "abXYc");
  EXPECT_EQ(m->Memo()->SelStart(), 4);
}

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

TEST_F(Memo, FullLineTakesNoCharacterAndShowsNothing) {
  m->SetNombreMaxCaracteresParLigne(10);
  m->SetTexte("0123456789");
  m->Memo()->SetSelStart(10);
  Touche('a');
  EXPECT_EQ(m->Texte(), "0123456789");
  EXPECT_TRUE(messages.empty());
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
