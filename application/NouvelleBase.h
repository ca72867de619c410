// Making a base: a new, empty base on a week grid the user sets up; an
// existing base converted to another grid (saved under a new name, the
// original left as it was); the records of another base merged into the
// open one.
//
//   if (ParametrerGrilleHoraire(false)) NouvelleBase();   // the new-base command
//   ConvertirBase();                                       // the conversion command
//   FusionnerAvecBase("/bases/Annexe.SMP");                // the merge command
//
// The time-grid dialog itself belongs to the interface (DialogueGrilleHoraire);
// what it shows and what validating it does are here.
#pragma once

#include <functional>
#include <string>

#include "platform/Hook.h"
#include "platform/Types.h"

// The week grid a user chooses.
struct TChoixGrilleHoraire {
  Byte JoursOuvres = 126;     // bit d for weekday d, 1 Monday .. 7 Sunday
  Integer HeuresParJour = 10; // 2 to 24
  Integer PlacesParHeure = 2; // 1, 2, 4 or 6 (steps of 60, 30, 15, 10 minutes)
  bool ActiverCFA = false;
  bool operator==(const TChoixGrilleHoraire&) const = default;
};

struct TServicesNouvelleBase {
  // The time-grid dialog, showing `choix` (in a conversion without the
  // apprentice-centre choice). Its OK calls `valider` with the choice and
  // closes only when that answers true. Answers whether it was validated.
  // Default: cancelled.
  THook<bool(TChoixGrilleHoraire& choix, bool conversion,
             const std::function<bool(const TChoixGrilleHoraire&)>& valider)>
      DialogueGrilleHoraire;
  // The open dialog of the conversion (title key, folder); the full name
  // chosen, "" when cancelled. Default: cancelled.
  THook<std::string(const std::string& titre, const std::string& dossier)> ChoisirBaseAOuvrir;
  // The folder of the example bases (the new base's dialog opens there).
  THook<std::string()> DossierExemples;
  // A new base is open: the list columns' defaults, the course card, the
  // course grids' globals, the main window's calendars, the automatic
  // backup's timer.
  THook<void()> InitialiserNouvelleBase;
};
extern TServicesNouvelleBase ServicesNouvelleBase;

// What is wrong with a grid choice ("" when nothing): days 1 to 7 of them,
// hours 2 to 24, places per hour 1, 2, 4 or 6.
std::string ErreurChoixGrilleHoraire(const TChoixGrilleHoraire& choix);
// The grid of the open base (or the defaults when none).
TChoixGrilleHoraire ChoixGrilleCourante();
// The grid set up: the open base is closed first (FermerBaseAvecQuestion;
// false when the user cancels it, or for an invalid choice, with a
// message); then the working days, the grid's dimensions and hour labels,
// the sites' parameters reset, the apprentice-centre switch and the midday
// place. In a conversion the grid is kept for the conversion's reading.
bool AppliquerGrilleHoraire(const TChoixGrilleHoraire& choix, bool conversion);
// The dialog over the current grid (without conversion the base parameters
// are new ones with their defaults); true when validated.
bool ParametrerGrilleHoraire(bool conversion);

// The save dialog, then NouvelleBaseNommee.
bool NouvelleBase();
// Makes the new base `nom` (".SMP" added) on the grid set up, writes its
// files and leaves it open; a base that exists under that name is kept as
// its "_ancien" copy after the user agreed. False, with a message, when it
// cannot be made (the previous files then untouched).
bool NouvelleBaseNommee(const std::string& nom);
// Gives the base the name `nom`, locks it and makes its tables: a new base
// gets its default records and is written; a conversion reads the files of
// `nom` converting them to the grid set up, then runs the steps after
// reading. True when the base is open.
bool OuvrirBaseNouvelleOuConvertie(const std::string& nom, bool conversion);
// The open dialog and the grid dialog, then ConvertirBaseNommee.
bool ConvertirBase();
// Converts the base `source` to the grid set up and saves it as `cible`
// (which must differ from it): the source's files are never written.
bool ConvertirBaseNommee(const std::string& source, const std::string& cible);

// Reads the records of the base `nom` into the open base, under the merge
// option. A merge that fails leaves the open base as it was before it (a
// copy in memory is read back) and says why; true when merged.
bool FusionnerAvecBase(const std::string& nom);
// Fills the course data's conversion grids (the file's and the chosen one,
// while a conversion reads); InstallerOuvertureBase calls it.
void InstallerConversionGrille();
// Empties the state and hooks of this module (tests, program end).
void ReinitialiserNouvelleBase();
