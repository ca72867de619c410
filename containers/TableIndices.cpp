#include "containers/TableIndices.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "containers/Memoire.h"
#include "platform/Exceptions.h"

namespace {

constexpr Cardinal kPas = 5;  // growth step of NombreMaxElements

// Entries really allocated. A block set by other code (with CapaciteReelle
// left 0) holds at least NombreMaxElements entries.
Cardinal Reel(const TypeTableIndices& t) {
  return t.Elements ? std::max(t.CapaciteReelle, t.NombreMaxElements) : 0;
}

void Reallouer(TypeTableIndices& t, Cardinal reel) {
  const Cardinal ancien = Reel(t);
  auto* p = static_cast<Cardinal*>(std::realloc(t.Elements, std::size_t{reel} * sizeof(Cardinal)));
  if (!p) throw EOutOfMemory("Mémoire insuffisante");
  if (reel > ancien) std::memset(p + ancien, 0, std::size_t{reel - ancien} * sizeof(Cardinal));
  t.Elements = p;
  t.CapaciteReelle = reel;
}

// Sets the capacity the program sees; the memory follows geometrically on
// the way up and with a wide margin on the way down, and goes at 0.
void FixerMax(TypeTableIndices& t, std::uint64_t max) {
  if (max == 0) {
    MemoireLiberer(t.Elements);
    t.NombreMaxElements = 0;
    t.CapaciteReelle = 0;
    return;
  }
  if (max > UINT32_MAX) throw EOutOfMemory("Mémoire insuffisante");
  const Cardinal reel = Reel(t);
  if (max > reel)
    Reallouer(t, static_cast<Cardinal>(std::min<std::uint64_t>(UINT32_MAX, std::max<std::uint64_t>(max, 2ull * reel))));
  else if (reel > 64 && max <= reel / 4)
    Reallouer(t, static_cast<Cardinal>(max * 2));
  t.NombreMaxElements = static_cast<Cardinal>(max);
}

// The capacity after counting down from `nombre` values, `retraits` times,
// with the shrink rule of a single removal applied at each step.
std::uint64_t MaxApresRetraits(std::uint64_t nombre, std::uint64_t max, std::uint64_t retraits) {
  for (; retraits > 0; --retraits) {
    --nombre;
    if (nombre + kPas == max) max -= kPas;
  }
  return max;
}

// Grows by one step when full, then opens the position and stores the value.
void InsererALaPosition(Cardinal valeur, Cardinal position, TypeTableIndices& t) {
  if (t.NombreElements >= t.NombreMaxElements) FixerMax(t, std::uint64_t{t.NombreMaxElements} + kPas);
  Cardinal* e = t.Elements;
  std::memmove(e + position, e + position - 1, std::size_t{t.NombreElements - (position - 1)} * sizeof(Cardinal));
  e[position - 1] = valeur;
  ++t.NombreElements;
}

// The values of `t`, copied when they live in the block that `cible` may move.
std::vector<Cardinal> CopieSiPartage(const TypeTableIndices& t, const TypeTableIndices& cible) {
  if (t.Elements && t.Elements == cible.Elements) return {t.Elements, t.Elements + t.NombreElements};
  return {};
}

}  // namespace

void TableIndInitialiser(TypeTableIndices& t) {
  // The previous block, if any, is deliberately not released: the caller
  // decides (TableIndVider releases it first).
  t.Elements = static_cast<Cardinal*>(MemoireAllouer(kPas * sizeof(Cardinal)));
  t.NombreMaxElements = kPas;
  t.NombreElements = 0;
  t.CapaciteReelle = kPas;
}

void TableIndLiberer(TypeTableIndices& t) {
  FixerMax(t, 0);
  t.NombreElements = 0;
}

void TableIndVider(TypeTableIndices& t) {
  TableIndLiberer(t);
  TableIndInitialiser(t);
}

bool TableIndChercher(Cardinal valeur, const TypeTableIndices& t, Cardinal& position) {
  const Cardinal n = t.NombreElements;
  if (n == 0) {
    position = 1;
    return false;
  }
  // Positions low and high bracket the value; equality moves both bounds to
  // the middle, which ends the loop on the first equal value met (not
  // necessarily the first of a run of repeats).
  std::uint64_t low = 0, high = std::uint64_t{n} + 1;
  while (high > low + 1) {
    const std::uint64_t middle = (low + high) / 2;
    const Cardinal v = t.Elements[middle - 1];
    if (valeur <= v) high = middle;
    if (v <= valeur) low = middle;
  }
  position = static_cast<Cardinal>(high);
  return high <= n && t.Elements[high - 1] == valeur;
}

