// The library base: the container of one open timetable. It holds the base
// file name (the control file's), its files (the control file first, then
// one per table code), its data objects by name, its tables by number, its
// version record and its options, and reads, writes, renames, verifies and
// deletes them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ObjetAbonnant.h"
#include "netlib/NetControleBase.h"
#include "netlib/NetDonnee.h"
#include "netlib/NetHooks.h"
#include "netlib/NetVerification.h"
#include "netlib/Session.h"
#include "platform/Hook.h"

class TNetXi;

// Options of a base (bit N of the option set).
enum TOptionNetBase : Integer {
  OB_SansCommandes = 0,        // this base's data objects record no commands (set while reading)
  OB_AucuneCommande = 1,       // set on the current base: no data object records commands
  OB_SansParametres = 2,       // the control class does not read the control file's parameters
  OB_Conversion = 3,           // the base is being converted
  OB_ConversionAdmin = 4,      // the same; reading errors not reported
  OB_Fusion = 5,               // loaded records are merged into the existing tables
  OB_EnvoiPartiel = 6,         // partial sending
  OB_SansTraitementApresChargement = 7,
};

// Events published by a base (sender: the base unless said).
extern const TypeEventId EvtAvantLectureBase;
extern const TypeEventId EvtApresLectureBase;
extern const TypeEventId EvtAvantSauverTables;
extern const TypeEventId EvtApresSauverTables;
extern const TypeEventId EvtAvantRestaurerTables;
extern const TypeEventId EvtApresRestaurerTables;
extern const TypeEventId EvtAvantLibererTablesSauvees;
extern const TypeEventId EvtApresLibererTablesSauvees;
extern const TypeEventId EvtLectureFichierBase;   // sender: the file
extern const TypeEventId EvtEcritureFichierBase;  // sender: the file
extern const TypeEventId EvtBaseRenommee;
extern const TypeEventId EvtDonneeAttachee;       // sender: the data object
// The base's two request events (sender: the request, whose result the
// subscribers fill and the request operation answers).
extern const TypeEventId EvtRequeteBase1;
extern const TypeEventId EvtRequeteBase2;

// Makes the control object of a base.
TNetControleBase* CreerControleBase(TNetBase* base, TClasseFormatter classe);
// Makes the working session of a base.
using TClasseSession = std::function<TNetSessionDeTravail*()>;

// A base received whole rather than read from its disk files: fills the
// memory stream with the content of one file of the base (left empty, the
// file is not read).
using TSourceFichiers = std::function<void(TNetFichier* fichier, TMemoryStream& flux)>;
// A base sent whole rather than written to its disk files: receives the
// content of one file of the base.
using TDestinationFichiers = std::function<void(TNetFichier* fichier, TMemoryStream& flux)>;

// The base registers itself with the verification service while it exists
// and is the IVerifiable of its own verification rules; it answers
// IControleBase and INetFichierParametres through its control object and
// ISessionDeTravail through its working session.
class TNetBase : public TObjetEvent, public IVerifiable {
  Q_CLASS(TNetBase, TObjetEvent)
 public:
  explicit TNetBase(TClasseFormatter classe = CreerFormatterBinaire,
                    TClasseControleBase classeControle = CreerControleBase, bool identAuto = false);
  ~TNetBase() override;
  Q_INTERFACED(TObjetEvent)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // The working session, made on first use from the session class (the
  // library's by default) and told its base.
  TNetSessionDeTravail* Session();
  void SetClasseSession(TClasseSession classe) { classeSession_ = std::move(classe); }

  // --- files and data objects ---
  TNetControleBase* Controle() const { return controle_; }
  const std::string& NomFichier() const { return nomFichier_; }
  // Gives the control file `nom` (its extension becomes the control code)
  // and every other file the same stem with its own code.
  TErreur* SetNomFichier(const std::string& nom);
  // The file of `code` (compared without regard to case), created when
  // missing; `donnee` attached to the base and to it when given.
  TNetFichier* FichierDeDonnee(const std::string& code, TCustomNetDonnee* donnee);
  void AttacherDonnee(TCustomNetDonnee* donnee);
  TCustomNetDonnee* DonneeParNom(const std::string& nom) const;
  // nullptr for a number outside 0 .. NombreTables - 1.
  TCustomNetTable* Table(Integer numero) const;
  Integer NombreTables() const { return Integer(tables_.size()); }
  TNetFichier* Fichier(Integer index) const;
  Integer NombreFichiers() const { return Integer(fichiers_.size()); }
  void OublierTables();
  void GarderFichiers(Integer n);
  bool Option(Integer n) const { return (options_ >> n) & 1; }
  void InclureOption(Integer n);
  void ExclureOption(Integer n);
  // The files missing from the disk, optional ones left aside.
  Integer FichiersAbsents() const;
  // Their names, without folder.
  std::vector<std::string> NomsFichiersAbsents() const;
  // The user chose to open the base without its missing files: the next
  // reading (Lire) leaves their tables empty instead of failing, then
  // forgets the choice.
  void AccepterFichiersAbsents(bool accepter) { absentsAcceptes_ = accepter; }
  bool FichiersAbsentsAcceptes() const { return absentsAcceptes_; }
  // The missing files the last reading passed over, and whether the one
  // of a file code was (its records then stand for none: a record of
  // another table that points at one is left out with them).
  Integer FichiersAbsentsPasses() const { return Integer(absentsPasses_.size()); }
  bool FichierAbsentPasse(const std::string& code) const;
  // Whether a table whose records cannot all be read leaves them out when
  // the user chooses to go on (the default), or fails as if he had not
  // (the merge's choice: records of the other base that cannot be read
  // fail the merge, which is undone).
  void SetEcarterIllisibles(bool ecarter) { ecarterIllisibles_ = ecarter; }
  bool EcarterIllisibles() const { return ecarterIllisibles_; }
  bool SupprimerTousLesFichiers();
  // Every file of the base, then the companions of the base file found in
  // its folder ("<stem>.??" and "<stem>.SPR", stem compared literally
  // without regard to case).
  bool AjouterAuZip(TCompresseurZip& zip);

