// Fills what the lower layers ask of the display composition and the
// lists (the data layer's display hooks, the skinned controls' list
// look-up) from this library's state. The application calls it at
// start-up; tests that need those answers call it and DesinstallerAffichage.
#pragma once

void InstallerAffichage();
// The size steps' re-layout (ui/skin's ReorganiserAffichage) goes to the
// main composition: called by the main window, apart, because the program's
// stand-in main window defines an EcranPrincipal() of its own that clashes
// at link time with that of ui/skin/EcrTaill.h, which this hook pulls in.
// Also fills the list updates of the visibility commands
// (ServicesListesVisibilite): the list shown keeps its selection through
// the recomputation and is refreshed with it.
void InstallerReorganisationAffichage();
// Empties what InstallerAffichage filled.
void DesinstallerAffichage();
