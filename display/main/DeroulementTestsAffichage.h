// The display test's walk over the chosen bases, apart from its window and
// its timer: each base prepared (a ".ZIP" unpacked, a ".SMP" copied when
// asked) and opened first, then its displays shown under each resolution
// and selection mode, with a trace per base ("SortieFichier<n>.txt"), the
// menus' states when asked ("TraceMenus<n>.txt"), a picture per display
// when asked and the report ("Rapport_Test0.xml"), all in the run's folder.
// The walk goes one display a step (the window's timer drives it) or all
// at once (ExecuterTestsAffichage). Qt-free.
//
// Here although Qt-free: it writes through the display tests' output and
// snapshots (SortieTestsAffichage.h, PhotosTestsAffichage.h), which walk the
// display tree.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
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
  // The picture of all the program's windows (the last repetition of a
  // display in the loop mode).
  std::function<bool(const std::filesystem::path& fichier)> PhotographierTout;
  // The menus' state lines for the display and the mode (LigneEtatMenu).
  std::function<std::vector<std::string>(const std::string& chemin, const std::string& mode)> EtatsMenus;
};

struct TOptionsTestsAffichage {
  std::vector<std::filesystem::path> Fichiers;
  std::vector<Integer> Resolutions{1};
  std::vector<Integer> Modes{0};
  bool Permutations = false;
  bool Photo = false;
  // A ".SMP" copied into the run's folder first, so that the test never
  // writes into the chosen base.
  bool CopierBase = false;
  bool TraceMenus = false;
  // Above 0: each display shown that many times, the picture of all the
  // windows taken at the last.
  Integer Boucle = 0;
  // The walk of the (only) base starts again, "TOUR <n>" traced, each time
  // it has gone through every resolution and mode, until it is stopped
  // (the loop over the current display).
  bool SansFin = false;
  TypeVersion Version;
};

class TDeroulementTestsAffichage {
 public:
  // The options and services are copied; the run's folder must outlive the
  // walk.
  TDeroulementTestsAffichage(TSortieTestsAffichage& sortie, TOptionsTestsAffichage options,
                             TServicesTestsAffichage services);
  ~TDeroulementTestsAffichage();
  TDeroulementTestsAffichage(const TDeroulementTestsAffichage&) = delete;
  TDeroulementTestsAffichage& operator=(const TDeroulementTestsAffichage&) = delete;

  // One step: the next base prepared and opened, or the next display shown
  // (with the resolution and mode it starts). False once the walk is over
  // (the report written): after the last display, or at the step after
  // Arreter.
  bool Etape();
  void Arreter() { arret_ = true; }
  bool Termine() const { return termine_; }
  // Displays shown without an exception so far.
  Integer Montres() const { return montres_; }
  // Lines also meant for the window's list (the base, the counts, the
  // resolutions and modes, the exceptions). Default: none.
  std::function<void(const std::string& ligne)> SurLigne;
  // A line written to the current base's trace (the messages shown during
  // the test go there).
  void Tracer(const std::string& ligne, bool liste = false);

 private:
  bool BaseSuivante();
  void AfficherSuivant();
  void Terminer();
  TSortieTestsAffichage& sortie_;
  TOptionsTestsAffichage options_;
  TServicesTestsAffichage services_;
  struct TTraces;
  std::unique_ptr<TTraces> traces_;
  std::size_t base_ = 0;
  std::vector<std::string> navigation_;
  std::size_t resolution_ = 0, mode_ = 0, affichage_ = 0;
  Integer compteur_ = 1;
  Integer tour_ = 1;
  bool baseOuverte_ = false, arret_ = false, termine_ = false;
  Integer montres_ = 0;
};

// The whole walk at once. Answers the number of displays shown without an
// exception.
Integer ExecuterTestsAffichage(TSortieTestsAffichage& sortie, const TOptionsTestsAffichage& options,
                               const TServicesTestsAffichage& services);
