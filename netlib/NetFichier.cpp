#include "netlib/NetFichier.h"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "framework/CompresseurZip.h"
#include "framework/Traduction.h"
#include "netlib/NetDonnee.h"
#include "netlib/NetFormatter.h"
#include "netlib/NetHooks.h"
#include "platform/ByteOrder.h"
#include "platform/CodePages.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"

namespace fs = std::filesystem;

const TypeEventId EvtAvantLectureFichier = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtApresLectureFichier = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtAvantEcritureFichier = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtApresEcritureFichier = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtAvantVerificationFichier = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtApresVerificationFichier = TObjetAbonnant::NouvelIdentifiantEvent();

bool SeulementDesAnnulations(TResultat* resultat) {
  if (!resultat) return false;
  if (resultat->EstAnnulation()) return true;
  if (resultat->NombreFils() == 0) return false;
  for (Integer i = 0; i < resultat->NombreFils(); ++i)
    if (!SeulementDesAnnulations(resultat->FilsNumero(i))) return false;
  return true;
}

namespace {
const char* const SErreurLecture = "TNetFichier.Lire : Erreur de lecture";
const char* const SErreurEcriture = "TNetFichier.Ecrire : Erreur sur écriture";
const char* const SErreurVerification = "TNetFichier.Verifier : Erreur de lecture";

// "<file> : Erreur de lecture", with what went wrong under it.
TErreur* ErreurDeLecture(const std::string& nomFichier, const Exception& ex) {
  TErreur* e = new TErreur(Format("%s : Erreur de lecture", {nomFichier}));
  e->AjouterFils(new TErreur(ex.Message));
  return e;
}

TErreur* Sous(TErreur* erreur, const std::string& titre) {
  TErreur* parent = nullptr;
  TErreur::RattacherA(erreur, parent, titre);
  return parent;
}
}  // namespace

TNetFichier::TNetFichier(TNetBase* base, TClasseFormatter classe, const std::string& code)
    : code_(code), classe_(classe), base_(base) {}

TNetFichier::~TNetFichier() {
  Fermer();
  for (TCustomNetDonnee* d : donnees_) d->OublierFichier();
}

bool TNetFichier::GetInterface(const TGUID& iid, void** obj) {
  if (InterfaceEntry<INetFichier>(this, iid, obj) || InterfaceEntry<IEnvoiPartiel>(this, iid, obj)) return true;
  if (iid == IVerifiable::IID) return Verifiable()->GetInterface(iid, obj);
  return TObjetEvent::GetInterface(iid, obj);
}

TCustomVerifiable* TNetFichier::Verifiable() {
  if (!verifiable_) verifiable_ = std::make_unique<TCustomVerifiable>();
  return verifiable_.get();
}

void TNetFichier::CommencerEnvoiPartiel() {
  for (TCustomNetDonnee* d : std::vector<TCustomNetDonnee*>(donnees_)) d->SetEnvoiPartiel(true);
}

void TNetFichier::TerminerEnvoiPartiel() {
  for (TCustomNetDonnee* d : std::vector<TCustomNetDonnee*>(donnees_)) d->SetEnvoiPartiel(false);
}

void TNetFichier::FournirFlux(const std::function<void(TStream* flux)>& receveur) {
  const bool ouvertAvant = EstOuvert();
  if (!ouvertAvant && Ouvrir(0, true)) return;
  fichier_->Flux()->SetPosition(0);
  receveur(fichier_->Flux());
  if (!ouvertAvant) Fermer();
}

void TNetFichier::SetCode(const std::string& code) {
  code_ = code;
  if (!nomFichier_.empty()) nomFichier_ = ChangeFileExt(nomFichier_, code_);
}

