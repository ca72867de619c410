// Fills what the lower layers ask of the display composition and the
// lists (the data layer's display hooks, the skinned controls' list
// look-up) from this library's state. The application calls it at
// start-up; tests that need those answers call it and DesinstallerAffichage.
#pragma once

void InstallerAffichage();
void DesinstallerAffichage();
