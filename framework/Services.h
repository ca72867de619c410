// Idle-time services. Work that must not run inside a user action is done by
// services (TServiceQuillon): named publishers with an active flag and one
// treatment. TServicesApplication keeps the registered services in two kinds
// (0 and 1) of three priority lists (0 runs first) and runs the active
// services of one kind when asked.
//
// The application's main loop owns the calling: it runs
// TServicesApplication::Executer(0) whenever its message queue is empty (and
// once more after the loop, followed by ToutDesactiver), and Executer(1) from
// the widget application's idle event. Nothing here waits for messages.
//
// Each service reaches its data through a store (framework/StockageDonnees.h)
// and is itself reached through a class-level singleton (TSingletonService and
// its subclasses) that creates it on first use.
#pragma once

#include <string>
#include <vector>

#include "framework/ClasseFinalisable.h"
#include "framework/ObjetAbonnant.h"
#include "framework/StockageDonnees.h"

// Notified with a nil parameter when a service's active flag changes.
inline const TypeEventId EvenementActivationService = TObjetAbonnant::NouvelIdentifiantEvent();
// Notified with the result when a run of a service produced one.
inline const TypeEventId EvenementResultatService = TObjetAbonnant::NouvelIdentifiantEvent();

class TServiceQuillon;

class IServiceApplication : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}");
  virtual std::string GetNom() = 0;
  virtual Boolean GetActif() = 0;
  virtual void SetActif(Boolean actif) = 0;
  virtual Boolean GetUneSeuleFois() = 0;
  virtual void SetUneSeuleFois(Boolean uneSeuleFois) = 0;
  // Runs the service's treatment once; answers its result (nil: none).
  virtual TObject* Executer() = 0;
};

class IServiceObjets : public IServiceApplication {
 public:
  static constexpr TGUID IID = TGUID::Parse("{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}");
  virtual Boolean Ajouter(TObject* objet) = 0;
  virtual Boolean Retirer(TObject* objet) = 0;
  virtual Integer IndiceDe(TObject* objet) = 0;
};

class IServiceInterfaces : public IServiceApplication {
 public:
  static constexpr TGUID IID = TGUID::Parse("{F8BCB4C7-9BA5-4079-A002-0A0301413796}");
  virtual Boolean Ajouter(IInterface* intf) = 0;
  virtual Boolean Retirer(IInterface* intf) = 0;
};

// The registry of services: class operations only. Services are held by
// their IServiceApplication reference (whatever interface the caller held,
// the service's own IServiceApplication is kept, so that one service is one
// entry). The registry never owns a service.
class TServicesApplication : public TClasseFinalisable {
  Q_CLASS_META(TServicesApplication, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  static constexpr Integer NombreGenres = 2;
  static constexpr Integer NombrePriorites = 3;

  // Once: registers the class for finalisation and creates the six lists.
  static void Initialiser();
  static Boolean Initialise() { return listes_ != nullptr; }
  // Moves the service to the list of (genre, priorite), appended at its end;
  // with `activer`, switches it on. Answers true when it was not registered
  // before. A kind outside 0..1 or a priority outside 0..2 raises ERangeError.
  static Boolean Inscrire(IServiceApplication* service, Integer genre, Integer priorite,
                          Boolean activer);
  // Takes the service out of the first list of each kind that holds it (kind
  // 0, then kind 1; priority 0, 1, 2); answers whether it was found. Does
  // nothing (and creates nothing) before the registry's first use.
  static Boolean Retirer(IServiceApplication* service);
  // The same for a service object (its IServiceApplication is the entry).
  static Boolean Inscrire(TServiceQuillon* service, Integer genre, Integer priorite, Boolean activer);
  static Boolean Retirer(TServiceQuillon* service);
  // Runs the active services of the kind: priority 0, then 1, then 2, each
  // list in registration order. A list's length is read when its walk
  // starts; a service taken out of the registry during the walk is not run.
  // An exception escaping a service's run goes to the caller.
  static void Executer(Integer genre);
  // Switches off every registered service.
  static void ToutDesactiver();
  // The services of one list, in order (for the application's diagnostics).
  static std::vector<IServiceApplication*> Services(Integer genre, Integer priorite);
  // Frees the lists (class finalisation); a later use initialises again.
  static void Finaliser();

 private:
  struct TListes;
  static std::vector<IServiceApplication*>& Liste(Integer genre, Integer priorite);
  static inline TListes* listes_ = nullptr;  // plain pointer: usable at exit
};

// A service: a named publisher with an active flag and one treatment. It is
// created inactive with no controller.
//
// Invariants: `enCours_` is true exactly while Executer runs the treatment
// (so a nested Executer of the same service runs nothing); it is cleared on
// every way out of a run, an exception included, so that a treatment that
// raised once does not stop the service for the rest of the session.
class TServiceQuillon : public TObjetAbonnant, public IServiceApplication {
  Q_CLASS(TServiceQuillon, TObjetAbonnant)
 public:
  // The store is freed with the service when its owner is the service.
  TServiceQuillon(const std::string& nom, TStockageDonnees* stockage);
  // Switches the service off (subscribers are told when it was on), takes it
  // out of the registry, frees the store it owns.
  ~TServiceQuillon() override;
  Q_INTERFACED(TObjetAbonnant)
  bool GetInterface(const TGUID& iid, void** obj) override;

