// The application (message loops, queued calls, idle handling, exceptions,
// task windows), the screen and the mouse.
#include <algorithm>
#include <climits>
#include <filesystem>

#include "platform/qt/Activation_p.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"

TApplication* Application = new TApplication();
TScreen* Screen = new TScreen();
TMouse* Mouse = new TMouse();

namespace {

// The low four bits of flags select the button set, and the default-button flag selects the answer
// within it: MB_YESNO with MB_DEFBUTTON2 gives IDNO, without it IDYES. Sets with two buttons
// ignore the third-button flag.
Integer DefaultAnswer(Cardinal flags) {
  bool second = flags & MB_DEFBUTTON2, third = flags & MB_DEFBUTTON3;
  switch (flags & 0xF) {
    case MB_OKCANCEL: return second ? IDCANCEL : IDOK;
    case MB_ABORTRETRYIGNORE: return third ? IDIGNORE : second ? IDRETRY : IDABORT;
    case MB_YESNOCANCEL: return third ? IDCANCEL : second ? IDNO : IDYES;
    case MB_YESNO: return second ? IDNO : IDYES;
    case MB_RETRYCANCEL: return second ? IDCANCEL : IDRETRY;
    default: return IDOK;
  }
}

}  // namespace

// Until another handler is installed no box appears, and the caller gets the default button's
// answer at once.
THook<Integer(const std::string&, const std::string&, Cardinal)> MessageBoxHook{
    [](const std::string&, const std::string&, Cardinal flags) { return DefaultAnswer(flags); }};

Integer MessageBox(const std::string& text, const std::string& caption, Cardinal flags) {
  return MessageBoxHook(text, caption, flags);
}

// True means queued, not handled: the message reaches WSMessage on a later round and its result is
// dropped. The raw pointer in the lambda is usable only because c is also the guard, so the call
// is skipped once c is gone.
bool PostMessage(TControl* c, Cardinal msg, WPARAM w, LPARAM l) {
  if (!c || c->Destroying()) return false;
  Application->QueueCall(
      [c, msg, w, l] {
        TMessage m{msg, w, l, 0};
        c->WSMessage(m);
      },
      c);
  return true;
}

LRESULT SendMessage(TControl* c, Cardinal msg, WPARAM w, LPARAM l) {
  if (!c) return 0;
  return c->Perform(msg, w, l);
}

// --- TApplication -------------------------------------------------------------------------

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

// Exceptions are caught around each single message, so a failing handler is reported and the loop
// goes on. One thrown by the first Show is outside the try and leaves Run.
void TApplication::Run() {
  if (mainForm_ && !mainForm_->Visible()) mainForm_->Show();
  while (!terminated_) {
    try {
      HandleMessage();
    } catch (const std::exception& e) {
      HandleException(this, e);
    }
  }
}

void TApplication::Terminate() {
  terminated_ = true;
  // The loop may be blocked waiting for events and would otherwise not look at terminated_ until
  // the next one arrived.
  WidgetSet().WakeUp();
}

void TApplication::ProcessMessages() {
  // Pending window events and the calls queued so far; calls that queue more
  // calls over and over wait for the next round rather than hold the loop.
  for (int round = 0; round < 64; ++round) {
    bool any = WidgetSet().ProcessEvents(false);
    // RunQueuedCalls stands first because || would skip it whenever window events had been
    // handled.
    any = RunQueuedCalls() || any;
    if (!any) break;
  }
}

// One step of the main loop: pending events and calls first, OnIdle only when there were none, and
// a blocking wait only when idle work is done. The queue and terminated_ are tested again because
// OnIdle may have queued a call or ended the application.
void TApplication::HandleMessage() {
  bool any = WidgetSet().ProcessEvents(false);
  any = RunQueuedCalls() || any;
  if (any) return;
  bool done = Idle();
  if (done && queue_.empty() && !terminated_) WidgetSet().ProcessEvents(true);
}

bool TApplication::Idle() {
  // An OnIdle handler that pumps messages can get back here; the nested call reports done without
  // calling the handler again.
  if (inIdle_) return true;
  inIdle_ = true;
  bool done = true;
  try {
    if (OnIdle) OnIdle(this, done);
  } catch (const std::exception& e) {
    HandleException(this, e);
  }
  inIdle_ = false;
  // Not done: come back at once instead of waiting.
  if (!done) WidgetSet().WakeUp();
  return done;
}

// The guard is held as a reference that turns null when the component goes away. Guarded records
// that there was one, which tells a call whose component died (skipped) from a call that never had
// a guard (run).
void TApplication::QueueCall(std::function<void()> call, TComponent* guard) {
  QueuedCall q;
  q.Call = std::move(call);
  if (guard) {
    q.Guard = guard->Ref();
    q.Guarded = true;
  }
  queue_.push_back(std::move(q));
  WidgetSet().WakeUp();
}

