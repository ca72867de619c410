// Verification: data objects check their own consistency (optionally
// correcting it) and report what they found, on demand or at idle time.
//
// A verifiable (TCustomVerifiable, interface IVerifiable) is a list of
// sub-verifiables with one option set per origin; verifying it verifies its
// sub-verifiables with the options both sides allow, gathers their findings
// under "TCustomVerifiable.Verifier", and switches itself off when it found
// something (until someone switches it on again). The verification service
// (TServiceVerifiables, reached through TSingletonVerifiables) holds the
// program's top-level verifiables and verifies them from the idle loop when
// it is active.
//
//   TOptionsVerification options(OV_Globale, {OV_AvecCorrection, OV_ArretSurErreur});
//   TResultat* r = verifiable->Verifier(&options);   // nil: nothing found
//
// Verification never raises on bad data: each finding is a result in the
// answered tree.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "database/ReferenceArticle.h"
#include "database/Resultats.h"
#include "framework/ListeObjetsInterfacable.h"
#include "framework/RamasseMiettes.h"
#include "framework/Services.h"
#include "framework/TraceTracable.h"
#include "platform/Sets.h"

enum TypeOrigineVerification : Byte { OV_Globale = 0, OV_Partielle = 1 };
enum TypeOptionVerification : Byte {
  OV_AvecCorrection = 0,
  OV_ArretSurErreur = 1,
  OV_AvecTrace = 2,
  OV_AvecMessage = 3,
};
// One byte in the original layout.
using TypeOptionsVerification = TSet<TypeOptionVerification, 8>;
inline const TypeOptionsVerification OptionsVerificationToutes{OV_AvecCorrection, OV_ArretSurErreur, OV_AvecTrace,
                                                              OV_AvecMessage};
// A set of field numbers 0 to 255.
using TypeEnsembleChamps = TSet<Byte, 256>;

// Texts of the small enumerations; any other value gives "Inconnu".
class TChaineVerification {
 public:
  TChaineVerification() = delete;
  static std::string Origine(Byte origine);       // "OV_Globale", "OV_Partielle"
  static std::string Option(Byte option);         // "OV_AvecCorrection" ...
  // "[0..2,5]": members ascending, runs of two or more as first..last.
  static std::string Options(const TypeOptionsVerification& options);
};

class TChaineType {
 public:
  TChaineType() = delete;
  static std::string EtatIndex(Byte etat);                      // "EI_Valide" ...
  static std::string RegleUnicite(Byte regle);                  // "ruiSansRegle" ...
  static std::string RegleSuppressionReference(Byte regle);     // "RSR_Suppression" ...
  static std::string Champs(const TypeEnsembleChamps& champs);  // "[3..5,9]"
  // The null reference: IndiceArticle NumeroAucun or no table.
  static bool EstReferenceNulle(const TypeReferenceArticle& reference) {
    return reference.IndiceArticle == NumeroAucun || reference.Table == nullptr;
  }
};

// The null article reference: no table, IndiceArticle NumeroAucun.
inline const TypeReferenceArticle ReferenceArticleNulle = TypeReferenceArticle::Absente();

// The options a verification runs with. Arret is set by a verifier to stop
// the whole verification.
class TOptionsVerification : public TObjetTemporaire {
  Q_CLASS(TOptionsVerification, TObjetTemporaire)
 public:
  TOptionsVerification() = default;
  TOptionsVerification(Byte origine, TypeOptionsVerification options) : Origine(origine), Options(options) {}

  Byte Origine = OV_Globale;
  TypeOptionsVerification Options;
  Boolean Arret = false;
};

class IVerifiable : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{8DA79C1D-901D-4D7B-A53C-B7C615F57A0A}");
  // What a verifiable does with its findings (the base class switches its
  // verification off).
  virtual void TraiterErreurs(TOptionsVerification* options, TResultat* resultat) = 0;
  // The option set of an origin (the low 7 bits of the origin are used).
  virtual TypeOptionsVerification Options(Byte origine) = 0;
  // Answers the verifiable itself.
  virtual IVerifiable* DefinirOptions(Byte origine, TypeOptionsVerification options) = 0;
  virtual Boolean VerificationActive() = 0;
  virtual void SetVerificationActive(Boolean valeur) = 0;
  // Add or remove options of an origin here and in every sub-verifiable.
  virtual void AjouterOptions(Byte origine, TypeOptionsVerification options) = 0;
  virtual void RetirerOptions(Byte origine, TypeOptionsVerification options) = 0;
  // Nil when nothing was found.
  virtual TResultat* Verifier(TOptionsVerification* options) = 0;
};

// Called with the verifiable when its VerificationActive changes.
using TChangementVerifiable = std::function<void(IVerifiable* verifiable)>;

