/*
 * Works out which weeks may change, from one lazily made object holding the treatment's weeks. The
 * locked weeks are subtracted last, so they are removed even from weeks the treatment set itself.
 */
#include "data/resources/ParametresTraitement.h"

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"

namespace {

TParametresTraitement* Instance = nullptr;

}  // namespace

TypeDomaineHebdomadaire TParametresTraitement::DomaineModifiable(bool selonTraitement) const {
  const TypeDomaineHebdomadaire depart = selonTraitement && !domaine_.EstVide()
                                             ? domaine_
                                             : ParametresUtilisateur()->Valeurs().DomaineTravail;
  return depart - ParametresBase()->DomaineVerrouillage();
}

TParametresTraitement* ParametresTraitement() {
  if (!Instance) Instance = new TParametresTraitement();
  return Instance;
}

// Pointers obtained earlier dangle after this, and the new object starts with no weeks.
void NouveauxParametresTraitement() {
  delete Instance;
  Instance = new TParametresTraitement();
}

void LibererParametresTraitement() {
  delete Instance;
  Instance = nullptr;
}
