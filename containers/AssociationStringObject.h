// Map from texts (ordinal byte comparison, case-sensitive) to objects, unique
// keys, default value nil. With ALibererObjets the map frees the objects it
// gives up (on removal and when emptied, never on replacement).
#pragma once

#include "containers/Association.h"

using TAssociationStringObjectBase = TEMPLATE_ASSOC<TraitsTexte, TraitsAdresse<TObject*>>;

class TAssociationStringObject : public TAssociationStringObjectBase {
  Q_CLASS(TAssociationStringObject, TAssociationStringObjectBase)
 public:
  TAssociationStringObject(bool ALibererObjets, bool AIndexerObjets);
  ~TAssociationStringObject() override;
  // Frees the object and sets the reference to nil.
  void LibererObjet(TObject*& objet) override;
};
