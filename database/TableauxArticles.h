// Typed arrays of the article database's own types: fields, articles,
// indexes, (base, table) pairs, access-path items, field type names and the
// (article class, transient table) pairs.
//
// None of these arrays releases its elements, whatever LibererElements says:
// the objects belong to the table, base or factory that holds the array.
// They store nothing per element except the access items (class name and
// field number) and the type names (name and class name); a loaded slot of
// the others holds nil or the empty pair.
//
// Orders (-1, 0, 1; texts compared with CompareText, ASCII case folding):
//   TArrayOfItemInfoAcces          class name, then field number (unsigned)
//   TArrayOfChamp                  context 0 names, 1 addresses, other: all equal
//   TArrayOfArticle                context 0 TArticle::Comparer, 1 creation
//                                  serial (the same article equal), other: all equal
//   TArrayOfIndex                  index names
//   TArrayOfBaseEtTable            base address only
//   TArrayOfTypeNomTypeEtClasseChamp  type name only
//   TArrayOfTableDeTransitoires    the same class equal, else class names, and
//                                  two classes of the same name answer 1
#pragma once

#include <string>

#include "containers/TypedArray.h"

class TArticle;
class TBase;
class TCustomChamp;
class TCustomFiltreArticle;
class TCustomTable;
class TCustomTraceur;
class TIndex;
class TTableDeTransitoires;
struct TCustomChampMeta;

// --- Access-path items --------------------------------------------------------

struct TypeItemInfoAcces {
  TClass ClasseArticle = nullptr;
  Integer NumeroChamp = 0;
  TCustomFiltreArticle* Filtre = nullptr;  // owned by the holder of the array
};

class TArrayOfItemInfoAcces;
struct TMethodesItemInfoAcces {
  TMethodesItemInfoAcces() = delete;
  using Element = TypeItemInfoAcces;
  static constexpr const char* NomElement = "TypeItemInfoAcces";
  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static Integer Comparer(const Element& a, const Element& b, TContexteComparaison, Integer);
  static void Tracer(const Element& e, bool detaille, std::string& texte, TCustomTraceur* traceur);
  // The class name, then the field number; the filter is not stored.
  static void Ecrire(const Element& e, IFormatter& formateur, TClass mode);
  // The class comes back through the class-name registry (nil when unknown).
  static Element Lire(IFormatter& formateur, TClass mode);
};
Q_TYPED_ARRAY(TArrayOfItemInfoAcces, TMethodesItemInfoAcces);

// --- Object references (fields, articles, indexes) -----------------------------

// What the three object arrays share: nothing stored, nil read back.
template <class Objet>
struct TMethodesReferenceObjet {
  TMethodesReferenceObjet() = delete;
  using Element = Objet*;
  static void Ecrire(const Element&, IFormatter&, TClass) {}
  static Element Lire(IFormatter&, TClass) { return nullptr; }
};

struct TMethodesChamp : TMethodesReferenceObjet<TCustomChamp> {
  static constexpr const char* NomElement = "TCustomChamp";
  // A clone of the field, completed by TCustomChamp::Assigner from the
  // field-assignment parameter (EInvalidCast without one).
  static void Copier(const Element& e, Element& copie, TCustomParametre* contexte);
  static Integer Comparer(const Element& a, const Element& b, TContexteComparaison contexte, Integer);
  static void Tracer(const Element& e, bool detaille, std::string& texte, TCustomTraceur* traceur);
};
Q_TYPED_ARRAY(TArrayOfChamp, TMethodesChamp);

struct TMethodesArticle : TMethodesReferenceObjet<TArticle> {
  static constexpr const char* NomElement = "TArticle";
  // No element copy is defined for articles: the copy shares the reference.
  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static Integer Comparer(const Element& a, const Element& b, TContexteComparaison contexte, Integer);
  static void Tracer(const Element& e, bool detaille, std::string& texte, TCustomTraceur* traceur);
};
Q_TYPED_ARRAY(TArrayOfArticle, TMethodesArticle);

struct TMethodesIndex : TMethodesReferenceObjet<TIndex> {
  static constexpr const char* NomElement = "TIndex";
  // A clone of the index, completed from the index-assignment parameter
  // (EInvalidCast without one).
  static void Copier(const Element& e, Element& copie, TCustomParametre* contexte);
  static Integer Comparer(const Element& a, const Element& b, TContexteComparaison, Integer);
  static void Tracer(const Element&, bool, std::string& texte, TCustomTraceur*) { texte.clear(); }
};
Q_TYPED_ARRAY(TArrayOfIndex, TMethodesIndex);

// --- (base, table) pairs ----------------------------------------------------------

struct TypeBaseEtTable {
  TBase* Base = nullptr;
  TCustomTable* Table = nullptr;
};
// The base's short trace text.
std::string TexteCourtBase(TBase* base);

struct TMethodesBaseEtTable {
  TMethodesBaseEtTable() = delete;
  using Element = TypeBaseEtTable;
  static constexpr const char* NomElement = "TypeBaseEtTable";
  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static Integer Comparer(const Element& a, const Element& b, TContexteComparaison, Integer);
  static void Tracer(const Element& e, bool detaille, std::string& texte, TCustomTraceur* traceur);
  static void Ecrire(const Element&, IFormatter&, TClass) {}
  static Element Lire(IFormatter&, TClass) { return {}; }
};
Q_TYPED_ARRAY(TArrayOfBaseEtTable, TMethodesBaseEtTable);

// --- Field type names -------------------------------------------------------------

struct TypeNomTypeEtClasseChamp {
  std::string Nom;                          // upper case
  const TCustomChampMeta* Classe = nullptr;  // the field class
};

struct TMethodesNomTypeEtClasseChamp {
  TMethodesNomTypeEtClasseChamp() = delete;
  using Element = TypeNomTypeEtClasseChamp;
  static constexpr const char* NomElement = "TypeNomTypeEtClasseChamp";
  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static Integer Comparer(const Element& a, const Element& b, TContexteComparaison, Integer);
  static void Tracer(const Element& e, bool detaille, std::string& texte, TCustomTraceur* traceur);
  // The name, then the class name; a class name the registry does not hold
  // reads back as nil (or a class that is no field class).
  static void Ecrire(const Element& e, IFormatter& formateur, TClass mode);
  static Element Lire(IFormatter& formateur, TClass mode);
};
Q_TYPED_ARRAY(TArrayOfTypeNomTypeEtClasseChamp, TMethodesNomTypeEtClasseChamp);

// --- (article class, transient table) pairs ----------------------------------------

struct TypeClasseEtTableDeTransitoires {
  TClass ClasseArticle = nullptr;
  TTableDeTransitoires* TableTransitoires = nullptr;
};

struct TMethodesClasseEtTableDeTransitoires {
  TMethodesClasseEtTableDeTransitoires() = delete;
  using Element = TypeClasseEtTableDeTransitoires;
  static constexpr const char* NomElement = "TypeClasseEtTableDeTransitoires";
  // No element copy is defined: the copy shares the pair.
  static void Copier(const Element& e, Element& copie, TCustomParametre*) { copie = e; }
  static Integer Comparer(const Element& a, const Element& b, TContexteComparaison, Integer);
  static void Tracer(const Element&, bool, std::string& texte, TCustomTraceur*) { texte.clear(); }
  static void Ecrire(const Element&, IFormatter&, TClass) {}
  static Element Lire(IFormatter&, TClass) { return {}; }
};
