// What the sort walks read of the current resource beyond its own fields:
// the owner key, the visibility, the apprentice-centre counters and the
// occupation over the period (SupTriListesValeurs.cpp).
#pragma once

#include "platform/Types.h"

namespace tri_listes {

// The owner key of the current resource: the position of its owner
// initials in the owners index of the resources, times 10; plus 1 for a
// protected room the user may reach, plus 2 for one the user may not. The
// resource stays current.
Integer CleProprietaire();
// The visibility value of the current resource; `existe` tells whether it
// has a visibility record (0 without one). The visibility table keeps its
// current record.
Byte VisibiliteCourante(bool& existe);
// The value of a teacher criterion read from the apprentice-centre counters
// of the current teacher (computed before the call): the quotas and the
// annual hours (10, 13, 14, 47; prorated with the recap flag), the counters shown by the columns 17
// to 43 and the sums over the working weeks (56 to 59), in minutes or
// hundredths as the counters keep them. False for another criterion.
bool ValeurCompteurProfesseur(Byte critere, Integer& valeur);
// The smallest position (subjects in label order) of the current
// resource's subjects; 0x7FFFFFFF without any.
Integer PremiereMatiere();
// The occupation of the current resource over the period, as its column
// shows it, when the occupation-rate display is not shown; false while it
// is (that value is computed by the display itself).
bool OccupationPeriode(Integer& valeur);

}  // namespace tri_listes
