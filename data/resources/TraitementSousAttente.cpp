/*
 * Runs an operation on each number of a fixed list while the wait window advances, and folds the
 * answers into one.
 */
#include "data/resources/TraitementSousAttente.h"

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"

bool TraiterSousAttente(const std::vector<Cardinal>& numeros, const std::function<bool(Cardinal)>& traiter) {
  const std::vector<Cardinal> copie = numeros;  // the vector may be the caller's and change too
  TAttenteTableau attente(Cardinal(copie.size()));
  bool tous = true;
  for (Cardinal n : copie) {
    // The call stands left of `&&`, so an earlier false cannot skip it: answers true, false, true
    // still make three calls and give false.
    tous = traiter(n) && tous;
    attente.Avancer();
  }
  return tous;
}

bool TraiterSousAttente(const TypeTableIndices& ensemble, const std::function<bool(Cardinal)>& traiter) {
  return TraiterSousAttente(NumerosDe(ensemble), traiter);
}
