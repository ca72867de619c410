// Objects that know how to order themselves, and the generic object order.
#pragma once

#include <cstdint>

#include "framework/ObjetInterfacable.h"
#include "platform/Types.h"

class IComparable : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}");
  // -1, 0 or +1 for (this, autre); `parametre` is the caller's comparison
  // context (a typed array's ContexteComparaison).
  virtual Integer ComparerA(TObject* autre, std::intptr_t parametre) = 0;
};

// An interfaced object that implements IComparable; descendants give ComparerA.
class TCustomComparable : public TObjetInterfacable, public IComparable {
  Q_CLASS(TCustomComparable, TObjetInterfacable)
 public:
  explicit TCustomComparable(IInterface* controller = nullptr) : TObjetInterfacable(controller) {}
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override;
};

// When both objects support IComparable, A's ComparerA(B, parametre);
// otherwise the order of their addresses (unsigned, full width): -1, 0, +1.
Integer ComparerObjets(TObject* a, TObject* b, std::intptr_t parametre);
