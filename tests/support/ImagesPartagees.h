// The program's pictures, built beside it, made reachable for the time of a
// test: QUILLON_SHARE_DIR points at `dossier` while the guard lives, and the
// former setting is put back.
#pragma once

#include "support/VariableEnvironnement.h"

namespace testsupport {

class TImagesPartagees {
 public:
  explicit TImagesPartagees(const char* dossier) : partage_("QUILLON_SHARE_DIR", dossier) {}

 private:
  TVariableEnvironnement partage_;
};

}  // namespace testsupport
