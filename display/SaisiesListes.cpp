/*
 * Defines two shared records, value-initialised before anything fills them in.
 */
#include "display/SaisiesListes.h"

TFicheRessource RessourceEnSaisie{};
TFicheEleve EleveEnSaisie{};
