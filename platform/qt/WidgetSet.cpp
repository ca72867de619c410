// The inert widget set (no display) and the live-handle set.
#include "platform/qt/WidgetSet.h"

#include <mutex>
#include <unordered_set>

#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"

namespace {

std::unordered_set<const TWSHandle*>& LiveHandles() {
  static auto* s = new std::unordered_set<const TWSHandle*>;
  return *s;
}

TWidgetSet* gOverride = nullptr;

}  // namespace

TWSHandle::TWSHandle(TControl* control) : owner_(control) { LiveHandles().insert(this); }
TWSHandle::~TWSHandle() {
  LiveHandles().erase(this);
  if (region_) DeleteObject(region_);
}

void TWSHandle::SetWindowRegion(HRGN rgn) {
  if (rgn == region_) return;
  if (region_) DeleteObject(region_);
  region_ = rgn;
  SetRegion(RegionDataOf(rgn));
}

bool IsValidHandle(const TWSHandle* h) { return h && LiveHandles().count(h) != 0; }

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
