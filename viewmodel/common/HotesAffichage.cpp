/*
 * Defines the shared hook table and reads consultation as working mode 2; the short confirmation
 * discards the check box state.
 */
#include "viewmodel/common/HotesAffichage.h"

#include "netlib/Droits.h"

TServicesHotesAffichage ServicesHotesAffichage;
bool BarreSemainesAReconstruire = false;

bool EnConsultation() { return ModeTravail == 2; }

bool DemanderConfirmation(const std::string& texte) {
  bool coche = false;
  return ServicesHotesAffichage.DemanderConfirmation(texte, std::string(), coche);
}