namespace {
// A base made on another system may carry its files' names in any case
// ("plan.res" beside "PLAN.SMP"). When the name does not exist as given, the
// folder is listed and a file whose whole name (stem and extension) equals
// it without regard to case is taken; the name never becomes a pattern.
std::string NomSurDisque(const std::string& nom) {
  std::error_code ec;
  if (nom.empty() || fs::exists(nom, ec)) return nom;
  const fs::path chemin(nom);
  const std::string cherche = chemin.filename().string();
  fs::path dossier = chemin.parent_path();
  if (dossier.empty()) dossier = ".";
  std::string trouve;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    if (CompareText(n, cherche) == 0 && it->is_regular_file(ec) && (trouve.empty() || n < trouve)) trouve = n;
  }
  return trouve.empty() ? nom : (chemin.parent_path() / trouve).string();
}
}  // namespace

TErreur* TNetFichier::SetNomFichier(const std::string& nom, bool prendreExtension) {
  if (prendreExtension && !ExtractFileExt(nom).empty()) code_ = ExtractFileExt(nom);
  nomFichier_ = NomSurDisque(ChangeFileExt(nom, code_));
  if (FileExists(nomFichier_) && ::access(nomFichier_.c_str(), W_OK) != 0) {
    const std::string texte = TraduireCle("netbasesA") + code_ + TraduireCle("NetBases)");
    AfficherMessage(0, texte, TraduireCle("netbasesI"), MB_Ok);
    return new TErreur(texte);
  }
  return nullptr;
}

bool TNetFichier::Existe() const { return FileExists(nomFichier_); }

bool TNetFichier::Supprimer() { return !Existe() || DeleteFile(nomFichier_); }

TCustomNetDonnee* TNetFichier::Donnee(Integer index) const {
  return index >= 0 && index < NombreDonnees() ? donnees_[std::size_t(index)] : nullptr;
}

void TNetFichier::AttacherDonnee(TCustomNetDonnee* donnee) { donnees_.push_back(donnee); }

void TNetFichier::DetacherDonnee(TCustomNetDonnee* donnee) { std::erase(donnees_, donnee); }

// An optional file not written yet is no failure: there is nothing to pack.
bool TNetFichier::AjouterAuZip(TCompresseurZip& zip) {
  if (facultatif_ && !Existe()) return true;
  return zip.AjouterFichier(nomFichier_);
}

TErreur* TNetFichier::Creer() {
  Fermer();
  try {
    fichier_ = new TFichierReseau(nomFichier_, 1, classe_, true, true, false);
  } catch (const Exception&) {
    return new TErreur(Format(LoadResString(SImpossibleCreerFichier), {nomFichier_}));
  }
  return nullptr;
}

TErreur* TNetFichier::Ouvrir(Integer mode, bool reessayer) {
  if (fichier_) return nullptr;
  if (!Existe()) return new TErreur(Format("Le fichier %s n'existe pas", {nomFichier_}));
  try {
    fichier_ = new TFichierReseau(nomFichier_, mode, classe_, false, false, reessayer);
  } catch (const Exception&) {
    return new TErreur(Format(LoadResString(SImpossibleOuvrirFichier), {nomFichier_}));
  }
  return nullptr;
}

void TNetFichier::Fermer() {
  delete fichier_;
  fichier_ = nullptr;
}

Int64 TNetFichier::Taille() {
  if (fichier_ && fichier_->Flux()) return fichier_->Flux()->GetSize();
  return TailleFichier(nomFichier_);
}

// 1. With a source: an empty stream reads nothing; otherwise the file is
//    read through a temporary network file over the source.
// 2. Without: the open file from position 0, or the disk file opened for
//    reading (with bounded retries); a failure is reported only when asked.
// 3.-5. See LireAvec; the file is closed again unless it was open before.
TErreur* TNetFichier::Lire(TStream* source, bool signalerErreurs) {
  if (source) {
    if (source->GetSize() == 0) return nullptr;
    source->SetPosition(0);
    std::unique_ptr<TFichierReseau> temporaire(TFichierReseau::CreerSurFlux(source, classe_, false));
    return LireAvec(temporaire.get(), false);
  }
  const bool ouvertAvant = EstOuvert();
  if (ouvertAvant) {
    fichier_->Flux()->SetPosition(0);
    return LireAvec(fichier_, false);
  }
  if (facultatif_ && !Existe()) return nullptr;
  if (TErreur* e = Ouvrir(0, true)) return signalerErreurs ? Sous(e, SErreurLecture) : nullptr;
  // The file is read whole while it is open (and locked), then converted
  // from memory: one system call rather than one per record.
  TMemoryStream contenu;
  try {
    contenu.LoadFromStream(*fichier_->Flux());
  } catch (const Exception& ex) {
    Fermer();
    return Sous(ErreurDeLecture(nomFichier_, ex), SErreurLecture);
  }
  std::unique_ptr<TFichierReseau> enMemoire(TFichierReseau::CreerSurFlux(&contenu, classe_, false));
  TErreur* erreur = LireAvec(enMemoire.get(), false);
  Fermer();
  return erreur;
}

