// A generated base (tests/placement/BaseGeneree.h) made as a base of the
// program's in a folder: its tables are those of a base on disk, so that
// the program can save it once its courses are placed.
#pragma once

#include <filesystem>
#include <string>

#include "application/OuvertureBase.h"
#include "application/SupNetBase.h"
#include "bench/DemarrageBench.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupParametres.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "tests/placement/BaseGeneree.h"

namespace bench {

// The base of the shape (flat or partition-heavy) and size, over Monday to
// Friday (or Saturday) of 20 places, as `dossier`/Lycee.SMP; answers the
// base, or nullptr when its name is refused.
inline TNetBase* NouvelleBaseEnregistree(const std::string& dossier, bool partitions, int nombreCours, int jours) {
  static bool installe = false;
  if (!installe) {
    InscrireFormatterBase();
    InstallerOuvertureBase();
    FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); };
    installe = true;
  }
  LibererToutesLesTables();
  LibererNetBases();
  NouveauxParametresBase(45000);
  InitialiserParametresEtablissement();
  (void)ParametresBase()->ModifierJoursOuvres(jours == 6 ? 0b1111110 : 0b0111110);
  NouveauxParametresUtilisateur();
  TValeursParametresUtilisateur v = ParametresUtilisateur()->Valeurs();
  v.PlacementJoursFeries = true;
  ParametresUtilisateur()->Charger(v);
  std::filesystem::create_directories(dossier);
  TNetBase* base = NetBaseNumero(0);
  if (base->SetNomFichier((std::filesystem::path(dossier) / "Lycee.SMP").string()) != nullptr) return nullptr;
  base->ChangerVersion(VersionProduit());
  CreerTablesDeLaBase(base);
  CreerStructuresParDefaut();
  ConnecterSuperviseur();
  if (partitions)
    basegeneree::GenererPartitions(nombreCours, 25, 20, jours);
  else
    basegeneree::Generer(nombreCours, 25, 20);
  return base;
}

}  // namespace bench
