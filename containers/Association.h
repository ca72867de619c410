// Association maps: keys mapped to values, with a fixed default value answered
// for every key the map does not hold.
//
// TEMPLATE_ASSOC is written once and instantiated per pair of key and value
// traits (names that begin with an underscore and a capital letter are
// reserved in C++, hence no leading underscore). A traits class gives the type
// and its order:
//
//   struct TraitsX { using Type = ...; static int Comparer(const Type&, const Type&); };
//
// and may add `static Type Normaliser(const Type&)`, applied to every value
// that enters the map (short texts cut to their maximum length).
//
// Storage. Associations live in numbered *places* that never move while in
// use; two indexes of place numbers order them:
//   FIndexCles    by key, then value (every association);
//   FIndexObjets  by value, then key (only with the value index).
// Freed places are stacked in FPlacesLibres and reused last-freed first.
//
// Invariants (checked by InvariantsRespectes):
//   1. FNombrePlaces - FNombre places are free; their numbers are the entries
//      of FPlacesLibres, the most recently freed last.
//   2. A free place holds FDefaut; no association holds a value equal to
//      FDefaut (associating the default value removes).
//   3. FIndexCles is ordered by (key, value), FIndexObjets by (value, key);
//      with FClesUniques no two entries of FIndexCles have equal keys.
//   4. Each growable array's length (the Longueur... accessors) grows by 20
//      entries when an entry must be written at its length, and shrinks only
//      when the map is emptied. The real buffers underneath grow
//      geometrically; the lengths are the map's observable capacities.
//
// Walks ("first" / "next" pairs answering false at the end) keep their cursor
// in the map: the key walk and the pair walk share FCurseurCles, the value
// walk and the pair walk by value share FCurseurObjets. Associations must not
// be removed during a key or pair walk: record them with MemoriserRetrait and
// call EffectuerRetraits after the walk.
//
// An instance whose LibererObjet releases values must call Vider() in its own
// destructor: the base destructor can no longer reach the override.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ObjetInterfacable.h"
#include "platform/Collation.h"
#include "platform/Types.h"

// ---------------------------------------------------------------------------
// Traits of the usual key and value types.

namespace assoc_detail {
inline int Signe(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }
}  // namespace assoc_detail

// 32-bit cardinals, compared unsigned.
struct TraitsCardinal {
  using Type = Cardinal;
  static int Comparer(Cardinal a, Cardinal b) { return a < b ? -1 : (a > b ? 1 : 0); }
};

// Texts, ordinal byte comparison (case-sensitive; a proper prefix sorts first).
struct TraitsTexte {
  using Type = std::string;
  static int Comparer(const std::string& a, const std::string& b) {
    return assoc_detail::Signe(CompareStr(a, b));
  }
};

// Short texts of at most 255 characters, cut when they enter the map.
struct TraitsTexteCourt : TraitsTexte {
  static constexpr std::size_t LongueurMax = 255;
  static std::string Normaliser(const std::string& s) {
    return s.size() <= LongueurMax ? s : s.substr(0, LongueurMax);
  }
};

// Object and class references, compared by address as unsigned numbers of the
// full pointer width.
template <typename P>
struct TraitsAdresse {
  using Type = P;
  static int Comparer(P a, P b) {
    const auto x = reinterpret_cast<std::uintptr_t>(a);
    const auto y = reinterpret_cast<std::uintptr_t>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
};

// ---------------------------------------------------------------------------

namespace assoc_detail {

// A growable array whose observable length steps by 20 entries.
template <typename T>
class TTableauAssoc {
 public:
  static constexpr Integer Pas = 20;

  Integer Nombre() const { return static_cast<Integer>(v_.size()); }
  Integer Longueur() const { return longueur_; }
  T& operator[](Integer i) { return v_[static_cast<std::size_t>(i)]; }
  const T& operator[](Integer i) const { return v_[static_cast<std::size_t>(i)]; }