void TApplication::ReleaseLater(TComponent* c) {
  if (!c) return;
  // With c as its own guard, a component destroyed earlier, or released twice, is not freed a
  // second time.
  QueueCall([c] { c->Free(); }, c);
}

// Runs only the calls present on entry; those they add wait for the next round. A call may itself
// pump messages and drain the queue, hence the second loop test: with three queued, if the first
// runs the other two through ProcessMessages, the loop stops at the empty queue. Each call is
// popped before it runs so that such nesting cannot run it twice.
bool TApplication::RunQueuedCalls() {
  std::size_t n = queue_.size();
  for (std::size_t i = 0; i < n && !queue_.empty(); ++i) {
    QueuedCall q = std::move(queue_.front());
    queue_.pop_front();
    if (q.Guarded && !q.Guard) continue;  // its component went away first
    try {
      q.Call();
    } catch (const std::exception& e) {
      // The sender is null when the call had no guard or its component was destroyed during the
      // call.
      HandleException(q.Guard.Get(), e);
    }
  }
  return n > 0;
}

// EAbort ends an operation silently. An OnException handler replaces the message box rather than
// adding to it.
void TApplication::HandleException(TObject* sender, const std::exception& e) {
  if (dynamic_cast<const EAbort*>(&e)) return;
  if (OnException) {
    OnException(sender, e);
    return;
  }
  ShowException(e);
}

void TApplication::ShowException(const std::exception& e) {
  auto* ex = dynamic_cast<const Exception*>(&e);
  std::string msg = ex ? ex->Message : e.what();
  // As the original: a message not ending in punctuation gets a full stop.
  if (!msg.empty() && static_cast<unsigned char>(msg.back()) > '.') msg += '.';
  MessageBox(msg, Title, MB_OK | MB_ICONSTOP);
}

bool TApplication::Active() const { return Screen->ActiveForm() != nullptr && Screen->ActiveForm()->Active(); }

void FormActivationChanged() {
  // Whether the application is active, as last told. A loss is told when
  // the window that had the activation is still shown without it, and only
  // once that lasted a moment: the focus passing between two windows (or a
  // window system that gives it away and back), or leaving a window that
  // went away, tells nothing.
  static bool active = false, queued = false;
  static TTimer* pause = nullptr;
  auto dire = [](bool valeur) {
    // The state is stored before the event fires, so a handler that changes the activation again
    // is compared with the new value.
    active = valeur;
    const TNotifyEvent& event = valeur ? Application->OnActivate : Application->OnDeactivate;
    if (event) event(Application);
  };
  // Several changes in a row share one queued check, which looks at the state as it is when the
  // check runs, not when it was asked for.
  if (queued) return;
  queued = true;
  Application->QueueCall([dire] {
    queued = false;
    if (Application->Active()) {
      // The activation came back within the pause: the pending loss is cancelled, and as active is
      // still true no event is sent.
      if (pause) pause->SetEnabled(false);
      if (!active) dire(true);
      return;
    }
    const TCustomForm* derniere = Screen->ActiveForm();
    if (!active || !derniere || !derniere->Visible()) return;
    if (!pause) {
      // Created at the first loss, owned by Application and reused for later ones.
      pause = new TTimer(Application);
      pause->SetInterval(400);
      pause->SetOnTimer([dire](TObject*) {
        pause->SetEnabled(false);
        const TCustomForm* f = Screen->ActiveForm();
        // Everything is tested again when the pause ends, since the activation may have returned
        // or the window may have been hidden meanwhile.
        if (active && !Application->Active() && f && f->Visible()) dire(false);
      });
    }
    // Switching off and on restarts the interval, so the 400 ms count from the latest loss.
    pause->SetEnabled(false);
    pause->SetEnabled(true);
  });
}

