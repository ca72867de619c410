#include "framework/Services.h"

#include <algorithm>

#include "platform/SysConst.h"
#include "platform/SysUtils.h"

// ---- TServicesApplication ------------------------------------------------------

struct TServicesApplication::TListes {
  std::vector<IServiceApplication*> Listes[NombreGenres][NombrePriorites];
};

namespace {

// The service's own IServiceApplication, whichever of its interfaces the
// caller holds (an IServiceObjets is an IServiceApplication too, at another
// address), so that one service is always one entry.
IServiceApplication* Canonique(IServiceApplication* service) {
  if (!service) return nullptr;
  void* p = nullptr;
  if (service->QueryInterface(IServiceApplication::IID, &p) == 0 && p)
    return static_cast<IServiceApplication*>(p);
  return service;
}

void VerifierPlage(Integer valeur, Integer nombre) {
  if (valeur < 0 || valeur >= nombre) throw ERangeError(LoadResString(SRangeError));
}

}  // namespace

void TServicesApplication::Initialiser() {
  if (listes_) return;
  listes_ = new TListes();
  InscrireAFinaliser(StaticClass());
}

std::vector<IServiceApplication*>& TServicesApplication::Liste(Integer genre, Integer priorite) {
  return listes_->Listes[genre][priorite];
}

Boolean TServicesApplication::Inscrire(IServiceApplication* service, Integer genre, Integer priorite,
                                       Boolean activer) {
  VerifierPlage(genre, NombreGenres);
  VerifierPlage(priorite, NombrePriorites);
  Initialiser();
  service = Canonique(service);
  if (!service) return false;
  const Boolean nouveau = !Retirer(service);
  Liste(genre, priorite).push_back(service);
  if (activer) service->SetActif(true);
  return nouveau;
}

Boolean TServicesApplication::Retirer(IServiceApplication* service) {
  if (!listes_ || !service) return false;
  service = Canonique(service);
  Boolean trouve = false;
  for (Integer genre = 0; genre < NombreGenres; ++genre) {
    for (Integer priorite = 0; priorite < NombrePriorites; ++priorite) {
      auto& liste = Liste(genre, priorite);
      const auto it = std::find(liste.begin(), liste.end(), service);
      if (it != liste.end()) {
        liste.erase(it);
        trouve = true;
        break;  // the first occurrence of this kind only
      }
    }
  }
  return trouve;
}

Boolean TServicesApplication::Inscrire(TServiceQuillon* service, Integer genre, Integer priorite,
                                       Boolean activer) {
  return Inscrire(static_cast<IServiceApplication*>(service), genre, priorite, activer);
}

Boolean TServicesApplication::Retirer(TServiceQuillon* service) {
  return Retirer(static_cast<IServiceApplication*>(service));
}

void TServicesApplication::Executer(Integer genre) {
  VerifierPlage(genre, NombreGenres);
  Initialiser();
  for (Integer priorite = 0; priorite < NombrePriorites; ++priorite) {
    // The services present when the walk of this list starts. A run may
    // change the registry (a service destroyed by another's treatment leaves
    // it from its destructor): each one is looked up again before it runs,
    // so that a service that left is never called.
    const std::vector<IServiceApplication*> services = Liste(genre, priorite);
    for (IServiceApplication* service : services) {
      if (!listes_) return;  // finalised by a treatment
      const auto& actuelle = Liste(genre, priorite);
      if (std::find(actuelle.begin(), actuelle.end(), service) == actuelle.end()) continue;
      if (service->GetActif()) service->Executer();
    }
  }
}

void TServicesApplication::ToutDesactiver() {
  Initialiser();
  for (Integer genre = 0; genre < NombreGenres; ++genre)
    for (Integer priorite = 0; priorite < NombrePriorites; ++priorite) {
      const std::vector<IServiceApplication*> services = Liste(genre, priorite);
      for (IServiceApplication* service : services) service->SetActif(false);
    }
}

std::vector<IServiceApplication*> TServicesApplication::Services(Integer genre, Integer priorite) {
  VerifierPlage(genre, NombreGenres);
  VerifierPlage(priorite, NombrePriorites);
  Initialiser();
  return Liste(genre, priorite);
}

void TServicesApplication::Finaliser() {
  delete listes_;
  listes_ = nullptr;
}

// ---- TServiceQuillon -----------------------------------------------------------

TServiceQuillon::TServiceQuillon(const std::string& nom, TStockageDonnees* stockage)
    : TObjetAbonnant(nullptr), nom_(nom), stockage_(stockage) {}

TServiceQuillon::~TServiceQuillon() {
  SetActif(false);
  // A service left in the registry would be run after it is gone.
  TServicesApplication::Retirer(static_cast<IServiceApplication*>(this));
  if (stockage_ && stockage_->Proprietaire() == this) delete stockage_;
  stockage_ = nullptr;
}

bool TServiceQuillon::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IServiceApplication>(this, iid, obj) || TObjetAbonnant::GetInterface(iid, obj);
}

void TServiceQuillon::SetActif(Boolean actif) {
  if (actif_ == actif) return;
  actif_ = actif;
  Notifier(EvenementActivationService, nullptr);
}

