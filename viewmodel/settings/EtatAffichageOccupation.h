// What the occupation list frame shows, for the lists' sorts: whether it is
// initialised, and each shown resource's total. While it is, the teachers'
// sort 52, the classes' 11 and the rooms' 8 take the shown totals.
//
//   OuvrirAffichageOccupation();
//   FixerTotalOccupation(GenreSalle, salle, 75);
//   ...                                  // the lists sort on the totals
//   FermerAffichageOccupation();
#pragma once

#include "platform/Types.h"

void OuvrirAffichageOccupation();   // initialised, no total yet
void FermerAffichageOccupation();   // not shown, the totals dropped
bool AffichageOccupationInitialise();
// The total shown for a resource of a kind (replaces the previous one).
void FixerTotalOccupation(Byte genre, Cardinal ressource, Integer total);
void EffacerTotauxOccupation();

// The sort value of a criterion while the display is initialised: the
// shown total of the resource for the occupation criterion of its kind.
// False for another criterion or kind, a resource not shown, or when the
// display is not initialised.
bool ValeurTriOccupation(Byte genre, Byte critere, Cardinal ressource, Integer& valeur);

// Fills ServicesTriListes.ValeurTri and AffichageTauxOccupationActif; puts
// their defaults back and closes the display.
void InstallerAffichageOccupation();
void DesinstallerAffichageOccupation();
