#include "application/SupFichiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "application/ApresLecture.h"
#include "application/CopiePrecedente.h"
#include "application/Fichier.h"
#include "application/JournalEnregistrement.h"
#include "application/SupFichiers_p.h"
#include "application/OuvertureBase.h"
#include "application/SupNetBase.h"
#include "containers/ArrayOfString.h"
#include "data/courses/SupCoursTemporaires.h"
#include "data/resources/IdentitesEnregistrement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "framework/Fichier.h"
#include "framework/FichiersBase.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/FichierReseau.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "netlib/Session.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"

TServicesFichiersBase ServicesFichiersBase;
bool BaseAReparer = false;
bool EnregistrementDemande = false;

namespace {
TFichier* fichierOWK = nullptr;
TFichier* fichierCFG = nullptr;
}  // namespace

namespace fichiers_p {



TNetBase* BaseOuverte() { return NetBaseNumero(NumeroNetBaseCourante); }

void Patienter(const std::string& texte, const std::function<void()>& travail) {
  if (FairePatienterHook)
    FairePatienterHook(texte, travail);
  else
    travail();
}

void ActualiserMenus() {
  if (ServicesFichiersBase.ActualiserMenus) ServicesFichiersBase.ActualiserMenus();
}

void MontrerErreur(TErreur* erreur, const std::string& titre) {
  AfficherMessage(GenreErreur, TexteErreurComplet(erreur), titre, MB_Ok);
}

// The full name of `nom` with the extension ".SMP"; a name without one
// gets it, a relative name is made absolute.
std::string NomDeBase(const std::string& nom) {
  std::string complet = nom;
  if (!complet.empty() && complet[0] != PathDelim) {
    char dossier[4096];
    if (getcwd(dossier, sizeof dossier)) complet = IncludeTrailingPathDelimiter(dossier) + complet;
  }
  return ChangeFileExt(complet, ".SMP");
}

// Whether another program holds the control file `nom` (it cannot be
// opened exclusively); a missing file is not held.
bool ControleTenuAilleurs(const std::string& nom, TClasseFormatter classe) {
  if (!FileExists(nom)) return false;
  try {
    TFichierReseau essai(nom, 1, classe, false, false, false);
  } catch (const Exception&) {
    return true;
  }
  return false;
}

void Verrouiller(TNetBase* base) {
  if (base->Controle() && !base->Controle()->EstOuverte()) base->Controle()->Ouvrir(false, 1, 0);
}

void Deverrouiller(TNetBase* base) {
  if (base->Controle()) base->Controle()->FermerControle(true);
}

// The connection of a base that was read, undone: tables freed, lock
// released, the control file ready to read the next base's parameters.
void Deconnecter(TNetBase* base) {
  OublierEnregistrementsEcartes();
  LibererToutesLesTables();
  ConnexionEnCours = false;
  Deverrouiller(base);
  if (base->Controle()) base->Controle()->SetEcritureDirecte(true);
  base->Session()->MarquerNonModifiee();
}

bool Reussi(TErreur* erreur) { return !erreur || SeulementDesAnnulations(erreur); }

}  // namespace fichiers_p

using namespace fichiers_p;

