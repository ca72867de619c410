// What a user does with a whole base: open it, close it, save it (after a
// previous copy "_ancien" of every file), save it under another name, copy
// it elsewhere (the automatic backup's copy too). The open base is the
// application's library base number 0; FichierOWK describes it to the
// interface.
//
// A save is all or nothing: every file of the base is first made in memory,
// then written beside its target as "<file>.~ecr" and pushed to the disk;
// only when all of them are there do they take their names (the control
// file, which holds the base's lock, through the library's own atomic
// write). A save that fails (no space left, a file-size limit, a refused
// file) changes no file of the base, says why, and leaves the session
// modified. A copy gives the open base back its own name and lock whatever
// happens to the copy.
//
// States of the open base (FichierOWK.Charge, the control file's lock,
// the connection, the session):
//   closed:  not loaded, unlocked, not connected;
//   open:    loaded, locked, connected; the session says whether it holds
//            changes not yet on disk;
//   copying: loaded, connected, unlocked and named after the copy's target,
//            for the time of CopierBaseVers only; it always comes back to
//            open under its own name.
#pragma once

#include <functional>
#include <string>

#include "platform/Types.h"

class TErreur;
class TFichier;
class TNetBase;

// What these operations need of the interface and of later modules; each
// default is harmless (no dialog chosen: cancelled; the others: nothing).
struct TServicesFichiersBase {
  // The save dialog: title key, proposed name and folder; answers the full
  // name chosen, "" when cancelled.
  std::function<std::string(const std::string& titre, const std::string& nom, const std::string& dossier)>
      ChoisirFichier;
  // The main window's week-domain object and reopen menu.
  std::function<void()> ActualiserMenus;
  // The recent bases (a name put at their head).
  std::function<void(const std::string& nom)> AjouterBaseRecente;
  // The automatic export of a saved (true) or closed (false) base.
  std::function<void(bool enregistrement)> ExportAutomatique;
  // At every close: the course grid's globals and the placement state.
  std::function<void()> ReinitialiserApresFermeture;
};
extern TServicesFichiersBase ServicesFichiersBase;

// The open base's file component, and the settings file's (made not loaded
// when a base is created).
TFichier& FichierOWK();
TFichier& FichierCFG();
// A repair was done while the base was read.
extern bool BaseAReparer;
// The user chose to save before a close.
extern bool EnregistrementDemande;

// Opens the base of that name (its extension becomes ".SMP") after closing
// the open one; true when it is open.
bool LireLaBase(const std::string& nom);
// Closes the open base (its user settings saved first when asked).
void FermerBase(bool sauverReglages);
// Asks whether to save a modified base; false when the user cancelled, or
// chose to save and the save failed (the base stays open, nothing lost).
bool DemanderEnregistrement();
// DemanderEnregistrement, the automatic export when asked, FermerBase;
// true when the base was closed.
bool FermerBaseAvecQuestion(bool exporter);
// Saves the open base; true when every file was written (see above).
// Without `garderVerrou`, the base's files are first kept as its previous
// copy, whole (application/CopiePrecedente.h); a copy that fails stops the
// save before anything is written.
bool EnregistrerBase(bool garderVerrou = false, bool silencieux = false);
// The save dialog, then EnregistrerBaseSousNom.
bool EnregistrerBaseSous();
// Saves the open base under `cible` (".SMP" added when it has no
// extension), which becomes its name; a target that exists is kept as its
// "_ancien" copy (whole, application/CopiePrecedente.h). On a failure the
// base keeps its name and lock.
bool EnregistrerBaseSousNom(const std::string& cible);
// The copy dialog, then CopierBaseVers with asking.
bool CreerCopieBase();
// Writes the whole open base as `cible` (never the base's own files); the
// open base stays the one open, under its own name and lock. True when the
// copy was written.
bool CopierBaseVers(const std::string& cible, bool demander, const std::string& legende,
                    const std::string& texteDisquePlein);

// The total size of every file of the base's stem, and the free bytes of
// the file system of its folder.
Int64 TailleFichiersBase(const std::string& nom);
Int64 EspaceLibreDisque(const std::string& nom);

// Writes every file of `base` in the current version, all or nothing (see
// above); nil, or the error of the first file that could not be made. The
// caller frees the error.
TErreur* EcrireBaseComplete(TNetBase* base);
// The same for a base just named after a copy's target: the target's own
// files are first copied to its "_ancien" names.
TErreur* ConvertirBaseFormatCourant(TNetBase* base);

// Empties the state of this module (tests, program end).
void ReinitialiserFichiersBase();
