/*
 * Runs checks over registered objects and over nested lists of them, gathering what they report
 * into one result. At each level the requested options are intersected with the level's own
 * options for the origin, and an empty intersection ends the run there with a null result. The
 * service works on a snapshot of its registered verifiables and keeps its option sets in a
 * delegate list object, while a list walks its items by position. The singleton creates the
 * service on first use, registers it with the application services and withdraws it before freeing
 * it. The text functions at the top turn enumeration values and sets into trace text.
 */
#include "database/Verification.h"

#include <atomic>
#include <mutex>

#include "platform/SysUtils.h"

namespace {

// The value is used as a position in the list, so the names must stay in the order of the
// enumeration values. Option(2) gives "OV_AvecTrace"; Option(4) is past the end and gives
// "Inconnu".
std::string Texte(Byte valeur, std::initializer_list<const char*> textes) {
  if (valeur < textes.size()) return *(textes.begin() + valeur);
  return "Inconnu";
}

// Writes a set as member numbers, with consecutive members joined into a range: {0, 1, 2, 5} gives
// "[0..2,5]" and the empty set gives "[]".
template <class E, std::size_t N>
std::string TexteEnsemble(const TSet<E, N>& ensemble) {
  std::string texte = "[";
  bool premier = true;
  std::size_t i = 0;
  while (i < N) {
    if (!ensemble.Bits().test(i)) {
      ++i;
      continue;
    }
    // fin advances to the last member of the run starting at i, and the bound on fin + 1 keeps the
    // look-ahead inside the set. With {0, 1, 2, 5}, i = 0 leads to fin = 2 and the search resumes
    // at 3.
    std::size_t fin = i;
    while (fin + 1 < N && ensemble.Bits().test(fin + 1)) ++fin;
    if (!premier) texte += ",";
    premier = false;
    texte += IntToStr(Integer(i));
    if (fin > i) texte += ".." + IntToStr(Integer(fin));
    i = fin + 1;
  }
  return texte + "]";
}

// Origins beyond the two that have a set.
bool OrigineConnue(Byte origine) { return (origine & 0x7F) <= OV_Partielle; }

}  // namespace

// ---- Texts ------------------------------------------------------------------------

std::string TChaineVerification::Origine(Byte origine) { return Texte(origine, {"OV_Globale", "OV_Partielle"}); }

std::string TChaineVerification::Option(Byte option) {
  return Texte(option, {"OV_AvecCorrection", "OV_ArretSurErreur", "OV_AvecTrace", "OV_AvecMessage"});
}

std::string TChaineVerification::Options(const TypeOptionsVerification& options) { return TexteEnsemble(options); }

std::string TChaineType::EtatIndex(Byte etat) { return Texte(etat, {"EI_Valide", "EI_EnChargement", "EI_Detruite"}); }

std::string TChaineType::RegleUnicite(Byte regle) {
  return Texte(regle, {"ruiSansRegle", "ruiCleUnique", "ruiCleUniqueSiNonNulle"});
}

std::string TChaineType::RegleSuppressionReference(Byte regle) {
  return Texte(regle, {"RSR_Suppression", "RSR_SuppressionInterdite", "RSR_ValeurParDefaut"});
}

std::string TChaineType::Champs(const TypeEnsembleChamps& champs) { return TexteEnsemble(champs); }

// ---- TCustomVerifiable ------------------------------------------------------------

TCustomVerifiable::TCustomVerifiable(bool possedeObjets, IInterface* controller)
    : TListeObjetsInterfacable(possedeObjets, controller) {
  // Both origins start from the same set, so a new list treats them alike until its options are
  // changed for one of them.
  options_[OV_Globale] = OptionsVerificationToutes;
  options_[OV_Partielle] = OptionsVerificationToutes;
}

bool TCustomVerifiable::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IVerifiable>(this, iid, obj) || InterfaceEntry<ITracable>(this, iid, obj) ||
         TListeObjetsInterfacable::GetInterface(iid, obj);
}

// The reaction to errors is to switch verification off: later calls of Verifier return null until
// SetVerificationActive(true).
void TCustomVerifiable::TraiterErreurs(TOptionsVerification*, TResultat*) { SetVerificationActive(false); }

