/*
 * Runs an open base as a whole, passing an operation such as loading, saving, renaming, checking
 * or deleting along its list of files or tables. The control file sits at index 0 from
 * construction on, and loops that start at 1 rely on this. Attached data objects belong to
 * donnees_; those that are tables are also listed in tables_, where their index is their number. A
 * change of version drops the tables and their files and declares them again, carrying saved
 * settings over by table name. Results are TErreur pointers, with nullptr for success. The bases
 * themselves are made on demand and kept in a process-wide list by number.
 */
#include "netlib/NetBase.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "framework/CompresseurZip.h"
#include "netlib/NetFichier.h"
#include "netlib/NetXi.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"

namespace fs = std::filesystem;

// These identifiers are obtained by calls during static initialisation, so code run by another
// file's static initialisers may see them before they are set. Refer to them by constant and do
// not store their values.
const TypeEventId EvtAvantLectureBase = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtApresLectureBase = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtAvantSauverTables = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtApresSauverTables = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtAvantRestaurerTables = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtApresRestaurerTables = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtAvantLibererTablesSauvees = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtApresLibererTablesSauvees = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtLectureFichierBase = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtEcritureFichierBase = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtBaseRenommee = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtDonneeAttachee = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtRequeteBase1 = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtRequeteBase2 = TObjetAbonnant::NouvelIdentifiantEvent();

TNetControleBase* CreerControleBase(TNetBase* base, TClasseFormatter classe) {
  return new TNetControleBase(base, classe);
}

// The control object is made in the body, when the other members already exist, and goes first in
// fichiers_, which owns it; controle_ is only a second pointer to it. Registration comes last,
// once the base has its control object.
TNetBase::TNetBase(TClasseFormatter classe, TClasseControleBase classeControle, bool identAuto)
    : classe_(classe), identAuto_(identAuto) {
  controle_ = classeControle(this, classe);
  fichiers_.push_back(controle_);
  TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(this));
}

// Teardown runs backwards: the base leaves the verification service first, then the data objects
// go while their files still exist, then the files from last to first, so the control file is the
// last one deleted.
TNetBase::~TNetBase() {
  TSingletonVerifiables::Retirer(static_cast<IVerifiable*>(this));
  OublierTables();
  for (auto it = fichiers_.rbegin(); it != fichiers_.rend(); ++it) delete *it;
}

// IVerifiable is answered by the base itself; the control and session interfaces are handed to the
// objects that implement them. Asking for ISessionDeTravail creates the session if there is none
// yet.
bool TNetBase::GetInterface(const TGUID& iid, void** obj) {
  if (InterfaceEntry<IVerifiable>(this, iid, obj)) return true;
  if (iid == IControleBase::IID || iid == INetFichierParametres::IID || iid == INetFichier::IID)
    return controle_->GetInterface(iid, obj);
  if (iid == ISessionDeTravail::IID) return Session()->GetInterface(iid, obj);
  return TObjetEvent::GetInterface(iid, obj);
}

// The session class is consulted only when the session is first needed, so SetClasseSession has no
// effect on a session that already exists.
TNetSessionDeTravail* TNetBase::Session() {
  if (!session_) {
    session_.reset(classeSession_ ? classeSession_() : new TNetSessionDeTravail());
    session_->SetBase(this);
  }
  return session_.get();
}

TCustomVerifiable* TNetBase::Verifiable() {
  if (!verifiable_) verifiable_ = std::make_unique<TCustomVerifiable>();
  return verifiable_.get();
}

// The control file is named first because the other files take their names from the one it ends up
// with, not from the argument. nomFichier_ changes only once all the files have accepted.
TErreur* TNetBase::SetNomFichier(const std::string& nom) {
  if (TErreur* e = controle_->SetNomFichier(nom, true)) return e;
  for (std::size_t i = 1; i < fichiers_.size(); ++i)
    if (TErreur* e = fichiers_[i]->SetNomFichier(controle_->NomFichier(), false)) return e;
  nomFichier_ = controle_->NomFichier();
  return nullptr;
}

