#include "netlib/NetXi.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "database/GardePositionXi.h"
#include "database/RecordStore.h"
#include "database/RecordStoreLectures.h"
#include "framework/Traduction.h"
#include "netlib/NetFichier.h"
#include "netlib/NetHooks.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SArticleIgnore, "Au moins un article a été ignoré.");

namespace {
// Set by a write conversion that cancels its record (reset before each).
thread_local bool ecritureArticleAnnulee = false;
// Set by a read conversion that refuses its record (reset before each),
// with the record it pointed at when that one could not be found.
thread_local std::string raisonRefusLecture;
thread_local std::string codeReferenceRefus;
thread_local Integer adresseReferenceRefus = 0;
}  // namespace

void AnnulerEcritureArticle() { ecritureArticleAnnulee = true; }
void SignalerRefusLectureArticle(const std::string& raison) { raisonRefusLecture = raison; }
void SignalerReferenceIntrouvable(const std::string& codeFichier, Integer adresse, const std::string& raison) {
  raisonRefusLecture = raison;
  codeReferenceRefus = codeFichier;
  adresseReferenceRefus = adresse;
}

namespace {
constexpr Byte OctetLibre = 0xFF;
}  // namespace

TNetXi::TNetXi(TNetBase* base, void** variable, Integer tailleStockee, const std::string& nom,
               const std::string& codeFichier, bool identAuto, IControleBase* controle)
    : TCustomNetTable(base, controle, codeFichier, nom, tailleStockee), variable_(variable), identAuto_(identAuto) {}

TNetXi::~TNetXi() {
  if (tableSauvee_) XiLiberer(tableSauvee_);
}

void TNetXi::AffecterProcedures(const TProceduresNetXi& procedures) {
  if (ClassType() == TNetXi::StaticClass()) procs_ = procedures;
}

Integer TNetXi::AdresseCourante() const {
  Integer a = 0;
  if (Xi()) std::memcpy(&a, Xi(), sizeof a);
  return a;
}

void TNetXi::SetAdresseCourante(Integer adresse) {
  if (Xi()) std::memcpy(Xi(), &adresse, sizeof adresse);
}

Integer TNetXi::IdentCourant() const {
  Integer id = 0;
  if (Xi()) std::memcpy(&id, static_cast<Byte*>(Xi()) + 4, sizeof id);
  return id;
}

Integer TNetXi::NombreArticles() { return Xi() ? Integer(XiNombreFiches(Xi())) : 0; }

void TNetXi::Vider() {
  TCustomNetTable::Vider();
  aVerifier_.reset();
  verificateur_.reset();
  ecartes_.clear();
  adressesEcartees_.clear();
  adresseCoupure_ = 0;
}

bool TNetXi::AdresseEcartee(Integer adresse) const {
  return std::binary_search(adressesEcartees_.begin(), adressesEcartees_.end(), adresse) ||
         (adresseCoupure_ > 0 && adresse >= adresseCoupure_);
}

// --- conversions -------------------------------------------------------------

TErreur* TNetXi::DeserialiserArticle(TypeGenreModif genre) {
  if (!procs_.NetXiToXi) return new TErreur("TNetXi.DeserialiserArticle : ProcConvertionNetXiToXi non assigné");
  raisonRefusLecture.clear();
  codeReferenceRefus.clear();
  derniereRaisonRefus_.clear();
  derniereReferenceCode_.clear();
  if (!procs_.NetXiToXi(tampon_.data(), Xi(), 0, genre)) {
    derniereReferenceCode_ = std::exchange(codeReferenceRefus, {});
    derniereReferenceAdresse_ = adresseReferenceRefus;
    if (raisonRefusLecture.empty() && !derniereReferenceCode_.empty()) {
      const TNetXi* reference = TableDeCode(derniereReferenceCode_);
      const std::string quoi = reference && !reference->procs_.Designation.empty() ? reference->procs_.Designation
                                                                                   : TraduireCle("netxiUnEnregistrement");
      raisonRefusLecture = Format(TraduireCle("netxiReferenceIntrouvable"),
                                  {quoi, reference ? reference->NomDuFichier() : derniereReferenceCode_});
    }
    auto* erreur = new TErreur(Format("TNetXi.DeserialiserArticle : %s : erreur de conversion", {Nom()}));
    if (!raisonRefusLecture.empty()) {
      derniereRaisonRefus_ = raisonRefusLecture;
      erreur->AjouterFils(new TErreur(std::exchange(raisonRefusLecture, {})));
    }
    return erreur;
  }
  return nullptr;
}