TErreur* TNetFichier::Verifier(TStream* source) {
  if (source) {
    if (source->GetSize() == 0) return nullptr;
    source->SetPosition(0);
    std::unique_ptr<TFichierReseau> temporaire(TFichierReseau::CreerSurFlux(source, classe_, false));
    return LireAvec(temporaire.get(), true);
  }
  const bool ouvertAvant = EstOuvert();
  if (ouvertAvant) {
    fichier_->Flux()->SetPosition(0);
  } else if (TErreur* e = Ouvrir(0, true)) {
    (void)e;  // a file that cannot be opened is skipped (the result is confided)
    return nullptr;
  }
  TErreur* erreur = LireAvec(fichier_, true);
  if (!ouvertAvant) Fermer();
  return erreur;
}

TErreur* TNetFichier::LireAvec(TFichierReseau* reseau, bool verification) {
  const char* titre = verification ? SErreurVerification : SErreurLecture;
  Publier(verification ? EvtAvantVerificationFichier : EvtAvantLectureFichier);
  const TClasseNetFormatter* classe = TrouverFormatterLecture(this, reseau->Flux());
  if (!classe)
    return new TErreur(verification ? "TNetFichier.Verifier : Format de fichier inconnu"
                                    : "TNetFichier.Lire : Format de fichier inconnu");
  std::unique_ptr<TNetFormatter> f(classe->Creer(this, reseau->Flux()));
  formatterCourant_ = f.get();
  TErreur* erreur = nullptr;
  try {
    if (verification) {
      for (TCustomNetDonnee* d : std::vector<TCustomNetDonnee*>(donnees_)) {
        TErreur::RattacherA(d->VerifierFichier(f.get()), erreur, titre);
        if (erreur) break;
      }
    } else {
      TErreur::RattacherA(f->LireEntete(), erreur, titre);
      while (!erreur && f->DonneeSuivante()) TErreur::RattacherA(f->LireDonneeSuivante(), erreur, titre);
      while (!erreur && f->CommandeSuivante()) {
        TCommandeModification* commande = nullptr;
        TErreur::RattacherA(f->LireCommande(commande), erreur, titre);
        if (commande) {
          TErreur::RattacherA(commande->Traiter(), erreur, titre);
          delete commande;
        }
      }
    }
  } catch (const EAbandonLecture& ex) {
    // In the user's words: the opening shows it as it stands.
    const std::string texte = TraduireCle("netxiArrete") + " " + FileNameToAnsi(ExtractFileName(nomFichier_));
    TErreur::RattacherA(new TErreurAnnulation(texte), erreur, titre);
  } catch (const Exception& ex) {
    TErreur::RattacherA(ErreurDeLecture(nomFichier_, ex), erreur, titre);
  }
  formatterCourant_ = nullptr;
  if (!erreur) Publier(verification ? EvtApresVerificationFichier : EvtApresLectureFichier);
  return erreur;
}

