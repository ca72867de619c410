// The garbage collector. Interfaced objects are not reference counted, so an
// object handed out without a clear owner (a result, a visitor, a temporary
// array) is *confided* to the collector: it keeps, per thread, the list of
// the objects confided to it and frees them at the next idle pass of the
// main loop on that thread (it is the kind-0, priority-1 service), newest
// first. Whoever takes ownership of a confided object withdraws it first.
//
//   auto* t = new TMonTableau(/*confier*/ true);   // the collector owns it
//   t->RetirerDuRamasseMiettes();                   // now the caller does
//
// At program end the collector's class finalisation frees what is still
// confided on the finishing thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <unordered_map>

#include "framework/ObjetInterfacable.h"
#include "framework/Services.h"
#include "framework/StockageDonnees.h"

class IObjetTemporaire : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{397ECA05-205C-468F-B884-4B81E979DA40}");
  // Answers whether the object was added (false when already confided).
  virtual Boolean ConfierAuRamasseMiettes() = 0;
  // Answers whether it was there; the object is not freed.
  virtual Boolean RetirerDuRamasseMiettes() = 0;
  virtual Boolean EstConfie() = 0;
};

// An object that can be confided to the collector. It offers the three
// operations of IObjetTemporaire without answering the interface (its
// descendants that must, declare it).
class TObjetTemporaire : public TObjetInterfacable {
  Q_CLASS(TObjetTemporaire, TObjetInterfacable)
 public:
  // With `confier`, the object is confided at once.
  explicit TObjetTemporaire(Boolean confier = false);
  // Withdraws the object from the collector (nothing when it is not there).
  ~TObjetTemporaire() override;

  Boolean ConfierAuRamasseMiettes();
  Boolean RetirerDuRamasseMiettes();
  Boolean EstConfie();
  // Whether the object's destruction has begun.
  Boolean EnDestruction() const { return enDestruction_; }

 protected:
  // C++ runs the most derived destructor first: a descendant whose
  // destructor must be seen as "destruction begun" calls this first thing.
  void CommencerDestruction() { enDestruction_ = true; }

 private:
  Boolean enDestruction_ = false;
};

// The list of one thread's confided objects. An object list that owns its
// objects, with an index of its members beside it: objects being freed (every
// typed array, every result) ask whether they are confided, and the answer
// must not cost a walk of everything confided since the last idle pass.
class TListeObjetsADetruire : public TObjectList {
  Q_CLASS(TListeObjetsADetruire, TObjectList)
 public:
  TListeObjetsADetruire() : TObjectList(true) {}
  ~TListeObjetsADetruire() override;

  Boolean Contient(const TObject* objet) const { return membres_.count(objet) != 0; }
  // IndexOf searching from the end (the newest first), and only when the
  // object is a member.
  Integer IndiceDe(const TObject* objet) const;
  // The number of the latest confiding of the object at this address (0 when
  // it is not a member). Confidings are numbered from 1 upwards and never
  // reuse a number, whereas a freed object's address may come back for an
  // object confided later: a pass tells the two apart by this number.
  std::uint64_t NumeroDe(const TObject* objet) const;
  // The number the next confiding will take.
  std::uint64_t NumeroSuivant() const { return numeroSuivant_; }

 protected:
  void Notify(void* item, TListNotification action) override;

 private:
  struct TMembre {
    Integer Occurrences = 0;
    std::uint64_t Numero = 0;  // of the latest addition
  };
  std::unordered_map<const void*, TMembre> membres_;
  std::uint64_t numeroSuivant_ = 1;
};

// The collector's store: one owning list per thread. A thread-local cache
// answers each thread's list without the store's lock once the thread has
// asked for it; the cache is renewed after each purge, and from the start of
// the store's destruction on the store is asked every time (the cached lists
// are being freed).
class TStockageObjetsADetruireParThread : public TStockageObjetsParThread {
  Q_CLASS(TStockageObjetsADetruireParThread, TStockageObjetsParThread)
 public:
  explicit TStockageObjetsADetruireParThread(TObject* proprietaire);
  ~TStockageObjetsADetruireParThread() override;

