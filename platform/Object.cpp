/*
 * Answers interface queries on objects and formats GUIDs as text. Supports asks an object's
 * IInterface first and falls back to the object's own interface table.
 */
#include "platform/Object.h"

#include <cstdio>

std::string TGUID::ToString() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", D1, D2, D3,
                D4[0], D4[1], D4[2], D4[3], D4[4], D4[5], D4[6], D4[7]);
  return buf;
}

bool TObject::GetInterface(const TGUID&, void** obj) {
  *obj = nullptr;
  return false;
}

bool Supports(TObject* obj, const TGUID& iid, void** intf) {
  *intf = nullptr;
  if (!obj) return false;
  void* unk = nullptr;
  if (obj->GetInterface(IInterface::IID, &unk) && unk) {
    if (static_cast<IInterface*>(unk)->QueryInterface(iid, intf) == S_OK && *intf) return true;
  }
  *intf = nullptr;
  // QueryInterface may have failed with a pointer left behind, hence the reset before this second
  // attempt.
  return obj->GetInterface(iid, intf);
}

bool Supports(IInterface* intf, const TGUID& iid, void** out) {
  *out = nullptr;
  return intf && intf->QueryInterface(iid, out) == S_OK && *out;
}