TErreur* TNetXi::SerialiserArticle(TypeGenreModif genre) {
  if (!procs_.XiToNetXi)
    return new TErreur(
        Format("%s %s", {Nom(), std::string("TNetXi.SerialiserArticle : ProcConvertionXiToNetXi non assigné")}));
  ecritureArticleAnnulee = false;
  if (!procs_.XiToNetXi(Xi(), tampon_.data(), 0, genre)) {
    const std::string message = Format("TNetXi.SerialiserArticle : %s : erreur de conversion", {Nom()});
    if (std::exchange(ecritureArticleAnnulee, false)) return new TErreurAnnulation(message);
    return new TErreur(message);
  }
  ecritureArticleAnnulee = false;
  return nullptr;
}

// --- load ----------------------------------------------------------------------

TErreur* TNetXi::LireEntete(IFormatter* f) {
  f->SetPosition(tailleStockee_);
  return nullptr;
}

// 1. In merge mode every record already held loses its slot first.
// 2.-3. Slot after slot until a short read or an interrupted reading; each
//    failure is gathered and the reading goes on.
// 4. After failures the user is asked whether to go on, each record refused
//    named (what it is, its slot's number in the file and what its
//    conversion said of it); declining raises EAbandonLecture. Going on
//    leaves those records out (ArticlesEcartes names them): the table is
//    read without them and answers no failure, so that the base opens;
//    unless the base keeps them (EcarterIllisibles), when the failures are
//    answered. A record refused only because the record it points at was
//    passed over or left out already goes with that one: it is left out,
//    named with why, and asks nothing.
TErreur* TNetXi::LireDonnee(IFormatter* f) {
  if (!Xi()) return new TErreur(Format("LireDonnee %s : Erreur chargement", {Nom()}));
  const bool fusion = Base() && Base()->Option(OB_Fusion);
  if (fusion) {
    XiPremier(Xi(), 0);
    while (XiStatut > 0) {
      SetAdresseCourante(0);
      XiModifier(Xi());
      XiSuivant(Xi(), 0);
    }
  }
  const std::vector<Byte> vide(std::size_t(tailleStockee_), OctetLibre);
  TErreur* erreur = nullptr;
  bool fin = false;
  ecartes_.clear();
  adressesEcartees_.clear();
  adresseCoupure_ = 0;
  std::vector<std::string> aDemander;  // the records refused for themselves
  {
    // The records arrive one after another: the indexes that need no
    // checking are put in order once at the end rather than at every record.
    struct Lot {
      void* xi;
      explicit Lot(void* t) : xi(t) { XiDebutLot(xi); }
      ~Lot() { XiFinLot(xi); }
    } lot(Xi());
    while (!LectureInterrompue && !fin) {
      const Integer position = Integer(f->Position());
      if (TErreur* e = LireArticle(f, vide, fin)) {
        TErreur::RattacherA(e, erreur, Format("LireDonnee %s : Erreur chargement", {Nom()}));
        const std::string dependance = DependanceEcartee();
        std::string designation = DesignationArticle(position);
        if (dependance.empty())
          aDemander.push_back(designation);
        else
          designation += " (" + dependance + ")";
        ecartes_.push_back(std::move(designation));
        adressesEcartees_.push_back(position);
      }
    }
  }
  if (!erreur) return nullptr;
  if (!aDemander.empty()) {
    // The records refused (the first few), between the table and the question.
    std::string raisons;
    for (std::size_t i = 0; i < aDemander.size() && i < 5; ++i) raisons += aDemander[i] + " \r\n";
    if (aDemander.size() > 5)
      raisons += Format(TraduireCle("netxiEtAutres"), {Integer(aDemander.size() - 5)}) + " \r\n";
    const std::string question = TraduireCle("netxiP") + " " + NomDuFichier() + " " + TraduireCle("netxid") +
                                 " \r\n" + raisons + TraduireCle("netxiDependants") + " \r\n" + TraduireCle("netxiV");
    // A question (kind 1): Yes goes on, anything else abandons the reading.
    if (AfficherMessage(1, question, "", MB_Oui | MB_Non) != ID_Oui) {
      delete erreur;
      throw EAbandonLecture("Abandon lecture");
    }
  }
  if (Base() && !Base()->EcarterIllisibles()) return erreur;
  delete erreur;
  return nullptr;
}

