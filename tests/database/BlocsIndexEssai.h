// Tables made in a scope hold at most a few entries in a block of each
// index, so that a test of a few hundred records splits, merges and drops
// blocks all along.
#pragma once

#include <cstddef>

#include "database/RecordStoreIndex.h"

class TBlocsIndexDe {
 public:
  explicit TBlocsIndexDe(std::size_t n) : avant_(xi::EntreesParBlocIndex) { xi::EntreesParBlocIndex = n; }
  ~TBlocsIndexDe() { xi::EntreesParBlocIndex = avant_; }
  TBlocsIndexDe(const TBlocsIndexDe&) = delete;
  TBlocsIndexDe& operator=(const TBlocsIndexDe&) = delete;

 private:
  std::size_t avant_;
};
