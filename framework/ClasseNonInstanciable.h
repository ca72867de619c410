// Root of the classes that hold only class operations (conversions, bit-set
// methods, file and path utilities, finalisable singletons). They are never
// instantiated: their operations are static members. They carry Q_CLASS so
// that a class reference can name them (class finalisation registers them by
// class).
#pragma once

#include "platform/Object.h"

class TClasseNonInstanciable : public TObject {
  Q_CLASS(TClasseNonInstanciable, TObject)
 public:
  TClasseNonInstanciable() = delete;
};