// With a destination the file is written into a memory stream handed to
// it; otherwise into a temporary file of the same folder, pushed to the
// disk, then renamed over the previous file, so a failed write leaves the
// previous file as it was.
TErreur* TNetFichier::Ecrire(TStream* destination) {
  if (destination) {
    std::unique_ptr<TFichierReseau> temporaire(TFichierReseau::CreerSurFlux(nullptr, classe_, true));
    TErreur* erreur = EcrireAvec(temporaire.get());
    if (!erreur || SeulementDesAnnulations(erreur)) {
      TStream* flux = temporaire->Flux();
      flux->SetPosition(0);
      // Into an empty memory stream the bytes move rather than copy.
      auto* memoire = dynamic_cast<TMemoryStream*>(flux);
      auto* cible = dynamic_cast<TMemoryStream*>(destination);
      if (memoire && cible && cible->GetSize() == 0) {
        cible->Bytes().swap(memoire->Bytes());
        cible->SetPosition(cible->GetSize());
      } else {
        destination->CopyFrom(*flux, flux->GetSize());
      }
    }
    return erreur;
  }
  TErreur* erreur = PreparerEcriture();
  if (erreur && !SeulementDesAnnulations(erreur)) return erreur;
  TErreur::RattacherA(ValiderEcriture(), erreur, SErreurEcriture);
  return erreur;
}

// The new file is written whole, locked as the held one is, and pushed to
// the disk. A file held open under another name (the base saved under a new
// name) is closed first and held again under its new name once validated.
TErreur* TNetFichier::PreparerEcriture() {
  AbandonnerEcriture(true);
  if (EstOuvert() && fichier_->NomFichier() != nomFichier_) {
    Fermer();
    reouvrir_ = true;
  }
  const std::string temporaireNom = NomEcritureEnAttente();
  TErreur* erreur = nullptr;
  std::unique_ptr<TFichierReseau> temporaire;
  try {
    temporaire.reset(new TFichierReseau(temporaireNom, 1, classe_, true, true, false));
    erreur = EcrireAvec(temporaire.get());
    // Records left out by their writers do not stop the save.
    if (!erreur || SeulementDesAnnulations(erreur)) temporaire->Synchroniser();
  } catch (const Exception& ex) {
    TErreur* e = new TErreur(Format(LoadResString(SImpossibleCreerFichier), {nomFichier_}));
    e->AjouterFils(new TErreur(ex.Message));
    TErreur::RattacherA(Sous(e, SErreurEcriture), erreur, SErreurEcriture);
  }
  if (erreur && !SeulementDesAnnulations(erreur)) {
    temporaire.reset();
    std::error_code ec;
    fs::remove(temporaireNom, ec);
    if (reouvrir_) TErreur::RattacherA(Ouvrir(1, false), erreur, SErreurEcriture);
    reouvrir_ = false;
    return erreur;
  }
  enAttente_ = std::move(temporaire);
  return erreur;
}

// The written file renamed over the previous one. A file held open (the
// control file: the base's lock) is then held through the new file, which
// took the lock before it took the name, so the base is never unlocked.
TErreur* TNetFichier::ValiderEcriture() {
  if (!enAttente_) return nullptr;
  TErreur* erreur = nullptr;
  try {
    enAttente_->Renommer(nomFichier_);
  } catch (const Exception& ex) {
    erreur = Sous(new TErreur(ex.Message), SErreurEcriture);
    AbandonnerEcriture(false);
    return erreur;
  }
  if (EstOuvert()) {
    delete fichier_;
    fichier_ = enAttente_.release();
  }
  enAttente_.reset();
  if (reouvrir_ && !EstOuvert()) TErreur::RattacherA(Ouvrir(1, false), erreur, SErreurEcriture);
  reouvrir_ = false;
  return erreur;
}

void TNetFichier::AbandonnerEcriture(bool supprimer) {
  if (!enAttente_) return;
  const std::string nom = enAttente_->NomFichier();
  enAttente_.reset();
  if (supprimer) {
    std::error_code ec;
    fs::remove(nom, ec);
  }
  if (reouvrir_) (void)Garder(Ouvrir(1, false));
  reouvrir_ = false;
}

