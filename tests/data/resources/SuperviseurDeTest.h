// The users' base rebuilt empty in memory, with its built-in supervisor
// connected: the starting point of the tests that need every right.
#pragma once

#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"

namespace supervisortest {

// Returns ConnexionUtilisateur's answer (0 when the supervisor is connected),
// so that a test's SetUp can stop on it: ASSERT_EQ(ConnecterSuperviseur(), 0).
inline Integer ConnecterSuperviseur() {
  LibererTablesUtilisateurs();
  NomFichierUtilisateurs.clear();
  InitialiserBaseUtilisateurs("");
  InstallerModeTravail();
  ChargerBaseUtilisateurs(nullptr, nullptr);
  return ConnexionUtilisateur("SPR", "");
}

}  // namespace supervisortest