namespace {

// --- writing every file, all or nothing ---------------------------------------------------------

struct TFichierAEcrire {
  TNetFichier* Fichier;
  std::string Nom;
  std::vector<Byte> Octets;
  std::string Temporaire;
};

TErreur* ErreurSysteme(const std::string& nom, int code) {
  auto* erreur = new TErreur(Format("%s : Erreur d'écriture", {nom}));
  erreur->AjouterFils(new TErreur(std::strerror(code)));
  return erreur;
}

// Every file of `base`, all or nothing (application/JournalEnregistrement.h):
// made in memory and written beside itself under a temporary name; the
// control file, when it is held (the base's lock), written by the library
// into its own temporary, locked as the held file; then the journal of the
// renames; then the renames, the control file last, which the library makes
// while keeping the lock. Until the journal is on the disk no file of the
// base has changed; once it is, an opening completes the set.
TErreur* EcrireFichiersEnBloc(TNetBase* base) {
  TNetControleBase* controle = base->Controle();
  const bool controleTenu = controle && controle->EstOuverte();
  std::vector<TFichierAEcrire> fichiers;
  // The writer keeps the bytes' address: a vector that grows moves its
  // elements' bytes without copying them.
  static_assert(std::is_nothrow_move_constructible_v<TFichierAEcrire>);
  // Each file written under its temporary name as soon as it is made (on
  // the writer's thread), its writeback under way while the next tables are
  // converted; all pushed to the disk once every file is made. A write that
  // fails stops the writes (the conversions go on, their files unwritten).
  TEcrituresSynchronisees ecritures;
  auto retirerFichiersTemporaires = [&] {
    ecritures.Abandonner();
    for (const TFichierAEcrire& f : fichiers)
      if (!f.Temporaire.empty()) (void)::unlink(f.Temporaire.c_str());
  };
  auto retirerTemporaires = [&] {
    retirerFichiersTemporaires();
    if (controleTenu) controle->AbandonnerEcriture(true);
  };
  // The resources' and courses' addresses the links write, read once.
  TErreur* annulations = nullptr;
  {
    TIdentitesEnregistrement identites;
    annulations = base->Ecrire([&](TNetFichier* fichier, TMemoryStream& flux) {
      if (controleTenu && fichier == controle) return;
      fichiers.push_back({fichier, fichier->NomFichier(), {}, {}});
      TFichierAEcrire& f = fichiers.back();
      f.Octets.swap(flux.Bytes());
      f.Temporaire = f.Nom + ".~ecr";
      ecritures.Ecrire(f.Temporaire, f.Octets);
    });
  }
  if (annulations && !SeulementDesAnnulations(annulations)) {
    retirerFichiersTemporaires();
    return annulations;
  }
  auto echec = [&](TErreur* erreur) {
    delete annulations;
    return erreur;
  };
  // The journal's fingerprints computed on worker threads while the files
  // are pushed to the disk (the bytes stay as they are until the
  // fingerprints are in).
  std::vector<const std::vector<Byte>*> contenus;
  for (const TFichierAEcrire& f : fichiers) contenus.push_back(&f.Octets);
  TEmpreintesParalleles empreintes(std::move(contenus));
  std::size_t enEchec = 0;
  if (const int code = ecritures.Synchroniser(enEchec)) {
    retirerTemporaires();
    return echec(ErreurSysteme(fichiers[enEchec].Nom, code));
  }
  // The control file renamed last: an opening finds the set complete or the
  // control file's lock free to complete it.
  std::vector<std::size_t> ordre(fichiers.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  std::stable_partition(ordre.begin(), ordre.end(), [&](std::size_t i) {
    return fichiers[i].Fichier != static_cast<TNetFichier*>(controle);
  });
  const std::vector<UInt64>& fnv = empreintes.Resultats();
  std::vector<TRenommageEnregistrement> renommages;
  for (std::size_t i : ordre)
    renommages.push_back(DecrireRenommageEcrit(fichiers[i].Temporaire, fichiers[i].Nom, fichiers[i].Octets, fnv[i]));
  if (controleTenu) {
    TErreur* erreur = controle->PreparerEcriture();
    if (erreur && !SeulementDesAnnulations(erreur)) {
      retirerTemporaires();
      return echec(erreur);
    }
    delete erreur;
    TRenommageEnregistrement entree;
    if (!DecrireRenommage(controle->NomEcritureEnAttente(), controle->NomFichier(), entree)) {
      retirerTemporaires();
      return echec(ErreurSysteme(controle->NomFichier(), EIO));
    }
    renommages.push_back(entree);
  }
  const std::string nomBase = base->NomFichier();
  if (const int code = EcrireJournalEnregistrement(nomBase, renommages)) {
    retirerTemporaires();
    return echec(ErreurSysteme(NomJournalEnregistrement(nomBase), code));
  }
  // From here a failure leaves the journal and the temporaries not yet
  // renamed: the next opening completes the set.
  for (std::size_t i : ordre) {
    TFichierAEcrire& f = fichiers[i];
    if (const int code = RenommerFichierHook(f.Temporaire, f.Nom)) {
      if (controleTenu) controle->AbandonnerEcriture(false);
      return echec(ErreurSysteme(f.Nom, code));
    }
    f.Temporaire.clear();
  }
  if (controleTenu) {
    TErreur* erreur = controle->ValiderEcriture();
    if (erreur) return echec(erreur);
  }
  TerminerJournalEnregistrement(nomBase);
  return annulations;
}

// The files a save replaces whole (EcrireFichiersEnBloc writes each beside
// itself and renames it over the old one), which its previous copy may
// share: the base's files, not the control file (its parameters are written
// into it in place), and none while records are written through into their
// files.
std::function<bool(const std::string&)> RemplacesEntiers(TNetBase* base) {
  TNetControleBase* controle = base->Controle();
  if (!controle || controle->EcritureDirecte()) return nullptr;
  std::vector<std::string> noms;
  for (Integer i = 0; i < base->NombreFichiers(); ++i) {
    TNetFichier* fichier = base->Fichier(i);
    if (fichier && fichier != static_cast<TNetFichier*>(controle) && !fichier->EstControle())
      noms.push_back(fichier->NomFichier());
  }
  return [noms = std::move(noms)](const std::string& nom) {
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
  };
}

// Options 3 and 4 (conversion) are cleared while a base is written whole,
// and given back afterwards.
class TOptionsConversionSuspendues {
 public:
  explicit TOptionsConversionSuspendues(TNetBase* base)
      : base_(base), conversion_(base->Option(OB_Conversion)), admin_(base->Option(OB_ConversionAdmin)) {
    base_->ExclureOption(OB_Conversion);
    base_->ExclureOption(OB_ConversionAdmin);
  }
  ~TOptionsConversionSuspendues() {
    if (conversion_) base_->InclureOption(OB_Conversion);
    if (admin_) base_->InclureOption(OB_ConversionAdmin);
  }

 private:
  TNetBase* base_;
  bool conversion_;
  bool admin_;
};

// The tables declared for the product's version: a base read in an older
// version is written in the current one.
void RedeclarerTablesVersionCourante(TNetBase* base) {
  const TypeVersionBase produit = base->Version();
  if (!base->VersionCourante().MemeVersion(produit)) base->ChangerVersion(produit);
}

}  // namespace

void fichiers_p::MarquerCharge(TNetBase* base) {
  FichierOWK().SetCharge(true);
  FichierOWK().SetNomFichier(ExtractFileName(base->NomFichier()));
  FichierOWK().SetRepertoire(ExtractFilePath(base->NomFichier()));
}

TFichier& FichierOWK() {
  if (!fichierOWK) fichierOWK = new TFichier();
  return *fichierOWK;
}

TFichier& FichierCFG() {
  if (!fichierCFG) fichierCFG = new TFichier();
  return *fichierCFG;
}

void ReinitialiserFichiersBase() {
  delete fichierOWK;
  fichierOWK = nullptr;
  delete fichierCFG;
  fichierCFG = nullptr;
  BaseAReparer = false;
  EnregistrementDemande = false;
  ServicesFichiersBase = {};
}

Int64 TailleFichiersBase(const std::string& nom) {
  std::unique_ptr<TArrayOfString> fichiers(FichiersDeLaBase(nom));
  Int64 total = 0;
  for (Integer i = 0; fichiers && i < fichiers->NombreElements(); ++i) {
    struct stat s {};
    if (::stat(fichiers->GetElementDuNieme(i).c_str(), &s) == 0) total += Int64(s.st_size);
  }
  return total;
}

Int64 EspaceLibreDisque(const std::string& nom) {
  const std::string dossier = ExtractFilePath(nom);
  struct statvfs s {};
  if (::statvfs(dossier.empty() ? "." : dossier.c_str(), &s) != 0) return 0;
  return Int64(s.f_bavail) * Int64(s.f_frsize);
}

TErreur* EcrireBaseComplete(TNetBase* base) {
  if (!base) return new TErreur("Aucune base ouverte");
  // Working copies of courses left by a search never reach the files.
  PurgerCoursTemporaires();
  const std::string nom = base->NomFichier();
  TErreur* erreur;
  {
    TOptionsConversionSuspendues options(base);
    RedeclarerTablesVersionCourante(base);
    erreur = EcrireFichiersEnBloc(base);
  }
  if (base->NomFichier() != nom) TErreur::RattacherA(base->SetNomFichier(nom), erreur, "");
  return erreur;
}

TErreur* ConvertirBaseFormatCourant(TNetBase* base) {
  static bool enCours = false;
  if (!base || enCours) return nullptr;
  enCours = true;
  TErreur* erreur;
  {
    TOptionsConversionSuspendues options(base);
    RedeclarerTablesVersionCourante(base);
    erreur = PrendreCopiePrecedente(base->NomFichier(), TPriseCopiePrecedente::Copie, nullptr);
    if (!erreur) erreur = EcrireFichiersEnBloc(base);
  }
  enCours = false;
  return erreur;
}

// --- opening and closing -------------------------------------------------------------------------

namespace {

// The name is a previous copy's control file ("<stem>_ancien.SMP", any case).
bool EstCopiePrecedente(const std::string& nom) {
  return nom.size() >= 11 && LowerCase(nom.substr(nom.size() - 11)) == "_ancien.smp";
}

}  // namespace

bool LireLaBase(const std::string& nomDemande) {
  const std::string nom = NomDeBase(nomDemande);
  (void)::chdir(ExtractFilePath(nom).c_str());
  if (!FileExists(nom)) {
    AfficherMessage(GenreErreur, TraduireCle("SupConstLa_base2") + " " + FileNameToAnsi(nom) + " " + TraduireCle("SupFichiNExistePas"), "", MB_Ok);
    return false;
  }
  if (!FermerBaseAvecQuestion(false)) return false;
  TNetBase* base = BaseOuverte();
  // The previous copy of the stem, or the stem's own control file when the
  // previous copy is what is opened, must not be held by another program.
  std::string ancien = nom;
  TFile::NomAncien(ancien);
  if (ControleTenuAilleurs(ancien, base->ClasseFormatter())) {
    AfficherMessage(GenreErreur, TraduireCle("SupFichiImpossibleDOuvrirLaBase") + " " + FileNameToAnsi(nom) + " ! " + TraduireCle("SupFichiFichierAncienUtilise"),
                    "", MB_Ok);
    return false;
  }
  if (EstCopiePrecedente(nom)) {
    const std::string original = nom.substr(0, nom.size() - 11) + ".SMP";
    if (ControleTenuAilleurs(original, base->ClasseFormatter())) {
      AfficherMessage(GenreErreur,
                      TraduireCle("SupFichiImpossibleDOuvrirLaBase") + " " + FileNameToAnsi(nom) + " ! " + TraduireCle("SupFichiFichierOriginalUtilise"), "",
                      MB_Ok);
      return false;
    }
  }
  // A save cut between its renames is completed (or forgotten) first.
  std::string manquant;
  switch (ReprendreEnregistrementInterrompu(nom, manquant)) {
    case TRepriseEnregistrement::Impossible:
      AfficherMessage(GenreErreur,
                      TraduireCle("SupFichiImpossibleDOuvrirLaBase") + " " + nom + " ! " +
                          TraduireCle("SupFichiEnregistrementInterrompuIncomplet") + " " + manquant,
                      "", MB_Ok);
      return false;
    case TRepriseEnregistrement::AncienneGardee:
      AfficherMessage(3, TraduireCle("SupFichiEnregistrementInterrompuAncienneBase"), ExtractFileName(nom), MB_Ok);
      break;
    default:
      break;
  }
  // So is the previous copy's own, cut by a save that was taking it: left
  // pending, its folder would hold "_ancien" files of two saves until the
  // copy is opened or the base saved again. Its entries are told by
  // presence, so it completes or forgets itself; the base opens either way.
  if (!EstCopiePrecedente(nom)) (void)ReprendreEnregistrementInterrompu(ancien, manquant);
  if (std::unique_ptr<TErreur> erreur = Garder(base->SetNomFichier(nom))) {
    MontrerErreur(erreur.get(), FileNameToAnsi(ExtractFileName(nom)));
    return false;
  }
  BaseAReparer = false;
  // Locking reads the base's parameters (its version, grid and settings).
  base->Controle()->SetEcritureDirecte(true);
  Verrouiller(base);
  if (!base->Controle()->EstOuverte()) {
    AfficherMessage(GenreErreur, TraduireCle("SupFichiPbOuvertureBaseDejaUtilisee"), "", MB_Ok);
    return false;
  }
  bool lu = false;
  if (LectureInterrompue) {
    // The connection shows the refusal the parameters' reader set.
    (void)ConnecterBase(nullptr, "", base);
  } else if (BlocPreferencesBase.AncienFormat() && base->Option(OB_ConversionAdmin) && !ConnecteEstAdministrateurNet()) {
    AfficherMessage(GenreErreur, TraduireCle("netconneA"), "", MB_Ok);
  } else {
    ConnexionEnCours = true;
    CreerTablesDeLaBase(base);
    base->Controle()->SetEcritureDirecte(false);
    const std::string texte = TraduireCle("netconneLec") + " " + FileNameToAnsi(ChangeFileExt(ExtractFileName(nom), ""));
    Patienter(texte, [&] { lu = LireBaseDepuisFichiers(base); });
    if (lu) Patienter(TraduireCle("netconneCh"), [&] { LireReglagesUtilisateur(base); });
  }
  if (!lu) {
    Deconnecter(base);
    ActualiserMenus();
    return false;
  }
  const bool ancienFormat = BlocPreferencesBase.AncienFormat();
  std::string texte = TraduireCle("SupFichiLectureDe");
  if (ancienFormat) texte += " " + TraduireCle("SupFichiPeutEtreLong");
  bool aGarder = false;
  Patienter(texte, [&] { aGarder = TraitementsApresLecture(false); });
  MarquerCharge(base);
  // The base as opened is the base on the disk: what the opening does again
  // each time (default records, references and settings in their current
  // form) asks for no save. A conversion, a repair the user is told of, a
  // change he must find saved or the files of tables he chose to open
  // empty, which only a save writes, do.
  if (ancienFormat || BaseAReparer || aGarder || base->FichiersAbsentsPasses() > 0) {
    base->Session()->MarquerModifiee();
  } else {
    base->Session()->MarquerNonModifiee();
    ParametresBase()->MarquerModifie(false);
    ParametresUtilisateur()->MarquerModifie(false);
  }
  if (BaseAReparer) AfficherMessage(3, TraduireCle("SupFichiReparationBaseNecessaire"), "", MB_Ok);
  if (ServicesFichiersBase.AjouterBaseRecente) ServicesFichiersBase.AjouterBaseRecente(nom);
  ActualiserMenus();
  return true;
}

void FermerBase(bool sauverReglages) {
  if (FichierOWK().Charge()) {
    TNetBase* base = BaseOuverte();
    FichierOWK().SetCharge(false);
    if (sauverReglages)
      Patienter(TraduireCle("SupReseaEnregistrementParametresUtil"), [&] { EcrireReglagesUtilisateur(base); });
    Deconnecter(base);
    ActualiserMenus();
  }
  if (ServicesFichiersBase.ReinitialiserApresFermeture) ServicesFichiersBase.ReinitialiserApresFermeture();
}

bool DemanderEnregistrement() {
  EnregistrementDemande = false;
  if (!FichierOWK().Charge()) return true;
  TNetBase* base = BaseOuverte();
  if (base->Session()->Modifiee() && ModeTravail != 2 && !FichierOWK().Consulte()) {
    const Integer reponse = AfficherMessage(GenreQuestion, TraduireCle("SupFichiSauvegardeDernieresModifs"), "",
                                            MB_Oui | MB_Non | MB_Annuler);
    if (reponse == ID_Annuler) return false;
    if (reponse == ID_Oui) {
      // A save that failed keeps the base open: closing it would lose the
      // changes the user asked to keep.
      if (!EnregistrerBase()) return false;
      EnregistrementDemande = true;
    }
    return true;
  }
  if (ModeTravail == 2)
    Patienter(TraduireCle("SupReseaEnregistrementParametresUtil"), [&] { EcrireReglagesUtilisateur(base); });
  return true;
}

bool FermerBaseAvecQuestion(bool exporter) {
  if (!DemanderEnregistrement()) return false;
  if (exporter && FichierOWK().Charge() && ServicesFichiersBase.ExportAutomatique)
    ServicesFichiersBase.ExportAutomatique(false);
  FermerBase(EnregistrementDemande);
  return true;
}

// --- saving ----------------------------------------------------------------------------------------

bool EnregistrerBase(bool garderVerrou, bool silencieux) {
  TNetBase* base = BaseOuverte();
  if (!base || base->NomFichier().empty() || !base->Controle()) return false;
  const std::string nom = base->NomFichier();
  const std::string titre = TraduireCle("SupFichiEnregistrementBase");
  if (VersionInferieureNumeros(4, 0, 99)) (void)DeleteFile(ChangeFileExt(nom, ".DIS"));
  // The older previous copy's files freed while the base is written.
  TSuppressionsDifferees differes;
  if (!garderVerrou) {
    Deverrouiller(base);
    std::unique_ptr<TErreur> erreur =
        Garder(PrendreCopiePrecedente(nom, TPriseCopiePrecedente::Copie, RemplacesEntiers(base), &differes));
    differes.Lancer();
    Verrouiller(base);
    if (erreur) {
      if (!silencieux) MontrerErreur(erreur.get(), titre);
      return false;
    }
    if (!base->Controle()->EstOuverte()) {
      if (!silencieux) AfficherMessage(GenreErreur, TraduireCle("SupFichiPbOuvertureBaseDejaUtilisee"), titre, MB_Ok);
      return false;
    }
  }
  std::unique_ptr<TErreur> erreur;
  Patienter(TraduireCle("SupConstEnregistrement_en_cours_...7"), [&] { erreur = Garder(EcrireBaseComplete(base)); });
  if (!Reussi(erreur.get())) {
    if (!silencieux) MontrerErreur(erreur.get(), titre);
    // Nothing was written: the changes are still only in memory.
    base->Session()->MarquerModifiee();
    return false;
  }
  Patienter(TraduireCle("SupReseaEnregistrementParametresUtil"), [&] { EcrireReglagesUtilisateur(base); });
  if (ServicesFichiersBase.ExportAutomatique) ServicesFichiersBase.ExportAutomatique(true);
  base->Session()->MarquerNonModifiee();
  FichierOWK().SetModifie(false);
  // The records the opening left out are no longer in the files.
  OublierEnregistrementsEcartes();
  return true;
}

bool EnregistrerBaseSous() {
  TNetBase* base = BaseOuverte();
  if (!ServicesFichiersBase.ChoisirFichier || !base) return false;
  const std::string choix = ServicesFichiersBase.ChoisirFichier(
      Q_CLE_TRADUCTION("SupFichiEnregistrerSous"), ChangeFileExt(FichierOWK().NomFichier(), ".SMP"), FichierOWK().Repertoire());
  if (choix.empty()) return false;
  return EnregistrerBaseSousNom(choix);
}

bool EnregistrerBaseSousNom(const std::string& choix) {
  TNetBase* base = BaseOuverte();
  if (!base || !base->Controle()) return false;
  std::string cible = choix;
  if (ExtractFileExt(cible).empty()) cible += ".SMP";
  cible = ChangeFileExt(NomDeBase(cible), ExtractFileExt(cible));
  const std::string nom = base->NomFichier();
  if (CompareText(cible, nom) == 0) return EnregistrerBase();
  const bool existait = FileExists(cible);
  if (existait) {
    if (AfficherMessage(GenreQuestion, TraduireCle("SupFichiFichierExisteDeja"), "", MB_Oui | MB_Non) != ID_Oui) return false;
    if (ControleTenuAilleurs(cible, base->ClasseFormatter())) {
      AfficherMessage(GenreErreur, TraduireCle("SupFichiCopieImpossibleBaseDejaUtilisee"), "", MB_Ok);
      return false;
    }
    if (std::unique_ptr<TErreur> erreur =
            Garder(PrendreCopiePrecedente(cible, TPriseCopiePrecedente::Deplacement, nullptr))) {
      MontrerErreur(erreur.get(), TraduireCle("SupFichiEnregistrementBase"));
      return false;
    }
  }
  if (EspaceLibreDisque(cible) < TailleFichiersBase(nom)) {
    AfficherMessage(GenreErreur, TraduireCle("SupFichiImpossiblePlusPlace"), TraduireCle("SupFichiEnregistrementBase"), MB_Ok);
    return false;
  }
  // Back to the base's own name and lock whenever the new one cannot be
  // taken or written.
  auto revenir = [&] {
    Deverrouiller(base);
    if (base->NomFichier() != nom) Garder(base->SetNomFichier(nom));
    Verrouiller(base);
  };
  Deverrouiller(base);
  if (std::unique_ptr<TErreur> erreur = Garder(base->SetNomFichier(cible))) {
    revenir();
    MontrerErreur(erreur.get(), TraduireCle("SupFichiEnregistrementBase"));
    return false;
  }
  Verrouiller(base);
  if (!base->Controle()->EstOuverte() || !EnregistrerBase(true)) {
    const bool controleCree = !existait;
    revenir();
    // The lock made an empty control file under the new name.
    if (controleCree) (void)DeleteFile(cible);
    if (!base->Controle()->EstOuverte()) AfficherMessage(GenreErreur, TraduireCle("SupFichiPbOuvertureBaseDejaUtilisee"), "", MB_Ok);
    return false;
  }
  if (!existait) {
    std::string ancien = cible;
    TFile::NomAncien(ancien);
    (void)SupprimerFichiersDeLaBase(ancien);
  }
  if (ServicesFichiersBase.AjouterBaseRecente) ServicesFichiersBase.AjouterBaseRecente(cible);
  ActualiserMenus();
  MarquerCharge(base);
  return true;
}

// --- copying ------------------------------------------------------------------------------------

bool CreerCopieBase() {
  TNetBase* base = BaseOuverte();
  if (!ServicesFichiersBase.ChoisirFichier || !base) return false;
  const std::string choix = ServicesFichiersBase.ChoisirFichier(
      Q_CLE_TRADUCTION("SupConstCréer_une_copie_de_la_base7"), ChangeFileExt(FichierOWK().NomFichier(), ".SMP"), FichierOWK().Repertoire());
  if (choix.empty()) return false;
  const std::string sansExtension = ChangeFileExt(choix, "");
  if (sansExtension + "_ancien.SMP" == base->NomFichier()) {
    AfficherMessage(GenreErreur,
                    TraduireCle("SupFichiImpossibleDeCopier") + choix + ")! \r\n" + TraduireCle("SupFichiChoisirAutreNomOuEnregistrerSous"),
                    "", MB_Ok);
    return false;
  }
  const std::string cible = sansExtension + ".SMP";
  if (CompareText(cible, base->NomFichier()) == 0) {
    AfficherMessage(GenreErreur, TraduireCle("SupFichiCopieImpossible"), "", MB_Ok);
    return false;
  }
  if (!CopierBaseVers(cible, true, TraduireCle("SupFichiCopieDeBase"), TraduireCle("SupFichiCopieImpossiblePlusPlace")))
    return false;
  AfficherMessage(GenreInformation, Format(TraduireCle("SupFichiCopieEcrite"), {FileNameToAnsi(cible)}),
                  TraduireCle("SupFichiCopieDeBase"), MB_Ok);
  return true;
}

bool CopierBaseVers(const std::string& cibleDemandee, bool demander, const std::string& legende,
                    const std::string& texteDisquePlein) {
  TNetBase* base = BaseOuverte();
  if (!base || !base->Controle() || base->NomFichier().empty()) return false;
  const std::string nom = base->NomFichier();
  const std::string cible = NomDeBase(cibleDemandee);
  // The base's own files are never the copy's target.
  if (CompareText(cible, nom) == 0) {
    AfficherMessage(GenreErreur, TraduireCle("SupFichiCopieImpossible"), legende, MB_Ok);
    return false;
  }
  const bool existait = FileExists(cible);
  if (existait && demander &&
      AfficherMessage(GenreQuestion, TraduireCle("SupFichiFichierExisteDeja"), legende, MB_Oui | MB_Non) != ID_Oui)
    return false;
  if (existait && (ControleTenuAilleurs(cible, base->ClasseFormatter()) || !SupprimerFichiersDeLaBase(cible) ||
                   FileExists(cible))) {
    AfficherMessage(GenreErreur, TraduireCle("SupFichiCopieImpossibleBaseDejaUtilisee"), legende, MB_Ok);
    return false;
  }
  if (EspaceLibreDisque(cible) < TailleFichiersBase(nom)) {
    AfficherMessage(GenreErreur, texteDisquePlein, legende, MB_Ok);
    return false;
  }
  std::unique_ptr<TErreur> erreur;
  {
    // Whatever happens to the copy, the open base gets back its own name
    // and its lock (a later save would otherwise go to the copy's name, or
    // be refused as not locked).
    struct TRetourBase {
      TNetBase* base;
      const std::string& nom;
      ~TRetourBase() {
        if (base->NomFichier() != nom) Garder(base->SetNomFichier(nom));
        Verrouiller(base);
      }
    } retour{base, nom};
    Deverrouiller(base);
    erreur = Garder(base->SetNomFichier(cible));
    if (!erreur) Patienter(TraduireCle("SupFichiCopieEnCours"), [&] { erreur = Garder(ConvertirBaseFormatCourant(base)); });
  }
  std::string ancien = cible;
  TFile::NomAncien(ancien);
  if (!existait) (void)SupprimerFichiersDeLaBase(ancien);
  if (!base->Controle()->EstOuverte())
    AfficherMessage(GenreErreur, TraduireCle("SupFichiPbOuvertureBaseDejaUtilisee"), legende, MB_Ok);
  if (!Reussi(erreur.get())) {
    MontrerErreur(erreur.get(), legende);
    return false;
  }
  return true;
}
