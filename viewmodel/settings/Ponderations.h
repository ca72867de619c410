// The weightings' values and texts without widgets. A weighting is an
// unsigned count of 1/36000 (36000 is 1: an hour counts one hour); the
// entry refuses values above 10 (360000). The texts by format, the value of
// an entered fraction or decimal, computed in 64 bits and checked before
// it is narrowed to the stored 32 bits. Qt-free.
//
//   FormaterPonderation(54000, 6)   // "3/2"
//   Int64 v = ValeurFractionPonderation(150, 100);   // 54000
#pragma once

#include <string>

#include "platform/Types.h"

constexpr Cardinal PonderationUnite = 36000;
constexpr Int64 PonderationMaximum = 360000;

// The user's format for format 0: the courses list's weighting format kept
// in the user's settings, ReglagesConserves.PonderationListeCours, under
// another name (one storage, so the settings read give it at once).
extern Byte& FormatPonderationParDefaut;

// The text of a value in a format: 0 the user's format (6 while it is none
// of 1 to 10); 1 the integer, 2 minutes per hour, 3 and
// 4 the duration of a weighted hour (3 with seconds and tenths), 5 "v/36000",
// 6 the reduced fraction ("n/d", or "n"), 7 and 8 its numerator and
// denominator, 9 the value with three decimals (the settings' separator),
// 10 the same followed by the ellipsis when it is rounded; others empty.
std::string FormaterPonderation(Cardinal valeur, Byte format);
// The text of the weightings table's current record in a format; empty
// without a current record, or for the neutral weighting (36000) when
// `videSiNeutre`.
std::string FormaterPonderationCourante(Byte format, bool videSiNeutre);
// The same for a record number (empty when it does not exist); the
// table's current record is kept.
std::string FormaterPonderationNumero(Cardinal numero, Byte format, bool videSiNeutre);
// The ellipsis of format 10 (one character of the code page).
extern const char* const MarqueValeurApprochee;

// The value of numerator x 36000 div denominator, in 64 bits; -1 for a zero
// denominator.
Int64 ValeurFractionPonderation(Int64 numerateur, Int64 denominateur);
// A decimal text (comma or point) x 36000, rounded to the nearest; -1 when
// the text is no number.
Int64 ValeurDecimalePonderation(const std::string& texte);
// Whether a computed value may be stored: 0 to 360000 (a value that would
// wrap when narrowed to 32 bits is refused here).
bool PonderationAcceptable(Int64 valeur);
