// An object list that implements interfaces without reference counting,
// optionally answering every interface query through a controller, exactly as
// TObjetInterfacable does.
#pragma once

#include "framework/ObjetInterfacable.h"
#include "platform/Classes.h"

class TListeObjetsInterfacable : public TObjectList, public IInterface {
  Q_CLASS(TListeObjetsInterfacable, TObjectList)
 public:
  // Owns its items (frees them on deletion and at destruction) when
  // `possedeObjets` is true.
  explicit TListeObjetsInterfacable(bool possedeObjets = true, IInterface* controller = nullptr);
  // Releases the controller, then the list frees its items when it owns them.
  ~TListeObjetsInterfacable() override;

  // With a controller, every query (IInterface included) is its answer;
  // otherwise the list's own interface table answers.
  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  Integer _AddRef() override { return 1; }
  Integer _Release() override { return 1; }

  bool GetInterface(const TGUID& iid, void** obj) override;
  IInterface* Controller() const { return controller_; }

 private:
  IInterface* controller_;
};
