// The settings, preference, user and login dialogs that the main window and
// its menus open, declared here as hooks with harmless defaults: the
// settings screens fill them in the program's installers
// (app/InstallationProgramme.cpp), tests with fakes. Qt-free.
//
//   ServicesDialoguesParametres.AfficherParametres("GEN", "PERIODES", 0);
//
// The settings, preference, user and login dialogs the main window and its
// menus open are the hooks of viewmodel/common/HotesParametres.h
// (ServicesDialoguesParametres), filled by the settings screens; the reverse
// way, what the settings pages ask of the main window's period bar
// (ServicesBarrePeriode: a new first day, a rebuild at the menus' next idle
// update, the week numbering) is filled by the main window's installer.
#pragma once

#include <string>

#include "platform/Hook.h"
#include "platform/Types.h"

struct TServicesDialoguesParametres {
  // The settings window, modal, on that work group ("GEN", "OPT", "AUT")
  // and tab ("" for the group's own), from that start page. Default: nothing.
  THook<void(const std::string& cleGroupe, const std::string& cleOnglet, Integer page)> AfficherParametres;
  // The preferences window on that work group ("GEN", "PLA", "DON") and tab.
  // Default: nothing.
  THook<void(const std::string& cleGroupe, const std::string& cleOnglet)> AfficherPreferences;
  // The users administration: the login, then the users and profiles
  // screens. Default: nothing.
  THook<void()> AdministrerUtilisateurs;
  // The connected user's change-password dialog, modal. Default: nothing.
  THook<void()> ChangerMotDePasse;
  // The login dialog with that caption, for a change of connection; true
  // when someone was accepted (a cancel keeps the former user, rights and
  // mode). Default: false, nothing changes.
  THook<bool(const std::string& titre)> ChangerConnexion;
  // The question box without check boxes: the button chosen (6 yes).
  // Default: 6, nothing shown.
  THook<Integer(const std::string& texte, const std::string& titre, Integer defaut)> DemanderConfirmationSimple{
      [](const std::string&, const std::string&, Integer) { return Integer(6); }};
  // The lists' columns dialog, modal. Default: nothing.
  THook<void()> EditerColonnesListes;
  // The parameter-list editor, modal, over the course types (1), the
  // weightings (2) or the civilities (3); false when nothing was shown.
  // Default: false.
  THook<bool(Byte liste)> EditerListeParametres;
};
extern TServicesDialoguesParametres ServicesDialoguesParametres;

// What the settings pages ask of the main window's period bar: the main
// window's installer fills them (display/main/InstallationEcranPrincipal.cpp).
struct TServicesBarrePeriode {
  // The bar takes that first day of the year at once. Default: nothing.
  THook<void(TDateTime premierJour)> PrendrePremierJour;
  // The bar is rebuilt (first day, locked weeks) at the menus' next idle
  // update, after the locked weeks changed. Default: nothing.
  THook<void()> ARebatir;
  // The bar draws the public holidays on soft crosses (true) or not.
  // Default: nothing.
  THook<void(bool surCroixSouples)> FeriesSurCroixSouples;
  // The bar numbers its weeks as calendar weeks (true) or from 1. Default:
  // nothing.
  THook<void(bool calendaires)> SemainesCalendaires;
};
extern TServicesBarrePeriode ServicesBarrePeriode;
