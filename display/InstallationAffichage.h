// Fills what the lower layers ask of the display composition and the
// lists (the data layer's display hooks, the skinned controls' list
// look-up) from this library's state. The application calls it at
// start-up; tests that need those answers call it and DesinstallerAffichage.
//
// InstallerAffichage() fills what the lower layers ask of the lists (the data
// layer's ServicesAffichage with the place labels and the site cell's drawing
// with its colour mark, GenreListeAfficheeHook, SelectionListeHook, the skinned
// controls' ListesHook) and of the display (ServicesHotesAffichage's current
// tab and display, the refresh of the current display and the beep); the
// program's start-up calls it.
// InstallerReorganisationAffichage() points the size steps'
// ReorganiserAffichageHook at the main composition; the program's start-up
// calls it right after InstallerAffichage (InstallerAffichageProgramme,
// app/InstallationProgramme.cpp).
#pragma once

#include <string>

#include "platform/Types.h"
#include "platform/WinTypes.h"

void InstallerAffichage();
// The size steps' re-layout (ui/skin's ReorganiserAffichage) goes to the
// main composition. Apart from InstallerAffichage, so that a program or a
// test that installs only the display links nothing of the size steps
// (ui/skin/EcrTaill.h, which this hook pulls in).
// Also fills the list updates of the visibility commands
// (ServicesListesVisibilite): the list shown keeps its selection through
// the recomputation and is refreshed with it.
void InstallerReorganisationAffichage();
// What ServicesAffichage.DessinerCelluleSite draws on a TCanvas: the cell
// filled, its text from 6 pixels (16 when the mark comes first), and with
// the mark a small triangle of the site's colour pointing up, in a white
// outline, 4 to 12 pixels before the text or 2 to 10 pixels after it.
void DessinerCelluleSiteCanevas(void* canevas, Integer gauche, Integer haut, Integer droite, Integer bas,
                                const std::string& texte, bool avecMarque, TColor couleur, bool marqueDAbord);
// Empties what InstallerAffichage filled.
void DesinstallerAffichage();
