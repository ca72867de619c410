// The per-user settings file of a base ("<stem>.<user code>"): the
// connected user's preferences (TParametresUtilisateur), his visibility
// tables and the blocks of the screens, read when the base is connected and
// written when it is saved or closed.
//
//   EcrireBlocParametresUtilisateur(flux);   // the current layout (6.0.7)
//   LireBlocParametresUtilisateur(flux);     // every file since 3.0.11
//   ParametresUtilisateurParDefaut();        // a user without a file
//
// Layout (little-endian): a 256-byte header of 64 32-bit words (version in
// words 0 to 2, build in word 7, the options and list sort criteria), then
// the body items in a fixed order, most of them sized blocks (a 32-bit
// length and the bytes; a reader takes what it needs and skips the rest).
// Texts are string[255]: a length byte and 255 bytes, in a 256-byte block.
// What the header and each body item hold is listed in ReglagesUtilisateur.cpp
// next to the writer.
//
// A damaged file never stops the reading of the base: every length and
// count read is checked against the bytes left, and what cannot be read
// keeps its default.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "netlib/NetHooks.h"
#include "platform/Hook.h"
#include "platform/Types.h"

class TStream;

// The layout the writer produces (6.0.7, build 2).
extern const TypeVersionBase VersionReglagesCourante;

constexpr Integer TailleEnteteReglages = 256;
constexpr Integer NombreCriteresTri = 12;  // words 49 to 60
// Sort criteria stored as 0 are written and read as these.
extern const std::array<Integer, NombreCriteresTri> CriteresTriParDefaut;

// Soft-locking set <-> its stored code (0 none, 1 the set 34, 2 a set with
// 0x02, 4 otherwise; back: 1 gives 34, 2 gives 2, 4 gives 32, else none).
Cardinal CodeVerrouillageSouple(Byte ensemble);
Byte VerrouillageSoupleDeCode(Cardinal code);

// Settings the file carries that no screen of this program owns yet, or
// that no screen reads: stored here and written back unchanged; and what
// the screens above keep of the lists (the current resources, the curricula
// lists' sort columns). The members' initialisers are their defaults.
struct TReglagesConserves {
  Cardinal ModeEtatPosition = 2;       // word 6: 1, 2 or 5
  bool ModeAffichageOccupation = false;  // word 8
  Integer OptionAffichageCours = 0;    // word 21
  Byte PonderationListeCours = 6;      // word 24: fraction or decimal
  std::array<Integer, NombreCriteresTri> CriteresTri = {12, 14, 3, 2, 2, 2, 2, 2, 2, 2, 1, 2};
  // Words 61-62, the students list's filter entry: every student (0) as
  // the program starts; a stored absent value reads as -1 (none).
  Integer SelectionGestionEleves = 0;
  std::array<Byte, 64> EnregistrementSansEcran{};  // item 6
  std::array<Byte, 6> EtatExtraction{};            // item 7
  bool ResoudreAvecSolveur = false;                // item 28
  bool ScinderCoursFixes = false;                  // item 25
  Byte EtatAffichage = 0;                          // item 22
  bool OptionDialoguesSelection = true;            // item 23
  std::array<Integer, 2> ValeursDialoguesSelection{};  // item 35
  // Item 40: by kind (teachers, groups, classes, TD parts, option parts,
  // rooms, students) the record of the list's current element, 0 for none;
  // noted before a writing and given back to the lists as a base opens.
  std::array<Cardinal, 7> RessourcesCourantes{};
  // Items 49 and 50, after the layout's last: the column of the first sort
  // key of the curricula and of the modules lists (1 code, 2 name, 3 family,
  // 4 duration).
  Byte TriListeCursus = 2;
  Byte TriListeModules = 2;
  bool operator==(const TReglagesConserves&) const = default;
};
extern TReglagesConserves ReglagesConserves;