  std::string GetNom() override { return nom_; }
  Boolean GetActif() override { return actif_; }
  // When the value changes: stores it and notifies EvenementActivationService.
  void SetActif(Boolean actif) override;
  Boolean GetUneSeuleFois() override { return uneSeuleFois_; }
  void SetUneSeuleFois(Boolean uneSeuleFois) override { uneSeuleFois_ = uneSeuleFois; }
  // Nil at once when a run is under way. Otherwise: purges the store of the
  // data of ended threads, runs Traitement, notifies EvenementResultatService
  // with a result that is not nil, and switches a one-shot service off.
  // Does not look at the active flag (the registry does).
  TObject* Executer() override;

  Boolean EnCours() const { return enCours_; }
  TStockageDonnees* Stockage() const { return stockage_; }
  // The calling thread's data.
  TObject* Donnees() { return stockage_ ? stockage_->Donnees() : nullptr; }

 protected:
  // The service's work: answers a result object or nil.
  virtual TObject* Traitement() = 0;
  // For subclasses that make their store once constructed (the store's
  // owner may then be the service itself).
  void SetStockage(TStockageDonnees* stockage) { stockage_ = stockage; }

 private:
  std::string nom_;
  Boolean uneSeuleFois_ = false;
  Boolean enCours_ = false;
  Boolean actif_ = false;
  TStockageDonnees* stockage_;
};

// A service whose data, per thread, is an object list (its store answers
// TObjectList objects).
class TServiceObjets : public TServiceQuillon, public IServiceObjets {
  Q_CLASS(TServiceObjets, TServiceQuillon)
 public:
  TServiceObjets(const std::string& nom, TStockageDonnees* stockage) : TServiceQuillon(nom, stockage) {}
  Q_INTERFACED(TServiceQuillon)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // IServiceObjets repeats IServiceApplication: both answer the service's.
  std::string GetNom() override { return TServiceQuillon::GetNom(); }
  Boolean GetActif() override { return TServiceQuillon::GetActif(); }
  void SetActif(Boolean actif) override { TServiceQuillon::SetActif(actif); }
  Boolean GetUneSeuleFois() override { return TServiceQuillon::GetUneSeuleFois(); }
  void SetUneSeuleFois(Boolean u) override { TServiceQuillon::SetUneSeuleFois(u); }
  TObject* Executer() override { return TServiceQuillon::Executer(); }

  // Appends the object to the calling thread's list unless already there.
  Boolean Ajouter(TObject* objet) override;
  // Takes the object out without freeing it, whatever the list's ownership.
  Boolean Retirer(TObject* objet) override;
  // Position in the calling thread's list, -1 when absent.
  Integer IndiceDe(TObject* objet) override;

