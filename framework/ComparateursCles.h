// Comparators of record-key parts. The record store declares each part of an
// index key as one of these, with the field's offset in the record and an
// extra argument; each takes the addresses of the same field in two records
// and answers a negative number, 0 or a positive number. Fields are read with
// unaligned loads (rows are only as aligned as their record size makes them).
#pragma once

#include "platform/Types.h"

// `extra` bytes as unsigned bytes in memory order, the first difference
// deciding (-1/+1); 0 bytes (or fewer) compare equal.
Integer ComparerOctets(const void* premier, const void* second, Integer extra);
Integer ComparerOctetsInverse(const void* premier, const void* second, Integer extra);
// Length-prefixed short strings (a length byte, then Windows-1252
// characters): French collation ignoring case, string sort (punctuation
// counts), -1/0/+1. When `extra` (the field's size) is at least 1, a length
// byte above extra - 1 is cut to it, so a damaged length never reads past
// the field.
Integer ComparerChainesCourtes(const void* premier, const void* second, Integer extra);
// One unsigned byte each: first - second (Inverse: second - first).
Integer ComparerOctet(const void* premier, const void* second, Integer extra);
Integer ComparerOctetInverse(const void* premier, const void* second, Integer extra);
// One unsigned 32-bit value each, ascending (Inverse: descending), -1/0/+1.
Integer ComparerCardinaux(const void* premier, const void* second, Integer extra);
Integer ComparerCardinauxInverse(const void* premier, const void* second, Integer extra);
// One signed 32-bit value each, ascending, -1/0/+1.
Integer ComparerEntiers(const void* premier, const void* second, Integer extra);
// extra div 4 unsigned 32-bit values in order, the first differing pair
// deciding; 0 bytes compare equal.
Integer ComparerSuiteCardinaux(const void* premier, const void* second, Integer extra);
// extra div 8 doubles in order, each pair compared as stored durations are
// (equal within max(min(|a|, |b|) x 1e-12, 1e-12); minus infinity below and
// plus infinity above every finite value, each equal only to itself;
// not-a-number last), the first unequal pair deciding; 0 bytes compare equal.
Integer ComparerDoubles(const void* premier, const void* second, Integer extra);
// Two 7-byte week sets: 0 when the 7 bytes are equal; otherwise the lowest
// week from 1 to 52 held by only one of them decides: -1 when the first holds
// it, +1 when the second does (0 when they differ only outside weeks 1-52).
Integer ComparerDomaines(const void* premier, const void* second, Integer extra);
