/*
 * Builds the template for week sets, without releasing or indexing the values.
 */
#include "containers/AssociationCardinalDomaine.h"

template class TEMPLATE_ASSOC<TraitsCardinal, TraitsDomaine>;

TAssociationCardinalDomaine::TAssociationCardinalDomaine()
    : TAssociationCardinalDomaineBase(TypeDomaineHebdomadaire{}, true, false, false) {}
