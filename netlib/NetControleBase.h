// The base control object and the control file (".SMP"). A base on disk is
// a control file, named by the base file name, and beside it one table file
// per declared table (same stem, the table code as extension). The control
// file holds the base's parameters and is the base's lock: while a base is
// open its control file stays open in mode 1 (exclusive advisory lock), so
// another program opening the same base fails to open it and its control
// object stays closed (EstOuverte false).
#pragma once

#include "netlib/NetFichier.h"

class IControleBase : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{4F0C55E2-7A51-4C1B-9E0B-4C3F1E6A2D11}");
  virtual Integer NombreOuvertures() = 0;
  virtual bool EstOuverte() = 0;
  virtual bool ControleInactif() = 0;
  virtual void SetControleInactif(bool inactif) = 0;
  // A flag the library only saves and restores around a read of the base.
  virtual bool Preserve() = 0;
  virtual void SetPreserve(bool valeur) = 0;
  virtual bool EcritureDirecte() = 0;
  virtual void SetEcritureDirecte(bool valeur) = 0;
  virtual void Ouvrir(bool drapeau, Integer mode, Integer niveau) = 0;
  virtual void FermerControle(bool tout) = 0;
};

extern const TypeEventId EvtControleOuvert;
extern const TypeEventId EvtControleFerme;

class TNetControleBase : public TNetFichierParametres, public IControleBase {
  Q_CLASS(TNetControleBase, TNetFichierParametres)
 public:
  TNetControleBase(TNetBase* base, TClasseFormatter classe);
  ~TNetControleBase() override;
  Q_INTERFACED(TNetFichierParametres)
  bool GetInterface(const TGUID& iid, void** obj) override;

  bool EstControle() const override { return true; }

  Integer NombreOuvertures() override { return ouvertures_; }
  bool EstOuverte() override { return ouvertures_ > 0; }
  bool ControleInactif() override { return inactif_; }
  void SetControleInactif(bool inactif) override { inactif_ = inactif; }
  bool Preserve() override { return preserve_; }
  void SetPreserve(bool valeur) override { preserve_ = valeur; }
  bool EcritureDirecte() override { return ecritureDirecte_; }
  void SetEcritureDirecte(bool valeur) override { ecritureDirecte_ = valeur; }
  // See the .cpp; a failed opening is silent and leaves the object closed.
  void Ouvrir(bool drapeau, Integer mode, Integer niveau) override;
  void FermerControle(bool tout) override;

 private:
  Integer ouvertures_ = 0;
  bool inactif_ = false;
  bool ecritureDirecte_ = true;
  bool preserve_ = false;
};

// The journal of a save beside the control file `nomControle`: the renames
// that make the base's new files its files (application/JournalEnregistrement.h).
std::string NomJournalEnregistrement(const std::string& nomControle);

using TClasseControleBase = TNetControleBase* (*)(TNetBase* base, TClasseFormatter classe);
