// Common controls: the progress bar. Qt-free.
#pragma once

#include "platform/qt/Controls.h"

enum TProgressBarOrientation { pbHorizontal, pbVertical };

class TProgressBar : public TWinControl {
  Q_CLASS(TProgressBar, TWinControl)
 public:
  explicit TProgressBar(TComponent* owner = nullptr);
  Integer Min() const { return min_; }
  Integer Max() const { return max_; }
  Integer Position() const { return position_; }
  void SetMin(Integer v);
  void SetMax(Integer v);
  // Clamped to [Min, Max].
  void SetPosition(Integer v);
  Integer Step = 10;
  void StepIt() { SetPosition(position_ + Step); }
  void StepBy(Integer delta) { SetPosition(position_ + delta); }
  bool Smooth = false;
  TProgressBarOrientation Orientation() const { return orientation_; }
  void SetOrientation(TProgressBarOrientation o);
  TWSKind WSKind() const override { return wkProgressBar; }

 protected:
  void InitializeWS() override;

 private:
  void Push();
  Integer min_ = 0, max_ = 100, position_ = 0;
  TProgressBarOrientation orientation_ = pbHorizontal;
};
