/*
 * Answers interface queries for comparables and orders two objects by their own rule or by
 * address.
 */
#include "framework/Comparable.h"

bool TCustomComparable::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IComparable>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
}

Integer ComparerObjets(TObject* a, TObject* b, std::intptr_t parametre) {
  IComparable* ca = SupportsAs<IComparable>(a);
  if (ca && SupportsAs<IComparable>(b)) return ca->ComparerA(b, parametre);
  // Compared as unsigned integers, because the language guarantees no order for < between
  // unrelated pointers.
  const auto x = reinterpret_cast<std::uintptr_t>(a);
  const auto y = reinterpret_cast<std::uintptr_t>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}