// A verifiable: its items are its sub-verifiables (objects answering
// IVerifiable; others are skipped), owned by the list when asked.
class TCustomVerifiable : public TListeObjetsInterfacable, public IVerifiable, public ITracable {
  Q_CLASS(TCustomVerifiable, TListeObjetsInterfacable)
 public:
  explicit TCustomVerifiable(bool possedeObjets = false, IInterface* controller = nullptr);
  Q_INTERFACED(TListeObjetsInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  void TraiterErreurs(TOptionsVerification* options, TResultat* resultat) override;
  TypeOptionsVerification Options(Byte origine) override;
  IVerifiable* DefinirOptions(Byte origine, TypeOptionsVerification options) override;
  Boolean VerificationActive() override { return verificationActive_; }
  // When the value changes: stores it and calls OnChangement.
  void SetVerificationActive(Boolean valeur) override;
  void AjouterOptions(Byte origine, TypeOptionsVerification options) override;
  void RetirerOptions(Byte origine, TypeOptionsVerification options) override;
  // 1. nil when inactive, without options or with Arret already set;
  // 2. effective options := this origin's set * the given ones (nil when
  //    empty);
  // 3. each sub-verifiable is verified with new options (origin, effective);
  //    findings are gathered under "TCustomVerifiable.Verifier"; stops after
  //    the first finding with OV_ArretSurErreur, and when Arret was set;
  // 4. Arret goes back into the given options (also when a sub-verifiable
  //    raised);
  // 5. with a finding, TraiterErreurs.
  TResultat* Verifier(TOptionsVerification* options) override;

  // ITracable: "VerificationActive", then "Options [<origin>]" with the set
  // text for each origin; the elements are the sub-verifiables' traces.
  Boolean GetTraceActive() override { return traceActive_; }
  void SetTraceActive(Boolean actif) override { traceActive_ = actif; }
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  std::string TracerElements(Boolean detaille, TCustomTraceur* traceur) override;
  std::string Tracer(Boolean detaille, TCustomTraceur* traceur) override;
  std::string TexteTrace() override { return ClassName(); }

  TChangementVerifiable OnChangement;

 protected:
  // The sub-verifiable at an index, nil when the item does not answer
  // IVerifiable.
  IVerifiable* SousVerifiable(Integer index);

 private:
  TypeOptionsVerification options_[2];
  Boolean verificationActive_ = true;
  Boolean traceActive_ = true;
};

// ---------------------------------------------------------------------------
// The verification service

// Notified with the result when a verification by the service found
// something (the application shows or logs it).
inline const TypeEventId EvenementErreurVerification = TObjetAbonnant::NouvelIdentifiantEvent();

// The service's per-thread store of held verifiables; each thread remembers
// its list until the store is purged or destroyed.
class TStockageVerifiablesParThread : public TStockageInterfacesParThread {
  Q_CLASS(TStockageVerifiablesParThread, TStockageInterfacesParThread)
 public:
  explicit TStockageVerifiablesParThread(TObject* proprietaire);
  ~TStockageVerifiablesParThread() override;
  TObject* Donnees() override;
  void Nettoyer() override;

 private:
  Boolean destructionCommencee_ = false;
  TCacheDonneesParThread<TStockageVerifiablesParThread> cache_;
};

// Holds IVerifiable interfaces only. Its own options and VerificationActive
// are those of a TCustomVerifiable delegate.
class TServiceVerifiables : public TServiceInterfaces, public IVerifiable {
  Q_CLASS(TServiceVerifiables, TServiceInterfaces)
 public:
  explicit TServiceVerifiables(const std::string& nom);
  ~TServiceVerifiables() override;
  Q_INTERFACED(TServiceInterfaces)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // Refuses (false) an interface whose object does not answer IVerifiable.
  Boolean Ajouter(IInterface* intf) override;
  Boolean Retirer(IInterface* intf) override;
  // The held verifiables of the calling thread, in order.
  std::vector<IVerifiable*> Verifiables();

  // When options are given and the service is active: every held verifiable
  // is verified with (origin, own set * given set); findings gathered under
  // "TServiceVerifiables.Verifier" and signalled.
  TResultat* Verifier(TOptionsVerification* options) override;
  // Publishes EvenementErreurVerification with the result.
  virtual void SignalerErreurs(TOptionsVerification* options, TResultat* resultat);
  // Apply AjouterOptions / RetirerOptions to every held verifiable.
  virtual void AjouterOptionsVerifiables(Byte origine, TypeOptionsVerification options);
  virtual void RetirerOptionsVerifiables(Byte origine, TypeOptionsVerification options);

  Byte Origine = OV_Globale;

  // The rest of IVerifiable, through the delegate.
  void TraiterErreurs(TOptionsVerification* options, TResultat* resultat) override;
  TypeOptionsVerification Options(Byte origine) override;
  IVerifiable* DefinirOptions(Byte origine, TypeOptionsVerification options) override;
  Boolean VerificationActive() override;
  void SetVerificationActive(Boolean valeur) override;
  void AjouterOptions(Byte origine, TypeOptionsVerification options) override;
  void RetirerOptions(Byte origine, TypeOptionsVerification options) override;

 protected:
  // The idle-time run: verifies with (Origine, own set for Origine).
  TObject* Traitement() override;

 private:
  TCustomVerifiable* Delegue();
  TCustomVerifiable* delegue_ = nullptr;
};

// The one verification service: created on first use ("TSingletonVerifiables",
// origin 0), registered with the idle-time services as kind 0, priority 0,
// inactive, and freed by the class's finalisation.
class TSingletonVerifiables : public TSingletonServiceInterfaces {
  Q_CLASS_META(TSingletonVerifiables, TSingletonServiceInterfaces, TSingletonServiceMeta)
 public:
  static IServiceApplication* Service();
  static TServiceVerifiables* Instance();
  // Whether the service exists (without making it).
  static bool Existe() { return service_ != nullptr; }
  // Unregisters and frees the service (a later use makes a new one).
  static void Finaliser();

  static Boolean Ajouter(IInterface* intf) { return TSingletonServiceInterfaces::Ajouter(StaticClass(), intf); }
  static Boolean Retirer(IInterface* intf) { return TSingletonServiceInterfaces::Retirer(StaticClass(), intf); }
  static Boolean GetActif() { return TSingletonService::GetActif(StaticClass()); }
  static void SetActif(Boolean actif) { TSingletonService::SetActif(StaticClass(), actif); }

  static Byte Origine();
  static void SetOrigine(Byte origine);
  static TypeOptionsVerification Options(Byte origine);
  static void DefinirOptions(Byte origine, TypeOptionsVerification options);

 private:
  static inline TServiceVerifiables* service_ = nullptr;  // plain pointer: usable at exit
};
