// The collectables service: objects that keep caches of other objects (the
// article factories, the transient tables) register as collectables, and the
// idle loop asks each of them to collect (free what it holds) on every pass
// of the kind-0 services. It is the third idle-time service beside the
// garbage collector and the verification service.
//
//   TSingletonCollectables::Ajouter(maFabrique);    // at creation
//   TSingletonCollectables::Retirer(maFabrique);    // at destruction
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "database/Resultats.h"
#include "framework/ICollectable.h"
#include "framework/Services.h"

// The service's per-thread store of held collectables; each thread remembers
// its list until the store is purged or destroyed.
class TStockageCollectablesParThread : public TStockageInterfacesParThread {
  Q_CLASS(TStockageCollectablesParThread, TStockageInterfacesParThread)
 public:
  explicit TStockageCollectablesParThread(TObject* proprietaire);
  ~TStockageCollectablesParThread() override;
  TObject* Donnees() override;
  void Nettoyer() override;

 private:
  Boolean destructionCommencee_ = false;
  TCacheDonneesParThread<TStockageCollectablesParThread> cache_;
};

// Holds ICollectable interfaces only, and is itself a collectable whose
// options are the service's own ({OC_Globale} at creation).
class TServiceCollectables : public TServiceInterfaces, public ICollectable {
  Q_CLASS(TServiceCollectables, TServiceInterfaces)
 public:
  explicit TServiceCollectables(const std::string& nom);
  ~TServiceCollectables() override;
  Q_INTERFACED(TServiceInterfaces)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // Refuses (false) an interface whose object does not answer ICollectable.
  Boolean Ajouter(IInterface* intf) override;
  Boolean Retirer(IInterface* intf) override;
  // The held collectables of the calling thread, in order.
  std::vector<ICollectable*> Collectables();

  // ICollectable.
  TypeOptionsCollecte GetOptions() override { return options_; }
  void SetOptions(TypeOptionsCollecte options) override { options_ = options; }
  Boolean GetCollecteActive() override { return collecteActive_; }
  void SetCollecteActive(Boolean actif) override { collecteActive_ = actif; }
  void AjouterOptions(TypeOptionsCollecte options) override { options_ += options; }
  void RetirerOptions(TypeOptionsCollecte options) override { options_ -= options; }
  // Nothing when the service's options share none with `options` (or its
  // collection is off); otherwise every held collectable collects with the
  // service's options, each error attached to `erreur` under
  // "TServiceCollectables.Collecter".
  void Collecter(TypeOptionsCollecte options, TResultat*& erreur) override;

  // Pass an option change on to every held collectable.
  virtual void AjouterOptionsCollectables(TypeOptionsCollecte options);
  virtual void RetirerOptionsCollectables(TypeOptionsCollecte options);

 protected:
  // The idle-time run: Collecter with the service's own options.
  TObject* Traitement() override;

 private:
  TypeOptionsCollecte options_;
  Boolean collecteActive_ = true;
};

// The one collectables service: created on first use ("TSingletonCollectables"),
// registered with the idle-time services as kind 0, priority 2, active, and
// unregistered and freed by the class's finalisation.
class TSingletonCollectables : public TSingletonServiceInterfaces {
  Q_CLASS_META(TSingletonCollectables, TSingletonServiceInterfaces, TSingletonServiceMeta)
 public:
  static IServiceApplication* Service();
  static TServiceCollectables* Instance();
  static void Finaliser();

  static Boolean Ajouter(IInterface* intf) { return TSingletonServiceInterfaces::Ajouter(StaticClass(), intf); }
  static Boolean Retirer(IInterface* intf) { return TSingletonServiceInterfaces::Retirer(StaticClass(), intf); }
  static Boolean GetActif() { return TSingletonService::GetActif(StaticClass()); }
  static void SetActif(Boolean actif) { TSingletonService::SetActif(StaticClass(), actif); }

 private:
  static inline TServiceCollectables* service_ = nullptr;  // plain pointer: usable at exit
};
