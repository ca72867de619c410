// The Qt widget set under the offscreen platform: widgets made for controls,
// painting through the canvas, Qt events turned into messages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <vector>

#include "QtTestSupport.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"

namespace {

QWidget* WidgetOf(TControl* c) {
  auto* h = dynamic_cast<QtHandleBase*>(c->WSHandle());
  return h ? h->Widget() : nullptr;
}

void SendMouse(TControl* c, QEvent::Type type, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
  QWidget* w = WidgetOf(c);
  ASSERT_NE(w, nullptr);
  Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
  QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), b, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A window control that paints a frame and a cross, and counts clicks.
class TPainted : public TCustomControl {
 public:
  explicit TPainted(TComponent* owner) : TCustomControl(owner) {}
  int Clicks = 0;
  void Click() override {
    ++Clicks;
    TCustomControl::Click();
  }

 protected:
  void Paint() override {
    TCanvas* c = Canvas();
    c->Brush()->SetColor(clYellow);
    c->FillRect(ClientRect());
    c->Pen()->SetColor(clRed);
    c->MoveTo(0, 0);
    c->LineTo(Width(), Height());
  }
};

}  // namespace

TEST(QtWidgetSet, ControlsGetWidgetsWhenTheirFormShows) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(10, 10, 120, 80);
  auto* p = new TPainted(f);
  p->SetBounds(10, 10, 50, 30);
  p->SetParent(f);
  EXPECT_EQ(p->WSHandle(), nullptr);  // no window until the form has one
  f->Show();
  ASSERT_NE(WidgetOf(p), nullptr);
  EXPECT_TRUE(IsValidHandle(p->Handle()));
  EXPECT_EQ(WidgetOf(p)->geometry(), QRect(10, 10, 50, 30));
  p->SetBounds(20, 15, 40, 20);
  EXPECT_EQ(WidgetOf(p)->geometry(), QRect(20, 15, 40, 20));
  HWND old = p->Handle();
  p->RecreateWnd();
  EXPECT_FALSE(IsValidHandle(old));
  EXPECT_TRUE(IsValidHandle(p->Handle()));
  f->Free();
}

// A window control that counts how often it is painted.
class TPeintures : public TCustomControl {
 public:
  explicit TPeintures(TComponent* owner) : TCustomControl(owner) {}
  int Peintures = 0;

 protected:
  void Paint() override { ++Peintures; }
};

// A window disabled under a modal form, and enabled again, keeps its look:
// its controls are not drawn again; a control disabled itself is.
TEST(QtWidgetSet, AWindowDisabledKeepsItsControlsUnpainted) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 200, 120);
  auto* c = new TPeintures(f);
  c->SetBounds(10, 10, 100, 60);
  c->SetParent(f);
  f->Show();
  QWidget* w = WidgetOf(c);
  ASSERT_NE(w, nullptr);
  w->repaint();
  QApplication::processEvents();
  const int avant = c->Peintures;
  ASSERT_GT(avant, 0);
  f->SetEnabled(false);
  QApplication::processEvents();
  f->SetEnabled(true);
  QApplication::processEvents();
  EXPECT_EQ(c->Peintures, avant);
  EXPECT_TRUE(w->isEnabled());
  c->SetEnabled(false);
  QApplication::processEvents();
  EXPECT_GT(c->Peintures, avant);
  EXPECT_FALSE(w->isEnabled());
  f->Free();
}

// A control that counts the messages of its own (WM_USER + 1).
class TCompteur : public TCustomControl {
 public:
  explicit TCompteur(TComponent* owner) : TCustomControl(owner) {}
  int Recus = 0;
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_USER + 1) {
      ++Recus;
      m.Result = 1;
      return;
    }
    TCustomControl::WndProc(m);
  }
};

// A window made where a freed one stood (the allocator hands the same
// memory back at once) has another handle: the freed window's handle stays
// invalid for good, and messages sent to it reach no window.
TEST(QtWidgetSet, AHandleKeptFromAFreedWindowStaysInvalid) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 100, 60);
  f->Show();
  std::vector<HWND> anciens;
  TCompteur* c = nullptr;
  for (int tour = 0; tour < 20; ++tour) {
    c = new TCompteur(f);
    c->SetBounds(5, 5, 30, 20);
    c->SetParent(f);
    const HWND h = c->Handle();
    ASSERT_TRUE(IsValidHandle(h));
    for (HWND ancien : anciens) {
      ASSERT_NE(ancien, h);
      EXPECT_FALSE(IsValidHandle(ancien));
      EXPECT_EQ(SendMessage(ancien, WM_USER + 1, 0, 0), 0);
      EXPECT_FALSE(PostMessage(ancien, WM_USER + 1, 0, 0));
    }
    EXPECT_EQ(c->Recus, 0);
    EXPECT_EQ(SendMessage(h, WM_USER + 1, 0, 0), 1);
    EXPECT_EQ(c->Recus, 1);
    anciens.push_back(h);
    // Every other turn the control is freed, otherwise its window is recreated.
    if (tour % 2 == 0) {
      c->Free();
    } else {
      c->RecreateWnd();
      EXPECT_FALSE(IsValidHandle(h));
      EXPECT_TRUE(IsValidHandle(c->Handle()));
      anciens.push_back(c->Handle());
      c->Free();
    }
  }
  f->Free();
  for (HWND ancien : anciens) EXPECT_FALSE(IsValidHandle(ancien));
}

