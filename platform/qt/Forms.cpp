// Forms and frames: showing, modal loops, closing, focus, window styles.
#include "platform/qt/Forms.h"

#include <algorithm>

#include "platform/ResourceStrings.h"
#include "platform/qt/Activation_p.h"
#include "platform/qt/Menus.h"
#include "platform/qt/WinApi.h"

namespace {

Q_RESOURCESTRING(SCannotShowModal, "Impossible de rendre modale une fenêtre visible");
Q_RESOURCESTRING(SCannotFocusForm, "Impossible de focaliser une fenêtre désactivée ou invisible");

}  // namespace

// --- TCustomForm --------------------------------------------------------------------------

TCustomForm::TCustomForm(TComponent* owner) : TScrollingWinControl(owner) {
  // Stays set until AfterConstruction, so code run from derived constructors can tell that the
  // form is not finished.
  formState_.Include(fsCreating);
  controlStyle_ = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  visible_ = false;
  parentColor_ = false;
  parentFont_ = false;
  parentShowHint_ = false;
  showHint_ = false;
  left_ = 0;
  top_ = 0;
  width_ = 320;
  height_ = 240;
  SetColor(clBtnFace);
  Screen->AddForm(this);
}

// BeforeDestruction normally took the form off the screen's list already; this covers a form that
// never got there. Screen and Application are tested because either may be gone at program exit.
// The main form is held as a plain pointer, so it has to be cleared here or it would dangle.
TCustomForm::~TCustomForm() {
  if (Screen) Screen->RemoveForm(this);
  if (Application && Application->MainForm() == this) Application->SetMainForm(nullptr);
}

// A virtual DoCreate reached from here finds the overrides of the derived class, which a call from
// the constructor would not. created_ makes a second call do nothing and later lets
// BeforeDestruction pair OnDestroy with a finished construction.
void TCustomForm::AfterConstruction() {
  if (created_) return;
  created_ = true;
  formState_.Exclude(fsCreating);
  if (!OldCreateOrder) DoCreate();
}

// OnDestroy runs here rather than in the destructor, while the derived parts and the child
// controls still exist. Once destruction is under way, a further call only reaches the base.
void TCustomForm::BeforeDestruction() {
  if (!Destroying()) {
    if (!OldCreateOrder && created_) DoDestroy();
    if (Screen) Screen->RemoveForm(this);
  }
  TScrollingWinControl::BeforeDestruction();
}

void TCustomForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}
void TCustomForm::DoDestroy() {
  if (OnDestroy) OnDestroy(this);
}
void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}
void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}
void TCustomForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}
void TCustomForm::Activate() {
  if (OnActivate) OnActivate(this);
}
void TCustomForm::Deactivate() {
  if (OnDeactivate) OnDeactivate(this);
}
void TCustomForm::Paint() {
  if (OnPaint) OnPaint(this);
}
void TCustomForm::PaintWindow(TCanvas&) { Paint(); }

// Works the window styles out afresh from the fields and the base's values. The setters below
// store their field first, then call this and hand the result to the window, so no style bit has
// to be patched by hand.
void TCustomForm::CreateParams(TCreateParams& p) {
  TScrollingWinControl::CreateParams(p);
  // The base prepares a child control; a top-level form must not keep those bits. A form placed
  // inside a parent gets WS_CHILD back just below and leaves without caption, border or icons.
  p.Style &= ~(WS_CHILD | WS_CLIPSIBLINGS);
  p.ExStyle = 0;
  if (parent_) {
    p.Style |= WS_CHILD;
    return;
  }
  switch (borderStyle_) {
    case bsNone: p.Style |= WS_POPUP; break;
    case bsSingle: p.Style |= WS_CAPTION | WS_BORDER; break;
    case bsSizeable: p.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog:
      p.Style |= WS_POPUP | WS_CAPTION;
      p.ExStyle |= WS_EX_DLGMODALFRAME;
      break;
    case bsToolWindow:
      p.Style |= WS_CAPTION;
      p.ExStyle |= WS_EX_TOOLWINDOW;
      break;
    case bsSizeToolWin:
      p.Style |= WS_CAPTION | WS_THICKFRAME;
      p.ExStyle |= WS_EX_TOOLWINDOW;
      break;
  }
  if (borderStyle_ != bsNone) {
    if (borderIcons_.Contains(biSystemMenu)) p.Style |= WS_SYSMENU;
    if (borderIcons_.Contains(biMinimize) && borderStyle_ != bsDialog) p.Style |= WS_MINIMIZEBOX;
    if (borderIcons_.Contains(biMaximize) && borderStyle_ != bsDialog) p.Style |= WS_MAXIMIZEBOX;
  }
  // NormalizeTopMost and RestoreTopMost work through this test: they change the count, then have
  // the styles computed again.
  if (formStyle_ == fsStayOnTop && topMostNormalized_ == 0) p.ExStyle |= WS_EX_TOPMOST;
}

