/*
 * Gives the record store its key comparison routines by forwarding to the framework's comparators,
 * adding code only where a result must be reduced to its sign or a value copied out first.
 */
#include "database/ComparaisonsCles.h"

#include <cstring>

#include "containers/TableIndices.h"

namespace {

Integer Signe(Integer r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); }

}  // namespace

Integer ComparerCardinal(const void* premier, const void* second, Integer extra) {
  return ComparerCardinaux(premier, second, extra);
}

Integer ComparerCardinalDecroissant(const void* premier, const void* second, Integer extra) {
  return ComparerCardinauxInverse(premier, second, extra);
}

Integer ComparerEntier(const void* premier, const void* second, Integer extra) {
  return ComparerEntiers(premier, second, extra);
}

Integer ComparerOctetsDecroissant(const void* premier, const void* second, Integer extra) {
  return ComparerOctetsInverse(premier, second, extra);
}

Integer ComparerOctetDecroissant(const void* premier, const void* second, Integer extra) {
  // Any positive answer becomes 1 and any negative one -1; in this descending order, 3 against 10
  // gives 1.
  return Signe(ComparerOctetInverse(premier, second, extra));
}

Integer ComparerChaineCourte(const void* premier, const void* second, Integer extra) {
  return ComparerChainesCourtes(premier, second, extra);
}

Integer ComparerReels(const void* premier, const void* second, Integer extra) {
  // The extra argument counts bytes: 24 compares up to three doubles.
  return ComparerDoubles(premier, second, extra);
}

Integer TableIndComparer(const void* premier, const void* second, Integer) {
  // Copied into aligned locals because a record field may lie at any address.
  TypeTableIndices a, b;
  std::memcpy(&a, premier, sizeof a);
  std::memcpy(&b, second, sizeof b);
  return TableIndComparer(a, b);
}
