// The colours the list screens' cell drawing asks of a skinned list: a
// row's background by its depth and the colour of the lines, from the
// scheme of the list's skin data ("Souris" when it has none). Qt-free.
//
//   TColor fond = CouleurNiveauJeu(JeuCouleurs(JeuCouleursOlive), 1, 3);  // depth 2: colour 4
//
// Here although Qt-free: the skinned list's colours: read only by the widget
// layers, it stays beside the controls it serves.
#pragma once

#include "framework/JeuxCouleurs.h"
#include "platform/Types.h"

// The background of a row at `niveau` under `reference` (the list's level
// count): a depth difference of -1 or 0 gives colour 0, 1 colour 2, 2
// colour 4, 3 colour 5, 4 colour 6; any other gives white.
TColor CouleurNiveauJeu(const TJeuxCouleurs& jeu, Integer niveau, Integer reference);
