// Where the SMTP settings are kept: the group "Parametres SMTP" of the
// user's settings file (HKEY_CURRENT_USER), the password alone in the
// user's secrets file (framework/SecretUtilisateur.h), never in settings.
//
//   TypeParametresInternet p;
//   ObtenirParametresInternet(p);   // read; the form when incomplete; stored when validated
//   if (ParametresInternetIncomplets(p)) ...
#pragma once

#include "mail/ClientSmtp.h"
#include "platform/Hook.h"

extern const char* const CleParametresSmtp;
extern const char* const CleParametresInternetAnciens;
// The name of the password in the secrets file.
extern const char* const SecretMotDePasseSmtp;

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
