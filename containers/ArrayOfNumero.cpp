/*
 * Keeps the registration and the destructor of the record-number array together.
 */
#include "containers/ArrayOfNumero.h"

#include "framework/CustomSerializable.h"

Q_INSCRIRE_CLASSES(TArrayOfNumero)

TArrayOfNumero::~TArrayOfNumero() = default;
