/*
 * Keeps the main work group and finds the current tab and display from it at each call, so nothing
 * has to be updated when the active item changes.
 */
#include "display/HotesAffichage.h"

#include "display/ObjetAffichage.h"
#include "netlib/Droits.h"

TServicesHotesAffichage ServicesHotesAffichage;
bool BarreSemainesAReconstruire = false;

namespace {
TGroupeDeTravail* groupePrincipal = nullptr;
}

bool EnConsultation() { return ModeTravail == 2; }

bool DemanderConfirmation(const std::string& texte) {
  bool coche = false;
  // What the service leaves in coche is dropped; the caller gets only the answer.
  return ServicesHotesAffichage.DemanderConfirmation(texte, std::string(), coche);
}

// The pointer is borrowed: set it back to nullptr before the group is freed.
void SetGroupeDeTravailPrincipal(TGroupeDeTravail* groupe) { groupePrincipal = groupe; }
TGroupeDeTravail* GroupeDeTravailPrincipal() { return groupePrincipal; }

TOnglet* OngletCourant() { return groupePrincipal ? groupePrincipal->Onglets()->OngletActif() : nullptr; }

TAffichage* AffichageCourant() {
  TOnglet* onglet = OngletCourant();
  return onglet ? onglet->Affichages()->AffichageActif() : nullptr;
}

std::string CleOngletCourant() {
  TOnglet* onglet = OngletCourant();
  return onglet ? onglet->Cle() : std::string();
}

std::string CleAffichageCourant() {
  TAffichage* affichage = AffichageCourant();
  return affichage ? affichage->Cle() : std::string();
}