// The rectangle holds four thicknesses, not coordinates. A sizeable form without menu or border
// width gives 4, 4 + 22 = 26, 4, 4; a bsToolWindow gives 3, 3 + 18 = 21, 3, 3.
TRect TCustomForm::NonClientInsets() const {
  if (parent_) return TScrollingWinControl::NonClientInsets();
  if (borderStyle_ == bsNone) {
    TRect in = TScrollingWinControl::NonClientInsets();
    in.Top += MenuBarHeight();
    return in;
  }
  bool sizeable = borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin;
  bool tool = borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin;
  // The window system draws the frame; these fixed metrics (those of
  // GetSystemMetrics) give the outer size that Width and Height report.
  Integer frame = sizeable ? 4 : 3;
  Integer caption = tool ? 18 : 22;
  Integer bw = borderWidth_;
  return {frame + bw, frame + caption + MenuBarHeight() + bw, frame + bw, frame + bw};
}

// Setters called before the window exists only store their values; flags, opacity and menu are
// handed over here, once there is a handle to take them.
void TCustomForm::InitializeWS() {
  TScrollingWinControl::InitializeWS();
  if (auto* f = dynamic_cast<TWSFormHandle*>(ws_)) {
    TCreateParams p;
    CreateParams(p);
    f->SetWindowFlags(p);
    if (alphaBlend_) f->SetOpacity(alphaBlendValue_ / 255.0);
    if (menu_) f->SetMenu(menu_);
  }
}

void TCustomForm::SetBorderStyle(TFormBorderStyle s) {
  if (s == borderStyle_) return;
  borderStyle_ = s;
  if (auto* f = dynamic_cast<TWSFormHandle*>(ws_)) {
    TCreateParams p;
    CreateParams(p);
    f->SetWindowFlags(p);
    // The outer bounds are given again after the flags so that the window keeps its size under the
    // new frame. The client area is what changes, hence the Realign, which is needed even without
    // a window.
    f->SetBounds(BoundsRect());
  }
  Realign();
}

void TCustomForm::SetBorderIcons(TBorderIcons i) {
  borderIcons_ = i;
  if (auto* f = dynamic_cast<TWSFormHandle*>(ws_)) {
    TCreateParams p;
    CreateParams(p);
    f->SetWindowFlags(p);
  }
}

void TCustomForm::SetFormStyle(TFormStyle s) {
  if (s == formStyle_) return;
  formStyle_ = s;
  if (auto* f = dynamic_cast<TWSFormHandle*>(ws_)) {
    TCreateParams p;
    CreateParams(p);
    f->SetWindowFlags(p);
  }
}

void TCustomForm::CMEnabledChanged(TMessage& m) {
  if (parent_) {
    TScrollingWinControl::CMEnabledChanged(m);
    return;
  }
  // A top-level form passes the state to its window and skips the base handling, which would be
  // the one for an ordinary control.
  if (ws_) ws_->SetEnabled(enabled_);
}

void TCustomForm::NormalizeTopMost() {
  // The count goes up even for a form that is not stay-on-top, so that it matches the later
  // RestoreTopMost. With two nested calls the first (0 to 1) drops the topmost flag and the second
  // (1 to 2) changes nothing; on the way back only 1 to 0 restores it.
  if (++topMostNormalized_ != 1 || formStyle_ != fsStayOnTop || parent_) return;
  if (auto* f = dynamic_cast<TWSFormHandle*>(ws_)) {
    TCreateParams p;
    CreateParams(p);
    f->SetWindowFlags(p);
  }
}

void TCustomForm::RestoreTopMost() {
  // Testing for zero before decrementing keeps an unmatched call from taking the count below zero.
  if (topMostNormalized_ == 0 || --topMostNormalized_ != 0 || formStyle_ != fsStayOnTop || parent_) return;
  if (auto* f = dynamic_cast<TWSFormHandle*>(ws_)) {
    TCreateParams p;
    CreateParams(p);
    f->SetWindowFlags(p);
  }
}

