// The working session of a base and the connection routines that open and
// close the current base for the connected user.
//
// The session knows whether the base has unsaved changes and tells its
// subscribers when that changes (EvtSessionModifiee, sender the session's
// publisher, parameter the session). The library's session never becomes
// modified (PeutEtreModifiee false); the program's session classes say when
// it may.
//
// ConnecterBase reads the whole base inside a wait window, then the
// connected user's per-base settings file: the base file name with its
// extension replaced by "." and the user's code ("Lycee.SMP" -> "Lycee.SPR").
// A code that is not letters and digits names no file: the base then takes
// its per-user defaults and nothing is written.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/ObjetAbonnant.h"
#include "platform/Hook.h"

class TNetBase;

class ISessionDeTravail : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{8B1E2F40-3C6D-4A57-9F21-6D0B7C2E4A19}");
  virtual void SetBase(TNetBase* base) = 0;
  virtual void MarquerNonModifiee() = 0;
  virtual void MarquerModifiee() = 0;
  virtual bool Modifiee() = 0;
};

extern const TypeEventId EvtSessionModifiee;

class TNetSessionDeTravail : public TObjetInterfacable, public ISessionDeTravail {
  Q_CLASS(TNetSessionDeTravail, TObjetInterfacable)
 public:
  TNetSessionDeTravail() = default;
  ~TNetSessionDeTravail() override;
  Q_INTERFACED(TObjetInterfacable)
  // Answers ISessionDeTravail, and IObjetAbonnant through its publisher.
  bool GetInterface(const TGUID& iid, void** obj) override;

  void SetBase(TNetBase* base) override { base_ = base; }
  TNetBase* Base() const { return base_; }
  // Sets the flag and publishes, when not modified and PeutEtreModifiee.
  void MarquerModifiee() override;
  // Clears the flag and publishes, when modified.
  void MarquerNonModifiee() override;
  bool Modifiee() override { return modifiee_ != 0; }
  virtual bool PeutEtreModifiee() { return false; }
  // The publisher, made on first use.
  TObjetAbonnant* Publieur();

 private:
  void Publier();
  TObjetAbonnant* publieur_ = nullptr;
  TNetBase* base_ = nullptr;
  Byte modifiee_ = 0;
};

// Runs the work inside a wait window showing the text. Default: runs it.
extern THook<void(const std::string& texte, const std::function<void()>& travail)> FairePatienterHook;

// The per-user settings file of a base for a user code ("" when the code
// cannot name a file).
std::string NomFichierReglagesUtilisateur(const std::string& nomBase, const std::string& code);

// Reads the connected user's settings file of `base` (its per-user
// defaults when there is none, or it cannot be read), and writes it (not
// when the code names no file, nor one of the base's own files: the user
// is told; a failed write loses only the settings).
void LireReglagesUtilisateur(TNetBase* base);
void EcrireReglagesUtilisateur(TNetBase* base);

// Opens `base` (the current base when nullptr): see the steps in the .cpp.
// `routine` is called with the write-through flag before the reading.
bool ConnecterBase(const std::function<void(bool)>& routine, const std::string& texte, TNetBase* base = nullptr);
// Writes the connected user's settings file (write-through and an
// uninterrupted reading only), then calls the routine.
void DeconnecterBase(const std::function<void()>& routine, TNetBase* base = nullptr);
