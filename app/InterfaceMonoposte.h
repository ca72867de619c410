// The graphical share of the single-seat start-up (InterfaceApplication of
// application/ApplicationZV.h) over the widget layer and the skinned
// controls: the four skin looks and the skin services of the controls, the
// screen's size, the application's title, the login dialog
// (TPasswordDlgSkinee) and the main window (TEcranPrincipalMonoposte,
// display/main/EcranSup.h) with its global data module and its menus
// module (display/main/EcrMenus.h), whose recent-base lists end with the
// count dialog of this unit.
//
// Scripted runs (tests, screenshots), from the environment:
//   QUILLON_CAPTURES=<folder>         the login dialog as "connexion.png" and
//                                     the main window as "fenetre_principale.png";
//                                     the program then ends by itself
//   QUILLON_CONNEXION_SCRIPTEE=<code> typed into the login dialog, with
//   QUILLON_CONNEXION_MOT_DE_PASSE    as password (empty when unset), then OK:
//                                     the login checks them as any typed text
#pragma once

#include <string>

class TCustomForm;
class TWinControl;

// Opens the display, then fills InterfaceApplication.
void InstallerInterfaceMonoposte(int* argc, char** argv);
void DesinstallerInterfaceMonoposte();

// The main window while it exists.
TCustomForm* FenetreMonoposte();
// The main window's caption (the open base, or none, and the connected
// user) and the recent-base lists' captions.
void ActualiserEcranPrincipal();

// Writes what the window shows to <folder>/<name>.png; false when nothing
// could be drawn or written.
bool CapturerFenetre(TWinControl* fenetre, const std::string& dossier, const std::string& nom);

// The login dialog (TPasswordDlgSkinee of screens/settings/users/) with
// that title: three attempts, or until the user cancels; a scripted run types
// its code and password into it.
void DialogueConnexion(const std::string& titre);
