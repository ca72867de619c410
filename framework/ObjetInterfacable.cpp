/*
 * Answers interface queries through the controller when there is one, else from the object's own
 * GetInterface chain, and keeps one reference on the controller for the object's lifetime.
 */
#include "framework/ObjetInterfacable.h"

TObjetInterfacable::TObjetInterfacable(IInterface* controller) : controller_(controller) {
  if (controller_) controller_->_AddRef();
}

TObjetInterfacable::~TObjetInterfacable() {
  if (controller_) controller_->_Release();
}

HRESULT TObjetInterfacable::QueryInterface(const TGUID& iid, void** obj) {
  // A failure here is final: the object's own GetInterface is not tried.
  if (controller_) return controller_->QueryInterface(iid, obj);
  if (GetInterface(iid, obj)) return S_OK;
  *obj = nullptr;
  return E_NOINTERFACE;
}

bool TObjetInterfacable::GetInterface(const TGUID& iid, void** obj) {
  if (iid == IInterface::IID) {
    *obj = static_cast<IInterface*>(this);
    return true;
  }
  return TObject::GetInterface(iid, obj);
}
