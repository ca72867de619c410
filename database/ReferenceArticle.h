// Article references: how the article database designates one article (a row
// of an article table), and the typed array that holds them.
//
// An article table numbers its articles from 1; a reference holds the row,
// which is the number minus one. The value NumeroAucun (0x7FFFFFFF, the
// largest signed 32-bit value) means "no article, no row, no position"
// wherever a number, a row or a position is answered.
//
//   the empty reference    Table nil, IndiceArticle 0   (zero value of fields)
//   the absent reference   Table nil, IndiceArticle NumeroAucun
//
// A reference is empty (designates nothing) exactly when it has no table:
// row 0 is an ordinary row.
#pragma once

#include <string>

#include "containers/TypedArray.h"

class TCustomTable;
class TCustomTraceur;

constexpr Integer NumeroAucun = 0x7FFFFFFF;

struct TypeReferenceArticle {
  // Kept with the element and copied with the record; never compared,
  // stored or traced. Not owned.
  IInterface* Parametre = nullptr;
  Integer IndiceArticle = 0;
  TCustomTable* Table = nullptr;

  bool EstVide() const { return Table == nullptr; }
  static TypeReferenceArticle Vide() { return {}; }
  static TypeReferenceArticle Absente() { return {nullptr, NumeroAucun, nullptr}; }
  static TypeReferenceArticle Vers(TCustomTable* table, Integer indice) { return {nullptr, indice, table}; }
};

class TArrayOfReferenceArticle;

// The element functions of article references.
struct TMethodesReferenceArticle {
  TMethodesReferenceArticle() = delete;
  using Element = TypeReferenceArticle;
  static constexpr const char* NomElement = "TypeReferenceArticle";

  static TArrayOfReferenceArticle* CreerTableau(Integer elementsParPage, bool dynamique,
                                                bool libererElements, bool temporaire);
  // IndiceArticle and Table (not Parametre). A TParametreAssignationChamp
  // naming a target base re-targets Table to that base's only table of the
  // same article class (nil when it has none or several).
  static void Copier(const TypeReferenceArticle& e, TypeReferenceArticle& copie,
                     TCustomParametre* contexte);
  // Without context: table identity (unsigned address), then row (unsigned).
  // With a context, which must be an integer typed parameter
  // (TParametreInteger*, else EInvalidCast) holding a field number: the
  // values of that field of each table.
  static Integer Comparer(const TypeReferenceArticle& a, const TypeReferenceArticle& b,
                          TContexteComparaison contexte, Integer parametre);
  // The referenced article's field values joined by " | "; empty when the
  // table is nil, its tracing is off or the article does not exist.
  static std::string EnTexte(const TypeReferenceArticle& e);
  static void Tracer(const TypeReferenceArticle& e, bool detaille, std::string& texte,
                     TCustomTraceur* traceur);
  // Nothing is stored per element; a loaded slot holds the empty reference.
  static void Ecrire(const TypeReferenceArticle& e, IFormatter& formateur, TClass mode) {}
  static TypeReferenceArticle Lire(IFormatter& formateur, TClass mode) { return {}; }
};

Q_TYPED_ARRAY(TArrayOfReferenceArticle, TMethodesReferenceArticle);

inline TArrayOfReferenceArticle* TMethodesReferenceArticle::CreerTableau(Integer elementsParPage,
                                                                         bool dynamique,
                                                                         bool libererElements,
                                                                         bool temporaire) {
  return new TArrayOfReferenceArticle(elementsParPage, dynamique, libererElements, temporaire);
}
