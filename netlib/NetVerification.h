// Verification of a library base and of its tables' records.
//
// A base verifies each of its tables with TOptionsVerificationBase, which
// remembers which tables failed. A table verifies its records one at a time
// with TOptionsVerificationTable; the check of one record is the table's
// article verifier (TVerificationArticle): its own check, repeated while it
// corrects and asks to check again, then every rule the data code added.
#pragma once

#include "database/Verification.h"
#include "framework/EnsemblesBits.h"
#include "framework/Erreur.h"

class TNetBase;
class TNetXi;

// The options of the check of one record: the corrections made, whether to
// check again after a correction, whether the table goes on with the next
// record.
class TOptionsVerificationArticle : public TOptionsVerification {
  Q_CLASS(TOptionsVerificationArticle, TOptionsVerification)
 public:
  TOptionsVerificationArticle() = default;
  TOptionsVerificationArticle(Byte origine, TypeOptionsVerification options)
      : TOptionsVerification(origine, options) {}

  Integer NombreCorrections = 0;
  bool Reessayer = true;
  bool Continuer = true;
};

// The options of one run over a table's records.
class TOptionsVerificationTable : public TOptionsVerificationArticle {
  Q_CLASS(TOptionsVerificationTable, TOptionsVerificationArticle)
 public:
  TOptionsVerificationTable() = default;
  TOptionsVerificationTable(Byte origine, TypeOptionsVerification options, TNetXi* table)
      : TOptionsVerificationArticle(origine, options), Table(table) {}

  TNetXi* Table = nullptr;
};

// The options of one run over a base: bit N of TablesEnErreur is set when
// table N failed.
class TOptionsVerificationBase : public TOptionsVerification {
  Q_CLASS(TOptionsVerificationBase, TOptionsVerification)
 public:
  TOptionsVerificationBase() = default;
  TOptionsVerificationBase(Byte origine, TypeOptionsVerification options, TNetBase* base, Integer nombreTables)
      : TOptionsVerification(origine, options), Base(base), TablesEnErreur(nombreTables + 1) {}

  TNetBase* Base = nullptr;
  TArrayOfBit TablesEnErreur;
};

// The verifier of the records of one table. It owns the rules it is given
// (objects answering IVerifiable, which check the table's current record)
// and allows corrections for both origins.
class TVerificationArticle : public TCustomVerifiable {
  Q_CLASS(TVerificationArticle, TCustomVerifiable)
 public:
  TVerificationArticle();

  // Adds a rule; an object that does not answer IVerifiable is refused
  // (false) and stays the caller's.
  bool AjouterRegle(TObject* regle);
  Integer NombreRegles() { return Count(); }

  // Checks the current record (see the .cpp); the caller's Arret and
  // Continuer take the run's values.
  TErreur* VerifierArticle(TOptionsVerificationArticle* options);

 protected:
  // The verifier's own check of the record; nil when it passes.
  virtual TResultat* VerifierPropre(TOptionsVerificationArticle*) { return nullptr; }
  // Corrects what the own check found; clears Reessayer unless the record
  // is to be checked again.
  virtual void Corriger(TOptionsVerificationArticle* options) { options->Reessayer = false; }
  // Called once the record was checked, with what was found.
  virtual void ApresVerification(TOptionsVerificationArticle*, TErreur*) {}
};

// Attaches a result (an error or another result, nil: nothing) under
// `parent`, made with `titre` when nil.
void RattacherResultat(TResultat* resultat, TErreur*& parent, const std::string& titre);
