/*
 * Holds service data as one shared interface list or as one entry per thread, found by a linear
 * search on thread identity under a recursive lock. Donnees finds or creates the caller's entry,
 * Nettoyer detaches the entries of ended threads, and LibererEntrees empties the store at
 * destruction. Both removal paths end in the virtual LibererDonnees, where a subclass decides what
 * happens to the contents. Entries hold raw data pointers, so data detached from entrees_ leaks
 * unless it reaches that call.
 */
#include "framework/StockageDonnees.h"

#include <algorithm>

#include "platform/SysConst.h"
#include "platform/SysUtils.h"

// ---- TListeInterfaces ---------------------------------------------------------

namespace {
[[noreturn]] void ErreurIndice(Integer index) {
  throw EListError(Format(LoadResString(SListIndexError), {index}));
}
}  // namespace

Integer TListeInterfaces::Add(IInterface* item) {
  items_.push_back(item);
  return Count() - 1;
}

void TListeInterfaces::Insert(Integer index, IInterface* item) {
  // Index Count() is accepted here and appends, unlike in Delete: with 3 items, Insert takes 0 to
  // 3 and Delete 0 to 2.
  if (index < 0 || index > Count()) ErreurIndice(index);
  items_.insert(items_.begin() + index, item);
}

void TListeInterfaces::Delete(Integer index) {
  if (index < 0 || index >= Count()) ErreurIndice(index);
  items_.erase(items_.begin() + index);
}

