/*
 * Sizes the occupancy table's week columns and repeats its resource rows once per band of columns,
 * marking each row with its band and kind. The band size from the width calculation drives the row
 * builder's loop.
 */
#include "print/modele/ImpressionOccupation.h"

#include <cmath>

TGabaritOccupation GabaritOccupation(bool taux, bool dureeBrute) {
  if (taux) return {" 999 % ", 1.5};
  if (dureeBrute) return {" 999h99 ", 1.3};
  return {" 999h99 / 999h99 ", 1.0};
}

Integer SemainesParBande(Integer largeurZone, Integer largeurSemaine, Extended facteur) {
  if (largeurSemaine <= 0) return 0;
  // With a zone of 2000, a week width of 100 and a factor of 1.5, the code and name columns take
  // 150 and 250, leaving room for 16 weeks.
  const Integer reste =
      Integer(std::lround(largeurZone - (facteur * largeurSemaine + (facteur + 1) * largeurSemaine)));
  return reste > 0 ? reste / largeurSemaine : 0;
}

void ConstruireLignesOccupation(const std::vector<TLigneOccupation>& ressources, const TLigneOccupation* total,
                                Integer semaines, Integer n, Cardinal lignesParPage,
                                TTableLignes<TLigneOccupation>& lignes) {
  if (n <= 0 || lignesParPage == 0) return;
  Integer reste = semaines + 1;  // the weeks and the total column
  Integer bande = 1;
  auto completerPage = [&] {
    while (lignes.Nombre() % lignesParPage != 0) lignes.Ajouter().Bande = bande;
  };
  while (reste > 0) {
    for (const TLigneOccupation& r : ressources) {
      if (lignes.Nombre() % lignesParPage == 0) {
        TLigneOccupation& e1 = lignes.Ajouter();
        e1.Bande = bande;
        e1.Genre = LigneOccupationEntete1;
        TLigneOccupation& e2 = lignes.Ajouter();
        e2.Bande = bande;
        e2.Genre = LigneOccupationEntete2;
      }
      TLigneOccupation& l = lignes.Ajouter();
      l = r;
      // Set after the copy, which overwrites the whole row.
      l.Bande = bande;
      l.Genre = LigneOccupationRessource;
    }
    if (total) {
      TLigneOccupation& l = lignes.Ajouter();
      l = *total;
      l.Bande = bande;
      l.Genre = LigneOccupationTotal;
    }
    // With 36 weeks and 10 columns a band, the 37 columns take four bands.
    reste -= n;
    if (reste > 0) {
      completerPage();
      ++bande;
    }
  }
}
