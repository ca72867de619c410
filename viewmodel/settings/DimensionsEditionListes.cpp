/*
 * Works out the dialog's height from the rows shown, then the list's height from it, and last the
 * widths, which depend on whether a scroll bar is needed.
 */
#include "viewmodel/settings/DimensionsEditionListes.h"

Integer LignesAfficheesEditionListes(Integer lignes) {
  if (lignes <= 7) return 8;
  if (lignes <= 12) return lignes;
  return 12;
}

TDimensionsEditionListes DimensionnerEditionListes(Integer lignes, const std::vector<Integer>& largeurs,
                                                   const TMetriquesEditionListes& m) {
  TDimensionsEditionListes d;
  d.LignesAffichees = LignesAfficheesEditionListes(lignes);
  d.HauteurDialogue =
      m.HauteurLigne * (d.LignesAffichees + 1) + m.HauteurBoutons + 2 * m.CadreHauteur + m.HauteurTitre + 10;
  // Takes off what was added above, leaving HauteurLigne * (LignesAffichees + 1): 19 * 9 = 171 for
  // 8 rows.
  d.HauteurListe = d.HauteurDialogue - m.HauteurBoutons - m.HauteurTitre - 2 * m.CadreHauteur - 10;
  d.LargeurListe = 3;
  for (Integer l : largeurs) d.LargeurListe += l + 1;
  // At 19 a row, 12 entries need 247 and fit; 13 need 266 and bring the bar.
  d.AvecAscenseur = d.HauteurListe < (lignes + 1) * m.HauteurLigne;
  if (d.AvecAscenseur) d.LargeurListe += m.LargeurAscenseur;
  d.LargeurDialogue = 2 * m.CadreLargeur + d.LargeurListe + 4;
  return d;
}
