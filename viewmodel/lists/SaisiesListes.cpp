#include "viewmodel/lists/SaisiesListes.h"

TFicheRessource RessourceEnSaisie{};
TFicheEleve EleveEnSaisie{};
