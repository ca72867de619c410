/*
 * Builds and frees the sort table, and writes and reads its length-prefixed texts. CreerTableTri
 * ties the three indexes to fields of the record, so it has to run before a row is filled or
 * walked. Index 3 orders its texts through ComparerChaineCourteDecroissante, which turns both
 * fields into strings and leaves the verdict to ComparerTexteDecroissant.
 */
#include "viewmodel/lists/TableTri.h"

#include <algorithm>
#include <cstring>

#include "data/resources/UniteTable.h"
#include "database/ComparaisonsCles.h"
#include "database/RecordStore.h"
#include "platform/SysUtils.h"

namespace {

// The size counts the length byte, so 41 allows 40 characters; a size of 0 stays at 0 instead of
// becoming -1.
std::string TexteDeChamp(const void* champ, Integer taille) {
  return LireChaineCourte(static_cast<const Byte*>(champ), std::max<Integer>(taille - 1, 0));
}

}  // namespace

void CreerTableTri(TypeTableTri*& table) {
  LibererTableTri(table);
  XiCreer(table, 0, sizeof(TypeTableTri), 3);
  // The key declarations below take addresses inside the record, so a null table must stop here.
  if (!table) return;
  constexpr Integer taille = LongueurTexteTri + 1;
  XiDeclarerIndex(table, IndexTriCroissant, 3, false);
  XiDeclarerCle(table, IndexTriCroissant, 1, &table->Texte1, taille, ComparerChaineCourte);
  XiDeclarerCle(table, IndexTriCroissant, 2, &table->Texte2, taille, ComparerChaineCourte);
  XiDeclarerCle(table, IndexTriCroissant, 3, &table->Texte3, taille, ComparerChaineCourte);
  XiDeclarerIndex(table, IndexTriNumero, 1, true);
  XiDeclarerCle(table, IndexTriNumero, 1, &table->Numero, 4, ComparerCardinal);
  XiDeclarerIndex(table, IndexTriDecroissant, 3, false);
  XiDeclarerCle(table, IndexTriDecroissant, 1, &table->Texte1, taille, ComparerChaineCourteDecroissante);
  XiDeclarerCle(table, IndexTriDecroissant, 2, &table->Texte2, taille, ComparerChaineCourteDecroissante);
  XiDeclarerCle(table, IndexTriDecroissant, 3, &table->Texte3, taille, ComparerChaineCourteDecroissante);
}

void LibererTableTri(TypeTableTri*& table) {
  if (!table) return;
  TypeTableTri* t = table;
  // Cleared before XiLiberer runs, so the holder never points at a table being freed.
  table = nullptr;
  XiLiberer(t);
}

Integer ComparerTexteDecroissant(const std::string& a, const std::string& b) {
  const Integer c = AnsiLowerCase(a).compare(AnsiLowerCase(b));
  return c < 0 ? 1 : c > 0 ? -1 : 0;
}

Integer ComparerChaineCourteDecroissante(const void* premier, const void* second, Integer extra) {
  return ComparerTexteDecroissant(TexteDeChamp(premier, extra), TexteDeChamp(second, extra));
}

void TexteDateTri(Byte (&destination)[LongueurTexteTri + 1], TDateTime date) {
  // With the year first, text order is date order: 20050131 comes before 20051201.
  CopierTexteCourt(FormatDateTime("yyyymmdd", date), destination);
}

void CopierTexteCourt(const std::string& texte, Byte (&destination)[LongueurTexteTri + 1]) {
  EcrireChaineCourte(destination, LongueurTexteTri, texte.substr(0, LongueurTexteTri));
}

std::string LireTexteTri(const Byte (&texte)[LongueurTexteTri + 1]) { return LireChaineCourte(texte, LongueurTexteTri); }
