// The publication folder: where it is, what it holds (the tables of the
// published images and descriptors of a kind, read from its kind folder),
// and what the publication needs of the timetable data, as hooks whose
// defaults read the open base (tests put fixtures in their place).
//
//   TTablePublications images = ListerImagesPubliees(racine, GenreProfesseur);
//   for (const TPublication& p : images) ...   // by kind, then label
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// A published resource as the publication sees it.
struct TRessourcePubliee {
  Cardinal Numero = 0;  // record number in the resource table
  Byte Genre = 0;       // TGenreRessource
  std::string Libelle;  // display name, plain text (CP1252)
  TypeDomaineHebdomadaire SemainesModifiees;
};

struct TServicesPublication {
  // The resource of that identifier (the 32-bit one of the stems), the
  // resource table's position kept. Default: the open base's resources,
  // labelled as in the lists (teachers by name, classes and parts with the
  // user's parentage options, rooms with their group), separator "-".
  THook<std::optional<TRessourcePubliee>(Cardinal identifiant)> RessourceParIdentifiant;
  // The base's first date. Default: the open base's parameters (0 when none).
  THook<TDateTime()> PremiereDate;
  // Today, for the "last updated" band. Default: the clock.
  THook<TDateTime()> Maintenant;
  // The product version, four numbers joined by ".". Default: the program's.
  THook<std::string()> Version;
  // The text of a published week set ("du ... au ..."). Default: from the
  // base's first date and its first and last working days.
  THook<std::string(const TypeDomaineHebdomadaire& semaines)> LibellePeriode;
};
extern TServicesPublication ServicesPublication;

// The root file of the open base's publication (folder and file name), and
// its folder without the final separator.
std::string FichierRacinePublication();
std::string RepertoireDeFichier(const std::string& fichier);
// The file's extension with its dot ("" when none).
std::string ExtensionDeFichier(const std::string& fichier);

// One published file of a kind folder: an image (".png") or a descriptor
// (".xml").
struct TPublication {
  Byte Genre = 0;           // the kind of the folder (0, 2 or 5)
  Cardinal Ressource = 0;   // record number
  Byte GenreRessource = 0;  // the resource's own kind (2, 3 or 4 in "diplomes")
  std::string Radical;      // file name without its extension
  std::string Libelle;      // resource label as HTML in US-ASCII
  std::string LibelleTexte; // the same label as plain text
  char Type = 0;            // 'S' weeks, 'M' months
  std::string Code;         // the stem's last 13 characters
  TDateTime DateFichier = 0;
  TypeDomaineHebdomadaire Semaines;  // 'S' stems
  TypeEnsembleMois Mois;             // 'M' stems
  bool AMettreAJour = false;         // descriptors: weeks meet the modified weeks
  double Tri1 = 0, Tri2 = 0;
};
// Ordered by kind, then label without case, then record number.
using TTablePublications = std::vector<TPublication>;

// The weeks a publication covers: its week set, or the weeks of its months
// counted from the base's first date.
TypeDomaineHebdomadaire SemainesDePublication(const TPublication& p);
// The weeks of a month set (months 1 to 13 from the month of `premiereDate`,
// month 1 beginning on that date, month 13 ending the day before it).
TypeDomaineHebdomadaire SemainesDesMois(const TypeEnsembleMois& mois, TDateTime premiereDate);

// The images ("*.png") and the descriptors ("*.xml") of a kind folder of the
// root folder. A file whose stem is not one of ours, or names no existing
// resource, is left out (and left on disk).
TTablePublications ListerImagesPubliees(const std::string& racine, Byte genre);
TTablePublications ChargerPublications(const std::string& racine, Byte genre);
// The number of descriptors of the kind whose weeks meet their resource's
// modified weeks.
Integer CompterPublicationsModifiees(const std::string& racine, Byte genre);

// Whether a folder holds a site (a "_bandeau.js").
bool ContientSite(const std::string& dossier);
// The folder (and its parents) created when missing; false when it cannot be.
bool CreerDossier(const std::string& dossier);
