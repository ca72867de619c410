// Model-based test of the typed arrays: random sequences of operations run on
// a plain, paged or fixed integer array and on a naive reference model (a
// vector of optional slots, every rule written out slot by slot), and the two
// are compared after each step: sizes, every slot, every rank and index
// conversion, free-slot searches, options and the elements released.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include "tests/containers/TypedArrayTestTypes.h"

namespace {

// Plain and Paged round their size up to whole pages, while Fixed keeps the exact size it is
// given.
enum class Genre { Plain, Paged, Fixed };

// Answers exactly -1, 0 or 1, which leaves -2 free for ComparerValeur to report an empty slot.
int Cmp(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }

// ---------------------------------------------------------------------------
// The reference model.

struct Modele {
  Genre genre = Genre::Plain;
  int epp = 32;
  bool dyn = false, lib = false, doublons = true, trie = false, inverse = false;
  int total = 0;                         // the size field
  std::vector<std::optional<int>> bloc;  // slots (longer than total only for a fixed array sized to 0)
  // Released values in order of release. Comparer checks the whole list, so an extra, missing or
  // reordered release shows up as a difference.
  std::vector<int> liberes;

  // Counts over bloc, not over total, so a fixed array sized to 0 can still report used slots.
  int N() const {
    int n = 0;
    for (auto& s : bloc) n += s.has_value();
    return n;
  }
  int Taille() const { return int(bloc.size()); }

