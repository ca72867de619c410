// The common logic of the typed arrays, written once over a class of element
// functions (the "methods" M) and over the virtual storage operations that the
// plain, paged and fixed variants supply.
//
// An array is a set of slots, each used (it holds an element) or free. Two
// kinds of position:
//  - an index (indice) is the 0-based number of a slot in the storage;
//  - a rank (rang) is the 0-based number of a used slot among the used slots
//    in ascending index order.
// Operations that take a position take with it a Boolean `ParIndice`: true
// for an index, false for a rank.
//
// Options:
//  - AvecDoublons: elements that compare equal may coexist (Ajouter refuses a
//    duplicate otherwise);
//  - ToujoursTrie: elements are kept sorted and packed from slot 0, so that
//    rank and index coincide;
//  - TriInverse: every comparison is negated (descending order);
//  - Dynamique: the storage shrinks after each freed slot, and removal by rank
//    from a sorted array closes the gap;
//  - LibererElements: the array owns its elements and gives each one it drops
//    to LibererElement (only the element's last copy is released).
//
// The methods class M supplies, as static functions:
//   using Element = ...;                   // the element type
//   static constexpr const char* NomElement;  // "Integer": names the template classes
//   static <public plain class>* CreerTableau(Integer elementsParPage, bool dynamique,
//                                             bool libererElements, bool temporaire);
//   static void Copier(const Element& e, Element& copie, TCustomParametre* contexte);
//   static Integer Comparer(const Element& a, const Element& b,
//                           TContexteComparaison contexte, Integer parametre);  // -1, 0, 1
//   static Element ValeurVide();           // optional: what a freed slot holds (default Element{})
// and, for tracing, saving and loading (containers/TypedArraySave.h):
//   static void Tracer(const Element& e, bool detaille, std::string& texte, TCustomTraceur* traceur);
//   static void Ecrire(const Element& e, IFormatter* formateur, TFormatSerialisationClass mode);
//   static Element Lire(IFormatter* formateur, TFormatSerialisationClass mode);
// (the older form Ecrire(e, IFormatter&, TClass) / Lire(IFormatter&, TClass)
// is accepted too).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "containers/CustomArray.h"
#include "framework/CompagnonTrace.h"
#include "framework/ISerializable.h"
#include "framework/TraceTracable.h"

class TCustomParametre;  // copy context of Assigner
class TCustomTraceur;
template <class M>
class TArrayIterator;  // containers/Iterateurs.h

namespace quillon_containers {

// Stored name of a template class for one element type ("TTypedArray<Integer>").
template <class M, int Genre>
const char* NomGabarit() {
  static constexpr const char* prefixes[] = {"TCustomTypedArray<", "TTypedArray<", "TTypedPagedArray<",
                                             "TTypedFixedArray<", "TArrayIterator<"};
  static const std::string nom = std::string(prefixes[Genre]) + M::NomElement + ">";
  return nom.c_str();
}

// Sets the copy context's Reserve field to the index Assigner is copying
// (containers/ContexteCopie.cpp: the parameter class is not known here).
void IndiquerIndiceCopie(TCustomParametre* contexte, Integer indice);

template <class M>
auto ValeurVideDe() {
  if constexpr (requires { M::ValeurVide(); })
    return M::ValeurVide();
  else
    return typename M::Element{};
}

// The quicksort of the typed arrays over a contiguous run: middle element as
// pivot (a copy), Hoare partitioning, the left part sorted before the right
// one. The order of comparisons and swaps is the one the arrays have always
// had, so that equal elements end in the same relative order; the right parts
// wait on an explicit stack instead of the call stack. The bounds on the two
// scans never change the result of a consistent comparison and keep an
// inconsistent one inside the run.
template <class T, class Cmp>
void TriRapide(T* v, Integer gauche, Integer droite, Cmp&& cmp) {
  std::vector<std::pair<Integer, Integer>> aFaire;
  aFaire.emplace_back(gauche, droite);
  while (!aFaire.empty()) {
    auto [L, R] = aFaire.back();
    aFaire.pop_back();
    Integer I = L, J = R;
    T P = v[Integer((std::uint32_t(L) + std::uint32_t(R)) >> 1)];
    do {
      while (I < R && cmp(P, v[I]) > 0) ++I;
      while (J > L && cmp(P, v[J]) < 0) --J;
      if (I <= J) {
        if (I != J) std::swap(v[I], v[J]);
        ++I;
        --J;
      }
    } while (I <= J);
    if (I < R) aFaire.emplace_back(I, R);
    if (L < J) aFaire.emplace_back(L, J);
  }
}

}  // namespace quillon_containers

template <class M>
class TCustomTypedArray : public TCustomArray, public ITracable {
  Q_CLASS_NAMED(TCustomTypedArray, TCustomArray, (quillon_containers::NomGabarit<M, 0>()))
 public:
  using T = typename M::Element;
  using TMethodes = M;

