#include "framework/RamasseMiettes.h"

#include <mutex>

#include "framework/ICollectable.h"

// ---- TObjetTemporaire -----------------------------------------------------------

TObjetTemporaire::TObjetTemporaire(Boolean confier) : TObjetInterfacable(nullptr) {
  if (confier) ConfierAuRamasseMiettes();
}

TObjetTemporaire::~TObjetTemporaire() {
  enDestruction_ = true;
  RetirerDuRamasseMiettes();
}

Boolean TObjetTemporaire::ConfierAuRamasseMiettes() { return TSingletonRamasseMiettes::Ajouter(this); }

Boolean TObjetTemporaire::RetirerDuRamasseMiettes() { return TSingletonRamasseMiettes::Retirer(this); }

Boolean TObjetTemporaire::EstConfie() { return TSingletonRamasseMiettes::IndiceDe(this) >= 0; }

// ---- TListeObjetsADetruire ------------------------------------------------------

TListeObjetsADetruire::~TListeObjetsADetruire() {
  // Here, while Notify is still this class's: the index follows each freeing.
  Clear();
}

Integer TListeObjetsADetruire::IndiceDe(const TObject* objet) const {
  if (!Contient(objet)) return -1;
  for (Integer i = Count() - 1; i >= 0; --i)
    if (TList::Items(i) == objet) return i;
  return -1;
}

std::uint64_t TListeObjetsADetruire::NumeroDe(const TObject* objet) const {
  const auto it = membres_.find(objet);
  return it == membres_.end() ? 0 : it->second.Numero;
}

void TListeObjetsADetruire::Notify(void* item, TListNotification action) {
  if (action == lnAdded) {
    TMembre& membre = membres_[item];
    ++membre.Occurrences;
    membre.Numero = numeroSuivant_++;
  } else {
    // Out of the index before the object is freed: its destructor asks
    // whether it is still confided.
    const auto it = membres_.find(item);
    if (it != membres_.end() && --it->second.Occurrences <= 0) membres_.erase(it);
  }
  TObjectList::Notify(item, action);
}

// ---- TStockageObjetsADetruireParThread ------------------------------------------

TStockageObjetsADetruireParThread::TStockageObjetsADetruireParThread(TObject* proprietaire)
    : TStockageObjetsParThread(proprietaire, true) {}

TStockageObjetsADetruireParThread::~TStockageObjetsADetruireParThread() {
  destructionCommencee_ = true;
  LibererEntrees();
}

TObject* TStockageObjetsADetruireParThread::Donnees() {
  if (destructionCommencee_) return TStockageObjetsParThread::Donnees();
  return cache_.Donnees([this] { return TStockageObjetsParThread::Donnees(); });
}

void TStockageObjetsADetruireParThread::Nettoyer() {
  // Before: taking the orphans over asks for the calling thread's list, which
  // must not be one of the orphans. After: no thread keeps a freed list.
  cache_.Renouveler();
  TStockageObjetsParThread::Nettoyer();
  cache_.Renouveler();
}

TObject* TStockageObjetsADetruireParThread::CreerDonnees() { return new TListeObjetsADetruire(); }

// ---- TServiceRamasseMiettes -----------------------------------------------------

Boolean TServiceRamasseMiettes::Ajouter(TObject* objet) {
  if (!objet) return false;
  // A collectable handed to the collector no longer collects anything itself.
  if (auto* collectable = SupportsAs<ICollectable>(objet)) collectable->SetCollecteActive(false);
  TListeObjetsADetruire* liste = ListeADetruire();
  if (!liste || liste->Contient(objet)) return false;
  liste->Add(objet);
  return true;
}

Boolean TServiceRamasseMiettes::Retirer(TObject* objet) {
  TListeObjetsADetruire* liste = ListeADetruire();
  if (!liste || !liste->Contient(objet)) return false;
  liste->Extract(objet);
  return true;
}

Integer TServiceRamasseMiettes::IndiceDe(TObject* objet) {
  TListeObjetsADetruire* liste = ListeADetruire();
  return liste ? liste->IndiceDe(objet) : -1;
}

TObject* TServiceRamasseMiettes::Traitement() {
  TListeObjetsADetruire* liste = ListeADetruire();
  if (!liste) return nullptr;
  // From the last entry to the first; the list owns its objects, so each
  // deletion frees one. A destructor may withdraw or free other confided
  // objects, or confide new ones: the pass frees the objects present when it
  // starts that are still confided when their turn comes, and objects
  // confided meanwhile wait for the next pass. An object freed during the pass
  // may leave its address to one confided after the pass began: such an
  // entry carries a confiding number from after the start, so it is never
  // taken for the freed one.
  const std::uint64_t debutPasse = liste->NumeroSuivant();
  std::vector<TObject*> presents;
  presents.reserve(static_cast<std::size_t>(liste->Count()));
  for (Integer i = 0; i < liste->Count(); ++i) presents.push_back(liste->Items(i));
  for (auto it = presents.rbegin(); it != presents.rend(); ++it) {
    const std::uint64_t numero = liste->NumeroDe(*it);
    if (numero == 0 || numero >= debutPasse) continue;
    const Integer indice = liste->IndiceDe(*it);
    if (indice >= 0) liste->Delete(indice);
  }
  return nullptr;
}

// ---- TSingletonRamasseMiettes ---------------------------------------------------

namespace {
constinit std::mutex verrouCreation;
}

IServiceApplication* TSingletonRamasseMiettes::Service() {
  TServiceRamasseMiettes* service = service_.load(std::memory_order_acquire);
  if (!service) {
    std::lock_guard<std::mutex> garde(verrouCreation);
    service = service_.load(std::memory_order_acquire);
    if (!service) {
      stockage_ = new TStockageObjetsADetruireParThread(nullptr);
      service = new TServiceRamasseMiettes("TSingletonRamasseMiettes", stockage_);
      TServicesApplication::Inscrire(service, 0, 1, true);
      InscrireAFinaliser(StaticClass());
      service_.store(service, std::memory_order_release);
    }
  }
  return static_cast<TServiceQuillon*>(service);
}

void TSingletonRamasseMiettes::Finaliser() {
  TServiceRamasseMiettes* service = service_.load(std::memory_order_acquire);
  if (!service) return;
  service->Executer();
  if (stockage_->Nombre() != 1) {
    // Another thread still holds a list: try again after the classes
    // registered before this one.
    InscrireAFinaliser(StaticClass());
    return;
  }
  TServicesApplication::Retirer(service);
  // The store goes first, while the collector still answers: an object it
  // frees may withdraw itself through the singleton on its way out.
  TStockageObjetsADetruireParThread* stockage = stockage_;
  delete stockage;
  service->OublierStockage();
  stockage_ = nullptr;
  service_.store(nullptr, std::memory_order_release);
  delete service;
}
