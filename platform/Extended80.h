// The x87 80-bit extended format, converted in software.
//
// Layout of the 10 bytes (little-endian): bytes 0..7 the 64-bit significand
// with its integer bit explicit (bit 63), bytes 8..9 the 15-bit exponent
// (bias 16383) with the sign in the top bit.
//
// Every double is exactly representable as an extended, so writing never
// loses anything. Reading rounds to the nearest double (ties to even) as the
// x87 does when it stores to a double: values beyond the double range become
// infinities, values below it denormals or zeros. Encodings the x87 rejects
// as invalid operands (unnormals, pseudo-infinities, pseudo-NaNs) read as its
// "indefinite" NaN. Signalling NaNs come out quiet in both directions, as
// they do through the x87's loads and stores.
//
// Nothing here goes through long double, whose width differs between hosts.
#pragma once

#include <array>

#include "platform/Types.h"

using TExtended80 = std::array<Byte, 10>;

// The 10 bytes that stand for `value`.
TExtended80 DoubleToExtended80(double value) noexcept;
void DoubleToExtended80(double value, Byte* out10) noexcept;

// The double nearest to the extended value held in the 10 bytes.
double Extended80ToDouble(const TExtended80& bytes) noexcept;
double Extended80ToDouble(const Byte* in10) noexcept;
