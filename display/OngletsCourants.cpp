/*
 * Keeps a borrowed pointer to the main work group and walks from it to its active tab, then to
 * that tab's active display, answering nullptr or an empty key as soon as a step is missing.
 */
#include "display/OngletsCourants.h"

#include "data/resources/PreferencesUtilisateur.h"
#include "display/ObjetAffichage.h"

namespace {
TGroupeDeTravail* groupePrincipal = nullptr;
}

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

void NoterAffichageCourant() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  const std::string onglet = CleOngletCourant();
  // Without a current tab the noted pair stays as it was.
  if (!p || onglet.empty()) return;
  // Read before the write and put back after it.
  const bool modifie = p->EstModifie();
  p->ModifierOngletEtAffichagePrincipal(onglet, CleAffichageCourant());
  p->MarquerModifie(modifie);
}
