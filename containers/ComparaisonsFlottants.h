// The orders of the floating-point typed arrays (Double, Single, Real,
// TDateTime). Each answers -1, 0 or 1.
//
// The run-time library these orders come from subtracts the two values and
// compares the difference with a tolerance; on two infinities of one sign or
// a not-a-number that subtraction faults, and +inf and -inf come out equal
// (the tolerance grows infinite). Here, in every order:
//  - an infinity equals only itself, -inf sorts first and +inf last among the
//    numbers;
//  - NaN equals NaN and sorts after everything else.
// Sorted arrays and duplicate checks thus stay consistent whatever they hold.
#pragma once

#include <cmath>

#include "platform/Types.h"

namespace quillon_containers {

// The part shared by every order: answers true with `r` set when NaN or an
// infinity decides, or the values are identical.
inline bool ComparerHorsTolerance(double a, double b, Integer& r) {
  bool na = std::isnan(a), nb = std::isnan(b);
  if (na || nb) {
    r = na == nb ? 0 : na ? 1 : -1;
    return true;
  }
  if (a == b) {
    r = 0;
    return true;
  }
  if (std::isinf(a) || std::isinf(b)) {
    r = a < b ? -1 : 1;
    return true;
  }
  return false;
}

// Equal within the absolute tolerance 1e-9 taken as an 80-bit extended value
// (arrays of Double and Single). That extended value is the double 1e-9 plus
// a hair below zero (the `lo` part), so the difference is taken exactly (a
// double and its rounding error) and compared with both parts.
inline Integer ComparerToleranceAbsolue(double a, double b) {
  Integer r;
  if (ComparerHorsTolerance(a, b, r)) return r;
  double s = a - b;
  if (std::isinf(s)) return a < b ? -1 : 1;
  double v = s - a;
  double e = (a - (s - v)) + (-b - v);  // a - b == s + e exactly
  if (s < 0) {
    s = -s;
    e = -e;
  }
  constexpr double hi = 0x1.12e0be826d695p-30;  // the double 1e-9
  constexpr double lo = -0x1.348p-84;           // extended(1e-9) - hi
  bool egaux = s < hi || (s == hi && e <= lo);
  return egaux ? 0 : a < b ? -1 : 1;
}

// Equal when |a - b| <= max(min(|a|, |b|) x 1e-12, 1e-12) (arrays of Real,
// stored durations).
inline Integer ComparerToleranceRelative(double a, double b) {
  Integer r;
  if (ComparerHorsTolerance(a, b, r)) return r;
  double epsilon = std::fmax(std::fmin(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
  bool egaux = a > b ? a - b <= epsilon : b - a <= epsilon;
  return egaux ? 0 : a < b ? -1 : 1;
}

// Plain numeric order (dates).
inline Integer ComparerExact(double a, double b) {
  Integer r;
  if (ComparerHorsTolerance(a, b, r)) return r;
  return a < b ? -1 : 1;
}

}  // namespace quillon_containers