std::string TNetXi::NomDuFichier() const {
  // The file is named as the user sees it in the base's folder.
  return Fichier() && !Fichier()->NomFichier().empty() ? FileNameToAnsi(ExtractFileName(Fichier()->NomFichier()))
                                                       : Nom();
}

// "élève, enregistrement n° k" (what the table's records are, the slot's
// number, the header being slot 0), and what the conversion said of it
// when it said something.
std::string TNetXi::DesignationArticle(Integer position) const {
  const Integer slot = tailleStockee_ > 0 ? position / tailleStockee_ : 0;
  std::string texte = procs_.Designation.empty()
                          ? Format(TraduireCle("netxiEnregistrement"), {slot})
                          : Format(TraduireCle("netxiEnregistrementDe"), {procs_.Designation, slot});
  if (!derniereRaisonRefus_.empty()) texte += " : " + derniereRaisonRefus_;
  return texte;
}

TNetXi* TNetXi::TableDeCode(const std::string& code) const {
  if (!Base()) return nullptr;
  for (Integer n = 0; n < Base()->NombreTables(); ++n) {
    auto* t = dynamic_cast<TNetXi*>(Base()->Table(n));
    if (t && t->Fichier() && CompareText(t->Fichier()->Code(), code) == 0) return t;
  }
  return nullptr;
}

std::string TNetXi::DependanceEcartee() const {
  if (derniereReferenceCode_.empty() || !Base()) return "";
  const TNetXi* reference = TableDeCode(derniereReferenceCode_);
  if (!reference) return "";
  if (Base()->FichierAbsentPasse(derniereReferenceCode_))
    return Format(TraduireCle("netxiDependFichierAbsent"), {reference->NomDuFichier()});
  if (reference->AdresseEcartee(derniereReferenceAdresse_))
    return Format(TraduireCle("netxiDependEnregistrementEcarte"), {reference->NomDuFichier()});
  return "";
}

TErreur* TNetXi::LireArticle(IFormatter* f, const std::vector<Byte>& vide, bool& fin) {
  const Integer position = Integer(f->Position());
  if (const Integer lus = f->LireDonnees(tampon_.data(), tailleStockee_); lus < tailleStockee_) {
    // A last slot cut short held a record that is lost, and so are the
    // records the file held beyond it: the records that point at them go
    // with them.
    if (lus > 0) adresseCoupure_ = position;
    fin = true;
    return nullptr;
  }
  if (tampon_ == vide) {
    InsererLibre(position);
    return nullptr;
  }
  TErreur* erreur = nullptr;
  derniereRaisonRefus_.clear();
  if (TErreur* e = DeserialiserArticle(GM_Creation)) {
    TErreur::RattacherA(e, erreur, Format("LireArticle %s : Erreur de convertion", {Nom()}));
    return erreur;
  }
  if (!LectureInterrompue) {
    dernierIdent_ = std::max(dernierIdent_, IdentCourant());
    SetAdresseCourante(position);
    XiAjouter(Xi());
    if (XiStatut != XiStatutLu) {
      if (Base() && Base()->Option(OB_Fusion) && XiIndexEnDoublon > 0) {
        XiChercher(Xi(), Integer(XiIndexEnDoublon));
        SetAdresseCourante(position);
        XiModifier(Xi());
      } else {
        // The store refuses a record whose unique key another one holds.
        derniereRaisonRefus_ = TraduireCle("netxiEnDouble");
        const std::string texte = Format("LireArticle %s : Erreur de création", {Nom()});
        TErreur::RattacherA(new TErreur(texte), erreur, texte);
        return erreur;
      }
    }
  }
  ApresLectureArticle(tampon_.data(), Xi());
  return nullptr;
}

void TNetXi::ApresLectureArticle(const Byte* stocke, void* fiche) {
  TCustomNetTable::ApresLectureArticle(stocke, fiche);
  if (procs_.ApresLectureArticle) procs_.ApresLectureArticle(stocke, fiche);
}

TErreur* TNetXi::ApresChargement() {
  TErreur* erreur = TCustomNetTable::ApresChargement();
  if (!erreur && Fichier() && Fichier()->NombreDonnees() == 1 && !(Base() && Base()->Option(OB_SansTraitementApresChargement)))
    erreur = FaireApresChargementFichier();
  return erreur;
}