// Tables with the same code share one file, since the search comes before the creation. A file
// made after the base was named gets its name at once; one made earlier gets it from
// SetNomFichier.
TNetFichier* TNetBase::FichierDeDonnee(const std::string& code, TCustomNetDonnee* donnee) {
  TNetFichier* fichier = nullptr;
  for (TNetFichier* f : fichiers_)
    if (CompareText(f->Code(), code) == 0) {
      fichier = f;
      break;
    }
  if (!fichier) {
    fichier = new TNetFichier(this, classe_, code);
    if (!nomFichier_.empty()) (void)fichier->SetNomFichier(nomFichier_, false);
    fichiers_.push_back(fichier);
  }
  if (donnee) {
    AttacherDonnee(donnee);
    fichier->AttacherDonnee(donnee);
  }
  return fichier;
}

void TNetBase::AttacherDonnee(TCustomNetDonnee* donnee) {
  donnees_.push_back(donnee);
  if (auto* table = dynamic_cast<TCustomNetTable*>(donnee)) {
    // The number is taken before the push, so it equals the table's index: the first table gets 0,
    // the second 1. Table(numero) and the error bits of Verifier depend on this.
    table->SetNumeroTable(NombreTables());
    tables_.push_back(table);
  }
  Notifier(EvtDonneeAttachee, donnee);
}

TCustomNetDonnee* TNetBase::DonneeParNom(const std::string& nom) const {
  for (TCustomNetDonnee* d : donnees_)
    if (CompareText(d->Nom(), nom) == 0) return d;
  return nullptr;
}

TCustomNetTable* TNetBase::Table(Integer numero) const {
  return numero >= 0 && numero < NombreTables() ? tables_[std::size_t(numero)] : nullptr;
}

TNetFichier* TNetBase::Fichier(Integer index) const {
  return index >= 0 && index < NombreFichiers() ? fichiers_[std::size_t(index)] : nullptr;
}

// tables_ points at objects owned by donnees_, so it is emptied first. The swap leaves donnees_
// empty while the destructors run, so a search by name made meanwhile cannot find a half-deleted
// object. The latest attached object is deleted first.
void TNetBase::OublierTables() {
  tables_.clear();
  std::vector<TCustomNetDonnee*> donnees;
  donnees.swap(donnees_);
  for (auto it = donnees.rbegin(); it != donnees.rend(); ++it) delete *it;
}

void TNetBase::GarderFichiers(Integer n) {
  // The lower bound of 1 protects the control file, to which controle_ also points:
  // GarderFichiers(0) still leaves one file.
  while (NombreFichiers() > std::max<Integer>(n, 1)) {
    delete fichiers_.back();
    fichiers_.pop_back();
  }
}

// Acts only on a real change, so including OB_EnvoiPartiel twice starts the partial sending of the
// files once. For n = 6 the mask is 1 << 6 = 64. A number outside 0 to 7 does not fit the option
// byte and is ignored.
void TNetBase::InclureOption(Integer n) {
  if (n < 0 || n > 7 || Option(n)) return;
  options_ = Byte(options_ | (1u << n));
  if (n == OB_EnvoiPartiel)
    for (TNetFichier* f : fichiers_) f->CommencerEnvoiPartiel();
}

void TNetBase::ExclureOption(Integer n) {
  if (n < 0 || n > 7 || !Option(n)) return;
  options_ = Byte(options_ & ~(1u << n));
  if (n == OB_EnvoiPartiel)
    for (TNetFichier* f : fichiers_) f->TerminerEnvoiPartiel();
}

Integer TNetBase::FichiersAbsents() const {
  return Integer(std::count_if(fichiers_.begin(), fichiers_.end(), [](TNetFichier* f) { return !f->Facultatif() && !f->Existe(); }));
}

std::vector<std::string> TNetBase::NomsFichiersAbsents() const {
  std::vector<std::string> noms;
  for (TNetFichier* f : fichiers_)
    if (!f->Facultatif() && !f->Existe()) noms.push_back(ExtractFileName(f->NomFichier()));
  return noms;
}

bool TNetBase::FichierAbsentPasse(const std::string& code) const {
  return std::any_of(absentsPasses_.begin(), absentsPasses_.end(),
                     [&](const std::string& c) { return CompareText(c, code) == 0; });
}

