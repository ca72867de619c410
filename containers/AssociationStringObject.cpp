/*
 * Builds the text-keyed object map and its release by delete.
 */
#include "containers/AssociationStringObject.h"

template class TEMPLATE_ASSOC<TraitsTexte, TraitsAdresse<TObject*>>;

TAssociationStringObject::TAssociationStringObject(bool ALibererObjets, bool AIndexerObjets)
    : TAssociationStringObjectBase(nullptr, true, ALibererObjets, AIndexerObjets) {}

// Emptied here because the base destructor could no longer reach this LibererObjet.
TAssociationStringObject::~TAssociationStringObject() { Vider(); }

void TAssociationStringObject::LibererObjet(TObject*& objet) {
  delete objet;
  objet = nullptr;
}
