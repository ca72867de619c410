#include "ui/skin/EcrTaill.h"

namespace {
IEcranPrincipal* ecranPrincipal = nullptr;
}

TReorganiserAffichageHook ReorganiserAffichageHook;
std::array<Integer, 2> PasEcran{1, 1};
Byte IndexPasLargeur = 0;
std::array<Integer, 2> DimensionsEcran{0, 0};
std::array<Integer, 2> ZoneAffichage{0, 0};

const std::array<Integer, 8> SeuilsLargeur{1, 640, 800, 1024, 1152, 1280, 1600, 0};
const std::array<Integer, 8> SeuilsHauteur{1, 480, 600, 768, 964, 1024, 1200, 0};

void SetEcranPrincipal(IEcranPrincipal* ecran) { ecranPrincipal = ecran; }
IEcranPrincipal* EcranPrincipal() { return ecranPrincipal; }

void ReorganiserAffichage() {
  if (ReorganiserAffichageHook) ReorganiserAffichageHook();
}

Integer ClasserTaille(Integer taille, const std::array<Integer, 8>& seuils) {
  Integer pas = 0;
  for (size_t i = 0; i < seuils.size() && seuils[i] != 0 && seuils[i] <= taille; ++i) pas = Integer(i) + 1;
  return pas;
}

void CalculerTaillesEcran(bool forcer) {
  if (!ecranPrincipal) return;
  const Integer largeur = ecranPrincipal->LargeurClient();
  const Integer hauteur = ecranPrincipal->HauteurClient() - ecranPrincipal->HauteurPanneauOutils() -
                          ecranPrincipal->HauteurObjetDomaine() - 32;
  bool change = false;
  if (largeur != DimensionsEcran[0]) {
    if (Integer pas = ClasserTaille(largeur, SeuilsLargeur); pas > 0) {
      PasEcran[0] = pas;
      IndexPasLargeur = Byte(pas - 1);
    }
    DimensionsEcran[0] = largeur;
    change = true;
  }
  if (hauteur != DimensionsEcran[1]) {
    if (Integer pas = ClasserTaille(hauteur, SeuilsHauteur); pas > 0) PasEcran[1] = pas;
    DimensionsEcran[1] = hauteur;
    ZoneAffichage[1] = hauteur - 10;
    change = true;
  }
  if (forcer || change) ReorganiserAffichage();
}
