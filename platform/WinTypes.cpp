/*
 * Scales an integer by a ratio through a 64-bit product.
 */
#include "platform/WinTypes.h"

Integer MulDiv(Integer a, Integer b, Integer c) {
  if (c == 0) return -1;
  Int64 num = Int64(a) * b;
  Int64 den = c;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  // Division truncates toward zero, so half the divisor is added away from zero first: 7/2 gives
  // 4, -7/2 gives -4.
  Int64 q = num >= 0 ? (num + den / 2) / den : (num - den / 2) / den;
  if (q > 2147483647LL || q < -2147483647LL) return -1;
  return static_cast<Integer>(q);
}