  Q_INTERFACED(TCustomArray)
  bool GetInterface(const TGUID& iid, void** obj) override {
    return InterfaceEntry<ITracable>(this, iid, obj) || TCustomArray::GetInterface(iid, obj);
  }

  // An empty array of the element type's public plain class.
  static auto* CreerTableau(Integer elementsParPage, bool dynamique, bool libererElements,
                            bool temporaire) {
    return M::CreerTableau(elementsParPage, dynamique, libererElements, temporaire);
  }

  // --- Storage (each variant) ---------------------------------------------
  // Index of the used slot of rank `rang`; -1 when the array has no element.
  virtual Integer IndiceDuNieme(Integer rang) const = 0;
  // Number of used slots from index 0 to `indice` inclusive, minus one.
  virtual Integer RangDeIndice(Integer indice) const = 0;
  // Shrinks the storage to just past the last used slot (whole pages).
  virtual void AjusterTaille() = 0;
  // Marks a used slot free and clears it, without releasing the element.
  virtual void LibererIndice(Integer indice) = 0;
  // True when the slot holds no element, and for any index outside the storage.
  virtual bool EstLibre(Integer indice) const = 0;
  // Lowest free index; the allocated size when every slot is used.
  virtual Integer PremierIndiceLibre() const = 0;
  // Lowest free index above `indice`; the allocated size when there is none.
  virtual Integer IndiceLibreSuivant(Integer indice) const = 0;
  // The slot's value (the zero value for a free slot or an index outside the storage).
  virtual T GetElement(Integer indice) const = 0;
  // Writes a slot, growing the storage when needed; a negative index is ignored.
  virtual void SetElement(T valeur, Integer indice) = 0;
  // Closes slot depuis - 1 by moving the following slots down; true when the
  // closed slot was used.
  virtual bool DecalerVersLeBas(Integer depuis);
  // Opens slot `indice` by moving it and the following slots up; true when
  // `indice` is inside the storage.
  virtual bool DecalerVersLeHaut(Integer indice);
  // Releases one element the array gives up while LibererElements is set.
  // Nothing here; owning instances free the element and clear the reference.
  // A class that overrides it empties itself (Vider) in its own destructor,
  // since the base destructors no longer reach the override.
  virtual void LibererElement(T& element) {}

  T GetElementDuNieme(Integer rang) const { return GetElement(IndiceDuNieme(rang)); }
  void SetElementDuNieme(Integer rang, T valeur) { SetElement(std::move(valeur), IndiceDuNieme(rang)); }

  // --- Options ---------------------------------------------------------------
  Integer ElementsParPage() const { return FElementsParPage; }
  bool Dynamique() const { return FDynamique; }
  bool LibererElements() const { return FLibererElements; }
  bool AvecDoublons() const { return FAvecDoublons; }
  void SetAvecDoublons(bool valeur);
  bool ToujoursTrie() const { return FToujoursTrie; }
  void SetToujoursTrie(bool valeur);
  bool GetTriInverse() const override { return FTriInverse; }
  void SetTriInverse(bool valeur) override;
  TContexteComparaison ContexteComparaison() const { return FContexteComparaison; }
  void SetContexteComparaison(TContexteComparaison valeur);
  Integer ParametreComparaison() const { return FParametreComparaison; }
  void SetParametreComparaison(Integer valeur);
  // Recorded maximum: kept and saved, never enforced.
  Integer NombreMaxElements() const { return FNombreMaxElements; }
  void SetNombreMaxElements(Integer valeur) { FNombreMaxElements = valeur; }

  // Empties this array, then copies the source's options (not NombreMaxElements),
  // size and used slots at their indices through M::Copier; a context has its
  // Reserve set to each index before that index is copied.
  virtual void Assigner(const TCustomArray& source, TCustomParametre* contexte = nullptr);
  void Vider() override;

  // --- Adding, searching, ordering, removing -----------------------------------
  // -2 when the position is a free slot; else the comparison of `valeur` with
  // the element, negated under TriInverse.
  Integer ComparerValeur(const T& valeur, Integer position, bool parIndice) const;
  // Binary search when ToujoursTrie (whatever `depart`; `rang` is then where the
  // value belongs when absent), else linear from rank depart + 1.
  bool Chercher(const T& valeur, Integer& rang, Integer depart = -1) const;
  // Same, the linear search going down from rank depart - 1 (the last rank for -1).
  bool ChercherDernier(const T& valeur, Integer& rang, Integer depart = -1) const;
  bool Contient(const T& valeur) const;
  // Index where Ajouter puts the value.
  Integer PositionInsertion(const T& valeur) const;
  // Adds at its place; the index, or -1 for a refused duplicate.
  Integer Ajouter(T valeur);
  // Frees the first element equal to the value; false when there is none.
  bool Retirer(const T& valeur);
  // Puts the value at the position, moving that slot and the following up.
  void Inserer(T valeur, Integer position, bool parIndice);
  // Removes the slot and closes the gap; true when it held an element.
  bool Supprimer(Integer position, bool parIndice);
  // Frees the slot (releasing the element when owned and not held elsewhere).
  void Liberer(Integer position, bool parIndice);
  void Echanger(Integer position1, Integer position2, bool parIndice);
  void Deplacer(Integer de, Integer vers, bool parIndice);
  // Removes the free slots below the last element.
  virtual void Tasser();
  void Trier();
  bool ContientDoublons() const;
  Integer Comparer(const TCustomArray& autre) const override;
  void AjouterTous(const TCustomArray& autre) override;
  void RetirerTous(const TCustomArray& autre) override;