  // Plain and paged arrays round up to whole pages: 5 slots with a page size of 4 give (5 + 3) / 4
  // * 4 = 8. New slots there are free, whereas those of a fixed array are in use and hold 0.
  void SetNombreTotalElements(int n) {
    if (genre == Genre::Fixed) {
      if (n < 0) n = 0;
      // Sizing a fixed array to 0 changes the size field alone; the slots stay in bloc and N()
      // still counts them.
      if (n == 0) {
        total = 0;
        return;
      }
      if (n == total) return;
      bloc.resize(n);
      // Holes left by earlier releases are filled along with the new slots, so a fixed array has
      // no free slot after a real resize.
      for (auto& s : bloc)
        if (!s) s = 0;
      total = n;
      return;
    }
    if (genre == Genre::Plain && n == total) return;
    int r = n <= 0 ? 0 : (n + epp - 1) / epp * epp;
    if (r == total) return;
    bloc.resize(r);
    total = r;
  }
  // Answers -1 when no slot is used, so that adding 1 gives a size of 0.
  int DernierUtilise() const {
    for (int i = Taille() - 1; i >= 0; --i)
      if (bloc[i]) return i;
    return -1;
  }
  // Drops unused slots at the end. With pages of 4, 12 slots and only slot 5 used, the last page
  // goes and 8 slots remain; a hole before the last used slot is never closed here. A fixed array
  // sized to 0 gets its size back from the slots it kept.
  void AjusterTaille() {
    if (genre == Genre::Paged) {
      int k = total / epp;
      auto vide = [&](int p) {
        for (int i = p * epp; i < (p + 1) * epp; ++i)
          if (bloc[i]) return false;
        return true;
      };
      while (k > 0 && vide(k - 1)) --k;
      SetNombreTotalElements(k * epp);
    } else {
      SetNombreTotalElements(DernierUtilise() + 1);
    }
  }
  // Turns a rank, the position among used slots, into an index: with only slots 1 and 3 used, rank
  // 1 gives 3. A rank past the last gives -1 in a paged array but the storage size in the others,
  // so a write there appends. An empty array or a negative rank gives -1.
  int IndiceDuNieme(int r) const {
    if (genre == Genre::Paged && total == 0) return -1;
    if (genre != Genre::Paged && N() == 0) return -1;
    if (r < 0) return -1;
    for (int i = 0; i < Taille(); ++i)
      if (bloc[i] && r-- == 0) return i;
    return genre == Genre::Paged ? -1 : Taille();
  }
  // Gives the rank of the last used slot at or below i, so a free slot answers for its used
  // predecessor: with slots 1 and 3 used, index 2 gives 0. An index past the end gives the last
  // rank, and -1 means no used slot so far.
  int RangDeIndice(int i) const {
    if (i < 0) return -1;
    int n = 0;
    for (int j = 0; j <= i && j < Taille(); ++j) n += bloc[j].has_value();
    return n - 1;
  }
  // Bounded by total, not by bloc: every index of a fixed array sized to 0 reads as free.
  bool EstLibre(int i) const { return i < 0 || i >= total || !bloc[i]; }
  // A free or outside slot reads as 0, so callers that must tell it from a stored 0 ask EstLibre
  // as well.
  int GetElement(int i) const { return i < 0 || i >= total ? 0 : bloc[i].value_or(0); }
  // With no free slot the answer is the index just past the storage, where SetElement grows the
  // array.
  int PremierIndiceLibre() const {
    for (int i = 0; i < Taille(); ++i)
      if (!bloc[i]) return i;
    return Taille();
  }
  int IndiceLibreSuivant(int i) const {
    for (int j = i + 1; j < Taille(); ++j)
      if (!bloc[j]) return j;
    return total;
  }
  void Liberation(int v) { liberes.push_back(v); }
  // A negative index is ignored, and one past the end grows the array first, which can leave holes
  // in between.
  void SetElement(int v, int i) {
    if (i < 0) return;
    if (i >= total) SetNombreTotalElements(i + 1);
    // Paged arrays overwrite directly: the old value is not released and the sorted option is not
    // reconsidered.
    if (genre == Genre::Paged) {
      bloc[i] = v;
      return;
    }
    // Storing an equal value again releases nothing.
    if (bloc[i] && lib && Cmp(v, *bloc[i]) != 0) Liberation(*bloc[i]);
    bloc[i] = v;
    // A sorted array must have its elements packed from slot 0. Writing at index 5 with three
    // elements in slots 0 to 2 gives N() = 4 and a first free slot of 3, so the option is dropped.
    if (trie && PremierIndiceLibre() < N()) trie = false;
  }
  // Empties the slot and nothing more: no release, no shift and no change of size, unlike Liberer.
  void LibererIndice(int i) {
    if (!EstLibre(i)) bloc[i].reset();
  }
  // Removes the slot just below depuis and moves the later ones down by one. The result tells
  // whether that slot was in use, not whether anything moved.
  bool DecalerVersLeBas(int depuis) {
    int i = depuis - 1;
    if (i < 0 || i >= total) return false;
    int L = IndiceDuNieme(N() - 1);
    // Past the last used slot there is nothing to move. An empty array has L = -1 and leaves here
    // too.
    if (L < i) return false;
    // Read before the shift, because afterwards the slot holds its neighbour.
    bool u = !EstLibre(i);
    if (genre == Genre::Paged) {
      for (int j = i; j < L; ++j) {
        if (EstLibre(j + 1))
          Liberer(j, true);
        else
          SetElement(GetElement(j + 1), j);
      }
      // The last value has already been copied one slot down, so this frees the leftover copy, and
      // an owning array still finds the value and does not release it.
      Liberer(L, true);
      return u;
    }
    if (L > i) {
      // Erasing at i and putting an empty slot back at L keeps the storage size: used slots a, b,
      // c followed by a hole become b, c and two holes when i = 0 and L = 2.
      bloc.erase(bloc.begin() + i);
      bloc.insert(bloc.begin() + L, std::nullopt);
      // Trims the end whether or not the array is dynamic.
      AjusterTaille();
    } else {
      Liberer(i, true);
    }
    return u;
  }
  // Makes room at indice. A paged array moves up only the run before the next free slot and leaves
  // the old value in place for Inserer to overwrite; the others move everything up to the last
  // used slot and leave indice free.
  bool DecalerVersLeHaut(int indice) {
    if (indice < 0 || indice >= total) return false;
    if (genre == Genre::Paged) {
      int f = IndiceLibreSuivant(indice - 1);
      // Goes from the top down so that no value is overwritten before it has been copied. When no
      // slot is free, f is the size and the first write grows the array.
      for (int j = f - 1; j >= indice; --j) SetElement(GetElement(j), j + 1);
      return true;
    }
    int L = IndiceDuNieme(N() - 1);
    if (L >= indice) {
      if (L + 1 >= total) {
        if (genre == Genre::Plain) {
          SetNombreTotalElements(L + 2);
        } else {
          // A fixed array does not grow here: its last element is dropped to give the others room.
          bloc[L].reset();
          --L;
        }
      }
      if (L >= indice) {
        bloc.erase(bloc.begin() + L + 1);
        bloc.insert(bloc.begin() + indice, std::nullopt);
      }
    }
    return true;
  }
  // By index, a free slot answers -2, and that answer leaves before the sign change, so a reversed
  // order never turns it into 2.
  int ComparerValeur(int v, int pos, bool parIndice) const {
    int r;
    if (parIndice) {
      if (EstLibre(pos)) return -2;
      r = Cmp(v, GetElement(pos));
    } else {
      r = Cmp(v, GetElement(IndiceDuNieme(pos)));
    }
    return inverse ? -r : r;
  }
  // When sorted, rang gets the rank found or, on failure, the rank where the value belongs, and
  // depart is ignored. When not sorted, the scan starts after depart and a failure leaves -1.
  bool Chercher(int v, int& rang, int depart = -1) const {
    rang = -1;
    int n = N();
    if (trie) {
      // Bounds are ranks plus one, both exclusive. In 3, 5, 9, looking for 6 tries mid = 2 (5, too
      // small), then mid = 3 (9, too large), and ends with hi = 3, so rank 2. A match moves both
      // bounds to mid, which ends the loop with c = 0.
      int lo = 0, hi = n + 1, c = -1;
      while (lo + 1 < hi) {
        int mid = (lo + hi) / 2;
        c = ComparerValeur(v, mid - 1, false);
        if (c <= 0) hi = mid;
        if (c >= 0) lo = mid;
      }
      rang = hi - 1;
      return c == 0;
    }
    for (int r = std::max(depart + 1, 0); r < n; ++r)
      if (ComparerValeur(v, r, false) == 0) {
        rang = r;
        return true;
      }
    return false;
  }
  // Scans backwards from just below depart, with -1 standing for the end, so a depart of 0 finds
  // nothing. In a sorted array it is the same bisection as Chercher, which need not land on the
  // last of several equal values.
  bool ChercherDernier(int v, int& rang, int depart = -1) const {
    if (trie) return Chercher(v, rang, -1);
    rang = -1;
    int n = N();
    for (int r = (depart == -1 ? n : std::min(depart, n)) - 1; r >= 0; --r)
      if (ComparerValeur(v, r, false) == 0) {
        rang = r;
        return true;
      }
    return false;
  }
  bool Contient(int v) const {
    int r;
    return Chercher(v, r);
  }
  // Unsorted arrays fill their first hole. In sorted ones the rank from Chercher serves directly
  // as an index, which holds only while the elements are packed.
  int PositionInsertion(int v) const {
    if (!trie) return PremierIndiceLibre();
    if (N() == 0) return 0;
    int r;
    Chercher(v, r);
    return r;
  }
  // Answers the index used, or -1 when duplicates are refused and the value is present.
  int Ajouter(int v) {
    int r;
    if (!doublons && Chercher(v, r)) return -1;
    int p = PositionInsertion(v);
    if (EstLibre(p))
      SetElement(v, p);
    else
      Inserer(v, p, true);
    return p;
  }
  // By index, neither the sort order nor the duplicates rule is consulted. By rank, a position
  // with no index falls back to Ajouter, which applies both.
  void Inserer(int v, int pos, bool parIndice) {
    if (!parIndice) {
      int i = IndiceDuNieme(pos);
      if (i < 0)
        Ajouter(v);
      else
        Inserer(v, i, true);
      return;
    }
    // Grows before shifting when the last slot is in use; without this a fixed array would lose
    // its last element in the shift. An empty array of size 0 also matches, as both sides are -1.
    if (IndiceDuNieme(N() - 1) == total - 1) SetNombreTotalElements(total + 1);
    DecalerVersLeHaut(pos);
    SetElement(v, pos);
  }
  bool Supprimer(int pos, bool parIndice) {
    // DecalerVersLeBas removes the slot below its argument, hence the + 1.
    if (parIndice) return DecalerVersLeBas(pos + 1);
    int i = IndiceDuNieme(pos);
    return i >= 0 && Supprimer(i, true);
  }
  // By rank, a sorted dynamic array closes the gap to stay packed; in the other cases the slot is
  // left as a hole.
  void Liberer(int pos, bool parIndice) {
    if (!parIndice) {
      int i = IndiceDuNieme(pos);
      if (i < 0) return;
      if (trie && dyn)
        Supprimer(i, true);
      else
        Liberer(i, true);
      return;
    }
    // The order matters: the value is read, the slot emptied, and only then searched for, so that
    // an owning array releases a value when its last occurrence goes. Searching first would find
    // the slot itself.
    int v = GetElement(pos);
    LibererIndice(pos);
    if (lib && !Contient(v)) Liberation(v);
    if (dyn) AjusterTaille();
  }
  // Takes out a single occurrence, the one Chercher finds.
  bool Retirer(int v) {
    int r;
    if (!Chercher(v, r)) return false;
    Liberer(r, false);
    return true;
  }
  // Suspends ownership for the length of a scope. While elements are swapped or moved, a value is
  // briefly absent from the array and would otherwise be counted as released.
  struct SansLib {
    Modele& m;
    bool avant;
    explicit SansLib(Modele& mm) : m(mm), avant(mm.lib) { m.lib = false; }
    ~SansLib() { m.lib = avant; }
  };
  void Echanger(int p1, int p2, bool parIndice) {
    if (!parIndice) return Echanger(IndiceDuNieme(p1), IndiceDuNieme(p2), true);
    SansLib g(*this);
    // Value and state of the first slot are saved before it is overwritten. Swapping with a free
    // slot moves the hole too.
    int v1 = GetElement(p1);
    bool u1 = !EstLibre(p1);
    if (!EstLibre(p2))
      SetElement(GetElement(p2), p1);
    else
      LibererIndice(p1);
    if (u1)
      SetElement(v1, p2);
    else
      LibererIndice(p2);
  }
  void Deplacer(int de, int vers, bool parIndice) {
    if (de == vers) return;
    if (!parIndice) return Deplacer(IndiceDuNieme(de), IndiceDuNieme(vers), true);
    SansLib g(*this);
    int v = GetElement(de);
    bool u = !EstLibre(de);
    Supprimer(de, true);
    // Removing the source moved every later slot down by one: a move from 1 to 4 must now insert
    // at 3.
    if (vers > de) --vers;
    Inserer(v, vers, true);
    // Moving a hole inserts a 0 and then frees it, so that the hole itself arrives at the
    // destination.
    if (!u) Liberer(vers, true);
  }
  // Closes holes from the last used slot downwards.
  void Tasser() {
    int i = IndiceDuNieme(N() - 1);
    while (i >= 0) {
      if (i < total && EstLibre(i)) {
        Supprimer(i, true);
        int L = IndiceDuNieme(N() - 1);
        // A removal can shrink the array, so the walk resumes at the new last used slot if i now
        // lies beyond it.
        i = i > L ? L : i - 1;
      } else {
        --i;
      }
    }
  }
  // The quicksort exactly as written: ranks, ComparerValeur, Echanger.
  void TriRapide(int L, int R) {
    int I, J;
    do {
      I = L;
      J = R;
      // The pivot is kept as a value, because the swaps below may move its element to another
      // rank.
      int P = GetElement(IndiceDuNieme(int(unsigned(L + R) >> 1)));
      do {
        while (ComparerValeur(P, I, false) > 0) ++I;
        while (ComparerValeur(P, J, false) < 0) --J;
        if (I <= J) {
          Echanger(I, J, false);
          ++I;
          --J;
        }
      } while (I <= J);
      // Recurses into the left part only; the right part is handled by the next turn of the outer
      // loop.
      if (L < J) TriRapide(L, J);
      L = I;
    } while (I < R);
  }
  void Trier() {
    if (N() > 1) TriRapide(0, N() - 1);
  }
  // In a sorted array equal values are neighbours, so each is compared with its successor alone;
  // otherwise every pair is tried.
  bool ContientDoublons() const {
    std::vector<int> v;
    for (int i = 0; i < Taille(); ++i)
      if (bloc[i]) v.push_back(GetElement(i));  // the element of each rank in turn
    int n = int(v.size());
    for (int i = 0; i + 1 < n; ++i)
      for (int j = i + 1; j < (trie ? i + 2 : n); ++j)
        if (v[i] == v[j]) return true;
    return false;
  }
  // Switching the option on packs the elements before sorting, since a sorted array may have no
  // hole among them. Switching it off leaves the order as it is.
  void SetToujoursTrie(bool v) {
    if (v == trie) return;
    trie = v;
    if (v && N() > 0) {
      Tasser();
      Trier();
    }
  }
  // Without the sorted option only the direction of later comparisons changes.
  void SetTriInverse(bool v) {
    if (v == inverse) return;
    inverse = v;
    if (trie) Trier();
  }
  void SetAvecDoublons(bool v) {
    if (v == doublons) return;
    // Refusing duplicates fails silently while some are present: nothing is removed and the option
    // stays on.
    doublons = v || ContientDoublons();
  }
  void Vider() {
    // A fixed array that owns nothing keeps its size and its holes; its used slots just go back to
    // 0.
    if (genre == Genre::Fixed && !lib) {
      for (int i = 0; i < total; ++i)
        if (bloc[i]) bloc[i] = 0;
      return;
    }
    if (lib) {
      // The size is saved first because in a dynamic array each release may shrink it; indexes
      // then past the end read as free and are skipped.
      int t = total;
      for (int i = 0; i < t; ++i)
        if (!EstLibre(i)) Liberer(i, true);
    }
    SetNombreTotalElements(0);
  }
};

// ---------------------------------------------------------------------------
// The arrays under test, behind one pointer type.

using TBase = TCustomTypedArray<TMethodesInteger>;

// nombreFixe counts for fixed arrays only, epp and dyn for the two others only.
struct Configuration {
  Genre genre;
  int epp;
  bool dyn, lib, trie, doublons;
  int nombreFixe;
};

std::string Nom(const Configuration& c) {
  std::ostringstream s;
  s << (c.genre == Genre::Plain ? "Plain" : c.genre == Genre::Paged ? "Paged" : "Fixed");
  if (c.genre == Genre::Fixed)
    s << c.nombreFixe;
  else
    s << "Page" << c.epp << (c.dyn ? "Dynamique" : "");
  s << (c.lib ? "Liberer" : "") << (c.trie ? "Trie" : "") << (c.doublons ? "Doublons" : "Unique");
  return s.str();
}

// Runs one random sequence on a real array and on the model side by side; both get the same
// arguments at each step.
class Banc {
 public:
  Banc(const Configuration& c, unsigned graine) : conf_(c), alea_(graine) {
    m_.genre = c.genre;
    m_.lib = c.lib;
    switch (c.genre) {
      case Genre::Plain: {
        auto* a = new Journalise<TArrayOfInteger>(c.epp, c.dyn, c.lib, false);
        // The journal is reachable only through the concrete type, so its address is taken before
        // the array goes behind the base pointer.
        journal_ = &a->journal;
        t_.reset(a);
        m_.epp = c.epp;
        m_.dyn = c.dyn;
        break;
      }
      case Genre::Paged: {
        auto* a = new Journalise<TPagedArrayOfInteger>(c.epp, c.dyn, c.lib, false);
        journal_ = &a->journal;
        t_.reset(a);
        m_.epp = c.epp;
        m_.dyn = c.dyn;
        break;
      }
      case Genre::Fixed: {
        auto* a = new Journalise<TFixedArrayOfInteger>(c.nombreFixe, c.lib, false);
        journal_ = &a->journal;
        t_.reset(a);
        m_.epp = 32;
        // Gives the model its initial slots, all in use and holding 0, as the fixed array is
        // expected to have.
        m_.SetNombreTotalElements(c.nombreFixe);
        break;
      }
    }
    t_->SetToujoursTrie(c.trie);
    m_.SetToujoursTrie(c.trie);
    // Fixed arrays of 5 or 13 start full of zeros, so refusing duplicates has no effect on them;
    // both sides must agree on that too.
    t_->SetAvecDoublons(c.doublons);
    m_.SetAvecDoublons(c.doublons);
  }

