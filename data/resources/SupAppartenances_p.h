// Helpers shared by the memberships' sources.
#pragma once

#include "containers/TableIndices.h"
#include "platform/Types.h"

namespace appartenances {

// The carrying class of a resource through the memberships' service; a
// resource whose class is unknown carries itself.
Cardinal Rattachement(Cardinal ressource);
// Inserts (sorted) the students of a resource's memberships of one kind.
void Eleves(Byte genre, Cardinal ressource, TypeTableIndices& eleves);
// Gives a class or part its computed headcount, rewrites and signals it, and
// has the groups that contain it recompute theirs. Both tables' positions kept.
void MettreAJourEffectif(Cardinal ressource, Integer effectif);

}  // namespace appartenances
