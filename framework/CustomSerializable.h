// The base of the framework's serialisable objects: an interfaced object that
// writes its fields to a formatter and reads them back (ISerializable), and
// writes itself whole, class name first (ISauvegardable).
//
//   class TPoint : public TCustomSerializable {
//     Q_CLASS(TPoint, TCustomSerializable)
//    public:
//     void Sauver(IFormatter* f, TFormatSerialisationClass mode) override {
//       TCustomSerializable::Sauver(f, mode);      // always the inherited one first
//       f->EcrireInteger(X);
//     }
//     void Charger(IFormatter* f, TFormatSerialisationClass mode) override {
//       TCustomSerializable::Charger(f, mode);
//       f->LireInteger(X);
//     }
//     Integer X = 0;
//   };
//   Q_INSCRIRE_CLASSES(TPoint)                     // in the .cpp: found by name at start-up
//
// Class-name registration. A stream names the classes of its objects, so every
// class that can be read back is registered with TGestionnaireNomsDeClasse:
// at start-up by Q_INSCRIRE_CLASSES in the unit that defines it, and again by
// the object itself the first time it saves (the earliest moment the actual
// class of a C++ object is known: a base constructor only sees its own class).
#pragma once

#include "framework/Formatter.h"
#include "framework/GestionnaireNomsDeClasse.h"
#include "framework/ISerializable.h"
#include "framework/ObjetInterfacable.h"

class TCustomSerializable : public TObjetInterfacable, public ISauvegardable, public ISerializable {
  Q_CLASS(TCustomSerializable, TObjetInterfacable)
 public:
  explicit TCustomSerializable(IInterface* controleur = nullptr) : TObjetInterfacable(controleur) {}

  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // Nothing of its own; registers the object's class by name the first time.
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override {}
  // The formatter's EcrireObjet of this object: class name, mode name or
  // "NIL", then Sauver.
  void SauverDans(IFormatter* formateur, TFormatSerialisationClass mode) override;

 private:
  bool classeInscrite_ = false;
};

// Registers classes by name when the program starts. Put it in the .cpp file
// that defines the classes (namespace scope):
//   Q_INSCRIRE_CLASSES(TResultat, EResultat)
namespace quillon_detail {
template <class... C>
bool InscrireClasses() {
  (InscrireClasse(C::StaticClass()), ...);
  return true;
}
}  // namespace quillon_detail
#define Q_INSCRIRE_CLASSES_CONCAT2(a, b) a##b
#define Q_INSCRIRE_CLASSES_CONCAT(a, b) Q_INSCRIRE_CLASSES_CONCAT2(a, b)
#define Q_INSCRIRE_CLASSES(...)                                                        \
  namespace {                                                                          \
  [[maybe_unused]] const bool Q_INSCRIRE_CLASSES_CONCAT(qClassesInscrites_, __COUNTER__) = \
      ::quillon_detail::InscrireClasses<__VA_ARGS__>();                                \
  }

// Reading class names back (descriptions, lists): the empty text stands for
// no class, "TObject" for the root class; any other name must be registered,
// else the load stops with EReadError naming it (a stream never gets a class
// it does not name, and never a nil one it would write back as nothing).
TClass ClasseDeNomLu(const std::string& nom);
// The name written for a class reference: its stored name, "" for nil.
std::string NomDeClasse(TClass classe);

// Checks a count just read before anything is made for it: a negative count,
// or one whose items (each at least `octetsMinimum` bytes) cannot fit in what
// is left of the stream, stops the load with EReadError naming `quoi`.
void VerifierNombreLu(IFormatter* formateur, Integer nombre, Integer octetsMinimum, const char* quoi);
