// Saving and loading objects through a formatter: the interfaces a
// serialisable object offers, and the serialisation modes (class references
// whose class operations save, load and re-create an object in a particular
// way, such as the network objects' requests and replies).
#pragma once

#include "framework/ObjetInterfacable.h"

class IFormatter;

// The class operations of a serialisation mode. The formatter hands itself
// over as its IInterface; the mode asks it for IFormatter.
struct TCustomFormatSerialisationMeta : TClassInfo {
  void (*SauverObjet)(TObject* objet, IInterface* formateur);
  void (*ChargerObjet)(TObject* objet, IInterface* formateur);
  TObject* (*CreerObjet)(TClass classe, IInterface* formateur);

  template <class T>
  static TCustomFormatSerialisationMeta Of(TClassInfo base) {
    return {base, &T::SauverObjet, &T::ChargerObjet, &T::CreerObjet};
  }
};
// A "class of TCustomFormatSerialisation"; nullptr stands for no mode.
using TFormatSerialisationClass = const TCustomFormatSerialisationMeta*;

// Base of the serialisation modes. A mode is used only as a class reference:
// each mode class declares itself with
//   Q_CLASS_META(TMonMode, TCustomFormatSerialisation, TCustomFormatSerialisationMeta)
// and hides the three static operations below with its own.
class TCustomFormatSerialisation : public TObjetInterfacable {
  Q_CLASS_META(TCustomFormatSerialisation, TObjetInterfacable, TCustomFormatSerialisationMeta)
 public:
  static void SauverObjet(TObject* objet, IInterface* formateur) {}
  static void ChargerObjet(TObject* objet, IInterface* formateur) {}
  static TObject* CreerObjet(TClass classe, IInterface* formateur) { return nullptr; }

  // The mode behind a class reference (as found in the class-name registry),
  // nullptr when the class is not a serialisation mode.
  static TFormatSerialisationClass ModeDeClasse(TClass classe) {
    return classe && classe->InheritsFrom(StaticClass()) ? static_cast<TFormatSerialisationClass>(classe)
                                                         : nullptr;
  }
};

// An object that writes its fields to a formatter and reads them back, in one
// fixed order. `mode` (or nullptr) is passed on unchanged to the nested
// objects it writes or reads.
class ISerializable : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{F891A438-1D4D-4C8A-AE52-642A95678D76}");
  virtual void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) = 0;
  virtual void Charger(IFormatter* formateur, TFormatSerialisationClass mode) = 0;
};

// An object that writes itself whole (class name, mode, fields) to a formatter.
class ISauvegardable : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{AC5C3C73-E455-4879-B32E-79679FB15735}");
  virtual void SauverDans(IFormatter* formateur, TFormatSerialisationClass mode) = 0;
};