TErreur* TNetXi::FaireApresChargementFichier() {
  TErreur* erreur = TCustomNetTable::FaireApresChargementFichier();
  if (!erreur && procs_.ApresChargement && procs_.ApresChargement())
    erreur = new TErreur(Format("TNetXi.FaireApresChargementFichier : %s : erreur", {Nom()}));
  return erreur;
}

// --- save ------------------------------------------------------------------------

TErreur* TNetXi::EcrireEntete(IFormatter* f) {
  f->SetPosition(0);
  const std::vector<Byte> vide(std::size_t(tailleStockee_), OctetLibre);
  f->EcrireDonnees(vide.data(), tailleStockee_);
  return nullptr;
}

// Every record, in record-number order (or the listed ones during partial
// sending), one slot after another from offset S. All records are converted
// before anything changes: a record whose conversion fails refuses the whole
// save (other tables hold its address, which a file without it would leave
// dangling), and neither the file nor the records' addresses change. After
// a complete save the file has no free slot, so the free-slot list is
// emptied. A partial sending writes a file of the listed records for
// someone else: the records keep the addresses of their own table file.
TErreur* TNetXi::EcrireDonnee(IFormatter* f) {
  void* xi = Xi();
  if (!xi) return nullptr;
  // The converted records one after another, as the file will hold them.
  // During a complete save, records that will lie at another slot than the
  // one they hold are noted with their new slot (a partial sending writes a
  // file for someone else and moves nothing).
  const bool partiel = aEnvoyer_ != nullptr;
  std::vector<std::pair<Cardinal, Integer>> deplaces;
  std::vector<Byte> octets;
  const std::size_t taille = std::size_t(tailleStockee_);
  const Integer debut = Integer(f->Position());
  Integer adresse = debut;
  TErreur* erreur = nullptr;
  // A record whose conversion cancels is left out and the walk goes on; the
  // cancellations are gathered under one. Any other failure stops the walk.
  TErreur* ignores = nullptr;
  auto serialiser = [&] {
    std::fill(tampon_.begin(), tampon_.end(), Byte(0));
    // The slot the record holds, taken before the conversion, which may set
    // the buffer's address field while it writes.
    const Integer tenue = AdresseCourante();
    if (TErreur* e = SerialiserArticle(GM_Modification)) {
      if (e->EstAnnulation()) {
        if (!ignores) ignores = new TErreurAnnulation(LoadResString(SArticleIgnore));
        ignores->AjouterFils(e);
        // Not in the new file: the record no longer has a slot.
        if (!partiel && tenue != 0) deplaces.emplace_back(XiNumeroCourant(xi), 0);
      } else {
        TErreur::RattacherA(e, erreur, Format("EcrireDonnee %s : Erreur écriture", {Nom()}));
      }
      return;
    }
    if (!partiel && tenue != adresse) deplaces.emplace_back(XiNumeroCourant(xi), adresse);
    octets.insert(octets.end(), tampon_.begin(), tampon_.begin() + std::ptrdiff_t(taille));
    adresse += tailleStockee_;
  };
  {
    TGardePositionXi garde(xi);
    if (partiel) {
      for (Integer rang = 0; rang < aEnvoyer_->NombreElements() && !erreur; ++rang)
        if (AllerACle(Integer(aEnvoyer_->GetElementDuNieme(rang)))) serialiser();
    } else {
      // Index 0's order is the records' number order (XiPourChaqueLigne),
      // each record read by its number (made current with its row in the
      // buffer, as the index's walk left it for the conversion). This spares
      // the index's positioning and the key comparison of every step. Same
      // records, same order.
      octets.reserve(std::size_t(XiNombreFiches(xi)) * taille);
      XiPourChaqueLigne(xi, [&](Cardinal numero, const Byte*) {
        if (!erreur && XiLire(xi, numero)) serialiser();
      });
    }
  }
  if (erreur) {
    if (ignores) erreur->AjouterFils(ignores);
    return erreur;
  }
  if (!octets.empty() && f->EcrireDonnees(octets.data(), Integer(octets.size())) < Integer(octets.size()))
    return new TErreur(Format("EcrireDonnee %s : Erreur écriture", {Nom()}));
  if (partiel) return ignores;
  {
    TGardePositionXi garde(xi);
    for (const auto& [numero, nouvelle] : deplaces) {
      XiLire(xi, numero);
      SetAdresseCourante(nouvelle);
      XiModifier(xi);
      if (XiStatut != XiStatutRien)
        TErreur::RattacherA(new TErreur(Format("EcrireDonnee %s : Erreur écriture", {Nom()})), erreur,
                            Format("EcrireDonnee %s : Erreur écriture", {Nom()}));
    }
  }
  ViderLibres();
  if (!erreur) return ignores;
  if (ignores) erreur->AjouterFils(ignores);
  return erreur;
}

