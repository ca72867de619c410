// Puts the base opening order into the program: the program's base
// declares and creates the timetable tables through it, and the hooks of
// the data units that wait for an open base are filled.
#pragma once

#include <string>
#include <vector>

class TNetBase;
class TResultat;

// Creates every table empty (CreerToutesLesTables) and declares them again
// in `base` when it has tables, so that their changes are signalled; the
// per-user settings' version becomes the base's. A new base: give it its
// version first (ChangerVersion), then call this.
void CreerTablesDeLaBase(TNetBase* base);

// Reads `base` from its files (the control file, then the tables). A
// failure, or a table file that is not its header and whole records (of
// another record size), is shown in one message box that names the file,
// and answers false; a table file cut short within a record asks whether
// to go on without what it lost; reading never writes a file of the base.
// Records the user chose to read the base without are left out and noted
// (EnregistrementsEcartes).
bool LireBaseDepuisFichiers(TNetBase* base);
// The text of an error and of every error attached under it, one a line.
std::string TexteErreurComplet(TResultat* erreur);

// The records of a table file that the last reading left out, the user
// having chosen to go on: the file's name and each record, named as the
// question named it. They stay in the files until the base is saved; the
// base's check reports them, its repair has the next save drop them.
struct TEnregistrementsEcartes {
  std::string Fichier;
  std::vector<std::string> Enregistrements;
};
const std::vector<TEnregistrementsEcartes>& EnregistrementsEcartes();
// Forgotten when the base is closed or saved, and at the next reading.
void OublierEnregistrementsEcartes();
// Fills CreerToutesLesTablesHook and DeclarerToutesLesTablesHook (SupNetBase.h),
// the course tables' rows of the opening order (InstallerDonneesCours), the
// visibility references, the protections' test of the rights
// (RessourceInaccessibleHook), the sites' grid and parameter services, the
// grid's places per day and hour labels, and sets the per-user settings'
// version to the opened base's at each opening. Called once at start-up;
// a second call changes nothing.
void InstallerOuvertureBase();
// Empties what InstallerOuvertureBase filled (tests, program end).
void DesinstallerOuvertureBase();
