// The names the base parameters derive from the base's file name (the web
// publication's start page, the server backup and archive folders) and the
// automatic export to the school-records program when a base is saved or
// closed.
//
// The start page lies in the user's data folder (the program's own folder
// is read-only on this system): "<data>/Dossier_HTML/<stem>/index.htm".
#pragma once

#include <string>

#include "platform/Hook.h"
#include "platform/Types.h"

struct BlocExportAutoVelbrik;

// One full file name.
class TNomFichierComplet {
 public:
  TNomFichierComplet() = default;
  explicit TNomFichierComplet(std::string nom) : nom_(std::move(nom)) {}
  const std::string& Nom() const { return nom_; }
  void SetNom(const std::string& nom) { nom_ = nom; }
  // The extension of the name (with its dot; "" when none).
  std::string Extension() const;
  // The folder of the name without its final separator.
  std::string Repertoire() const;

 private:
  std::string nom_;
};

// The default start page of a base's web publication: the user's data
// folder, "Dossier_HTML/", the base's file name without folder and
// extension with its trailing blanks removed, "/index.htm".
std::string NomRacineHtmlParDefaut(const std::string& nomBase);
// Sets the open base's web root file to that default.
void RacineHtmlParDefaut();
// The server backup and archive defaults for a base file, at `maintenant`
// (0: now): backup active every 4 hours into "<folder><backups><stem>",
// next one 4 hours later; archive active at 08:00 for 15 days into
// "<folder><archives><stem>", next one today at 08:00, or tomorrow when
// that is not later than now.
void SauvegardeServeurParDefaut(const std::string& nomBase, TDateTime maintenant = 0);

// The export to the school-records program into a folder, in a mode (1 or
// 2), dated. Default: nothing (the export belongs to the exchanges).
extern THook<void(const std::string& dossier, Integer mode, TDateTime date)> ExportVelbrikHook;
// Runs the export when the record is active, its moment is `moment` (0 at
// closing, 1 at saving), its moment and kind are 0 or 1 and its folder
// exists (mode 2 for kind 1, else 1, dated now); otherwise nothing. True
// when the export ran.
bool ExportAutomatique(const BlocExportAutoVelbrik& bloc, Byte moment);
// The open base's file name ("" without an open base).
std::string NomBaseOuverte();

// The base-file operations run the open base's automatic export through
// this module (ServicesFichiersBase.ExportAutomatique).
void InstallerExportAutomatique();
void DesinstallerExportAutomatique();
