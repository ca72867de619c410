/*
 * Drives the application's hints by calling ShowHintFor and IsHintMsg directly, so no real mouse
 * movement or delay is involved. A probe control answers CM_HINTSHOW, which lets a test change the
 * text or refuse the hint, while small THintWindow subclasses are plugged in through
 * HintWindowClass. Application outlives the single tests, so the class and the handler set on it
 * are put back after use.
 */
#include "platform/qt/Hints.h"

#include <gtest/gtest.h>

#include "platform/qt/Forms.h"

namespace {

// A program's own hint window class.
class TMyHint : public THintWindow {
  Q_CLASS(TMyHint, THintWindow)
 public:
  TMyHint() = default;
  TRect CalcHintRect(Integer maxWidth, const std::string& hint, void* data) override {
    // The inherited call does the measuring; only the 20 extra pixels on the right belong to this
    // class.
    TRect r = THintWindow::CalcHintRect(maxWidth, hint, data);
    r.Right += 20;
    return r;
  }
};

class THintProbe : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  bool Refuse = false;

 protected:
  // Answers CM_HINTSHOW without passing it on. LParam carries a pointer to the caller's THintInfo,
  // so the suffix added to HintStr reaches the window, and a non-zero Result refuses the hint.
  void Dispatch(TMessage& m) override {
    if (m.Msg == CM_HINTSHOW) {
      auto* info = reinterpret_cast<THintInfo*>(m.LParam);
      info->HintStr += " !";
      m.Result = Refuse ? 1 : 0;
      return;
    }
    TCustomControl::Dispatch(m);
  }
};

}  // namespace

TEST(Hints, ShortAndLongHints) {
  EXPECT_EQ(GetShortHint("Court|Long texte"), "Court");
  EXPECT_EQ(GetLongHint("Court|Long texte"), "Long texte");
  // With no bar in the text, both halves are the whole text.
  EXPECT_EQ(GetShortHint("Seul"), "Seul");
  EXPECT_EQ(GetLongHint("Seul"), "Seul");
}

TEST(Hints, TheHintWindowFitsItsText) {
  THintWindow w;
  TRect r = w.CalcHintRect(400, "Une bulle", nullptr);
  TCanvas c;
  // Both measures depend on the font, so the canvas takes the window's own before the sizes are
  // compared.
  c.Font()->Assign(*w.Font());
  EXPECT_EQ(r, TRect(0, 0, c.TextWidth("Une bulle") + 6, c.TextHeight("x") + 2));
}

TEST(Hints, TheApplicationShowsTheControlsHint) {
  TForm* f = NewForm<TForm>();
  f->SetBounds(100, 100, 200, 100);
  auto* p = new THintProbe(f);
  p->SetParent(f);
  p->SetBounds(0, 0, 50, 50);
  p->SetHint("Supprimer|Supprime les cours choisis");
  f->Show();
  EXPECT_FALSE(Application->ShowHintFor(p, {110, 110}));  // ShowHint is off
  p->SetShowHint(true);
  std::string seen;
  Application->OnShowHint = [&](std::string& s, bool&, THintInfo&) { seen = s; };
  ASSERT_TRUE(Application->ShowHintFor(p, {110, 110}));
  // The handler holds a reference to the local variable seen, so it must not stay installed after
  // this test.
  Application->OnShowHint = nullptr;
  EXPECT_EQ(seen, "Supprimer !");  // after the control's own CM_HINTSHOW
  THintWindow* w = Application->HintWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Caption(), "Supprimer !");
  // 20 pixels below the y of 110 passed in.
  EXPECT_EQ(w->Top(), 130);  // under the cursor
  // The long half goes to Application->Hint without the probe's suffix, which was added to the
  // short text only.
  EXPECT_EQ(Application->Hint, "Supprime les cours choisis");
  // The program's own class.
  Application->HintWindowClass = TMyHint::StaticClass();
  ASSERT_TRUE(Application->ShowHintFor(p, {110, 110}));
  // The window is fetched again because w was obtained while the former class was in force.
  EXPECT_TRUE(Application->HintWindow()->Is<TMyHint>());
  Application->HintWindowClass = THintWindow::StaticClass();
  p->Refuse = true;
  EXPECT_FALSE(Application->ShowHintFor(p, {110, 110}));
  // A refusal also takes down the hint that was already showing.
  EXPECT_FALSE(Application->HintWindow()->Visible());
  f->Free();
}

namespace {

// A hint that typing does not hide.
class TQuietHint : public THintWindow {
  Q_CLASS(TQuietHint, THintWindow)
 public:
  TQuietHint() = default;
  // Exempts WM_KEYDOWN and WM_KEYUP only; WM_CHAR and the rest still get the inherited answer.
  bool IsHintMsg(const TMessage& m) override {
    return m.Msg != WM_KEYDOWN && m.Msg != WM_KEYUP && THintWindow::IsHintMsg(m);
  }
};

}  // namespace

TEST(Hints, TheHintWindowSaysWhichInputHidesIt) {
  THintWindow plain;
  struct Case {
    Cardinal msg;
    bool hides;
  } cases[] = {{WM_KEYDOWN, true}, {WM_CHAR, true}, {WM_SYSKEYUP, true}, {WM_LBUTTONDOWN, true},
               {WM_RBUTTONUP, true}, {WM_MOUSEWHEEL, true}, {WM_NCMOUSEMOVE, true}, {WM_COMMAND, true},
               {CM_DEACTIVATE, true}, {WM_MOUSEMOVE, false}, {WM_PAINT, false}, {WM_TIMER, false}};
  for (const Case& c : cases) EXPECT_EQ(plain.IsHintMsg(TMessage{c.msg, 0, 0, 0}), c.hides) << std::hex << c.msg;

  TForm* f = NewForm<TForm>();
  f->SetBounds(100, 100, 200, 100);
  auto* p = new THintProbe(f);
  p->SetParent(f);
  p->SetBounds(0, 0, 50, 50);
  p->SetHint("Bulle");
  p->SetShowHint(true);
  f->Show();
  Application->HintWindowClass = TQuietHint::StaticClass();
  ASSERT_TRUE(Application->ShowHintFor(p, {110, 110}));
  // The application leaves the decision to the current hint window, here the quiet one. When the
  // answer is true the window is hidden as well, as the mouse button shows below.
  EXPECT_FALSE(Application->IsHintMsg(TMessage{WM_KEYDOWN, 0, 0, 0}));
  EXPECT_TRUE(Application->HintWindow()->Visible());
  EXPECT_TRUE(Application->IsHintMsg(TMessage{WM_LBUTTONDOWN, 0, 0, 0}));
  EXPECT_FALSE(Application->HintWindow()->Visible());
  Application->HintWindowClass = THintWindow::StaticClass();
  f->Free();
}
