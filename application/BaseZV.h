// The program's network base and table classes on the article database,
// and the program's base object "Base ZV" with its peer: created once at
// start-up and kept for the program's life. Its peer runs every order of
// the library in this process (the single-seat edition has no transport).
#pragma once

#include "database/ReseauTables.h"

class TInterlocuteurBase;

class TTableNetlib : public TTablePersistante {
  Q_CLASS(TTableNetlib, TTablePersistante)
 public:
  using TTablePersistante::TTablePersistante;
};

class TBaseNetlib : public TBasePersistante {
  Q_CLASS(TBaseNetlib, TBasePersistante)
 public:
  TBaseNetlib() = default;
  // The network base of that name; its name then becomes the file name of
  // the application's library base number 0 (made by the base factory when
  // missing; empty until a base file is opened).
  explicit TBaseNetlib(const std::string& nom);
};

class TBaseZV : public TBaseNetlib {
  Q_CLASS(TBaseZV, TBaseNetlib)
 public:
  TBaseZV() = default;
  // "Base ZV"; the peer type of `classeType` registered with the base, the
  // base's peer made (owned by its type) and made the current peer.
  TBaseZV(TClass classeType, TObject* proprietaire);
  TInterlocuteurBase* Interlocuteur() const { return interlocuteur_; }

 private:
  TInterlocuteurBase* interlocuteur_ = nullptr;
};
