// The inert widget set (no display) and the live-handle set.
#include "platform/qt/WidgetSet.h"

#include <unordered_map>

#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"

namespace {

// Live windows by number. Numbers count up from 0x100, so none is ever
// given twice (nor taken for HWND_TOP, HWND_BOTTOM, HWND_TOPMOST or
// HWND_NOTOPMOST): a freed window's number stays invalid for good.
std::unordered_map<std::uintptr_t, TWSHandle*>& LiveHandles() {
  static auto* s = new std::unordered_map<std::uintptr_t, TWSHandle*>;
  return *s;
}

HWND NextWnd() {
  static std::uintptr_t next = 0x100;
  return reinterpret_cast<HWND>(next++);
}

TWidgetSet* gOverride = nullptr;

}  // namespace

TWSHandle::TWSHandle(TControl* control) : owner_(control), wnd_(NextWnd()) {
  LiveHandles().emplace(reinterpret_cast<std::uintptr_t>(wnd_), this);
}
TWSHandle::~TWSHandle() {
  LiveHandles().erase(reinterpret_cast<std::uintptr_t>(wnd_));
  if (region_) DeleteObject(region_);
}

void TWSHandle::SetWindowRegion(HRGN rgn) {
  if (rgn == region_) return;
  if (region_) DeleteObject(region_);
  region_ = rgn;
  SetRegion(RegionDataOf(rgn));
}

TWSHandle* HandleFromWnd(HWND h) {
  auto it = LiveHandles().find(reinterpret_cast<std::uintptr_t>(h));
  return it == LiveHandles().end() ? nullptr : it->second;
}

bool IsValidHandle(HWND h) { return HandleFromWnd(h) != nullptr; }

TWSHandle* TWidgetSet::CreateHandle(TControl* control, TWSKind kind, const TCreateParams&) {
  switch (kind) {
    case wkForm: return new TWSFormHandle(control);
    case wkButton:
    case wkCheckBox:
    case wkRadioButton: return new TWSButtonHandle(control);
    case wkEdit:
    case wkMemo: return new TWSEditHandle(control);
    case wkComboBox:
    case wkListBox: return new TWSItemsHandle(control);
    case wkScrollBar:
    case wkProgressBar: return new TWSRangeHandle(control);
    case wkTreeView: return new TWSTreeHandle(control);
    default: return new TWSHandle(control);
  }
}

TWidgetSet& WidgetSet() {
  if (gOverride) return *gOverride;
  if (TWidgetSet* qt = QtWidgetSetIfAvailable()) return *qt;
  static TWidgetSet inert;
  return inert;
}

void SetWidgetSet(TWidgetSet* ws) { gOverride = ws; }
