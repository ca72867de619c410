/*
 * Builds the object map and its release by delete.
 */
#include "containers/AssociationCardinalObjet.h"

template class TEMPLATE_ASSOC<TraitsCardinal, TraitsAdresse<TObject*>>;

TAssociationCardinalObjet::TAssociationCardinalObjet(bool ALibererObjets, bool AIndexerObjets)
    : TAssociationCardinalObjetBase(nullptr, true, ALibererObjets, AIndexerObjets) {}

// Emptied here because the base destructor could no longer reach this LibererObjet.
TAssociationCardinalObjet::~TAssociationCardinalObjet() { Vider(); }

void TAssociationCardinalObjet::LibererObjet(TObject*& objet) {
  delete objet;
  objet = nullptr;
}
