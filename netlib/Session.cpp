#include "netlib/Session.h"

#include <memory>
#include <string_view>

#include "netlib/BaseUtilisateurs.h"
#include "netlib/FichierReseau.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "framework/Erreur.h"
#include "framework/Traduction.h"
#include "platform/AtomicFile.h"
#include "platform/CodePages.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"

const TypeEventId EvtSessionModifiee = TObjetAbonnant::NouvelIdentifiantEvent();

THook<void(const std::string&, const std::function<void()>&)> FairePatienterHook{
    [](const std::string&, const std::function<void()>& travail) { travail(); }};

TNetSessionDeTravail::~TNetSessionDeTravail() { delete publieur_; }

bool TNetSessionDeTravail::GetInterface(const TGUID& iid, void** obj) {
  if (InterfaceEntry<ISessionDeTravail>(this, iid, obj)) return true;
  if (iid == IObjetAbonnant::IID) return Publieur()->GetInterface(iid, obj);
  return TObjetInterfacable::GetInterface(iid, obj);
}

TObjetAbonnant* TNetSessionDeTravail::Publieur() {
  if (!publieur_) publieur_ = new TObjetAbonnant();
  return publieur_;
}

void TNetSessionDeTravail::Publier() { Publieur()->Notifier(EvtSessionModifiee, this); }

void TNetSessionDeTravail::MarquerModifiee() {
  if (modifiee_ || !PeutEtreModifiee()) return;
  modifiee_ = 1;
  Publier();
}

void TNetSessionDeTravail::MarquerNonModifiee() {
  if (!modifiee_) return;
  modifiee_ = 0;
  Publier();
}

static bool CodeUtilisableDansNomFichier(const std::string& code) {
  // Stored codes are kept as they were read ("J-P", "É1"): only what would
  // leave the folder, name another file or break the name is refused.
  if (code.empty() || code == "." || code == "..") return false;
  for (char c : code) {
    const Byte b = Byte(c);
    if (b < 0x20 || b == 0x7F || c == '/' || c == '\\') return false;
  }
  return true;
}

std::string NomFichierReglagesUtilisateur(const std::string& nomBase, const std::string& code) {
  if (nomBase.empty() || !CodeUtilisableDansNomFichier(code)) return "";
  return ChangeFileExt(nomBase, "." + code);
}

namespace {

TNetBase* BaseOuCourante(TNetBase* base) { return base ? base : NetBaseNumero(NumeroNetBaseCourante); }

// Whether `nom` is one of the base's own files (a code such as "RES" would
// otherwise write the settings over the resources table).
bool EstFichierDeLaBase(TNetBase* base, const std::string& nom) {
  for (Integer i = 0; i < base->NombreFichiers(); ++i) {
    TNetFichier* f = base->Fichier(i);
    if (f && CompareText(f->NomFichier(), nom) == 0) return true;
  }
  return false;
}

}  // namespace

void LireReglagesUtilisateur(TNetBase* base) {
  std::string nom = NomFichierReglagesUtilisateur(base->NomFichier(), CodeUtilisateurConnecte);
  if (nom.empty() || EstFichierDeLaBase(base, nom) || !FileExists(nom)) {
    base->InitialiserReglages();
    return;
  }
  try {
    TFichierReseau fichier(nom, 0, base->ClasseFormatter(), false, false, false);
    base->LireReglages(fichier.Formateur());
  } catch (const Exception&) {
    // An unreadable settings file leaves the base with its defaults.
    base->InitialiserReglages();
  }
}

void EcrireReglagesUtilisateur(TNetBase* base) {
  std::string nom = NomFichierReglagesUtilisateur(base->NomFichier(), CodeUtilisateurConnecte);
  if (nom.empty() || EstFichierDeLaBase(base, nom)) {
    // Only the settings are lost, and the user is told why.
    if (!base->NomFichier().empty())
      AfficherMessage(0, Format(TraduireCle("netReglagesCodeNomFichier"), {CodeUtilisateurConnecte}), "", MB_Ok);
    return;
  }
  // A failed write loses only the new settings, the earlier file stays
  // whole; the user is told why, a folder he may not write into (a base
  // read from a read-only place) as any other failure.
  std::string raison;
  try {
    // Made in memory, then put in place of the earlier file whole.
    auto* memoire = new TMemoryStream();
    std::unique_ptr<TFichierReseau> fichier(TFichierReseau::CreerSurFlux(memoire, base->ClasseFormatter(), true));
    base->EcrireReglages(fichier->Formateur());
    TAtomicFile cible;
    if (cible.Open(nom) != 0 ||
        cible.Write(std::string_view(reinterpret_cast<const char*>(memoire->Memory()), memoire->Bytes().size())) != 0 ||
        cible.Commit(true) != 0)
      raison = SysErrorMessage(cible.Error());
  } catch (const Exception& e) {
    raison = e.Message;
  }
  if (!raison.empty())
    AfficherMessage(0, Format(TraduireCle("netReglagesNonEnregistres"), {FileNameToAnsi(nom), raison}), "", MB_Ok);
}

bool ConnecterBase(const std::function<void(bool)>& routine, const std::string& texte, TNetBase* base) {
  if (LectureInterrompue) {
    if (RaisonLectureInterrompue == 3)
      AfficherMessage(0, TraduireCle("netconneCett"), "", MB_Ok);
    else if (RaisonLectureInterrompue != 6)
      AfficherMessage(0, TraduireCle("netconneVo"), "", MB_Ok);
    return false;
  }
  LectureInterrompue = false;
  base = BaseOuCourante(base);
  if (!base) return false;
  if (base->Option(OB_ConversionAdmin) && !ConnecteEstAdministrateur()) {
    AfficherMessage(0, TraduireCle("netconneA"), "", MB_Ok);
    return false;
  }
  ConnexionEnCours = true;
  TNetControleBase* controle = base->Controle();
  if (controle && controle->EcritureDirecte() && routine) {
    routine(true);
    controle->SetEcritureDirecte(false);
    std::string t = texte;
    if (t.empty()) {
      bool conversion = base->Option(OB_Conversion) || base->Option(OB_ConversionAdmin);
      t = TraduireCle(conversion ? Q_CLE_TRADUCTION("netconneConv") : Q_CLE_TRADUCTION("netconneLec")) + " " +
          ChangeFileExt(ExtractFileName(base->NomFichier()), "");
    }
    FairePatienterHook(t, [&] { Garder(base->Lire(nullptr)); });
    if (LectureInterrompue) {
      controle->SetEcritureDirecte(true);
      return false;
    }
    FairePatienterHook(TraduireCle("netconneCh"), [&] { LireReglagesUtilisateur(base); });
  }
  return true;
}

void DeconnecterBase(const std::function<void()>& routine, TNetBase* base) {
  base = BaseOuCourante(base);
  TNetControleBase* controle = base ? base->Controle() : nullptr;
  if (controle && controle->EcritureDirecte() && !LectureInterrompue)
    FairePatienterHook(TraduireCle("netconneE"), [&] { EcrireReglagesUtilisateur(base); });
  if (routine) routine();
  ConnexionEnCours = false;
}