// --- change signal -----------------------------------------------------------

Integer TNetXi::AdresseFinFichier() {
  const Int64 taille = Fichier() ? TNetFichier::TailleFichier(Fichier()->NomFichier()) : 0;
  const Int64 rangs = tailleStockee_ > 0 ? taille / tailleStockee_ : 0;
  return Integer(std::max<Int64>(rangs, 1) * tailleStockee_);
}

TErreur* TNetXi::EcrireSlot(Integer adresse) {
  if (!Fichier() || adresse < tailleStockee_) return nullptr;  // never over the header slot
  try {
    TFichierReseau fichier(Fichier()->NomFichier(), 1, Fichier()->ClasseFormatter(), true, false, true);
    IFormatter* f = fichier.Formateur();
    EcrireEntete(f);
    f->SetPosition(adresse);
    if (f->EcrireDonnees(tampon_.data(), tailleStockee_) < tailleStockee_) throw EWriteError(Fichier()->NomFichier());
    fichier.Synchroniser();
  } catch (const Exception& ex) {
    TErreur* e = new TErreur(Format(LoadResString(SImpossibleOuvrirFichier), {Fichier()->NomFichier()}));
    e->AjouterFils(new TErreur(ex.Message));
    return e;
  }
  return nullptr;
}

// The heart of every change: signalled, and in write-through mode the
// record's slot written in place (see the invariants in NetXi.h).
TErreur* TNetXi::SignalerModification(TypeGenreModif genre) {
  const Integer a = AdresseCourante();
  if (a > 0 && aVerifier_) {
    Integer rang;
    const bool liste = aVerifier_->Chercher(a, rang);
    if (genre == GM_Suppression && liste)
      aVerifier_->Supprimer(rang, false);
    else if (genre != GM_Suppression && !liste)
      aVerifier_->Ajouter(a);
  }
  if (!Controle() || Controle()->ControleInactif()) return nullptr;
  AvantSignalement(genre);
  TErreur* erreur = nullptr;
  if (Controle()->EcritureDirecte() && Xi()) {
    Integer slot = 0;
    bool ecrire = true;
    if (genre == GM_Creation || (genre == GM_Modification && a <= 0)) {
      if (!libres_.empty()) {
        slot = libres_.front();
        libres_.erase(libres_.begin());
      } else {
        slot = AdresseFinFichier();
      }
    } else if (a <= 0 || EstLibre(a)) {
      ecrire = false;  // no slot of its own (yet), or a slot already free
    } else {
      slot = a;
    }
    if (ecrire) {
      if (genre == GM_Suppression) {
        std::fill(tampon_.begin(), tampon_.end(), OctetLibre);
        erreur = EcrireSlot(slot);
        if (!erreur) InsererLibre(slot);
      } else {
        std::fill(tampon_.begin(), tampon_.end(), Byte(0));
        erreur = SerialiserArticle(genre);
        if (!erreur) erreur = EcrireSlot(slot);
        if (!erreur) {
          SetAdresseCourante(slot);
          XiModifier(Xi());
        } else if (genre != GM_Suppression && slot != a) {
          InsererLibre(slot);  // the slot taken stays free
        }
      }
    }
  }
  ApresSignalement(genre);
  return erreur;
}

Integer TNetXi::AvantSignalement(TypeGenreModif genre) {
  if (procs_.AvantSignalement) procs_.AvantSignalement(genre, NumeroTable());
  return 0;
}

Integer TNetXi::ApresSignalement(TypeGenreModif genre) {
  if (procs_.ApresSignalement) procs_.ApresSignalement(genre, NumeroTable());
  return 0;
}

TErreur* TNetXi::AvantApplication(const Byte* stocke, void* fiche, TypeGenreModif genre) {
  TCustomNetTable::AvantApplication(stocke, fiche, genre);
  if (procs_.AvantApplication) procs_.AvantApplication(stocke, fiche, genre);
  return nullptr;
}