  // A new iterator over this array's elements in rank order; the caller frees
  // it, and the array must outlive it (containers/Iterateurs.h).
  TArrayIterator<M>* Iterateur() const;

  // --- Saving and loading (containers/TypedArraySave.h) ----------------------
  // The header every variant writes first; each variant then writes its body.
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // Reads the header into the fields and sizes the storage (callers load into
  // a freshly created array). TriInverse and ParametreComparaison stay as
  // they were. A damaged header (a size the stream cannot hold) raises
  // EReadError before anything is allocated.
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

  // --- Tracing (ITracable) ------------------------------------------------------
  // Each answers the text written, "" while the trace is off; a nil tracer is
  // the default tracer.
  Boolean GetTraceActive() override { return FTracable.Active(); }
  void SetTraceActive(Boolean actif) override { FTracable.SetActive(static_cast<ITracable*>(this), actif); }
  // LibererElements, Dynamique, AvecDoublons, ToujoursTrie, TriInverse
  // ("True"/"False"), then ElementsParPage, NombreTotalElements, NombreElements.
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  // Each element in rank order through the element functions' Tracer.
  std::string TracerElements(Boolean detaille, TCustomTraceur* traceur) override;
  // The block "classe" with the class name, properties and elements one level deeper.
  std::string Tracer(Boolean detaille, TCustomTraceur* traceur) override;
  // Through ITracable: "" (an array has no short text).
  std::string TexteTrace() override { return TexteTrace(false); }
  // The whole trace on the default tracer when `complet`, else "".
  std::string TexteTrace(bool complet) override;

 protected:
  TCustomTypedArray() = default;  // a blank array: every field zero
  TCustomTypedArray(Integer elementsParPage, bool dynamique, bool libererElements, bool temporaire)
      : TCustomArray(temporaire),
        FElementsParPage(elementsParPage),
        FNombreMaxElements(0x7FFFFFFF),
        FAvecDoublons(true),
        FDynamique(dynamique),
        FLibererElements(libererElements) {}

  // The element of a slot, without a copy (a zero value outside the storage).
  virtual const T& ElementRef(Integer indice) const = 0;
  // The first slot when the used slots are exactly 0 .. NombreElements - 1 in
  // one block, else nullptr. Searches and sorts then work on the block.
  virtual T* BlocContigu() { return nullptr; }
  const T* BlocContigu() const { return const_cast<TCustomTypedArray*>(this)->BlocContigu(); }
  // The page size used for rounding (a page size below 1 counts as 1).
  Integer PageEffective() const { return FElementsParPage < 1 ? 1 : FElementsParPage; }
  // The comparison under the array's arguments and TriInverse.
  Integer ComparerOrdonne(const T& a, const T& b) const {
    Integer r = M::Comparer(a, b, FContexteComparaison, FParametreComparaison);
    return FTriInverse ? -r : r;
  }
  static const TCustomTypedArray& Convertir(const TCustomArray& autre);
  // Raises EReadError when a saved size of `total` slots cannot come from
  // what is left of the stream (each variant knows what a slot costs there).
  virtual void VerifierTailleLue(IFormatter* formateur, Integer total) = 0;

  // LibererElements switched off for the life of the guard: swaps and moves
  // never release what they carry.
  class SansLiberation {
   public:
    explicit SansLiberation(TCustomTypedArray& t) : t_(t), avant_(t.FLibererElements) {
      t.FLibererElements = false;
    }
    ~SansLiberation() { t_.FLibererElements = avant_; }
    SansLiberation(const SansLiberation&) = delete;
    SansLiberation& operator=(const SansLiberation&) = delete;

   private:
    TCustomTypedArray& t_;
    bool avant_;
  };

  // Fields, in the order the arrays have always declared them. FNombreTotalElements
  // is the allocated size of the plain and fixed arrays.
  Integer FNombreTotalElements = 0;
  Integer FElementsParPage = 0;
  TContexteComparaison FContexteComparaison = 0;
  Integer FParametreComparaison = 0;
  Integer FNombreMaxElements = 0;
  bool FAvecDoublons = false;
  bool FToujoursTrie = false;
  bool FTriInverse = false;
  bool FDynamique = false;
  bool FLibererElements = false;
  // The trace on/off flag, kept by a companion made the first time it is switched.
  TCompagnonTrace FTracable;
};

#include "containers/TypedArrayCustom_impl.h"
#include "containers/Iterateurs.h"
