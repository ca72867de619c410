// The start of the benchmarks over a timetable base: the users base
// rebuilt empty in memory with its supervisor connected, every key read as
// its own text, and the course tables' services installed.
#pragma once

#include <string>

#include "data/courses/InstallationCours.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"

namespace bench {

inline void ConnecterSuperviseur() {
  NomFichierUtilisateurs.clear();
  InitialiserBaseUtilisateurs("");
  InstallerModeTravail();
  ChargerBaseUtilisateurs(nullptr, nullptr);
  (void)ConnexionUtilisateur("SPR", "");
  TexteDeCleHook = [](const std::string& cle, Integer) { return cle; };
  InstallerDonneesCours();
}

}  // namespace bench
