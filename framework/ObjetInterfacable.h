// Objects that implement interfaces without reference counting, optionally
// answering every interface query through a controller.
#pragma once

#include "platform/Object.h"

// A class deriving from TObjetInterfacable and from further interfaces holds
// one IInterface base per interface: this macro answers all of them with the
// base's behaviour. Put it in the public section of such a class.
#define Q_INTERFACED(Base)                                                            \
  HRESULT QueryInterface(const TGUID& iid, void** obj) override {                     \
    return Base::QueryInterface(iid, obj);                                            \
  }                                                                                   \
  Integer _AddRef() override { return 1; }                                            \
  Integer _Release() override { return 1; }

class TObjetInterfacable : public TObject, public IInterface {
  Q_CLASS(TObjetInterfacable, TObject)
 public:
  explicit TObjetInterfacable(IInterface* controller = nullptr);
  ~TObjetInterfacable() override;

  // With a controller, every query (IInterface included) is its answer;
  // otherwise the object's own interface table answers.
  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  Integer _AddRef() override { return 1; }
  Integer _Release() override { return 1; }

  bool GetInterface(const TGUID& iid, void** obj) override;
  IInterface* Controller() const { return controller_; }

 private:
  IInterface* controller_;
};
