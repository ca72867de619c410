// Map from 32-bit cardinals to week sets, unique keys, default the empty
// set: adding weeks to a key unites them with the weeks it holds already;
// an absent key reads no week. Keys are walked in ascending order with
// PremiereCle and CleSuivante.
#pragma once

#include <cstring>

#include "containers/Association.h"
#include "framework/Semaines.h"

struct TraitsDomaine {
  using Type = TypeDomaineHebdomadaire;
  static int Comparer(const Type& a, const Type& b) {
    const int c = std::memcmp(a.Octets, b.Octets, sizeof a.Octets);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
};

using TAssociationCardinalDomaineBase = TEMPLATE_ASSOC<TraitsCardinal, TraitsDomaine>;

class TAssociationCardinalDomaine : public TAssociationCardinalDomaineBase {
  Q_CLASS(TAssociationCardinalDomaine, TAssociationCardinalDomaineBase)
 public:
  TAssociationCardinalDomaine();
  // The key's weeks become their union with `semaines`.
  void Ajouter(Cardinal cle, const TypeDomaineHebdomadaire& semaines) { Associer(cle, Objet(cle) + semaines); }
  TypeDomaineHebdomadaire Semaines(Cardinal cle) const { return Objet(cle); }
};
