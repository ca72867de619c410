// The form's menu bar: which menu, how high, and telling the window when its
// items change.
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/WinApi.h"

void TCustomForm::SetMenu(TMainMenu* m) {
  if (m == menu_) return;
  menu_ = m;
  if (m) FreeNotification(m);
  // As on the original platform the window keeps its size: the bar takes its
  // height from the client area.
  MenuChanged();
}

Integer TCustomForm::MenuBarHeight() const {
  if (parent_ || !menu_ || menu_->VisibleBarItems() == 0) return 0;
  return GetSystemMetrics(SM_CYMENU);
}

void TCustomForm::MenuChanged() {
  if (auto* f = dynamic_cast<TWSFormHandle*>(ws_)) f->SetMenu(menu_);
  Realign();
}

void TCustomForm::Notification(TComponent* c, TOperation op) {
  TScrollingWinControl::Notification(c, op);
  if (op == opRemove && c == menu_) {
    menu_ = nullptr;
    if (!Destroying()) MenuChanged();
  }
}

Integer TMainMenu::VisibleBarItems() const {
  Integer n = 0;
  for (Integer i = 0; i < Items()->Count(); ++i)
    if (Items()->Items(i)->Visible) ++n;
  return n;
}

void TMainMenu::Changed() {
  for (Integer i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i)->Menu() == this) Screen->Forms(i)->MenuChanged();
}