TObject* TServiceQuillon::Executer() {
  if (enCours_) return nullptr;
  // Cleared on every way out: a treatment that raised must not leave the
  // service (the garbage collector above all) stopped for good.
  struct TFinDeRun {
    Boolean& drapeau;
    ~TFinDeRun() { drapeau = false; }
  } finDeRun{enCours_};
  enCours_ = true;
  if (stockage_) stockage_->Nettoyer();
  TObject* resultat = Traitement();
  if (resultat) Notifier(EvenementResultatService, resultat);
  enCours_ = false;
  if (uneSeuleFois_) SetActif(false);
  return resultat;
}

// ---- TServiceObjets ------------------------------------------------------------

bool TServiceObjets::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IServiceObjets>(this, iid, obj) || TServiceQuillon::GetInterface(iid, obj);
}

Boolean TServiceObjets::Ajouter(TObject* objet) {
  TObjectList* liste = Liste();
  if (!liste || liste->IndexOf(objet) >= 0) return false;
  liste->Add(objet);
  return true;
}

Boolean TServiceObjets::Retirer(TObject* objet) {
  TObjectList* liste = Liste();
  if (!liste) return false;
  const Integer indice = liste->IndexOf(objet);
  if (indice < 0) return false;
  // Taken out without the deletion notice, so an owning list does not free it.
  liste->Extract(objet);
  return true;
}

Integer TServiceObjets::IndiceDe(TObject* objet) {
  TObjectList* liste = Liste();
  return liste ? liste->IndexOf(objet) : -1;
}

// ---- TServiceInterfaces --------------------------------------------------------

TServiceInterfaces::TServiceInterfaces(const std::string& nom, TStockageDonnees* stockage)
    : TServiceQuillon(nom, stockage) {
  if (!stockage) SetStockage(new TStockageInterfaces(this));
}

bool TServiceInterfaces::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IServiceInterfaces>(this, iid, obj) || TServiceQuillon::GetInterface(iid, obj);
}

Boolean TServiceInterfaces::Ajouter(IInterface* intf) {
  TListeInterfaces* liste = Liste();
  if (!liste || liste->IndexOf(intf) >= 0) return false;
  liste->Add(intf);
  return true;
}

Boolean TServiceInterfaces::Retirer(IInterface* intf) {
  TListeInterfaces* liste = Liste();
  return liste && liste->Remove(intf) >= 0;
}

// ---- TSingletonService ---------------------------------------------------------

IServiceApplication* TSingletonService::ServiceDe(TSingletonServiceClass classe) {
  return classe && classe->Service ? classe->Service() : nullptr;
}

Boolean TSingletonService::GetActif(TSingletonServiceClass classe) {
  IServiceApplication* s = ServiceDe(classe);
  return s && s->GetActif();
}

void TSingletonService::SetActif(TSingletonServiceClass classe, Boolean actif) {
  if (IServiceApplication* s = ServiceDe(classe)) s->SetActif(actif);
}

void TSingletonService::SetUneSeuleFois(TSingletonServiceClass classe, Boolean uneSeuleFois) {
  if (IServiceApplication* s = ServiceDe(classe)) s->SetUneSeuleFois(uneSeuleFois);
}

TObject* TSingletonService::Executer(TSingletonServiceClass classe) {
  IServiceApplication* s = ServiceDe(classe);
  return s ? s->Executer() : nullptr;
}

void TSingletonService::Abonner(TSingletonServiceClass classe, TObject* abonne,
                                const std::vector<TypeEventId>& evenements) {
  if (auto* publieur = SupportsAs<IObjetAbonnant>(ServiceDe(classe)))
    publieur->Abonner(abonne, evenements);
}

void TSingletonService::Desabonner(TSingletonServiceClass classe, TObject* abonne) {
  if (auto* publieur = SupportsAs<IObjetAbonnant>(ServiceDe(classe))) publieur->Desabonner(abonne);
}

Boolean TSingletonServiceObjets::Ajouter(TSingletonServiceClass classe, TObject* objet) {
  auto* s = SupportsAs<IServiceObjets>(ServiceDe(classe));
  return s && s->Ajouter(objet);
}

Boolean TSingletonServiceObjets::Retirer(TSingletonServiceClass classe, TObject* objet) {
  auto* s = SupportsAs<IServiceObjets>(ServiceDe(classe));
  return s && s->Retirer(objet);
}

Integer TSingletonServiceObjets::IndiceDe(TSingletonServiceClass classe, TObject* objet) {
  auto* s = SupportsAs<IServiceObjets>(ServiceDe(classe));
  return s ? s->IndiceDe(objet) : -1;
}

Boolean TSingletonServiceInterfaces::Ajouter(TSingletonServiceClass classe, IInterface* intf) {
  auto* s = SupportsAs<IServiceInterfaces>(ServiceDe(classe));
  return s && s->Ajouter(intf);
}

Boolean TSingletonServiceInterfaces::Retirer(TSingletonServiceClass classe, IInterface* intf) {
  auto* s = SupportsAs<IServiceInterfaces>(ServiceDe(classe));
  return s && s->Retirer(intf);
}
