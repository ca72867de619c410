// Map from 32-bit cardinals to 32-bit cardinals (both compared unsigned),
// unique keys, default value 0: associating 0 removes the key, and an absent
// key reads 0. Keys are walked in ascending order with PremiereCle and
// CleSuivante.
#pragma once

#include "containers/Association.h"

using TAssociationCardinalCardinalBase = TEMPLATE_ASSOC<TraitsCardinal, TraitsCardinal>;

class TAssociationCardinalCardinal : public TAssociationCardinalCardinalBase {
  Q_CLASS(TAssociationCardinalCardinal, TAssociationCardinalCardinalBase)
 public:
  TAssociationCardinalCardinal();
  // Inserts or replaces; the value 0 removes the key.
  void Affecter(Cardinal cle, Cardinal valeur) { Associer(cle, valeur); }
  Cardinal Valeur(Cardinal cle) const { return Objet(cle); }
  bool Contient(Cardinal cle) const { return Existe(cle); }
};
