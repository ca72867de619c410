/*
 * Turns panel and frame sizes into the rectangles of a list, its splitter and the detail frame, by
 * integer arithmetic alone. A list width is bounded first; the right edge of the list then
 * positions the two rectangles beside it.
 */
#include "viewmodel/lists/DispositionAffichage.h"

#include <algorithm>

TZoneAffichage ZoneDisponible(Integer largeur, Integer hauteur) { return {largeur - 10, hauteur - 10}; }

Integer BornerLargeurListe(Integer largeur, Integer largeurPanneau) {
  // In a panel narrower than 40 the upper bound wins: 50 in a panel of 30 gives 10.
  return std::min(std::max(largeur, LargeurListeMinimale), largeurPanneau - LargeurListeMinimale);
}

Integer LargeurListeAffichee(Integer largeur, Integer largeurPanneau) {
  const Integer bornee = BornerLargeurListe(largeur, largeurPanneau);
  // The list's right edge, then the splitter (9 pixels) and the frame
  // less 5 pixels of margin.
  const Integer maximum = largeurPanneau - 14 - LargeurFicheLisible;
  // A panel of 1000 gives a maximum of 586, so 700 becomes 586. A panel of 430 gives 16, and the
  // bounded width stands.
  return maximum >= LargeurListeMinimale ? std::min(bornee, maximum) : bornee;
}

Integer LargeurListeParDefaut(Integer largeurVoulue, Integer largeurPanneau, const TZoneAffichage& zone) {
  if (largeurVoulue <= 0) return 0;
  // The list runs from x = 5: its right edge.
  const Integer droite = 5 + largeurVoulue;
  // With a panel of 1000 and a zone 600 wide the limit is 386: a wanted 380 ends at 385 and gives
  // 0, a wanted 400 gives 405.
  return droite > largeurPanneau - zone.Largeur - 14 ? LargeurListeAffichee(droite, largeurPanneau) : 0;
}

TRect RectangleListe(Integer largeurPanneau, const TZoneAffichage& zone, bool largeurFicheFixe, Integer largeurBornee) {
  const Integer droite =
      !largeurFicheFixe && largeurBornee != 0 ? largeurBornee : largeurPanneau - zone.Largeur - 14;
  return {5, 5, droite, zone.Hauteur + 5};
}

TRect RectangleSeparateur(Integer droiteListe, const TZoneAffichage& zone) {
  return {5 + droiteListe, 5, 5 + droiteListe + LargeurSeparateur, 5 + zone.Hauteur};
}

TRect RectangleFiche(Integer droiteListe, Integer largeurPanneau, const TZoneAffichage& zone, bool largeurFicheFixe) {
  const Integer gauche = droiteListe + 9;
  return {gauche, 5, largeurFicheFixe ? gauche + zone.Largeur : largeurPanneau - 5, zone.Hauteur + 5};
}
