// What the preferences window and its pages ask of the main window, which
// lives above them (display/main): the list-reduction page hosted by the
// display page, the skins applied again (the period bar's own hooks are
// ServicesBarrePeriode, viewmodel/common/HotesParametres.h).
// display/main's installer (InstallerEcranPrincipal) fills them. Qt-free.
//
//   ServicesEcranPrincipalPreferences.AppliquerCouleurs();
#pragma once

#include "platform/Hook.h"

class TQSSkinFrame;
class TWinControl;

struct TServicesEcranPrincipalPreferences {
  // The list-reduction page made inside that panel, which owns it, its
  // button panel moved into the panel. Default: none (nullptr).
  THook<TQSSkinFrame*(TWinControl* panneau)> CreerReductionListe;
  // The main window, its tab strip and the windows that follow it take
  // their skins again, after skin data 0 took a new scheme. Default: nothing.
  THook<void()> AppliquerCouleurs;
};
extern TServicesEcranPrincipalPreferences ServicesEcranPrincipalPreferences;
