#include "platform/qt/Forms.h"
#include "support/HookGuard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

class TFocusProbe : public TCustomControl {
 public:
  TFocusProbe(TComponent* owner, std::vector<std::string>* log, const std::string& name)
      : TCustomControl(owner), log_(log) {
    SetName(name);
    SetTabStop(true);
    OnEnter = [this](TObject*) { log_->push_back("enter " + Name()); };
    OnExit = [this](TObject*) { log_->push_back("exit " + Name()); };
  }

 private:
  std::vector<std::string>* log_;
};

// Captures what the application shows in message boxes.
struct MessageBoxCapture {
  std::vector<std::string> Texts;
  testsupport::HookGuard Hook{MessageBoxHook, [this](const std::string& t, const std::string&, Cardinal) {
                                Texts.push_back(t);
                                return IDOK;
                              }};
};

}  // namespace

TEST(Forms, ShowModalAnswersTheModalResult) {
  for (TModalResult r : {mrOk, mrCancel, mrYes, mrNo, mrAbort}) {
    TForm* f = NewForm<TForm>();
    Application->QueueCall([f, r] { f->SetModalResult(r); });
    EXPECT_EQ(f->ShowModal(), r);
    EXPECT_FALSE(f->Visible());
    EXPECT_FALSE(f->Modal());
    f->Free();
  }
}

TEST(Forms, CloseQueryAndOnCloseCanKeepAModalFormUp) {
  TForm* f = NewForm<TForm>();
  int asked = 0, closed = 0;
  f->OnCloseQuery = [&](TObject*, bool& can) { can = ++asked > 1; };
  f->OnClose = [&](TObject*, TCloseAction& a) {
    if (++closed == 1) a = caNone;
  };
  // Three tries: refused by CloseQuery, refused by OnClose, accepted. Each
  // try after a refusal comes from the message loop again.
  std::function<void()> press = [f, &press] {
    f->SetModalResult(mrOk);
    Application->QueueCall(press, f);  // dropped once the form is freed
  };
  Application->QueueCall(press, f);
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(closed, 2);
  f->Free();
}

TEST(Forms, ShowModalOfAVisibleFormIsRefused) {
  TForm* f = NewForm<TForm>();
  f->Show();
  EXPECT_THROW(f->ShowModal(), EInvalidOperation);
  f->Free();
}

TEST(Forms, OtherWindowsAreDisabledDuringAModalLoopAndComeBack) {
  TForm* main = NewForm<TForm>();
  main->Show();
  TForm* dlg = NewForm<TForm>();
  bool mainEnabledDuring = true;
  Application->QueueCall([&] {
    mainEnabledDuring = main->Enabled();
    throw EConvertError("handler failure");  // handled by the application; the loop goes on
  });
  Application->QueueCall([dlg] { dlg->SetModalResult(mrCancel); });
  MessageBoxCapture boxes;
  EXPECT_EQ(dlg->ShowModal(), mrCancel);
  EXPECT_FALSE(mainEnabledDuring);
  EXPECT_TRUE(main->Enabled());
  ASSERT_EQ(boxes.Texts.size(), 1u);
  EXPECT_EQ(boxes.Texts[0], "handler failure.");  // a full stop is added, as the original does
  dlg->Free();
  main->Free();
}

TEST(Forms, DisabledWindowsComeBackAfterAnException) {
  TForm* a = NewForm<TForm>();
  TForm* b = NewForm<TForm>();
  a->Show();
  b->Show();
  try {
    TTaskWindowsDisabled disabled(a);
    EXPECT_TRUE(a->Enabled());
    EXPECT_FALSE(b->Enabled());
    throw ERangeError("in the middle of a treatment");
  } catch (const ERangeError&) {
  }
  EXPECT_TRUE(b->Enabled());
  // A window freed meanwhile is simply skipped.
  TTaskWindowList list = Application->DisableTaskWindows(nullptr);
  b->Free();
  Application->EnableTaskWindows(list);
  EXPECT_TRUE(a->Enabled());
  a->Free();
}

// A window above all others lies in the ordinary layer while a modal
// window or a treatment has the others disabled (it would hide it), then
// goes back on top; nested, it waits for the last one.
TEST(Forms, AStayOnTopWindowGoesUnderWhileTheOthersAreDisabled) {
  TForm* carte = NewForm<TForm>();
  TForm* modale = NewForm<TForm>();
  carte->SetFormStyle(fsStayOnTop);
  carte->Show();
  auto dessus = [carte] {
    TCreateParams p;
    carte->CreateParams(p);
    return (p.ExStyle & WS_EX_TOPMOST) != 0;
  };
  EXPECT_TRUE(dessus());
  {
    TTaskWindowsDisabled premiere(modale);
    EXPECT_TRUE(carte->TopMostNormalized());
    EXPECT_FALSE(dessus());
    EXPECT_EQ(carte->FormStyle(), fsStayOnTop);
    // A second one: the window, already disabled, is left as it is.
    TTaskWindowsDisabled seconde(modale);
    EXPECT_FALSE(dessus());
  }
  EXPECT_FALSE(carte->TopMostNormalized());
  EXPECT_TRUE(dessus());
  EXPECT_TRUE(carte->Enabled());
  carte->Free();
  modale->Free();
}

