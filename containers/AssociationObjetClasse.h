// Map from object references to class references, unique keys, default
// value TObject's class (meaning none): associating it removes the key, and
// an absent key reads it. The map neither owns nor frees the objects.
#pragma once

#include "containers/Association.h"

using TAssociationObjetClasseBase = TEMPLATE_ASSOC<TraitsAdresse<TObject*>, TraitsAdresse<TClass>>;

class TAssociationObjetClasse : public TAssociationObjetClasseBase {
  Q_CLASS(TAssociationObjetClasse, TAssociationObjetClasseBase)
 public:
  TAssociationObjetClasse();
  void Affecter(TObject* cle, TClass valeur) { Associer(cle, valeur); }
  TClass Valeur(TObject* cle) const { return Objet(cle); }
  bool Contient(TObject* cle) const { return Existe(cle); }
};