TypeOptionsVerification TCustomVerifiable::Options(Byte origine) {
  // The top bit of origine is masked off before both the test and the access, so 0x81 uses the
  // same entry as 1. An origin such as 2 has no entry and gives the empty set.
  return OrigineConnue(origine) ? options_[origine & 0x7F] : TypeOptionsVerification{};
}

// Changes this object's own set only and does not reach the items, unlike AjouterOptions and
// RetirerOptions. An unknown origin is ignored.
IVerifiable* TCustomVerifiable::DefinirOptions(Byte origine, TypeOptionsVerification options) {
  if (OrigineConnue(origine)) options_[origine & 0x7F] = options;
  return this;
}

void TCustomVerifiable::SetVerificationActive(Boolean valeur) {
  // OnChangement fires only on a real change, and after the field is updated, so the handler reads
  // the new state.
  if (verificationActive_ == valeur) return;
  verificationActive_ = valeur;
  if (OnChangement) OnChangement(this);
}

IVerifiable* TCustomVerifiable::SousVerifiable(Integer index) {
  return SupportsAs<IVerifiable>(static_cast<TObject*>(Items(index)));
}

void TCustomVerifiable::AjouterOptions(Byte origine, TypeOptionsVerification options) {
  // The items receive the change even when this object has no set for the origin; each of them
  // decides for itself.
  if (OrigineConnue(origine)) options_[origine & 0x7F] += options;
  for (Integer i = 0; i < Count(); ++i)
    if (IVerifiable* v = SousVerifiable(i)) v->AjouterOptions(origine, options);
}

void TCustomVerifiable::RetirerOptions(Byte origine, TypeOptionsVerification options) {
  if (OrigineConnue(origine)) options_[origine & 0x7F] -= options;
  for (Integer i = 0; i < Count(); ++i)
    if (IVerifiable* v = SousVerifiable(i)) v->RetirerOptions(origine, options);
}

TResultat* TCustomVerifiable::Verifier(TOptionsVerification* options) {
  // Null means there is nothing to report, which includes the cases where no check ran:
  // verification off, no options given, or a stop already requested.
  if (!verificationActive_ || !options || options->Arret) return nullptr;
  // The product is the intersection: own options {0, 1, 2} and a request for {1, 3} leave {1}.
  // Items therefore never receive an option the caller did not ask for.
  const TypeOptionsVerification effectives = Options(options->Origine) * options->Options;
  if (effectives.Empty()) return nullptr;
  // A separate object carries the reduced options down, leaving the caller's set as it was. Only
  // the Arret flag is copied back.
  TOptionsVerification nouvelles(options->Origine, effectives);
  TResultat* resultat = nullptr;
  try {
    // Items are read by index each time: a verifier that corrects may
    // change the list it belongs to.
    for (Integer i = 0; i < Count(); ++i) {
      IVerifiable* v = SousVerifiable(i);
      if (!v) continue;
      TResultat* r = v->Verifier(&nouvelles);
      // The result is attached before the stop tests, so the error that ends the loop is still
      // part of what is returned.
      RattacherErreur(r, resultat, "TCustomVerifiable.Verifier");
      if (r && effectives.Contains(OV_ArretSurErreur)) break;
      // An item can also end the loop without reporting an error, by setting Arret.
      if (nouvelles.Arret) break;
    }
  } catch (...) {
    // The stop request is handed up on an exception too, so an outer level that catches it still
    // sees the flag.
    options->Arret = nouvelles.Arret;
    throw;
  }
  options->Arret = nouvelles.Arret;
  // Runs after the loop, so switching verification off here affects the next call and not the
  // remaining items of this one.
  if (resultat) TraiterErreurs(options, resultat);
  return resultat;
}

std::string TCustomVerifiable::TracerProprietes(TCustomTraceur* traceur) {
  if (!traceur) traceur = TraceurParDefaut();
  std::string texte = traceur->TracerValeur("VerificationActive", verificationActive_ ? "True" : "False");
  for (Byte o = OV_Globale; o <= OV_Partielle; ++o)
    texte += traceur->TracerValeur(Format("Options [%s]", {TChaineVerification::Origine(o)}),
                                   TChaineVerification::Options(options_[o]));
  return texte;
}