void TCustomForm::SetWindowState(TWindowState s) {
  if (s == windowState_) return;
  windowState_ = s;
  if (auto* f = dynamic_cast<TWSFormHandle*>(ws_)) f->SetWindowState(s);
}

void TCustomForm::SetAlphaBlend(bool v) {
  alphaBlend_ = v;
  if (auto* f = dynamic_cast<TWSFormHandle*>(ws_)) f->SetOpacity(v ? alphaBlendValue_ / 255.0 : 1.0);
}

// The value is kept while blending is off and applies when SetAlphaBlend turns it on. 255 is
// opaque, and 51 gives an opacity of 0.2.
void TCustomForm::SetAlphaBlendValue(Byte v) {
  alphaBlendValue_ = v;
  if (alphaBlend_) SetAlphaBlend(true);
}

bool TCustomForm::StartSystemMove() {
  auto* f = dynamic_cast<TWSFormHandle*>(ws_);
  if (f && f->StartSystemMove()) return true;
  // The window system declined, or there is no window yet: the request is left for
  // TakeMoveRequest, which reads and clears it so that one request starts one move.
  moveRequested_ = true;
  return false;
}

bool TCustomForm::TakeMoveRequest() {
  bool r = moveRequested_;
  moveRequested_ = false;
  return r;
}

bool TCustomForm::StartSystemResize(Integer edges) {
  auto* f = dynamic_cast<TWSFormHandle*>(ws_);
  return f && f->StartSystemResize(edges);
}

void TCustomForm::ApplyPosition() {
  // Keeps CMVisibleChanged from placing the form again at each later showing, which would undo a
  // move made by the user.
  positioned_ = true;
  TRect area;
  switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
      area = position_ == poDesktopCenter ? Screen->DesktopRect()
                                           : Screen->MonitorFromPoint(Mouse->CursorPos(), mdPrimary).WorkareaRect;
      break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
      TCustomForm* ref = position_ == poMainFormCenter ? Application->MainForm()
                                                        : dynamic_cast<TCustomForm*>(Owner());
      // Without a reference form, or when the form would be centred on itself, the monitor under
      // the mouse serves instead.
      if (ref && ref != this)
        area = ref->BoundsRect();
      else
        area = Screen->MonitorFromPoint(Mouse->CursorPos(), mdPrimary).WorkareaRect;
      break;
    }
    // The form's own bounds are the area here, so the centring below adds (width - width) / 2 = 0
    // and the designed place is kept.
    default: area = {left_, top_, left_ + width_, top_ + height_}; break;
  }
  // In an area 1920 wide starting at 0, a form 320 wide gets left = (1920 - 320) / 2 = 800.
  Integer left = area.Left + (area.Width() - width_) / 2, top = area.Top + (area.Height() - height_) / 2;
  // A top-level window comes whole on the screen where it fits (a designed
  // place, or the centre of a window near the edge, may put part beyond it).
  if (!parent_) {
    const TRect ecran = Screen->MonitorFromPoint({left + width_ / 2, top + height_ / 2}, mdPrimary).WorkareaRect;
    if (ecran.Width() > 0 && ecran.Height() > 0) {
      // With a work area from 0 to 1920, a form 320 wide at 1800 is brought back to 1600. The max
      // is applied last, so a form wider than the screen (1920 - 2000 = -80) starts at 0 and keeps
      // its left edge, and likewise its top, in view.
      left = std::max(ecran.Left, std::min(left, ecran.Right - width_));
      top = std::max(ecran.Top, std::min(top, ecran.Bottom - height_));
    }
  }
  SetBounds(left, top, width_, height_);
}

void TCustomForm::CMVisibleChanged(TMessage&) {
  // OnShow and OnHide may free the form; the reference tells whether any field can still be
  // touched after them.
  TComponentRef self = Ref();
  if (visible_) {
    if (!parent_) HandleNeeded();
    if (!positioned_) ApplyPosition();
    // Remembered to notice a size changed by OnShow, since the place was computed from the old
    // one.
    const Integer width = width_, height = height_;
    formState_.Include(fsVisible);
    DoShow();
    if (!self) return;
    // Resized by its OnShow: placed again for its new size.
    if (!parent_ && (width_ != width || height_ != height)) ApplyPosition();
    // The window appears only now, after OnShow and any second placement, so the user does not see
    // it move or fill in.
    if (ws_) ws_->SetVisible(true);
    // The first control is only recorded here; WSActivated gives it the focus when the form
    // becomes active.
    if (!ActiveControl())
      if (TWinControl* first = FindNextControl(nullptr, true, true, false)) activeControl_ = first->Ref();
    if (!parent_ && !AffichageSansActivation()) {
      // The state is recorded at once rather than on the window system's word. Should that notice
      // come later, WSActivated finds the state unchanged and returns, so OnActivate does not run
      // twice.
      if (auto* f = dynamic_cast<TWSFormHandle*>(ws_)) f->Activate();
      WSActivated(true);
    }
  } else {
    if (!Destroying()) DoHide();
    if (!self) return;
    if (ws_) ws_->SetVisible(false);
    formState_.Exclude(fsVisible);
    if (active_) WSActivated(false);
  }
}

