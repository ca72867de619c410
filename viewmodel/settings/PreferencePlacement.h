// The rules of the placement-preference page without widgets: what the
// user's preferences tick, and what may change (everything but in
// consultation mode, the calculation's boxes with the right of automatic
// placement too, the soft lock's sub-option while the soft lock allows
// everything). Qt-free.
//
//   TVuePreferencePlacement vue;
//   EtatPreferencePlacement(ParametresUtilisateur()->Valeurs(), {.Modifiable = true, .ToutAutoriser = true}, vue);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

struct TValeursParametresUtilisateur;

// The states of a course placed by hand (EtatCoursPlaceManuellement).
constexpr Byte EtatPlaceVerrouille = 1, EtatPlaceNonVerrouille = 2, EtatPlaceToujoursPlace = 5;

// The page's controls whose state follows the data, each named as its
// control (the manual placing's group box keeps its enabling in code: it
// hands it on to its boxes).
struct TVuePreferencePlacement {
  TEtatControle CheckEtatPosition, CheckEtatPositionSouple, CheckVerrouillageSouple, CheckVerrouillageSoupleMono,
      CBArretSur1Echec, CBFractionnerFixes, CBPlacementAutoAvecResoluteur, CheckBoxAutoriserCalculateur,
      GrilleCriteres, ButtonDefaut;
};

// What the rules read beside the preferences.
struct TDonneesPreferencePlacement {
  bool Modifiable = false;     // outside consultation mode
  bool Calcul = false;         // the right of automatic placement
  bool ToutAutoriser = false;  // the soft lock allows everything
  bool Mono = false;           // ... on a single selection only
};

void EtatPreferencePlacement(const TValeursParametresUtilisateur& p, const TDonneesPreferencePlacement& d,
                             TVuePreferencePlacement& v);
