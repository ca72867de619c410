// The confirmation of a deletion from a list: the members of the subjects
// and the sub-families of the routine every member shares
// (viewmodel/lists/SuppressionSelection.h, with the calendars' member). A member receives the list's
// selection (record numbers), asks the user, deletes what may be deleted
// when confirmed and answers whether it was.
//
//   if (ConfirmerSuppressionMatieres(InfosListes[TypeListeMatieres].SelectionAffichee)) ...
#pragma once

#include "containers/TableIndices.h"
#include "viewmodel/lists/SuppressionSelection.h"

// Subjects in use are kept; a line tells when deletable subjects are used by
// modules or curricula; the built-in first subject alone is refused with
// its own text.
bool ConfirmerSuppressionMatieres(const TypeTableIndices& selection);
// Sub-families in use are kept.
bool ConfirmerSuppressionSousFamilles(const TypeTableIndices& selection);
