/*
 * Carries named data objects of a base through loading, saving and verification, each step framed
 * by events and halted by the first TErreur returned. Sauver and Charger fix the order of the
 * steps, while subclasses supply the header and data work through virtual methods.
 * EnregistrerCommande follows a separate path that appends one command to the object's file
 * between an opening and a closing of the shared control object. The table layer adds a sorted
 * free-slot list, which the address, snapshot and restore methods share, and a one-record buffer
 * filled by AppliquerModification. TCommandeModification finds its target again by name when it is
 * read back.
 */
#include "netlib/NetDonnee.h"

#include <algorithm>

#include "netlib/NetBase.h"
#include "netlib/NetFormatter.h"
#include "platform/SysUtils.h"

const TypeEventId EvtAvantChargementDonnee = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtApresChargementDonnee = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtAvantSauvegardeDonnee = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtApresSauvegardeDonnee = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtAvantVerificationDonnee = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtApresVerificationDonnee = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtDonnee = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtAvantApplication = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtApresApplication = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtApresTraitementChargement = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtRequeteTable1 = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtRequeteTable2 = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtRequeteTable3 = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtRequeteTable4 = TObjetAbonnant::NouvelIdentifiantEvent();
const TypeEventId EvtApresLectureArticle = TObjetAbonnant::NouvelIdentifiantEvent();

Q_INSCRIRE_CLASSES(TCommandeModification)

// --- TCustomNetDonnee ------------------------------------------------------

TCustomNetDonnee::TCustomNetDonnee(TNetBase* base, IControleBase* controle, const std::string& codeFichier,
                                   const std::string& nom)
    : controle_(controle), nom_(nom), codeFichier_(codeFichier), base_(base) {}

// Three interfaces are answered before the inherited lookup. IVerifiable is delegated to the rules
// object, which this query creates if needed, and IControleBase hands out the control object
// itself, so the caller then talks to an object shared with others. With no control object, the
// query falls through to TObjetEvent.
bool TCustomNetDonnee::GetInterface(const TGUID& iid, void** obj) {
  if (InterfaceEntry<IEnvoiPartiel>(this, iid, obj)) return true;
  if (iid == IVerifiable::IID) return Verifiable()->GetInterface(iid, obj);
  if (iid == IControleBase::IID && controle_) {
    *obj = controle_;
    return true;
  }
  return TObjetEvent::GetInterface(iid, obj);
}

void TCustomNetDonnee::Attacher() {
  AttacherFichier(codeFichier_);
  Vider();
}

TCustomNetDonnee::~TCustomNetDonnee() {
  // OublierFichier nulls fichier_, so a file that has already forgotten this object is not called
  // back here.
  if (fichier_) fichier_->DetacherDonnee(this);
}

TCustomVerifiable* TCustomNetDonnee::Verifiable() {
  if (!verifiable_) verifiable_ = std::make_unique<TCustomVerifiable>();
  return verifiable_.get();
}

void TCustomNetDonnee::SetEnvoiPartiel(bool actif) {
  // Setting the same value again does nothing, so the start and end hooks run only on a real
  // change. The flag is stored first, so a hook already reads the new state.
  if (actif == envoiPartiel_) return;
  envoiPartiel_ = actif;
  if (actif)
    DebutEnvoiPartiel();
  else
    FinEnvoiPartiel();
}

void TCustomNetDonnee::TraiterErreurs() { Verifiable()->SetVerificationActive(false); }

void TCustomNetDonnee::AttacherFichier(const std::string& code) {
  // Without a base, fichier_ stays null.
  if (base_) fichier_ = base_->FichierDeDonnee(code, this);
}

TErreur* TCustomNetDonnee::AvantChargement() {
  Publier(EvtAvantChargementDonnee);
  return nullptr;
}

TErreur* TCustomNetDonnee::ApresChargement() {
  Publier(EvtApresChargementDonnee);
  return nullptr;
}

TErreur* TCustomNetDonnee::Sauver(IFormatter* f) {
  Publier(EvtAvantSauvegardeDonnee);
  // An error from either step returns at once, so EvtApresSauvegardeDonnee is published only when
  // both header and data were written.
  if (TErreur* e = EcrireEntete(f)) return e;
  if (TErreur* e = EcrireDonnee(f)) return e;
  Publier(EvtApresSauvegardeDonnee);
  return nullptr;
}

TErreur* TCustomNetDonnee::Charger(IFormatter* f) {
  // An override of AvantChargement can stop the load before anything is read, by returning an
  // error.
  if (TErreur* e = AvantChargement()) return e;
  if (TErreur* e = LireEntete(f)) return e;
  if (TErreur* e = LireDonnee(f)) return e;
  return ApresChargement();
}

