/*
 * Runs the collection of registered collectables during idle time, through a single service
 * created on first use. Ajouter admits only objects that answer ICollectable, the per-thread store
 * holds them, and Traitement calls Collecter, which asks each one to collect and gathers their
 * errors. The store remembers each thread's list and forgets it around a purge.
 */
#include "database/Collectables.h"

#include <mutex>

// ---- TStockageCollectablesParThread ------------------------------------------------

namespace {

std::mutex verrouCreation;

}  // namespace

TStockageCollectablesParThread::TStockageCollectablesParThread(TObject* proprietaire)
    : TStockageInterfacesParThread(proprietaire) {}

TStockageCollectablesParThread::~TStockageCollectablesParThread() {
  // Set before the entries are released, so that a call to Donnees from then on bypasses the
  // cache.
  destructionCommencee_ = true;
  LibererEntrees();
}

TObject* TStockageCollectablesParThread::Donnees() {
  if (destructionCommencee_) return TStockageInterfacesParThread::Donnees();
  return cache_.Donnees([this] { return TStockageInterfacesParThread::Donnees(); });
}

void TStockageCollectablesParThread::Nettoyer() {
  // A purge may free lists that threads remember: every thread asks again.
  cache_.Renouveler();
  TStockageInterfacesParThread::Nettoyer();
  // The second renewal drops any list a thread remembered again while the purge was running.
  cache_.Renouveler();
}

// ---- TServiceCollectables -------------------------------------------------------------

TServiceCollectables::TServiceCollectables(const std::string& nom)
    : TServiceInterfaces(nom, new TStockageCollectablesParThread(nullptr)) {
  TypeOptionsCollecte options;
  options.Include(OC_Globale);  // the option set whose byte is 1
  SetOptions(options);
}

TServiceCollectables::~TServiceCollectables() {
  TStockageDonnees* stockage = Stockage();
  // The service lets go of the store before it is deleted, so it never points at freed memory.
  SetStockage(nullptr);
  delete stockage;
}

bool TServiceCollectables::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ICollectable>(this, iid, obj) || TServiceInterfaces::GetInterface(iid, obj);
}

Boolean TServiceCollectables::Ajouter(IInterface* intf) {
  // The ICollectable pointer itself is stored, which is what makes the static_cast in Collectables
  // valid. Retirer converts the same way so that it passes the same pointer.
  ICollectable* c = SupportsAs<ICollectable>(intf);
  return c && TServiceInterfaces::Ajouter(c);
}

Boolean TServiceCollectables::Retirer(IInterface* intf) {
  ICollectable* c = SupportsAs<ICollectable>(intf);
  return c && TServiceInterfaces::Retirer(c);
}

std::vector<ICollectable*> TServiceCollectables::Collectables() {
  std::vector<ICollectable*> v;
  if (TListeInterfaces* liste = Liste())
    for (IInterface* i : *liste) v.push_back(static_cast<ICollectable*>(i));
  return v;
}

void TServiceCollectables::Collecter(TypeOptionsCollecte options, TResultat*& erreur) {
  // The argument only decides whether to run; the collectables receive options_. An empty argument
  // therefore collects nothing.
  if (!collecteActive_ || (options_ * options).Empty()) return;
  // A copy of the list: a collectable may unregister while it collects.
  for (ICollectable* c : Collectables()) {
    // Each collectable starts with no error of its own, and a failure does not stop the loop.
    TResultat* e = nullptr;
    c->Collecter(options_, e);
    RattacherErreur(e, erreur, "TServiceCollectables.Collecter");
  }
}

void TServiceCollectables::AjouterOptionsCollectables(TypeOptionsCollecte options) {
  for (ICollectable* c : Collectables()) c->AjouterOptions(options);
}

void TServiceCollectables::RetirerOptionsCollectables(TypeOptionsCollecte options) {
  for (ICollectable* c : Collectables()) c->RetirerOptions(options);
}

TObject* TServiceCollectables::Traitement() {
  TResultat* erreur = nullptr;
  Collecter(options_, erreur);
  return ResultatEnObjet(erreur);
}

// ---- TSingletonCollectables --------------------------------------------------------------

TServiceCollectables* TSingletonCollectables::Instance() {
  // Makes the test and the creation one step, so two first callers get the same service. The
  // registrations below run under this lock and must not call Instance, since std::mutex is not
  // recursive.
  std::lock_guard<std::mutex> garde(verrouCreation);
  if (!service_) {
    service_ = new TServiceCollectables("TSingletonCollectables");
    TServicesApplication::Inscrire(static_cast<TServiceQuillon*>(service_), 0, 2, true);
    InscrireAFinaliser(StaticClass());
  }
  return service_;
}

IServiceApplication* TSingletonCollectables::Service() { return static_cast<TServiceQuillon*>(Instance()); }

void TSingletonCollectables::Finaliser() {
  TServiceCollectables* service = service_;
  if (!service) return;
  service_ = nullptr;
  // Unregistered before deletion, through the same cast as at registration, so the application's
  // services do not keep a dangling pointer.
  TServicesApplication::Retirer(static_cast<TServiceQuillon*>(service));
  delete service;
}
