// The iCalendar export: one ".ics" file (RFC 5545, UTF-8 without a BOM, CR
// LF line ends) per chosen teacher, room or student, holding the placed
// courses of weeks 1 to 52 of the resources that make its calendar as timed
// events (floating local times) and every public holiday period of the base
// as an all-day event. No widget: the export dialog lists the resources and
// drives it.
//
// The times of the events are the hour labels of the day's places read as
// "hh" "h" "nn": when a label a course uses gives no time of day, the run
// writes nothing and lists the labels to correct. The files of a run
// replace the earlier ones all together (platform/AtomicFile.h): a run
// stopped on the way leaves the earlier calendars, never a mix.
//
//   TExportICAL ical("/tmp/ICAL", false, false, false);
//   ical.Exporter({{professeur, {professeur}}});   // one file per element
//
// Every file names its product (PRODID) and every event its UID
// ("<course>-<week>-<base>@<host>" for a course occurrence,
// "ferie-<first day>-<base>@<host>" for a holiday); DTSTAMP and LAST-MODIFIED
// are UTC; texts are escaped and long lines folded at 75 octets. A second
// calendar of the same designation in one run gets its identifier in its
// file name instead of replacing the first.
//
// The iCalendar export (TExportICAL) is a class without widgets that the export
// dialog drives with the calendars it lists (a resource or a student, and the
// resources whose courses make it). Its clock (UTC now, today), host and base
// names and product text are fields, so files are byte-exact in tests. Files
// are RFC 5545: PRODID and a UID on every event, DTSTAMP and LAST-MODIFIED in
// UTC, texts escaped, lines folded at 75 octets, UTF-8 without a BOM; a second
// calendar of the same designation in one run gets its identifier in its file
// name. The course occurrences a file holds are a record-store table (course,
// week). A run's calendars replace the earlier ones together
// (TAtomicFileBatch), and only when every hour label a course uses reads as a
// time (else nothing is written and the labels are listed). quillon_exchange
// links quillon_application for the product's version record.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"

// One calendar: its resource (or student) and the resources whose courses
// make it (for a teacher or a room, the resource itself).
struct TElementICAL {
  Cardinal Element = 0;
  std::vector<Cardinal> Ressources;
};

// The language code of the texts.
std::string LangueICAL();

// RFC 5545 text escaping ("\" ";" "," and line breaks).
std::string EchapperTexteICAL(const std::string& texte);
// A content line folded at 75 octets (CR LF and a blank before each
// continuation), never inside a UTF-8 sequence.
std::string PlierLigneICAL(const std::string& ligneUtf8);

class TExportICAL {
 public:
  TExportICAL(std::string dossier, bool etudiants, bool ouvrirDossier, bool dateDansNom);

  // The folder, in the file system's bytes; the files' names made from the
  // designations (texts) are turned into them too.
  std::string Dossier;
  bool Etudiants;
  bool OuvrirDossier;
  bool DateDansNom;
  TypeDomaineHebdomadaire Semaines;
  // The clock (UTC now) and today's local date of the file names; the host
  // and base names of the UIDs; the product of PRODID ("-//<maker>//<product>
  // <version>//FR", from the running product's version record by default).
  std::function<TDateTime()> MaintenantUTC;
  std::function<TDateTime()> Aujourdhui;
  std::string Hote;
  std::string NomBase;
  std::string Produit;
  // Opens the folder at the end when `OuvrirDossier` (default: nothing; the
  // program gives the desktop's folder opener).
  std::function<void(const std::string&)> OuvrirDossierHook;

  // Writes one file per element into the folder (made with its parents when
  // missing). False, changing no file, when the folder cannot be made, when
  // an hour label gives no time or when a file cannot be written: `Echec`
  // says which.
  bool Exporter(const std::vector<TElementICAL>& elements);
  // The files written by the last run.
  std::vector<std::string> Fichiers;

  enum TEchec { EchecAucun, EchecDossier, EchecLibelles, EchecEcriture };
  TEchec Echec = EchecAucun;
  // EchecLibelles: the labels that give no time, each once (line 0 the
  // start labels, 1 the end labels; place of the day from 0); the text
  // that lists them for the user.
  struct TLibelleICAL {
    Integer Ligne = 0, Place = 0;
    std::string Texte;
    bool operator==(const TLibelleICAL&) const = default;
  };
  std::vector<TLibelleICAL> LibellesSansHeure;
  std::string TexteLibellesSansHeure() const;
  // EchecEcriture: the system's reason.
  std::string Erreur;

 private:
  void AjouterEvenementCours(Cardinal ressource, Integer semaine);
  void AjouterTextesCours(Cardinal ressource, Integer semaine);
  void AjouterEvenementFerie();
  // The calendar of one element and its file's name in the folder.
  std::string Calendrier(const TElementICAL& element, std::string& nomFichier);
  void NoterLibelleSansHeure(Integer ligne, Integer place);
  void Ajouter(const std::string& nom, const std::string& valeur);
  std::string Designation(const TElementICAL& element) const;

  std::vector<std::string> lignes_;  // CP1252 lines, unfolded
  std::set<std::pair<Cardinal, Integer>> exportes_;
  std::set<std::string> nomsUtilises_;
};
