// The typed array of record numbers: an array of cardinals under its own
// stored name, registered by name.
#pragma once

#include "containers/ArrayOfCardinal.h"

class TArrayOfNumero : public TArrayOfCardinal {
  Q_CLASS(TArrayOfNumero, TArrayOfCardinal)
 public:
  using TArrayOfCardinal::TArrayOfCardinal;
  TArrayOfNumero() = default;
  // Out of line, so that whoever uses the class also links its registration.
  ~TArrayOfNumero() override;
};
