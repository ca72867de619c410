// Apart from ColonnesEleves.cpp: the visibility commands' header names the
// list types as the display state does.
#include "data/resources/CommandesVisibilite.h"
#include "viewmodel/lists/ColonnesEleves.h"

void RecalculerVisibilitesAffichees() { RecalculerElementsAffiches(); }
