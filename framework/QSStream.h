// One block of bytes with its size in front, written to and read from a
// stream (the per-user settings block of the application): the size as a
// 4-byte integer, then the bytes, as TBinaryFormatterWithSize writes blocks.
#pragma once

#include "platform/Types.h"

class TStream;

class QSStream {
 public:
  QSStream() = delete;
  // True when the whole block was written.
  static bool EcrireBlocAvecTaille(TStream& flux, const void* donnees, Integer taille);
  // True when a block of exactly `taille` bytes was read. A stored block of
  // another size fills what fits and is skipped whole (the stream stays in
  // step), and the answer is false; so is a stream that ends early.
  static bool LireBlocAvecTaille(TStream& flux, void* donnees, Integer taille);
};
