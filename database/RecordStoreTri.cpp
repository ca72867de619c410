// The record store's sorting of an index and the merge of the numbers a
// batch of additions left waiting (RecordStore_p.h, invariant 3).
#include <algorithm>
#include <array>
#include <bit>

#include "database/ComparaisonsCles.h"
#include "database/RecordStore_p.h"
#include "platform/Collation.h"

using namespace xi;

namespace xi {

namespace {

// How an index's entries are compared while sorted: in stages, each of the
// key's parts in turn, a stage deciding what its parts' routines would and
// the next one comparing when it finds them equal. A stage is a run of parts
// that have a code (CoderParties, at most 16 bytes), compared by their code,
// or a short string compared by the collation (ComparerChaineCourte, whose
// order on blanks, digits and letters is their folded bytes' order),
// compared by the strings' prefixes where they settle it and by the routine
// where they do not. The parts past the stages are compared by their
// routines.
constexpr std::size_t kEtapes = 4;

struct EtapeTri {
  std::size_t Premiere = 0, Fin = 0;  // the stage's parts
  bool Texte = false;
};

struct TriIndex {
  EtapeTri Etapes[kEtapes];
  std::size_t Nombre = 0;  // stages
  std::size_t Suite = 0;   // the first part past them
};

TriIndex TriDe(const TypeIndexXi& ix) {
  TriIndex t;
  const bool prefixes = CollateStringCIPlainPrefixes();
  std::size_t k = 0;
  while (k < ix.Cles.size() && t.Nombre < kEtapes) {
    EtapeTri& etape = t.Etapes[t.Nombre];
    etape.Premiere = k;
    const TypeCleXi& cle = ix.Cles[k];
    if (prefixes && (cle.Routine == ComparerChaineCourte || cle.Routine == ComparerChainesCourtes)) {
      etape.Texte = true;
      ++k;
    } else {
      Cardinal largeur = 0;
      for (; k < ix.Cles.size(); ++k) {
        const TypeCleXi& c = ix.Cles[k];
        if (c.Codage == CodageCleXi::SansCode || largeur + c.Largeur > 16) break;
        largeur += c.Largeur;
      }
      if (k == etape.Premiere) break;  // a part with neither a code nor a prefix
    }
    etape.Fin = k;
    ++t.Nombre;
  }
  t.Suite = k;
  return t;
}

// A record's value at a stage: the code of the stage's parts (high word
// first), or its string's first 16 bytes with A-Z folded (big end first in
// two words, zeros past its end). Sixteen rather than eight: names such as
// "Groupes 107" or "Niveau 15" share their first eight bytes.
struct ValeurTri {
  std::uint64_t Mots[2] = {0, 0};
  // Bytes of the string, and how many of its first places a difference of
  // the prefixes settles (the byte there and the next one blanks, digits or
  // letters, or the string ending after the first).
  Byte Longueur = 0, Tranche = 0;
};

// A record of an index being sorted, with its row found once and its value
// at each stage.
struct EntreeTri {
  const Byte* Ligne;
  Cardinal Numero;
  ValeurTri Valeurs[kEtapes]{};
};

// (key, number) order of two records of an index.
bool Precede(const TypeIndexXi& ix, const EntreeTri& a, const EntreeTri& b) {
  const Integer r = ComparerFiches(ix, a.Ligne, b.Ligne);
  return r < 0 || (r == 0 && a.Numero < b.Numero);
}

bool Precede(const TypeEnteteXi* e, const TypeIndexXi& ix, Cardinal a, Cardinal b) {
  return Precede(ix, EntreeTri{Ligne(e, a), a}, EntreeTri{Ligne(e, b), b});
}

constexpr std::size_t kPrefixe = 16;  // bytes of a string's prefix

// Each byte folded (A-Z to a-z) when it is a blank, a digit or a letter
// A-Z, zero for any other: one look-up per byte of a prefix.
constexpr std::array<Byte, 256> kSimples = [] {
  std::array<Byte, 256> t{};
  t[' '] = ' ';
  for (int c = '0'; c <= '9'; ++c) t[c] = Byte(c);
  for (int c = 'a'; c <= 'z'; ++c) t[c] = t[c - 32] = Byte(c);
  return t;
}();

void Prefixer(const TypeCleXi& texte, const Byte* ligne, ValeurTri& valeur) {
  const Byte* champ = ligne + texte.Decalage;
  std::size_t n = champ[0];
  if (texte.Argument >= 1) n = std::min(n, std::size_t(texte.Argument - 1));
  // The plain bytes that start the string, one past the prefix at most
  // (the settled places are the same for any more).
  const std::size_t bout = std::min(n, kPrefixe);
  std::size_t simples = 0;
  std::uint64_t mots[2] = {0, 0};
  for (; simples < bout; ++simples) {
    const Byte c = kSimples[champ[1 + simples]];
    if (c == 0) break;
    mots[simples / 8] = (mots[simples / 8] << 8) | c;
  }
  if (simples == kPrefixe && n > kPrefixe && kSimples[champ[1 + kPrefixe]] != 0) ++simples;
  // Big end first, zeros past the plain bytes.
  auto aligner = [](std::uint64_t mot, std::size_t octets) { return octets == 0 ? 0 : mot << (8 * (8 - octets)); };
  valeur.Mots[0] = aligner(mots[0], std::min<std::size_t>(simples, 8));
  valeur.Mots[1] = aligner(mots[1], simples > 8 ? std::min<std::size_t>(simples - 8, 8) : 0);
  // The bytes past the plain ones stay out of the prefix: two prefixes
  // differ only where both strings are plain or one has ended.
  valeur.Longueur = Byte(n);
  valeur.Tranche = Byte(std::min<std::size_t>(simples == n ? n : (simples > 0 ? simples - 1 : 0), kPrefixe));
}

void Valoriser(const TypeIndexXi& ix, const TriIndex& t, EntreeTri& entree) {
  for (std::size_t s = 0; s < t.Nombre; ++s) {
    const EtapeTri& etape = t.Etapes[s];
    ValeurTri& valeur = entree.Valeurs[s];
    if (etape.Texte) {
      Prefixer(ix.Cles[etape.Premiere], entree.Ligne, valeur);
    } else {
      const CleCodeeXi code = CoderParties(ix, entree.Ligne, etape.Premiere, etape.Fin);
      valeur.Mots[0] = code.Haut;
      valeur.Mots[1] = code.Bas;
    }
  }
}

// Precede through the stages: equal codes are equal parts, different ones
// order them as their routines do; a difference of the prefixes in the
// settled places of both strings (or past the end of one) orders them as
// the collation does; two strings of at most 16 blanks, digits and letters
// with the same prefix are the same but for case, which the collation
// ignores; any other pair of strings is compared by the routine.
bool PrecedeTri(const TypeIndexXi& ix, const TriIndex& t, const EntreeTri& a, const EntreeTri& b) {
  for (std::size_t s = 0; s < t.Nombre; ++s) {
    const ValeurTri& x = a.Valeurs[s];
    const ValeurTri& y = b.Valeurs[s];
    if (!t.Etapes[s].Texte) {
      if (x.Mots[0] != y.Mots[0]) return x.Mots[0] < y.Mots[0];
      if (x.Mots[1] != y.Mots[1]) return x.Mots[1] < y.Mots[1];
      continue;
    }
    // The word of the first difference.
    const std::size_t mot = x.Mots[0] != y.Mots[0] ? 0 : 1;
    if (const std::uint64_t difference = x.Mots[mot] ^ y.Mots[mot]) {
      const std::size_t place = 8 * mot + std::size_t(std::countl_zero(difference)) / 8;
      if ((place < x.Tranche || place >= x.Longueur) && (place < y.Tranche || place >= y.Longueur))
        return x.Mots[mot] < y.Mots[mot];
    } else if (x.Tranche == x.Longueur && y.Tranche == y.Longueur && x.Longueur <= kPrefixe &&
               y.Longueur <= kPrefixe) {
      continue;
    }
    const TypeCleXi& cle = ix.Cles[t.Etapes[s].Premiere];
    if (const Integer r = cle.Routine(a.Ligne + cle.Decalage, b.Ligne + cle.Decalage, cle.Argument)) return r < 0;
  }
  for (std::size_t k = t.Suite; k < ix.Cles.size(); ++k) {
    const TypeCleXi& cle = ix.Cles[k];
    if (!cle.Routine) continue;
    // A routine that answers a difference rather than -1/0/1 still orders
    // by its sign.
    if (const Integer r = cle.Routine(a.Ligne + cle.Decalage, b.Ligne + cle.Decalage, cle.Argument)) return r < 0;
  }
  return a.Numero < b.Numero;
}

// A merge sort written out: the key routines need not give a strict weak
// order (ComparerReels has a tolerance), which the library sorts require;
// this one stays within its ranges whatever the answers. Numbers already in
// order (addresses, identifiers, empty texts) cost one comparison each. The
// entries stay in place: their addresses are merged.
template <class Avant>
void TrierNumeros(const TypeIndexXi& ix, const std::vector<EntreeTri>& entrees, Cardinal* debut, Avant precede) {
  const std::size_t n = entrees.size();
  std::size_t k = 1;
  while (k < n && precede(ix, entrees[k - 1], entrees[k])) ++k;
  if (k >= n) return;
  std::vector<const EntreeTri*> adresses(2 * n);
  const EntreeTri** de = adresses.data();
  const EntreeTri** vers = de + n;
  for (std::size_t q = 0; q < n; ++q) de[q] = &entrees[q];
  for (std::size_t largeur = 1; largeur < n; largeur *= 2) {
    for (std::size_t g = 0; g < n; g += 2 * largeur) {
      const std::size_t m = std::min(g + largeur, n), fin = std::min(g + 2 * largeur, n);
      std::size_t i = g, j = m, q = g;
      while (i < m && j < fin) vers[q++] = precede(ix, *de[j], *de[i]) ? de[j++] : de[i++];
      while (i < m) vers[q++] = de[i++];
      while (j < fin) vers[q++] = de[j++];
    }
    std::swap(de, vers);
  }
  for (std::size_t q = 0; q < n; ++q) debut[q] = de[q]->Numero;
}

}  // namespace

// The stages' values made once per record.
void TrierNumeros(const TypeEnteteXi* e, const TypeIndexXi& ix, Cardinal* debut, std::size_t n) {
  std::vector<EntreeTri> entrees;
  entrees.reserve(n);
  for (std::size_t k = 0; k < n; ++k) entrees.push_back({Ligne(e, debut[k]), debut[k]});
  if (const TriIndex t = TriDe(ix); t.Nombre > 0) {
    for (EntreeTri& entree : entrees) Valoriser(ix, t, entree);
    TrierNumeros(ix, entrees, debut, [&t](const TypeIndexXi& i, const EntreeTri& a, const EntreeTri& b) {
      return PrecedeTri(i, t, a, b);
    });
  } else {
    TrierNumeros(ix, entrees, debut, [](const TypeIndexXi& i, const EntreeTri& a, const EntreeTri& b) {
      return Precede(i, a, b);
    });
  }
}

namespace {

// An index with codes: every entry's code made once, the waiting ones
// sorted on them (TrierEntreesCodees) and merged with the ordered ones; the
// index keeps the codes (its next search would make them). The work spaces
// stay from one index to the next (a base's reading orders some tens of
// them).
void RattraperAvecCodes(const TypeEnteteXi* e, TypeIndexXi& ix, std::size_t attente) {
  thread_local std::vector<EntreeCodeeXi> v;
  thread_local std::vector<EntreeCodeeXi> tampon;
  v.clear();
  v.reserve(ix.Entrees.Taille());
  ix.Entrees.PourChaqueNumero([&](Cardinal numero) { v.push_back({CoderCle(ix, Ligne(e, numero)), numero}); });
  const auto milieu = v.end() - std::ptrdiff_t(attente);
  // Records read from a file or added after every other one are in order.
  if (!std::is_sorted(milieu, v.end())) TrierEntreesCodees(&*milieu, attente, tampon);
  if (milieu != v.begin() && milieu != v.end() && *milieu < *(milieu - 1)) std::inplace_merge(v.begin(), milieu, v.end());
  ix.Entrees.RemplacerAvecCodes(v.size(), [](std::size_t k) { return std::pair{v[k].Numero, v[k].Code}; });
  if (v.capacity() > (std::size_t(1) << 20)) v = {};
  if (tampon.capacity() > (std::size_t(1) << 20)) tampon = {};
}

}  // namespace

// The numbers a batch added go at the end of every non-unique index at
// once, as XiAjouter would have put them one by one.
void VerserAjoutsEnLot(TypeEnteteXi* e) {
  if (e->AjoutsEnLot.empty()) return;
  for (Cardinal index = 1; index < e->NombreIndex; ++index) {
    TypeIndexXi& ix = e->Index[index];
    if (ix.Unique) continue;
    ix.Entrees.AjouterALaFin(e->AjoutsEnLot.data(), e->AjoutsEnLot.size());
    ix.EnAttente += Cardinal(e->AjoutsEnLot.size());
  }
  e->AjoutsEnLot.clear();
}

namespace {

// The waiting numbers of one index are sorted, then merged into the ordered
// ones: a few by inserting each at its place, many by one walk through both.
void OrdonnerIndex(const TypeEnteteXi* e, TypeIndexXi& ix) {
  TEntreesIndexXi& entrees = ix.Entrees;
  const std::size_t attente = std::min<std::size_t>(ix.EnAttente, entrees.Taille());
  const std::size_t tries = entrees.Taille() - attente;
  ix.EnAttente = 0;
  ix.DernierePosition = 0;
  if (ix.Codable) {
    RattraperAvecCodes(e, ix, attente);
    return;
  }
  entrees.OterCodes();
  std::vector<Cardinal> w = entrees.RetirerALaFin(attente);
  xi::TrierNumeros(e, ix, w.data(), w.size());
  std::size_t log2 = 1;
  while ((std::size_t(1) << log2) < tries) ++log2;
  if (attente * log2 < tries) {
    for (Cardinal numero : w) {
      const EntreeTri cible{Ligne(e, numero), numero};
      const std::size_t place = entrees.PremierNonAvant(
          [&](Cardinal m, const CleCodeeXi*) { return Precede(ix, EntreeTri{Ligne(e, m), m}, cible); });
      entrees.Inserer(place, numero);
    }
  } else {
    const std::vector<Cardinal> v = entrees.Numeros();
    std::vector<Cardinal> fusion;
    fusion.reserve(v.size() + w.size());
    std::size_t i = 0, j = 0;
    while (i < v.size() && j < w.size()) fusion.push_back(Precede(e, ix, w[j], v[i]) ? w[j++] : v[i++]);
    fusion.insert(fusion.end(), v.begin() + std::ptrdiff_t(i), v.end());
    fusion.insert(fusion.end(), w.begin() + std::ptrdiff_t(j), w.end());
    entrees.Remplacer(fusion);
  }
}

}  // namespace

void Rattraper(TypeEnteteXi* e) {
  e->EnRetard = false;
  VerserAjoutsEnLot(e);
  for (Cardinal index = 1; index < e->NombreIndex; ++index)
    if (e->Index[index].EnAttente != 0) OrdonnerIndex(e, e->Index[index]);
}

void RattraperIndex(TypeEnteteXi* e, Integer index) {
  VerserAjoutsEnLot(e);
  if (index >= 1 && Cardinal(index) < e->NombreIndex && e->Index[index].EnAttente != 0)
    OrdonnerIndex(e, e->Index[index]);
  e->EnRetard = std::any_of(e->Index.begin(), e->Index.end(), [](const TypeIndexXi& ix) { return ix.EnAttente != 0; });
}

}  // namespace xi
