// The display test's files, apart from its window. Qt-free.
//
// Safety: the test writes only under a root folder given to it, in a fresh
// sub-folder per run that it makes itself. It removes only the files of its
// own run and that sub-folder (when it made it and it is empty then); it
// never follows a symbolic link, never deletes a folder it did not make and
// never walks outside the root it was given.
//
//   TSortieTestsAffichage sortie(racine);           // racine/Test-0001, Test-0002...
//   sortie.Fichier("SortieFichier0.txt");           // a path of the run, remembered
//   EcrireRapportTests(ProcedureVersionProduit, sortie.Fichier("Rapport_Test0.xml"));
//
// Here although Qt-free: it walks the display tree
// (display/ObjetAffichage.cpp).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "application/Version.h"

class TGroupeDeTravail;

class TSortieTestsAffichage {
 public:
  // Makes the run's sub-folder under `racine` (made too when missing).
  // Raises std::filesystem::filesystem_error when no sub-folder can be made.
  explicit TSortieTestsAffichage(const std::filesystem::path& racine);
  const std::filesystem::path& Dossier() const { return dossier_; }
  // The path of a file of the run, named `nom` with every character that
  // could leave the folder (separators, "..") replaced; remembered for
  // Nettoyer.
  std::filesystem::path Fichier(const std::string& nom);
  // Removes the run's remembered files that are still plain files (never
  // through a link), then the sub-folder when it is empty.
  void Nettoyer();
  // Remembers a file the run made under another name (a file of its folder
  // only).
  void Retenir(const std::filesystem::path& fichier);

 private:
  std::filesystem::path dossier_;
  std::vector<std::filesystem::path> fichiers_;
};

// A file name from a display path or a base name: '/', '\\', ':' and
// control characters become '_', a name made only of dots becomes '_'.
std::string NomFichierSur(const std::string& nom);

// The base files under `dossier` (".SMP" or ".ZIP", any case), in path
// order. The walk stays inside `dossier`: symbolic links, to files or to
// folders, are skipped.
std::vector<std::filesystem::path> TrouverFichiersBases(const std::filesystem::path& dossier);
// The folders directly under `dossier`, by name; links to folders are not
// folders here (the tree stays inside the chosen folder).
std::vector<std::filesystem::path> SousDossiers(const std::filesystem::path& dossier);

// The base to open for a chosen file: a ".ZIP" unpacked first into the
// run's folder as "<numero>-<name>.SMP" (its files remembered as the
// run's); any other file as it is. Empty, with the reason in `erreur`,
// when the archive could not be unpacked.
std::filesystem::path PreparerFichierBase(TSortieTestsAffichage& sortie, const std::filesystem::path& fichier,
                                          Integer numero, std::string& erreur);

// The paths of the displays to walk: every visible and enabled display of
// every visible and enabled tab of the work group, in tab and display order.
std::vector<std::string> CheminsAffichagesATester(const TGroupeDeTravail* groupe);

// The navigation list over the displays' paths: the list itself, or with
// `permutations` every transition between two displays in both directions.
std::vector<std::string> ListeNavigation(const std::vector<std::string>& chemins, bool permutations);

// The resolutions to test (0 1024, 1 1280, 2 1600, 3 full screen) from the
// ticks; 1280 first when ticked or when nothing else is.
std::vector<Integer> ResolutionsATester(bool t1024, bool t1280, bool t1600, bool pleinEcran);
// The selection modes (0 none, 1 one row, 2 several rows); 0 first when
// ticked or when nothing else is.
std::vector<Integer> ModesSelectionATester(bool sans, bool mono, bool multi);
std::string NomResolution(Integer code);  // "1024", "1280", "1600", "" for full screen
std::string NomModeSelection(Integer mode);  // "ET_NOSELECTION"...

// The report: root RAPPORT_BASES (UTF-8, version 1.0, indented), LOGICIEL
// with the product's name and version numbers, an empty TESTS.
void EcrireRapportTests(const TypeVersion& version, const std::filesystem::path& fichier);