  // --- version ---
  const TypeVersionBase& VersionCourante() const { return version_; }
  // A new version (first three numbers) re-declares the tables.
  void ChangerVersion(const TypeVersionBase& version);
  void Redeclarer();
  virtual void DeclarerTables(const TypeVersionBase& version) {}
  // The version the base writes: the library's default record here.
  virtual TypeVersionBase Version() const { return {}; }
  // Creates a table of class `T` (TNetXi or a subclass) attached to the base.
  TNetXi* DeclarerTableBase(void** variable, Integer tailleStockee, const std::string& nom,
                            const std::string& codeFichier, bool identAuto);

  // --- read, write, save as, verify, delete ---
  // From the disk files, or from the streams a source supplies.
  virtual TErreur* Lire(const TSourceFichiers& source = nullptr);
  // The name of the file whose failure stopped the last reading ("" when
  // none did).
  const std::string& FichierEnEchec() const { return enEchec_; }
  // Onto the disk files, or into streams handed to a destination. A base
  // in partial sending (option 6) is not written over its own files.
  virtual TErreur* Ecrire(const TDestinationFichiers& destination = nullptr);
  virtual bool EnregistrerSous(const std::string& nom, bool ecrire);
  // Every table in number order (see the .cpp); the options the tables and
  // the two hooks see are a TOptionsVerificationBase.
  TErreur* Verifier(TOptionsVerification* options) override;
  // Switches the base's verification off.
  virtual void TraiterErreurs();
  virtual TErreur* TraiterAvantVerifier(TOptionsVerificationBase*) { return nullptr; }
  virtual TErreur* TraiterApresVerifier(TOptionsVerificationBase*) { return nullptr; }

  // The two requests addressed to the base: published to its subscribers,
  // answering the request's result (nil: success).
  virtual TErreur* Requete1(TRequeteNetTable* requete);
  virtual TErreur* Requete2(TRequeteNetTable* requete);

  // IVerifiable, through the base's verification rules.
  void TraiterErreurs(TOptionsVerification*, TResultat*) override { TraiterErreurs(); }
  TypeOptionsVerification Options(Byte origine) override { return Verifiable()->Options(origine); }
  IVerifiable* DefinirOptions(Byte origine, TypeOptionsVerification options) override {
    Verifiable()->DefinirOptions(origine, options);
    return this;
  }
  Boolean VerificationActive() override { return Verifiable()->VerificationActive(); }
  void SetVerificationActive(Boolean valeur) override { Verifiable()->SetVerificationActive(valeur); }
  void AjouterOptions(Byte origine, TypeOptionsVerification options) override {
    Verifiable()->AjouterOptions(origine, options);
  }
  void RetirerOptions(Byte origine, TypeOptionsVerification options) override {
    Verifiable()->RetirerOptions(origine, options);
  }
  // Deletes every file, then the companions ("<stem>.??", "<stem>.SPR")
  // found by listing the folder; answers whether the first step succeeded.
  virtual bool SupprimerFichiers();
  virtual TErreur* SauverTables();
  virtual TErreur* RestaurerTables(bool garder);
  virtual TErreur* LibererTablesSauvees();
  bool TablesSauvees() const { return tablesSauvees_; }
  void FermerTables();
  void LibererTables();
  TErreur* ApresChargementTables();
  void EmpilerPositions();
  void DepilerPositions();
  // Per-user settings hooks: 0 here.
  virtual Integer InitialiserReglages() { return 0; }
  virtual Integer LireReglages(IFormatter*) { return 0; }
  virtual Integer EcrireReglages(IFormatter*) { return 0; }

  TCustomVerifiable* Verifiable();
  TClasseFormatter ClasseFormatter() const { return classe_; }

 private:
  std::unique_ptr<TCustomVerifiable> verifiable_;
  std::unique_ptr<TNetSessionDeTravail> session_;
  TClasseSession classeSession_;
  TNetControleBase* controle_ = nullptr;
  Byte options_ = 0;
  bool absentsAcceptes_ = false;
  std::vector<std::string> absentsPasses_;  // their file codes
  bool ecarterIllisibles_ = true;
  std::string enEchec_;
  TClasseFormatter classe_;
  bool identAuto_;
  bool tablesSauvees_ = false;
  TypeVersionBase version_;
  std::string nomFichier_;
  std::vector<TNetFichier*> fichiers_;            // owned, control file first
  std::vector<TCustomNetDonnee*> donnees_;        // owned, attachment order
  std::vector<TCustomNetTable*> tables_;          // by number
};

// The application's bases by number: the base factory makes a missing one
// (default: a plain TNetBase).
using TFabriqueNetBase = THook<TNetBase*()>;
extern TFabriqueNetBase FabriqueNetBaseHook;
TNetBase* NetBaseNumero(Integer numero);
bool BaseExiste(Integer numero);
// Frees every base (program end, tests).
void LibererNetBases();