TErreur* TNetXi::ApresApplication(const Byte* stocke, void* fiche, TypeGenreModif genre) {
  TCustomNetTable::ApresApplication(stocke, fiche, genre);
  if (procs_.ApresApplication) procs_.ApresApplication(stocke, fiche, genre);
  return nullptr;
}

TErreur* TNetXi::AppliquerModification(const Byte* modification, Integer taille) {
  if (TErreur* e = TCustomNetTable::AppliquerModification(modification, taille)) return e;
  const auto genre = TypeGenreModif(modification[PositionGenreModification]);
  Integer adresse = 0;
  std::memcpy(&adresse, modification + PositionAdresseModification, sizeof adresse);
  if (!Xi() || genre > GM_Suppression) return new TErreur(Format("%s.AppliquerModification", {Nom()}));
  TGardePositionXi garde(Xi());
  if (genre != GM_Creation && !AllerAAdresse(adresse))
    return new TErreur(TraduireCle("netmodifImpo") + "\r\n " + TraduireCle("netmodifF") + " " + Nom() + "'\r\n" +
                       TraduireCle("netmodifL"));
  AvantApplication(tampon_.data(), Xi(), genre);
  TErreur* erreur = nullptr;
  if (genre == GM_Suppression) {
    InsererLibre(adresse);
    XiSupprimer(Xi());
  } else {
    if (genre == GM_Creation) RetirerLibre(adresse);
    if (TErreur* e = DeserialiserArticle(genre)) {
      TErreur::RattacherA(e, erreur, TraduireCle("netmodifP") + " " + TraduireCle("netmodifd"));
      return erreur;
    }
    dernierIdent_ = std::max(dernierIdent_, IdentCourant());
    SetAdresseCourante(adresse);
    if (genre == GM_Creation)
      XiAjouter(Xi());
    else
      XiModifier(Xi());
  }
  const Integer attendu = genre == GM_Creation ? XiStatutLu : XiStatutRien;
  if (XiStatut != attendu) {
    const char* cles[] = {Q_CLE_TRADUCTION("netmodifI"), Q_CLE_TRADUCTION("netmodifIm"),
                          Q_CLE_TRADUCTION("netmodifImp")};
    const Byte longueur = modification[0];
    const std::string debut(reinterpret_cast<const char*>(modification + 1), std::min<Byte>(longueur, 19));
    return new TErreur(TraduireCle(cles[genre]) + " " + debut + " " + TraduireCle("netmodifF") + " " + Nom() +
                       TraduireCle("netmodifE") + " " + IntToStr(-XiStatut) + ").\r\n" + TraduireCle("netmodifL"));
  }
  ApresApplication(tampon_.data(), Xi(), genre);
  return nullptr;
}

// --- verification --------------------------------------------------------------

TErreur* TNetXi::VerifierEntete(IFormatter* f) {
  f->SetPosition(0);
  std::vector<Byte> entete(std::size_t(tailleStockee_), 0);
  if (f->LireDonnees(entete.data(), tailleStockee_) < tailleStockee_)
    return new TErreur(Format("%s.VerifierEntete : Fin de fichier atteinte prématurément", {ClassName()}));
  if (std::any_of(entete.begin(), entete.end(), [](Byte b) { return b != OctetLibre; }))
    return new TErreur(Format("%s.VerifierEntete : Erreur sur vérification de l'article vide", {ClassName()}));
  return nullptr;
}

TErreur* TNetXi::VerifierArticles(IFormatter* f) {
  void* xi = Xi();
  const Cardinal nombre = xi ? XiNombreFiches(xi) : 0;
  std::vector<bool> vus(std::size_t(nombre) + 1, false);
  std::vector<Byte> slot(static_cast<std::size_t>(tailleStockee_));
  const std::vector<Byte> vide(std::size_t(tailleStockee_), OctetLibre);
  TGardePositionXi garde(xi);
  while (!LectureInterrompue) {
    const Integer position = Integer(f->Position());
    if (f->LireDonnees(slot.data(), tailleStockee_) < tailleStockee_) break;
    std::string faute;
    if (slot != vide) {
      if (!AllerAAdresse(position)) {
        faute = "L'article n'existe plus en mémoire";
      } else {
        std::fill(tampon_.begin(), tampon_.end(), Byte(0));
        if (TErreur* e = SerialiserArticle(GM_Modification)) {
          (void)e;
          faute = "SerialiserArticle en défaut";
        } else if (tampon_ != slot) {
          faute = "Articles différents";
        } else {
          const Cardinal n = XiNumeroCourant(xi);
          if (n < vus.size()) vus[n] = true;
        }
      }
    } else if (AllerAAdresse(position)) {
      faute = "L'article n'existe plus dans le fichier";
    }
    if (!faute.empty()) {
      auto* e = new TErreur(faute);
      e->AjouterFils(new TErreur(Format("Donnee = %s; Position = %s", {Nom(), IntToStr(position)})));
      return e;
    }
  }
  for (Cardinal n = 1; n <= nombre; ++n)
    if (!vus[n]) return new TErreur("PB nombre articles");
  return nullptr;
}

