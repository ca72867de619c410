/*
 * Checks the little-endian readers and writers against exact byte dumps, then reads the values
 * back from the same bytes.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>

#include "platform/ByteOrder.h"
#include "support/TestSupport.h"

namespace {

TEST(ByteOrder, IntegersAreWrittenLowByteFirst) {
  std::vector<Byte> out;
  AppendLE16(out, 0x0102);
  AppendLE32(out, 0x03040506u);
  AppendLEInt32(out, -2);
  AppendLE64(out, 0x0708090A0B0C0D0EULL);
  EXPECT_EQ(testsupport::Hex(out), "02 01 06 05 04 03 FE FF FF FF 0E 0D 0C 0B 0A 09 08 07");
  // The offsets add up the widths appended before: 2, 4, 4 and 8 bytes put the values at 0, 2, 6
  // and 10.
  EXPECT_EQ(GetLE16(&out[0]), 0x0102);
  EXPECT_EQ(GetLE32(&out[2]), 0x03040506u);
  EXPECT_EQ(GetLEInt32(&out[6]), -2);
  EXPECT_EQ(GetLE64(&out[10]), 0x0708090A0B0C0D0EULL);
}

TEST(ByteOrder, FloatsAreIeeeLittleEndian) {
  std::vector<Byte> out;
  AppendLEDouble(out, 1.0);
  AppendLESingle(out, -2.0f);
  EXPECT_EQ(testsupport::Hex(out), "00 00 00 00 00 00 F0 3F 00 00 00 C0");
  EXPECT_EQ(GetLEDouble(out.data()), 1.0);
  EXPECT_EQ(GetLESingle(out.data() + 8), -2.0f);
}

TEST(ByteOrder, ExtremesRoundTrip) {
  Byte b[8];
  for (Int64 v : {INT64_MIN, INT64_MAX, Int64(0), Int64(-1)}) {
    PutLEInt64(b, v);
    EXPECT_EQ(GetLEInt64(b), v);
  }
  PutLEInt16(b, SmallInt(-32768));
  EXPECT_EQ(GetLEInt16(b), -32768);
  PutLEDouble(b, -0.0);
  // -0.0 compares equal to 0.0, so only the sign bit shows that the sign survived.
  EXPECT_TRUE(std::signbit(GetLEDouble(b)));
  // Holds GetLE to being usable in constant expressions.
  static_assert(GetLE<Word>(std::array<Byte, 2>{0x34, 0x12}.data()) == 0x1234);
}

}  // namespace
