// The menu tree of the menus module as one table: every item of the main
// menu of an open base (MenuCharge), of the start menu (MenuDebut) and of
// their pop-up menus, in order, with its depth, name, caption, handler,
// shortcut, tag and state at creation. The menus module builds the menus
// from it; the handlers are names the module looks up when an item is
// clicked (the assembled program gives every one its command).
//
// Captions are coded: "K:key" the translated key, "L:text" a caption as it
// stands, "MAJ:key" the translated key in capitals, "ESP:key" behind four
// spaces, "TR:key" and "TA:key" between the dashes of the Edit menu's
// resources title and of its other titles, "-" a separator, "" an empty
// caption (or one the command-state update sets); "|..." adds " ..." to a
// translated key.
//
//   for (const TElementMenu& e : ElementsMenus()) ...
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "platform/qt/Menus.h"

enum : Byte { EmMasque = 1, EmInactif = 2 };

struct TElementMenu {
  const char* Menu;  // "MenuCharge" or "MenuDebut"
  Byte Profondeur;   // 0 for a top menu
  const char* Nom;
  const char* Libelle;
  const char* Gestionnaire;  // "" : none
  const char* Raccourci;     // "Ctrl+O", "Shift+Ctrl+A", "Ctrl+F1"; "" : none
  Integer Tag;
  Byte Etat;  // EmMasque, EmInactif
};
const std::vector<TElementMenu>& ElementsMenus();
// The item of that name (nullptr when none).
const TElementMenu* ElementMenu(const std::string& nom);
// The settings window's group and tab keys a settings item stands for (a
// group's own item: its key and an empty tab); false for any other item.
bool ClesParametresElementMenu(const std::string& nom, std::string& groupe, std::string& onglet);
// The same for the preference items and the preferences window.
bool ClesPreferencesElementMenu(const std::string& nom, std::string& groupe, std::string& onglet);
// The settings items, then the preference items, in the table's order.
const std::vector<std::string>& ElementsMenusParametres();
const std::vector<std::string>& ElementsMenusPreferences();
// The caption an item shows for its code (see above).
std::string LibelleElementMenu(const std::string& code);
// The shortcut of a table entry ("Ctrl+O"...).
TShortCut RaccourciElementMenu(const std::string& texte);
// Ctrl and the text's first character ("?" for an empty text, which no key
// produces).
TShortCut RaccourciCtrl(const std::string& texte);
