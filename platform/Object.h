// The root object, class references and interface queries.
//
// A class reference (`TClass`) is a pointer to the class's one TClassInfo:
// its stored name (the name written into streams, e.g. "TErreur"), its parent
// and a factory of blank instances (the "virtual constructor" that the
// class-name registry uses to re-create objects read back from a stream).
// Every class of the object model declares itself with Q_CLASS in its body:
//
//   class TErreur : public TResultat {
//     Q_CLASS(TErreur, TResultat)
//    public:
//     ...
//   };
//
// Families with virtual class operations derive a metaclass from TClassInfo
// and declare themselves with Q_CLASS_META (see docs/conventions.md).
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/Interfaces.h"
#include "platform/Types.h"

class TObject;

struct TClassInfo {
  const char* Name;           // the class name as stored in streams
  const TClassInfo* Parent;   // nullptr for TObject
  TObject* (*CreateBlank)();  // nullptr for abstract classes or classes without a blank state

  bool InheritsFrom(const TClassInfo* ancestor) const noexcept {
    for (const TClassInfo* c = this; c; c = c->Parent)
      if (c == ancestor) return true;
    return false;
  }
  std::string ClassName() const { return Name; }
  // A blank instance, or nullptr when the class cannot make one.
  TObject* NewInstance() const { return CreateBlank ? CreateBlank() : nullptr; }
};
using TClass = const TClassInfo*;

namespace quillon_detail {
template <typename T>
TObject* CreateBlankOf() {
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    return new T();
  else
    return nullptr;
}
template <typename T>
constexpr TObject* (*BlankFactory())() {
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    return &CreateBlankOf<T>;
  else
    return nullptr;
}
}  // namespace quillon_detail

#define Q_CLASS_NAMED(Name, Parent, StoredName)                                         \
 public:                                                                                \
  static TClass StaticClass() noexcept {                                                \
    static const TClassInfo info{StoredName, Parent::StaticClass(),                     \
                                 ::quillon_detail::BlankFactory<Name>()};               \
    return &info;                                                                       \
  }                                                                                     \
  TClass ClassType() const noexcept override { return StaticClass(); }                  \
                                                                                        \
 private:

#define Q_CLASS(Name, Parent) Q_CLASS_NAMED(Name, Parent, #Name)

// Same, with a metaclass `Meta` (a struct deriving from TClassInfo whose extra
// members are the class operations); Meta::Of<Name>() must return a constexpr-
// constructible Meta given the base TClassInfo fields.
#define Q_CLASS_META(Name, Parent, Meta)                                                \
 public:                                                                                \
  static const Meta* StaticClass() noexcept {                                           \
    static const Meta info = Meta::template Of<Name>(                                   \
        TClassInfo{#Name, Parent::StaticClass(), ::quillon_detail::BlankFactory<Name>()}); \
    return &info;                                                                       \
  }                                                                                     \
  TClass ClassType() const noexcept override { return StaticClass(); }                  \
                                                                                        \
 private:

// Root of every class of the object model. Objects are freed by their owner
// (or by the garbage collector for objects confided to it).
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static TClass StaticClass() noexcept {
    static const TClassInfo info{"TObject", nullptr, &quillon_detail::CreateBlankOf<TObject>};
    return &info;
  }
  virtual TClass ClassType() const noexcept { return StaticClass(); }
  std::string ClassName() const { return ClassType()->Name; }
  bool InheritsFrom(TClass c) const noexcept { return ClassType()->InheritsFrom(c); }
  template <typename T>
  bool Is() const noexcept { return InheritsFrom(T::StaticClass()); }

  // The object's own interface table: answers the interface `iid` when this
  // class (or an ancestor) implements it. Classes that implement interfaces
  // override it, answer their own and then ask their parent.
  virtual bool GetInterface(const TGUID& iid, void** obj);
};

// Helper for GetInterface overrides: answers interface I of `self`.
template <typename I, typename T>
inline bool InterfaceEntry(T* self, const TGUID& iid, void** obj) {
  if (iid == I::IID) {
    *obj = static_cast<I*>(self);
    return true;
  }
  return false;
}

// The platform's Supports on an object reference: first the object's
// IInterface and its QueryInterface (a controller answers there), then the
// object's own interface table.
bool Supports(TObject* obj, const TGUID& iid, void** intf);
// Supports on an interface reference: QueryInterface only.
bool Supports(IInterface* intf, const TGUID& iid, void** out);

template <typename I>
I* SupportsAs(TObject* obj) {
  void* p = nullptr;
  return obj && Supports(obj, I::IID, &p) ? static_cast<I*>(p) : nullptr;
}
template <typename I>
I* SupportsAs(IInterface* intf) {
  void* p = nullptr;
  return intf && Supports(intf, I::IID, &p) ? static_cast<I*>(p) : nullptr;
}
