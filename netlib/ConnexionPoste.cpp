/*
 * Answers the login's questions by delegating to the users base, while sessions are granted by the
 * process itself.
 */
#include "netlib/ConnexionPoste.h"

#include <unistd.h>

#include <array>

#include "netlib/BaseUtilisateurs.h"

bool VerifierIdentification(const std::string& code, const std::string& motDePasse, Integer& erreur) {
  if (!ChercherUtilisateurParCode(code.substr(0, 3))) {
    erreur = IdentificationCodeInconnu;
    return false;
  }
  // A user without a password object is refused with the same error as a wrong password.
  if (!Utilisateurs->MotDePasse || !Utilisateurs->MotDePasse->Verifier(motDePasse)) {
    erreur = IdentificationMauvaisMotDePasse;
    return false;
  }
  erreur = 0;
  return true;
}

bool UtilisateurAffecteBase(Cardinal numeroBase) { return UtilisateurAccedeBase(numeroBase); }

bool ChercherProfilBase(Cardinal numeroBase) { return ChercherProfilUtilisateurCourantBase(numeroBase); }

std::string NomPoste() {
  // The buffer starts zeroed and its last byte is withheld from gethostname, so a truncated name
  // still ends in a null.
  std::array<char, 256> nom{};
  if (::gethostname(nom.data(), nom.size() - 1) != 0) return "localhost";
  return nom.data();
}

bool OuvrirSession(const std::string&, Byte& mode) {
  // The station that serves the users base is this process.
  mode = mode == DemandeSessionModification ? 0 : 2;
  // True for any request: mode 3 became 0 and all others became 2.
  return mode < 3;
}

void FermerSession(const std::string&) {}

void EnregistrerConnexion(Byte reponseSession) { ConnecterUtilisateur(reponseSession == 0); }
