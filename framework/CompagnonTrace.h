// Pieces shared by the serialisable objects that answer ITracable themselves
// (descriptions, parameters, serialisable objects, trees): the trace on/off
// flag, kept by a companion TCustomTracable created on first use with the
// object as its controller, and the "classe" block of their Tracer.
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

// The tracer's opening of the block "classe" with the object's class name,
// one level deeper its TracerProprietes and TracerElements, one level back,
// the closing of the block; a nil tracer means the default one. The caller
// checks that the trace is on.
std::string TracerBlocClasse(const std::string& nomClasse, ITracable& objet, Boolean detaille,
                             TCustomTraceur* traceur);
