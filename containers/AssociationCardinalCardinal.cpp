/*
 * Compiles the base template once here, with value release and indexing off.
 */
#include "containers/AssociationCardinalCardinal.h"

template class TEMPLATE_ASSOC<TraitsCardinal, TraitsCardinal>;

TAssociationCardinalCardinal::TAssociationCardinalCardinal() : TAssociationCardinalCardinalBase(0, true, false, false) {}