bool TNetXi::AjouterVerificateur(TObject* regle) {
  if (!verificateur_) verificateur_ = std::make_unique<TVerificationArticle>();
  return verificateur_->AjouterRegle(regle);
}

TErreur* TNetXi::VerifierArticle(TOptionsVerificationArticle* options) {
  if (!verificateur_) {
    if (options) options->Continuer = false;
    return nullptr;
  }
  return verificateur_->VerifierArticle(options);
}

// Only when the table's verification is on and the options meet those
// enabled for their origin. The list of addresses to verify is made on the
// first run with every record, in record-number order; afterwards the change
// signal keeps it (a created or changed record listed, a deleted one taken
// out). A complete run frees it, so the next run lists every record again;
// an incremental run empties it, so the next sees only what changed since.
TErreur* TNetXi::Verifier(TOptionsVerification* options) {
  TCustomVerifiable* v = Verifiable();
  if (!options || !Xi() || !v->VerificationActive()) return nullptr;
  const TypeOptionsVerification communes = options->Options * v->Options(options->Origine);
  if (communes.Empty()) return nullptr;
  TOptionsVerificationTable o(options->Origine, communes, this);
  if (!aVerifier_) {
    aVerifier_ = std::make_unique<TArrayOfInteger>(32, false, false, false);
    TGardePositionXi garde(Xi());
    for (Cardinal n = 1; n <= XiNombreFiches(Xi()); ++n)
      if (XiLire(Xi(), n)) aVerifier_->Ajouter(AdresseCourante());
  }
  TErreur* erreur = nullptr;
  {
    TGardePositionXi garde(Xi());
    const std::string titre = Format("Erreur Verification Articles : %s", {Nom()});
    for (Integer rang = 0; rang < aVerifier_->NombreElements() && o.Continuer; ++rang) {
      if (!AllerAAdresse(aVerifier_->GetElementDuNieme(rang))) continue;
      TErreur::RattacherA(VerifierArticle(&o), erreur, titre);
      if (o.Arret) break;
    }
  }
  options->Arret = o.Arret;
  if (options->Origine == OV_Globale)
    aVerifier_.reset();
  else
    aVerifier_->Vider();
  return erreur;
}

// --- partial sending and merging ------------------------------------------------

void TNetXi::DebutEnvoiPartiel() {
  aEnvoyer_ = std::make_unique<TArrayOfNumero>(32, false, false, false);
  aEnvoyer_->SetToujoursTrie(true);
  aEnvoyer_->SetAvecDoublons(false);
}

void TNetXi::FinEnvoiPartiel() { aEnvoyer_.reset(); }

bool TNetXi::AjouterAEnvoyer(Cardinal cle) {
  if (!aEnvoyer_) return false;
  aEnvoyer_->Ajouter(cle);
  return true;
}

TErreur* TNetXi::Fusionner(TRequeteNetTable* requete) {
  if (!requete || !Xi()) return requete ? requete->Resultat : nullptr;
  TGardePositionXi garde(Xi());
  XiPremier(Xi(), 0);
  while (XiStatut > 0) {
    TErreur* e = requete->Cible ? requete->Cible->FusionnerArticle(requete->Source) : nullptr;
    if (e) {
      TErreur::RattacherA(e, requete->Resultat, "Erreur pendant la fusion");
      break;
    }
    XiSuivant(Xi(), 0);
  }
  return requete->Resultat;
}

// --- positions, lookups, saved copies ---------------------------------------------

void TNetXi::EmpilerPosition() {
  if (Xi()) XiEmpilerPosition(Xi());
}

void TNetXi::DepilerPosition() {
  if (Xi()) XiDepilerPosition(Xi());
}

