// Internals shared by the course units.
#pragma once

#include <vector>

#include "netlib/NetHooks.h"
#include "platform/Types.h"

// The resources of the current course go to the pending updates of resources.
void NoterRessourcesDuCoursARafraichir();
// A change of a course received from a peer, before and after it is applied.
void AvantModificationRecue(TypeGenreModif genre);
void ApresModificationRecue(TypeGenreModif genre);
// Fills what the resource data ask of the courses (SupCoursServices.cpp).
void InstallerServicesCoursPourRessources();
// Where resources are busy: occupation, counts of the availability grids,
// simultaneous uses of rooms, protections (SupCoursServicesOccupation.cpp).
void InstallerServicesOccupationCours();
// The links of a pair, in record-number order.
std::vector<Cardinal> LiensDePaire(Cardinal ressource, Cardinal cours);
// The links of a course (index 2 order) and of a resource (index 1 order).
std::vector<Cardinal> LiensDeCours(Cardinal cours);
std::vector<Cardinal> LiensDeRessource(Cardinal ressource);
