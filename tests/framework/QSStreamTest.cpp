// A block with its size in front.
#include "framework/QSStream.h"

#include <gtest/gtest.h>

#include "platform/Streams.h"
#include "support/TestSupport.h"

namespace {

TEST(QSStreamTest, BlockWithItsSize) {
  TMemoryStream flux;
  const Byte donnees[] = {1, 2, 3};
  ASSERT_TRUE(QSStream::EcrireBlocAvecTaille(flux, donnees, 3));
  ASSERT_TRUE(QSStream::EcrireBlocAvecTaille(flux, donnees, 1));
  // Each block is a four-byte little-endian size followed by its data, so the second one is 01 00
  // 00 00 then 01.
  EXPECT_EQ(testsupport::Hex(flux.Bytes()), "03 00 00 00 01 02 03 01 00 00 00 01");
  flux.SetPosition(0);
  Byte lu[3] = {};
  EXPECT_TRUE(QSStream::LireBlocAvecTaille(flux, lu, 3));
  EXPECT_EQ(lu[2], 3);
  // A block of another size: false, and the stream stays in step.
  Byte deux[2] = {9, 9};
  // Two bytes are asked for but the block holds one. That byte is still copied and consumed, which
  // leaves the stream at its end.
  EXPECT_FALSE(QSStream::LireBlocAvecTaille(flux, deux, 2));
  EXPECT_EQ(deux[0], 1);
  EXPECT_EQ(flux.Remaining(), 0);
}

TEST(QSStreamTest, ShortStreamsAnswerFalse) {
  TMemoryStream flux;
  // The size announces eight bytes and only two follow.
  const Byte tronque[] = {8, 0, 0, 0, 1, 2};
  flux.WriteBuffer(tronque, sizeof tronque);
  flux.SetPosition(0);
  Byte lu[8];
  EXPECT_FALSE(QSStream::LireBlocAvecTaille(flux, lu, 8));
  TMemoryStream vide;
  // Here even the size is missing.
  EXPECT_FALSE(QSStream::LireBlocAvecTaille(vide, lu, 8));
}

}  // namespace