std::string TCustomVerifiable::TracerElements(Boolean detaille, TCustomTraceur* traceur) {
  std::string texte;
  for (Integer i = 0; i < Count(); ++i)
    texte += TCustomTracable::TracerObjet(static_cast<TObject*>(Items(i)), detaille, traceur);
  return texte;
}

std::string TCustomVerifiable::Tracer(Boolean detaille, TCustomTraceur* traceur) {
  if (!traceActive_) return {};
  return TracerBlocClasse(ClassName(), *this, detaille, traceur);
}

// ---- TStockageVerifiablesParThread --------------------------------------------------

TStockageVerifiablesParThread::TStockageVerifiablesParThread(TObject* proprietaire)
    : TStockageInterfacesParThread(proprietaire) {}

TStockageVerifiablesParThread::~TStockageVerifiablesParThread() {
  // Must be set before the entries are freed: a call to Donnees during their release then bypasses
  // the cache, which could otherwise hand out or remember a list that is going away.
  destructionCommencee_ = true;
  LibererEntrees();
}

TObject* TStockageVerifiablesParThread::Donnees() {
  if (destructionCommencee_) return TStockageInterfacesParThread::Donnees();
  return cache_.Donnees([this] { return TStockageInterfacesParThread::Donnees(); });
}

void TStockageVerifiablesParThread::Nettoyer() {
  // A purge may free lists that threads remember: every thread asks again.
  cache_.Renouveler();
  TStockageInterfacesParThread::Nettoyer();
  // Renewed a second time because a thread that called Donnees during the purge may have
  // remembered a list the purge then freed.
  cache_.Renouveler();
}

// ---- TServiceVerifiables ------------------------------------------------------------

TServiceVerifiables::TServiceVerifiables(const std::string& nom)
    : TServiceInterfaces(nom, new TStockageVerifiablesParThread(nullptr)) {}

TServiceVerifiables::~TServiceVerifiables() {
  TStockageDonnees* stockage = Stockage();
  // The storage is detached before it is deleted, so the base destructor that runs afterwards does
  // not find a pointer to a freed object.
  SetStockage(nullptr);
  delete stockage;
  delete delegue_;
}

bool TServiceVerifiables::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IVerifiable>(this, iid, obj) || TServiceInterfaces::GetInterface(iid, obj);
}

Boolean TServiceVerifiables::Ajouter(IInterface* intf) {
  IVerifiable* v = SupportsAs<IVerifiable>(intf);
  // What is registered is the IVerifiable pointer itself, not the pointer received. The
  // static_cast in Verifiables relies on this. An object without that interface is refused with
  // false.
  return v && TServiceInterfaces::Ajouter(v);
}

Boolean TServiceVerifiables::Retirer(IInterface* intf) {
  // The same conversion as in Ajouter is needed, because two interfaces of one object may have
  // different addresses and the list is searched for the one that was added.
  IVerifiable* v = SupportsAs<IVerifiable>(intf);
  return v && TServiceInterfaces::Retirer(v);
}

// Copies the pointers only and keeps nothing alive. A thread without a list gives an empty vector.
std::vector<IVerifiable*> TServiceVerifiables::Verifiables() {
  std::vector<IVerifiable*> v;
  if (TListeInterfaces* liste = Liste())
    for (IInterface* i : *liste) v.push_back(static_cast<IVerifiable*>(i));
  return v;
}

TResultat* TServiceVerifiables::Verifier(TOptionsVerification* options) {
  // The gate here is the service's own GetActif, not VerificationActive, which belongs to the
  // delegate.
  if (!options || !GetActif()) return nullptr;
  const TypeOptionsVerification effectives = Options(options->Origine) * options->Options;
  if (effectives.Empty()) return nullptr;
  // One object is shared by the whole run: once a verifiable sets Arret in it, each
  // TCustomVerifiable visited later returns null at once, although this loop goes on.
  TOptionsVerification nouvelles(options->Origine, effectives);
  TResultat* resultat = nullptr;
  // A copy of the list: a verifier may add or remove verifiables.
  for (IVerifiable* v : Verifiables()) RattacherErreur(v->Verifier(&nouvelles), resultat, "TServiceVerifiables.Verifier");
  if (resultat) SignalerErreurs(options, resultat);
  return resultat;
}

