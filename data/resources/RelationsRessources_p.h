// Helpers shared by the relations units (private to data/resources).
#pragma once

#include <functional>
#include <vector>

#include "data/resources/SupRelationsRessources.h"

namespace relations_p {

// The record numbers of the relations of `index`, from the first whose key
// is not below the one `preparer` puts in a zeroed buffer, while `garder`
// accepts the relation reached. The current relation is kept.
std::vector<Cardinal> RelationsDepuis(Integer index, const std::function<void(TFicheRelationRessource&)>& preparer,
                                      const std::function<bool(const TFicheRelationRessource&)>& garder);
// A copy of a relation record (all zero when it does not exist).
TFicheRelationRessource CopieRelation(Cardinal numero);
// The headcount that counts for the current resource.
Integer EffectifRessourceCourante();

}  // namespace relations_p
