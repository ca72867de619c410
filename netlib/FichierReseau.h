// The library file: a formatter opened over a named file or over a memory
// stream. The library reads and writes its base files through it.
//
// Sharing on this system: a file opened in mode 1 (read and write, no
// sharing) holds an exclusive advisory lock (flock) for its life, and a file
// opened for reading a shared one; an opening that meets another holder's
// lock fails like an opening refused by the system. Locks are per opening,
// so two openings within one program exclude each other too.
#pragma once

#include <string>

#include "framework/Formatter.h"
#include "platform/Hook.h"
#include "platform/ResourceStrings.h"

// Every rename by which a written file replaces another (a file of a base,
// the journal of a save): rename(2), answering 0 or the errno of the
// failure. The one place a test stops or fails a save between its renames.
using TRenommerFichierHook = THook<int(const std::string& source, const std::string& cible)>;
extern TRenommerFichierHook RenommerFichierHook;

// Makes a formatter of a given class over a stream (owning it or not): the
// library's "formatter class".
using TClasseFormatter = TCustomFormatter* (*)(TStream* flux, bool possedeFlux);
// The binary formatter, the one class the program uses.
TCustomFormatter* CreerFormatterBinaire(TStream* flux, bool possedeFlux);

Q_RESOURCESTRING(SImpossibleCreerFichier, "Impossible de créer le fichier %s");
Q_RESOURCESTRING(SImpossibleOuvrirFichier, "Impossible d'ouvrir le fichier %s");

class TFichierReseau : public TObjetInterfacable {
  Q_CLASS(TFichierReseau, TObjetInterfacable)
 public:
  // Over `flux` (owned as `possedeFlux` says), or over a new memory stream
  // of its own when nullptr.
  static TFichierReseau* CreerSurFlux(TStream* flux, TClasseFormatter classe, bool possedeFlux);
  // Opens the named file (see the .cpp for the steps). A missing file with
  // `creerSiAbsent` false raises EFCreateError without creating it; a file
  // that cannot be opened raises EFOpenError, after a bounded number of
  // attempts when `reessayer` is set (NetNombreTentatives, NetPauseTentativeMs).
  TFichierReseau(const std::string& nomFichier, Integer codeMode, TClasseFormatter classe, bool creerSiAbsent,
                 bool supprimerAvant, bool reessayer);
  ~TFichierReseau() override;

  Q_INTERFACED(TObjetInterfacable)
  // Answers IFormatter through its formatter.
  bool GetInterface(const TGUID& iid, void** obj) override;

  // Mode code 1: read and write, exclusive; any other: read only, others may
  // only read.
  static Word ModeOuverture(Integer codeMode);

  TCustomFormatter* Formatter() const { return formatter_; }
  IFormatter* Formateur() const { return formatter_; }
  TStream* Flux() const { return formatter_ ? formatter_->Flux() : nullptr; }
  const std::string& NomFichier() const { return nomFichier_; }
  // Pushes the written bytes to the disk (flush and fsync); raises
  // EWriteError on failure.
  void Synchroniser();
  // Renames the open file to `nom`, replacing a file of that name, and keeps
  // it open (and locked) under its new name; raises EWriteError on failure.
  void Renommer(const std::string& nom);

 private:
  TFichierReseau() = default;
  void Ouvrir(Integer codeMode, TClasseFormatter classe);
  void Fermer();

  TCustomFormatter* formatter_ = nullptr;
  std::string nomFichier_;
  int verrou_ = -1;  // descriptor holding the advisory lock, -1 for none
};
