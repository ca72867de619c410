/*
 * Keeps a progress bar's limits and position consistent, then pushes all of them to the native
 * handle; without a handle they wait in the fields until InitializeWS.
 */
#include "platform/qt/ComCtrls.h"

#include <algorithm>

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) {
  width_ = 150;
  height_ = 16;
}

void TProgressBar::SetMin(Integer v) {
  min_ = v;
  // The limit set last wins: a minimum of 120 lifts a maximum of 100 to 120.
  if (max_ < min_) max_ = min_;
  position_ = std::clamp(position_, min_, max_);
  Push();
}

void TProgressBar::SetMax(Integer v) {
  max_ = v;
  if (min_ > max_) min_ = max_;
  position_ = std::clamp(position_, min_, max_);
  Push();
}

void TProgressBar::SetPosition(Integer v) {
  position_ = std::clamp(v, min_, max_);
  Push();
}

void TProgressBar::SetOrientation(TProgressBarOrientation o) {
  if (o == orientation_) return;
  orientation_ = o;
  // A 150 x 16 bar becomes 16 x 150.
  if (!Loading()) SetBounds(left_, top_, height_, width_);
  if (auto* h = dynamic_cast<TWSRangeHandle*>(ws_)) h->SetKind(o == pbHorizontal);
}

void TProgressBar::Push() {
  if (auto* h = dynamic_cast<TWSRangeHandle*>(ws_)) h->SetRange(min_, max_, position_, 0, Step, Step);
}

void TProgressBar::InitializeWS() {
  TWinControl::InitializeWS();
  if (auto* h = dynamic_cast<TWSRangeHandle*>(ws_)) h->SetKind(orientation_ == pbHorizontal);
  Push();
}
