// Pieces shared by the serialisable objects that answer ITracable themselves
// (descriptions, parameters, serialisable objects, trees): the trace on/off
// flag, kept by a companion TCustomTracable created on first use with the
// object as its controller (their "classe" block is TracerBlocClasse).
#pragma once

#include <memory>
#include <string>

#include "framework/TraceTracable.h"

class TCompagnonTrace {
 public:
  // On until switched off (the companion is made only then).
  Boolean Active() const { return compagnon_ ? compagnon_->GetTraceActive() : true; }
  void SetActive(IInterface* proprietaire, Boolean actif) {
    if (!compagnon_) compagnon_ = std::make_unique<TCustomTracable>(proprietaire);
    compagnon_->SetTraceActive(actif);
  }

 private:
  std::unique_ptr<TCustomTracable> compagnon_;
};