Integer TListeInterfaces::Remove(IInterface* item) {
  const Integer index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

// Compares addresses only, so two distinct IInterface bases of one object count as different
// items.
Integer TListeInterfaces::IndexOf(IInterface* item) const {
  const auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<Integer>(it - items_.begin());
}

IInterface* TListeInterfaces::Items(Integer index) const {
  if (index < 0 || index >= Count()) ErreurIndice(index);
  return items_[static_cast<std::size_t>(index)];
}

// ---- TStockageInterfaces ------------------------------------------------------

TStockageInterfaces::TStockageInterfaces(TObject* proprietaire)
    : TStockageDonnees(proprietaire), liste_(std::make_unique<TListeInterfaces>()) {}

TStockageInterfaces::~TStockageInterfaces() = default;

// ---- TStockageParThread -------------------------------------------------------

TStockageParThread::TStockageParThread(TObject* proprietaire) : TStockageDonnees(proprietaire) {}

TStockageParThread::~TStockageParThread() { LibererEntrees(); }

TObject* TStockageParThread::Donnees() {
  const TIdentiteThread courant = TIdentiteThread::Courant();
  std::lock_guard<std::recursive_mutex> garde(verrou_);
  for (auto& entree : entrees_) {
    if (!(entree->Thread == courant)) continue;
    // An entry left without data (CreerDonnees answered nil) is filled
    // again rather than doubled by a second entry of the same thread.
    if (!entree->Donnees) entree->Donnees = CreerDonnees();
    return entree->Donnees;
  }
  auto entree = std::make_unique<TObjetDeThread>(courant, nullptr);
  // CreerDonnees runs before the entry is stored, so an exception from it leaves no entry behind
  // and the next call tries again.
  entree->Donnees = CreerDonnees();
  entrees_.push_back(std::move(entree));
  return entrees_.back()->Donnees;
}

Integer TStockageParThread::Nombre() const {
  std::lock_guard<std::recursive_mutex> garde(verrou_);
  return static_cast<Integer>(entrees_.size());
}

void TStockageParThread::Nettoyer() {
  std::vector<TObject*> orphelines;  // does not own what it lists
  {
    std::lock_guard<std::recursive_mutex> garde(verrou_);
    // Collect and drop the ended threads' entries; the others keep their order.
    const auto fin = std::remove_if(entrees_.begin(), entrees_.end(), [&](auto& entree) {
      if (!entree->Thread.Termine()) return false;
      // Nil data is skipped here, so handlers of the orphan list may dereference each element
      // without a check.
      if (entree->Donnees) orphelines.push_back(entree->Donnees);
      entree.reset();
      return true;
    });
    entrees_.erase(fin, entrees_.end());
  }
  // Outside the lock: taking the data over may create the calling thread's
  // own entry.
  TraiterDonneesOrphelines(orphelines);
}

// The base policy ignores both flags; nil data is accepted because deleting a null pointer does
// nothing.
void TStockageParThread::LibererDonnees(TObject* donnees, Boolean, Boolean) { delete donnees; }

void TStockageParThread::TraiterDonneesOrphelines(const std::vector<TObject*>& liste) {
  for (TObject* donnees : liste) LibererDonnees(donnees, false, true);
}

void TStockageParThread::LibererEntrees() {
  std::lock_guard<std::recursive_mutex> garde(verrou_);
  const TIdentiteThread courant = TIdentiteThread::Courant();
  // Taken out first, so that a LibererDonnees calling back into the store
  // finds it empty rather than half freed.
  std::vector<std::unique_ptr<TObjetDeThread>> entrees;
  entrees.swap(entrees_);
  for (auto& entree : entrees) {
    // The data may be nil when CreerDonnees answered nil, so overrides of LibererDonnees must
    // accept it.
    LibererDonnees(entree->Donnees, entree->Thread == courant, entree->Thread.Termine());
    entree.reset();
  }
}

// ---- TStockageObjetsParThread -------------------------------------------------

TStockageObjetsParThread::TStockageObjetsParThread(TObject* proprietaire, Boolean possedeObjets)
    : TStockageParThread(proprietaire), possedeObjets_(possedeObjets) {}

// Must run here, while this class's LibererDonnees is still the one dispatched; the base
// destructor's second call then finds no entries.
TStockageObjetsParThread::~TStockageObjetsParThread() { LibererEntrees(); }

TObject* TStockageObjetsParThread::CreerDonnees() { return new TObjectList(possedeObjets_); }

void TStockageObjetsParThread::LibererDonnees(TObject* donnees, Boolean threadCourant,
                                              Boolean threadTermine) {
  auto* liste = static_cast<TObjectList*>(donnees);
  // Ownership is dropped before the delete, so only the list object goes and its elements stay
  // alive.
  if (liste && !threadCourant && !threadTermine) liste->SetOwnsObjects(false);
  TStockageParThread::LibererDonnees(donnees, threadCourant, threadTermine);
}

void TStockageObjetsParThread::TraiterDonneesOrphelines(const std::vector<TObject*>& liste) {
  // The empty test keeps a purge that found no ended thread from creating a list for the caller.
  // Lists that don't own their objects need no transfer and go straight to the base, which frees
  // the lists alone.
  if (possedeObjets_ && !liste.empty()) {
    auto* destination = static_cast<TObjectList*>(Donnees());
    for (TObject* donnees : liste) {
      auto* orpheline = static_cast<TObjectList*>(donnees);
      for (Integer i = 0; i < orpheline->Count(); ++i) {
        TObject* objet = orpheline->Items(i);
        // An object already listed is not added again, since an owning list would free it twice.
        // If the caller holds A and B and the orphan B and C, the result is A, B, C.
        if (destination->IndexOf(objet) < 0) destination->Add(objet);
      }
      // From here on the objects belong to the calling thread's list only.
      orpheline->SetOwnsObjects(false);
    }
  }
  TStockageParThread::TraiterDonneesOrphelines(liste);
}

// ---- TStockageInterfacesParThread ---------------------------------------------

TStockageInterfacesParThread::TStockageInterfacesParThread(TObject* proprietaire)
    : TStockageParThread(proprietaire) {}

TStockageInterfacesParThread::~TStockageInterfacesParThread() { LibererEntrees(); }

TObject* TStockageInterfacesParThread::CreerDonnees() { return new TListeInterfaces(); }