std::string TApplication::ExeName() const {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

THintWindow* TApplication::HintWindow() const { return static_cast<THintWindow*>(hintWindow_.Get()); }

// Returns true only when a visible hint window claims the message, and asks for the hint to be
// hidden in that case.
bool TApplication::IsHintMsg(const TMessage& m) {
  THintWindow* w = HintWindow();
  if (!w || !w->Visible() || !w->IsHintMsg(m)) return false;
  CancelHint();
  return true;
}

void TApplication::CancelHint() {
  // Only the window's handle is released; the object stays in hintWindow_ for the next hint.
  if (THintWindow* w = HintWindow(); w && w->ShouldHideHint()) w->ReleaseHandle();
}

void TApplication::ActivateHint(const TPoint& screenPos) {
  if (TControl* c = WidgetSet().ControlAtScreen(screenPos)) ShowHintFor(c, screenPos);
}

// Fills a THintInfo with defaults, lets the control change or refuse it through CM_HINTSHOW, then
// lets OnShowHint do the same, and only then touches the hint window. Each refusal also cancels a
// hint already on display.
bool TApplication::ShowHintFor(TControl* c, const TPoint& screenPos) {
  if (!c || !ShowHint || !c->ShowHint()) {
    CancelHint();
    return false;
  }
  THintInfo info;
  info.HintControl = c;
  info.HintWindowClass = HintWindowClass;
  info.HintPos = {screenPos.X, screenPos.Y + 20};  // under the cursor
  info.HintMaxWidth = Screen->Width();
  info.HintColor = HintColor;
  info.CursorRect = c->ClientRect();
  info.CursorPos = c->ScreenToClient(screenPos);
  info.HideTimeout = HintHidePause;
  info.HintStr = GetShortHint(c->Hint());
  // The long part is published before the control or OnShowHint can refuse, so it is set even when
  // no hint window appears.
  Hint = GetLongHint(c->Hint());
  // The control may change everything, or refuse.
  if (c->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) != 0) {
    CancelHint();
    return false;
  }
  bool canShow = true;
  if (OnShowHint) OnShowHint(info.HintStr, canShow, info);
  if (!canShow || info.HintStr.empty()) {
    CancelHint();
    return false;
  }
  THintWindow* w = HintWindow();
  // The window is reused while the wanted class stays the same. For another class the old one is
  // freed and a new one made, with a plain THintWindow if the class is null or yields something
  // else.
  if (!w || w->ClassType() != info.HintWindowClass) {
    if (w) w->Free();
    TObject* made = info.HintWindowClass ? info.HintWindowClass->NewInstance() : nullptr;
    w = dynamic_cast<THintWindow*>(made);
    if (!w) {
      delete made;
      w = new THintWindow;
    }
    hintWindow_ = w->Ref();
  }
  w->SetColor(info.HintColor);
  TRect r = w->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
  // The rectangle is moved by HintPos as it stands now, after the control and OnShowHint had their
  // chance to change it.
  OffsetRect(r, info.HintPos.X, info.HintPos.Y);
  w->ActivateHintData(r, info.HintStr, info.HintData);
  return true;
}

// Only visible, enabled forms without a parent are disabled and listed. A form that was already
// disabled is left out, so the matching EnableTaskWindows does not enable it by mistake, and
// nested calls undo just their own part.
TTaskWindowList TApplication::DisableTaskWindows(TCustomForm* active) {
  TTaskWindowList list;
  for (Integer i = 0; i < Screen->FormCount(); ++i) {
    TCustomForm* f = Screen->Forms(i);
    if (f == active || f->Parent() || !f->Visible() || !f->Enabled()) continue;
    f->SetEnabled(false);
    // A window above all others would hide the one that took over.
    f->NormalizeTopMost();
    list.push_back(f->Ref());
  }
  return list;
}

void TApplication::EnableTaskWindows(const TTaskWindowList& list) {
  for (const TComponentRef& r : list)
    if (auto* f = static_cast<TCustomForm*>(r.Get())) {
      f->SetEnabled(true);
      f->RestoreTopMost();
    }
}

void TApplication::BringToFront() {
  if (TCustomForm* f = Screen->ActiveForm() ? Screen->ActiveForm() : mainForm_) f->BringToFront();
}
void TApplication::Minimize() {
  if (mainForm_) mainForm_->SetWindowState(wsMinimized);
}
void TApplication::Restore() {
  if (mainForm_) mainForm_->SetWindowState(wsNormal);
}

// Ties the disabled state to a scope: the listed forms are enabled again on leaving it, also when
// an exception does so.
TTaskWindowsDisabled::TTaskWindowsDisabled(TCustomForm* active) : list_(Application->DisableTaskWindows(active)) {}
TTaskWindowsDisabled::~TTaskWindowsDisabled() { Application->EnableTaskWindows(list_); }

// --- TScreen -------------------------------------------------------------------------------

TScreen::TScreen() {
  hintFont_.SetName("Tahoma");
  menuFont_.SetName("Tahoma");
  iconFont_.SetName("Tahoma");
  messageFont_.SetName("Tahoma");
}
TScreen::~TScreen() = default;

void TScreen::SetCursor(TCursor c) {
  if (c == cursor_) return;
  cursor_ = c;
  WidgetSet().SetOverrideCursor(c);
}

// Registering an id again replaces nothing in cursors_, which holds each id once.
void TScreen::SetCursorImage(TCursor id, const TBitmap& image, TPoint hotSpot) {
  WidgetSet().RegisterCursor(id, &image, hotSpot);
  if (!HasCursor(id)) cursors_.push_back(id);
}

