// Where the SMTP settings are kept: the group "Parametres SMTP" of the
// user's settings file (HKEY_CURRENT_USER), the password alone in the
// user's secrets file (framework/SecretUtilisateur.h), never in settings.
//
// The settings are replaced whole, once: the new password is first kept
// under the other of its two names in the secrets file, then the group is
// written in one change naming it ("EmplacementMotDePasse", 0 or 1; an
// older group without it names the first), then the former password goes.
// A kill at any step reads back the earlier settings or the new ones.
//
//   TypeParametresInternet p;
//   ObtenirParametresInternet(p);   // read; the form when incomplete; stored when validated
//   if (ParametresInternetIncomplets(p)) ...
#pragma once

#include "mail/ClientSmtp.h"
#include "platform/Hook.h"

extern const char* const CleParametresSmtp;
extern const char* const CleParametresInternetAnciens;
// The names of the password in the secrets file: the first, and the one a
// group of "EmplacementMotDePasse" 0 or 1 names.
extern const char* const SecretMotDePasseSmtp;
std::string NomSecretMotDePasseSmtp(Integer emplacement);

// The program's own settings, else the older group "Internet" (whose
// encoded password cannot be read back: it stays empty), else the
// defaults. Never raises.
void LireParametresInternet(TypeParametresInternet& parametres);
// Writes the program's own group and the password's secret; a settings
// error raises to the caller.
void EcrireParametresInternet(const TypeParametresInternet& parametres);
bool ParametresInternetIncomplets(const TypeParametresInternet& parametres);
// Read; when incomplete, DemanderParametresInternetHook; stored when it
// answers true. The caller checks completeness again.
void ObtenirParametresInternet(TypeParametresInternet& parametres);

// The settings form over the record; true when validated. Default: no form,
// false.
extern THook<bool(TypeParametresInternet& parametres)> DemanderParametresInternetHook;
