// The program's pictures, built beside it, made reachable for the time of a
// test: QUILLON_SHARE_DIR points at `dossier` while the guard lives, and the
// former setting is put back.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testsupport {

class TImagesPartagees {
 public:
  explicit TImagesPartagees(const char* dossier) {
    if (const char* avant = std::getenv("QUILLON_SHARE_DIR")) avant_ = avant;
    setenv("QUILLON_SHARE_DIR", dossier, 1);
  }
  ~TImagesPartagees() {
    if (avant_)
      setenv("QUILLON_SHARE_DIR", avant_->c_str(), 1);
    else
      unsetenv("QUILLON_SHARE_DIR");
  }
  TImagesPartagees(const TImagesPartagees&) = delete;
  TImagesPartagees& operator=(const TImagesPartagees&) = delete;

 private:
  std::optional<std::string> avant_;
};

}  // namespace testsupport
