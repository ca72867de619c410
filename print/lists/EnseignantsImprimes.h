// The teachers a teacher print covers by the panel's choice, shared by the
// identity sheets and the apprentice-centre prints: "Sélection" the
// teachers of the rows selected in the teachers list, "Extraction" the
// extracted teachers, both in the list's order (its relations in extracted
// order); "Tout" every teacher in the relations' order. No sort nor
// extraction mark changes; the tables' positions are kept.
#pragma once

#include <vector>

#include "platform/Types.h"

class TQSSkinImprimante;

// Resource record numbers, in print order.
std::vector<Cardinal> EnseignantsChoisis(const TQSSkinImprimante& panneau);
// The counts of the panel's three choices.
void CompterEnseignants(Cardinal& selection, Cardinal& extraction, Cardinal& tout);