TErreur* TCustomNetDonnee::VerifierFichier(IFormatter* f) {
  Publier(EvtAvantVerificationDonnee);
  TErreur* erreur = nullptr;
  const std::string titre = Format("%s.VerifierFichier : Erreur sur vérification de la donnée '%s'",
                                   {ClassName(), nom_});
  TErreur::RattacherA(VerifierEntete(f), erreur, titre);
  // The records are checked only when the header gave no error. Unlike in Sauver and Charger, the
  // closing event goes out even after a failure.
  if (!erreur) TErreur::RattacherA(VerifierArticles(f), erreur, titre);
  Publier(EvtApresVerificationDonnee);
  return erreur;
}

// Records the object's pending command at the end of its file. Nothing is
// recorded (and no hook runs) for an object without base, when the control
// object is inactive, when the current base forbids commands (option 1) or
// this object's base does (option 0, set while reading).
Integer TCustomNetDonnee::EnregistrerCommande() {
  if (!base_ || !controle_ || controle_->ControleInactif()) return 0;
  if (BaseExiste(NumeroNetBaseCourante) && NetBaseNumero(NumeroNetBaseCourante)->Option(OB_AucuneCommande)) return 0;
  if (base_->Option(OB_SansCommandes)) return 0;
  // From here both hooks run, even when write-through is off or there is no command to record.
  AvantEnregistrementCommande();
  if (controle_->EcritureDirecte()) {
    // This opening is paired with FermerControle(false) below. If the control object was open
    // once, the count goes from 1 to 2, and closing at 2 writes the parameters back unless their
    // reading was interrupted, then returns to 1.
    controle_->Ouvrir(false, 1, 0);
    if (TCommandeModification* commande = CommandeAEnregistrer()) {
      try {
        TFichierReseau fichier(fichier_->NomFichier(), 1, fichier_->ClasseFormatter(), true, false, true);
        TNetDatabaseFormatter formatter(fichier_, fichier.Flux());
        formatter.EcrireCommande(commande);
        // Synchronising comes before the notification, so subscribers hear of the command only
        // once that call has returned; an exception skips them.
        fichier.Synchroniser();
        Notifier(EvtDonnee, commande);
      } catch (const Exception&) {
      }
      // The command belongs to this method once CommandeAEnregistrer returns it. It is freed
      // whether or not the write threw, so a subscriber to EvtDonnee must not keep the pointer.
      delete commande;
    }
    controle_->FermerControle(false);
  }
  ApresEnregistrementCommande();
  return 0;
}

// --- TCustomNetTable -------------------------------------------------------

TCustomNetTable::TCustomNetTable(TNetBase* base, IControleBase* controle, const std::string& codeFichier,
                                 const std::string& nom, Integer tailleStockee)
    : TCustomNetDonnee(base, controle, codeFichier, nom), tailleStockee_(tailleStockee) {
  // A negative size is brought to 0 before the cast, which would otherwise turn it into a huge
  // unsigned count.
  tampon_.assign(std::size_t(std::max<Integer>(tailleStockee, 0)), 0);
}

TCustomNetTable::~TCustomNetTable() = default;

// Keeps libres_ sorted and without duplicates, which the binary searches in RetirerLibre and
// EstLibre rely on. Inserting 32 into {0, 64} gives {0, 32, 64}; inserting it again changes
// nothing.
void TCustomNetTable::InsererLibre(Integer adresse) {
  auto it = std::lower_bound(libres_.begin(), libres_.end(), adresse);
  if (it == libres_.end() || *it != adresse) libres_.insert(it, adresse);
}

bool TCustomNetTable::RetirerLibre(Integer adresse) {
  auto it = std::lower_bound(libres_.begin(), libres_.end(), adresse);
  if (it == libres_.end() || *it != adresse) return false;
  libres_.erase(it);
  return true;
}

bool TCustomNetTable::EstLibre(Integer adresse) const {
  return std::binary_search(libres_.begin(), libres_.end(), adresse);
}

// Splits a byte offset into a slot number and the bytes left over: with 64-byte slots, address 200
// gives rank 3 and remainder 8. A remainder other than 0 means the address is not the start of a
// slot. A size of 0 or less would make the division meaningless, so the whole address becomes the
// remainder.
Integer TCustomNetTable::RangDAdresse(Integer adresse, Integer& reste) const {
  if (tailleStockee_ <= 0) {
    reste = adresse;
    return 0;
  }
  reste = adresse % tailleStockee_;
  return adresse / tailleStockee_;
}

