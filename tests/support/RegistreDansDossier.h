// The program's settings registry opened in a settings folder of the test's
// own for the guard's lifetime: QUILLON_CONFIG_DIR points at `dossier`, the
// registry is opened as the program opens it, then freed, and the former
// setting put back.
//
//   testsupport::TempDir dir;
//   testsupport::TRegistreDansDossier registre(dir.File("config"));
//
// A fixture whose registry opens after its base (BaseSurDisque::SetUp) keeps
// a std::optional of it, emplaced in SetUp and reset in TearDown.
#pragma once

#include <string>

#include "application/ApplicationZV.h"
#include "application/Registre.h"
#include "support/VariableEnvironnement.h"

namespace testsupport {

class TRegistreDansDossier {
 public:
  explicit TRegistreDansDossier(const std::string& dossier) : dossier_("QUILLON_CONFIG_DIR", dossier) {
    InitialiserRegistre(ProcedureVersionProduit, 10);
  }
  ~TRegistreDansDossier() { LibererRegistre(); }

 private:
  TVariableEnvironnement dossier_;
};

}  // namespace testsupport
