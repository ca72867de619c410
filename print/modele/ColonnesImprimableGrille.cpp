/*
 * Turns column numbers into offsets and widths for equal columns set between two side columns.
 */
#include "print/modele/ColonnesImprimableGrille.h"

Integer TColonnesImprimableGrille::PositionColonne(Integer colonne) const {
  if (colonne <= 0) return 0;
  // With LargeurGauche 20, LargeurCol 30 and NbColonnes 5, column 1 starts at 20, columns 6 and 7
  // both at 170.
  if (colonne <= NbColonnes + 1) return LargeurGauche + (colonne - 1) * LargeurCol;
  if (colonne == NbColonnes + 2) return LargeurGauche + NbColonnes * LargeurCol;
  return LargeurGauche + NbColonnes * LargeurCol + LargeurDroite;
}

Integer TColonnesImprimableGrille::LargeurColonne(Integer colonne) const {
  if (colonne <= 0) return LargeurGauche;
  if (colonne <= NbColonnes) return LargeurCol;
  return LargeurDroite;
}

void TColonnesImprimableGrille::DefinirLargeurTotale(Integer largeur) {
  LargeurTotale = largeur;
  if (NbColonnes <= 0) NbColonnes = 1;
  LargeurCol = (largeur - LargeurGauche - LargeurDroite) / NbColonnes;
}

void TColonnesImprimableGrille::Configurer(Integer diviseur, Integer affichees) {
  NbColonnes = affichees != 0 ? affichees : diviseur;
  // LargeurTotale must be set beforehand: 1000 with two sides of 50 and diviseur 6 gives 150, even
  // when affichees is 4.
  LargeurCol = diviseur > 0 ? (LargeurTotale - LargeurGauche - LargeurDroite) / diviseur : 0;
}
