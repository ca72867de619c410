// Stores of a service's data: one data set shared by every thread, or one per
// thread, created on the thread's first request. The data of threads that
// have ended is taken over (handed to the calling thread or freed) each time
// the owning service purges its store before a run.
//
//   TStockageDonnees                 Donnees (abstract), Nettoyer
//   +- TStockageInterfaces           one interface list for every thread
//   +- TStockageParThread            one data object per thread (abstract)
//      +- TStockageObjetsParThread     an object list per thread
//      +- TStockageInterfacesParThread an interface list per thread
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/IdentiteThread.h"
#include "platform/Classes.h"
#include "platform/Object.h"

// A list of interface pointers. It never owns what it lists (interface
// pointers never own); freeing it frees only the list.
class TListeInterfaces : public TObject {
  Q_CLASS(TListeInterfaces, TObject)
 public:
  TListeInterfaces() = default;

  Integer Count() const { return static_cast<Integer>(items_.size()); }
  Integer Add(IInterface* item);
  void Insert(Integer index, IInterface* item);
  void Delete(Integer index);
  // Deletes the first occurrence; answers its former index or -1.
  Integer Remove(IInterface* item);
  Integer IndexOf(IInterface* item) const;
  void Clear() { items_.clear(); }
  // A bad index raises EListError ("Indice de liste hors limites (%d)").
  IInterface* Items(Integer index) const;
  IInterface* operator[](Integer index) const { return Items(index); }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<IInterface*> items_;
};

// The base of the stores. The owner is the service that frees the store
// (nullptr when someone else frees it).
class TStockageDonnees : public TObject {
  Q_CLASS(TStockageDonnees, TObject)
 public:
  explicit TStockageDonnees(TObject* proprietaire) : proprietaire_(proprietaire) {}

  // The calling thread's data.
  virtual TObject* Donnees() = 0;
  // Purges the data of threads that have ended; nothing to do here.
  virtual void Nettoyer() {}

  TObject* Proprietaire() const { return proprietaire_; }

 private:
  TObject* proprietaire_;
};

// One interface list, created with the store and freed with it, answered to
// every thread.
class TStockageInterfaces : public TStockageDonnees {
  Q_CLASS(TStockageInterfaces, TStockageDonnees)
 public:
  explicit TStockageInterfaces(TObject* proprietaire);
  ~TStockageInterfaces() override;

  TObject* Donnees() override { return liste_.get(); }
  TListeInterfaces* Liste() const { return liste_.get(); }

 private:
  std::unique_ptr<TListeInterfaces> liste_;
};

// One entry of a per-thread store: the thread that created it and its data.
class TObjetDeThread : public TObject {
  Q_CLASS(TObjetDeThread, TObject)
 public:
  TObjetDeThread() = default;
  TObjetDeThread(TIdentiteThread thread, TObject* donnees)
      : Thread(std::move(thread)), Donnees(donnees) {}

  TIdentiteThread Thread;
  TObject* Donnees = nullptr;  // freed by the store, never by the entry
};

// One data object per thread, created by CreerDonnees on the thread's first
// call of Donnees. Every access to the entries holds the store's lock (a
// recursive one, so that CreerDonnees and LibererDonnees may call back into
// the store); the data objects themselves are not locked: each is used by its
// own thread only, except when taken over from an ended thread.
//
// Destruction frees the entries through the virtual LibererDonnees. C++ does
// not dispatch to a subclass from a base destructor, so a subclass that
// overrides LibererDonnees calls LibererEntrees() in its own destructor.
class TStockageParThread : public TStockageDonnees {
  Q_CLASS(TStockageParThread, TStockageDonnees)
 public:
  explicit TStockageParThread(TObject* proprietaire);
  ~TStockageParThread() override;

  // The calling thread's data, created (and its entry appended) on the
  // thread's first call.
  TObject* Donnees() override;
  // The number of entries (threads known to the store).
  Integer Nombre() const;
  // Removes the entries of ended threads, keeping the order of the others,
  // then hands their data to TraiterDonneesOrphelines outside the lock.
  void Nettoyer() override;

 protected:
  virtual TObject* CreerDonnees() = 0;
  // Frees one thread's data. `threadCourant`: it is the calling thread's;
  // `threadTermine`: its thread has ended.
  virtual void LibererDonnees(TObject* donnees, Boolean threadCourant, Boolean threadTermine);
  // Deals with the data of ended threads; here, frees each.
  virtual void TraiterDonneesOrphelines(const std::vector<TObject*>& liste);

  // Under the lock: frees every entry with its data (LibererDonnees tells
  // each whether it is the calling thread's and whether its thread ended).
  // Leaves the store empty; a second call does nothing.
  void LibererEntrees();

 private:
  mutable std::recursive_mutex verrou_;
  std::vector<std::unique_ptr<TObjetDeThread>> entrees_;
};

// An object list per thread, owning its objects or not.
class TStockageObjetsParThread : public TStockageParThread {
  Q_CLASS(TStockageObjetsParThread, TStockageParThread)
 public:
  TStockageObjetsParThread(TObject* proprietaire, Boolean possedeObjets);
  ~TStockageObjetsParThread() override;

  // The calling thread's list.
  TObjectList* Liste() { return static_cast<TObjectList*>(Donnees()); }
  Boolean PossedeObjets() const { return possedeObjets_; }

 protected:
  TObject* CreerDonnees() override;
  // The list of another thread that still runs is freed without its
  // objects: that thread may still be using them.
  void LibererDonnees(TObject* donnees, Boolean threadCourant, Boolean threadTermine) override;
  // With owning lists: the objects of ended threads move to the calling
  // thread's list (each once, in the orphan list's order) before the orphan
  // lists are freed.
  void TraiterDonneesOrphelines(const std::vector<TObject*>& liste) override;

 private:
  Boolean possedeObjets_;
};

// An interface list per thread.
class TStockageInterfacesParThread : public TStockageParThread {
  Q_CLASS(TStockageInterfacesParThread, TStockageParThread)
 public:
  explicit TStockageInterfacesParThread(TObject* proprietaire);
  ~TStockageInterfacesParThread() override;

  // The calling thread's list.
  TListeInterfaces* Liste() { return static_cast<TListeInterfaces*>(Donnees()); }

 protected:
  TObject* CreerDonnees() override;
};

// What a per-thread store answered each thread last, kept in the thread so
// that asking again skips the store's lock. Renouveler (around a purge, which
// may free some thread's data) makes every thread ask the store again. One
// thread-local entry serves every store of a kind `Tag`: each cache's
// generation is unique, so an entry left by another store is never taken.
template <class Tag>
class TCacheDonneesParThread {
 public:
  TCacheDonneesParThread() : generation_(++Compteur()) {}

  // The calling thread's data: the entry of this cache's generation, else
  // `demander()`, remembered.
  template <class F>
  TObject* Donnees(F&& demander) {
    const std::uint64_t generation = generation_.load(std::memory_order_acquire);
    if (entree_.Generation != generation || !entree_.Donnees) {
      entree_.Donnees = demander();
      entree_.Generation = generation;
    }
    return entree_.Donnees;
  }
  void Renouveler() { generation_.store(++Compteur(), std::memory_order_release); }

 private:
  struct TEntree {
    std::uint64_t Generation = 0;
    TObject* Donnees = nullptr;
  };
  static std::atomic<std::uint64_t>& Compteur() {
    static std::atomic<std::uint64_t> compteur{0};
    return compteur;
  }
  inline static thread_local TEntree entree_;
  std::atomic<std::uint64_t> generation_;
};
