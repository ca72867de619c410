// The three-key sort table the student lists sort their rows with: one
// record per shown element holding three 40-character sort texts and the
// element's record number, in a record table (database/RecordStore.h) with
// three indexes: 1 the three texts ascending, in the French collation
// without regard to case; 2 the record number (unique), to find an
// element's row back; 3 the three texts descending, compared on their lower
// case byte by byte. Qt-free.
//
//   TypeTableTri* table = nullptr;
//   CreerTableTri(table);
//   CopierTexteCourt(nom, table->Texte1);
//   TexteDateTri(table->Texte2, naissance);
//   table->Numero = eleve;
//   XiAjouter(table);
//   for (bool lu = XiPremier(table, IndexTriCroissant); lu; lu = XiSuivant(table, IndexTriCroissant)) ...
//   LibererTableTri(table);
#pragma once

#include <string>

#include "platform/Types.h"

constexpr Integer LongueurTexteTri = 40;

// A record of the table: each text a length byte and up to 40 characters.
struct TypeTableTri {
  Byte Texte1[LongueurTexteTri + 1];
  Byte Texte2[LongueurTexteTri + 1];
  Byte Texte3[LongueurTexteTri + 1];
  Cardinal Numero;  // the element's record number
};
static_assert(sizeof(TypeTableTri) == 128);

constexpr Integer IndexTriCroissant = 1;
constexpr Integer IndexTriNumero = 2;
constexpr Integer IndexTriDecroissant = 3;

// Frees the table the holder points at (if any), then makes an empty one.
void CreerTableTri(TypeTableTri*& table);
// Frees the table and clears the holder; nothing when it holds none.
void LibererTableTri(TypeTableTri*& table);

// The lower-case forms compared byte by byte, sign reversed: 1 when a < b,
// -1 when a > b, 0 when equal.
Integer ComparerTexteDecroissant(const std::string& a, const std::string& b);
// The same on two length-prefixed texts of a record (extra: the field's
// size), the key-part routine of index 3.
Integer ComparerChaineCourteDecroissante(const void* premier, const void* second, Integer extra);
// The date as "yyyymmdd" in a 40-character text.
void TexteDateTri(Byte (&destination)[LongueurTexteTri + 1], TDateTime date);
// The first 40 characters of the text.
void CopierTexteCourt(const std::string& texte, Byte (&destination)[LongueurTexteTri + 1]);
// A text of a record as a string.
std::string LireTexteTri(const Byte (&texte)[LongueurTexteTri + 1]);
