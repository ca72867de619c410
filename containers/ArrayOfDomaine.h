// Typed arrays of week sets (TypeDomaineHebdomadaire, 7 bytes), the table of
// week sets TTableauDomaine, and the cutting of a week set into runs.
//
// A free slot holds the empty week set. Elements are ordered by
// TMethodesDomaine::Comparer: as 52-bit numbers whose most significant digit
// is week 52, so a sorted array puts first the set whose highest differing
// week is its own; the comparison context and parameter are ignored. A copy
// is the element; with a TParametreEnsemble context it keeps only the weeks
// of the context's set (any other parameter class raises EInvalidCast).
// Stored as the number of weeks 1..55 present (EcrireInteger) followed by
// each of those week numbers in increasing order: {1, 52} is the integers
// 2, 1, 52. Traced as a block "Element" of type "TypeDomaineHebdomadaire"
// holding "Valeur" = the text form of weeks 1..52 ("[1..3,5]"). The three
// public classes are registered by name.
#pragma once

#include <string>
#include <vector>

#include "containers/TypedArray.h"
#include "framework/Parametre.h"
#include "framework/Semaines.h"

Q_RESOURCESTRING(SParametreEnsembleTronque, "Ensemble de 256 bits tronqué dans le flux");

// --- The copy filter ------------------------------------------------------------

// A set of 0..255 held in 32 bytes; stored as those bytes (member n is bit
// n mod 8 of byte n div 8), traced as "[1..3,5]".
struct TMethodesParametreEnsemble {
  using Valeur = TSet<Byte>;
  static constexpr const char* Libelle = "ENSEMBLE";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass mode);
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass mode);
  static std::string Texte(const Valeur& v);
};

// A typed parameter holding one 256-bit set; as the copy context of a week-set
// array, its members 0..55 (its first 7 bytes) are the weeks a copy keeps.
Q_PARAMETRE(TParametreEnsemble, TMethodesParametreEnsemble);

// --- The element functions ------------------------------------------------------

class TArrayOfDomaine;

struct TMethodesElementDomaine {
  TMethodesElementDomaine() = delete;
  using Element = TypeDomaineHebdomadaire;
  static constexpr const char* NomElement = "TypeDomaineHebdomadaire";

  static TArrayOfDomaine* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                                       bool temporaire);
  static void Copier(const TypeDomaineHebdomadaire& element, TypeDomaineHebdomadaire& copie,
                     TCustomParametre* contexte);
  static Integer Comparer(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b,
                          TContexteComparaison, Integer) {
    return TMethodesDomaine::Comparer(a, b);
  }
  static void Tracer(const TypeDomaineHebdomadaire& element, bool detaille, std::string& texte,
                     TCustomTraceur* traceur);
  // Only weeks 1..55 are written, and the count is theirs: a stray position 0
  // never puts the count out of step with the numbers that follow it.
  static void Ecrire(const TypeDomaineHebdomadaire& element, IFormatter* formateur,
                     TFormatSerialisationClass mode);
  // A count the stream cannot hold raises EReadError; numbers outside 1..55
  // are read and ignored.
  static TypeDomaineHebdomadaire Lire(IFormatter* formateur, TFormatSerialisationClass mode);
};

Q_TYPED_ARRAY(TArrayOfDomaine, TMethodesElementDomaine);
Q_TYPED_PAGED_ARRAY(TPagedArrayOfTypeDomaine, TMethodesElementDomaine);
Q_TYPED_FIXED_ARRAY(TFixedArrayOfTypeDomaine, TMethodesElementDomaine);

// Any array of week sets, whatever its variant.
using TCustomArrayOfDomaine = TCustomTypedArray<TMethodesElementDomaine>;

inline TArrayOfDomaine* TMethodesElementDomaine::CreerTableau(Integer elementsParPage, bool dynamique,
                                                              bool libererElements, bool temporaire) {
  return new TArrayOfDomaine(elementsParPage, dynamique, libererElements, temporaire);
}

// --- The table of week sets -------------------------------------------------------

// A fixed number of week sets, addressed by a 0-based index. Indexes at or
// beyond the count read the empty set and are ignored when written.
class TTableauDomaine : public TObject {
  Q_CLASS(TTableauDomaine, TObject)
 public:
  TTableauDomaine() = default;
  // `nombre` empty week sets (none for a negative count).
  explicit TTableauDomaine(Integer nombre) : FDomaines(nombre > 0 ? nombre : 0) {}

  Integer Nombre() const { return Integer(FDomaines.size()); }
  TypeDomaineHebdomadaire Domaine(Integer indice) const {
    return Valide(indice) ? FDomaines[indice] : TypeDomaineHebdomadaire{};
  }
  void SetDomaine(Integer indice, const TypeDomaineHebdomadaire& domaine) {
    if (Valide(indice)) FDomaines[indice] = domaine;
  }
  // The same week set at every index.
  void Remplir(const TypeDomaineHebdomadaire& domaine) { FDomaines.assign(FDomaines.size(), domaine); }

 private:
  bool Valide(Integer indice) const { return indice >= 0 && indice < Nombre(); }
  std::vector<TypeDomaineHebdomadaire> FDomaines;
};

// --- Runs of weeks ----------------------------------------------------------------------

// Adds each maximal run of consecutive weeks of D (from its first to its last
// week 1..52), in increasing order, with the array's Ajouter (so its options
// decide the place and whether a duplicate is refused). Nothing for an empty D.
void DecouperDomaineEnIntervalles(TCustomArrayOfDomaine& tableau, const TypeDomaineHebdomadaire& domaine);

// Completes A with the runs of the weeks of D that no element of A covers,
// each placed before the first element of A whose first week is not below the
// run's first week (the uncovered runs after the last element go last). A is
// then emptied and receives the result with Assigner, so it ends unsorted,
// dynamic and with duplicates allowed, of page size 32. Nothing happens when
// A already covers D.
void CompleterParIntervalles(TCustomArrayOfDomaine& tableau, const TypeDomaineHebdomadaire& domaine);
