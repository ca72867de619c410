// Compare routines of key parts, handed to XiDeclarerCle (database/RecordStore.h).
// Each takes the addresses of the same field in two records and the key
// part's extra argument, and answers -1, 0 or 1. Fields are read with
// unaligned loads: rows are only as aligned as their record size makes them.
//
// The record store's names for the framework's key comparators
// (framework/ComparateursCles.h, which also gives ComparerOctets and
// ComparerDomaines), plus the comparison of record-number sets.
#pragma once

#include "framework/ComparateursCles.h"
#include "platform/Types.h"

// Unsigned 32-bit, ascending (extra 4, not used).
Integer ComparerCardinal(const void* premier, const void* second, Integer extra);
// Unsigned 32-bit, descending (extra 4 or 1, not used).
Integer ComparerCardinalDecroissant(const void* premier, const void* second, Integer extra);
// Signed 32-bit, ascending (extra 4 or 8, not used: one value is compared).
Integer ComparerEntier(const void* premier, const void* second, Integer extra);
// `extra` bytes as unsigned bytes in memory order; 0 bytes (or fewer) compare equal.
Integer ComparerOctetsDecroissant(const void* premier, const void* second, Integer extra);
// One unsigned byte, descending, -1/0/+1 (ComparerOctet answers the difference).
Integer ComparerOctetDecroissant(const void* premier, const void* second, Integer extra);
// Length-prefixed strings (a length byte, then the characters, Windows-1252),
// French collation ignoring case, string sort (CollateStringCI). `extra` is
// the field's declared size: a length byte above it - 1 is cut to it, so that
// a damaged length never reads past the field.
Integer ComparerChaineCourte(const void* premier, const void* second, Integer extra);
// extra div 8 consecutive doubles, in order, until two differ; two doubles
// are equal when they differ by at most 1e-12 times the smaller magnitude (and
// at least by 1e-12).
Integer ComparerReels(const void* premier, const void* second, Integer extra);
// Two TypeTableIndices held in the records: fewer values is lower; with as
// many values, the values in order as unsigned 32-bit (extra not used).
Integer TableIndComparer(const void* premier, const void* second, Integer extra);