TErreur* TNetFichier::EcrireAvec(TFichierReseau* reseau) {
  Publier(EvtAvantEcritureFichier);
  const TClasseNetFormatter* classe = TrouverFormatterEcriture(this);
  if (!classe) return Sous(new TErreur("TNetFichier.Ecrire : Aucune classe d'écriture trouvée"), SErreurEcriture);
  std::unique_ptr<TNetFormatter> f(classe->Creer(this, reseau->Flux()));
  formatterCourant_ = f.get();
  TErreur* erreur = nullptr;
  try {
    TErreur::RattacherA(f->EcrireEntete(), erreur, SErreurEcriture);
    for (std::size_t i = 0; (!erreur || SeulementDesAnnulations(erreur)) && i < donnees_.size(); ++i)
      TErreur::RattacherA(f->EcrireDonnee(donnees_[i]), erreur, SErreurEcriture);
  } catch (const Exception& ex) {
    TErreur* e = new TErreur(Format("%s : Erreur d'écriture", {nomFichier_}));
    e->AjouterFils(new TErreur(ex.Message));
    TErreur::RattacherA(e, erreur, SErreurEcriture);
  }
  formatterCourant_ = nullptr;
  if (!erreur || SeulementDesAnnulations(erreur)) Publier(EvtApresEcritureFichier);
  return erreur;
}

// --- class operations ------------------------------------------------------

bool TNetFichier::SupprimerFichier(const std::string& nom) { return DeleteFile(nom); }

bool TNetFichier::FichierExiste(const std::string& nom) { return FileExists(nom); }

Int64 TNetFichier::TailleFichier(const std::string& nom) {
  std::error_code ec;
  const auto taille = fs::file_size(nom, ec);
  return ec ? 0 : Int64(taille);
}

std::string TNetFichier::NomComplet(const std::string& nom) {
  if (!ExtractFilePath(nom).empty()) return nom;
  std::error_code ec;
  return fs::absolute(nom, ec).string();
}

std::string TNetFichier::InsererSuffixe(const std::string& suffixe, const std::string& nom) {
  const std::string s = Trim(suffixe);
  if (s.empty()) return nom;
  const std::string complet = NomComplet(nom);
  const std::string ext = ExtractFileExt(complet);
  const std::string sansExt = complet.substr(0, complet.size() - ext.size());
  return sansExt + s + ext;
}

bool TNetFichier::CopierFichier(const std::string& source, const std::string& cible, Integer ecraser) {
  std::error_code ec;
  const auto option = ecraser == 1 ? fs::copy_options::overwrite_existing : fs::copy_options::none;
  return fs::copy_file(source, cible, option, ec) && !ec;
}

// --- TNetFichierParametres ---------------------------------------------------

bool TNetFichierParametres::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<INetFichierParametres>(this, iid, obj) || TNetFichier::GetInterface(iid, obj);
}

// The parameters follow the header of a library database file and begin
// any other file. A damaged file fails here; it never raises.
TErreur* TNetFichierParametres::LireParametresFichier() {
  if (!AvecParametres() || !FichierReseau()) return nullptr;
  TStream* flux = FichierReseau()->Flux();
  try {
    Byte debut[2] = {0, 0};
    flux->SetPosition(0);
    const bool database = flux->Read(debut, 2) == 2 && GetLEInt16(debut) == MagicNetDatabase;
    flux->SetPosition(database ? TailleEnteteNetDatabase : 0);
    return LireParametres(FichierReseau()->Formateur(), 0x7FFFFFFF);
  } catch (const Exception& ex) {
    TErreur* e = new TErreur(Format("%s : Erreur de lecture", {NomFichier()}));
    e->AjouterFils(new TErreur(ex.Message));
    return e;
  }
}

// The parameters begin the file in every format (the library database
// file puts them after its header), so writing them over the open file at
// position 0 would leave a ".OWK" without its header and any file with the
// tail of its longer previous content. The file is rewritten whole instead,
// in its own format and atomically (see Ecrire), and stays held.
TErreur* TNetFichierParametres::EcrireParametresFichier() {
  if (!AvecParametres() || !FichierReseau()) return nullptr;
  return Ecrire(nullptr);
}
