// Collectable lists: lists of objects that know how to collect (free or
// release) what they gathered, and whose items are collectables collected in
// turn. The idle-time collectables service (database/Collectables.h) runs
// their collection; a collectable confided to the garbage collector stops
// collecting by itself.
//
//   class TMaFabrique : public TCustomCollectable {      // frees what it made
//     void Collecter(TypeOptionsCollecte options, TResultat*& erreur) override;
//   };
//
// Collecting with options that share nothing with the collectable's own
// does nothing; otherwise each item collects with the shared options and the
// errors of the items that fail become children of one error titled
// "TCustomCollectable.Collecter".
#pragma once

#include <functional>
#include <string>

#include "framework/CompagnonTrace.h"
#include "framework/ICollectable.h"
#include "framework/ListeObjetsInterfacable.h"
#include "framework/TraceTracable.h"

class TCustomCollectable : public TListeObjetsInterfacable, public ITracable, public ICollectable {
  Q_CLASS(TCustomCollectable, TListeObjetsInterfacable)
 public:
  using TEvenementChangementCollecte = std::function<void(ICollectable* collectable)>;
  using TEvenementErreurCollecte = std::function<void(ICollectable* collectable, TResultat* erreur)>;

  // Collection on, options {OC_Globale, OC_AvecTrace, OC_AvecMessage}. Owns
  // its items when `possedeObjets`; the controller (or nil) answers every
  // interface query.
  explicit TCustomCollectable(bool possedeObjets = true, IInterface* controleur = nullptr);
  // The trace companion goes first, then the list (and its items when owned).
  ~TCustomCollectable() override;

  Q_INTERFACED(TListeObjetsInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // ICollectable.
  TypeOptionsCollecte GetOptions() override { return options_; }
  // Not passed on to the items.
  void SetOptions(TypeOptionsCollecte options) override { options_ = options; }
  Boolean GetCollecteActive() override { return collecteActive_; }
  // Fires SurChangementCollecte when the value changes.
  void SetCollecteActive(Boolean actif) override;
  // Adds (removes) the options here, then in each item.
  void AjouterOptions(TypeOptionsCollecte options) override;
  void RetirerOptions(TypeOptionsCollecte options) override;
  // Each item collects with the options shared by `options` and the
  // collectable's; see the top of this file. SurErreurCollecte is fired when
  // `erreur` is not nil at the end.
  void Collecter(TypeOptionsCollecte options, TResultat*& erreur) override;

  // ITracable: the on/off flag is the companion's.
  Boolean GetTraceActive() override { return trace_.Active(); }
  void SetTraceActive(Boolean actif) override;
  // "Options" (as TChaineCollectable::TexteOptions writes them) and
  // "CollecteActive" ("True" or "False").
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  // Each item's trace in order.
  std::string TracerElements(Boolean detaille, TCustomTraceur* traceur) override;
  // The "classe" block with the properties and elements; "" when the trace is off.
  std::string Tracer(Boolean detaille, TCustomTraceur* traceur) override;
  // Tracer (not detailed, default tracer) when the trace is on, else "".
  std::string TexteTrace() override;

  TEvenementChangementCollecte SurChangementCollecte;
  TEvenementErreurCollecte SurErreurCollecte;

 private:
  TCompagnonTrace trace_;
  Boolean collecteActive_ = true;
  TypeOptionsCollecte options_{OC_Globale, OC_AvecTrace, OC_AvecMessage};
};

// The texts of the collection options (class operations only).
class TChaineCollectable {
 public:
  TChaineCollectable() = delete;
  // "OC_Globale", "OC_AvecDestruction", "OC_AvecTrace", "OC_AvecMessage";
  // "Inconnu" for any other value.
  static std::string NomOption(TypeOptionCollecte option);
  // The options 0 to 3 in brackets, runs of consecutive options written
  // first..last, runs separated by ",": the default options give
  // "[OC_Globale,OC_AvecTrace..OC_AvecMessage]", the empty set "[]".
  static std::string TexteOptions(TypeOptionsCollecte options);
};
