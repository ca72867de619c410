// The descriptions of the program's self-drawn controls for the journeys'
// inspection (platform/qt/DescriptionEcran.h).
#pragma once

// Registers them (once the widget application exists).
void InscrireDescriptionsControles();
