// The print, help and developer commands of the menus, beside the settings
// and language items the menus module holds itself (EcrMenus.h): the print
// of the current display, the lists' customisation, the help addresses of
// the translation, the block optimisation of the prints, the background
// verification and the display test window. Qt-free.
//
//   RemplirCommandesMenusParametres(*Menus);
#pragma once

class TControl;
class TFicheMenus;

// Prints the current display through the print registry. An in-place entry
// under way is ended and nothing is printed (false). The button and the
// window are disabled while the print screen runs and enabled again after,
// also when the print raised (the exception goes on to the caller).
bool ImprimerContexte(TControl* bouton, TControl* fenetre);

// Opens the help address of a translation key ("EcrMenusCmdAccederFAQHtml",
// "EcrMenusAssistanceExempleSvcW2") with the desktop's URL opener when it is
// an https address; anything else is refused with a message.
bool OuvrirAdresseAide(const char* cle);

// Fills the commands of these items in the module, by handler name.
void RemplirCommandesMenusParametres(TFicheMenus& menus);
