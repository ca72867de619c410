// The collectable interface: objects that gather others and know how to
// collect (free or release) what they gathered. The garbage collector asks
// for it when an object is confided (a confided collectable stops collecting
// by itself); the collectable lists implement it.
#pragma once

#include "platform/Interfaces.h"
#include "platform/Sets.h"
#include "platform/Types.h"

class TResultat;

enum TypeOptionCollecte : Byte {
  OC_Globale = 0,
  OC_AvecDestruction = 1,
  OC_AvecTrace = 2,
  OC_AvecMessage = 3,
};
// A set of collection options (one byte in the original layout).
using TypeOptionsCollecte = TSet<TypeOptionCollecte, 8>;

class ICollectable : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{1EE055C0-D5B4-48C8-897A-B737F2B99A5B}");
  virtual TypeOptionsCollecte GetOptions() = 0;
  virtual void SetOptions(TypeOptionsCollecte options) = 0;
  virtual Boolean GetCollecteActive() = 0;
  virtual void SetCollecteActive(Boolean actif) = 0;
  virtual void AjouterOptions(TypeOptionsCollecte options) = 0;
  virtual void RetirerOptions(TypeOptionsCollecte options) = 0;
  // Collects with the options shared by `options` and the collectable's;
  // failures become children of `erreur` (created at the first one).
  virtual void Collecter(TypeOptionsCollecte options, TResultat*& erreur) = 0;
};
