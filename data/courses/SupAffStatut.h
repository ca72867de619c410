// Texts of the teacher statuses for the lists and sheets, and the
// confirmation asked before statuses are deleted.
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

// The name of a status (empty when it does not exist); the current status
// is kept.
std::string NomStatut(Cardinal statut);
// The current status's hour amounts as hours texts (empty without a
// current status).
std::string TexteDureeStatut();        // the annual service
std::string TexteT1Statut();
std::string TexteT2ForfaitStatut();
std::string TexteT3Statut();
std::string TexteQuotiteHebdoStatut();
std::string TexteMaxT1SemaineStatut();
std::string TexteMaxT1CycleStatut();
// The T2/T1 ratio x 100 with two decimals (empty when the status does not
// exist).
std::string TexteRatioT2T1StatutCourant();
std::string TexteRatioT2T1DeStatut(Cardinal statut);

// Asks before deleting the statuses of the list: those that are in use (by
// a teacher, as the default status, or built in) are kept; when some can
// go the user is asked, and on yes they are deleted (true). An empty list,
// a refusal or a list of statuses all in use answers false.
bool ConfirmerSuppressionStatuts(const std::vector<Cardinal>& statuts);
