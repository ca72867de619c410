/*
 * Forwards interface queries to an optional controller, on which the list holds one reference from
 * construction to destruction, and otherwise answers them from its own table.
 */
#include "framework/ListeObjetsInterfacable.h"

TListeObjetsInterfacable::TListeObjetsInterfacable(bool possedeObjets, IInterface* controller)
    : TObjectList(possedeObjets), controller_(controller) {
  if (controller_) controller_->_AddRef();
}

TListeObjetsInterfacable::~TListeObjetsInterfacable() {
  if (controller_) controller_->_Release();
}

HRESULT TListeObjetsInterfacable::QueryInterface(const TGUID& iid, void** obj) {
  if (controller_) return controller_->QueryInterface(iid, obj);
  if (GetInterface(iid, obj)) return S_OK;
  *obj = nullptr;
  return E_NOINTERFACE;
}

bool TListeObjetsInterfacable::GetInterface(const TGUID& iid, void** obj) {
  // The list answers for IInterface itself; other identifiers go to the base class.
  if (iid == IInterface::IID) {
    *obj = static_cast<IInterface*>(this);
    return true;
  }
  return TObjectList::GetInterface(iid, obj);
}