  void Ajouter(T x) {
    Croitre();
    v_.push_back(std::move(x));
  }
  void Inserer(Integer i, T x) {
    Croitre();
    v_.insert(v_.begin() + i, std::move(x));
  }
  void Supprimer(Integer i) { v_.erase(v_.begin() + i); }
  T Depiler() {
    T x = std::move(v_.back());
    v_.pop_back();
    return x;
  }
  // Forgets the entries, keeping the length.
  void Oublier() { v_.clear(); }
  // Back to length 0, buffer released.
  void Vider() {
    std::vector<T>().swap(v_);
    longueur_ = 0;
  }

 private:
  // Writing at index Nombre(): at or beyond the length, the length grows by 20.
  void Croitre() {
    if (Nombre() >= longueur_) longueur_ += Pas;
  }

  std::vector<T> v_;
  Integer longueur_ = 0;
};

template <typename Traits>
concept NormaliseSesValeurs = requires(const typename Traits::Type& v) {
  { Traits::Normaliser(v) };
};

}  // namespace assoc_detail

template <typename CleTraits, typename ValeurTraits>
class TEMPLATE_ASSOC : public TObjetInterfacable {
  Q_CLASS_NAMED(TEMPLATE_ASSOC, TObjetInterfacable, "_TEMPLATE_ASSOC")

 public:
  using TCle = typename CleTraits::Type;
  using TValeur = typename ValeurTraits::Type;
  // Callback of Parcourir: (key, value, parameter); true stops the walk.
  using TMethodeParcours = std::function<bool(const TCle&, const TValeur&, void*)>;

  TEMPLATE_ASSOC(const TValeur& ADefaut, bool AClesUniques, bool ALibererObjets,
                 bool AIndexerObjets)
      : FClesUniques(AClesUniques),
        FLibererObjets(ALibererObjets),
        FIndexerObjets(AIndexerObjets),
        FDefaut(Entrant(ADefaut)) {}
  ~TEMPLATE_ASSOC() override { Vider(); }

  static int ComparerCles(const TCle& a, const TCle& b) { return CleTraits::Comparer(a, b); }
  static int ComparerObjets(const TValeur& a, const TValeur& b) {
    return ValeurTraits::Comparer(a, b);
  }

  // Releases a value the map gives up; nothing here. Instances whose values
  // are objects free the object and set the reference to nil.
  virtual void LibererObjet(TValeur& valeur) {}

  // Releases the values (when the map releases them) and empties the map.
  void Vider();

  // The default value removes the key's association; an absent key gets a
  // new association; a present key whose value differs gets the new value
  // (the replaced value is not released: the caller keeps it).
  void Associer(const TCle& cle, const TValeur& valeur);
  // For maps with repeated keys: the default value removes every association
  // of the key; otherwise adds (AAjouter) or removes (not AAjouter) that
  // exact pair.
  void AssocierPaire(const TCle& cle, const TValeur& valeur, bool AAjouter);
  // The key's value (its first association in index order), else FDefaut.
  TValeur Objet(const TCle& cle) const;
  bool Existe(const TCle& cle) const;
  // With the value index: the lowest key holding the value. Leaves `cle`
  // untouched and answers false otherwise.
  bool CleDeObjet(const TValeur& valeur, TCle& cle) const;
  // Removes every association of the key; answers how many went.
  Integer RetirerCle(const TCle& cle);
  // Distinct keys (a walk on maps with repeated keys: it ends any walk).
  Integer NombreCles();

  bool PremiereCle(TCle& cle);
  bool CleSuivante(TCle& cle);
  bool PremierePaire(TCle& cle, TValeur& valeur);
  bool PaireSuivante(TCle& cle, TValeur& valeur);
  void FinParcours() { FCurseurCles = -1; }
  bool PremierObjet(TValeur& valeur);
  bool ObjetSuivant(TValeur& valeur);
  bool PremierePaireParObjet(TCle& cle, TValeur& valeur);
  bool PaireSuivanteParObjet(TCle& cle, TValeur& valeur);
  // Calls `methode` for each association in key order until it answers true;
  // answers whether it did.
  bool Parcourir(void* parametre, const TMethodeParcours& methode);