bool TScreen::HasCursor(TCursor id) const {
  // Ids from crSizeAll up to 0 count as built in; positive ones exist only after SetCursorImage.
  return id <= 0 ? id >= crSizeAll : std::find(cursors_.begin(), cursors_.end(), id) != cursors_.end();
}

void TScreen::AddForm(TCustomForm* f) {
  if (std::find(forms_.begin(), forms_.end(), f) == forms_.end()) forms_.push_back(f);
}

void TScreen::RemoveForm(TCustomForm* f) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
  // Cleared without OnActiveFormChange, unlike a change made through SetActiveForm.
  if (activeForm_.Get() == f) activeForm_ = TComponentRef();
}

void TScreen::SetActiveForm(TCustomForm* f) {
  if (activeForm_.Get() == f) return;
  // The old form is told while it is still recorded as the active one; OnActiveFormChange comes
  // after the new form is in place.
  if (auto* old = static_cast<TCustomForm*>(activeForm_.Get()); old && old != f) old->WSActivated(false);
  activeForm_ = f ? f->Ref() : TComponentRef();
  if (OnActiveFormChange) OnActiveFormChange(this);
}

TCustomForm* TScreen::ActiveForm() const { return static_cast<TCustomForm*>(activeForm_.Get()); }

TWinControl* TScreen::ActiveControl() const {
  TCustomForm* f = ActiveForm();
  return f ? f->ActiveControl() : nullptr;
}

Integer TScreen::MonitorCount() const { return Integer(WidgetSet().Monitors().size()); }

TMonitor TScreen::Monitors(Integer i) const {
  std::vector<TMonitorInfo> all = WidgetSet().Monitors();
  TMonitor m;
  // An index out of range gives a default TMonitor, which also covers an empty monitor list.
  if (i < 0 || std::size_t(i) >= all.size()) return m;
  m.MonitorNum = all[i].Number;
  m.BoundsRect = all[i].Bounds;
  m.WorkareaRect = all[i].WorkArea;
  m.Primary = all[i].Primary;
  return m;
}

// A monitor containing the point wins whatever d says; d only decides for a point outside them
// all. Then mdNull gives number -1, mdPrimary the primary monitor, and otherwise the nearest by
// squared distance, the first one on a tie.
TMonitor TScreen::MonitorFromPoint(const TPoint& p, TMonitorDefaultTo d) const {
  Integer n = MonitorCount();
  Integer best = -1, primary = 0;
  Int64 bestDist = INT64_MAX;
  for (Integer i = 0; i < n; ++i) {
    TMonitor m = Monitors(i);
    if (m.Primary) primary = i;
    if (PtInRect(m.BoundsRect, p)) return m;
    // Right and Bottom lie just outside the monitor, hence the + 1: for bounds 0 to 1920, X = 1920
    // is at distance 1 and X = -5 at distance 5.
    Int64 dx = p.X < m.BoundsRect.Left ? m.BoundsRect.Left - p.X : p.X >= m.BoundsRect.Right ? p.X - m.BoundsRect.Right + 1 : 0;
    Int64 dy = p.Y < m.BoundsRect.Top ? m.BoundsRect.Top - p.Y : p.Y >= m.BoundsRect.Bottom ? p.Y - m.BoundsRect.Bottom + 1 : 0;
    if (dx * dx + dy * dy < bestDist) {
      bestDist = dx * dx + dy * dy;
      best = i;
    }
  }
  if (d == mdNull) return TMonitor{-1, {}, {}, false};
  return Monitors(d == mdPrimary || best < 0 ? primary : best);
}

// Goes by the centre of the rectangle, not by the largest overlap: Left 1800 with width 400 has
// its centre at 2000, beyond a monitor ending at 1920.
TMonitor TScreen::MonitorFromRect(const TRect& r, TMonitorDefaultTo d) const {
  return MonitorFromPoint({r.Left + r.Width() / 2, r.Top + r.Height() / 2}, d);
}

TRect TScreen::DesktopRect() const {
  TRect all;
  for (Integer i = 0; i < MonitorCount(); ++i) UnionRect(all, all, Monitors(i).BoundsRect);
  return all;
}

TRect TScreen::WorkAreaRect() const {
  for (Integer i = 0; i < MonitorCount(); ++i)
    if (Monitors(i).Primary) return Monitors(i).WorkareaRect;
  return Monitors(0).WorkareaRect;
}

// Measures the monitor that contains the point (0, 0), or the primary one if none does.
Integer TScreen::Width() const { return MonitorFromPoint({0, 0}, mdPrimary).Width(); }
Integer TScreen::Height() const { return MonitorFromPoint({0, 0}, mdPrimary).Height(); }

// --- TMouse ---------------------------------------------------------------------------------

TPoint TMouse::CursorPos() const { return WidgetSet().CursorPos(); }
void TMouse::SetCursorPos(const TPoint& p) { WidgetSet().SetCursorPos(p); }
