/*
 * Splits hint strings at the bar and implements the popup that shows a hint. CalcHintRect measures
 * the text, ActivateHint fits the resulting rectangle to the desktop and shows the window, and
 * Paint draws the text with the same font and wrapping flags used for measuring.
 */
#include "platform/qt/Hints.h"

#include <algorithm>

#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"

// Without a bar, find gives npos and substr returns the whole string, so both functions then yield
// the full hint.
std::string GetShortHint(const std::string& hint) { return hint.substr(0, hint.find('|')); }

std::string GetLongHint(const std::string& hint) {
  std::size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner) {
  visible_ = false;
  SetCtl3D(false);
  SetColor(clInfoBk);
  parentFont_ = false;
  font_.Assign(*Screen->HintFont());
  font_.SetColor(clInfoText);
}

void THintWindow::CreateParams(TCreateParams& p) {
  TCustomControl::CreateParams(p);
  p.Style = WS_POPUP | WS_BORDER;
  p.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
  p.WindowClassStyle |= CS_SAVEBITS;
}

TRect THintWindow::CalcHintRect(Integer maxWidth, const std::string& hint, void*) {
  canvas_.Font()->Assign(font_);
  TRect r{0, 0, maxWidth, 0};
  canvas_.DrawText(hint, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  r.Right += 6;
  r.Bottom += 2;
  return r;
}

void THintWindow::ActivateHint(TRect r, const std::string& hint) {
  SetCaption(hint);
  r.Bottom += 4;
  // Kept on the desktop.
  TRect desk = Screen->DesktopRect();
  // The size is taken before r moves, since the lines below change only Left and Top. With a
  // desktop from 0 to 1024, a 100 wide hint at 1000 moves to 924.
  Integer w = r.Width(), h = r.Height();
  if (r.Top + h > desk.Bottom) r.Top = desk.Bottom - h;
  if (r.Left + w > desk.Right) r.Left = desk.Right - w;
  // Done last so that a hint larger than the desktop keeps its top-left corner visible.
  r.Left = std::max(r.Left, desk.Left);
  r.Top = std::max(r.Top, desk.Top);
  SetBounds(r.Left, r.Top, w, h);
  HandleNeeded();
  SetVisible(true);
  Invalidate();
}

void THintWindow::ActivateHintData(TRect r, const std::string& hint, void*) { ActivateHint(r, hint); }

void THintWindow::ReleaseHandle() { SetVisible(false); }

bool THintWindow::IsHintMsg(const TMessage& m) {
  // The mouse range starts above WM_MOUSEMOVE, so plain moves over the client area do not count.
  return (m.Msg >= WM_KEYDOWN && m.Msg <= WM_SYSCHAR + 2) || m.Msg == CM_ACTIVATE || m.Msg == CM_DEACTIVATE ||
         m.Msg == CM_APPKEYDOWN || m.Msg == CM_APPSYSCOMMAND || m.Msg == WM_COMMAND ||
         (m.Msg > WM_MOUSEMOVE && m.Msg <= WM_MOUSEWHEEL) || m.Msg == WM_NCMOUSEMOVE;
}

void THintWindow::Paint() {
  TRect r = ClientRect();
  r.Left += 2;
  r.Top += 2;
  canvas_.Font()->Assign(font_);
  canvas_.Brush()->SetStyle(bsClear);
  canvas_.DrawText(GetText(), r, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
}
