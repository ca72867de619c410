// The week values of a place-value entry summed over a week mask (weeks 1
// to 52; the other bits left out), in the forms the processors run: the
// SSE2 one (week by week elsewhere) and the AVX-512BW one (with VL, x86
// only). Every form gives the sum of the same integers.
#pragma once

#include "placement/Sature16_p.h"
#include "placement/Semaines64_p.h"
#include "placement/SupValPlaces.h"

namespace placement {

Integer SommeDesSemaines(const TEntreeValPlace& e, Masque m);
#if PLACEMENT_SATURE16_X86
Integer SommeDesSemainesAvx512bw(const TEntreeValPlace& e, Masque m);
#endif
// The form this processor runs (AVX-512BW when it has it).
using FormeSomme = Integer (*)(const TEntreeValPlace&, Masque);
FormeSomme SommeDuProcesseur();

}  // namespace placement
