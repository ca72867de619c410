// Classes whose class-level state (singletons: tracers, registries, service
// managers) is freed when the program ends.
//
// A finalisable class registers itself the first time it creates its
// singleton; at program end FinaliserClasses calls each registered class's
// Finaliser, first registered first finalised.
//
//   class TMonRegistre : public TClasseFinalisable {
//     Q_CLASS_META(TMonRegistre, TClasseFinalisable, TClasseFinalisableMeta)
//    public:
//     static void Finaliser() { delete instance_; instance_ = nullptr; }
//     static TTruc& Instance() {
//       if (!instance_) { instance_ = new TTruc; InscrireAFinaliser(StaticClass()); }
//       return *instance_;
//     }
//    private:
//     static inline TTruc* instance_ = nullptr;   // plain pointer: safe at exit
//   };
//
// FinaliserClasses runs when the application calls it at the end of main and,
// failing that, from a static object's destructor of this unit when the
// process exits. A Finaliser therefore keeps its state in plain pointers (not
// in objects with static destructors, which may already be gone).
#pragma once

#include <type_traits>
#include <vector>

#include "framework/ClasseNonInstanciable.h"
#include "platform/Types.h"

class TClasseFinalisable;

// Metaclass of the finalisable classes: the class reference plus the class
// operation Finaliser.
struct TClasseFinalisableMeta : TClassInfo {
  void (*Finaliser)();

  template <class T>
  static TClasseFinalisableMeta Of(TClassInfo base) {
    if constexpr (std::is_same_v<T, TClasseFinalisable>)
      return {base, nullptr};  // abstract
    else
      return {base, &T::Finaliser};
  }
};
// "class of TClasseFinalisable".
using TClasseFinalisableClass = const TClasseFinalisableMeta*;

class TClasseFinalisable : public TClasseNonInstanciable {
  Q_CLASS_META(TClasseFinalisable, TClasseNonInstanciable, TClasseFinalisableMeta)
 public:
  // Appends the class to the process-wide register (created when absent)
  // unless it is already there.
  static void InscrireAFinaliser(TClasseFinalisableClass classe);
  // Each descendant declares `static void Finaliser();`, which frees its
  // class-level state.
};

// Finalises the registered classes in registration order, then frees the
// register. Runs once; a later registration starts a new register.
void FinaliserClasses();

// An ordered register of classes to finalise. The process has one; tests
// make their own.
class TRegistreFinalisation {
 public:
  constexpr TRegistreFinalisation() = default;
  // Creates the list when absent; appends `classe` unless already listed.
  void Inscrire(TClasseFinalisableClass classe);
  // While the list is not empty: takes its first class out and calls its
  // Finaliser (which may register classes again, appended and finalised in
  // turn); stops once the calls exceed the count at the start plus 100. Then
  // frees the list. Answers the number of calls.
  Integer Finaliser();
  bool Existe() const { return liste_ != nullptr; }
  Integer Nombre() const { return liste_ ? static_cast<Integer>(liste_->size()) : 0; }
  // Frees the list without finalising anything.
  void Liberer();

 private:
  std::vector<TClasseFinalisableClass>* liste_ = nullptr;
};