  // One random operation on both; false (with a message) at the first
  // difference.
  ::testing::AssertionResult Pas(int numero) {
    int total = m_.total, n = m_.N();
    // Positions go a little outside the valid range on both sides, so that refusals and growth are
    // exercised as well.
    auto index = [&] { return Entre(-1, total + 1); };
    auto rang = [&] { return Entre(-1, n + 1); };
    // Fifteen values only, so that duplicates and successful searches are frequent; 0 is among
    // them because free slots read as 0.
    auto valeur = [&] { return Entre(0, 14); };
    // The bounds below are cumulative percentages: 30 in 100 steps add a value, 1 empties the
    // array and the last 9 only ask questions.
    int choix = Entre(0, 99);
    std::ostringstream op;
    // Both calls have run by the time their results are compared, so the two sides advance
    // together even when the results differ.
    auto egal = [&](auto a, auto b, const char* quoi) -> ::testing::AssertionResult {
      if (a == b) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure()
             << "step " << numero << " " << op.str() << ": " << quoi << " " << a << " vs model " << b;
    };
    ::testing::AssertionResult r = ::testing::AssertionSuccess();
    if (choix < 30) {
      int v = valeur();
      op << "Ajouter(" << v << ")";
      r = egal(t_->Ajouter(v), m_.Ajouter(v), "result");
    } else if (choix < 36) {
      int v = valeur();
      op << "Retirer(" << v << ")";
      r = egal(t_->Retirer(v), m_.Retirer(v), "result");
    } else if (choix < 42) {
      bool pi = Entre(0, 1);
      int p = pi ? index() : rang();
      op << "Liberer(" << p << "," << pi << ")";
      t_->Liberer(p, pi);
      m_.Liberer(p, pi);
    } else if (choix < 48) {
      bool pi = Entre(0, 1);
      int p = pi ? index() : rang();
      op << "Supprimer(" << p << "," << pi << ")";
      r = egal(t_->Supprimer(p, pi), m_.Supprimer(p, pi), "result");
    } else if (choix < 54) {
      bool pi = Entre(0, 1);
      int p = pi ? index() : rang(), v = valeur();
      op << "Inserer(" << v << "," << p << "," << pi << ")";
      t_->Inserer(v, p, pi);
      m_.Inserer(v, p, pi);
    } else if (choix < 60) {
      // Up to three slots past the end, so that growth can leave holes behind.
      int i = Entre(-1, total + 3), v = valeur();
      op << "SetElement(" << v << "," << i << ")";
      t_->SetElement(v, i);
      m_.SetElement(v, i);
    } else if (choix < 63) {
      int p = rang(), v = valeur();
      op << "SetElementDuNieme(" << p << "," << v << ")";
      t_->SetElementDuNieme(p, v);
      // The model has no such method: it is a write at the index of the rank, ignored when that
      // index is -1.
      m_.SetElement(v, m_.IndiceDuNieme(p));
    } else if (choix < 66) {
      int i = index();
      op << "LibererIndice(" << i << ")";
      t_->LibererIndice(i);
      m_.LibererIndice(i);
    } else if (choix < 70) {
      bool pi = Entre(0, 1);
      int a = pi ? index() : rang(), b = pi ? index() : rang();
      op << "Echanger(" << a << "," << b << "," << pi << ")";
      t_->Echanger(a, b, pi);
      m_.Echanger(a, b, pi);
    } else if (choix < 74) {
      bool pi = Entre(0, 1);
      int a = pi ? index() : rang(), b = pi ? index() : rang();
      op << "Deplacer(" << a << "," << b << "," << pi << ")";
      t_->Deplacer(a, b, pi);
      m_.Deplacer(a, b, pi);
    } else if (choix < 76) {
      op << "Tasser";
      t_->Tasser();
      m_.Tasser();
    } else if (choix < 78) {
      // True three times out of four, so that sorted sequences last long enough to be tested.
      bool v = Entre(0, 3) != 0;
      op << "SetToujoursTrie(" << v << ")";
      t_->SetToujoursTrie(v);
      m_.SetToujoursTrie(v);
    } else if (choix < 80) {
      bool v = Entre(0, 1);
      op << "SetTriInverse(" << v << ")";
      t_->SetTriInverse(v);
      m_.SetTriInverse(v);
    } else if (choix < 82) {
      bool v = Entre(0, 1);
      op << "SetAvecDoublons(" << v << ")";
      t_->SetAvecDoublons(v);
      m_.SetAvecDoublons(v);
    } else if (choix < 84) {
      op << "AjusterTaille";
      t_->AjusterTaille();
      m_.AjusterTaille();
    } else if (choix < 86) {
      int s = Entre(0, total + 12);
      op << "SetNombreTotalElements(" << s << ")";
      t_->SetNombreTotalElements(s);
      m_.SetNombreTotalElements(s);
    } else if (choix < 88) {
      int i = Entre(-1, total + 1);
      op << "DecalerVersLeBas(" << i << ")";
      r = egal(t_->DecalerVersLeBas(i), m_.DecalerVersLeBas(i), "result");
    } else if (choix < 90) {
      int i = Entre(-1, total);
      op << "DecalerVersLeHaut(" << i << ")";
      r = egal(t_->DecalerVersLeHaut(i), m_.DecalerVersLeHaut(i), "result");
    } else if (choix < 91) {
      op << "Vider";
      t_->Vider();
      m_.Vider();
    } else {
      // Queries.
      int v = valeur(), d = Entre(-1, n);
      int r1, r2;
      op << "queries(" << v << "," << d << ")";
      if (!(r = egal(t_->Chercher(v, r1, d), m_.Chercher(v, r2, d), "Chercher"))) return r;
      if (!(r = egal(r1, r2, "Chercher rank"))) return r;
      if (!(r = egal(t_->ChercherDernier(v, r1, d), m_.ChercherDernier(v, r2, d), "ChercherDernier")))
        return r;
      if (!(r = egal(r1, r2, "ChercherDernier rank"))) return r;
      if (!(r = egal(t_->PositionInsertion(v), m_.PositionInsertion(v), "PositionInsertion"))) return r;
      if (!(r = egal(t_->ContientDoublons(), m_.ContientDoublons(), "ContientDoublons"))) return r;
      bool pi = Entre(0, 1);
      // By rank, only existing ranks are compared; with no element the comparison is skipped.
      int p = pi ? index() : Entre(0, std::max(n - 1, 0));
      if (n > 0 || pi)
        if (!(r = egal(t_->ComparerValeur(v, p, pi), m_.ComparerValeur(v, p, pi), "ComparerValeur")))
          return r;
    }
    // A wrong result is reported before the states are compared, as its message names the cause
    // more directly.
    if (!r) return r;
    return Comparer(numero, op.str());
  }

