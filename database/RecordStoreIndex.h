// The entries of one index of a record-store table: record numbers in key
// order, each with its key code while the index keeps codes, addressed by
// rank (0-based here; the store's positions are rank + 1).
//
// Entries lie in blocks of at most Capacite entries, in order, none empty;
// a Fenwick tree over the blocks' sizes finds the block of a rank and the
// rank of a block in O(log blocks). Adding or removing an entry moves at
// most one block's entries, and a block is split, dropped or merged with a
// neighbour only after Capacite / 4 changes at least, when the tree is
// made again (O(blocks)): every change costs O(log n) amortised whatever
// its place, where a flat sorted vector moves half the index. The last
// block reached is kept (Doigt), so that a walk from rank to rank finds
// each entry in O(1).
//
// Invariants (Verifier checks them):
//  1. No block is empty; every block holds at most Capacite entries.
//  2. Taille is the sum of the blocks' sizes; Arbre sums them as a Fenwick
//     tree (Arbre[i] is the sum of the blocks i - (i & -i) .. i - 1).
//  3. With codes, every block holds as many codes as numbers, Codes[k] the
//     key code of Numeros[k]; without, no block holds any.
//  4. A valid Doigt names an existing block and the rank of its first entry.
//  5. Every block holds its last number (and with codes, its last code) a
//     second time beside its size, where a search among the blocks reads it
//     without going to the block's own entries.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Types.h"

// An index's key as 16 bytes, big end first, whose unsigned order is the
// order of the key's compare routines: two records' codes compare as
// ComparerFiches compares them. Only for indexes whose every part has a
// code and whose parts hold in 16 bytes (Suite and Fin zero), or of a
// prefix code (CoderPrefixe, RecordStore_p.h: 32 bytes, Haut first, Fin
// last).
struct CleCodeeXi {
  std::uint64_t Haut = 0, Bas = 0, Suite = 0, Fin = 0;
  friend bool operator==(const CleCodeeXi&, const CleCodeeXi&) = default;
};
inline Integer ComparerCodes(const CleCodeeXi& a, const CleCodeeXi& b) {
  if (a.Haut != b.Haut) return a.Haut < b.Haut ? -1 : 1;
  if (a.Bas != b.Bas) return a.Bas < b.Bas ? -1 : 1;
  if (a.Suite != b.Suite) return a.Suite < b.Suite ? -1 : 1;
  if (a.Fin != b.Fin) return a.Fin < b.Fin ? -1 : 1;
  return 0;
}

namespace xi {

// A record's entry with its code, in an index's order: code, then number
// (a strict order, numbers being unique in an index).
struct EntreeCodeeXi {
  CleCodeeXi Code;
  Cardinal Numero;
  friend bool operator<(const EntreeCodeeXi& a, const EntreeCodeeXi& b) {
    const Integer r = ComparerCodes(a.Code, b.Code);
    return r < 0 || (r == 0 && a.Numero < b.Numero);
  }
};

// Sorts `n` entries by (Code.Haut, Code.Bas, Code.Suite, Code.Fin, Numero) ascending, as std::sort
// does with operator<; `tampon` is work space (kept by the caller from one
// sort to the next).
void TrierEntreesCodees(EntreeCodeeXi* entrees, std::size_t n, std::vector<EntreeCodeeXi>& tampon);

// Entries a block of a new index may hold (a table's indexes keep the value
// they were made with; tests lower it to make many blocks of few entries).
extern std::size_t EntreesParBlocIndex;

class TEntreesIndexXi {
 public:
  TEntreesIndexXi() : capacite_(EntreesParBlocIndex < 4 ? 4 : EntreesParBlocIndex) {}

  std::size_t Taille() const { return taille_; }
  bool Vide() const { return taille_ == 0; }
  bool AvecCodes() const { return codes_; }
  std::size_t Capacite() const { return capacite_; }
  // The entries a block may hold from now on (4 at least); the entries
  // held are laid out again, without codes, when their blocks exceed it.
  void Dimensionner(std::size_t capacite);

  // The number at a rank below Taille.
  Cardinal Numero(std::size_t rang) const {
    const std::size_t b = BlocDe(rang);
    return blocs_[b].Numeros[rang - doigtDebut_];
  }
  // Its key code (with codes).
  const CleCodeeXi& Code(std::size_t rang) const {
    const std::size_t b = BlocDe(rang);
    return blocs_[b].Codes[rang - doigtDebut_];
  }
  Cardinal Dernier() const { return blocs_.back().DernierNumero; }
  // Its code (with codes).
  const CleCodeeXi& CodeDernier() const { return blocs_.back().DernierCode; }

  // The first rank whose entry `avant(numero, code)` does not place before
  // the entry looked for (`code` nil without codes), Taille when every one
  // does; the entries must answer true, then false, in rank order. About
  // log2(Taille) calls (a small block lies between two larger ones).
  template <class Avant>
  std::size_t PremierNonAvant(Avant&& avant) const;

  // Inserts an entry at a rank of 0..Taille (its code ignored without codes).
  void Inserer(std::size_t rang, Cardinal numero, const CleCodeeXi& code = {});
  // Appends an entry without its code: the codes are dropped (a batch of
  // additions, ordered later).
  void AjouterALaFin(Cardinal numero);
  // The same for `nombre` numbers in this order.
  void AjouterALaFin(const Cardinal* numeros, std::size_t nombre);
  void Supprimer(std::size_t rang);
  // The code at a rank (with codes).
  void ChangerCode(std::size_t rang, const CleCodeeXi& code) {
    Bloc& b = blocs_[BlocDe(rang)];
    b.Codes[rang - doigtDebut_] = code;
    Noter(b);
  }
  // Takes the last `nombre` numbers off and answers them in rank order.
  std::vector<Cardinal> RetirerALaFin(std::size_t nombre);

