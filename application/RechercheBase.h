// Searching the disk for bases: a folder and all its subfolders, level by
// level, for the entries whose names match a pattern ("*.Smp" by default,
// compared without regard to case, "*" and "?" as wildcards), each found
// entry kept with its folder, size and date; the list sorted by a column,
// a found file deleted after a question, a found base opened.
//
// The walk never follows a symbolic link: a link is neither listed nor
// descended into, so a link loop cannot hold the search. Between two
// folders pending messages are processed (the stop button, a click on a
// row run then), and a stop takes effect before the next folder.
//
// The search window belongs to the interface; this is what it runs, with
// hooks for the list it shows.
#pragma once

#include <string>
#include <vector>

#include "platform/Hook.h"
#include "platform/Types.h"

// One entry found: the record of the results table.
struct TFichierTrouve {
  std::string Nom;      // without folder
  std::string Dossier;  // the folder searched, without final separator
  Integer Taille = 0;   // the low 32 bits of the size
  Integer Date = 0;     // last write, packed as a file-system date (local time)
  Int64 TailleReelle = 0;
  std::string NomComplet() const { return Dossier + "/" + Nom; }
};

// The size as the list shows it: under 1024 bytes the number alone, else
// size / 1024 + 1 and the unit ("SupConstKo1"); after a sort a blank comes
// before the unit (1023 gives "1023"; 1024 and 2047 give "2Ko", "2 Ko").
std::string TexteTaille(Int64 taille, bool apresTri);
// The packed date as the list shows it: short date and long time, the time
// left out at midnight exactly.
std::string TexteDate(Integer date);
// A date-time packed as a file-system date (two-second precision), and back.
Integer DateFichierPacquee(TDateTime date);
TDateTime DateDepuisPacquee(Integer date);

// Whether a name matches a pattern ("*" any run, "?" one character,
// without regard to case).
bool CorrespondMotif(const std::string& nom, const std::string& motif);
// The pattern of a typed name: ".Smp" appended when the name has no "."
// (the name is changed too); a name holding ".SMP" (in any case) keeps at
// most one character after it ("*.Smpxyz" gives "*.Smpx").
std::string MotifDeNom(std::string& nom);
// The start folder by default: the root of the file system that holds the
// current folder (as the drive of the current folder).
std::string DossierDepartParDefaut();

class TRechercheBase {
 public:
  TRechercheBase();

  std::string DossierDepart;
  std::string Motif = "*.Smp";
  Integer FichiersTrouves = 0;
  Integer DossiersParcourus = 0;
  bool Arret = false;
  bool EnCours = false;
  // The results table (the records found, in the order found); none
  // before the first search.
  bool ResultatsCrees = false;
  std::vector<TFichierTrouve> Resultats;

  // What the window shows. Defaults: nothing.
  // A row added (the size text as first listed).
  THook<void(const TFichierTrouve& fichier)> FichierAjoute;
  // The counters changed (the text to show).
  THook<void(const std::string& texte)> CompteursChanges;

  // The whole search from DossierDepart (results, counters and stop flag
  // cleared first).
  void Rechercher();
  // Asks the search under way to stop before its next folder.
  void Arreter() { Arret = true; }
  // The records by column (0 name, 1 folder, 2 size, 3 date), ascending
  // (names and folders without regard to case; equal keys in the order
  // found). Empty before any search.
  std::vector<TFichierTrouve> Trier(Integer colonne) const;
  // "<files> <found> <folders> <searched>", the stop key's text after a stop.
  std::string TexteCompteurs() const;

 private:
  void ListerDossier(const std::string& dossier);
  void AjouterSousDossiers(const std::string& dossier, std::vector<std::string>& liste) const;
};

// Whether the open button takes that file ("smp" in its lower-case name).
bool PeutOuvrirFichierTrouve(const std::string& nomComplet);
// Asks ("EcrRechercherBaseEcraser", a carriage return, the name) and on yes
// deletes the file; true when it was deleted.
bool SupprimerFichierTrouve(const std::string& nomComplet);
// Opens the file as a base; true when a base is then loaded.
bool OuvrirFichierTrouve(const std::string& nomComplet);
