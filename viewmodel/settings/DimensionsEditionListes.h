// The list editing dialog's size without widgets (places, countries,
// admission modes): 8 rows shown up to 7 entries, the entry count from 8
// to 12, 12 above; the scroll bar's width added when the list cannot show
// every row. The system metrics come in as values (fixed ones offscreen).
// Qt-free.
#pragma once

#include <vector>

#include "platform/Types.h"

struct TMetriquesEditionListes {
  Integer HauteurLigne = 19;
  Integer HauteurBoutons = 40;   // the buttons' panel
  Integer CadreHauteur = 3;      // the dialog frame, each side
  Integer CadreLargeur = 3;
  Integer HauteurTitre = 22;     // the caption
  Integer LargeurAscenseur = 17; // the vertical scroll bar
};

struct TDimensionsEditionListes {
  Integer LignesAffichees = 0;
  Integer HauteurDialogue = 0, LargeurDialogue = 0;
  Integer HauteurListe = 0, LargeurListe = 0;
  bool AvecAscenseur = false;
};

Integer LignesAfficheesEditionListes(Integer lignes);
TDimensionsEditionListes DimensionnerEditionListes(Integer lignes, const std::vector<Integer>& largeursColonnes,
                                                   const TMetriquesEditionListes& m);
