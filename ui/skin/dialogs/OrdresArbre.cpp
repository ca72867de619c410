/*
 * Keeps a tree of check boxes and radio buttons whose siblings can be reordered by the user. The
 * order lives outside the nodes, in lists of keys that several nodes may share: a move changes the
 * key list first, then the siblings are sorted again by position. TArbreOrdonne owns the nodes
 * through noeuds_, while the root, child and sorted lists hold plain pointers to them. Ticks act
 * downwards: a node is active only while its parent is both ticked and active, so each change of
 * tick refreshes the branch below.
 */
#include "ui/skin/dialogs/OrdresArbre.h"

#include <algorithm>

// ---- TOrdresNodeTreeControl ----

TOrdresNodeTreeControl::TOrdresNodeTreeControl(Integer nombre) : ordres_(std::size_t(std::max(nombre, 0)), -1) {}

// The number of slots stays; each one returns to -1, the value they start with.
void TOrdresNodeTreeControl::Vider() { std::fill(ordres_.begin(), ordres_.end(), -1); }

Integer TOrdresNodeTreeControl::IndiceDe(Integer cle) const {
  auto it = std::find(ordres_.begin(), ordres_.end(), cle);
  return it == ordres_.end() ? -1 : Integer(it - ordres_.begin());
}

bool TOrdresNodeTreeControl::Deplacer(Integer cle, Integer cible, bool avant) {
  Integer i = IndiceDe(cle), j = IndiceDe(cible);
  if (i < 0 || j < 0 || i == j) return false;
  std::vector<Integer> r = ordres_;
  r.erase(r.begin() + i);
  // The target is searched again because the erase may have shifted it. In {4, 7, 9}, moving 4
  // after 9 goes through {7, 9} to {7, 9, 4}; moving 4 before 7 rebuilds the same list and returns
  // false.
  auto pos = std::find(r.begin(), r.end(), cible);
  if (!avant) ++pos;
  r.insert(pos, cle);
  if (r == ordres_) return false;
  ordres_ = std::move(r);
  return true;
}

// ---- TQSSkinDataNoeud ----

TQSSkinDataNoeud::TQSSkinDataNoeud(TQSSkinDataNoeud* parent, Integer cle, TOrdresNodeTreeControl* ordres,
                                   std::intptr_t donnee, Byte genre)
    : FParent(parent), FOrdres(ordres), FCle(cle), FGenre(genre), FDonnee(donnee) {}

// A root has depth 1, its children 2.
Integer TQSSkinDataNoeud::Profondeur() const {
  Integer d = 1;
  for (auto* p = FParent; p; p = p->FParent) ++d;
  return d;
}

Integer TQSSkinDataNoeud::ImageEtat() const {
  Integer base;
  if (FGenre == kGenreRadio) base = 0;
  else if (FGenre == kGenreCaseAuMoinsUne || FGenre == kGenreCaseLibre) base = 4;
  else return -1;
  // Must match the order of the names in NomImageEtat: a ticked, inactive box is 4 + 2 + 1 = 7,
  // "BoiteCocheeInactive". The -1 of other kinds gives an empty name there.
  return base + (FActif ? 0 : 2) + (FCoche ? 1 : 0);
}

const char* TQSSkinDataNoeud::NomImageEtat(Integer index) {
  static const char* const noms[8] = {"BoutonRadioNonCocheActif", "BoutonRadioCocheActif",
                                      "BoutonRadioNonCocheInactif", "BoutonRadioCocheInactif",
                                      "BoiteNonCocheeActive", "BoiteCocheeActive",
                                      "BoiteNonCocheeInactive", "BoiteCocheeInactive"};
  return index >= 0 && index < 8 ? noms[index] : "";
}

TZoneNoeud ZoneSousPointeur(Integer profondeur, Integer indentation, Integer x) {
  Integer debut = profondeur * indentation;
  if (x < debut) return TZoneNoeud::Indentation;
  // The image takes 12 pixels: at depth 2 with an indentation of 20 it covers x from 40 to 51, and
  // the text starts at 52.
  if (x <= debut + 11) return TZoneNoeud::Image;
  return TZoneNoeud::Texte;
}

// ---- TArbreOrdonne ----