TErreur* TCustomNetTable::TraiterRequete(Integer, TRequeteNetTable* requete) {
  // The bound of 7 is tested before the set, which is declared for 8 values. A null answer
  // therefore means either success or a request that was not taken.
  if (!requete || requete->Genre > 7 || !GenresAcceptes.Contains(requete->Genre)) return nullptr;
  return requete->Genre == 0 ? Requete2(requete) : Requete3(requete);
}

TErreur* TCustomNetTable::PublierRequete(TypeEventId evenement, TRequeteNetTable* requete) {
  // The request itself is the sender, so a subscriber answers by setting its Resultat, which is
  // read back after the notification.
  Notifier(evenement, requete);
  return requete ? requete->Resultat : nullptr;
}

void TCustomNetTable::ApresLectureArticle(const Byte* stocke, void* fiche) {
  TArticleLu lu(stocke, fiche);
  Notifier(EvtApresLectureArticle, &lu);
}

TErreur* TCustomNetTable::AvantApplication(const Byte*, void*, TypeGenreModif) {
  Publier(EvtAvantApplication);
  return nullptr;
}

TErreur* TCustomNetTable::ApresApplication(const Byte*, void*, TypeGenreModif) {
  Publier(EvtApresApplication);
  return nullptr;
}

TErreur* TCustomNetTable::FaireApresChargementFichier() {
  TErreur* erreur = nullptr;
  const bool fusion = BaseExiste(NumeroNetBaseCourante) && NetBaseNumero(NumeroNetBaseCourante)->Option(OB_Fusion);
  const bool admin = ConnecteEstAdministrateurNet();
  // Only the hook depends on the merge option and on the user's rights; the event below is
  // published in every case, even when the hook fails.
  if (!fusion && admin) erreur = CrochetApresChargement();
  Publier(EvtApresTraitementChargement);
  return erreur;
}

TErreur* TCustomNetTable::ApresChargement() {
  TErreur* erreur = TCustomNetDonnee::ApresChargement();
  // This path, taken at the end of Charger, runs the same hook without the merge or administrator
  // test, but only if the inherited step succeeded.
  if (!erreur) erreur = CrochetApresChargement();
  return erreur;
}

TErreur* TCustomNetTable::AppliquerModification(const Byte* modification, Integer taille) {
  // With 64-byte records, at least 32 + 64 = 96 bytes are required. The check also guarantees that
  // the kind at byte 20 can be read.
  if (!modification || taille < PositionStockeModification + tailleStockee_)
    return new TErreur(Format("%s.AppliquerModification : enregistrement trop court", {Nom()}));
  // Only the table's buffer is filled here, not the file. A deletion leaves the previous contents
  // of the buffer in place.
  if (modification[PositionGenreModification] != GM_Suppression)
    std::copy_n(modification + PositionStockeModification, tailleStockee_, tampon_.begin());
  return nullptr;
}

TErreur* TCustomNetTable::SauverTable() {
  // Only the free-slot list is kept, not the records. A second save replaces the first.
  libresSauves_ = std::make_unique<std::vector<Integer>>(libres_);
  return nullptr;
}

TErreur* TCustomNetTable::RestaurerTable(bool garder) {
  if (!libresSauves_)
    return new TErreur(Format("%s.RestaurerTable : Impossible de restaurer une table non sauvée", {Nom()}));
  // With garder the list is copied, so the same snapshot can be restored again. Otherwise it is
  // moved out and dropped, and another restore needs a new SauverTable.
  if (garder) {
    libres_ = *libresSauves_;
  } else {
    libres_ = std::move(*libresSauves_);
    libresSauves_.reset();
  }
  return nullptr;
}

TErreur* TCustomNetTable::LibererTableSauvee() {
  if (!libresSauves_)
    return new TErreur(Format("%s.LibererTableSauvee : Impossible de libérer une table non sauvée", {Nom()}));
  // Drops the snapshot and leaves the current list as it is.
  libresSauves_.reset();
  return nullptr;
}

// --- TCommandeModification -------------------------------------------------

TErreur* TCommandeModification::Traiter() {
  if (FNetDonnee) return FNetDonnee->TraiterCommande(this);
  return new TErreur(Format("%s.Traiter : FNetDonnee non trouvée", {ClassName()}));
}

void TCommandeModification::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomSerializable::Sauver(formateur, mode);
  // The name follows the inherited part, and Charger must read them in the same order. A command
  // without a target writes an empty string.
  formateur->EcrireString(FNetDonnee ? FNetDonnee->Nom() : std::string());
}

void TCommandeModification::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomSerializable::Charger(formateur, mode);
  std::string nom;
  formateur->LireString(nom);
  // An absent base 0 leaves the target null, and Traiter then answers with an error instead of
  // dispatching.
  FNetDonnee = BaseExiste(0) ? NetBaseNumero(0)->DonneeParNom(nom) : nullptr;
}
