// Access paths: a field whose value is not stored but derived, for each
// article, by following a chain of references from article to article.
//
// No article class of the program declares an access path: the description
// (TInfosAcces) and the per-field state (TInfosAccesPourChamp) exist so that
// a published field can carry a path and a field can tell that it has one,
// but tables never build a derived field (TCustomChamp::AvecInfosAcces is
// false for every field they create).
#pragma once

#include "database/TableauxArticles.h"
#include "framework/ObjetAbonnant.h"

class TBase;

// The ordered steps of a path: (article class, field number, filter). The
// path owns the filters of its steps.
class TInfosAcces : public TArrayOfItemInfoAcces {
  Q_CLASS(TInfosAcces, TArrayOfItemInfoAcces)
 public:
  TInfosAcces() : TArrayOfItemInfoAcces(32, true, false, false) {}
  ~TInfosAcces() override;
};

// The state of one derived field: the path (not owned), whether a change
// along it made the cached values stale, and the base of its tables.
class TInfosAccesPourChamp : public TObjetAbonne {
  Q_CLASS(TInfosAccesPourChamp, TObjetAbonne)
 public:
  explicit TInfosAccesPourChamp(TInfosAcces* chemin = nullptr) : Chemin(chemin) {}
  // Any event of a field along the path marks the cached values stale.
  bool RecevoirEvenement(TObjetAbonnant* emetteur, TypeEventId evenement, TObject* parametre) override {
    Perime = true;
    return true;
  }

  bool Perime = false;
  TInfosAcces* Chemin = nullptr;
  TBase* Base = nullptr;
};