// Stops at the first file that cannot be deleted; those before it in the list are already gone.
bool TNetBase::SupprimerTousLesFichiers() {
  for (TNetFichier* f : fichiers_)
    if (!f->Supprimer()) return false;
  return true;
}

namespace {

// Gathers one file's write result into the base's: cancellations (records
// their writers left out) of several files under the first; a failure comes
// first, with the cancellations gathered so far under it.
void AjouterErreurEcriture(TErreur*& erreur, TErreur* e) {
  if (!e) return;
  if (!erreur) {
    erreur = e;
  } else if (SeulementDesAnnulations(e)) {
    erreur->AjouterFils(e);
  } else {
    e->AjouterFils(erreur);
    erreur = e;
  }
}

// The companions of a base file: files of its folder named by its stem
// (compared literally, without regard to case) with a two-character
// extension or the extension "SPR". The folder is listed; the stem never
// becomes a pattern, so characters such as '*', '?' or '[' in it match only
// themselves.
std::vector<std::string> Compagnons(const std::string& nomBase) {
  std::vector<std::string> noms;
  if (nomBase.empty()) return noms;
  const fs::path chemin(nomBase);
  const std::string souche = chemin.stem().string();
  fs::path dossier = chemin.parent_path();
  // A bare file name has an empty parent path, which cannot be listed; "." stands for the current
  // folder.
  if (dossier.empty()) dossier = ".";
  std::error_code ec;
  // The error_code overloads keep the listing from throwing: a folder that cannot be opened gives
  // an empty list.
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    // is_regular_file follows links, so the second test is needed to leave out a symbolic link to
    // a regular file.
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    const std::string nom = it->path().filename().string();
    const std::size_t point = nom.rfind('.');
    if (point == std::string::npos) continue;
    const std::string s = nom.substr(0, point), ext = nom.substr(point + 1);
    if (CompareText(s, souche) != 0) continue;
    // For a base file with the stem "Ecole", "ecole.ab" and "Ecole.spr" are kept, while
    // "Ecole.abc" and "Ecole2.ab" are not. The last dot splits the name, so "Ecole.v2.ab" has the
    // stem "Ecole.v2" and is left out too.
    if (ext.size() == 2 || CompareText(ext, "SPR") == 0) noms.push_back(it->path().string());
  }
  return noms;
}
}  // namespace

// A refusal ends the walk through the base's own files, yet the companions are still added. The
// answer speaks only for the base's own files.
bool TNetBase::AjouterAuZip(TCompresseurZip& zip) {
  bool ok = true;
  for (TNetFichier* f : fichiers_)
    if (!(ok = f->AjouterAuZip(zip))) break;
  for (const std::string& nom : Compagnons(nomFichier_)) zip.AjouterFichier(nom);
  return ok;
}

// The companions are touched only after all the base's own files are gone. Whether a companion
// could be deleted does not affect the answer.
bool TNetBase::SupprimerFichiers() {
  if (!SupprimerTousLesFichiers()) return false;
  for (const std::string& nom : Compagnons(nomFichier_)) DeleteFile(nom);
  return true;
}

void TNetBase::ChangerVersion(const TypeVersionBase& version) {
  // An equal version leaves the tables alone, which matters because re-declaring them destroys
  // their objects and any pointer to them.
  if (version.MemeVersion(version_)) return;
  version_ = version;
  VersionBaseOuverte = version;
  Redeclarer();
}

void TNetBase::Redeclarer() {
  // A default version record means that no version is set: the base goes back to its control file
  // alone, without tables.
  if (version_.MemeVersion(TypeVersionBase{})) {
    OublierTables();
    GarderFichiers(1);
    return;
  }
  // What the tables want to keep is copied out before they are destroyed, then given back to the
  // new table of the same name. Names are used because a table's number may change from one
  // version to another. Settings of a table that the new version does not declare are dropped.
  std::vector<std::pair<std::string, std::unique_ptr<TInfoCustomNetTable>>> infos;
  for (TCustomNetTable* t : tables_) {
    std::unique_ptr<TInfoCustomNetTable> info(t->CreerInfos());
    if (!info) continue;
    t->SauverInfos(info.get());
    infos.emplace_back(t->Nom(), std::move(info));
  }
  OublierTables();
  GarderFichiers(1);
  DeclarerTables(version_);
  for (TCustomNetTable* t : tables_)
    for (auto& [nom, info] : infos)
      if (CompareText(nom, t->Nom()) == 0) t->RestaurerInfos(info.get());
}