TEST(QtWidgetSet, PaintingGoesThroughTheCanvas) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 60, 40);
  f->SetColor(clWhite);
  auto* p = new TPainted(f);
  p->SetBounds(10, 10, 20, 10);
  p->SetParent(f);
  f->Show();
  TBitmap shot;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(shot));
  EXPECT_EQ(shot.Width(), 60);
  EXPECT_EQ(shot.Canvas()->Pixel(5, 5), clWhite);
  EXPECT_EQ(shot.Canvas()->Pixel(12, 11), clRed);     // on the diagonal (2, 1)
  EXPECT_EQ(shot.Canvas()->Pixel(25, 12), clYellow);
  qttest::DumpPng(shot, "widgetset_paint");
  f->Free();
}

TEST(QtWidgetSet, MouseEventsBecomeMessages) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 100, 60);
  auto* p = new TPainted(f);
  p->SetBounds(10, 10, 40, 20);
  p->SetParent(f);
  Integer downX = -1, downY = -1;
  p->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    downX = x;
    downY = y;
  };
  f->Show();
  SendMouse(p, QEvent::MouseButtonPress, {5, 6});
  SendMouse(p, QEvent::MouseButtonRelease, {5, 6});
  EXPECT_EQ(downX, 5);
  EXPECT_EQ(downY, 6);
  EXPECT_EQ(p->Clicks, 1);
  f->Free();
}

TEST(QtWidgetSet, AFormFreedByAClickInsideItIsSafe) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 100, 60);
  auto* p = new TPainted(f);
  p->SetBounds(0, 0, 40, 20);
  p->SetParent(f);
  p->OnClick = [f](TObject*) { f->Free(); };
  TComponentRef r = f->Ref();
  f->Show();
  SendMouse(p, QEvent::MouseButtonPress, {5, 5});
  SendMouse(p, QEvent::MouseButtonRelease, {5, 5});
  EXPECT_FALSE(r);
  Application->ProcessMessages();
}

TEST(QtWidgetSet, KeysReachTheFocusedControlAsMessages) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 100, 60);
  auto* p = new TPainted(f);
  p->SetBounds(0, 0, 40, 20);
  p->SetParent(f);
  p->SetTabStop(true);
  std::string typed;
  Word lastKey = 0;
  p->OnKeyDown = [&](TObject*, Word& k, TShiftState) { lastKey = k; };
  p->OnKeyPress = [&](TObject*, char& c) { typed += c; };
  f->Show();
  QKeyEvent down(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QString::fromUtf16(u"é"));
  QApplication::sendEvent(WidgetOf(p), &down);
  QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
  QApplication::sendEvent(WidgetOf(p), &f5);
  EXPECT_EQ(typed, "é");  // as an ANSI character
  EXPECT_EQ(lastKey, VK_F5);
  f->Free();
}

// Qt hands a key the focused entry left unused (Shift) on to the widgets
// under it; the control under the entry never hears it as its own key (a
// list under an entry over one of its cells would take the focus back).
TEST(QtWidgetSet, AKeyLeftByTheFocusedEntryIsNotItsParentsKey) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 120, 60);
  auto* p = new TPainted(f);
  p->SetBounds(0, 0, 120, 60);
  p->SetParent(f);
  p->SetTabStop(true);
  auto* e = new TEdit(f);
  e->SetParent(p);
  e->SetBounds(5, 5, 80, 20);
  std::vector<Word> duParent, deLEntree;
  p->OnKeyDown = [&](TObject*, Word& k, TShiftState) { duParent.push_back(k); };
  e->OnKeyDown = [&](TObject*, Word& k, TShiftState) { deLEntree.push_back(k); };
  f->Show();
  QApplication::setActiveWindow(WidgetOf(f));
  e->SetFocus();
  Application->ProcessMessages();
  ASSERT_EQ(QApplication::focusWidget(), WidgetOf(e));
  QKeyEvent maj(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  QApplication::sendEvent(WidgetOf(e), &maj);
  QKeyEvent lettre(QEvent::KeyPress, Qt::Key_D, Qt::ShiftModifier, "D");
  QApplication::sendEvent(WidgetOf(e), &lettre);
  EXPECT_EQ(deLEntree, (std::vector<Word>{VK_SHIFT, 'D'}));
  EXPECT_TRUE(duParent.empty());
  EXPECT_EQ(e->Text(), "D");
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(e));
  // With the focus, the control hears its keys.
  p->SetFocus();
  Application->ProcessMessages();
  QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
  QApplication::sendEvent(WidgetOf(p), &f5);
  EXPECT_EQ(duParent, std::vector<Word>{VK_F5});
  f->Free();
}

