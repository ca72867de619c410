// An environment variable set for the guard's lifetime: its former value,
// or its absence, is put back at the end.
//
//   testsupport::TVariableEnvironnement dossier("QUILLON_SHARE_DIR", partage);
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testsupport {

class TVariableEnvironnement {
 public:
  TVariableEnvironnement(const char* nom, const std::string& valeur) : nom_(nom) {
    if (const char* avant = std::getenv(nom)) avant_ = avant;
    setenv(nom, valeur.c_str(), 1);
  }
  ~TVariableEnvironnement() {
    if (avant_)
      setenv(nom_, avant_->c_str(), 1);
    else
      unsetenv(nom_);
  }
  TVariableEnvironnement(const TVariableEnvironnement&) = delete;
  TVariableEnvironnement& operator=(const TVariableEnvironnement&) = delete;

 private:
  const char* nom_;
  std::optional<std::string> avant_;
};

}  // namespace testsupport
