// Helpers of the framework's saving tests: an object saved whole by the
// binary formatter, and bytes read back into a new object.
#pragma once

#include <memory>
#include <vector>

#include "framework/Formatter.h"
#include "platform/Streams.h"
#include "platform/Types.h"

namespace essais_sauvegarde {

// The bytes `EcrireObjet` writes for `objet` (class name, mode, contents).
inline std::vector<Byte> Sauver(TObject* objet) {
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  f.EcrireObjet(objet, nullptr);
  return flux.Bytes();
}

// The object `LireObjet` makes from `octets`; what it raises goes through.
inline std::unique_ptr<TObject> Relire(const std::vector<Byte>& octets) {
  TMemoryStream flux;
  flux.Write(octets.data(), Integer(octets.size()));
  flux.SetPosition(0);
  TBinaryFormatter f(&flux, false);
  return std::unique_ptr<TObject>(f.LireObjet());
}

}  // namespace essais_sauvegarde
