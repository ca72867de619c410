/*
 * Instantiates the class map with Absent() as its default value.
 */
#include "containers/AssociationClasseClasse.h"

template class TEMPLATE_ASSOC<TraitsAdresse<TClass>, TraitsAdresse<TClass>>;

TAssociationClasseClasse::TAssociationClasseClasse() : TAssociationClasseClasseBase(Absent(), true, false, false) {}
