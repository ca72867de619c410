// The verification and trace delegates of tables and articles: they answer
// IVerifiable and ITracable for their owner (created by the owner on first
// use, with the owner as controller), and run the owner's own operations.
//
//   IVerifiable* v = SupportsAs<IVerifiable>(table);  // the table's delegate
//   TResultat* r = v->Verifier(&options);             // the table's Verifier
//
// The verification delegate keeps the options per origin and the active
// flag of a TCustomVerifiable: a verification runs the owner's check with
// the effective options (this origin's set times the given set) and, when it
// finds something, switches itself off like any verifiable.
#pragma once

#include <functional>
#include <string>

#include "database/Verification.h"
#include "framework/TraceTracable.h"

class TVerifiableDelegue : public TCustomVerifiable {
  Q_CLASS(TVerifiableDelegue, TCustomVerifiable)
 public:
  using TVerification = std::function<TResultat*(TOptionsVerification* options)>;
  TVerifiableDelegue() = default;
  TVerifiableDelegue(IInterface* proprietaire, TVerification verification)
      : TCustomVerifiable(false, proprietaire), FVerification(std::move(verification)) {}

  // Nil when inactive, without options, with Arret set or with no effective
  // option; otherwise the owner's check with (origin, effective options),
  // Arret copied back, and TraiterErreurs when something was found.
  TResultat* Verifier(TOptionsVerification* options) override;

 private:
  TVerification FVerification;
};

// The owner's trace operations, behind ITracable.
struct TOperationsTrace {
  std::function<bool()> Active;
  std::function<void(bool)> SetActive;
  std::function<std::string(TCustomTraceur*)> Entete;                 // its header lines
  std::function<std::string(bool, TCustomTraceur*)> Valeurs;          // its values
  std::function<std::string(bool, TCustomTraceur*)> Tracer;           // its whole trace
  std::function<std::string()> Texte;                                 // its short text
};

class TTracableDelegue : public TCustomTracable {
  Q_CLASS(TTracableDelegue, TCustomTracable)
 public:
  TTracableDelegue() = default;
  TTracableDelegue(IInterface* proprietaire, TOperationsTrace operations)
      : TCustomTracable(proprietaire), FOperations(std::move(operations)) {}

  Boolean GetTraceActive() override { return FOperations.Active ? FOperations.Active() : true; }
  void SetTraceActive(Boolean actif) override {
    if (FOperations.SetActive) FOperations.SetActive(actif);
  }
  std::string TracerProprietes(TCustomTraceur* traceur) override {
    return FOperations.Entete ? FOperations.Entete(traceur) : std::string();
  }
  std::string TracerElements(Boolean detaille, TCustomTraceur* traceur) override {
    return FOperations.Valeurs ? FOperations.Valeurs(detaille, traceur) : std::string();
  }
  std::string Tracer(Boolean detaille, TCustomTraceur* traceur) override {
    return FOperations.Tracer ? FOperations.Tracer(detaille, traceur) : std::string();
  }
  std::string TexteTrace() override { return FOperations.Texte ? FOperations.Texte() : std::string(); }

 private:
  TOperationsTrace FOperations;
};