bool TableIndContient(const TypeTableIndices& t, Cardinal valeur) {
  Cardinal position;
  return TableIndChercher(valeur, t, position);
}

bool TableIndChercherNonTrie(Cardinal valeur, const TypeTableIndices& t, Cardinal& position) {
  for (Cardinal i = 0; i < t.NombreElements; ++i)
    if (t.Elements[i] == valeur) {
      position = i + 1;
      return true;
    }
  return false;
}

bool TableIndInsererTrie(Cardinal valeur, TypeTableIndices& t) {
  Cardinal position;
  if (TableIndChercher(valeur, t, position)) return false;
  InsererALaPosition(valeur, position, t);
  return true;
}

bool TableIndAjouterTrie(TypeTableIndices& t, Cardinal valeur) { return TableIndInsererTrie(valeur, t); }

bool TableIndInsererTrieAvecDoublons(Cardinal valeur, TypeTableIndices& t) {
  Cardinal position;
  TableIndChercher(valeur, t, position);
  InsererALaPosition(valeur, position, t);
  return true;
}

bool TableIndAjouter(Cardinal valeur, TypeTableIndices& t) {
  InsererALaPosition(valeur, t.NombreElements + 1, t);
  return true;
}

void TableIndSupprimerALaPosition(Cardinal position, TypeTableIndices& t) {
  assert(position >= 1 && position <= t.NombreElements);
  const Cardinal n = t.NombreElements;
  Cardinal* e = t.Elements;
  if (position < n) std::memmove(e + position - 1, e + position, std::size_t{n - position} * sizeof(Cardinal));
  e[n - 1] = 0;
  t.NombreElements = n - 1;
  if (std::uint64_t{t.NombreElements} + kPas == t.NombreMaxElements) FixerMax(t, t.NombreMaxElements - kPas);
}

bool TableIndSupprimer(Cardinal valeur, TypeTableIndices& t) {
  Cardinal position;
  if (!TableIndChercher(valeur, t, position)) return false;
  TableIndSupprimerALaPosition(position, t);
  return true;
}

bool TableIndSupprimerNonTrie(Cardinal valeur, TypeTableIndices& t) {
  Cardinal position;
  if (!TableIndChercherNonTrie(valeur, t, position)) return false;
  TableIndSupprimerALaPosition(position, t);
  return true;
}

void TableIndCopier(const TypeTableIndices& source, TypeTableIndices& cible) {
  // Built aside so that copying a record onto itself reads it first; what
  // the target held before is not released (as TableIndInitialiser).
  TypeTableIndices copie;
  copie.NombreMaxElements = source.NombreMaxElements;
  copie.NombreElements = source.NombreElements;
  if (source.Elements && source.NombreMaxElements > 0) {
    const std::size_t taille = std::size_t{source.NombreMaxElements} * sizeof(Cardinal);
    copie.Elements = static_cast<Cardinal*>(MemoireAllouer(taille));
    std::memcpy(copie.Elements, source.Elements, taille);
    copie.CapaciteReelle = source.NombreMaxElements;
  }
  cible = copie;
}

void TableIndFusionner(const TypeTableIndices& source, TypeTableIndices& cible) {
  if (!cible.Elements) {
    TableIndCopier(source, cible);
    return;
  }
  const Cardinal nt = cible.NombreElements, ns = source.NombreElements;
  const Cardinal* t = cible.Elements;
  const Cardinal* s = source.Elements;

  // A linear merge with the rule of the insertion walk: a source value equal
  // to the target value in front of the walk is skipped, any other is
  // inserted there (so repeats inside the source survive unless the target
  // holds the value).
  std::vector<Cardinal> fusion;
  fusion.reserve(std::size_t{nt} + ns);
  Cardinal i = 0, j = 0;
  while (j < ns) {
    while (i < nt && s[j] > t[i]) fusion.push_back(t[i++]);
    if (i < nt && s[j] == t[i]) {
      ++j;
    } else if (i < nt) {
      fusion.push_back(s[j++]);
    } else {
      fusion.insert(fusion.end(), s + j, s + ns);
      j = ns;
    }
  }
  fusion.insert(fusion.end(), t + i, t + nt);

  std::uint64_t max = cible.NombreMaxElements;
  while (max < std::uint64_t{nt} + ns) max += kPas;
  if (max != cible.NombreMaxElements) FixerMax(cible, max);
  std::memcpy(cible.Elements, fusion.data(), fusion.size() * sizeof(Cardinal));
  cible.NombreElements = static_cast<Cardinal>(fusion.size());
}

