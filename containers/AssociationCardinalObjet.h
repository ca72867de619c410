// Map from 32-bit cardinals (compared unsigned) to objects, unique keys,
// default value nil. With ALibererObjets the map frees the objects it gives
// up (on removal and when emptied, never on replacement).
#pragma once

#include "containers/Association.h"

using TAssociationCardinalObjetBase = TEMPLATE_ASSOC<TraitsCardinal, TraitsAdresse<TObject*>>;

class TAssociationCardinalObjet : public TAssociationCardinalObjetBase {
  Q_CLASS(TAssociationCardinalObjet, TAssociationCardinalObjetBase)
 public:
  TAssociationCardinalObjet(bool ALibererObjets, bool AIndexerObjets);
  ~TAssociationCardinalObjet() override;
  // Frees the object and sets the reference to nil.
  void LibererObjet(TObject*& objet) override;
};
