// Zip archives of bases: every file of a base packed into one standard zip
// file, names only (no folders), and such an archive unpacked into a new
// base.
//
//   ArchiverOuRecupererBase(1, false);   // asks which base and which archive
//   ExecuterArchivage(source, archive, 1, false);   // no dialog
//   RecupererArchive(archive, "/b/Copie.SMP", rapport);
//
// An archive holds the base file, its table files, its users' settings
// files and its debug log, each under its own name; ".sem", ".bak", ".tmp"
// and ".zip" files never go in. Recovering writes each item as the target's
// stem with the item's extension ("Lycee.LOG" into "/e/Copie.SMP" gives
// "/e/Copie.LOG"), and only items a base is made of: the folder an item
// names is ignored, an item named with a separator or ".." is refused, and
// so is one whose extension is not the base file's, a table's, a user's or
// the log's. Each item is written under a temporary name beside its target
// and renamed over it when complete; files already there are replaced only
// after the user agreed.
#pragma once

#include <string>
#include <vector>

#include "platform/Hook.h"
#include "platform/Types.h"

// The file dialogs of the archive commands. Default: cancelled ("").
struct TServicesArchive {
  // The open dialog (title, filter "Text (*.ZIP)|*.ZIP", folder, name): the
  // full name chosen.
  THook<std::string(const std::string& titre, const std::string& filtre, const std::string& dossier,
                    const std::string& nom)>
      ChoisirFichierAOuvrir;
  // The save dialog, the same way.
  THook<std::string(const std::string& titre, const std::string& filtre, const std::string& dossier,
                    const std::string& nom)>
      ChoisirFichierAEnregistrer;
  // Whether an extension is a user's code (a user of the users base).
  // Default: asks the users base.
  THook<bool(const std::string& code)> EstCodeUtilisateur;
};
extern TServicesArchive ServicesArchive;

// The full name of the base made by the last recovery ("" when none).
extern std::string BaseRestauree;

// "(" + the file's extension without its dot + ")": "(SMP)" for Lycee.SMP.
std::string NomArchiveProposee(const std::string& nom);
// The archive proposed for a base file: the name less its last four
// characters, NomArchiveProposee, ".zip" ("/b/Lycee.SMP" gives
// "/b/Lycee(SMP).zip").
std::string NomArchiveParDefaut(const std::string& source);

// Whether an item's extension (without its dot) is one a base is made of:
// "SMP", a table's code, "LOG" or a user's code (without regard to case).
bool ExtensionDeBase(const std::string& extension);

// Mode 1: asks for the base (the open one without asking when
// `baseOuverte`) and the archive, then archives. Mode 0: asks for the
// archive and the new base's name, then recovers; BaseRestauree names the
// new base. False when a dialog was cancelled or the work failed.
bool ArchiverOuRecupererBase(Integer mode, bool baseOuverte);

// The work without dialogs. Mode 1 archives `source` (the open base when
// `baseOuverte`: its lock is released for the time of it and always taken
// back) into `archive` (".zip" added when its extension is another); mode
// 0 recovers `archive` into the base named `source`. False, after a
// message, when it could not be done.
bool ExecuterArchivage(const std::string& source, const std::string& archive, Integer mode, bool baseOuverte);

// What a recovery did: the files written, the items left out (refused
// names and extensions, folders, items kept because the user did not
// want a file replaced) and the error that stopped it ("" when none).
struct TRapportRecuperation {
  std::vector<std::string> Ecrits;
  std::vector<std::string> Refuses;
  std::string Erreur;
};
// Unpacks the archive into the base `cible` as described above. True when
// the archive could be read and every accepted item was written.
bool RecupererArchive(const std::string& archive, const std::string& cible, TRapportRecuperation& rapport);