  ::testing::AssertionResult Comparer(int numero, const std::string& op) {
    std::ostringstream e;
    auto ecart = [&](const char* quoi, long a, long b) {
      e << "step " << numero << " after " << op << ": " << quoi << " = " << a << ", model " << b;
    };
    // The size is compared first, since the loops below take their bounds from the model. For the
    // journal the contents decide, although the message shows only the two lengths.
    int total = m_.total, n = m_.N();
    if (t_->NombreTotalElements() != total) ecart("NombreTotalElements", t_->NombreTotalElements(), total);
    else if (t_->NombreElements() != n) ecart("NombreElements", t_->NombreElements(), n);
    else if (t_->ToujoursTrie() != m_.trie) ecart("ToujoursTrie", t_->ToujoursTrie(), m_.trie);
    else if (t_->AvecDoublons() != m_.doublons) ecart("AvecDoublons", t_->AvecDoublons(), m_.doublons);
    else if (t_->GetTriInverse() != m_.inverse) ecart("TriInverse", t_->GetTriInverse(), m_.inverse);
    else if (*journal_ != m_.liberes) ecart("released count", long(journal_->size()), long(m_.liberes.size()));
    else if (t_->PremierIndiceLibre() != m_.PremierIndiceLibre())
      ecart("PremierIndiceLibre", t_->PremierIndiceLibre(), m_.PremierIndiceLibre());
    if (!e.str().empty()) return ::testing::AssertionFailure() << e.str();
    // The model's rank of each index and next free slot, computed in one pass each.
    // libreDes[k]: the first free slot at or above k (the size field when none).
    std::vector<int> libreDes(m_.Taille() + 2, total);
    // Filled from the top down: for used, free, used and a size of 3, the entries are 1, 1, 3, 3,
    // 3.
    for (int k = m_.Taille() - 1; k >= 0; --k) libreDes[k] = !m_.bloc[k] ? k : libreDes[k + 1];
    int rang = -1;
    for (int i = -1; i <= total; ++i) {
      // Counts used slots along the way, so rang is the expected RangDeIndice of each i, free
      // slots included.
      if (i >= 0 && i < m_.Taille() && m_.bloc[i]) ++rang;
      int suivant = i + 1 < int(libreDes.size()) ? libreDes[i + 1] : total;
      if (t_->EstLibre(i) != m_.EstLibre(i)) ecart("EstLibre at", i, m_.EstLibre(i));
      else if (t_->GetElement(i) != m_.GetElement(i)) ecart("GetElement at", i, m_.GetElement(i));
      else if (t_->RangDeIndice(i) != rang) ecart("RangDeIndice at", i, rang);
      else if (t_->IndiceLibreSuivant(i) != suivant) ecart("IndiceLibreSuivant at", i, suivant);
      if (!e.str().empty()) return ::testing::AssertionFailure() << e.str();
    }
    // Ranks -1, 0 .. n - 1 (the used slots in order), n and n + 1.
    std::vector<int> attendus{m_.IndiceDuNieme(-1)};
    for (int i = 0; i < m_.Taille(); ++i)
      if (m_.bloc[i]) attendus.push_back(i);
    attendus.push_back(m_.IndiceDuNieme(n));
    attendus.push_back(m_.IndiceDuNieme(n + 1));
    for (int r = -1; r <= n + 1; ++r)
      if (t_->IndiceDuNieme(r) != attendus[r + 1]) {
        ecart("IndiceDuNieme of", r, attendus[r + 1]);
        return ::testing::AssertionFailure() << e.str() << " (real " << t_->IndiceDuNieme(r) << ")";
      }
    return ::testing::AssertionSuccess();
  }