 protected:
  TObjectList* Liste() { return static_cast<TObjectList*>(Donnees()); }
};

// A service whose data is an interface list. Without a store it makes its
// own single-list store (TStockageInterfaces), which it owns.
class TServiceInterfaces : public TServiceQuillon, public IServiceInterfaces {
  Q_CLASS(TServiceInterfaces, TServiceQuillon)
 public:
  TServiceInterfaces(const std::string& nom, TStockageDonnees* stockage);
  Q_INTERFACED(TServiceQuillon)
  bool GetInterface(const TGUID& iid, void** obj) override;

  std::string GetNom() override { return TServiceQuillon::GetNom(); }
  Boolean GetActif() override { return TServiceQuillon::GetActif(); }
  void SetActif(Boolean actif) override { TServiceQuillon::SetActif(actif); }
  Boolean GetUneSeuleFois() override { return TServiceQuillon::GetUneSeuleFois(); }
  void SetUneSeuleFois(Boolean u) override { TServiceQuillon::SetUneSeuleFois(u); }
  TObject* Executer() override { return TServiceQuillon::Executer(); }

  // Appends unless present; answers whether it was appended.
  Boolean Ajouter(IInterface* intf) override;
  // Removes it; answers whether it was there.
  Boolean Retirer(IInterface* intf) override;

 protected:
  TListeInterfaces* Liste() { return static_cast<TListeInterfaces*>(Donnees()); }
};

// ---------------------------------------------------------------------------
// Singletons of services

// Metaclass of the service singletons: the finalisation plus the class
// operation Service, which creates the class's service on first use
// (registering it with TServicesApplication and with class finalisation).
struct TSingletonServiceMeta : TClasseFinalisableMeta {
  IServiceApplication* (*Service)();

  template <class T>
  static TSingletonServiceMeta Of(TClassInfo base) {
    return {TClasseFinalisableMeta::Of<T>(base), &T::Service};
  }
};
// "class of TSingletonService".
using TSingletonServiceClass = const TSingletonServiceMeta*;

// Class operations that reach a service through its singleton class. Each
// takes the singleton's class reference (the class method's Self), so that a
// concrete singleton's own Service is the one called; concrete singletons
// offer the same operations without it (see TSingletonRamasseMiettes).
class TSingletonService : public TClasseFinalisable {
  Q_CLASS_META(TSingletonService, TClasseFinalisable, TSingletonServiceMeta)
 public:
  // Abstract here: no service.
  static IServiceApplication* Service() { return nullptr; }
  static void Finaliser() {}

  static Boolean GetActif(TSingletonServiceClass classe);
  static void SetActif(TSingletonServiceClass classe, Boolean actif);
  static void SetUneSeuleFois(TSingletonServiceClass classe, Boolean uneSeuleFois);
  static TObject* Executer(TSingletonServiceClass classe);
  // The service queried as IObjetAbonnant.
  static void Abonner(TSingletonServiceClass classe, TObject* abonne,
                      const std::vector<TypeEventId>& evenements);
  static void Desabonner(TSingletonServiceClass classe, TObject* abonne);

 protected:
  static IServiceApplication* ServiceDe(TSingletonServiceClass classe);
};

class TSingletonServiceObjets : public TSingletonService {
  Q_CLASS_META(TSingletonServiceObjets, TSingletonService, TSingletonServiceMeta)
 public:
  // Through the service's IServiceObjets; false / -1 when it has none.
  static Boolean Ajouter(TSingletonServiceClass classe, TObject* objet);
  static Boolean Retirer(TSingletonServiceClass classe, TObject* objet);
  static Integer IndiceDe(TSingletonServiceClass classe, TObject* objet);
};

class TSingletonServiceInterfaces : public TSingletonService {
  Q_CLASS_META(TSingletonServiceInterfaces, TSingletonService, TSingletonServiceMeta)
 public:
  // Through the service's IServiceInterfaces; false when it has none.
  static Boolean Ajouter(TSingletonServiceClass classe, IInterface* intf);
  static Boolean Retirer(TSingletonServiceClass classe, IInterface* intf);
};
