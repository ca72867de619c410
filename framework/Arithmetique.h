// Saturating integer arithmetic with markers for plus and minus infinity
// (place values of the placement engine, where a cost can be impossible and
// sums must not wrap around) and bit counts over bytes and blocks.
#pragma once

#include <cstddef>

#include "framework/ClasseNonInstanciable.h"
#include "platform/Types.h"

// Infinity markers. The most negative value of each width (-2147483648,
// -32768) is never produced: minus infinity is the negation of plus infinity.
inline constexpr Integer PlusInfini = 2147483647;
inline constexpr Integer MoinsInfini = -2147483647;
inline constexpr Integer MinimumFini = -2147483646;  // lowest finite value
inline constexpr SmallInt PlusInfini16 = 32767;
inline constexpr SmallInt MoinsInfini16 = -32767;
inline constexpr SmallInt MinimumFini16 = -32766;

// Class operations only; never instantiated.
class TMethodesMathematique : public TClasseNonInstanciable {
  Q_CLASS(TMethodesMathematique, TClasseNonInstanciable)
 public:
  // X += N saturating: an infinity in X stays, an infinity in N replaces X,
  // an overflow upwards gives PlusInfini, one downwards stops at MinimumFini.
  // Answers true when X ends at MoinsInfini or was clamped to MinimumFini.
  static bool AjouterSature(Integer& x, Integer n);
  // The same in 16 bits (week values), except that an infinity in N
  // replaces X even when X is infinite.
  static bool AjouterSature16(SmallInt& x, SmallInt n);
  // A x B, or the infinity marker of the product's sign when it would not
  // fit (zero counting as positive).
  static Integer MultiplierSature(Integer a, Integer b);

  static Integer NombreBitsOctet(Byte octet);
  // Set bits of a block of `longueur` bytes (0 for an empty block).
  static Integer NombreBits(const void* bloc, Integer longueur);
};
