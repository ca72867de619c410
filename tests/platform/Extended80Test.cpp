/*
 * Checks the conversions between double and the ten-byte x87 extended format, bit for bit. A
 * double fits in the wider format exactly, so one table serves for writing and for reading back.
 * The opposite direction can lose bits, so a second table covers rounding, overflow, underflow and
 * invalid encodings. Random round trips follow, and on x86 hosts the processor's own long double
 * gives an independent answer.
 */
#include "platform/Extended80.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "support/TestSupport.h"

namespace {

using testsupport::FromHex;
using testsupport::Hex;

std::string HexOf(const TExtended80& e) { return Hex(std::vector<Byte>(e.begin(), e.end())); }

// Copies ten bytes without looking at the length, so the text must hold at least ten hexadecimal
// pairs.
TExtended80 FromHex10(const std::string& text) {
  auto v = FromHex(text);
  TExtended80 e{};
  std::memcpy(e.data(), v.data(), 10);
  return e;
}

// Comparing bit patterns is stricter than comparing doubles: == takes 0 and -0 as equal, and finds
// a NaN different from itself.
std::uint64_t Bits(double d) { return std::bit_cast<std::uint64_t>(d); }
double FromBits(std::uint64_t b) { return std::bit_cast<double>(b); }

// Doubles and their exact extended bytes (significand first, then sign and exponent).
struct EncodeCase {
  const char* name;
  std::uint64_t doubleBits;
  const char* hex;
};

// Bytes run from lowest to highest. The exponent bias goes from 1023 to 16383, and the leading 1
// of the significand is stored: one becomes exponent 0x3FFF (FF 3F) with top byte 80. Denormal
// doubles become normal numbers here: the smallest, 2^-1074, gets exponent 16383 - 1074 = 15309,
// or 0x3BCD.
const EncodeCase kEncodeCases[] = {
    {"zero", 0x0000000000000000ull, "00 00 00 00 00 00 00 00 00 00"},
    {"minus zero", 0x8000000000000000ull, "00 00 00 00 00 00 00 00 00 80"},
    {"one", 0x3FF0000000000000ull, "00 00 00 00 00 00 00 80 FF 3F"},
    {"two", 0x4000000000000000ull, "00 00 00 00 00 00 00 80 00 40"},
    {"half", 0x3FE0000000000000ull, "00 00 00 00 00 00 00 80 FE 3F"},
    {"minus one and a half", 0xBFF8000000000000ull, "00 00 00 00 00 00 00 C0 FF BF"},
    {"pi", 0x400921FB54442D18ull, "00 C0 68 21 A2 DA 0F C9 00 40"},
    {"largest double", 0x7FEFFFFFFFFFFFFFull, "00 F8 FF FF FF FF FF FF FE 43"},
    {"smallest normal", 0x0010000000000000ull, "00 00 00 00 00 00 00 80 01 3C"},
    {"largest denormal", 0x000FFFFFFFFFFFFFull, "00 F0 FF FF FF FF FF FF 00 3C"},
    {"smallest denormal", 0x0000000000000001ull, "00 00 00 00 00 00 00 80 CD 3B"},
    {"infinity", 0x7FF0000000000000ull, "00 00 00 00 00 00 00 80 FF 7F"},
    {"minus infinity", 0xFFF0000000000000ull, "00 00 00 00 00 00 00 80 FF FF"},
    {"quiet NaN", 0x7FF8000000000000ull, "00 00 00 00 00 00 00 C0 FF 7F"},
    {"NaN with payload", 0xFFF8000000000123ull, "00 18 09 00 00 00 00 C0 FF FF"},
};

TEST(Extended80, WritesTheExactBytesOfEveryKindOfDouble) {
  for (const auto& c : kEncodeCases) {
    EXPECT_EQ(HexOf(DoubleToExtended80(FromBits(c.doubleBits))), c.hex) << c.name;
  }
}

// NaN payloads must come back as well: 0x123 is shifted left by 11 bits to 0x91800, seen as 00 18
// 09, and shifted right again on reading.
TEST(Extended80, ReadsBackEveryKindOfDoubleBitForBit) {
  for (const auto& c : kEncodeCases) {
    EXPECT_EQ(Bits(Extended80ToDouble(FromHex10(c.hex))), c.doubleBits) << c.name;
  }
}

// Extended values that are not doubles: rounding, overflow, underflow and
// the encodings the x87 treats as invalid.
struct DecodeCase {
  const char* name;
  const char* hex;
  std::uint64_t doubleBits;
};

// The significand has 64 bits and a double keeps 53, so the low 11 are rounded away and half an
// ulp is 0x400, written 00 04. A tie goes to the even neighbour: 0x400 falls to 0, while 0xC00,
// one and a half ulps, rises to 2. Denormals keep fewer bits: exponent 0x3BCE with top byte E0 is
// 3.5 times 2^-1074 and becomes 4. NaN payloads are cut off and not rounded, and the invalid
// encodings give one fixed negative quiet NaN.
const DecodeCase kDecodeCases[] = {
    {"half an ulp above one rounds to even (down)", "00 04 00 00 00 00 00 80 FF 3F", 0x3FF0000000000000ull},
    {"just over half an ulp rounds up", "01 04 00 00 00 00 00 80 FF 3F", 0x3FF0000000000001ull},
    {"half an ulp above an odd significand rounds up", "00 0C 00 00 00 00 00 80 FF 3F", 0x3FF0000000000002ull},
    {"below half an ulp rounds down", "FF 03 00 00 00 00 00 80 FF 3F", 0x3FF0000000000000ull},
    {"rounding carries into the exponent", "00 FC FF FF FF FF FF FF FF 3F", 0x4000000000000000ull},
    {"largest double plus half an ulp overflows", "00 FC FF FF FF FF FF FF FE 43", 0x7FF0000000000000ull},
    {"2^1024 is too large", "00 00 00 00 00 00 00 80 FF 43", 0x7FF0000000000000ull},
    {"largest extended, negative", "FF FF FF FF FF FF FF FF FE FF", 0xFFF0000000000000ull},
    {"2^-1075 is a tie and rounds to zero", "00 00 00 00 00 00 00 80 CC 3B", 0x0000000000000000ull},
    {"just over 2^-1075 rounds to the smallest denormal", "01 00 00 00 00 00 00 80 CC 3B", 0x0000000000000001ull},
    {"2^-1076 underflows to minus zero", "00 00 00 00 00 00 00 80 CB BB", 0x8000000000000000ull},
    {"denormal rounding up to the smallest normal", "00 FC FF FF FF FF FF FF 00 3C", 0x0010000000000000ull},
    {"denormal tie rounds to even (up)", "00 00 00 00 00 00 00 E0 CE 3B", 0x0000000000000004ull},
    {"extended denormal", "01 00 00 00 00 00 00 00 00 00", 0x0000000000000000ull},
    {"pseudo-denormal", "00 00 00 00 00 00 00 80 00 80", 0x8000000000000000ull},
    {"unnormal is invalid", "00 00 00 00 00 00 00 40 FF 3F", 0xFFF8000000000000ull},
    {"pseudo-zero is invalid", "00 00 00 00 00 00 00 00 FF 3F", 0xFFF8000000000000ull},
    {"pseudo-infinity is invalid", "00 00 00 00 00 00 00 00 FF 7F", 0xFFF8000000000000ull},
    {"signalling NaN comes out quiet", "00 08 00 00 00 00 00 80 FF 7F", 0x7FF8000000000001ull},
    {"NaN payload keeps its top bits", "FF FF 00 00 00 00 00 E0 FF 7F", 0x7FFC00000000001Full},
};

TEST(Extended80, RoundsToTheNearestDoubleAndRejectsInvalidEncodings) {
  for (const auto& c : kDecodeCases) {
    EXPECT_EQ(Bits(Extended80ToDouble(FromHex10(c.hex))), c.doubleBits) << c.name;
  }
}

TEST(Extended80, SignallingNaNIsWrittenQuiet) {
  // The payload 1 moves up 11 bits to 0x800, and the quiet bit turns the top byte from 80 into C0.
  EXPECT_EQ(HexOf(DoubleToExtended80(FromBits(0x7FF0000000000001ull))), "00 08 00 00 00 00 00 C0 FF 7F");
}

TEST(Extended80, EveryNonNaNDoubleSurvivesTheRoundTrip) {
  // The fixed seed gives the same sequence on each run, so a failure can be reproduced. Random bit
  // patterns, unlike random values in a range, reach the whole span of exponents.
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    const double d = FromBits(bits);
    // NaNs are left out because a signalling one comes back quiet, with different bits.
    if (std::isnan(d)) continue;
    ASSERT_EQ(Bits(Extended80ToDouble(DoubleToExtended80(d))), bits) << std::hex << bits;
  }
}

