/*
 * Instantiates the object-to-class map with value release and indexing both off.
 */
#include "containers/AssociationObjetClasse.h"

template class TEMPLATE_ASSOC<TraitsAdresse<TObject*>, TraitsAdresse<TClass>>;

TAssociationObjetClasse::TAssociationObjetClasse()
    : TAssociationObjetClasseBase(TObject::StaticClass(), true, false, false) {}