namespace {

// Lists a node before its children, in sorted order; `toutes` also enters the collapsed nodes.
void Parcourir(const std::vector<TQSSkinDataNoeud*>& noeuds, bool toutes, std::vector<TQSSkinDataNoeud*>& r) {
  for (auto* n : noeuds) {
    r.push_back(n);
    if (toutes || n->Deploye) Parcourir(n->Tries, toutes, r);
  }
}

void TrierListe(std::vector<TQSSkinDataNoeud*>& v) {
  // Two nodes compare by their positions; a node without one compares equal
  // to every other, so an insertion sort keeps it where it stands.
  for (std::size_t i = 1; i < v.size(); ++i) {
    for (std::size_t j = i; j > 0; --j) {
      Integer a = v[j - 1]->Position(), b = v[j]->Position();
      // Stopping on equal positions keeps the order of insertion. "Equal to every other" is not a
      // consistent ordering, which std::sort would require.
      if (a < 0 || b < 0 || a <= b) break;
      std::swap(v[j - 1], v[j]);
    }
  }
}

}  // namespace

TQSSkinDataNoeud* TArbreOrdonne::Ajouter(TQSSkinDataNoeud* parent, Byte genre, bool repliable, Integer cle,
                                         TOrdresNodeTreeControl* ordres, std::intptr_t donnee,
                                         const std::string& texte, bool coche) {
  // Held by unique_ptr, so the node's address stays valid when the vector grows.
  noeuds_.push_back(std::make_unique<TQSSkinDataNoeud>(parent, cle, ordres, donnee, genre));
  TQSSkinDataNoeud* n = noeuds_.back().get();
  n->FRepliable = repliable;
  // The tick is stored as given; the group rules of Cocher apply to later changes only.
  n->FCoche = coche;
  n->Texte = texte;
  if (parent) {
    parent->AjouterEnfant(n);
    parent->Tries.push_back(n);
  } else {
    racines_.push_back(n);
    racinesTriees_.push_back(n);
  }
  MettreAJourEtat(n);
  Trier();
  return n;
}

void TArbreOrdonne::Vider() {
  racines_.clear();
  racinesTriees_.clear();
  // Destroys the nodes, so pointers obtained earlier end here; the key lists are not touched.
  noeuds_.clear();
}

std::vector<TQSSkinDataNoeud*> TArbreOrdonne::OrdreArbre() const {
  std::vector<TQSSkinDataNoeud*> r;
  Parcourir(racinesTriees_, true, r);
  return r;
}

std::vector<TQSSkinDataNoeud*> TArbreOrdonne::LignesVisibles() const {
  std::vector<TQSSkinDataNoeud*> r;
  Parcourir(racinesTriees_, false, r);
  return r;
}

// Searches collapsed branches too and returns the first match in tree order, or null.
TQSSkinDataNoeud* TArbreOrdonne::NoeudDeDonnee(std::intptr_t donnee) const {
  for (auto* n : OrdreArbre())
    if (n->FDonnee == donnee) return n;
  return nullptr;
}

void TArbreOrdonne::MettreAJourEtat(TQSSkinDataNoeud* n) {
  // A root has no parent to depend on and keeps its own state.
  if (n && n->FParent) n->FActif = n->FParent->FCoche && n->FParent->FActif;
}

void TArbreOrdonne::MettreAJourBranche(TQSSkinDataNoeud* n) {
  if (!n) return;
  MettreAJourEtat(n);
  // Parents go before children, since each child reads the state its parent has just received.
  for (auto* e : n->FEnfants) MettreAJourBranche(e);
}

void TArbreOrdonne::Cocher(TQSSkinDataNoeud* n, bool valeur) {
  if (!n) return;
  switch (n->FGenre) {
    case kGenreCaseAuMoinsUne: {
      if (valeur) {
        n->FCoche = true;
        break;
      }
      // A root or an only child has nobody to hand the tick to.
      if (!n->FParent || n->FParent->FEnfants.size() < 2) break;  // stays checked
      TQSSkinDataNoeud* premierAutre = nullptr;
      bool autreCoche = false;
      for (auto* f : n->FParent->FEnfants) {
        if (f == n) continue;
        if (!premierAutre) premierAutre = f;
        autreCoche = autreCoche || f->FCoche;
      }
      n->FCoche = false;
      // Unticking the last ticked box ticks the first other sibling: with A ticked and B not,
      // unticking A leaves B ticked.
      if (!autreCoche && premierAutre) {
        premierAutre->FCoche = true;
        MettreAJourBranche(premierAutre);
      }
      break;
    }
    case kGenreCaseLibre:
      n->FCoche = valeur;
      break;
    case kGenreRadio:
      if (!valeur || n->FCoche) break;
      // The whole tree is searched because roots have no parent to list them; equal parents, null
      // included, make one radio group.
      for (auto* f : OrdreArbre()) {
        if (f != n && f->FParent == n->FParent && f->FGenre == kGenreRadio && f->FCoche) {
          f->FCoche = false;
          MettreAJourBranche(f);
        }
      }
      n->FCoche = true;
      break;
    default:
      break;
  }
  MettreAJourBranche(n);
}