#if defined(__x86_64__) || defined(__i386__)
// On an x87 host the hardware is an independent referee: its long double is
// this very format. (The code under test never uses long double.)
TEST(Extended80, AgreesWithTheX87OnRandomEncodings) {
  // Some platforms give long double another format; 64 significand bits confirm the x87 one,
  // without which copying ten raw bytes would mean nothing.
  static_assert(std::numeric_limits<long double>::digits == 64);
  std::mt19937_64 random(42);
  for (int i = 0; i < 200000; ++i) {
    TExtended80 e{};
    const std::uint64_t significand = random();
    std::uint64_t se = random();
    // Keep most exponents near the double range so rounding is exercised.
    if (i % 4 != 0) se = (se & 0x8000) | (0x3800 + (se >> 16) % 0x1000);
    for (int k = 0; k < 8; ++k) e[k] = static_cast<Byte>(significand >> (8 * k));
    e[8] = static_cast<Byte>(se);
    e[9] = static_cast<Byte>(se >> 8);
    const int exponent = (e[9] << 8 | e[8]) & 0x7FFF;
    const bool integerBit = (significand >> 63) != 0;
    // The hardware's answer for invalid encodings depends on the model; those
    // are pinned by the table above.
    if (!integerBit && exponent != 0) continue;
    long double ld = 0;
    // Only ten bytes carry the value; the rest of a long double in memory is padding.
    std::memcpy(&ld, e.data(), 10);
    const double hw = static_cast<double>(ld);
    const double ours = Extended80ToDouble(e);
    // For NaNs it is enough that both sides agree on NaN; the exact bits are left to the tables.
    if (std::isnan(hw)) {
      ASSERT_TRUE(std::isnan(ours));
      continue;
    }
    ASSERT_EQ(Bits(ours), Bits(hw)) << HexOf(e);
  }
}

TEST(Extended80, WritesWhatTheX87Writes) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 100000; ++i) {
    const double d = FromBits(random());
    if (std::isnan(d)) continue;
    // Widening a double to long double is exact, so the ten bytes must match whatever the rounding
    // mode.
    long double ld = d;
    TExtended80 hw{};
    std::memcpy(hw.data(), &ld, 10);
    ASSERT_TRUE(DoubleToExtended80(d) == hw) << HexOf(hw);
  }
}
#endif

}  // namespace
