/*
 * Defines two global records, value-initialised at start, that their users share.
 */
#include "viewmodel/SaisiesListes.h"

TFicheRessource RessourceEnSaisie{};
TFicheEleve EleveEnSaisie{};
