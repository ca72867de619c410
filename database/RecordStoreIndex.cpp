// The entries of a record-store index in blocks (RecordStoreIndex.h).
#include "database/RecordStoreIndex.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <utility>

#include "platform/SysUtils.h"

namespace xi {

std::size_t EntreesParBlocIndex = 512;

std::size_t TEntreesIndexXi::Chercher(std::size_t rang) const {
  // The Fenwick descent: the last block whose first rank is not above `rang`.
  std::size_t b = 0, reste = rang;
  for (std::size_t pas = std::bit_floor(blocs_.size()); pas != 0; pas >>= 1) {
    if (b + pas <= blocs_.size() && arbre_[b + pas] <= reste) {
      b += pas;
      reste -= arbre_[b];
    }
  }
  doigt_ = b;
  doigtDebut_ = rang - reste;
  return b;
}

std::size_t TEntreesIndexXi::SommeAvant(std::size_t bloc) const {
  std::size_t somme = 0;
  for (std::size_t i = bloc; i > 0; i &= i - 1) somme += arbre_[i];
  return somme;
}

std::size_t TEntreesIndexXi::Debut(std::size_t bloc) const {
  if (bloc != doigt_) {
    doigtDebut_ = SommeAvant(bloc);
    doigt_ = bloc;
  }
  return doigtDebut_;
}

void TEntreesIndexXi::Ajuster(std::size_t bloc, std::ptrdiff_t delta) {
  for (std::size_t i = bloc + 1; i < arbre_.size(); i += i & (~i + 1)) arbre_[i] += std::size_t(delta);
  taille_ += std::size_t(delta);
  if (doigt_ < blocs_.size() && bloc < doigt_) doigtDebut_ += std::size_t(delta);
}

void TEntreesIndexXi::Refaire() {
  arbre_.assign(blocs_.size() + 1, 0);
  for (std::size_t i = 1; i <= blocs_.size(); ++i) {
    arbre_[i] += blocs_[i - 1].Numeros.size();
    const std::size_t parent = i + (i & (~i + 1));
    if (parent <= blocs_.size()) arbre_[parent] += arbre_[i];
  }
  doigt_ = SIZE_MAX;
}

void TEntreesIndexXi::Scinder(std::size_t bloc) {
  Bloc& b = blocs_[bloc];
  const std::size_t moitie = b.Numeros.size() / 2;
  Bloc second;
  second.Numeros.assign(b.Numeros.begin() + std::ptrdiff_t(moitie), b.Numeros.end());
  b.Numeros.resize(moitie);
  if (codes_) {
    second.Codes.assign(b.Codes.begin() + std::ptrdiff_t(moitie), b.Codes.end());
    b.Codes.resize(moitie);
  }
  Noter(b);
  Noter(second);
  blocs_.insert(blocs_.begin() + std::ptrdiff_t(bloc) + 1, std::move(second));
  Refaire();
}

void TEntreesIndexXi::Regrouper(std::size_t bloc) {
  const std::size_t n = blocs_[bloc].Numeros.size();
  if (n == 0) {
    blocs_.erase(blocs_.begin() + std::ptrdiff_t(bloc));
    if (bloc == blocs_.size()) {
      // The tree of the blocks before the last is the start of its own.
      arbre_.pop_back();
      if (doigt_ >= blocs_.size()) doigt_ = SIZE_MAX;
    } else {
      Refaire();
    }
    return;
  }
  if (n >= capacite_ / 4) return;
  auto tient = [&](std::size_t voisin) { return n + blocs_[voisin].Numeros.size() <= capacite_ / 2; };
  std::size_t gauche;
  if (bloc > 0 && tient(bloc - 1))
    gauche = bloc - 1;
  else if (bloc + 1 < blocs_.size() && tient(bloc + 1))
    gauche = bloc;
  else
    return;
  Bloc& a = blocs_[gauche];
  Bloc& b = blocs_[gauche + 1];
  a.Numeros.insert(a.Numeros.end(), b.Numeros.begin(), b.Numeros.end());
  if (codes_) a.Codes.insert(a.Codes.end(), b.Codes.begin(), b.Codes.end());
  Noter(a);
  blocs_.erase(blocs_.begin() + std::ptrdiff_t(gauche) + 1);
  Refaire();
}

void TEntreesIndexXi::Inserer(std::size_t rang, Cardinal numero, const CleCodeeXi& code) {
  // After the last entry, in a last block with room (records read from a
  // file, numbers given in order, a batch's waiting entries): the same place
  // as below without finding the block; of the tree, only the last block's
  // own node counts it (no node lies above the last one), and the Doigt's
  // first rank stays.
  if (rang == taille_ && !blocs_.empty() && blocs_.back().Numeros.size() < capacite_) {
    Bloc& dernier = blocs_.back();
    dernier.Numeros.push_back(numero);
    if (codes_) dernier.Codes.push_back(code);
    Noter(dernier);
    ++arbre_[blocs_.size()];
    ++taille_;
    return;
  }
  if (blocs_.empty() || (rang == taille_ && blocs_.back().Numeros.size() >= capacite_)) {
    // A new last block: the tree grows by one node, made from its children.
    // Entries added at the end fill it whole: its room is taken at once.
    blocs_.emplace_back();
    blocs_.back().Numeros.reserve(capacite_);
    const std::size_t i = blocs_.size();
    std::size_t somme = 0;
    for (std::size_t j = i - 1, fin = i - (i & (~i + 1)); j > fin; j &= j - 1) somme += arbre_[j];
    if (arbre_.empty()) arbre_.push_back(0);
    arbre_.push_back(somme);
  }
  std::size_t b = rang == taille_ ? blocs_.size() - 1 : BlocDe(rang);
  std::size_t debut = Debut(b);
  if (blocs_[b].Numeros.size() >= capacite_) {
    Scinder(b);
    if (rang - debut > blocs_[b].Numeros.size()) {
      debut += blocs_[b].Numeros.size();
      ++b;
    }
  }
  Bloc& bloc = blocs_[b];
  const std::ptrdiff_t k = std::ptrdiff_t(rang - debut);
  bloc.Numeros.insert(bloc.Numeros.begin() + k, numero);
  if (codes_) bloc.Codes.insert(bloc.Codes.begin() + k, code);
  Noter(bloc);
  Ajuster(b, 1);
}

void TEntreesIndexXi::AjouterALaFin(Cardinal numero) {
  OterCodes();
  Inserer(taille_, numero);
}

// The last block filled to its room, then new full blocks: the blocks and
// tree Inserer at the end would make, a block's worth of numbers at a time.
void TEntreesIndexXi::AjouterALaFin(const Cardinal* numeros, std::size_t nombre) {
  OterCodes();
  while (nombre > 0) {
    if (blocs_.empty() || blocs_.back().Numeros.size() >= capacite_) {
      Inserer(taille_, *numeros++);
      --nombre;
      continue;
    }
    Bloc& dernier = blocs_.back();
    const std::size_t k = std::min(nombre, capacite_ - dernier.Numeros.size());
    dernier.Numeros.insert(dernier.Numeros.end(), numeros, numeros + k);
    Noter(dernier);
    arbre_[blocs_.size()] += k;
    taille_ += k;
    numeros += k;
    nombre -= k;
  }
}

void TEntreesIndexXi::Supprimer(std::size_t rang) {
  const std::size_t b = BlocDe(rang);
  Bloc& bloc = blocs_[b];
  const std::ptrdiff_t k = std::ptrdiff_t(rang - doigtDebut_);
  bloc.Numeros.erase(bloc.Numeros.begin() + k);
  if (codes_) bloc.Codes.erase(bloc.Codes.begin() + k);
  Noter(bloc);
  Ajuster(b, -1);
  Regrouper(b);
}

// Whole last blocks at a time rather than entry by entry (Supprimer): the
// same numbers in the same order. A dropped last block takes its tree node
// with it (the tree of the blocks before it is the start of its own); a cut
// one changes its own node alone. The last block left may then join its
// neighbour as after a removal.
std::vector<Cardinal> TEntreesIndexXi::RetirerALaFin(std::size_t nombre) {
  nombre = std::min(nombre, taille_);
  std::vector<Cardinal> fin(nombre);
  std::size_t reste = nombre;
  while (reste > 0) {
    Bloc& b = blocs_.back();
    const std::size_t n = b.Numeros.size(), k = std::min(reste, n);
    std::copy(b.Numeros.end() - std::ptrdiff_t(k), b.Numeros.end(), fin.begin() + std::ptrdiff_t(reste - k));
    reste -= k;
    taille_ -= k;
    if (k == n) {
      blocs_.pop_back();
      arbre_.pop_back();
    } else {
      b.Numeros.resize(n - k);
      if (codes_) b.Codes.resize(n - k);
      Noter(b);
      arbre_[blocs_.size()] -= k;
    }
  }
  if (doigt_ >= blocs_.size()) doigt_ = SIZE_MAX;
  if (nombre > 0 && !blocs_.empty()) Regrouper(blocs_.size() - 1);
  return fin;
}

std::vector<Cardinal> TEntreesIndexXi::Numeros() const {
  std::vector<Cardinal> v;
  v.reserve(taille_);
  for (const Bloc& b : blocs_) v.insert(v.end(), b.Numeros.begin(), b.Numeros.end());
  return v;
}

// Blocks filled to three quarters, so that the next insertions find room.
void TEntreesIndexXi::Remplacer(const std::vector<Cardinal>& numeros) {
  blocs_.clear();
  codes_ = false;
  const std::size_t parBloc = ParBlocRempli();
  for (std::size_t k = 0; k < numeros.size(); k += parBloc) {
    Bloc b;
    const std::size_t fin = std::min(numeros.size(), k + parBloc);
    b.Numeros.assign(numeros.begin() + std::ptrdiff_t(k), numeros.begin() + std::ptrdiff_t(fin));
    Noter(b);
    blocs_.push_back(std::move(b));
  }
  taille_ = numeros.size();
  Refaire();
}

void TEntreesIndexXi::Dimensionner(std::size_t capacite) {
  capacite = std::max<std::size_t>(capacite, 4);
  if (capacite == capacite_) return;
  const bool tient = std::all_of(blocs_.begin(), blocs_.end(), [&](const Bloc& b) { return b.Numeros.size() <= capacite; });
  capacite_ = capacite;
  if (!tient) Remplacer(Numeros());
}

void TEntreesIndexXi::Vider() {
  blocs_ = {};
  arbre_ = {};
  taille_ = 0;
  doigt_ = SIZE_MAX;
}

std::size_t TEntreesIndexXi::RangParParcours(Cardinal numero) const {
  std::size_t rang = 0;
  for (const Bloc& b : blocs_) {
    auto it = std::find(b.Numeros.begin(), b.Numeros.end(), numero);
    if (it != b.Numeros.end()) return rang + std::size_t(it - b.Numeros.begin());
    rang += b.Numeros.size();
  }
  return taille_;
}

void TEntreesIndexXi::OterCodes() {
  if (!codes_) return;
  for (Bloc& b : blocs_) b.Codes = {};
  codes_ = false;
  for (Bloc& b : blocs_) Noter(b);
}

std::string TEntreesIndexXi::Verifier() const {
  if (arbre_.size() != blocs_.size() + 1 && !(blocs_.empty() && arbre_.empty())) return "arbre de taille fausse";
  std::size_t somme = 0;
  for (std::size_t i = 0; i < blocs_.size(); ++i) {
    const Bloc& b = blocs_[i];
    if (b.Numeros.empty()) return Format("bloc %d vide", {Cardinal(i)});
    if (b.Numeros.size() > capacite_) return Format("bloc %d trop plein", {Cardinal(i)});
    if (b.Codes.size() != (codes_ ? b.Numeros.size() : 0))
      return Format("bloc %d : codes en nombre faux", {Cardinal(i)});
    if (b.DernierNumero != b.Numeros.back() || !(b.DernierCode == (codes_ ? b.Codes.back() : CleCodeeXi{})))
      return Format("bloc %d : dernière entrée notée fausse", {Cardinal(i)});
    if (SommeAvant(i) != somme) return Format("bloc %d : rang de début faux", {Cardinal(i)});
    if (i == doigt_ && doigtDebut_ != somme) return "doigt faux";
    somme += b.Numeros.size();
  }
  if (somme != taille_) return "taille fausse";
  if (doigt_ != SIZE_MAX && doigt_ >= blocs_.size()) return "doigt hors des blocs";
  return {};
}

namespace {

// One stable counting pass of a radix sort: `de` into `vers` by the digit
// `chiffre(entree)`, below places.size().
template <class Chiffre>
void PasseParChiffre(const EntreeCodeeXi* de, EntreeCodeeXi* vers, std::size_t n, std::vector<std::size_t>& places,
                     Chiffre chiffre) {
  std::fill(places.begin(), places.end(), 0);
  for (std::size_t i = 0; i < n; ++i) ++places[chiffre(de[i])];
  std::size_t somme = 0;
  for (std::size_t& p : places) somme += std::exchange(p, somme);
  for (std::size_t i = 0; i < n; ++i) vers[places[chiffre(de[i])]++] = de[i];
}

}  // namespace

// A least-significant-digit radix sort: one stable counting pass per digit,
// from the number's lowest bits to the code's highest, which leaves the
// entries in (Haut, Bas, Suite, Fin, Numero) order. Only the bits in which some entries
// differ are passed over (a digit starts at the lowest such bit not yet
// passed; bits every entry shares would move nothing): most keys fill a few
// of their 128 bits, and the numbers of one batch differ in their low
// bits. When the numbers already ascend, as the records of a batch read
// from a file do, their passes are skipped too: the passes being stable,
// entries of equal codes stay in number order. Digits are 8 bits wide for
// a few hundred entries, up to 12 for many (fewer passes, each count
// still small beside the entries). A few passes over the entries where the
// library's sort made some n log2 n comparisons of two codes.
void TrierEntreesCodees(EntreeCodeeXi* entrees, std::size_t n, std::vector<EntreeCodeeXi>& tampon) {
  if (n < 32) {  // an insertion sort at that size
    std::sort(entrees, entrees + n);
    return;
  }
  // The bits in which some entries differ.
  std::uint64_t etHaut = ~std::uint64_t(0), ouHaut = 0, etBas = ~std::uint64_t(0), ouBas = 0,
                etSuite = ~std::uint64_t(0), ouSuite = 0, etFin = ~std::uint64_t(0), ouFin = 0;
  Cardinal etNumero = ~Cardinal(0), ouNumero = 0;
  bool croissants = true;
  for (std::size_t i = 0; i < n; ++i) {
    const EntreeCodeeXi& x = entrees[i];
    etHaut &= x.Code.Haut;
    ouHaut |= x.Code.Haut;
    etBas &= x.Code.Bas;
    ouBas |= x.Code.Bas;
    etSuite &= x.Code.Suite;
    ouSuite |= x.Code.Suite;
    etFin &= x.Code.Fin;
    ouFin |= x.Code.Fin;
    etNumero &= x.Numero;
    ouNumero |= x.Numero;
    if (i > 0 && x.Numero < entrees[i - 1].Numero) croissants = false;
  }
  const int largeur = std::clamp(int(std::bit_width(n)) - 3, 8, 12);
  const std::uint64_t masque = (std::uint64_t(1) << largeur) - 1;
  std::vector<std::size_t> places(std::size_t(1) << largeur);
  tampon.resize(n);
  EntreeCodeeXi* de = entrees;
  EntreeCodeeXi* vers = tampon.data();
  // Passes over the differing bits `diff` of the field `champ(entree)`.
  auto passes = [&](std::uint64_t diff, auto champ) {
    while (diff != 0) {
      const int bas = std::countr_zero(diff);
      PasseParChiffre(de, vers, n, places, [&](const EntreeCodeeXi& x) { return (champ(x) >> bas) & masque; });
      std::swap(de, vers);
      diff = bas + largeur >= 64 ? 0 : diff & ~((std::uint64_t(1) << (bas + largeur)) - 1);
    }
  };
  passes(croissants ? 0 : std::uint64_t(etNumero ^ ouNumero), [](const EntreeCodeeXi& x) { return std::uint64_t(x.Numero); });
  passes(etFin ^ ouFin, [](const EntreeCodeeXi& x) { return x.Code.Fin; });
  passes(etSuite ^ ouSuite, [](const EntreeCodeeXi& x) { return x.Code.Suite; });
  passes(etBas ^ ouBas, [](const EntreeCodeeXi& x) { return x.Code.Bas; });
  passes(etHaut ^ ouHaut, [](const EntreeCodeeXi& x) { return x.Code.Haut; });
  if (de != entrees) std::copy(de, de + n, entrees);
}

}  // namespace xi