  TObject* Donnees() override;
  // Purges the lists of ended threads; every thread's cache is asked again
  // afterwards (a list it cached may have been one of them: at exit the
  // finishing thread counts as ended too).
  void Nettoyer() override;
  TListeObjetsADetruire* Liste() { return static_cast<TListeObjetsADetruire*>(Donnees()); }
  Boolean DestructionCommencee() const { return destructionCommencee_; }

 protected:
  TObject* CreerDonnees() override;

 private:
  TCacheDonneesParThread<TStockageObjetsADetruireParThread> cache_;
  Boolean destructionCommencee_ = false;
};

// The collector: a service whose data is the calling thread's list of
// confided objects.
class TServiceRamasseMiettes : public TServiceObjets {
  Q_CLASS(TServiceRamasseMiettes, TServiceObjets)
 public:
  TServiceRamasseMiettes(const std::string& nom, TStockageObjetsADetruireParThread* stockage)
      : TServiceObjets(nom, stockage) {}

  // A collectable (ICollectable) stops collecting by itself first; then the
  // object is appended to the calling thread's list unless already there.
  Boolean Ajouter(TObject* objet) override;
  // Takes the object out without freeing it.
  Boolean Retirer(TObject* objet) override;
  Integer IndiceDe(TObject* objet) override;
  // Forgets the store (the singleton frees it at program end).
  void OublierStockage() { SetStockage(nullptr); }

 protected:
  // Frees the calling thread's confided objects, the last confided first.
  // Objects confided while it runs stay for the next pass. Answers nil.
  TObject* Traitement() override;

 private:
  TListeObjetsADetruire* ListeADetruire() { return static_cast<TListeObjetsADetruire*>(Donnees()); }
};

// The collector's singleton: creates the store and the collector
// ("TSingletonRamasseMiettes") on first use, registers the collector with
// TServicesApplication (kind 0, priority 1, active) and itself for class
// finalisation.
class TSingletonRamasseMiettes : public TSingletonServiceObjets {
  Q_CLASS_META(TSingletonRamasseMiettes, TSingletonServiceObjets, TSingletonServiceMeta)
 public:
  static IServiceApplication* Service();
  // Runs the collector once; then, when the store knows only one thread,
  // unregisters and frees the collector and the store; otherwise registers
  // the class for finalisation again (other threads still hold lists).
  static void Finaliser();

  static Boolean Ajouter(TObject* objet) { return TSingletonServiceObjets::Ajouter(StaticClass(), objet); }
  // Before the collector exists nothing is confided: these two then answer
  // false and -1 without making it (every temporary object asks at its
  // destruction).
  static Boolean Retirer(TObject* objet) {
    return Collecteur() && TSingletonServiceObjets::Retirer(StaticClass(), objet);
  }
  static Integer IndiceDe(TObject* objet) {
    return Collecteur() ? TSingletonServiceObjets::IndiceDe(StaticClass(), objet) : -1;
  }
  static Boolean GetActif() { return TSingletonService::GetActif(StaticClass()); }
  static void SetActif(Boolean actif) { TSingletonService::SetActif(StaticClass(), actif); }
  static void SetUneSeuleFois(Boolean u) { TSingletonService::SetUneSeuleFois(StaticClass(), u); }
  static TObject* Executer() { return TSingletonService::Executer(StaticClass()); }
  static void Abonner(TObject* abonne, const std::vector<TypeEventId>& evenements) {
    TSingletonService::Abonner(StaticClass(), abonne, evenements);
  }
  static void Desabonner(TObject* abonne) { TSingletonService::Desabonner(StaticClass(), abonne); }

  // The collector and its store as they are (nil before first use).
  static TServiceRamasseMiettes* Collecteur() { return service_.load(std::memory_order_acquire); }
  static TStockageObjetsADetruireParThread* Stockage() { return stockage_; }

 private:
  // Plain (trivially destructible) state: usable at exit. The collector may
  // be first asked for by any thread; its creation is serialised.
  static inline std::atomic<TServiceRamasseMiettes*> service_{nullptr};
  static inline TStockageObjetsADetruireParThread* stockage_ = nullptr;
};