  // Every number in rank order.
  std::vector<Cardinal> Numeros() const;
  // Replaces every entry by these numbers in this order, without codes.
  void Remplacer(const std::vector<Cardinal>& numeros);
  // Replaces every entry by `n` entries with their codes, the k-th being
  // `lire(k)`'s {number, code}, in this order.
  template <class Lire>
  void RemplacerAvecCodes(std::size_t n, Lire&& lire);
  // Calls `f(numero)` for every number in rank order.
  template <class F>
  void PourChaqueNumero(F&& f) const {
    for (const Bloc& b : blocs_)
      for (Cardinal numero : b.Numeros) f(numero);
  }
  void Vider();
  // The rank of the first entry holding `numero` found by a walk, Taille
  // when none.
  std::size_t RangParParcours(Cardinal numero) const;

  // Drops the codes; makes them all with `coder(numero)`.
  void OterCodes();
  template <class Coder>
  void FaireCodes(Coder&& coder);

  // The first breach of the invariants, empty when none.
  std::string Verifier() const;

 private:
  struct Bloc {
    std::vector<Cardinal> Numeros;
    std::vector<CleCodeeXi> Codes;
    CleCodeeXi DernierCode;  // Codes.back() with codes
    Cardinal DernierNumero = 0;  // Numeros.back()
  };

  // The block's last entry noted again (after any change of its entries).
  void Noter(Bloc& b) const {
    if (b.Numeros.empty()) return;
    b.DernierNumero = b.Numeros.back();
    b.DernierCode = codes_ && !b.Codes.empty() ? b.Codes.back() : CleCodeeXi{};
  }

  // The block holding a rank below Taille; the Doigt is left on it.
  std::size_t BlocDe(std::size_t rang) const {
    if (doigt_ < blocs_.size() && rang >= doigtDebut_) {
      const std::size_t fin = doigtDebut_ + blocs_[doigt_].Numeros.size();
      if (rang < fin) return doigt_;
      if (doigt_ + 1 < blocs_.size() && rang < fin + blocs_[doigt_ + 1].Numeros.size()) {
        doigtDebut_ = fin;
        return ++doigt_;
      }
    }
    return Chercher(rang);
  }
  std::size_t Chercher(std::size_t rang) const;
  // The rank of a block's first entry, the Doigt left on the block.
  std::size_t Debut(std::size_t bloc) const;
  // The same read from the tree alone.
  std::size_t SommeAvant(std::size_t bloc) const;
  // A block's size changes by `delta`.
  void Ajuster(std::size_t bloc, std::ptrdiff_t delta);
  // Makes the tree again after blocks were added or removed.
  void Refaire();
  // The entries of a block made whole (Remplacer): three quarters, so that
  // the next insertions find room.
  std::size_t ParBlocRempli() const { return capacite_ * 3 / 4 > 1 ? capacite_ * 3 / 4 : 1; }
  void Scinder(std::size_t bloc);
  // A small block joins a neighbour when both fit in half a block.
  void Regrouper(std::size_t bloc);

  std::vector<Bloc> blocs_;
  std::vector<std::size_t> arbre_;  // 1-based Fenwick tree of the block sizes
  std::size_t taille_ = 0;
  std::size_t capacite_;
  bool codes_ = false;
  mutable std::size_t doigt_ = SIZE_MAX;
  mutable std::size_t doigtDebut_ = 0;
};

template <class Avant>
std::size_t TEntreesIndexXi::PremierNonAvant(Avant&& avant) const {
  if (taille_ == 0) return 0;
  // The first block whose last entry does not place before.
  std::size_t bas = 0, haut = blocs_.size();
  while (bas < haut) {
    const std::size_t milieu = bas + (haut - bas) / 2;
    const Bloc& b = blocs_[milieu];
    if (avant(b.DernierNumero, codes_ ? &b.DernierCode : nullptr))
      bas = milieu + 1;
    else
      haut = milieu;
  }
  if (bas == blocs_.size()) return taille_;
  const Bloc& b = blocs_[bas];
  std::size_t i = 0, j = b.Numeros.size() - 1;  // the last entry does not place before
  while (i < j) {
    const std::size_t milieu = i + (j - i) / 2;
    if (avant(b.Numeros[milieu], codes_ ? &b.Codes[milieu] : nullptr))
      i = milieu + 1;
    else
      j = milieu;
  }
  return Debut(bas) + i;
}

template <class Lire>
void TEntreesIndexXi::RemplacerAvecCodes(std::size_t n, Lire&& lire) {
  blocs_.clear();
  codes_ = true;
  const std::size_t parBloc = ParBlocRempli();
  for (std::size_t k = 0; k < n; k += parBloc) {
    Bloc b;
    const std::size_t fin = std::min(n, k + parBloc);
    b.Numeros.reserve(fin - k);
    b.Codes.reserve(fin - k);
    for (std::size_t j = k; j < fin; ++j) {
      const auto [numero, code] = lire(j);
      b.Numeros.push_back(numero);
      b.Codes.push_back(code);
    }
    Noter(b);
    blocs_.push_back(std::move(b));
  }
  taille_ = n;
  Refaire();
}

template <class Coder>
void TEntreesIndexXi::FaireCodes(Coder&& coder) {
  for (Bloc& b : blocs_) {
    b.Codes.resize(b.Numeros.size());
    for (std::size_t k = 0; k < b.Numeros.size(); ++k) b.Codes[k] = coder(b.Numeros[k]);
  }
  codes_ = true;
  for (Bloc& b : blocs_) Noter(b);
}

}  // namespace xi
