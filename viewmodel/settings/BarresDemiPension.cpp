#include "viewmodel/settings/BarresDemiPension.h"

#include <algorithm>

Integer PlaceBarreGlissee(const TGeometrieBarre& g, Integer y, Integer hautBarre, bool pausePreservee,
                          bool barreDemiJournee, Integer debut, Integer fin) {
  if (g.HauteurLigne <= 0) return 0;
  Integer position = y + hautBarre + g.HauteurLigne / 2;
  if (position < 0) position = 0;
  if (position > g.HauteurFenetre) position = g.HauteurFenetre + 3;
  Integer place = std::clamp(position / g.HauteurLigne - g.LigneDecalage, Integer(0), g.NombreLignes);
  if (pausePreservee) {
    if (barreDemiJournee && place > fin - 1) place = fin - 1;
    if (!barreDemiJournee && place < debut + 1) place = debut + 1;
  }
  return place;
}
