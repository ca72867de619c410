// Map from texts (ordinal byte comparison, case-sensitive) to class
// references: default value nil (associating nil removes the key), unique
// keys, class references never released. The class-name registries use it.
#pragma once

#include "containers/Association.h"

using TAssociationStringClassBase = TEMPLATE_ASSOC<TraitsTexte, TraitsAdresse<TClass>>;

class TAssociationStringClass : public TAssociationStringClassBase {
  Q_CLASS(TAssociationStringClass, TAssociationStringClassBase)
 public:
  TAssociationStringClass(bool ALibererObjets, bool AIndexerObjets);
};
