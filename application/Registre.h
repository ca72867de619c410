// The program's machine-wide settings: the main window's place and size,
// the recently opened bases and how many of them the reopen menu shows, the
// place of some other windows. They live in the settings files of the
// platform layer (platform/Registry.h) under the program key
// "Software\Quillon Savaret\<product>\<major>.<minor>\":
//
// | Key under the program key | Root                            | Values                                   |
// |---------------------------|---------------------------------|------------------------------------------|
// | "Main Window"             | machine (read: machine, user)   | "FullSize" ("1"/"0"), "Top", "Left",     |
// |                           |                                 | "Height", "Width" (decimal texts)        |
// | "Session"                 | machine (read: machine, user)   | "Base 1" .. "Base 20" (most recent       |
// |                           |                                 | first; " " an emptied entry),            |
// |                           |                                 | "NombreBasesMemorisees" (decimal)        |
// | "Windows\<path>"          | user                            | class name + suffix: "flag;top;left;     |
// |                           |                                 | bottom;right"                            |
//
// Every value is a text. The settings object never raises: a failed read or
// write sets its error flag and keeps an error text, both reset by the next
// call.
//
// A value that is not a number where a number is expected, or a number out
// of its range, is ignored and its default used: a damaged settings file
// never stops the start-up. The remembered-bases count is at most 20 (what
// the reopen menu holds).
//
//   InitialiserRegistre(ProcedureVersionProduit, 10);   // start-up
//   MemoriserBase("/bases/Lycee.SMP");                  // a base opened
//   RestaurerFenetrePrincipale(placement);               // then applied to the main window
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "application/Version.h"
#include "platform/Types.h"

class TRegistre {
 public:
  enum TRacine { rcMachine, rcUtilisateur };
  void EcrireMachine(const std::string& cle, const std::string& nom, const std::string& texte) {
    Ecrire(rcMachine, cle, nom, texte);
  }
  void EcrireUtilisateur(const std::string& cle, const std::string& nom, const std::string& texte) {
    Ecrire(rcUtilisateur, cle, nom, texte);
  }
  // Creates the key when missing; `cle` is taken from the root.
  void Ecrire(TRacine racine, const std::string& cle, const std::string& nom, const std::string& texte);
  std::string LireMachine(const std::string& cle, const std::string& nom) { return Lire(rcMachine, cle, nom); }
  std::string LireUtilisateur(const std::string& cle, const std::string& nom) {
    return Lire(rcUtilisateur, cle, nom);
  }
  // "" when the key or the value is missing (or not a text).
  std::string Lire(TRacine racine, const std::string& cle, const std::string& nom);

  bool Erreur = false;
  std::string TexteErreur;
};

// The settings object (nil before InitialiserRegistre and after
// LibererRegistre).
TRegistre* Registre();
// "Software\Quillon Savaret\<name>\<major>.<minor>\" ("" before the start-up).
const std::string& CleProgramme();
// The maximum of remembered bases and of the reopen menu's entries.
constexpr Integer NombreMaxBasesMemorisees = 20;

// Creates the settings object, builds the program key from the version
// the routine gives, and reads the remembered-bases count (`maximum` / 2
// when absent or damaged).
void InitialiserRegistre(const std::function<void(TypeVersion&)>& version, Integer maximum);
void LibererRegistre();

// "Session" under the machine root, else under the user root; "" when
// neither has it.
std::string LireSession(const std::string& nom);
void EcrireSession(const std::string& nom, const std::string& texte);
// A file's name kept under "Session" as the settings keep names
// (FileNameToSetting, platform/CodePages.h), read back as the file
// system's name.
std::string LireFichierSession(const std::string& nom);
void EcrireFichierSession(const std::string& nom, const std::string& fichier);

// The main window's normal place and size and whether it was maximised.
struct TPlacementFenetre {
  Integer Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
  bool Agrandie = false;
};
// Starts from the window's current place: each value read replaces it
// (a damaged one is ignored); maximised unless "FullSize" reads "0".
void RestaurerFenetrePrincipale(TPlacementFenetre& placement);
void SauverFenetrePrincipale(const TPlacementFenetre& placement);

// A form's placement under "Windows\<path>" of the user root, value named
// by the class name and the suffix.
struct TPlacementFiche {
  bool Agrandie = false;
  Integer Haut = 0, Gauche = 0, Bas = 0, Droite = 0;
};
void SauverPlacementFiche(const std::string& classe, const std::vector<std::string>& chemin,
                          const std::string& suffixe, const TPlacementFiche& placement);
// Answers whether a placement could be read (five numbers); `bureau` is the
// desktop: an unmaximised placement not wholly inside it is not taken.
bool RestaurerPlacementFiche(const std::string& classe, const std::vector<std::string>& chemin,
                             const std::string& suffixe, Integer bureauGauche, Integer bureauHaut,
                             Integer bureauDroite, Integer bureauBas, TPlacementFiche& placement);

// Recent bases: slot n is the value "Base n" of "Session". Names are file
// names (the file system's bytes), stored as texts; a value that holds the
// name's own bytes (older settings, a character the ANSI code page lacks)
// is read as it stands.
std::string LireBaseMemorisee(Integer numero);
// Puts the name at the top, moving the others down; the same name (ASCII
// letters folded) never stands twice, the twentieth entry falls off.
void MemoriserBase(const std::string& nom);
// The name the open and save dialogs propose: the last base, or "*<ext>"
// in its folder, or the program's sub-folder when no base was remembered.
std::string NomFichierBaseParDefaut(const std::string& extension, const std::string& sousDossier);
// How many recent bases the reopen menu shows.
Integer NombreBasesMemorisees();
// Reads the count (the default when absent, damaged or negative; at most
// 20) and writes it back.
void LireNombreBasesMemorisees(Integer maximum);
// Sets the count (clamped as above) and writes it.
void EcrireNombreBasesMemorisees(Integer nombre = -1);

// The reopen menu's entries, one per remembered base (NombreBasesMemorisees
// of them): what each shows.
struct TEntreeMenuRouvrir {
  bool Visible = false;
  std::string Libelle;  // "%d:  %s" (a blank first for 1 to 9 when the count is 10 or more), as text
};
// Fills the entries from the slots: an entry whose file vanished is not
// shown and is dropped from the list for good (the others renumbered); one
// on a place that is not there at all (an unmounted folder) is still shown.
void ActualiserMenuRouvrir(std::vector<TEntreeMenuRouvrir>& entrees);
