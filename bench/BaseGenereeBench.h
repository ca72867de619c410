// A generated base (tests/placement/BaseGeneree.h) made as a base of the
// program's in a folder: its tables are those of a base on disk, so that
// the program can save it once its courses are placed.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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
#include "placement/SupCalcu.h"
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

// The partition-heavy base of 8,000 courses over 6 days, placed by the
// automatic placement and saved by the program, in `dossier` (made when its
// control file is missing; a minute or two): made in memory (/dev/shm)
// where there is one, since every change of a record is written through to
// its file, then copied. Answers whether the base is there.
inline bool BaseDeHuitMilleCours(const std::filesystem::path& dossier) {
  namespace fs = std::filesystem;
  if (fs::exists(dossier / "Lycee.SMP")) return true;
  const fs::path shm = "/dev/shm";
  const fs::path atelier = (fs::is_directory(shm) ? shm : fs::temp_directory_path()) /
                           ("quillon_bench_base_" + std::to_string(::getpid()));
  std::fprintf(stderr, "making the base of 8000 courses in %s...\n", atelier.c_str());
  TNetBase* base = NouvelleBaseEnregistree(atelier.string(), true, 8000, 6);
  if (!base) return false;
  LancerPlacementAutomatique(0);
  CodeUtilisateurConnecte.clear();
  const bool ecrite = base->Ecrire() == nullptr;
  LibererToutesLesTables();
  LibererNetBases();
  if (ecrite) {
    fs::create_directories(dossier);
    for (const auto& e : fs::directory_iterator(atelier))
      if (e.is_regular_file())
        fs::copy_file(e.path(), dossier / e.path().filename(), fs::copy_options::overwrite_existing);
  }
  std::error_code ec;
  fs::remove_all(atelier, ec);
  return ecrite;
}

// The folder that keeps that base between runs (QUILLON_BENCH_OUVERTURE),
// or "" when the runs make their own.
inline std::filesystem::path DossierBaseGardee() {
  const char* d = std::getenv("QUILLON_BENCH_OUVERTURE");
  return d && *d ? std::filesystem::path(d) / "base" : std::filesystem::path();
}

}  // namespace bench
