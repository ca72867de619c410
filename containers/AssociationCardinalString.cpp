/*
 * Instantiates the short-text map; the caller chooses the default text and whether values are
 * indexed.
 */
#include "containers/AssociationCardinalString.h"

template class TEMPLATE_ASSOC<TraitsCardinal, TraitsTexteCourt>;

TAssociationCardinalString::TAssociationCardinalString(const std::string& ADefaut,
                                                       bool AIndexerObjets)
    : TAssociationCardinalStringBase(ADefaut, true, false, AIndexerObjets) {}
