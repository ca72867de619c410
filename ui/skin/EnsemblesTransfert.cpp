/*
 * Moves elements between a sorted origin and an ordered destination while keeping the row
 * selections of both in step. The four transfer buttons all go through Transferer, which filters
 * the rows, asks for consent, moves the elements, then rebuilds the selections around the
 * notification. Monter and Descendre only reorder the destination. Selections hold row numbers,
 * not elements, so whatever shifts rows must recompute them.
 */
#include "ui/skin/EnsemblesTransfert.h"

#include <algorithm>

namespace {

// Answers the 1-based row of the first match, or 0 when absent; AjouterSelectionUnique drops that
// 0.
Integer Rang(const std::vector<Cardinal>& v, Cardinal e) {
  auto it = std::find(v.begin(), v.end(), e);
  return it == v.end() ? 0 : Integer(it - v.begin()) + 1;
}

void AjouterSelectionUnique(std::vector<Integer>& selection, Integer ligne) {
  if (ligne > 0 && std::find(selection.begin(), selection.end(), ligne) == selection.end()) selection.push_back(ligne);
}

}  // namespace

bool TEnsemblesTransfert::AjouterElement(Cardinal element, bool destination) {
  if (destination) {
    Destination.push_back(element);
    return true;
  }
  // The binary search relies on Origine staying sorted; it finds both the duplicate and the
  // insertion point.
  auto it = std::lower_bound(Origine.begin(), Origine.end(), element);
  if (it != Origine.end() && *it == element) return false;
  Origine.insert(it, element);
  return true;
}

bool TEnsemblesTransfert::Transferer(bool versDestination, std::vector<Integer> lignes, bool viderSelectionCible,
                                     bool controlerAutorisation) {
  auto& source = versDestination ? Origine : Destination;
  auto& cible = versDestination ? Destination : Origine;
  auto& selSource = versDestination ? SelectionOrigine : SelectionDestination;
  auto& selCible = versDestination ? SelectionDestination : SelectionOrigine;
  // The elements asked for, accepted or refused (each set sorted).
  std::vector<Cardinal> acceptes, refuses;
  // Rows are turned into elements before anything moves, since each erase would shift the rows
  // after it. Rows out of range are skipped and repeated elements kept once.
  for (Integer ligne : lignes) {
    if (ligne < 1 || ligne > Integer(source.size())) continue;
    Cardinal e = source[std::size_t(ligne - 1)];
    bool ok = Passe(e) && (!controlerAutorisation || BtnEnleverAutorise);
    auto& v = ok ? acceptes : refuses;
    auto it = std::lower_bound(v.begin(), v.end(), e);
    if (it == v.end() || *it != e) v.insert(it, e);
  }
  // Refusal here or by RequeteTransfert still answers true: the operation ran, but sets and
  // selections stay as they were.
  if (controlerAutorisation && !BtnEnleverAutorise) return true;
  // The first count is the raw number of rows, including repeated or out-of-range ones; the second
  // counts distinct accepted elements and may be 0.
  if (RequeteTransfert && !RequeteTransfert(Integer(lignes.size()), Integer(acceptes.size()))) return true;
  // The target's selection is kept by element, as insertions move its rows.
  std::vector<Cardinal> selectionCible;
  if (!viderSelectionCible)
    for (Integer l : selCible)
      if (l >= 1 && l <= Integer(cible.size())) selectionCible.push_back(cible[std::size_t(l - 1)]);
  for (Cardinal e : acceptes) {
    source.erase(std::find(source.begin(), source.end(), e));
    if (versDestination) cible.push_back(e);
    else cible.insert(std::lower_bound(cible.begin(), cible.end(), e), e);
    selectionCible.push_back(e);
  }
  // Rows are looked up only after all insertions. With Origine {2, 5, 9} and row 2 selected,
  // bringing back 4 through EnleverTout gives {2, 4, 5, 9} and the selection {3, 2}: 5 first, then
  // the arrival.
  selCible.clear();
  for (Cardinal e : selectionCible) AjouterSelectionUnique(selCible, Rang(cible, e));
  auto& notification = versDestination ? PassageVersDestination : PassageVersOrigine;
  // Called even when nothing was accepted. The sets and the target's selection are already
  // updated, but the source's selection still holds its old rows.
  if (notification) notification(acceptes);
  selSource.clear();
  // Refused elements stay selected in the source, at their new rows.
  for (Cardinal e : refuses) AjouterSelectionUnique(selSource, Rang(source, e));
  return true;
}

bool TEnsemblesTransfert::AjouterSelection() { return Transferer(true, SelectionOrigine, true, false); }

