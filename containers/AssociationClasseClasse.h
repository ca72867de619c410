// Map from class references to class references, unique keys, default value
// TObject's class (meaning none): associating it removes the key, and an
// absent key reads it. A key associated with nil is kept (the network layer
// reads nil as "the value's default form").
#pragma once

#include "containers/Association.h"

using TAssociationClasseClasseBase = TEMPLATE_ASSOC<TraitsAdresse<TClass>, TraitsAdresse<TClass>>;

class TAssociationClasseClasse : public TAssociationClasseClasseBase {
  Q_CLASS(TAssociationClasseClasse, TAssociationClasseClasseBase)
 public:
  TAssociationClasseClasse();
  // The marker answered for absent keys.
  static TClass Absent() { return TObject::StaticClass(); }
  void Affecter(TClass cle, TClass valeur) { Associer(cle, valeur); }
  TClass Valeur(TClass cle) const { return Objet(cle); }
  bool Contient(TClass cle) const { return Existe(cle); }
};