bool TArbreOrdonne::Basculer(TQSSkinDataNoeud* n) {
  // Only this entry refuses inactive nodes; Cocher does not test for them. True means the click
  // was handled, even if the tick stayed as it was.
  if (!n || !n->FActif) return false;
  if (n->FGenre == kGenreRadio) Cocher(n, true);
  else Cocher(n, !n->FCoche);
  return true;
}

void TArbreOrdonne::Trier() {
  TrierListe(racinesTriees_);
  for (auto& n : noeuds_) TrierListe(n->Tries);
}

void TArbreOrdonne::TrierEnfants(TQSSkinDataNoeud* parent) {
  if (parent) TrierListe(parent->Tries);
  else TrierListe(racinesTriees_);
}

const std::vector<TQSSkinDataNoeud*>& TArbreOrdonne::Freres(const TQSSkinDataNoeud* n) const {
  return n->FParent ? n->FParent->Tries : racinesTriees_;
}

TQSSkinDataNoeud* TArbreOrdonne::CibleDepot(TQSSkinDataNoeud* glisse, TQSSkinDataNoeud* sous) const {
  if (!glisse || !sous || sous == glisse) return nullptr;
  for (auto* p = sous->FParent; p; p = p->FParent)
    if (p == glisse) return nullptr;  // a descendant
  for (auto* p = glisse->FParent; p; p = p->FParent)
    if (p == sous) return nullptr;  // an ancestor
  // Climbs to the ancestor that is a sibling of the dragged node: dragging A over a child of its
  // sibling B gives B.
  TQSSkinDataNoeud* cible = sous;
  while (cible && cible->FParent != glisse->FParent) cible = cible->FParent;
  if (!cible || cible == glisse) return nullptr;
  // Positions can be compared only within one key list.
  if (!glisse->FOrdres || glisse->FOrdres != cible->FOrdres) return nullptr;
  if (glisse->Position() < 0 || cible->Position() < 0 || glisse->FCle == cible->FCle) return nullptr;
  return cible;
}

bool TArbreOrdonne::Deposer(TQSSkinDataNoeud* glisse, TQSSkinDataNoeud* cible, bool avant) {
  if (!glisse || !cible || !glisse->FOrdres) return false;
  if (!glisse->FOrdres->Deplacer(glisse->FCle, cible->FCle, avant)) return false;
  // Sorts only the siblings of the moved node; Trier does it for the whole tree.
  TrierEnfants(glisse->FParent);
  return true;
}

bool TArbreOrdonne::PeutMonter(TQSSkinDataNoeud* n) const {
  if (!n || n->Position() < 0) return false;
  const auto& f = Freres(n);
  // Tests the place alone, so Monter can still fail when no earlier sibling has a position.
  return !f.empty() && f.front() != n;
}

bool TArbreOrdonne::PeutDescendre(TQSSkinDataNoeud* n) const {
  if (!n || n->Position() < 0) return false;
  const auto& f = Freres(n);
  return !f.empty() && f.back() != n;
}

bool TArbreOrdonne::Monter(TQSSkinDataNoeud* n) {
  if (!PeutMonter(n)) return false;
  // A copy, because Deposer sorts the list this search walks through.
  const auto f = Freres(n);
  auto it = std::find(f.begin(), f.end(), n);
  while (it != f.begin()) {
    --it;
    // Siblings without a position are stepped over; the nearest one that has a position becomes
    // the target.
    if ((*it)->Position() >= 0) return Deposer(n, *it, true);
  }
  return false;
}

bool TArbreOrdonne::Descendre(TQSSkinDataNoeud* n) {
  if (!PeutDescendre(n)) return false;
  const auto f = Freres(n);
  auto it = std::find(f.begin(), f.end(), n);
  for (++it; it != f.end(); ++it)
    if ((*it)->FCle != -1 && (*it)->Position() >= 0) return Deposer(n, *it, false);
  return false;
}