// A form shown without activation (the course card, a wait window) leaves
// the activation to the form that has it, and takes it when clicked.
TEST(QtWidgetSet, AFormShownWithoutActivationLeavesTheActiveFormActive) {
  TForm* principale = NewForm<TForm>();
  principale->SetBounds(0, 0, 200, 100);
  principale->Show();
  Application->ProcessMessages();
  ASSERT_EQ(Screen->ActiveForm(), principale);
  TForm* carte = NewForm<TForm>();
  carte->SetBounds(300, 0, 100, 100);
  int activations = 0;
  carte->OnActivate = [&](TObject*) { ++activations; };
  // (The offscreen screen of the tests activates every window it maps,
  // whatever it is asked: what follows is the program's own part.)
  ShowWindow(carte->Handle(), SW_SHOWNOACTIVATE);
  EXPECT_TRUE(carte->Visible());
  EXPECT_TRUE(WidgetOf(carte)->isVisible());
  EXPECT_EQ(Screen->ActiveForm(), principale);
  EXPECT_EQ(activations, 0);
  EXPECT_FALSE(WidgetOf(carte)->testAttribute(Qt::WA_ShowWithoutActivating));
  // Shown the ordinary way, a form takes the activation at once.
  carte->Hide();
  carte->Show();
  EXPECT_EQ(Screen->ActiveForm(), carte);
  EXPECT_EQ(activations, 1);
  carte->Free();
  principale->Free();
}

// The window manager may activate, late, a window that a modal form has
// disabled since it showed: the modal form keeps the activation.
TEST(QtWidgetSet, ALateActivationOfADisabledWindowLeavesTheModalFormActive) {
  TForm* principale = NewForm<TForm>();
  principale->SetBounds(0, 0, 200, 100);
  principale->Show();
  TForm* modale = NewForm<TForm>();
  modale->SetBounds(50, 20, 100, 60);
  bool activeApres = false;
  TCustomForm* formeActiveApres = nullptr;
  Application->QueueCall([&] {
    QApplication::setActiveWindow(WidgetOf(principale));
    Application->ProcessMessages();
    activeApres = modale->Active();
    formeActiveApres = Screen->ActiveForm();
    modale->SetModalResult(mrOk);
  });
  EXPECT_EQ(modale->ShowModal(), mrOk);
  EXPECT_TRUE(activeApres);
  EXPECT_EQ(formeActiveApres, modale);
  modale->Free();
  principale->Free();
}

TEST(QtWidgetSet, WindowRegionsBecomeMasks) {
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 80, 60);
  f->Show();
  HRGN rgn = CreateRoundRectRgn(0, 0, 81, 61, 21, 21);
  ASSERT_TRUE(SetWindowRgn(f->Handle(), rgn, true));
  QWidget* w = WidgetOf(f);
  EXPECT_FALSE(w->mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(w->mask().contains(QPoint(40, 30)));
  EXPECT_FALSE(PtInRegion(rgn, 0, 0));  // the window owns its region now: still valid
  EXPECT_TRUE(SetWindowRgn(f->Handle(), nullptr, true));
  EXPECT_FALSE(DeleteObject(rgn));  // freed when the window let it go
  f->Free();
}

// A modal form is owned by the window it was opened from, so the window
// manager keeps it above that one; the link goes when the form closes.
TEST(QtWidgetSet, AModalFormIsOwnedByTheWindowItWasOpenedFrom) {
  TForm* main = NewForm<TForm>();
  main->SetBounds(0, 0, 300, 200);
  main->Show();
  main->WSActivated(true);
  TForm* dlg = NewForm<TForm>();
  dlg->SetBounds(20, 20, 100, 80);
  QWindow* owner = nullptr;
  Application->QueueCall([&] {
    owner = WidgetOf(dlg)->windowHandle()->transientParent();
    dlg->SetModalResult(mrOk);
  });
  EXPECT_EQ(dlg->ShowModal(), mrOk);
  ASSERT_NE(WidgetOf(main)->windowHandle(), nullptr);
  EXPECT_EQ(owner, WidgetOf(main)->windowHandle());
  EXPECT_EQ(WidgetOf(dlg)->windowHandle()->transientParent(), nullptr);
  dlg->Free();
  main->Free();
}

// A shown window whose border icons or stacking change keeps its native
// window mapped: hidden and shown again in a row, a window manager may leave
// it unmapped. Its flags still follow.
TEST(QtWidgetSet, AShownFormChangedInPlaceIsNeverHidden) {
  TForm* f = NewForm<TForm>();
  f->SetBounds(10, 10, 300, 200);
  f->Show();
  QWidget* w = WidgetOf(f);
  ASSERT_NE(w, nullptr);
  const WId natif = w->winId();
  struct Compteur : QObject {
    int caches = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Hide) ++caches;
      return false;
    }
  } compteur;
  w->installEventFilter(&compteur);
  f->SetBorderIcons(f->BorderIcons());
  f->SetFormStyle(fsStayOnTop);
  EXPECT_EQ(compteur.caches, 0);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->winId(), natif);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
  w->removeEventFilter(&compteur);
  f->Free();
}