TNetXi* TNetBase::DeclarerTableBase(void** variable, Integer tailleStockee, const std::string& nom,
                                    const std::string& codeFichier, bool identAuto) {
  // Automatic identifiers need the agreement of both sides: the base's own flag and the argument
  // for this table.
  auto* table = new TNetXi(this, variable, tailleStockee, nom, codeFichier, identAuto_ && identAuto, controle_);
  table->Attacher();
  return table;
}

// 1.-2. Published; no command recording while reading.
// 3. Every file in list order, the control file first; the count is read
//    afresh at each step since reading the control file declares the tables
//    and appends their files. Stops at the first failure. A missing table
//    file the user accepted to do without is passed over.
// 4.-5. LectureInterrompue tells whether one occurred; the after-load walk
//    and the after-read event happen in every case.
TErreur* TNetBase::Lire(const TSourceFichiers& source) {
  Notifier(EvtAvantLectureBase, this);
  InclureOption(OB_SansCommandes);
  TErreur* erreur = nullptr;
  enEchec_.clear();
  absentsPasses_.clear();
  for (std::size_t i = 0; i < fichiers_.size(); ++i) {
    // f is fetched by index at each turn; an iterator would be invalidated when reading the
    // control file appends to fichiers_.
    TNetFichier* f = fichiers_[i];
    Notifier(EvtLectureFichierBase, f);
    if (source) {
      TMemoryStream flux;
      source(f, flux);
      erreur = f->Lire(&flux, !Option(OB_ConversionAdmin));
    } else if (absentsAcceptes_ && !f->EstControle() && !f->Existe()) {
      absentsPasses_.push_back(f->Code());
      continue;  // its tables stay empty; the next save writes the file
    } else {
      erreur = f->Lire(nullptr, !Option(OB_ConversionAdmin));
    }
    if (erreur) {
      enEchec_ = f->NomFichier();
      break;
    }
  }
  // The acceptance serves for one reading only and is dropped even when that reading failed.
  absentsAcceptes_ = false;
  LectureInterrompue = erreur != nullptr;
  ExclureOption(OB_SansCommandes);
  TErreur* apres = ApresChargementTables();
  // An error from the after-load walk is answered only when the reading itself succeeded;
  // otherwise the reading error takes precedence.
  if (!erreur) erreur = apres;
  Notifier(EvtApresLectureBase, this);
  return erreur;
}

// The control object is opened (mode 1) when it is not, so the base stays
// locked while its files are rewritten; a base whose control file another
// program holds is not written. After each file written the session is
// marked not modified.
TErreur* TNetBase::Ecrire(const TDestinationFichiers& destination) {
  if (!destination && Option(OB_EnvoiPartiel))
    return new TErreur("TNetBase.Ecrire : envoi partiel en cours, les fichiers de la base ne sont pas écrits");
  if (destination) {
    TErreur* erreur = nullptr;
    for (std::size_t i = 0; i < fichiers_.size() && (!erreur || SeulementDesAnnulations(erreur)); ++i) {
      Notifier(EvtEcritureFichierBase, fichiers_[i]);
      TMemoryStream flux;
      TErreur* e = fichiers_[i]->Ecrire(&flux);
      if (!e || SeulementDesAnnulations(e)) {
        // Rewinds the stream so that the destination reads the content from its start. A file that
        // failed for another reason than cancellations is not handed over.
        flux.SetPosition(0);
        destination(fichiers_[i], flux);
      }
      AjouterErreurEcriture(erreur, e);
    }
    return erreur;
  }
  // Remembers whether this call opened the control file, so that a base already open before the
  // save stays open after it.
  bool fermer = false;
  if (!controle_->EstOuverte() && !controle_->ControleInactif()) {
    controle_->Ouvrir(false, 1, 0);
    if (!controle_->EstOuverte())
      return new TErreur(Format(LoadResString(SImpossibleOuvrirFichier), {controle_->NomFichier()}));
    fermer = true;
  }
  // A file written without the records its writers left out counts as
  // written; its cancellations are answered with the other files'.
  TErreur* erreur = nullptr;
  // Cancellations do not stop the save, a real failure does. If the second of four files fails,
  // the last two are not written and the error for the second is answered.
  for (std::size_t i = 0; i < fichiers_.size() && (!erreur || SeulementDesAnnulations(erreur)); ++i) {
    Notifier(EvtEcritureFichierBase, fichiers_[i]);
    TErreur* e = fichiers_[i]->Ecrire(nullptr);
    if (!e || SeulementDesAnnulations(e)) Session()->MarquerNonModifiee();
    AjouterErreurEcriture(erreur, e);
  }
  if (fermer) controle_->FermerControle(false);
  return erreur;
}

