#include "mail/ParametresSmtp.h"

#include <memory>

#include "framework/SecretUtilisateur.h"
#include "platform/Registry.h"
#include "platform/SysUtils.h"

const char* const CleParametresSmtp = "\\Software\\Quillon Savaret\\Parametres SMTP";
const char* const CleParametresInternetAnciens = "\\Software\\Quillon Savaret\\Internet";
const char* const SecretMotDePasseSmtp = "ParametresSMTP.MotDePasse";

THook<bool(TypeParametresInternet& parametres)> DemanderParametresInternetHook{[](TypeParametresInternet&) {
  return false;
}};

std::string NomSecretMotDePasseSmtp(Integer emplacement) {
  return emplacement == 1 ? std::string(SecretMotDePasseSmtp) + ".2" : SecretMotDePasseSmtp;
}

namespace {

const char* const ValeurEmplacementMotDePasse = "EmplacementMotDePasse";

// The name the group gives its password (0 without one); -1 for a value
// that names none.
Integer EmplacementMotDePasse(TRegistry& r) {
  if (!r.ValueExists(ValeurEmplacementMotDePasse)) return 0;
  const Integer e = r.ReadInteger(ValeurEmplacementMotDePasse);
  return e == 0 || e == 1 ? e : -1;
}

// The program's own group; true when it exists with its password's entry
// (even empty) and every integer and boolean value.
bool LireCleProgramme(TRegistry& r, TypeParametresInternet& p) {
  p = ParametresInternetParDefaut;
  if (!r.OpenKeyReadOnly(CleParametresSmtp)) return false;
  p.Confirmes = true;
  p.Serveur = r.ReadString("NomServeur");
  p.Port = Word(r.ReadInteger("PortIpServeur"));
  p.NomExpediteur = r.ReadString("NomExpediteur");
  p.AdresseExpediteur = r.ReadString("AdresseExpediteur");
  p.AdresseReponse = r.ReadString("AdresseReponse");
  p.AvecAuthentification = r.ReadBool("AvecAuthentification");
  p.Identifiant = r.ReadString("Identifiant");
  p.UtiliserProxy = r.ReadBool("UtiliserProxy");
  p.NomProxy = r.ReadString("NomProxy");
  p.PortProxy = Word(r.ReadInteger("PortIpProxy"));
  // Added by this program: absent from older groups, which keep the defaults.
  if (r.ValueExists("SecuriteConnexion")) {
    const Integer s = r.ReadInteger("SecuriteConnexion");
    p.Securite = s >= 0 && s <= 2 ? TSecuriteSmtp(s) : TSecuriteSmtp::StartTls;
  }
  if (r.ValueExists("RelaisLocalNonChiffre")) p.RelaisLocalNonChiffre = r.ReadBool("RelaisLocalNonChiffre");
  const Integer emplacement = EmplacementMotDePasse(r);
  return emplacement >= 0 && TSecretUtilisateur::Lire(NomSecretMotDePasseSmtp(emplacement), p.MotDePasse);
}

bool EstHexaMajuscule(const std::string& texte) {
  if (texte.size() % 2) return false;
  for (char c : texte)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

// The older group: its values, its password left empty (its encoding has no
// decoder), so that the form asks for it when it is needed.
bool LireCleAncienne(TRegistry& r, TypeParametresInternet& p) {
  p = ParametresInternetParDefaut;
  if (!r.OpenKeyReadOnly(CleParametresInternetAnciens)) return false;
  p.Confirmes = true;
  p.Serveur = r.ReadString("SMTP");
  p.Port = Word(StrToInt(r.ReadString("PortSMTP")));
  p.NomExpediteur = r.ReadString("Name");
  p.AdresseExpediteur = r.ReadString("Email");
  p.AdresseReponse = r.ReadString("ReplyTo");
  p.AvecAuthentification = r.ReadBool("UtiliserAuthentificationSMTP");
  p.Identifiant = r.ReadString("StockageParametresInternet");
  p.UtiliserProxy = r.ReadBool("UtiliserProxy");
  p.NomProxy = r.ReadString("ServeurProxy");
  p.PortProxy = Word(StrToInt(r.ReadString("PortProxy")));
  return EstHexaMajuscule(r.ReadString("MotDePasseSMTP"));
}

}  // namespace

void LireParametresInternet(TypeParametresInternet& parametres) {
  for (bool (*source)(TRegistry&, TypeParametresInternet&) : {LireCleProgramme, LireCleAncienne}) {
    try {
      auto r = std::make_unique<TRegistry>();
      r->SetRootKey(HKEY_CURRENT_USER);
      if (source(*r, parametres)) return;
    } catch (const std::exception&) {
      // This source fails; the next one is tried.
    }
  }
  parametres = ParametresInternetParDefaut;
}

void EcrireParametresInternet(const TypeParametresInternet& p) {
  auto r = std::make_unique<TRegistry>();
  r->SetRootKey(HKEY_CURRENT_USER);
  // The password the group names now keeps its name until the group names
  // the new one.
  Integer courant = -1;
  try {
    if (r->OpenKeyReadOnly(CleParametresSmtp)) courant = EmplacementMotDePasse(*r);
  } catch (const ERegistryException&) {
    // A damaged group names no password.
  }
  const Integer nouveau = courant == 0 ? 1 : 0;
  // The whole password, whatever its length, in the user's secrets file.
  TSecretUtilisateur::Ecrire(NomSecretMotDePasseSmtp(nouveau), p.MotDePasse);
  r->CloseKey();
  r->BeginUpdate();
  if (!r->OpenKey(CleParametresSmtp, true)) throw ERegistryException("Failed to open key " + std::string(CleParametresSmtp));
  r->WriteString("NomServeur", p.Serveur);
  r->WriteInteger("PortIpServeur", p.Port);
  r->WriteString("NomExpediteur", p.NomExpediteur);
  r->WriteString("AdresseExpediteur", p.AdresseExpediteur);
  r->WriteString("AdresseReponse", p.AdresseReponse);
  r->WriteBool("AvecAuthentification", p.AvecAuthentification);
  r->WriteString("Identifiant", p.Identifiant);
  r->WriteBool("UtiliserProxy", p.UtiliserProxy);
  r->WriteString("NomProxy", p.NomProxy);
  r->WriteInteger("PortIpProxy", p.PortProxy);
  r->WriteInteger("SecuriteConnexion", Integer(p.Securite));
  r->WriteBool("RelaisLocalNonChiffre", p.RelaisLocalNonChiffre);
  r->WriteInteger(ValeurEmplacementMotDePasse, nouveau);
  r->EndUpdate();
  // The settings are written: the former password no longer counts, and a
  // failure to remove it only leaves it in the user's own file.
  if (courant >= 0 && courant != nouveau) {
    try {
      TSecretUtilisateur::Effacer(NomSecretMotDePasseSmtp(courant));
    } catch (const ESecretUtilisateur&) {
    }
  }
}

bool ParametresInternetIncomplets(const TypeParametresInternet& p) {
  if (!p.Confirmes || p.Serveur.empty() || p.NomExpediteur.empty() || p.AdresseExpediteur.empty() || p.Port == 0)
    return true;
  if (p.AvecAuthentification && (p.Identifiant.empty() || p.MotDePasse.empty())) return true;
  return p.UtiliserProxy && (p.NomProxy.empty() || p.PortProxy == 0);
}

void ObtenirParametresInternet(TypeParametresInternet& parametres) {
  LireParametresInternet(parametres);
  if (ParametresInternetIncomplets(parametres) && DemanderParametresInternetHook(parametres))
    EcrireParametresInternet(parametres);
}
