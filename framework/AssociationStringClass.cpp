/*
 * Instantiates the text-to-class map and fixes its first two constructor arguments, nullptr and
 * true.
 */
#include "framework/AssociationStringClass.h"

template class TEMPLATE_ASSOC<TraitsTexte, TraitsAdresse<TClass>>;

TAssociationStringClass::TAssociationStringClass(bool ALibererObjets, bool AIndexerObjets)
    : TAssociationStringClassBase(nullptr, true, ALibererObjets, AIndexerObjets) {}