// When the control file refuses the new name, it gets its old one back and nothing is written. The
// renaming event goes out before the writing, and only if the full name really differs. With
// ecrire, the answer is true only for a save without any error, so cancellations alone also give
// false.
bool TNetBase::EnregistrerSous(const std::string& nom, bool ecrire) {
  const std::string ancien = nomFichier_;
  const std::string complet = TNetFichier::NomComplet(nom);
  if (controle_->SetNomFichier(complet, true)) {
    (void)controle_->SetNomFichier(ancien, true);
    return false;
  }
  for (std::size_t i = 1; i < fichiers_.size(); ++i)
    if (fichiers_[i]->SetNomFichier(controle_->NomFichier(), false)) return false;
  nomFichier_ = controle_->NomFichier();
  if (nomFichier_ != ancien) Notifier(EvtBaseRenommee, this);
  return ecrire ? Ecrire() == nullptr : true;
}

void TNetBase::TraiterErreurs() { Verifiable()->SetVerificationActive(false); }

// 1. Only when the base's verification is on and the options meet those
//    enabled for their origin; every table's position is saved.
// 2.-4. The before hook, each table in number order (a failing table's bit
//    set in the run's options), the after hook, each failure attached under
//    its own title.
// 5.-6. After failures the base's verification is switched off; positions
//    restored.
TErreur* TNetBase::Verifier(TOptionsVerification* options) {
  if (!options || !Verifiable()->VerificationActive()) return nullptr;
  // Only options both requested and enabled for this origin are used: a request for {a, b} where
  // {b, c} are enabled checks b alone. An empty intersection ends the run before any position is
  // saved.
  const TypeOptionsVerification communes = options->Options * Verifiable()->Options(options->Origine);
  if (communes.Empty()) return nullptr;
  TOptionsVerificationBase effectives(options->Origine, communes, this, NombreTables());
  // Paired with DepilerPositions below. There is no return between the two, so the stack of
  // positions stays balanced even when tables fail.
  EmpilerPositions();
  TErreur* erreur = nullptr;
  TErreur::RattacherA(TraiterAvantVerifier(&effectives), erreur, "TNetBase.Verifier : TraiterAvantVerifier");
  for (TCustomNetTable* t : tables_) {
    TErreur* e = t->Verifier(&effectives);
    if (e) effectives.TablesEnErreur.SetBit(t->NumeroTable(), true);
    TErreur::RattacherA(e, erreur, "TNetBase.Verifier : Erreur de vérification");
  }
  TErreur::RattacherA(TraiterApresVerifier(&effectives), erreur, "TNetBase.Verifier : TraiterApresVerifier");
  if (erreur) TraiterErreurs();
  DepilerPositions();
  // The run worked on its own options object, so its stop flag has to be copied back for the
  // caller to see it.
  options->Arret = effectives.Arret;
  return erreur;
}