  // Deferred removals: a pair whose value is FDefaut stands for every
  // association of its key.
  void MemoriserRetrait(const TCle& cle, const TValeur& valeur);
  void OublierRetraits() {
    FRetraits.Oublier();
    FNombreRetraits = 0;
  }
  Integer EffectuerRetraits();

  // State.
  Integer Nombre() const { return FNombre; }
  Integer NombrePlaces() const { return FNombrePlaces; }
  Integer NombreRetraits() const { return FNombreRetraits; }
  bool ClesUniques() const { return FClesUniques; }
  bool LibererObjets() const { return FLibererObjets; }
  bool IndexerObjets() const { return FIndexerObjets; }
  const TValeur& Defaut() const { return FDefaut; }
  // The place number of the key's (first) association, -1 when absent.
  Integer PlaceDeCle(const TCle& cle) const;
  // Observable lengths of the growable arrays.
  Integer LongueurAssociations() const { return FAssociations.Longueur(); }
  Integer LongueurRetraits() const { return FRetraits.Longueur(); }
  Integer LongueurPlacesLibres() const { return FPlacesLibres.Longueur(); }
  Integer LongueurIndexCles() const { return FIndexCles.Longueur(); }
  Integer LongueurIndexObjets() const { return FIndexObjets.Longueur(); }
  // Checks the invariants listed at the top of this file.
  bool InvariantsRespectes() const;

 private:
  struct TPlace {
    TCle Cle;
    TValeur Valeur;
  };

  static decltype(auto) Entrant(const TValeur& v) {
    if constexpr (assoc_detail::NormaliseSesValeurs<ValeurTraits>)
      return TValeur(ValeurTraits::Normaliser(v));
    else
      return (v);
  }
  bool EstDefaut(const TValeur& v) const { return ComparerObjets(v, FDefaut) == 0; }

  TPlace& PlaceCles(Integer position) { return FAssociations[FIndexCles[position]]; }
  const TPlace& PlaceCles(Integer position) const { return FAssociations[FIndexCles[position]]; }
  const TPlace& PlaceObjets(Integer position) const {
    return FAssociations[FIndexObjets[position]];
  }
  static Integer Milieu(Integer bas, Integer haut) {
    return static_cast<Integer>((static_cast<Cardinal>(bas) + static_cast<Cardinal>(haut)) >> 1);
  }

  // The binary search over positions 0 to FNombre - 1 of either index:
  // `comparerA(i)` compares the sought item with the entry at position i. Answers found, and in
  // `position` the low bound (where the item is or would be inserted); with
  // `arreterSurEgal` the first equal entry met ends the search there.
  template <typename Comparer>
  bool Dichotomie(Comparer comparerA, bool arreterSurEgal, Integer& position) const;
  // The four searches over it.
  bool ChercherCle(const TCle& cle, Integer& position) const;
  bool ChercherValeur(const TValeur& valeur, Integer& position) const;
  bool ChercherPaireCles(const TCle& cle, const TValeur& valeur, Integer& position) const;
  bool ChercherPaireObjets(const TValeur& valeur, const TCle& cle, Integer& position) const;

  Integer PositionObjetsDePlace(Cardinal place) const;
  void InsererA(Integer position, const TCle& cle, const TValeur& valeur);
  void RetirerA(Integer position);
  void ChangerValeurA(Integer position, const TValeur& valeur);

  assoc_detail::TTableauAssoc<TPlace> FAssociations;
  assoc_detail::TTableauAssoc<std::pair<TCle, TValeur>> FRetraits;
  assoc_detail::TTableauAssoc<Cardinal> FPlacesLibres;
  assoc_detail::TTableauAssoc<Cardinal> FIndexCles;
  assoc_detail::TTableauAssoc<Cardinal> FIndexObjets;
  Integer FNombrePlaces = 0;
  Integer FNombre = 0;
  Integer FCurseurCles = -1;
  Integer FNombreRetraits = 0;
  Integer FCurseurObjets = -1;
  bool FClesUniques;
  bool FLibererObjets;
  bool FIndexerObjets;
  TValeur FDefaut;
};

#include "containers/Association_impl.h"
