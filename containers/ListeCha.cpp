/*
 * Works on the lists by walking from Premier along the Suivant links. No count is stored, so
 * counting, finding a position and testing membership each cost a walk. Extraction and node
 * release both unlink through ListeChaRetirer, which keeps the neighbours' links and the header's
 * two ends consistent.
 */
#include "containers/ListeCha.h"

PListeCha ListeChaCreer() { return new TListeChaEntete(); }

void ListeChaLiberer(PListeCha& liste) {
  if (!liste) return;
  TListeChaElement* e = liste->Premier;
  while (e) {
    // Read before the delete, which takes the link away with the node.
    TListeChaElement* suivant = e->Suivant;
    delete e;
    e = suivant;
  }
  delete liste;
  liste = nullptr;
}

TListeChaElement* ListeChaCreerElement() { return new TListeChaElement(); }

void ListeChaLibererElement(TListeChaElement* element, PListeCha& liste) {
  if (!element) return;
  ListeChaRetirer(element, liste);
  delete element;
}

bool ListeChaContient(TListeChaElement* element, const PListeCha& liste) {
  return ListeChaPosition(element, liste) != 0;
}

void ListeChaRetirer(TListeChaElement* element, PListeCha& liste) {
  // Membership first: a node of another list must keep its links.
  if (!element || !ListeChaContient(element, liste)) return;
  if (element->Suivant) element->Suivant->Precedent = element->Precedent;
  if (liste->Premier == element) liste->Premier = element->Suivant;
  if (element->Precedent) element->Precedent->Suivant = element->Suivant;
  if (liste->Dernier == element) liste->Dernier = element->Precedent;
  // Cleared last, because the repairs above read both links. The node can then be inserted again.
  element->Suivant = nullptr;
  element->Precedent = nullptr;
}

void ListeChaInserer(TListeChaElement* element, Integer position, PListeCha& liste) {
  if (!element || !liste) return;
  // Whatever the position asked for, a sole node becomes both ends.
  if (!liste->Premier) {
    element->Precedent = nullptr;
    element->Suivant = nullptr;
    liste->Premier = element;
    liste->Dernier = element;
    return;
  }
  if (position == 1) {
    element->Precedent = nullptr;
    element->Suivant = liste->Premier;
    liste->Premier->Precedent = element;
    liste->Premier = element;
    return;
  }
  // P - 1 steps from the first node; running past the end appends.
  TListeChaElement* m = liste->Premier;
  // With nodes A, B, C, position 3 takes two steps and stops on C, so the element lands between B
  // and C; position 4 leaves m null and appends.
  for (Integer i = 1; i < position && m; ++i) m = m->Suivant;
  if (m) {
    TListeChaElement* avant = m->Precedent;
    element->Precedent = avant;
    if (avant)
      avant->Suivant = element;
    else
      liste->Premier = element;  // positions below 1 land in front of the first node
    element->Suivant = m;
    m->Precedent = element;
  } else {
    TListeChaElement* dernier = liste->Dernier;
    dernier->Suivant = element;
    element->Suivant = nullptr;
    element->Precedent = dernier;
    liste->Dernier = element;
  }
}

// The node is not freed: the caller receives it and must release or reinsert it.
TListeChaElement* ListeChaExtraire(Integer position, PListeCha& liste) {
  TListeChaElement* e = ListeChaElement(position, liste);
  if (e) ListeChaRetirer(e, liste);
  return e;
}

Integer ListeChaPosition(TListeChaElement* element, const PListeCha& liste) {
  if (!element || !liste) return 0;
  Integer position = 1;
  // Compares node addresses, not Donnee, so two nodes carrying the same data stay distinct.
  for (TListeChaElement* e = liste->Premier; e; e = e->Suivant, ++position)
    if (e == element) return position;
  return 0;
}

TListeChaElement* ListeChaElement(Integer position, const TListeChaEntete* liste) {
  if (!liste) return nullptr;
  TListeChaElement* e = liste->Premier;
  // With two nodes, position 3 steps past the second and answers null.
  for (Integer i = 1; i < position && e; ++i) e = e->Suivant;
  return e;
}

Integer ListeChaNombre(const TListeChaEntete* liste) {
  if (!liste) return 0;
  Integer n = 0;
  for (TListeChaElement* e = liste->Premier; e; e = e->Suivant) ++n;
  return n;
}