bool TNetXi::AllerAAdresse(Integer adresse) { return procs_.AllerAAdresse && procs_.AllerAAdresse(adresse); }

bool TNetXi::AllerACle(Integer cle) { return procs_.AllerACle && procs_.AllerACle(cle); }

TErreur* TNetXi::SauverTable() {
  if (tableSauvee_) XiLiberer(tableSauvee_);
  tableSauvee_ = nullptr;
  if (Xi()) XiDupliquer(Xi(), tableSauvee_);
  return TCustomNetTable::SauverTable();
}

TErreur* TNetXi::RestaurerTable(bool garder) {
  if (TErreur* e = TCustomNetTable::RestaurerTable(garder)) return e;
  if (!variable_) return nullptr;
  if (*variable_) XiLiberer(*variable_);
  if (garder) {
    void* copie = nullptr;
    if (tableSauvee_) XiDupliquer(tableSauvee_, copie);
    *variable_ = copie;
  } else {
    *variable_ = tableSauvee_;
    tableSauvee_ = nullptr;
  }
  return nullptr;
}

TErreur* TNetXi::LibererTableSauvee() {
  if (TErreur* e = TCustomNetTable::LibererTableSauvee()) return e;
  if (tableSauvee_) XiLiberer(tableSauvee_);
  tableSauvee_ = nullptr;
  return nullptr;
}

void TNetXi::Liberer() {
  if (variable_ && *variable_) {
    XiLiberer(*variable_);
    *variable_ = nullptr;
  }
  dernierIdent_ = 0;
}

void TNetXi::SauverInfos(TInfoCustomNetTable* infos) {
  if (auto* i = dynamic_cast<TInfoNetXi*>(infos)) {
    i->IdentAuto = identAuto_;
    i->DernierIdent = dernierIdent_;
  }
}

void TNetXi::RestaurerInfos(TInfoCustomNetTable* infos) {
  if (auto* i = dynamic_cast<TInfoNetXi*>(infos)) {
    identAuto_ = i->IdentAuto;
    dernierIdent_ = i->DernierIdent;
  }
}

// --- record operations -------------------------------------------------------------

void TNetXi::MarquerSession() {
  if (Base()) Base()->Session()->MarquerModifiee();
}

TErreur* TNetXi::Creer() {
  if (!Xi()) return new TErreur("TNetXi.Creer impossible");
  if (identAuto_) {
    const Integer id = dernierIdent_ + 1;
    std::memcpy(static_cast<Byte*>(Xi()) + 4, &id, sizeof id);
  }
  SetAdresseCourante(0);
  XiAjouter(Xi());
  if (XiStatut != XiStatutLu) return new TErreur("TNetXi.Creer impossible");
  if (identAuto_) ++dernierIdent_;
  TErreur* erreur = SignalerModification(GM_Creation);
  MarquerSession();
  return erreur;
}

TErreur* TNetXi::Modifier() {
  if (!Xi()) return new TErreur("TNetXi.Modifier impossible");
  XiModifier(Xi());
  if (XiStatut != XiStatutRien) return new TErreur("TNetXi.Modifier impossible");
  TErreur* erreur = SignalerModification(GM_Modification);
  MarquerSession();
  return erreur;
}

TErreur* TNetXi::Detruire() {
  if (!Xi()) return new TErreur("TNetXi.Detruire impossible");
  TErreur* erreur = SignalerModification(GM_Suppression);
  XiSupprimer(Xi());
  if (XiStatut != XiStatutRien)
    TErreur::RattacherA(new TErreur("TNetXi.Detruire impossible"), erreur, "TNetXi.Detruire impossible");
  else
    MarquerSession();
  return erreur;
}

// --- declaration and signal ------------------------------------------------------------

Integer DeclarerTableReseau(void** variable, Integer tailleStockee, const std::string& code,
                            const TProceduresNetXi& procedures) {
  TNetBase* base = NetBaseNumero(NumeroNetBaseCourante);
  TNetXi* table = base->DeclarerTableBase(variable, tailleStockee, code, code, false);
  table->AffecterProcedures(procedures);
  return table->NumeroTable();
}

TErreur* NotifierModificationTable(TypeGenreModif genre, Integer numero) {
  TCustomNetTable* table = NetBaseNumero(NumeroNetBaseCourante)->Table(numero);
  if (!table) return new TErreur(Format("NotifierModificationTable : table %d inconnue", {numero}));
  return table->SignalerModification(genre);
}
