// Helpers shared by the memberships' sources.
#pragma once

#include "containers/TableIndices.h"
#include "platform/Types.h"

namespace appartenances {

// The carrying class of a resource through the relations' service; without
// it every resource carries itself.
Cardinal Rattachement(Cardinal ressource);
// The base parameters, through the services when given.
bool LienSelonAutresClasses();
bool GestionParEleves();
// Inserts the groups that contain a resource (none without the service).
void Groupes(Cardinal ressource, TypeTableIndices& groupes);
// Inserts (sorted) the students of a resource's memberships of one kind.
void Eleves(Byte genre, Cardinal ressource, TypeTableIndices& eleves);
// Gives a class or part its computed headcount, rewrites and signals it, and
// has the groups that contain it recompute theirs. Both tables' positions kept.
void MettreAJourEffectif(Cardinal ressource, Integer effectif);

}  // namespace appartenances