void TCustomForm::WSActivated(bool active) {
  if (active == active_) return;
  // Set before the handlers run, so a nested call with the same state stops at the test above.
  active_ = active;
  TComponentRef self = Ref();
  if (active) {
    // Recorded before OnActivate, so the handler already finds this form as the screen's active
    // one.
    Screen->SetActiveForm(this);
    Activate();
    if (!self) return;
    if (TWinControl* c = ActiveControl(); c && c->CanFocus()) FocusControl(c);
  } else {
    Deactivate();
  }
  if (self) FormActivationChanged();
}

void TCustomForm::Show() {
  SetVisible(true);
  BringToFront();
}

void TCustomForm::Hide() { SetVisible(false); }

bool TCustomForm::CloseQuery() {
  bool can = true;
  if (OnCloseQuery) OnCloseQuery(this, can);
  return can;
}

void TCustomForm::Close() {
  if (Modal()) {
    // A modal form only gets a result here; the loop in ShowModal sees it and calls CloseModal,
    // which asks CloseQuery and OnClose. Asking here as well would run the handlers twice.
    modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  TComponentRef self = Ref();
  DoClose(action);
  if (!self || action == caNone) return;
  // Closing the main form ends the program whatever action OnClose chose, except caNone, which has
  // already returned.
  if (Application->MainForm() == this) {
    Application->Terminate();
  } else if (action == caHide) {
    Hide();
  } else if (action == caMinimize) {
    SetWindowState(wsMinimized);
  } else {
    // Freed later from the message loop, because Close may be running inside one of the form's own
    // handlers.
    Release();
  }
}

void TCustomForm::Release() { Application->ReleaseLater(this); }

void TCustomForm::CloseModal() {
  // A refused CloseQuery leaves caNone, which puts the result back to mrNone below, and the modal
  // loop goes on. An accepted one offers caHide to OnClose, which may still answer caNone to stay
  // open.
  TCloseAction action = caNone;
  TComponentRef self = Ref();
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (!self) return;
  switch (action) {
    case caNone: modalResult_ = mrNone; break;
    // The release is queued, so the form still exists when ShowModal reads its result.
    case caFree: Release(); break;
    default: break;
  }
}

namespace {
// A count rather than a flag, so that guards can nest: activation comes back when the last one is
// destroyed.
Integer affichagesSansActivation = 0;
}  // namespace

bool AffichageSansActivation() { return affichagesSansActivation > 0; }
TGardeAffichageSansActivation::TGardeAffichageSansActivation() { ++affichagesSansActivation; }
TGardeAffichageSansActivation::~TGardeAffichageSansActivation() { --affichagesSansActivation; }

TModalResult TCustomForm::ShowModal() {
  if (visible_ || !enabled_ || Modal()) throw EInvalidOperation(LoadResString(SCannotShowModal));
  // A control still holding the mouse would keep receiving its messages although its window is
  // about to be disabled.
  if (TControl* cap = GetCaptureControl()) cap->SetMouseCapture(false);
  TComponentRef self = Ref();
  formState_.Include(fsModal);
  modalResult_ = mrNone;
  // The answer when the form is freed during the loop and its own result can no longer be read.
  TModalResult result = mrCancel;
  {
    // The window it was opened from (else the main window) owns it: the
    // window system keeps it above that one, whatever is clicked.
    TCustomForm* owner = Screen->ActiveForm();
    // The active form is passed over when it is this one or hidden; the main form is then tried
    // under the same conditions, and failing both the window has no owner.
    if (!owner || owner == this || !owner->Visible()) owner = Application->MainForm();
    if (owner == this || (owner && !owner->Visible())) owner = nullptr;
    if (!parent_) {
      HandleNeeded();
      if (auto* h = dynamic_cast<TWSFormHandle*>(ws_)) {
        TCreateParams p;
        CreateParams(p);
        p.WndParent = owner ? owner->Handle() : nullptr;
        h->SetWindowFlags(p);
      }
    }
    // The other windows stay disabled while the form is up, and come back
    // however the loop ends.
    TTaskWindowsDisabled disabled(this);
    // Undoes the modal state on normal exit and on an exception alike. Being declared after the
    // disabled windows' guard, it is destroyed first: the form is hidden and loses its owner while
    // the others are still disabled, and they are enabled afterwards. The reference gives null if
    // the form was freed meanwhile.
    struct Restore {
      TComponentRef form;
      ~Restore() {
        if (auto* f = static_cast<TCustomForm*>(form.Get())) {
          f->formState_.Exclude(fsModal);
          if (f->visible_) f->Hide();
          if (auto* h = dynamic_cast<TWSFormHandle*>(f->ws_); h && !f->parent_) {
            // Computed again without setting the owner, so a later plain Show is not tied to the
            // window that opened the dialog.
            TCreateParams p;
            f->CreateParams(p);
            h->SetWindowFlags(p);
          }
        }
      }
    } restore{self};
    Show();
    while (self) {
      Application->HandleMessage();
      // The message just handled may have freed the form.
      if (!self) break;
      if (Application->Terminated()) {
        // When the program is ending the result is set without CloseModal, so neither OnCloseQuery
        // nor OnClose can hold the loop.
        modalResult_ = mrCancel;
      } else if (modalResult_ != mrNone) {
        CloseModal();
      } else if (!WidgetSet().HasDisplay() && !Application->HasQueuedCalls()) {
        // Without a display nothing else can end the loop.
        modalResult_ = mrCancel;
      }
      // Tested again after CloseModal, which may have reset the result to mrNone to keep the form
      // open.
      if (self && modalResult_ != mrNone) break;
    }
    if (self) result = modalResult_;
  }
  return result;
}

// --- focus ------------------------------------------------------------------------------

TWinControl* TCustomForm::ActiveControl() const { return static_cast<TWinControl*>(activeControl_.Get()); }
// The control that has the focus now, whereas ActiveControl is the one meant to have it, kept
// while the form is hidden or inactive.
TWinControl* TCustomForm::FocusedControl() const { return static_cast<TWinControl*>(focusedControl_.Get()); }

void TCustomForm::SetActiveControl(TWinControl* c) {
  if (c == ActiveControl()) return;
  // The control must lie in this very form; the form itself and controls of another form are
  // refused.
  if (c && (c == this || GetParentForm(c) != this)) throw EInvalidOperation(LoadResString(SCannotFocusForm));
  activeControl_ = c ? c->Ref() : TComponentRef();
  if (c && active_ && !Loading() && c->CanFocus()) FocusControl(c);
}

void TCustomForm::FocusControl(TWinControl* c) {
  if (!c) return;
  activeControl_ = c->Ref();
  if (!visible_) return;  // remembered: it takes the focus when the form shows
  if (c->WSHandle()) c->WSHandle()->SetFocus();
  SetFocusedControl(c);
}

bool TCustomForm::SetFocusedControl(TWinControl* c) {
  TWinControl* old = FocusedControl();
  if (old == c) return true;
  // Changed before any message goes out, so the OnExit and OnEnter handlers already see the new
  // focus.
  focusedControl_ = c ? c->Ref() : TComponentRef();
  // A null control leaves activeControl_ alone, so the focus can return to it at the next
  // activation.
  if (c && c != this) activeControl_ = c->Ref();
  // OnExit from the control that had the focus up to the container the two
  // share, then OnEnter from below that container down to the new control.
  std::vector<TComponentRef> exits, enters;
  // From an edit in panel A to one in panel B, the exits are the edit then A, and the enters are
  // collected as the new edit then B. Between two edits of one panel, the panel gets neither
  // message. References are collected first because a handler may free controls further along the
  // chain.
  for (TWinControl* w = old; w && w != this && !(c && w->ContainsControl(c)); w = w->Parent()) exits.push_back(w->Ref());
  for (TWinControl* w = c; w && w != this && !(old && w->ContainsControl(old)); w = w->Parent()) enters.push_back(w->Ref());
  for (TComponentRef& r : exits)
    if (auto* w = static_cast<TWinControl*>(r.Get())) w->Perform(CM_EXIT);
  // Collected from the inside out, so walked backwards: the container is entered before the
  // control in it.
  for (auto it = enters.rbegin(); it != enters.rend(); ++it)
    if (auto* w = static_cast<TWinControl*>(it->Get())) w->Perform(CM_ENTER);
  // Read again, since a handler may have moved the focus or freed the control.
  if (TWinControl* now = FocusedControl()) Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(now));
  if (Screen->OnActiveControlChange) Screen->OnActiveControlChange(Screen);
  return true;
}

