// A counter of the data changes signalled (SignalerModificationDonnees,
// EcransHooks.h): what is computed from the data and kept for painting is
// made again when the counter has moved since.
#pragma once

#include "platform/Types.h"

Cardinal GenerationModificationsDonnees();
