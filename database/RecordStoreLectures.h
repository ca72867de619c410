// Reading a table's records without moving it: a key found, a field read.
// The buffer, the current record and XiStatut stay as they are, so that a
// conversion or a walk may look records up in a table that another caller
// stands on.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>

#include "platform/Types.h"

// The number of the first record of `index` whose key equals the key that
// `cle` holds (a buffer of the record size, the key's fields where the
// record has them), 0 when none; the buffer, the current record and XiStatut
// stay as they are.
Cardinal XiTrouver(void* table, Integer index, const void* cle);
// Copies `taille` bytes of record `numero` from the field whose address in
// the table's buffer is `champ` into `vers`, without touching the current
// record or XiStatut; false, `vers` left as it is, when the record does not
// exist or the bytes lie outside the record.
bool XiCopierChamp(void* table, Cardinal numero, const void* champ, Integer taille, void* vers);
// Calls `faire(numero, ligne)` for each record in number order (free numbers
// skipped, as index 0 walks them) with its row read in place: a field at
// address `champ` in the table's buffer lies at ligne + (champ - table). No
// record is read into the buffer or made current; `faire` changes no record
// of the table. Cheaper than XiCopierChamp a record for a walk of a whole
// table (the free numbers followed in step rather than searched a record).
void XiPourChaqueLigne(void* table, const std::function<void(Cardinal numero, const Byte* ligne)>& faire);
// Where the field at address `champ` in the table's buffer lies in a row
// that XiPourChaqueLigne hands over.
inline std::ptrdiff_t XiDecalageChamp(const void* table, const void* champ) {
  return static_cast<const Byte*>(champ) - static_cast<const Byte*>(table);
}
// The value that such a row holds in the field `champ` of the table's
// buffer `table`.
template <class T>
T XiChampDeLigne(const Byte* ligne, const void* table, const T& champ) {
  static_assert(std::is_trivially_copyable_v<T>);
  T valeur;
  std::memcpy(&valeur, ligne + XiDecalageChamp(table, &champ), sizeof valeur);
  return valeur;
}