 private:
  // A seed repeats its sequence with the same standard library; the distribution's algorithm is
  // not fixed by the standard, so another library may draw other numbers.
  int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea_); }

  Configuration conf_;
  std::mt19937 alea_;
  std::unique_ptr<TBase> t_;
  // Points into the array owned by t_ and is valid only as long as that array is.
  std::vector<Integer>* journal_ = nullptr;
  Modele m_;
};

// The configurations of one variant, sortedness and duplicates rule: owning
// or not, dynamic or not, several page sizes (fixed arrays: several counts).
struct Famille {
  Genre genre;
  bool trie, doublons;
};

// Found by GoogleTest through the type's namespace, so a failure shows words instead of raw bytes.
void PrintTo(const Famille& f, std::ostream* os) {
  *os << (f.genre == Genre::Plain ? "plain" : f.genre == Genre::Paged ? "paged" : "fixed")
      << (f.trie ? ", sorted" : "") << (f.doublons ? ", duplicates" : ", unique");
}

// Gives 2 x 3 = 6 configurations for a fixed family and 2 x 2 x 3 = 12 for a plain or paged one.
std::vector<Configuration> Configurations(const Famille& f) {
  std::vector<Configuration> cs;
  for (bool lib : {false, true}) {
    if (f.genre == Genre::Fixed) {
      for (int nombre : {0, 5, 13}) cs.push_back({f.genre, 32, false, lib, f.trie, f.doublons, nombre});
      continue;
    }
    for (bool dyn : {false, true})
      for (int epp : f.genre == Genre::Plain ? std::vector<int>{1, 3, 32} : std::vector<int>{1, 3, 4})
        cs.push_back({f.genre, epp, dyn, lib, f.trie, f.doublons, 0});
  }
  return cs;
}

