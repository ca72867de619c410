#include "platform/Extended80.h"

#include <bit>
#include <cstdint>

namespace {

constexpr int kDoubleBias = 1023;
constexpr int kExtendedBias = 16383;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kDoubleFraction = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << 51;
// The x87 "indefinite": the NaN it produces for invalid operands.
constexpr std::uint64_t kIndefinite = 0xFFF8000000000000ull;

// x / 2^shift rounded to the nearest integer, ties to even.
std::uint64_t ShiftRoundEven(std::uint64_t x, int shift) {
  if (shift <= 0) return x;
  if (shift > 64) return 0;  // x < 2^64 <= half of 2^shift
  if (shift == 64) return x > kIntegerBit ? 1 : 0;  // exactly half rounds to the even 0
  std::uint64_t q = x >> shift;
  std::uint64_t rest = x & ((std::uint64_t{1} << shift) - 1);
  std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (q & 1))) ++q;
  return q;
}

void Store(std::uint64_t significand, unsigned signExponent, Byte* out) {
  for (int i = 0; i < 8; ++i) out[i] = static_cast<Byte>(significand >> (8 * i));
  out[8] = static_cast<Byte>(signExponent);
  out[9] = static_cast<Byte>(signExponent >> 8);
}

}  // namespace

void DoubleToExtended80(double value, Byte* out) noexcept {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const unsigned sign = static_cast<unsigned>(bits >> 63) << 15;
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & kDoubleFraction;

  if (exponent == 0x7FF) {
    if (fraction == 0) return Store(kIntegerBit, sign | 0x7FFF, out);
    // NaN: the payload moves to the top of the fraction, quiet bit set.
    return Store(kIntegerBit | (std::uint64_t{1} << 62) | (fraction << 11), sign | 0x7FFF, out);
  }
  if (exponent == 0) {
    if (fraction == 0) return Store(0, sign, out);
    // A denormal double is a normal extended: normalise it.
    const int lz = std::countl_zero(fraction);
    const int e = -1011 - lz;  // value = (fraction << lz) * 2^(e - 63)
    return Store(fraction << lz, sign | static_cast<unsigned>(e + kExtendedBias), out);
  }
  const int e = exponent - kDoubleBias;
  Store(kIntegerBit | (fraction << 11), sign | static_cast<unsigned>(e + kExtendedBias), out);
}

TExtended80 DoubleToExtended80(double value) noexcept {
  TExtended80 out{};
  DoubleToExtended80(value, out.data());
  return out;
}

double Extended80ToDouble(const Byte* in) noexcept {
  std::uint64_t significand = 0;
  for (int i = 7; i >= 0; --i) significand = (significand << 8) | in[i];
  const unsigned signExponent = in[8] | (unsigned{in[9]} << 8);
  const std::uint64_t sign = std::uint64_t{signExponent >> 15} << 63;
  const int exponent = static_cast<int>(signExponent & 0x7FFF);

  if (exponent == 0x7FFF) {
    if (!(significand & kIntegerBit)) return std::bit_cast<double>(kIndefinite);  // pseudo-infinity/NaN
    if ((significand << 1) == 0) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    const std::uint64_t payload = ((significand >> 11) & kDoubleFraction) | kDoubleQuietBit;
    return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52) | payload);
  }
  if (significand == 0) {
    if (exponent == 0) return std::bit_cast<double>(sign);  // signed zero
    return std::bit_cast<double>(kIndefinite);              // pseudo-zero: invalid
  }
  if (exponent != 0 && !(significand & kIntegerBit))
    return std::bit_cast<double>(kIndefinite);  // unnormal: invalid operand

  // value = significand * 2^(e - 63); denormals and pseudo-denormals use e = 1 - bias.
  int e = (exponent == 0 ? 1 : exponent) - kExtendedBias;
  const int lz = std::countl_zero(significand);
  significand <<= lz;
  e -= lz;

  if (e > kDoubleBias) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
  std::uint64_t bits;
  if (e >= 1 - kDoubleBias) {
    // The rounded 53-bit significand carries its integer bit into the
    // exponent field; a carry out of it (2^53) lands on the next exponent,
    // and on the infinity pattern past the largest one.
    bits = (static_cast<std::uint64_t>(e + kDoubleBias - 1) << 52) + ShiftRoundEven(significand, 11);
  } else {
    // Denormal result; rounding up to 2^52 yields the smallest normal.
    bits = ShiftRoundEven(significand, -1011 - e);
  }
  return std::bit_cast<double>(sign | bits);
}

double Extended80ToDouble(const TExtended80& bytes) noexcept { return Extended80ToDouble(bytes.data()); }