bool TEnsemblesTransfert::EnleverSelection() { return Transferer(false, SelectionDestination, true, true); }

bool TEnsemblesTransfert::AjouterTout() {
  if (Origine.empty()) return false;
  std::vector<Integer> lignes;
  for (Integer i = 1; i <= Integer(Origine.size()); ++i) lignes.push_back(i);
  // Unlike AjouterSelection, keeps the rows already selected in the target and adds the arrivals
  // to them.
  return Transferer(true, lignes, false, false);
}

bool TEnsemblesTransfert::EnleverTout() {
  if (Destination.empty()) return false;
  std::vector<Integer> lignes;
  for (Integer i = 1; i <= Integer(Destination.size()); ++i) lignes.push_back(i);
  return Transferer(false, lignes, false, false);
}

bool TEnsemblesTransfert::Monter() {
  if (SelectionDestination.size() != 1) return false;
  Integer d = SelectionDestination.front();
  if (d <= 1 || d > Integer(Destination.size())) return false;
  // Row d sits at index d - 1. With d = 3, indexes 1 and 2 swap and the selection follows the
  // element to row 2; ClicUp then receives the moved element first.
  std::swap(Destination[std::size_t(d - 2)], Destination[std::size_t(d - 1)]);
  SelectionDestination = {d - 1};
  if (ClicUp) ClicUp(Destination[std::size_t(d - 2)], Destination[std::size_t(d - 1)]);
  return true;
}

bool TEnsemblesTransfert::Descendre() {
  if (SelectionDestination.size() != 1) return false;
  Integer d = SelectionDestination.front();
  if (d < 1 || d >= Integer(Destination.size())) return false;
  std::swap(Destination[std::size_t(d - 1)], Destination[std::size_t(d)]);
  SelectionDestination = {d + 1};
  // The selected element is now the lower one, so ClicDown receives it second, the reverse of
  // ClicUp.
  if (ClicDown) ClicDown(Destination[std::size_t(d - 1)], Destination[std::size_t(d)]);
  return true;
}

TEnsemblesTransfert::TEtatBoutons TEnsemblesTransfert::EtatBoutons(const std::function<bool()>& autoriserHaut,
                                                                   const std::function<bool()>& autoriserBas) const {
  auto selectionPasse = [&](const std::vector<Cardinal>& v, const std::vector<Integer>& sel) {
    // Without RequetePassage a non-empty selection is enough; with it, at least one selected
    // element must be allowed.
    if (!RequetePassage) return !sel.empty();
    for (Integer l : sel)
      if (l >= 1 && l <= Integer(v.size()) && RequetePassage(v[std::size_t(l - 1)])) return true;
    return false;
  };
  auto ensemblePasse = [&](const std::vector<Cardinal>& v) {
    if (!RequetePassage) return !v.empty();
    return std::any_of(v.begin(), v.end(), [&](Cardinal e) { return RequetePassage(e); });
  };
  TEtatBoutons b;
  b.Ajouter = selectionPasse(Origine, SelectionOrigine);
  b.Enlever = BtnEnleverAutorise && selectionPasse(Destination, SelectionDestination);
  b.Tous = ensemblePasse(Origine);
  b.Aucun = BtnEnleverAutorise && ensemblePasse(Destination);
  bool une = SelectionDestination.size() == 1;
  Integer d = une ? SelectionDestination.front() : 0;
  b.Haut = une && d > 1;
  if (b.Haut && autoriserHaut) b.Haut = autoriserHaut();
  b.Bas = une && d < Integer(Destination.size());
  if (b.Bas && autoriserBas) b.Bas = autoriserBas();
  return b;
}

namespace DispositionTransfert {

Integer LargeurOrigineInitiale(Integer largeurClient) { return (largeurClient - 60) / 2; }

Integer HautBouton(Integer hauteurClient, Integer rang) {
  // A client height of 300 puts the first button at 150 - 53 = 97 and the next at 124. At 107 the
  // half is 53, so the first sits at 0.
  Integer a = hauteurClient / 2 < 54 ? 0 : hauteurClient / 2 - 53;
  return a + 27 * rang;
}

Integer LargeurColonne(Integer largeurListe, Integer nombreColonnes, bool avecBordure) {
  if (nombreColonnes <= 0) return 0;
  // One pixel per column is taken off before dividing: 204 wide with 4 columns and a border gives
  // (204 - 4 - 4) / 4 = 49.
  return (largeurListe - nombreColonnes - (avecBordure ? 4 : 0)) / nombreColonnes;
}

}  // namespace DispositionTransfert
