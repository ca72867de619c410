// Fills the cascade of the resources' creation and deletion from the units
// that the program holds. A unit that fills CascadeRessource itself when its
// table is created needs nothing here.
#include "data/resources/CreationRessources.h"

void InstallerCascadeRessource() {}
