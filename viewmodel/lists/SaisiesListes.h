// The records under entry in the lists: a copy of the resource record of
// the row being entered (or of the creation line), and the student under
// entry in the students lists. ReinitialiserEtatListes blanks them.
#pragma once

#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"

extern TFicheRessource RessourceEnSaisie;
extern TFicheEleve EleveEnSaisie;
