/*
 * Keeps two lists of form references, managed and waiting, and moves forms between them so that
 * their release happens later, outside their own handlers. Lookups and counts first drop the
 * entries whose form is gone. LibererFichesDifferees is the step that actually frees, and it
 * empties the waiting list.
 */
#include "ui/controls/FichesGerees.h"

#include <algorithm>
#include <vector>

namespace {

// References, never addresses: an entry whose form has gone reads nullptr
// and is dropped.
std::vector<TComponentRef>& Gerees() {
  static std::vector<TComponentRef> l;
  return l;
}

std::vector<TComponentRef>& ADetruire() {
  static std::vector<TComponentRef> l;
  return l;
}

void Nettoyer(std::vector<TComponentRef>& l) {
  l.erase(std::remove_if(l.begin(), l.end(), [](const TComponentRef& r) { return !r; }), l.end());
}

// The entry of that form, or end().
std::vector<TComponentRef>::iterator Chercher(std::vector<TComponentRef>& l, const TComponentRef& fiche) {
  Nettoyer(l);
  TComponent* f = fiche.Get();
  return std::find_if(l.begin(), l.end(), [f](const TComponentRef& r) { return f && r.Get() == f; });
}

}  // namespace

void EnregistrerFicheGeree(const TComponentRef& fiche) {
  if (fiche && Chercher(Gerees(), fiche) == Gerees().end()) Gerees().push_back(fiche);
}

bool LibererFicheGeree(const TComponentRef& fiche) {
  auto it = Chercher(Gerees(), fiche);
  if (it == Gerees().end()) return false;
  Gerees().erase(it);
  // The result can be ignored: a form already waiting keeps its single entry.
  DifererLiberationFiche(fiche);
  return true;
}

bool DifererLiberationFiche(const TComponentRef& fiche) {
  if (!fiche || Chercher(ADetruire(), fiche) != ADetruire().end()) return false;
  ADetruire().push_back(fiche);
  return true;
}

bool AnnulerLiberationDifferee(const TComponentRef& fiche) {
  auto it = Chercher(ADetruire(), fiche);
  if (it == ADetruire().end()) return false;
  ADetruire().erase(it);
  return true;
}

void LibererFichesDifferees() {
  // Taken out first: freeing a form may record or free others.
  std::vector<TComponentRef> l;
  // Forms deferred while the loop runs land in the emptied shared list and wait for the next call.
  // One freed by an earlier Free in the loop reads nullptr and is skipped.
  l.swap(ADetruire());
  for (auto it = l.rbegin(); it != l.rend(); ++it)
    if (TComponent* f = it->Get()) f->Free();
}

Integer NombreFichesGerees() {
  Nettoyer(Gerees());
  return Integer(Gerees().size());
}

Integer NombreFichesADetruire() {
  Nettoyer(ADetruire());
  return Integer(ADetruire().size());
}