void TCustomForm::DefocusControl(TWinControl* c, bool removing) {
  if (!c) return;
  // Containment is tested, not equality: hiding or removing a panel also concerns a control deep
  // inside it.
  if (TWinControl* a = ActiveControl(); a && c->ContainsControl(a)) activeControl_ = TComponentRef();
  if (TWinControl* f = FocusedControl(); f && c->ContainsControl(f)) {
    TWinControl* p = c->Parent();
    // When the control is being removed its parent takes over the record, unless that parent is
    // the form itself. No exit or enter message is sent here.
    focusedControl_ = removing && p && p != this ? p->Ref() : TComponentRef();
  }
}

void TCustomForm::SetFocus() {
  if (!visible_ || !enabled_) throw EInvalidOperation(LoadResString(SCannotFocusForm));
  if (auto* f = dynamic_cast<TWSFormHandle*>(ws_)) f->Activate();
  WSActivated(true);
}

// --- messages ---------------------------------------------------------------------------------

void TCustomForm::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_CLOSE: WMClose(m); break;
    case WM_SYSCOMMAND: WMSysCommand(m); break;
    // The object is gone after Free, so nothing may touch the form after this call.
    case CM_RELEASE: Free(); break;
    default: TScrollingWinControl::Dispatch(m); break;
  }
}