TErreur* TNetBase::SauverTables() {
  // Only one saved state is kept at a time: an earlier one is released before the new one is
  // taken.
  if (tablesSauvees_) (void)LibererTablesSauvees();
  Notifier(EvtAvantSauverTables, this);
  for (TCustomNetTable* t : tables_)
    if (TErreur* e = t->SauverTable()) return e;
  tablesSauvees_ = true;
  Notifier(EvtApresSauverTables, this);
  return nullptr;
}

// With garder the saved state stays available and can be restored again; without it, this call
// uses it up. When nothing was saved, the call does nothing and answers success.
TErreur* TNetBase::RestaurerTables(bool garder) {
  if (!tablesSauvees_) return nullptr;
  Notifier(EvtAvantRestaurerTables, this);
  TErreur* erreur = nullptr;
  for (TCustomNetTable* t : tables_)
    if ((erreur = t->RestaurerTable(garder))) break;
  tablesSauvees_ = garder;
  Notifier(EvtApresRestaurerTables, this);
  return erreur;
}

TErreur* TNetBase::LibererTablesSauvees() {
  if (!tablesSauvees_) return nullptr;
  Notifier(EvtAvantLibererTablesSauvees, this);
  TErreur* erreur = nullptr;
  for (TCustomNetTable* t : tables_)
    if ((erreur = t->LibererTableSauvee())) break;
  tablesSauvees_ = false;
  Notifier(EvtApresLibererTablesSauvees, this);
  return erreur;
}

void TNetBase::FermerTables() {
  for (TCustomNetTable* t : tables_) t->Fermer();
}

void TNetBase::LibererTables() {
  for (TCustomNetTable* t : tables_) t->Liberer();
}

// Goes through all the tables even after a failure and gathers the errors under one, so one
// table's failure does not deprive the others of their after-load step.
TErreur* TNetBase::ApresChargementTables() {
  TErreur* erreur = nullptr;
  for (TCustomNetTable* t : tables_) TErreur::RattacherA(t->CrochetApresChargement(), erreur, "TNetBase.Lire");
  return erreur;
}

void TNetBase::EmpilerPositions() {
  for (TCustomNetTable* t : tables_) t->EmpilerPosition();
}

void TNetBase::DepilerPositions() {
  for (TCustomNetTable* t : tables_) t->DepilerPosition();
}

// --- the application's bases -------------------------------------------------

TFabriqueNetBase FabriqueNetBaseHook{[] { return new TNetBase(); }};

namespace {
std::vector<TNetBase*>& Bases() {
  // The list is allocated once and never destroyed, so it can still be used while static objects
  // are being destroyed at program end. The bases in it are freed by LibererNetBases.
  static auto* bases = new std::vector<TNetBase*>();
  return *bases;
}
}  // namespace

// The list grows to reach the number asked for, but only that base is made. Asking for base 3 in
// an empty list gives four slots, with 0 to 2 still null. A negative number answers nullptr.
TNetBase* NetBaseNumero(Integer numero) {
  auto& bases = Bases();
  if (numero < 0) return nullptr;
  if (std::size_t(numero) >= bases.size()) bases.resize(std::size_t(numero) + 1, nullptr);
  if (!bases[std::size_t(numero)]) bases[std::size_t(numero)] = FabriqueNetBaseHook();
  return bases[std::size_t(numero)];
}

// Tests without creating, unlike NetBaseNumero, which would make the missing base.
bool BaseExiste(Integer numero) {
  auto& bases = Bases();
  return numero >= 0 && std::size_t(numero) < bases.size() && bases[std::size_t(numero)];
}

void LibererNetBases() {
  auto& bases = Bases();
  // Slots never asked for hold null, which delete accepts. Once the list is cleared, a later
  // NetBaseNumero makes a new base.
  for (TNetBase* b : bases) delete b;
  bases.clear();
}

// The result is read after the event has been published, so the answer is what the subscribers
// left in the request. A null request is still published and answers nullptr.
TErreur* TNetBase::Requete1(TRequeteNetTable* requete) {
  Notifier(EvtRequeteBase1, requete);
  return requete ? requete->Resultat : nullptr;
}

TErreur* TNetBase::Requete2(TRequeteNetTable* requete) {
  Notifier(EvtRequeteBase2, requete);
  return requete ? requete->Resultat : nullptr;
}