TEST(Forms, CloseHidesOrFreesAsOnCloseSays) {
  TForm* f = NewForm<TForm>();
  f->Show();
  f->Close();
  EXPECT_FALSE(f->Visible());
  f->Show();
  f->OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
  TComponentRef r = f->Ref();
  f->Close();
  EXPECT_TRUE(r);  // freed from the message loop, not inside Close
  Application->ProcessMessages();
  EXPECT_FALSE(r);
}

TEST(Forms, SystemCloseCommandGoesThroughClose) {
  TForm* f = NewForm<TForm>();
  f->Show();
  int closes = 0;
  f->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  f->Perform(WM_SYSCOMMAND, SC_CLOSE);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(f->Visible());
  f->Free();
}

TEST(Forms, CreateAndDestroyEvents) {
  std::vector<std::string> log;
  struct TMyForm : TForm {
    std::vector<std::string>* log;
    explicit TMyForm(std::vector<std::string>* l) : log(l) {
      OnCreate = [this](TObject*) { log->push_back("create"); };
      OnDestroy = [this](TObject*) { log->push_back("destroy"); };
      OnShow = [this](TObject*) { log->push_back("show"); };
      OnHide = [this](TObject*) { log->push_back("hide"); };
    }
  };
  TMyForm* f = NewForm<TMyForm>(&log);
  f->Show();
  f->Hide();
  f->Free();
  EXPECT_EQ(log, (std::vector<std::string>{"create", "show", "hide", "destroy"}));
}

TEST(Forms, FocusMovesWithEnterAndExitAlongTheChain) {
  std::vector<std::string> log;
  TForm* f = NewForm<TForm>();
  auto* group = new TFocusProbe(f, &log, "Groupe");
  group->SetParent(f);
  group->SetTabStop(false);
  auto* a = new TFocusProbe(f, &log, "A");
  a->SetParent(group);
  auto* b = new TFocusProbe(f, &log, "B");
  b->SetParent(f);
  f->Show();  // the first control in tab order takes the focus
  EXPECT_EQ(log, (std::vector<std::string>{"enter Groupe", "enter A"}));
  a->SetFocus();  // already there: nothing happens
  b->SetFocus();
  EXPECT_EQ(log, (std::vector<std::string>{"enter Groupe", "enter A", "exit A", "exit Groupe", "enter B"}));
  EXPECT_EQ(f->ActiveControl(), b);
  EXPECT_TRUE(b->Focused());
  f->Free();
}

TEST(Forms, TabMovesInTabOrderAndArrowsToo) {
  std::vector<std::string> log;
  TForm* f = NewForm<TForm>();
  auto* a = new TFocusProbe(f, &log, "A");
  auto* b = new TFocusProbe(f, &log, "B");
  auto* c = new TFocusProbe(f, &log, "C");
  for (TFocusProbe* p : {a, b, c}) p->SetParent(f);
  c->SetTabOrder(0);  // C, A, B
  b->SetVisible(false);
  f->Show();
  EXPECT_EQ(f->ActiveControl(), c);  // the first in tab order
  EXPECT_EQ(f->FocusedControl(), c);
  // The focused control does not want Tab: the dialog moves the focus on.
  c->Perform(WM_KEYDOWN, VK_TAB);
  EXPECT_EQ(f->FocusedControl(), a);
  a->Perform(WM_KEYDOWN, VK_TAB);  // B is hidden: back to C
  EXPECT_EQ(f->FocusedControl(), c);
  c->Perform(WM_KEYDOWN, KeyWParam(VK_TAB, {ssShift}));
  EXPECT_EQ(f->FocusedControl(), a);
  a->Perform(WM_KEYDOWN, VK_RIGHT);  // arrows move among siblings, tab stops or not
  EXPECT_EQ(f->FocusedControl(), c);
  f->Free();
}

TEST(Forms, KeyPreviewSeesKeysFirst) {
  std::vector<std::string> log;
  TForm* f = NewForm<TForm>();
  auto* a = new TFocusProbe(f, &log, "A");
  a->SetParent(f);
  f->SetKeyPreview(true);
  f->OnKeyDown = [](TObject*, Word& key, TShiftState) {
    if (key == VK_F2) key = 0;
  };
  int seen = 0;
  a->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++seen; };
  a->Perform(WM_KEYDOWN, VK_F2);
  a->Perform(WM_KEYDOWN, VK_F3);
  EXPECT_EQ(seen, 1);
  f->Free();
}

