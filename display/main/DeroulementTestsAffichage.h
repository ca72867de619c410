// The display test's walk over the chosen bases, apart from its window and
// its timer: each base prepared (a ".ZIP" unpacked) and opened first, then
// its displays shown under each resolution and selection mode, with a
// trace per base ("SortieFichier<n>.txt"), a picture per display when
// asked and the report ("Rapport_Test0.xml"), all in the run's folder.
// Qt-free.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "application/Version.h"
#include "display/main/PhotosTestsAffichage.h"
#include "display/main/SortieTestsAffichage.h"

struct TServicesTestsAffichage {
  // Opens and verifies the base; false (with the reason) when it cannot.
  std::function<bool(const std::filesystem::path& base, std::string& erreur)> OuvrirBase;
  // The paths of the open base's displays (CheminsAffichagesATester).
  std::function<std::vector<std::string>()> Chemins;
  std::function<void(Integer resolution)> AppliquerResolution;
  // Shows the display; may raise.
  std::function<void(const std::string& chemin)> ActiverAffichage;
  // The lists' step for the selection mode; may raise.
  std::function<void(Integer mode)> EtapeListes;
  // Writes the window's picture to the file (PhotographierFenetre).
  std::function<bool(const std::filesystem::path& fichier)> Photographier;
};

struct TOptionsTestsAffichage {
  std::vector<std::filesystem::path> Fichiers;
  std::vector<Integer> Resolutions{1};
  std::vector<Integer> Modes{0};
  bool Permutations = false;
  bool Photo = false;
  TypeVersion Version;
};

// Answers the number of displays shown without an exception.
Integer ExecuterTestsAffichage(TSortieTestsAffichage& sortie, const TOptionsTestsAffichage& options,
                               const TServicesTestsAffichage& services);