// Three kinds, sorted or not, with or without duplicates: 12 families, each a test of its own.
std::vector<Famille> Familles() {
  std::vector<Famille> fs;
  for (Genre g : {Genre::Plain, Genre::Paged, Genre::Fixed})
    for (bool trie : {false, true})
      for (bool doublons : {true, false}) fs.push_back({g, trie, doublons});
  return fs;
}

class TypedArrayModelTest : public ::testing::TestWithParam<Famille> {};

TEST_P(TypedArrayModelTest, RandomSequencesMatchTheModel) {
  // The seed keeps rising across configurations, so no two runs of a family share one: 12
  // configurations with 5 tries each use seeds 1 to 60.
  unsigned graine = 0;
  for (const Configuration& c : Configurations(GetParam())) {
    for (int essai = 0; essai < 5; ++essai) {
      Banc banc(c, ++graine);
      for (int pas = 0; pas < 250; ++pas) {
        ::testing::AssertionResult r = banc.Pas(pas);
        if (!r) {
          ADD_FAILURE() << Nom(c) << " seed " << graine << ": " << r.message();
          // After a first difference the two sides no longer hold the same state, and further
          // reports would be noise.
          return;
        }
      }
    }
  }
}

// GoogleTest accepts only letters and digits in these names and needs each to be unique, hence the
// plain words joined together.
INSTANTIATE_TEST_SUITE_P(Variantes, TypedArrayModelTest, ::testing::ValuesIn(Familles()),
                         [](const ::testing::TestParamInfo<Famille>& info) {
                           const Famille& f = info.param;
                           std::string nom = f.genre == Genre::Plain   ? "Plain"
                                             : f.genre == Genre::Paged ? "Paged"
                                                                       : "Fixed";
                           return nom + (f.trie ? "Trie" : "NonTrie") +
                                  (f.doublons ? "AvecDoublons" : "SansDoublons");
                         });

}  // namespace
