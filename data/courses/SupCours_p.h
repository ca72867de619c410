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
// The links of a pair, in record-number order.
std::vector<Cardinal> LiensDePaire(Cardinal ressource, Cardinal cours);