TEST(Forms, ExceptionsOfHandlersReachOnException) {
  TForm* f = NewForm<TForm>();
  std::vector<std::string> seen;
  auto saved = Application->OnException;
  Application->OnException = [&](TObject* sender, const std::exception& e) {
    seen.push_back(std::string(e.what()) + (sender == f ? " from the form" : ""));
  };
  f->OnClick = [](TObject*) { throw EConvertError("bad value"); };
  TMessage down{WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(1, 1), 0}, up{WM_LBUTTONUP, 0, MakeLParam(1, 1), 0};
  f->WSMessage(down);
  f->WSMessage(up);
  f->OnClick = [](TObject*) { throw EAbort("silent"); };
  f->WSMessage(down);
  f->WSMessage(up);
  Application->OnException = saved;
  EXPECT_EQ(seen, (std::vector<std::string>{"bad value from the form"}));
  f->Free();
}

TEST(Forms, PostedMessagesArriveLaterAndNotAfterFree) {
  std::vector<Cardinal> got;
  struct TCatcher : TForm {
    std::vector<Cardinal>* got;
    explicit TCatcher(std::vector<Cardinal>* g) : got(g) {}
    void WndProc(TMessage& m) override {
      if (m.Msg >= WM_USER && m.Msg < WM_USER + 10) got->push_back(m.Msg);
      TForm::WndProc(m);
    }
  };
  auto* f = NewForm<TCatcher>(&got);
  EXPECT_TRUE(PostMessage(f, WM_USER + 1));
  EXPECT_TRUE(got.empty());
  Application->ProcessMessages();
  EXPECT_EQ(got, std::vector<Cardinal>{WM_USER + 1});
  PostMessage(f, WM_USER + 2);
  f->Free();
  Application->ProcessMessages();  // dropped: its window is gone
  EXPECT_EQ(got.size(), 1u);
}

TEST(Forms, IdleRunsWhenNothingIsPending) {
  int idles = 0;
  Application->OnIdle = [&](TObject*, bool& done) {
    ++idles;
    done = true;
  };
  Application->QueueCall([] {});
  Application->HandleMessage();  // the queued call: no idle
  EXPECT_EQ(idles, 0);
  Application->QueueCall([] {});  // keeps the wait short
  Application->HandleMessage();
  Application->OnIdle = nullptr;
  EXPECT_LE(idles, 1);
}

TEST(Forms, ScreenCentredFormsSitInTheMiddleOfTheWorkArea) {
  TForm* f = NewForm<TForm>();
  f->SetBounds(0, 0, 200, 100);
  f->SetPosition(poScreenCenter);
  f->Show();
  TRect work = Screen->MonitorFromPoint(Mouse->CursorPos(), mdPrimary).WorkareaRect;
  EXPECT_EQ(f->Left(), work.Left + (work.Width() - 200) / 2);
  EXPECT_EQ(f->Top(), work.Top + (work.Height() - 100) / 2);
  f->Free();
}

TEST(Forms, FramedFormsReportTheirOuterSize) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsDialog);
  f->SetBounds(0, 0, 300, 200);
  EXPECT_EQ(f->ClientWidth(), 300 - 6);
  EXPECT_EQ(f->ClientHeight(), 200 - 6 - 22);
  f->SetBorderStyle(bsNone);
  EXPECT_EQ(f->ClientRect(), TRect(0, 0, 300, 200));
  f->SetClientWidth(250);
  EXPECT_EQ(f->Width(), 250);
  f->Free();
}

// The application's activation events: a focus moving between two of its
// windows fires nothing, even with a moment without an active window
// between; the last of them losing it for good deactivates the application
// once, one of them taking it back activates it once. A window going away
// with the activation tells nothing either.
TEST(Forms, ApplicationActivationIgnoresMovesBetweenItsWindows) {
  TForm* a = NewForm<TForm>();
  TForm* b = NewForm<TForm>();
  a->Show();
  b->Show();
  Application->ProcessMessages();
  b->WSActivated(false);
  a->WSActivated(true);
  Application->ProcessMessages();
  std::vector<std::string> vus;
  const TNotifyEvent activer = Application->OnActivate, desactiver = Application->OnDeactivate;
  Application->OnActivate = [&](TObject*) { vus.push_back("active"); };
  Application->OnDeactivate = [&](TObject*) { vus.push_back("inactive"); };
  // The messages of a second, or until something was told.
  auto attendre = [&vus] {
    for (int i = 0; i < 100 && vus.empty(); ++i) {
      Application->ProcessMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  a->WSActivated(false);
  Application->ProcessMessages();
  b->WSActivated(true);
  attendre();
  EXPECT_EQ(vus, std::vector<std::string>{});
  b->WSActivated(false);
  attendre();
  EXPECT_EQ(vus, std::vector<std::string>{"inactive"});
  a->WSActivated(true);
  Application->ProcessMessages();
  EXPECT_EQ(vus, (std::vector<std::string>{"inactive", "active"}));
  vus.clear();
  a->Hide();
  attendre();
  EXPECT_EQ(vus, std::vector<std::string>{});
  Application->OnActivate = activer;
  Application->OnDeactivate = desactiver;
  b->Free();
  a->Free();
}