// The embedded blocks of modules that keep their own settings. One entry
// each: its writer, its reader (answers false when the block could not be
// read; the reader then calls Defauts) and its defaults. Unset members use
// the empty form: the writer writes an empty sized block (or, for the
// selection flags, each table with no record), the reader skips a sized
// block (or the tables) after checking its length against the bytes left.
//
// Who fills which entry:
//   ChoixAffichagePlanning  planning display choices (SupChoixAffichagePlanning)
//   DrapeauxSelection       extraction flags of the records (DrapeauxSelection.h,
//                           filled by InstallerReglagesUtilisateur; no defaults:
//                           the flags stay as the base's reading left them)
//   CatalogueColonnes       column catalogue of the lists (SupColon)
//   ParametresServices      services display settings (SupServices)
//   TriListes               sort state of the lists (SupTri)
//   TauxOccupation          occupation-rate settings (SupTauxOccupation)
//   ProprietesAffichages    properties of the displays of the tabs (the
//                           main window; unset: the preferences' property tree)
//   DefinitionsImpression   the user's print definitions (print framework)
struct TBlocEmbarque {
  THook<void(TStream& flux)> Ecrire;
  THook<bool(TStream& flux, const TypeVersionBase& version)> Lire;
  THook<void()> Defauts;
};
struct TBlocsReglagesUtilisateur {
  TBlocEmbarque ChoixAffichagePlanning;
  TBlocEmbarque DrapeauxSelection;
  TBlocEmbarque CatalogueColonnes;
  TBlocEmbarque ParametresServices;
  TBlocEmbarque TriListes;
  TBlocEmbarque TauxOccupation;
  TBlocEmbarque ProprietesAffichages;
  TBlocEmbarque DefinitionsImpression;
};
extern TBlocsReglagesUtilisateur BlocsReglagesUtilisateur;
// The selection-flag tables the empty form writes (subjects, links, courses).
constexpr Integer NombreTablesDrapeauxSelection = 3;

// What the settings ask of the data once they are applied. Unset members
// do nothing, except the visibility ones, which run the visibility units.
struct TServicesReglagesUtilisateur {
  // Computes the column order of the service lists.
  THook<void()> CalculerOrdreColonnesServices;
  // Converts the student visibility of settings older than 6.0.6.
  THook<void()> ConvertirAncienneVisibiliteEleves;
  // Notes where the user is, just before the settings are written: the
  // lists' current resource of each kind in
  // ReglagesConserves.RessourcesCourantes, the current tab and display in
  // the preferences. Unset: written as they were read.
  THook<void()> NoterRessourcesCourantes;
};
// Below 3.0.13 the printed establishment name read also becomes the base's
// when the connected user administers the base (ConnecteEstAdministrateurNet).
extern TServicesReglagesUtilisateur ServicesReglagesUtilisateur;

// Writes the header and the body at the stream's position.
void EcrireBlocParametresUtilisateur(TStream& flux);
// New preferences and treatment parameters, the print definitions reset,
// then the file read and applied; a short or old header gives the
// defaults. Answers false when the header could not be used (defaults).
bool LireBlocParametresUtilisateur(TStream& flux);
// New settings objects with their defaults, and every subject, listed
// resource line and course extracted (ToutExtraireFiches), the session
// left unmodified.
void ParametresUtilisateurParDefaut();

// One sized block of one byte, for the embedded blocks made of them: the
// reader takes the first byte of a longer block and skips the rest, and
// answers false when the block is empty, ends the stream early or claims
// more than the bytes left (the stream then goes to its end).
void EcrireOctetReglages(TStream& flux, Byte valeur);
bool LireOctetReglages(TStream& flux, Byte& valeur);

// The version of the last file read (0.0.0 for the defaults).
TypeVersionBase VersionDernierBlocLu();

// Fills ReglagesUtilisateurBase (SupNetBase.h) with the three routines
// above, and the blocks of the occupation rates and of the selection flags;
// DesinstallerReglagesUtilisateur empties them.
void InstallerReglagesUtilisateur();
void DesinstallerReglagesUtilisateur();
