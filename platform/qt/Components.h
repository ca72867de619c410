// Components: objects with an owner, a name and a tag. An owner frees the
// components it owns; components can ask to be told when another one goes
// away (free notification). Qt-free.
//
// Free components with Free() (or FreeAndNil): it marks the component as
// being destroyed before the C++ destructors of its classes run, as the
// original platform's BeforeDestruction does, so that parents and owners do
// not call back into a half-destroyed object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Object.h"
#include "platform/Sets.h"

Q_EXCEPTION(EComponentError, Exception)

enum TComponentStateItem {
  csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor, csUpdating, csFixups,
  csFreeNotification, csInline, csDesignInstance
};
using TComponentState = TSet<TComponentStateItem, 16>;
enum TOperation { opInsert, opRemove };

class TComponent;

// A reference that becomes null when the component is freed (deletion
// check after calling out into code that may free it).
class TComponentRef {
 public:
  TComponentRef() = default;
  explicit TComponentRef(TComponent* c);
  TComponent* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  std::shared_ptr<bool> alive_;
  TComponent* target_ = nullptr;
};

class TComponent : public TObject {
  Q_CLASS(TComponent, TObject)
 public:
  explicit TComponent(TComponent* owner = nullptr);
  ~TComponent() override;
  // Marks destroying, then deletes.
  void Free();

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  // Refuses a name another component of the same owner has (case-insensitive).
  virtual void SetName(const std::string& name);
  // A number or an object pointer kept for the program's own use.
  std::intptr_t Tag = 0;

  Integer ComponentCount() const { return Integer(components_.size()); }
  TComponent* Components(Integer i) const { return components_.at(std::size_t(i)); }
  Integer ComponentIndex() const;
  TComponent* FindComponent(const std::string& name) const;
  void InsertComponent(TComponent* c);
  void RemoveComponent(TComponent* c);
  void DestroyComponents();

  TComponentState ComponentState() const { return state_; }
  bool Destroying() const { return state_.Contains(csDestroying); }
  bool Loading() const { return state_.Contains(csLoading); }
  // Brackets a construction in code that stands for loading a form
  // description: csLoading and csReading are set until EndLoading, which calls
  // Loaded on this component and every component it owns.
  void BeginLoading();
  void EndLoading();

  void FreeNotification(TComponent* c);
  void RemoveFreeNotification(TComponent* c);

  // A weak reference to this component.
  TComponentRef Ref() { return TComponentRef(this); }
  const std::shared_ptr<bool>& AliveToken() const { return alive_; }

 protected:
  // Told when a component this one owns or watches is inserted or removed.
  virtual void Notification(TComponent* c, TOperation op);
  // After loading: clears csLoading.
  virtual void Loaded();
  // Sets csDestroying (and lets subclasses detach early); called by Free and the destructor.
  virtual void BeforeDestruction();
  void SetComponentState(TComponentStateItem item, bool on);

 private:
  void Insert(TComponent* c);
  void Remove(TComponent* c);

  TComponent* owner_ = nullptr;
  std::string name_;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
  TComponentState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Clears the variable, then frees the object (components through Free).
template <typename T>
void FreeAndNil(T*& p) {
  T* tmp = p;
  p = nullptr;
  if constexpr (std::is_base_of_v<TComponent, T>) {
    if (tmp) tmp->Free();
  } else {
    delete tmp;
  }
}