void TCustomForm::WMClose(TMessage&) { Close(); }

void TCustomForm::WMSysCommand(TMessage& m) {
  // The low four bits carry a detail, not the command: 0xF012 & 0xFFF0 gives 0xF010, SC_MOVE.
  Cardinal cmd = Cardinal(m.WParam) & 0xFFF0;
  switch (cmd) {
    case SC_CLOSE: Close(); break;
    case SC_MOVE: StartSystemMove(); break;  // 0xF012 too: the low bits say "by the caption"
    case SC_SIZE: {
      // WMSZ_ codes in the low bits: 1 left, 2 right, 3 top, 6 bottom...
      static const Integer edges[] = {0, reLeft, reRight, reTop, reTop | reLeft, reTop | reRight, reBottom,
                                      reBottom | reLeft, reBottom | reRight};
      Cardinal k = Cardinal(m.WParam) & 0xF;
      // 0xF008 gives k = 8, bottom and right. A plain SC_SIZE gives k = 0, whose entry is 0, and
      // codes from 9 up are outside the table; both are ignored.
      if (k < 9 && edges[k]) StartSystemResize(edges[k]);
      break;
    }
    case SC_MINIMIZE: SetWindowState(wsMinimized); break;
    case SC_MAXIMIZE: SetWindowState(wsMaximized); break;
    case SC_RESTORE: SetWindowState(wsNormal); break;
    default: DefaultHandler(m); break;
  }
}

void TCustomForm::CMDialogKey(TMessage& m) {
  TShiftState s = ShiftStateOfKeyMessage(m);
  Word key = LoWord(Cardinal(m.WParam));
  // Alt combinations, and Tab with Ctrl, are left to the base handling at the end.
  if (!s.Contains(ssAlt)) {
    if (key == VK_TAB && !s.Contains(ssCtrl)) {
      SelectNext(ActiveControl(), !s.Contains(ssShift), true);
      m.Result = 1;
      return;
    }
    if (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) {
      if (TWinControl* a = ActiveControl(); a && a->Parent()) {
        // Arrows move among the siblings of the active control, right and down going forward; the
        // last argument, false, does not ask for tab stops as the Tab key does above.
        a->Parent()->SelectNext(a, key == VK_RIGHT || key == VK_DOWN, false);
        m.Result = 1;
      }
      // Without an active control an arrow returns with the result untouched, and the base is not
      // asked.
      return;
    }
  }
  TScrollingWinControl::CMDialogKey(m);
}

// --- frames -----------------------------------------------------------------------------------

TCustomFrame::TCustomFrame(TComponent* owner) : TScrollingWinControl(owner) {
  // Unlike a form, a frame keeps the base's visibility and its parent colour, font and hint
  // settings, and is not registered with Screen.
  controlStyle_ = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  width_ = 320;
  height_ = 240;
}
