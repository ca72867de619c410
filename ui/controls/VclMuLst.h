// The inner list of one list of a multi-list panel (ui/skin/QSMultiListe.h):
// a named-column list that also keeps the number of rows the panel's
// sharing gives it, a store of objects the screens attach to it (owned and
// freed with it), and the Delete key, which runs EffacerSelection. Qt-free.
#pragma once

#include "platform/Classes.h"
#include "ui/controls/VclStringList.h"

class TMListe : public TOWKStringList {
  Q_CLASS(TMListe, TOWKStringList)
 public:
  // Builds the list and its object store, then runs Configurer for the
  // owner (the base's: a class that needs more calls its own after
  // construction, as no override is reachable from a constructor).
  explicit TMListe(TComponent* owner = nullptr);
  ~TMListe() override;

  Integer NombreLignes() const { return nombreLignes_; }
  void SetNombreLignes(Integer n) { nombreLignes_ = n; }
  // The screens' per-list objects; the list owns them.
  TObjectList* Objets() const { return objets_.get(); }

  // Run on the Delete key (without Ctrl); nothing here.
  virtual void EffacerSelection() {}
  // Run once from the constructor with the owner; nothing here.
  virtual void Configurer(TComponent* owner) {}

 protected:
  // The list's own keys first, then Delete without Ctrl runs EffacerSelection.
  void KeyDown(Word& key, TShiftState shift) override;

 private:
  Integer nombreLignes_ = 0;
  std::unique_ptr<TObjectList> objets_;
};