void TableIndConcatener(const TypeTableIndices& source, TypeTableIndices& cible) {
  if (!cible.Elements) {
    TableIndCopier(source, cible);
    return;
  }
  const Cardinal ns = source.NombreElements;
  if (ns == 0) return;
  const std::vector<Cardinal> partage = CopieSiPartage(source, cible);
  const Cardinal* s = partage.empty() ? source.Elements : partage.data();
  const Cardinal nt = cible.NombreElements;
  std::uint64_t max = cible.NombreMaxElements;
  while (max < std::uint64_t{nt} + ns) max += kPas;
  if (max != cible.NombreMaxElements) FixerMax(cible, max);
  std::memcpy(cible.Elements + nt, s, std::size_t{ns} * sizeof(Cardinal));
  cible.NombreElements = nt + ns;
}

void TableIndSoustraire(const TypeTableIndices& source, TypeTableIndices& cible) {
  if (!cible.Elements) {
    TableIndInitialiser(cible);
    return;
  }
  const std::vector<Cardinal> partage = CopieSiPartage(source, cible);
  if (!partage.empty()) {
    for (Cardinal v : partage) TableIndSupprimer(v, cible);
    return;
  }
  for (Cardinal k = 0; k < source.NombreElements; ++k) TableIndSupprimer(source.Elements[k], cible);
}

bool TableIndIntersecter(TypeTableIndices& t, const TypeTableIndices& autre) {
  const Cardinal n = t.NombreElements;
  if (n == 0) return false;
  const std::vector<Cardinal> partage = CopieSiPartage(autre, t);
  const Cardinal* o = partage.empty() ? autre.Elements : partage.data();
  const Cardinal no = autre.NombreElements;

  // A value stays when the other holds it. One forward pass compacts the
  // survivors; the capacity then ends where removing the others one by one
  // would have left it.
  Cardinal* e = t.Elements;
  Cardinal gardes = 0;
  for (Cardinal j = 0, i = 0; j < n; ++j) {
    const Cardinal v = e[j];
    while (i < no && o[i] < v) ++i;
    if (i < no && o[i] == v) e[gardes++] = v;
  }
  std::memset(e + gardes, 0, std::size_t{n - gardes} * sizeof(Cardinal));
  t.NombreElements = gardes;
  const std::uint64_t max = MaxApresRetraits(n, t.NombreMaxElements, n - gardes);
  if (max != t.NombreMaxElements) FixerMax(t, max);
  return gardes > 0;
}

void TableIndRetirerCommuns(TypeTableIndices& premier, TypeTableIndices& second) {
  TypeTableIndices copie;
  TableIndCopier(premier, copie);
  for (Cardinal k = 0; k < copie.NombreElements; ++k) {
    const Cardinal v = copie.Elements[k];
    if (TableIndContient(premier, v) && TableIndContient(second, v)) {
      TableIndSupprimer(v, premier);
      TableIndSupprimer(v, second);
    }
  }
  TableIndLiberer(copie);
}

bool TableIndParcourir(const TypeTableIndices& t, TTableIndFonctionParcours fonction, void* donnees,
                       Cardinal& position) {
  return TableIndParcourir(t, [&](Cardinal v) { return fonction(v, donnees); }, position);
}

bool TableIndParcourir(const TypeTableIndices& t, const std::function<bool(Cardinal)>& fonction,
                       Cardinal& position) {
  if (t.NombreElements == 0) {
    position = 0;
    return false;
  }
  bool reponse = false;
  for (Cardinal p = 1; p <= t.NombreElements; ++p) {
    position = p;
    reponse = fonction(t.Elements[p - 1]);
    if (reponse) break;
  }
  return reponse;
}

Integer TableIndComparer(const TypeTableIndices& premier, const TypeTableIndices& second) {
  if (premier.NombreElements != second.NombreElements) return premier.NombreElements < second.NombreElements ? -1 : 1;
  for (Cardinal k = 0; k < premier.NombreElements; ++k)
    if (premier.Elements[k] != second.Elements[k]) return premier.Elements[k] < second.Elements[k] ? -1 : 1;
  return 0;
}
