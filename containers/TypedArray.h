// The typed-array family, for inclusion by instance units:
//   TCustomTypedArray<M>  the common logic (containers/TypedArrayCustom.h)
//   TTypedArray<M>        one block of slots (containers/TypedArrayPlain.h)
//   TTypedPagedArray<M>   pages of plain arrays (containers/TypedArrayPaged.h)
//   TTypedFixedArray<M>   every slot used (containers/TypedArrayFixed.h)
// where M is the element type's class of element functions (see
// containers/TypedArrayCustom.h).
//
// An instance unit declares its methods class and its public classes, which
// carry the stored names ("TArrayOfInteger"):
//
//   struct TMethodesInteger { using Element = Integer; ... };
//   Q_TYPED_ARRAY(TArrayOfInteger, TMethodesInteger);
//   Q_TYPED_PAGED_ARRAY(TPagedArrayOfInteger, TMethodesInteger);
//   Q_TYPED_FIXED_ARRAY(TFixedArrayOfInteger, TMethodesInteger);
//
// An instance whose public classes add behaviour (an object array that frees
// its elements) writes them out instead, on the same pattern.
#pragma once

#include "containers/TypedArrayCustom.h"
#include "containers/TypedArrayFixed.h"
#include "containers/TypedArrayPaged.h"
#include "containers/TypedArrayPlain.h"

#define Q_TYPED_ARRAY(Name, Methodes)                       \
  class Name : public TTypedArray<Methodes> {                \
    Q_CLASS_NAMED(Name, TTypedArray<Methodes>, #Name)        \
   public:                                                   \
    using TTypedArray<Methodes>::TTypedArray;                \
    Name() = default;                                        \
  }

#define Q_TYPED_PAGED_ARRAY(Name, Methodes)                  \
  class Name : public TTypedPagedArray<Methodes> {           \
    Q_CLASS_NAMED(Name, TTypedPagedArray<Methodes>, #Name)   \
   public:                                                   \
    using TTypedPagedArray<Methodes>::TTypedPagedArray;      \
    Name() = default;                                        \
  }

#define Q_TYPED_FIXED_ARRAY(Name, Methodes)                  \
  class Name : public TTypedFixedArray<Methodes> {           \
    Q_CLASS_NAMED(Name, TTypedFixedArray<Methodes>, #Name)   \
   public:                                                   \
    using TTypedFixedArray<Methodes>::TTypedFixedArray;      \
    Name() = default;                                        \
  }