void TServiceVerifiables::SignalerErreurs(TOptionsVerification*, TResultat* resultat) {
  Notifier(EvenementErreurVerification, ResultatEnObjet(resultat));
}

// Acts on the registered verifiables, whereas AjouterOptions changes the service's own sets. An
// option must be present on both sides to reach the items of a registered list.
void TServiceVerifiables::AjouterOptionsVerifiables(Byte origine, TypeOptionsVerification options) {
  for (IVerifiable* v : Verifiables()) v->AjouterOptions(origine, options);
}

void TServiceVerifiables::RetirerOptionsVerifiables(Byte origine, TypeOptionsVerification options) {
  for (IVerifiable* v : Verifiables()) v->RetirerOptions(origine, options);
}

TObject* TServiceVerifiables::Traitement() {
  // The request is the service's own set for its current origin, so the intersection made in
  // Verifier leaves it unchanged.
  TOptionsVerification options(Origine, Options(Origine));
  return ResultatEnObjet(Verifier(&options));
}

TCustomVerifiable* TServiceVerifiables::Delegue() {
  // Created on first use and not owning its items. It serves as the holder of the option sets and
  // the activity flag.
  if (!delegue_) delegue_ = new TCustomVerifiable(false, nullptr);
  return delegue_;
}

void TServiceVerifiables::TraiterErreurs(TOptionsVerification* options, TResultat* resultat) {
  Delegue()->TraiterErreurs(options, resultat);
}

TypeOptionsVerification TServiceVerifiables::Options(Byte origine) { return Delegue()->Options(origine); }

IVerifiable* TServiceVerifiables::DefinirOptions(Byte origine, TypeOptionsVerification options) {
  Delegue()->DefinirOptions(origine, options);
  // Returns the service and not the delegate's answer, so chained calls stay on the service.
  return this;
}

Boolean TServiceVerifiables::VerificationActive() { return Delegue()->VerificationActive(); }

void TServiceVerifiables::SetVerificationActive(Boolean valeur) { Delegue()->SetVerificationActive(valeur); }

void TServiceVerifiables::AjouterOptions(Byte origine, TypeOptionsVerification options) {
  Delegue()->AjouterOptions(origine, options);
}

void TServiceVerifiables::RetirerOptions(Byte origine, TypeOptionsVerification options) {
  Delegue()->RetirerOptions(origine, options);
}

// ---- TSingletonVerifiables ------------------------------------------------------------

namespace {
std::mutex verrouCreationVerifiables;
}

TServiceVerifiables* TSingletonVerifiables::Instance() {
  // The lock spans the test and the creation, so two threads asking at the same time get the same
  // service.
  std::lock_guard<std::mutex> garde(verrouCreationVerifiables);
  if (!service_) {
    service_ = new TServiceVerifiables("TSingletonVerifiables");
    service_->Origine = OV_Globale;
    // Registration, Service and Finaliser all use this same cast, so the registry is given the
    // same base pointer to add and to withdraw.
    TServicesApplication::Inscrire(static_cast<TServiceQuillon*>(service_), 0, 0, false);
    InscrireAFinaliser(StaticClass());
  }
  return service_;
}

IServiceApplication* TSingletonVerifiables::Service() {
  return static_cast<TServiceQuillon*>(Instance());
}

void TSingletonVerifiables::Finaliser() {
  TServiceVerifiables* service = service_;
  if (!service) return;
  // Cleared first, so a repeated call does nothing and a later Instance builds a new service. The
  // service leaves the registry before it is deleted, so no freed entry stays there.
  service_ = nullptr;
  TServicesApplication::Retirer(static_cast<TServiceQuillon*>(service));
  delete service;
}

// Goes through Instance, so even reading the origin creates and registers the service when there
// is none.
Byte TSingletonVerifiables::Origine() { return Instance()->Origine; }

void TSingletonVerifiables::SetOrigine(Byte origine) { Instance()->Origine = origine; }

TypeOptionsVerification TSingletonVerifiables::Options(Byte origine) { return Instance()->Options(origine); }

void TSingletonVerifiables::DefinirOptions(Byte origine, TypeOptionsVerification options) {
  Instance()->DefinirOptions(origine, options);
}
