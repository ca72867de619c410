// What the login dialog asks of the users base, under the names the login
// uses: the check of a code and a password that changes nothing else, and
// the session of this work station. The single-seat edition serves its own
// sessions: OuvrirSession answers itself (0 to a request for modification,
// 2 to one for consultation) and FermerSession has nothing to remove.
//
//   Integer erreur = 0;
//   if (VerifierIdentification("SPR", texteSaisi, erreur)) ...   // the user is the current record
//   Byte mode = DemandeSessionModification;
//   OuvrirSession(NomPoste(), mode);
//   EnregistrerConnexion(mode);
#pragma once

#include <string>

#include "platform/Types.h"

// Errors of VerifierIdentification (0 on success).
constexpr Integer IdentificationMauvaisMotDePasse = 3;
constexpr Integer IdentificationCodeInconnu = 4;
// Makes the user of that code (cut to 3 characters, compared exactly) the
// current record of the users table and checks the password against his
// one-way code (in upper case; an empty password matches the default one).
// Unlike VerifierConnexion, the connected user, his rights and the working
// mode are left as they were.
bool VerifierIdentification(const std::string& code, const std::string& motDePasse, Integer& erreur);

// The supervisor, the guest, and a user assigned to that base.
bool UtilisateurAffecteBase(Cardinal numeroBase);
// Makes the current user's profile for that base the current profile (for
// the supervisor, the administration profile); false when he has none.
bool ChercherProfilBase(Cardinal numeroBase);

// The name under which this station's session is recorded: the host name.
std::string NomPoste();
// The modes a session asks for.
constexpr Byte DemandeSessionModification = 3;
constexpr Byte DemandeSessionConsultation = 5;
// Opens this station's session in the mode asked for; `mode` receives the
// answer (0 modification granted, 2 consultation). True when below 3.
bool OuvrirSession(const std::string& poste, Byte& mode);
// Removes the station's previous session (none to remove here).
void FermerSession(const std::string& poste);
// Records the login once UtilisateurConnecte tells it: the previous working
// mode restored, then the current user connected in modification when the
// session answered 0, in consultation otherwise.
void EnregistrerConnexion(Byte reponseSession);
